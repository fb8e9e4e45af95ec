// Round-trip cases of the joint elements with a record.
#include "channel/RoundTrip.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "channel/ByteChannel.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "channel/datastore/FileDatastore.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/MP_Constraint.h"
#include "domain/Node.h"
#include "element/joint/ElasticTubularJoint.h"
#include "element/joint/Joint2D.h"
#include "element/joint/MP_Joint2D.h"
#include "material/uniaxial/ElasticMaterial.h"
#include "material/uniaxial/Steel01.h"

namespace {

// The offset (0.3, 0.4) gives a length of 0.5 with direction cosines 0.6 and 0.8, so an element
// between the nodes lies along neither axis.
void braceNodes(Domain &d) {
    d.addNode(new Node(1, 3, 0.0, 0.0));
    d.addNode(new Node(2, 3, 0.3, 0.4));
}

// the panel of a plane joint: I below, J right, K above, L left of the centre
void panelNodes(Domain &d) {
    d.addNode(new Node(1, 3, 0.0, -1.0));
    d.addNode(new Node(2, 3, 1.0, 0.0));
    d.addNode(new Node(3, 3, 0.0, 1.0));
    d.addNode(new Node(4, 3, -1.0, 0.0));
}

Vector values(std::initializer_list<double> v) {
    Vector out(static_cast<int>(v.size()));
    int i = 0;
    for (double x : v)
        out(i++) = x;
    return out;
}

// Compares bytes, not values: 0.0 and -0.0 differ, while two NaNs with the same bits agree. The
// size test comes first so that entry 0 of an empty vector is never touched.
bool sameBits(const Vector &a, const Vector &b) {
    return a.Size() == b.Size() && (a.Size() == 0 || std::memcmp(&a(0), &b(0), 8 * a.Size()) == 0);
}
bool sameBits(const Matrix &a, const Matrix &b) {
    if (a.noRows() != b.noRows() || a.noCols() != b.noCols())
        return false;
    // Goes entry by entry, so the result does not depend on how the matrix lays out its storage.
    for (int i = 0; i < a.noRows(); i++)
        for (int j = 0; j < a.noCols(); j++)
            if (std::memcmp(&a(i, j), &b(i, j), 8) != 0)
                return false;
    return true;
}

// A joint with a yielding panel, springs at J and L and fixed ends at I and K, in a model of its own.
Joint2D *panelJoint(Domain &d) {
    panelNodes(d);
    ElasticMaterial spring(1, 2.0e3);
    // Yield comes at a deformation of 50 / 1.0e4 = 0.005. Both materials are locals that end with
    // this function, so the returned joint must not depend on these objects themselves.
    Steel01 panel(2, 50.0, 1.0e4, 0.02);
    UniaxialMaterial *springs[5] = {nullptr, &spring, nullptr, &spring, &panel};
    return new Joint2D(7, 1, 2, 3, 4, 100, springs, &d, 0);
}

// the rotations of J, L and the internal node (its two rotations) at each step
const std::vector<std::vector<double>> panelPath = {
    {0.001, -0.001, 0.002, -0.001}, {0.004, -0.002, 0.008, -0.004}, {0.002, 0.001, 0.003, -0.006}};

void rotate(Domain &d, const std::vector<double> &r, bool commit) {
    Node *J = d.getNode(2), *L = d.getNode(4), *C = d.getNode(100);
    J->setTrialDisp(values({0.0, 0.0, r[0]}));
    L->setTrialDisp(values({0.0, 0.0, r[1]}));
    C->setTrialDisp(values({0.0, 0.0, r[2], r[3]}));
    if (commit) {
        J->commitState();
        L->commitState();
        C->commitState();
    }
}

// The joint's record through the byte channel and the file store into the broker's empty form, each
// received joint in a model of the same five nodes at the committed state, where it must give the
// sent joint's forces and tangent in the next trials.
void checkJoint2D() {
    FEM_ObjectBrokerAllClasses broker;
    Domain sent;
    Joint2D *original = panelJoint(sent);
    ASSERT_TRUE(original->isValid());
    ASSERT_TRUE(sent.addElement(original));
    // panelNodes adds only nodes 1 to 4, so node 100 has to come from building or adding the
    // joint. rotate needs it.
    ASSERT_NE(sent.getNode(100), nullptr);
    // The internal rotations differ by 0.003, 0.012 and 0.009 in turn. Against 0.005 at yield, the
    // path passes yield and then partly unloads, leaving a history that the last displacements
    // alone do not tell. Trial displacements must be set before update, and the joint commits
    // before its nodes.
    for (const auto &r : panelPath) {
        rotate(sent, r, false);
        ASSERT_EQ(original->update(), 0);
        ASSERT_EQ(original->commitState(), 0);
        rotate(sent, r, true);
    }
    ByteChannel bytes;
    ASSERT_EQ(original->sendSelf(3, bytes), 0);
    std::unique_ptr<Element> viaBytes(broker.getNewElement(9902));
    ASSERT_NE(viaBytes, nullptr);
    ASSERT_EQ(viaBytes->recvSelf(3, bytes, broker), 0);
    // The receiver must use up exactly what the sender wrote; leftover bytes mean the two sides
    // disagree on the record's layout.
    EXPECT_EQ(bytes.readPosition, bytes.bytes.size());

    // mkdtemp overwrites the X characters in place, so this has to be a writable array.
    char pattern[] = "/tmp/tremvale-joint-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string base = std::string(pattern) + "/db";
    Domain scratch;
    {
        // The inner scope destroys the writing store before reread opens the same base, so the
        // record has to come from the files.
        FileDatastore store(base.c_str(), scratch, broker);
        original->setDbTag(store.getDbTag());
        ASSERT_EQ(original->sendSelf(3, store), 0);
        ASSERT_EQ(store.sendID(store.getDbTag(), 4, ID(1)), 0);
    }
    FileDatastore reread(base.c_str(), scratch, broker);
    std::unique_ptr<Element> viaFile(broker.getNewElement(9902));
    ASSERT_NE(viaFile, nullptr);
    // The empty joint needs the database tag the original was stored under, and the same commit
    // tag 3, to find its record.
    viaFile->setDbTag(original->getDbTag());
    ASSERT_EQ(viaFile->recvSelf(3, reread, broker), 0);
    (void)!system((std::string("rm -rf '") + pattern + "'").c_str());

    Domain forBytes, forFile;
    // Plain pointers are taken first because release() below empties the unique_ptrs when the
    // joints go to their domains.
    Element *received[2] = {viaBytes.get(), viaFile.get()};
    Domain *models[2] = {&forBytes, &forFile};
    for (int k = 0; k < 2; k++) {
        panelNodes(*models[k]);
        // The internal node is added by hand, with four degrees of freedom, before the received
        // joint joins the model.
        models[k]->addNode(new Node(100, 4, 0.0, 0.0));
        rotate(*models[k], panelPath.back(), false);
        rotate(*models[k], panelPath.back(), true);
        ASSERT_TRUE(models[k]->addElement(k == 0 ? viaBytes.release() : viaFile.release()));
        EXPECT_EQ(received[k]->getTag(), 7);
        EXPECT_EQ(received[k]->getNodeTags()(4), 100);
        // Four outer nodes with 3 degrees of freedom plus the internal node with 4 make 16.
        EXPECT_EQ(received[k]->getDofCount(), 16);
    }
    // The internal rotations differ by -0.021, then by +0.042, so the panel is driven past yield
    // both ways and a lost history variable would show up in the forces or tangent.
    for (double scale : {1.0, -2.0}) {
        std::vector<double> r = {0.006 * scale, -0.003 * scale, 0.012 * scale, -0.009 * scale};
        rotate(sent, r, false);
        ASSERT_EQ(original->update(), 0);
        // Held by value, so later calls on the joints cannot change what the received ones are
        // compared with.
        const Vector p = original->getResistingForce();
        const Matrix kt = original->getTangentStiff();
        for (int k = 0; k < 2; k++) {
            rotate(*models[k], r, false);
            ASSERT_EQ(received[k]->update(), 0);
            EXPECT_TRUE(sameBits(received[k]->getResistingForce(), p)) << scale;
            EXPECT_TRUE(sameBits(received[k]->getTangentStiff(), kt)) << scale;
            // Committing makes the second trial start from the first one's state, in the received
            // joints as in the original.
            received[k]->commitState();
            rotate(*models[k], r, true);
        }
        original->commitState();
        rotate(sent, r, true);
    }
}

RoundTripCase joint2dCase() {
    RoundTripCase c;
    c.family = "element";
    c.classTag = 9902;
    c.className = "Joint2D";
    c.make = [] { return static_cast<MovableObject *>(new Joint2D()); };
    c.check = checkJoint2D;
    return c;
}

// A constraint of the plane joint: node 2 at (1, 0) tied to the internal node 100 at the origin,
// fixed end, main rotation 3, the bar length restored.
Domain &constraintModel() {
    // Static, so the domain outlives the constraints built on its address, and the flag keeps
    // repeated calls from adding the nodes twice.
    static Domain d;
    static bool built = false;
    if (!built) {
        d.addNode(new Node(2, 3, 1.0, 0.5));
        d.addNode(new Node(100, 4, 0.0, 0.0));
        built = true;
    }
    return d;
}

std::string printedConstraint(MovableObject &m) { return exactPrint(m); }

// A received object of another type makes the reference cast throw std::bad_cast. The literal 100
// and 2 are the retained and constrained nodes given to the constructor in entries.
void sameConstraint(MovableObject &sent, MovableObject &received) {
    auto &a = dynamic_cast<MP_Joint2D &>(sent);
    auto &b = dynamic_cast<MP_Joint2D &>(received);
    EXPECT_EQ(b.getTag(), a.getTag());
    EXPECT_EQ(b.getRetainedNode(), 100);
    EXPECT_EQ(b.getConstrainedNode(), 2);
    EXPECT_TRUE(b.isTimeDependent());
    EXPECT_EQ(b.getConstrainedDOF().Size(), 3);
    EXPECT_EQ(b.getRetainedDOFs()(3), 3);
    EXPECT_TRUE(sameBits(b.getConstraint(), a.getConstraint()));
}

// The lambdas put off building the objects until a case calls them, so the array itself holds only
// recipes.
RoundTripEntry entries[] = {
    RoundTripEntry(elementCase(2519, "ElasticTubularJoint", braceNodes, 2,
                               [] { return new ElasticTubularJoint(7, 1, 2, 0.2, 45.0, 2.0e8, 0.4, 0.012, 80.0); },
                               {{0.001, 0.002, 0.0001}, {-0.002, 0.001, 0.0003}}, {0.003, -0.001, 0.0002})),
    RoundTripEntry(joint2dCase()),
    RoundTripEntry(storedCase(
        "MP constraint", 5, "MP_Joint2D",
        [] { return static_cast<MovableObject *>(new MP_Joint2D(&constraintModel(), 100, 2, 3, 1, 2)); },
        [](FEM_ObjectBroker &b) { return static_cast<MovableObject *>(b.getNewMP(5)); }, printedConstraint,
        sameConstraint)),
};

}  // namespace
