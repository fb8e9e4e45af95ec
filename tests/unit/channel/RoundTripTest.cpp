/*
 * Sends objects through a byte channel and a file datastore and compares what arrives with what
 * was sent. The case builders near the end only store closures; the check functions run later,
 * when EveryBrokerClassRoundTrips calls a case's check. The typed checks share one path: build the
 * object, give it a state, send it both ways, receive into the broker's empty forms, then ask the
 * sent and received objects the same questions and compare bits. Cases arrive through two
 * function-local vectors, filled by RoundTripEntry objects during static initialization, before
 * any test runs.
 */
#include "channel/RoundTrip.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <typeinfo>

#include "channel/ByteChannel.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "channel/datastore/FileDatastore.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "core/MovableObject.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/Element.h"
#include "element/beamintegration/BeamIntegration.h"
#include "element/bearing/FrictionModel.h"
#include "element/crdtransf/CrdTransf.h"
#include "material/nd/NDMaterial.h"
#include "material/section/Fiber.h"
#include "material/section/SectionForceDeformation.h"
#include "material/uniaxial/UniaxialMaterial.h"

// The vector is a local static, built on the first call. Entries in other source files register
// while globals are being constructed, in an order between files that the language does not fix,
// so a plain global might not exist yet when the first one arrives.
std::vector<RoundTripCase> &roundTripCases() {
    static std::vector<RoundTripCase> cases;
    return cases;
}

// Built on first use for the same reason as roundTripCases.
std::vector<RefusalCase> &refusalCases() {
    static std::vector<RefusalCase> cases;
    return cases;
}

namespace {

// Compares representations, which is stricter than == in one way and looser in another: 0.0 and
// -0.0 differ here, while two NaNs with the same bits agree.
bool sameBits(double a, double b) { return memcmp(&a, &b, sizeof a) == 0; }

// Text from ExactTextStream carries 17 significant digits, enough to tell any two different finite
// doubles apart, so the checks can compare states as strings.
std::string printed(TaggedObject &object) {
    ExactTextStream s;
    object.Print(s, 0);
    return s.text;
}

// A scratch directory for one store, removed when the test is done with it.
struct ScratchDir {
    // Stays empty when the directory could not be made. Users must test for that before they build
    // a path, or the store's files would land in the root directory.
    std::string dir;
    ScratchDir() {
        // mkdtemp replaces the X's in place, so the pattern has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/tremvale-roundtrip-XXXXXX";
        if (mkdtemp(pattern) != nullptr)
            dir = pattern;
    }
    ~ScratchDir() {
        // Without a directory there is nothing to remove, and the command must not run on an empty
        // path.
        if (!dir.empty()) {
            // The quotes suffice because the path comes from the fixed pattern above, which holds
            // no quote itself. The result of system is dropped: a failed removal does not fail the
            // test.
            std::string cmd = "rm -rf '" + dir + "'";
            (void)!system(cmd.c_str());
        }
    }
};

// Takes a material through its history, sends it both ways and compares the two received copies
// with the original, first at rest and then over two more trials. The ASSERT macros return from
// the function they stand in, so this and the other check functions must return void, and a fatal
// failure ends only the current case.
void checkUniaxial(int classTag, const std::function<UniaxialMaterial *()> &make, const std::vector<double> &history,
                   double nextStrain, bool printShowsTrial) {
    FEM_ObjectBrokerAllClasses broker;
    std::unique_ptr<UniaxialMaterial> original(make());
    ASSERT_NE(original, nullptr);
    for (double e : history) {
        // The rate is tied to the strain so that rate-dependent laws get a non-zero one: strain
        // 0.002 goes with rate 0.02.
        ASSERT_EQ(original->setTrialStrain(e, 10.0 * e), 0) << e;
        ASSERT_EQ(original->commitState(), 0);
    }
    const int commitTag = 3;

    // the byte layout of a socket: no tags, every byte read back
    ByteChannel bytes;
    // Only a negative result counts as failure; a sendSelf may return zero or more.
    ASSERT_GE(original->sendSelf(commitTag, bytes), 0);
    std::unique_ptr<UniaxialMaterial> viaBytes(broker.getNewUniaxialMaterial(classTag));
    ASSERT_NE(viaBytes, nullptr);
    // Compares dynamic types through the base references. A broker that answers the class tag with
    // a different subclass fails here, before its recvSelf reads a record laid out for another
    // class.
    EXPECT_EQ(typeid(*viaBytes), typeid(*original));
    ASSERT_GE(viaBytes->recvSelf(commitTag, bytes, broker), 0);
    // A receive that reads fewer bytes than were sent would leave the rest to be taken for the
    // next object's record, so the two lengths must match exactly.
    EXPECT_EQ(bytes.readPosition, bytes.bytes.size());

    // the file datastore, read back by a store opened afresh on its files
    ScratchDir scratch;
    ASSERT_FALSE(scratch.dir.empty());
    const std::string base = scratch.dir + "/db";
    Domain domain;
    {
        FileDatastore store(base.c_str(), domain, broker);
        // The file datastore finds records by database tag, so the object needs one before it is
        // sent. The byte channel above worked without.
        original->setDbTag(store.getDbTag());
        ASSERT_GE(original->sendSelf(commitTag, store), 0);
        ASSERT_EQ(store.sendID(store.getDbTag(), commitTag + 1, ID(1)), 0);  // closes the files of commitTag
    }
    FileDatastore reread(base.c_str(), domain, broker);
    std::unique_ptr<UniaxialMaterial> viaFile(broker.getNewUniaxialMaterial(classTag));
    ASSERT_NE(viaFile, nullptr);
    // The broker's empty object does not know where its record lies. It takes the sent object's
    // database tag, which together with the commit tag selects the record.
    viaFile->setDbTag(original->getDbTag());
    ASSERT_GE(viaFile->recvSelf(commitTag, reread, broker), 0);

    // Compares the committed state before any new trial disturbs it. Laws whose Print shows the
    // trial state are left out, as their record does not carry it; they are compared inside the
    // trial loop instead.
    if (!printShowsTrial) {
        const std::string expected = printed(*original);
        EXPECT_EQ(printed(*viaBytes), expected);
        EXPECT_EQ(printed(*viaFile), expected);
    }
    for (UniaxialMaterial *m : {viaBytes.get(), viaFile.get()}) {
        EXPECT_EQ(m->getTag(), original->getTag());
        EXPECT_EQ(m->getClassTag(), original->getClassTag());
    }

    // the next trials give the same bits: one from the received state, one after a commit
    for (double e : {nextStrain, -0.5 * nextStrain}) {
        ASSERT_EQ(original->setTrialStrain(e, 10.0 * e), 0);
        // Taken while the original stands at the trial and before it commits, the same point at
        // which the received materials print below.
        const std::string expected = printed(*original);
        for (UniaxialMaterial *m : {viaBytes.get(), viaFile.get()}) {
            ASSERT_EQ(m->setTrialStrain(e, 10.0 * e), 0);
            if (printShowsTrial)
                EXPECT_EQ(printed(*m), expected);
            EXPECT_TRUE(sameBits(m->getStress(), original->getStress())) << e << ": " << m->getStress() << " vs "
                                                                         << original->getStress();
            EXPECT_TRUE(sameBits(m->getTangent(), original->getTangent())) << e;
            EXPECT_TRUE(sameBits(m->getStrain(), original->getStrain())) << e;
            // Each received material commits after its own comparison and the original commits
            // after both, so all three enter the second trial from corresponding states.
            m->commitState();
        }
        original->commitState();
    }
}

// Lets the case tables give histories as plain number lists; the length of the list becomes the
// size of the Vector.
Vector toVector(const std::vector<double> &values) {
    Vector v(int(values.size()));
    for (size_t i = 0; i < values.size(); i++)
        v(int(i)) = values[i];
    return v;
}

// The size test comes first so that memcmp cannot run past the shorter vector, and the zero test
// keeps &a(0) from being formed on an empty one. Three entries compare 24 bytes.
bool sameBits(const Vector &a, const Vector &b) {
    return a.Size() == b.Size() && (a.Size() == 0 || memcmp(&a(0), &b(0), 8 * size_t(a.Size())) == 0);
}

// Goes through the element access instead of one memcmp, so it does not depend on how Matrix
// stores its entries. Shapes must agree first, or b(i, j) could be out of range.
bool sameBits(const Matrix &a, const Matrix &b) {
    if (a.noRows() != b.noRows() || a.noCols() != b.noCols())
        return false;
    for (int i = 0; i < a.noRows(); i++)
        for (int j = 0; j < a.noCols(); j++)
            if (!sameBits(a(i, j), b(i, j)))
                return false;
    return true;
}

// The same path as checkUniaxial, with strain vectors and no rate. Print is always compared before
// the new trials, so a law whose Print shows uncommitted data that its record omits would fail
// here.
void checkND(int classTag, const std::function<NDMaterial *()> &make, const std::vector<std::vector<double>> &history,
             const std::vector<double> &nextStrain, double reverseScale) {
    FEM_ObjectBrokerAllClasses broker;
    std::unique_ptr<NDMaterial> original(make());
    ASSERT_NE(original, nullptr);
    for (const auto &e : history) {
        ASSERT_EQ(original->setTrialStrain(toVector(e)), 0);
        ASSERT_EQ(original->commitState(), 0);
    }
    const int commitTag = 5;

    ByteChannel bytes;
    ASSERT_GE(original->sendSelf(commitTag, bytes), 0);
    std::unique_ptr<NDMaterial> viaBytes(broker.getNewNDMaterial(classTag));
    ASSERT_NE(viaBytes, nullptr);
    EXPECT_EQ(typeid(*viaBytes), typeid(*original));
    ASSERT_GE(viaBytes->recvSelf(commitTag, bytes, broker), 0);
    EXPECT_EQ(bytes.readPosition, bytes.bytes.size());

    ScratchDir scratch;
    ASSERT_FALSE(scratch.dir.empty());
    const std::string base = scratch.dir + "/db";
    Domain domain;
    {
        FileDatastore store(base.c_str(), domain, broker);
        original->setDbTag(store.getDbTag());
        ASSERT_GE(original->sendSelf(commitTag, store), 0);
        // One record under the next commit tag makes the store close the files of this one, as in
        // checkUniaxial. The block then ends the store, so the reader below works from the files
        // and not from anything the writer still holds.
        ASSERT_EQ(store.sendID(store.getDbTag(), commitTag + 1, ID(1)), 0);
    }
    FileDatastore reread(base.c_str(), domain, broker);
    std::unique_ptr<NDMaterial> viaFile(broker.getNewNDMaterial(classTag));
    ASSERT_NE(viaFile, nullptr);
    viaFile->setDbTag(original->getDbTag());
    ASSERT_GE(viaFile->recvSelf(commitTag, reread, broker), 0);

    // Taken once, before the trial loop, because the first setTrialStrain may change what Print
    // shows.
    const std::string expected = printed(*original);
    for (NDMaterial *m : {viaBytes.get(), viaFile.get()}) {
        EXPECT_EQ(printed(*m), expected);
        EXPECT_EQ(m->getTag(), original->getTag());
        EXPECT_EQ(m->getClassTag(), original->getClassTag());
        EXPECT_EQ(m->getRho(), original->getRho());
    }
    const Vector next = toVector(nextStrain);
    // With reverseScale -0.5 a next strain of 0.002 is followed by -0.001. A law that cannot take
    // tension passes a positive scale, which keeps both trials on the compression side.
    for (double scale : {1.0, reverseScale}) {
        Vector e = next * scale;
        ASSERT_EQ(original->setTrialStrain(e), 0);
        // copies: a law may answer in a work object that every instance of its class shares
        const Vector stress = original->getStress();
        // The tangent needs a copy just as the stress does. With a reference to a shared work
        // object, the comparison would hold the received material's answer against itself and pass
        // whatever it was.
        const Matrix tangent = original->getTangent();
        const Vector strain = original->getStrain();
        for (NDMaterial *m : {viaBytes.get(), viaFile.get()}) {
            ASSERT_EQ(m->setTrialStrain(e), 0);
            EXPECT_TRUE(sameBits(m->getStress(), stress)) << scale;
            EXPECT_TRUE(sameBits(m->getTangent(), tangent)) << scale;
            EXPECT_TRUE(sameBits(m->getStrain(), strain)) << scale;
            m->commitState();
        }
        original->commitState();
    }
}

// Follows checkND with section deformations and stress resultants. The order is compared as well,
// because it tells callers how long those vectors are.
void checkSection(int classTag, const std::function<SectionForceDeformation *()> &make,
                  const std::vector<std::vector<double>> &history, const std::vector<double> &nextDeformation) {
    FEM_ObjectBrokerAllClasses broker;
    std::unique_ptr<SectionForceDeformation> original(make());
    ASSERT_NE(original, nullptr);
    for (const auto &e : history) {
        ASSERT_EQ(original->setTrialSectionDeformation(toVector(e)), 0);
        ASSERT_EQ(original->commitState(), 0);
    }
    const int commitTag = 7;

    ByteChannel bytes;
    ASSERT_GE(original->sendSelf(commitTag, bytes), 0);
    std::unique_ptr<SectionForceDeformation> viaBytes(broker.getNewSection(classTag));
    ASSERT_NE(viaBytes, nullptr);
    EXPECT_EQ(typeid(*viaBytes), typeid(*original));
    ASSERT_GE(viaBytes->recvSelf(commitTag, bytes, broker), 0);
    EXPECT_EQ(bytes.readPosition, bytes.bytes.size());

    ScratchDir scratch;
    ASSERT_FALSE(scratch.dir.empty());
    const std::string base = scratch.dir + "/db";
    Domain domain;
    {
        FileDatastore store(base.c_str(), domain, broker);
        // The database tag is set after the byte-channel pass, which does not depend on it, and is
        // kept on the original so that viaFile can copy it.
        original->setDbTag(store.getDbTag());
        ASSERT_GE(original->sendSelf(commitTag, store), 0);
        ASSERT_EQ(store.sendID(store.getDbTag(), commitTag + 1, ID(1)), 0);
    }
    FileDatastore reread(base.c_str(), domain, broker);
    std::unique_ptr<SectionForceDeformation> viaFile(broker.getNewSection(classTag));
    ASSERT_NE(viaFile, nullptr);
    viaFile->setDbTag(original->getDbTag());
    ASSERT_GE(viaFile->recvSelf(commitTag, reread, broker), 0);

    const std::string expected = printed(*original);
    for (SectionForceDeformation *m : {viaBytes.get(), viaFile.get()}) {
        EXPECT_EQ(printed(*m), expected);
        EXPECT_EQ(m->getTag(), original->getTag());
        EXPECT_EQ(m->getClassTag(), original->getClassTag());
        EXPECT_EQ(m->getOrder(), original->getOrder());
    }
    const Vector next = toVector(nextDeformation);
    // The second trial goes back through zero to half the size on the other side: a next
    // deformation of 0.004 is followed by -0.002.
    for (double scale : {1.0, -0.5}) {
        Vector e = next * scale;
        ASSERT_EQ(original->setTrialSectionDeformation(e), 0);
        // Copies, for the reason given in checkND: a section may answer from storage that the next
        // section's call overwrites.
        const Vector s = original->getStressResultant();
        const Matrix k = original->getSectionTangent();
        for (SectionForceDeformation *m : {viaBytes.get(), viaFile.get()}) {
            ASSERT_EQ(m->setTrialSectionDeformation(e), 0);
            EXPECT_TRUE(sameBits(m->getStressResultant(), s)) << scale;
            EXPECT_TRUE(sameBits(m->getSectionTangent(), k)) << scale;
            m->commitState();
        }
        original->commitState();
    }
}

// Follows checkSection for a single fiber. The deformation vectors are those of the section, and
// the fiber derives its own strain from them, so its location and area must survive the trip as
// well as its material state.
void checkFiber(int classTag, const std::function<Fiber *()> &make, const std::vector<std::vector<double>> &history,
                const std::vector<double> &nextDeformation) {
    FEM_ObjectBrokerAllClasses broker;
    std::unique_ptr<Fiber> original(make());
    ASSERT_NE(original, nullptr);
    for (const auto &e : history) {
        ASSERT_EQ(original->setTrialFiberStrain(toVector(e)), 0);
        ASSERT_EQ(original->commitState(), 0);
    }
    const int commitTag = 8;

    ByteChannel bytes;
    ASSERT_GE(original->sendSelf(commitTag, bytes), 0);
    std::unique_ptr<Fiber> viaBytes(broker.getNewFiber(classTag));
    ASSERT_NE(viaBytes, nullptr);
    EXPECT_EQ(typeid(*viaBytes), typeid(*original));
    ASSERT_GE(viaBytes->recvSelf(commitTag, bytes, broker), 0);
    EXPECT_EQ(bytes.readPosition, bytes.bytes.size());

    ScratchDir scratch;
    ASSERT_FALSE(scratch.dir.empty());
    const std::string base = scratch.dir + "/db";
    Domain domain;
    {
        FileDatastore store(base.c_str(), domain, broker);
        original->setDbTag(store.getDbTag());
        ASSERT_GE(original->sendSelf(commitTag, store), 0);
        ASSERT_EQ(store.sendID(store.getDbTag(), commitTag + 1, ID(1)), 0);
    }
    FileDatastore reread(base.c_str(), domain, broker);
    std::unique_ptr<Fiber> viaFile(broker.getNewFiber(classTag));
    ASSERT_NE(viaFile, nullptr);
    viaFile->setDbTag(original->getDbTag());
    ASSERT_GE(viaFile->recvSelf(commitTag, reread, broker), 0);

    const std::string expected = printed(*original);
    // getFiberLocation writes into its arguments. The original's position is read once and held
    // against both received fibers, bit for bit, since a small shift would change every later
    // strain.
    double y0, z0;
    original->getFiberLocation(y0, z0);
    for (Fiber *f : {viaBytes.get(), viaFile.get()}) {
        EXPECT_EQ(printed(*f), expected);
        EXPECT_EQ(f->getTag(), original->getTag());
        EXPECT_EQ(f->getOrder(), original->getOrder());
        EXPECT_TRUE(sameBits(f->getArea(), original->getArea()));
        double y, z;
        f->getFiberLocation(y, z);
        EXPECT_TRUE(sameBits(y, y0) && sameBits(z, z0));
    }
    const Vector next = toVector(nextDeformation);
    for (double scale : {1.0, -0.5}) {
        Vector e = next * scale;
        ASSERT_EQ(original->setTrialFiberStrain(e), 0);
        // Force and stiffness contributions are copied before the received fibers are asked for
        // theirs, so that shared work storage cannot make the comparison trivial.
        const Vector s = original->getFiberStressResultants();
        const Matrix k = original->getFiberTangentStiffContr();
        for (Fiber *f : {viaBytes.get(), viaFile.get()}) {
            ASSERT_EQ(f->setTrialFiberStrain(e), 0);
            EXPECT_TRUE(sameBits(f->getFiberStressResultants(), s)) << scale;
            EXPECT_TRUE(sameBits(f->getFiberTangentStiffContr(), k)) << scale;
            f->commitState();
        }
        original->commitState();
    }
}

// Sets a node's trial displacement and, if asked, commits it. Elements read their displacements
// from the nodes, so callers move the node before they call update. The vector must have one entry
// for each dof of the node.
void moveNode(Domain &domain, int node, const Vector &d, bool commit) {
    Node *n = domain.getNode(node);
    ASSERT_NE(n, nullptr);
    ASSERT_EQ(n->setTrialDisp(d), 0);
    if (commit)
        n->commitState();
}

// An element needs a model around it, so three Domains take part: sent holds the original, and
// each received element later joins one of its own. Only movingNode is displaced. The history must
// not be empty, because its last entry places the nodes of the receiving Domains.
void checkElement(int classTag, const std::function<void(Domain &)> &addNodes, int movingNode,
                  const std::function<Element *()> &make, const std::vector<std::vector<double>> &history,
                  const std::vector<double> &nextDisplacement) {
    FEM_ObjectBrokerAllClasses broker;
    Domain sent;
    addNodes(sent);
    Element *original = make();
    ASSERT_NE(original, nullptr);
    // From here on the Domain owns the element, which is why original stays a raw pointer and is
    // not deleted in this function.
    ASSERT_TRUE(sent.addElement(original));
    for (const auto &d : history) {
        // Each step runs in a fixed order: node to its trial position, element update and commit,
        // then the node's own commit. The trial loop at the end keeps the same order for all three
        // models.
        moveNode(sent, movingNode, toVector(d), false);
        ASSERT_EQ(original->update(), 0);
        original->getResistingForce();  // elements that set their strains only when asked for forces
        ASSERT_EQ(original->commitState(), 0);
        moveNode(sent, movingNode, toVector(d), true);
    }
    const int commitTag = 9;

    ByteChannel bytes;
    ASSERT_GE(original->sendSelf(commitTag, bytes), 0);
    Element *viaBytes = broker.getNewElement(classTag);
    ASSERT_NE(viaBytes, nullptr);
    // The unique_ptr owns the element until a Domain takes it over, so a failed ASSERT in between
    // does not leak it. The raw pointer stays in use after the hand-over.
    std::unique_ptr<Element> bytesOwner(viaBytes);
    EXPECT_EQ(typeid(*viaBytes), typeid(*original));
    ASSERT_GE(viaBytes->recvSelf(commitTag, bytes, broker), 0);
    EXPECT_EQ(bytes.readPosition, bytes.bytes.size());

    ScratchDir scratch;
    ASSERT_FALSE(scratch.dir.empty());
    const std::string base = scratch.dir + "/db";
    // The datastore needs a Domain to be constructed with. This empty one serves, since the
    // element is sent on its own and not as part of a saved model.
    Domain scratchDomain;
    {
        FileDatastore store(base.c_str(), scratchDomain, broker);
        original->setDbTag(store.getDbTag());
        ASSERT_GE(original->sendSelf(commitTag, store), 0);
        ASSERT_EQ(store.sendID(store.getDbTag(), commitTag + 1, ID(1)), 0);
    }
    FileDatastore reread(base.c_str(), scratchDomain, broker);
    Element *viaFile = broker.getNewElement(classTag);
    ASSERT_NE(viaFile, nullptr);
    std::unique_ptr<Element> fileOwner(viaFile);
    viaFile->setDbTag(original->getDbTag());
    ASSERT_GE(viaFile->recvSelf(commitTag, reread, broker), 0);

    // each received element joins a model of its own, standing where the sent one was committed
    const Vector last = toVector(history.back());
    Domain forBytes, forFile;
    // Only the last committed position is set, not the path to it. Whatever the element remembers
    // of its history has to come from its record. The nodes are in place before the element joins.
    for (Domain *d : {&forBytes, &forFile}) {
        addNodes(*d);
        moveNode(*d, movingNode, last, false);
        moveNode(*d, movingNode, last, true);
    }
    // release passes ownership to the Domain. viaBytes and viaFile still point at the same
    // elements, which now live as long as forBytes and forFile.
    ASSERT_TRUE(forBytes.addElement(bytesOwner.release()));
    ASSERT_TRUE(forFile.addElement(fileOwner.release()));

    // Printed only after the received elements have joined their Domains, so that all three are
    // compared as connected elements.
    const std::string expected = printed(*original);
    for (Element *e : {viaBytes, viaFile}) {
        EXPECT_EQ(printed(*e), expected);
        EXPECT_EQ(e->getTag(), original->getTag());
        EXPECT_EQ(e->getClassTag(), original->getClassTag());
    }
    const Vector next = toVector(nextDisplacement);
    for (double scale : {1.0, -0.5}) {
        Vector d = next * scale;
        moveNode(sent, movingNode, d, false);
        ASSERT_EQ(original->update(), 0);
        // Copied before the other elements compute theirs, because elements of one class may share
        // the vector and matrix they return.
        const Vector p = original->getResistingForce();
        const Matrix k = original->getTangentStiff();
        for (Domain *dom : {&forBytes, &forFile}) {
            moveNode(*dom, movingNode, d, false);
            // Pairs each Domain with the element that joined it; updating the other one would read
            // nodes that have not moved yet.
            Element *e = dom == &forBytes ? viaBytes : viaFile;
            ASSERT_EQ(e->update(), 0);
            EXPECT_TRUE(sameBits(e->getResistingForce(), p)) << scale;
            EXPECT_TRUE(sameBits(e->getTangentStiff(), k)) << scale;
            e->commitState();
            moveNode(*dom, movingNode, d, true);
        }
        // The original commits last, after both received elements have been compared with the
        // copies p and k, and its node follows it as in the history.
        original->commitState();
        moveNode(sent, movingNode, d, true);
    }
}

// A rule has no trial state, so there is no history: its answers for n sections on a member of
// length L are compared directly. The numbers 2 and 3 passed below are this commit tag and the
// next one, which closes the files.
void checkBeamIntegration(int classTag, const std::function<BeamIntegration *()> &make, int n, double L) {
    FEM_ObjectBrokerAllClasses broker;
    std::unique_ptr<BeamIntegration> original(make());
    ASSERT_NE(original, nullptr);
    ByteChannel bytes;
    ASSERT_GE(original->sendSelf(2, bytes), 0);
    std::unique_ptr<BeamIntegration> viaBytes(broker.getBeamIntegration(classTag));
    ASSERT_NE(viaBytes, nullptr);
    EXPECT_EQ(typeid(*viaBytes), typeid(*original));
    ASSERT_GE(viaBytes->recvSelf(2, bytes, broker), 0);
    EXPECT_EQ(bytes.readPosition, bytes.bytes.size());

    ScratchDir scratch;
    ASSERT_FALSE(scratch.dir.empty());
    const std::string base = scratch.dir + "/db";
    Domain domain;
    {
        FileDatastore store(base.c_str(), domain, broker);
        original->setDbTag(store.getDbTag());
        ASSERT_GE(original->sendSelf(2, store), 0);
        ASSERT_EQ(store.sendID(store.getDbTag(), 3, ID(1)), 0);
    }
    FileDatastore reread(base.c_str(), domain, broker);
    std::unique_ptr<BeamIntegration> viaFile(broker.getBeamIntegration(classTag));
    ASSERT_NE(viaFile, nullptr);
    viaFile->setDbTag(original->getDbTag());
    ASSERT_GE(viaFile->recvSelf(2, reread, broker), 0);

    // The rule writes through plain pointers, so each array needs its n slots in advance. The
    // second pair is reused for both received rules and is overwritten in full each time.
    std::vector<double> xi(n), wt(n), xi2(n), wt2(n);
    original->getLocations(n, L, xi.data());
    original->getWeights(n, L, wt.data());
    ExactTextStream s0;
    original->Print(s0, 0);
    for (BeamIntegration *b : {viaBytes.get(), viaFile.get()}) {
        ExactTextStream s;
        b->Print(s, 0);
        EXPECT_EQ(s.text, s0.text);
        EXPECT_EQ(b->getClassTag(), original->getClassTag());
        b->getLocations(n, L, xi2.data());
        b->getWeights(n, L, wt2.data());
        // Eight bytes for each of the n doubles, so locations and weights must agree in every bit
        // and not just within a tolerance.
        EXPECT_EQ(memcmp(xi.data(), xi2.data(), 8 * size_t(n)), 0);
        EXPECT_EQ(memcmp(wt.data(), wt2.data(), 8 * size_t(n)), 0);
    }
}

// Compares the basic displacements, global forces and global stiffness that the transformations
// derive from one pair of nodes. The length of dispJ selects the frame: six entries make a space
// frame, and otherwise a plane one is built, which needs three.
void checkCrdTransf(int classTag, const std::function<CrdTransf *()> &make, const std::vector<double> &dispJ) {
    FEM_ObjectBrokerAllClasses broker;
    std::unique_ptr<CrdTransf> original(make());
    ASSERT_NE(original, nullptr);
    // a plane frame for three displacements at node J, a space frame (in the plane z = 1) for six
    const bool space = dispJ.size() == 6;
    // Node J lies at (3, 4) from node I, so the member is 5 long with direction cosines 0.6 and
    // 0.8. Being neither horizontal nor vertical, it makes an exchanged sine and cosine show up.
    std::unique_ptr<Node> planeI(space ? nullptr : new Node(1, 3, 0.0, 0.0));
    std::unique_ptr<Node> planeJ(space ? nullptr : new Node(2, 3, 3.0, 4.0));
    std::unique_ptr<Node> spaceI(space ? new Node(1, 6, 0.0, 0.0, 1.0) : nullptr);
    std::unique_ptr<Node> spaceJ(space ? new Node(2, 6, 3.0, 4.0, 1.0) : nullptr);
    Node &nodeI = space ? *spaceI : *planeI;
    Node &nodeJ = space ? *spaceJ : *planeJ;
    // The original is initialized before it is sent. Node pointers mean nothing to a receiver, so
    // the received transformations are initialized on the same nodes further down.
    ASSERT_EQ(original->initialize(&nodeI, &nodeJ), 0);
    ByteChannel bytes;
    ASSERT_GE(original->sendSelf(6, bytes), 0);
    std::unique_ptr<CrdTransf> viaBytes(broker.getCrdTransf(classTag));
    ASSERT_NE(viaBytes, nullptr);
    EXPECT_EQ(typeid(*viaBytes), typeid(*original));
    ASSERT_GE(viaBytes->recvSelf(6, bytes, broker), 0);
    EXPECT_EQ(bytes.readPosition, bytes.bytes.size());

    ScratchDir scratch;
    ASSERT_FALSE(scratch.dir.empty());
    const std::string base = scratch.dir + "/db";
    Domain domain;
    {
        FileDatastore store(base.c_str(), domain, broker);
        original->setDbTag(store.getDbTag());
        ASSERT_GE(original->sendSelf(6, store), 0);
        ASSERT_EQ(store.sendID(store.getDbTag(), 7, ID(1)), 0);
    }
    FileDatastore reread(base.c_str(), domain, broker);
    std::unique_ptr<CrdTransf> viaFile(broker.getCrdTransf(classTag));
    ASSERT_NE(viaFile, nullptr);
    viaFile->setDbTag(original->getDbTag());
    ASSERT_GE(viaFile->recvSelf(6, reread, broker), 0);

    // Set after both transfers, so the records were written with the member undeformed. This
    // function leaves it as a trial displacement and does not commit it.
    ASSERT_EQ(nodeJ.setTrialDisp(toVector(dispJ)), 0);
    ASSERT_EQ(original->update(), 0);
    const int nb = space ? 6 : 3;
    // Basic forces with alternating offsets, so that entries differ in size and sign: for a plane
    // frame they are 10, -1.5 and 13. A swapped or dropped component then changes the global
    // force.
    Vector pb(nb), p0(space ? 5 : 3);
    for (int i = 0; i < nb; i++)
        pb(i) = (i % 2 == 0 ? 10.0 : -3.0) + 1.5 * i;
    p0(0) = 2.0, p0(1) = -1.0;
    // A symmetric stiffness with a strong diagonal: entry (0, 0) is 100, (0, 1) and (1, 0) are 10
    // / 2 = 5, and (2, 2) is 100 / 5 = 20.
    Matrix kb(nb, nb);
    for (int i = 0; i < nb; i++)
        for (int j = 0; j < nb; j++)
            kb(i, j) = (i == j ? 100.0 : 10.0) / (1 + i + j);
    // Copies of the original's answers, taken before the received transformations compute theirs
    // into what may be the same work storage.
    const Vector v = original->getBasicTrialDisp();
    const Vector p = original->getGlobalResistingForce(pb, p0);
    const Matrix k = original->getGlobalStiffMatrix(kb, pb);
    const std::string expected = printed(*original);
    for (CrdTransf *t : {viaBytes.get(), viaFile.get()}) {
        // initialize has to come before update: it gives the received transformation its nodes,
        // and update then reads their trial displacements.
        ASSERT_EQ(t->initialize(&nodeI, &nodeJ), 0);
        ASSERT_EQ(t->update(), 0);
        EXPECT_EQ(printed(*t), expected);
        EXPECT_EQ(t->getTag(), original->getTag());
        EXPECT_TRUE(sameBits(t->getUndeformedLength(), original->getUndeformedLength()));
        EXPECT_TRUE(sameBits(t->getBasicTrialDisp(), v));
        EXPECT_TRUE(sameBits(t->getGlobalResistingForce(pb, p0), p));
        EXPECT_TRUE(sameBits(t->getGlobalStiffMatrix(kb, pb), k));
    }
}

// One committed trial at normal force 120 and velocity 0.3 gives the model a state to send. Force,
// coefficient and slope are then compared at a different normal force.
void checkFriction(int classTag, const std::function<FrictionModel *()> &make) {
    FEM_ObjectBrokerAllClasses broker;
    std::unique_ptr<FrictionModel> original(make());
    ASSERT_NE(original, nullptr);
    ASSERT_EQ(original->setTrial(120.0, 0.3), 0);
    original->commitState();
    ByteChannel bytes;
    ASSERT_GE(original->sendSelf(8, bytes), 0);
    std::unique_ptr<FrictionModel> viaBytes(broker.getNewFrictionModel(classTag));
    ASSERT_NE(viaBytes, nullptr);
    EXPECT_EQ(typeid(*viaBytes), typeid(*original));
    ASSERT_GE(viaBytes->recvSelf(8, bytes, broker), 0);
    EXPECT_EQ(bytes.readPosition, bytes.bytes.size());

    ScratchDir scratch;
    ASSERT_FALSE(scratch.dir.empty());
    const std::string base = scratch.dir + "/db";
    Domain domain;
    {
        FileDatastore store(base.c_str(), domain, broker);
        original->setDbTag(store.getDbTag());
        ASSERT_GE(original->sendSelf(8, store), 0);
        ASSERT_EQ(store.sendID(store.getDbTag(), 9, ID(1)), 0);
    }
    FileDatastore reread(base.c_str(), domain, broker);
    std::unique_ptr<FrictionModel> viaFile(broker.getNewFrictionModel(classTag));
    ASSERT_NE(viaFile, nullptr);
    viaFile->setDbTag(original->getDbTag());
    ASSERT_GE(viaFile->recvSelf(8, reread, broker), 0);

    const std::string expected = printed(*original);
    for (FrictionModel *f : {viaBytes.get(), viaFile.get()})
        EXPECT_EQ(printed(*f), expected);
    // Slow, reversed and fast sliding. Nothing is committed between these trials, so each follows
    // the others from the one state committed before sending.
    for (double v : {0.05, -0.8, 2.5}) {
        ASSERT_EQ(original->setTrial(150.0, v), 0);
        for (FrictionModel *f : {viaBytes.get(), viaFile.get()}) {
            ASSERT_EQ(f->setTrial(150.0, v), 0);
            EXPECT_TRUE(sameBits(f->getFrictionForce(), original->getFrictionForce())) << v;
            EXPECT_TRUE(sameBits(f->getFrictionCoeff(), original->getFrictionCoeff())) << v;
            EXPECT_TRUE(sameBits(f->getFrictionForceSlope(), original->getFrictionForceSlope())) << v;
        }
    }
}

}  // namespace

// A MovableObject need not be a TaggedObject, hence the cross-cast. An object without Print gives
// an empty string, and two of those compare equal, so such a case has to rely on its compare
// function.
std::string exactPrint(MovableObject &object) {
    TaggedObject *tagged = dynamic_cast<TaggedObject *>(&object);
    return tagged != nullptr ? printed(*tagged) : std::string();
}

// The general form for model components, which have no common way to be stepped: the case supplies
// the empty form, the text to compare and further checks. Unlike the typed builders it expects
// make to return an object that already has its history.
RoundTripCase storedCase(const std::string &family, int classTag, const std::string &className,
                         std::function<MovableObject *()> make,
                         std::function<MovableObject *(FEM_ObjectBroker &)> empty,
                         std::function<std::string(MovableObject &)> print,
                         std::function<void(MovableObject &sent, MovableObject &received)> compare) {
    RoundTripCase c;
    c.family = family;
    c.classTag = classTag;
    c.className = className;
    c.make = make;
    // Captures by value, because the check runs long after this function has returned.
    c.check = [make, empty, print, compare] {
        FEM_ObjectBrokerAllClasses broker;
        std::unique_ptr<MovableObject> original(make());
        ASSERT_NE(original, nullptr);
        const int commitTag = 11;

        ByteChannel bytes;
        ASSERT_GE(original->sendSelf(commitTag, bytes), 0);
        std::unique_ptr<MovableObject> viaBytes(empty(broker));
        ASSERT_NE(viaBytes, nullptr);
        EXPECT_EQ(typeid(*viaBytes), typeid(*original));
        ASSERT_GE(viaBytes->recvSelf(commitTag, bytes, broker), 0);
        EXPECT_EQ(bytes.readPosition, bytes.bytes.size());

        ScratchDir scratch;
        ASSERT_FALSE(scratch.dir.empty());
        const std::string base = scratch.dir + "/db";
        Domain domain;
        {
            FileDatastore store(base.c_str(), domain, broker);
            original->setDbTag(store.getDbTag());
            ASSERT_GE(original->sendSelf(commitTag, store), 0);
            ASSERT_EQ(store.sendID(store.getDbTag(), commitTag + 1, ID(1)), 0);
        }
        FileDatastore reread(base.c_str(), domain, broker);
        std::unique_ptr<MovableObject> viaFile(empty(broker));
        ASSERT_NE(viaFile, nullptr);
        viaFile->setDbTag(original->getDbTag());
        ASSERT_GE(viaFile->recvSelf(commitTag, reread, broker), 0);

        for (MovableObject *m : {viaBytes.get(), viaFile.get()}) {
            EXPECT_EQ(m->getClassTag(), original->getClassTag());
            // An empty std::function converts to false, and calling one would throw, so the
            // optional hooks are tested before use.
            if (print)
                EXPECT_EQ(print(*m), print(*original));
        }
        // Both Print comparisons are finished before the first compare runs. The second call meets
        // an original that the first may already have stepped, so a compare function must set the
        // states it needs on both objects.
        if (compare)  // the comparisons may step the objects on, the sent one with each
            for (MovableObject *m : {viaBytes.get(), viaFile.get()})
                compare(*original, *m);
    };
    return c;
}

// Only fills in the record; no model is built until check or make is called. This holds for the
// other builders too.
RoundTripCase frictionCase(int classTag, const std::string &className, std::function<FrictionModel *()> make) {
    RoundTripCase c;
    c.family = "friction model";
    c.classTag = classTag;
    c.className = className;
    // The table stores makers of MovableObject, while the check wants the typed one. The wrapper
    // converts the pointer to its base, and the check captures the original make.
    c.make = [make] { return static_cast<MovableObject *>(make()); };
    c.check = [classTag, make] { checkFriction(classTag, make); };
    return c;
}

RoundTripCase crdTransfCase(int classTag, const std::string &className, std::function<CrdTransf *()> make,
                            std::vector<double> displacementJ) {
    RoundTripCase c;
    c.family = "transformation";
    c.classTag = classTag;
    c.className = className;
    c.make = [make] { return static_cast<MovableObject *>(make()); };
    // displacementJ is captured by value; its length also decides between plane and space frame in
    // checkCrdTransf.
    c.check = [classTag, make, displacementJ] { checkCrdTransf(classTag, make, displacementJ); };
    return c;
}

RoundTripCase beamIntegrationCase(int classTag, const std::string &className, std::function<BeamIntegration *()> make,
                                  int numSections, double L) {
    RoundTripCase c;
    c.family = "beam integration";
    c.classTag = classTag;
    c.className = className;
    c.make = [make] { return static_cast<MovableObject *>(make()); };
    c.check = [classTag, make, numSections, L] { checkBeamIntegration(classTag, make, numSections, L); };
    return c;
}

// For objects that are not stored in files, so there is no datastore pass. In place of Print, the
// received object is sent once more and its bytes must equal the first record.
RoundTripCase byteChannelCase(const std::string &family, int classTag, const std::string &className,
                              std::function<MovableObject *()> make,
                              std::function<MovableObject *(FEM_ObjectBroker &)> empty,
                              std::function<void(MovableObject &sent, MovableObject &received)> check) {
    RoundTripCase c;
    c.family = family;
    c.classTag = classTag;
    c.className = className;
    c.make = make;
    c.check = [make, empty, check] {
        FEM_ObjectBrokerAllClasses broker;
        std::unique_ptr<MovableObject> original(make());
        ASSERT_NE(original, nullptr);
        ByteChannel bytes;
        ASSERT_GE(original->sendSelf(4, bytes), 0);
        std::unique_ptr<MovableObject> received(empty(broker));
        ASSERT_NE(received, nullptr);
        EXPECT_EQ(typeid(*received), typeid(*original));
        EXPECT_EQ(received->getClassTag(), original->getClassTag());
        ASSERT_GE(received->recvSelf(4, bytes, broker), 0);
        EXPECT_EQ(bytes.readPosition, bytes.bytes.size());
        // A fresh channel and the same commit tag, so that a record which depends on the tag still
        // matches. A value lost or altered on receipt shows up as a difference, provided the class
        // writes it.
        ByteChannel again;
        ASSERT_GE(received->sendSelf(4, again), 0);
        EXPECT_EQ(again.bytes, bytes.bytes);
        if (check)
            check(*original, *received);
    };
    return c;
}

RoundTripCase elementCase(int classTag, const std::string &className, std::function<void(Domain &)> addNodes,
                          int movingNode, std::function<Element *()> make, std::vector<std::vector<double>> history,
                          std::vector<double> nextDisplacement) {
    RoundTripCase c;
    c.family = "element";
    c.classTag = classTag;
    c.className = className;
    c.make = [make] { return static_cast<MovableObject *>(make()); };
    // addNodes is captured as well, because the check calls it once for each of its three Domains.
    c.check = [classTag, addNodes, movingNode, make, history, nextDisplacement] {
        checkElement(classTag, addNodes, movingNode, make, history, nextDisplacement);
    };
    return c;
}

RoundTripCase fiberCase(int classTag, const std::string &className, std::function<Fiber *()> make,
                        std::vector<std::vector<double>> history, std::vector<double> nextDeformation) {
    RoundTripCase c;
    c.family = "fiber";
    c.classTag = classTag;
    c.className = className;
    c.make = [make] { return static_cast<MovableObject *>(make()); };
    c.check = [classTag, make, history, nextDeformation] { checkFiber(classTag, make, history, nextDeformation); };
    return c;
}

RoundTripCase sectionCase(int classTag, const std::string &className, std::function<SectionForceDeformation *()> make,
                          std::vector<std::vector<double>> history, std::vector<double> nextDeformation) {
    RoundTripCase c;
    c.family = "section";
    c.classTag = classTag;
    c.className = className;
    c.make = [make] { return static_cast<MovableObject *>(make()); };
    c.check = [classTag, make, history, nextDeformation] { checkSection(classTag, make, history, nextDeformation); };
    return c;
}

RoundTripCase ndCase(int classTag, const std::string &className, std::function<NDMaterial *()> make,
                     std::vector<std::vector<double>> history, std::vector<double> nextStrain, double reverseScale) {
    RoundTripCase c;
    c.family = "ND material";
    c.classTag = classTag;
    c.className = className;
    c.make = [make] { return static_cast<MovableObject *>(make()); };
    c.check = [classTag, make, history, nextStrain, reverseScale] {
        checkND(classTag, make, history, nextStrain, reverseScale);
    };
    return c;
}

RoundTripCase uniaxialCase(int classTag, const std::string &className, std::function<UniaxialMaterial *()> make,
                           std::vector<double> history, double nextStrain, bool printShowsTrial) {
    RoundTripCase c;
    c.family = "uniaxial material";
    c.classTag = classTag;
    c.className = className;
    c.make = [make] { return static_cast<MovableObject *>(make()); };
    c.check = [classTag, make, history, nextStrain, printShowsTrial] {
        checkUniaxial(classTag, make, history, nextStrain, printShowsTrial);
    };
    return c;
}

// The value types come from the broker in the asked shape and carry their values both ways.
static void checkValueTypes() {
    // The byte channel keeps no tags, so the three values must be received in the order they were
    // sent, each into an object of the right size.
    FEM_ObjectBrokerAllClasses broker;
    ID id(3);
    id(0) = 4, id(1) = -5, id(2) = 6;
    Vector v(2);
    // 1.0e-300 is far below the range of a float, so a detour through single precision would turn
    // it into zero.
    v(0) = 0.1, v(1) = -1.0e-300;
    Matrix m(2, 3);
    for (int i = 0; i < 2; i++)
        for (int j = 0; j < 3; j++)
            m(i, j) = 1.0 / (1 + i + 3 * j);
    // The six matrix entries are 1, 1/4, 1/7 in the first row and 1/2, 1/5, 1/8 in the second. As
    // all differ, a transposed or shifted transfer cannot pass.
    ByteChannel bytes;
    ASSERT_EQ(bytes.sendID(0, 0, id), 0);
    ASSERT_EQ(bytes.sendVector(0, 0, v), 0);
    ASSERT_EQ(bytes.sendMatrix(0, 0, m), 0);
    std::unique_ptr<ID> id2(broker.getPtrNewID(1, 3));
    std::unique_ptr<Vector> v2(broker.getPtrNewVector(1, 2));
    std::unique_ptr<Matrix> m2(broker.getPtrNewMatrix(1, 2, 3));
    ASSERT_TRUE(id2 && v2 && m2);
    ASSERT_EQ(bytes.recvID(0, 0, *id2), 0);
    ASSERT_EQ(bytes.recvVector(0, 0, *v2), 0);
    ASSERT_EQ(bytes.recvMatrix(0, 0, *m2), 0);
    for (int i = 0; i < 3; i++)
        EXPECT_EQ((*id2)(i), id(i));
    for (int i = 0; i < 2; i++)
        EXPECT_TRUE(sameBits((*v2)(i), v(i)));
    for (int i = 0; i < 2; i++)
        for (int j = 0; j < 3; j++)
            EXPECT_TRUE(sameBits((*m2)(i, j), m(i, j)));
}

// The constructors register the cases; the array itself is not read. make is null because these
// types are not MovableObjects, so code that walks the table must test it before calling.
static RoundTripEntry valueTypes[] = {
    RoundTripEntry(RoundTripCase{"ID", 1, "ID", nullptr, checkValueTypes}),
    RoundTripEntry(RoundTripCase{"vector", 1, "Vector", nullptr, checkValueTypes}),
    RoundTripEntry(RoundTripCase{"matrix", 1, "Matrix", nullptr, checkValueTypes}),
};

// Every class the broker can re-create has a case, and every case names a class the broker
// knows; each case's object then comes back whole.
TEST(RoundTripTest, EveryBrokerClassRoundTrips) {
    FEM_ObjectBrokerAllClasses broker;
    // Sets of (family, class tag), since a tag is unique only within its family. The table is
    // compared with this set in both directions.
    std::set<std::pair<std::string, int>> known;
    for (const auto &pair : broker.listClasses())
        known.insert(pair);
    // Points into the registered vector, which must therefore not grow while this map is in use.
    // Registration is over before the tests start.
    std::map<std::pair<std::string, int>, const RoundTripCase *> byKey;
    for (const RoundTripCase &c : roundTripCases()) {
        // emplace keeps the first case when a key comes twice. The second is reported and its
        // check does not run.
        EXPECT_TRUE(byKey.emplace(std::make_pair(c.family, c.classTag), &c).second)
            << "two cases for " << c.family << " " << c.classTag;
        EXPECT_TRUE(known.count({c.family, c.classTag})) << c.className << ": no broker entry for " << c.family << " "
                                                        << c.classTag;
    }
    for (const auto &key : known) {
        auto it = byKey.find(key);
        if (it == byKey.end()) {
            // A non-fatal failure followed by continue, so one run lists all the missing cases and
            // still checks the others.
            ADD_FAILURE() << "no round-trip case for " << key.first << " " << key.second;
            continue;
        }
        SCOPED_TRACE(it->second->className);
        // A fatal assertion inside a check returns from that check alone, and the loop goes on to
        // the next class.
        it->second->check();
    }
}

// Classes whose records cannot rebuild them refuse both ways, with the message each one gives.
TEST(RoundTripTest, BadInputRefusingClassesReturnMinusOne) {
    FEM_ObjectBrokerAllClasses broker;
    for (const RefusalCase &c : refusalCases()) {
        SCOPED_TRACE(c.className);
        std::unique_ptr<MovableObject> object(c.make());
        ASSERT_NE(object, nullptr);
        ByteChannel bytes;
        testing::internal::CaptureStderr();
        EXPECT_EQ(object->sendSelf(1, bytes), -1);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.sendMessage);
        EXPECT_TRUE(bytes.bytes.empty());
        // gtest allows one stderr capture at a time. The first has ended with GetCapturedStderr,
        // so the receive message can be collected separately from the send message.
        testing::internal::CaptureStderr();
        // The channel is empty at this point, so a refusing class has to return before it tries to
        // read.
        EXPECT_EQ(object->recvSelf(1, bytes, broker), -1);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.recvMessage);
    }
}

// A class tag names one class within its family: no two classes of the known cases share one
// (tag 0, which two refusing materials pass, names no class), and each case's object carries
// the tag its entry is filed under.
TEST(RoundTripTest, NoFamilyReusesAClassTag) {
    std::map<std::pair<std::string, int>, std::string> owner;
    // Takes ownership of the object, records its tag under the family and returns the tag for the
    // caller to compare. A null object is reported and gives -1.
    auto claim = [&](const std::string &family, const std::string &name, MovableObject *made) {
        std::unique_ptr<MovableObject> object(made);
        if (object == nullptr) {
            ADD_FAILURE() << name << ": no object";
            return -1;
        }
        int tag = object->getClassTag();
        if (tag == 0)
            return tag;
        // ground motion 3 is both the interpolated motion's tag and the plain motion's second one
        if (family == "ground motion" && tag == 3)
            return tag;
        // One class may appear in several cases: if the tag is already taken, the claim still
        // passes when the stored name is the same. It fails only for a different name in the same
        // family.
        auto inserted = owner.emplace(std::make_pair(family, tag), name);
        EXPECT_TRUE(inserted.second || inserted.first->second == name)
            << family << " tag " << tag << " used by " << inserted.first->second << " and " << name;
        return tag;
    };
    for (const RoundTripCase &c : roundTripCases())
        if (c.make)  // the value types are no MovableObjects
            EXPECT_EQ(claim(c.family, c.className, c.make()), c.classTag) << c.className;
    // A refusal case lists no class tag of its own, so only the clash test inside claim applies
    // and the returned tag is dropped.
    for (const RefusalCase &c : refusalCases())
        claim(c.family, c.className, c.make());

    // The broker's own table must refuse a second entry under a tag: the first add for 5 succeeds
    // and the repeat returns false. The makers return null because only the results of add matter
    // here.
    BrokerTable<UniaxialMaterial> table("uniaxial material");
    EXPECT_TRUE(table.add(5, [] { return static_cast<UniaxialMaterial *>(nullptr); }));
    EXPECT_FALSE(table.add(5, [] { return static_cast<UniaxialMaterial *>(nullptr); }));
}
