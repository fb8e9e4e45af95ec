/*
 * Joins an optional section and any number of uniaxial laws into one section, with the section's
 * components first and one more per law after them. Trial deformations are split by position and
 * handed to the parts, and resultants, tangents and flexibilities are collected back into the same
 * positions when asked for. The parts hold the state, so commit, revert and parameter calls are
 * passed on to them. Results come back as references to the aggregate's own buffers, some of which
 * serve several getters, so a caller that needs two results at once must copy the first. Sending
 * writes sizes, then tags, then the parts, and receiving must read them in that order.
 */
#include "material/section/SectionAggregator.h"

#include <cstdlib>
#include <cstring>

#include "core/RecordChecks.h"
#include "core/SensitivityAudit.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Information.h"
#include "material/uniaxial/UniaxialMaterial.h"
#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/ID.h"

SectionAggregator::SectionAggregator(int tag, SectionForceDeformation &section, int n, UniaxialMaterial **mats,
                                     const ID &codes)
    : SectionForceDeformation(tag, 7), theSection(section.getCopy()), theAdditions(nullptr), numMats(0), order(0),
      ns(0) {
    if (theSection == nullptr) {
        errorStream << "SectionAggregator::SectionAggregator -- failed to get copy of section\n";
        exit(-1);
    }
    // Must be set before init, which computes the total order as ns + n and sizes all buffers from
    // it. With a section of order 2 and one added law, order becomes 3.
    ns = theSection->getOrder();
    init(n, mats, codes);
}

SectionAggregator::SectionAggregator(int tag, int n, UniaxialMaterial **mats, const ID &codes)
    : SectionForceDeformation(tag, 7), theSection(nullptr), theAdditions(nullptr), numMats(0), order(0), ns(0) {
    init(n, mats, codes);
}

// Leaves an empty aggregate of order 0 with no arrays, as the class broker needs. recvSelf then
// allocates the parts and sizes the buffers.
SectionAggregator::SectionAggregator()
    : SectionForceDeformation(0, 7), theSection(nullptr), theAdditions(nullptr), numMats(0), order(0), ns(0) {}

// Shared by both public constructors. Expects ns to be final already (0 without a section) and one
// code per material in codes. A null array or material, or a failed copy, ends the program, so a
// constructed aggregate has no empty slot.
void SectionAggregator::init(int n, UniaxialMaterial **mats, const ID &codes) {
    if (mats == nullptr && n > 0) {
        errorStream << "SectionAggregator::SectionAggregator -- null uniaxial material array passed\n";
        exit(-1);
    }
    numMats = n;
    // At least one slot is allocated, so the pointer is non-null even when n is 0.
    theAdditions = new UniaxialMaterial *[n > 0 ? n : 1];
    for (int i = 0; i < n; i++) {
        if (mats[i] == nullptr) {
            errorStream << "SectionAggregator::SectionAggregator -- null uniaxial material pointer passed\n";
            exit(-1);
        }
        // The aggregate owns copies. The caller keeps its materials, and two aggregates built from
        // the same array do not share them.
        theAdditions[i] = mats[i]->getCopy();
        if (theAdditions[i] == nullptr) {
            errorStream << "SectionAggregator::SectionAggregator -- failed to copy uniaxial material\n";
            exit(-1);
        }
    }
    matCodes = codes;
    order = ns + n;
    def.resize(order);
    s.resize(order);
    sectionDef.resize(ns);
    ks.resize(order, order);
    fs.resize(order, order);
    def.Zero();
    s.Zero();
    ks.Zero();
    fs.Zero();
    // Only sized here; getType fills the entries each time it is called.
    code = ID(order);
}

// Deletes the section and each material because both are owned. Slots may be null after a recvSelf
// that stopped early, and deleting null does nothing.
SectionAggregator::~SectionAggregator() {
    delete theSection;
    for (int i = 0; i < numMats; i++)
        delete theAdditions[i];
    delete[] theAdditions;
}

// Splits d by position: with ns = 2 and two added laws, d(0) and d(1) go to the section, d(2) to
// the first law and d(3) to the second. d therefore needs at least order entries. The status is
// the sum of what the parts return.
int SectionAggregator::setTrialSectionDeformation(const Vector &d) {
    int res = 0;
    if (theSection != nullptr) {
        // sectionDef has exactly ns entries, so the inner section receives a vector of its own
        // order, not the longer one of the aggregate.
        for (int i = 0; i < ns; i++)
            sectionDef(i) = d(i);
        res += theSection->setTrialSectionDeformation(sectionDef);
    }
    for (int j = 0; j < numMats; j++)
        res += theAdditions[j]->setTrialStrain(d(ns + j), 0.0);
    return res;
}

// Asks the parts again instead of keeping the last trial vector, so the answer still fits after a
// revert, which changes the parts without passing through setTrialSectionDeformation.
const Vector &SectionAggregator::getSectionDeformation() {
    if (theSection != nullptr) {
        const Vector &e = theSection->getSectionDeformation();
        for (int i = 0; i < ns; i++)
            def(i) = e(i);
    }
    for (int j = 0; j < numMats; j++)
        def(ns + j) = theAdditions[j]->getStrain();
    return def;
}

// Fills s, which the two sensitivity getters below also write. The returned reference holds
// resultants only until one of those is called.
const Vector &SectionAggregator::getStressResultant() {
    if (theSection != nullptr) {
        const Vector &r = theSection->getStressResultant();
        for (int i = 0; i < ns; i++)
            s(i) = r(i);
    }
    for (int j = 0; j < numMats; j++)
        s(ns + j) = theAdditions[j]->getStress();
    return s;
}

const Matrix &SectionAggregator::getSectionTangent() {
    // The same matrix serves the current tangent, the initial tangent and the tangent sensitivity.
    // Clearing it first keeps the terms between the section and the laws at zero: with ns = 2 and
    // one law, only (2,2) is filled beyond the section's 2x2 block.
    ks.Zero();
    if (theSection != nullptr) {
        const Matrix &k = theSection->getSectionTangent();
        for (int i = 0; i < ns; i++)
            for (int j = 0; j < ns; j++)
                ks(i, j) = k(i, j);
    }
    for (int j = 0; j < numMats; j++)
        ks(ns + j, ns + j) = theAdditions[j]->getTangent();
    return ks;
}

// Same layout and same storage as getSectionTangent, so a reference obtained from one shows the
// other's values after the second call.
const Matrix &SectionAggregator::getInitialTangent() {
    ks.Zero();
    if (theSection != nullptr) {
        const Matrix &k = theSection->getInitialTangent();
        for (int i = 0; i < ns; i++)
            for (int j = 0; j < ns; j++)
                ks(i, j) = k(i, j);
    }
    for (int j = 0; j < numMats; j++)
        ks(ns + j, ns + j) = theAdditions[j]->getInitialTangent();
    return ks;
}

// The flexibility of the current tangent, or of the initial one: the section's own, then 1/k of each
// addition, the stand-in 1e14 where k is zero.
const Matrix &SectionAggregator::formFlexibility(bool initial) {
    fs.Zero();
    int status = 0;
    std::uint64_t standIns = 0;  // the order is at most 10
    if (theSection != nullptr) {
        const Matrix &f = initial ? theSection->getInitialFlexibility() : theSection->getSectionFlexibility();
        status = theSection->getLastFlexibilityStatus();
        standIns = theSection->getLastStandIns();
        for (int i = 0; i < ns; i++)
            for (int j = 0; j < ns; j++)
                fs(i, j) = f(i, j);
    }
    for (int j = 0; j < numMats; j++) {
        double k = initial ? theAdditions[j]->getInitialTangent() : theAdditions[j]->getTangent();
        if (k == 0.0) {
            fs(ns + j, ns + j) = 1.0e14;
            // A status already set by the section is kept, so a negative one is not hidden by a
            // law on its plateau.
            if (status == 0)
                status = 1;
            standIns |= std::uint64_t(1) << (ns + j);
        } else
            fs(ns + j, ns + j) = 1.0 / k;
    }
    setLastFlexibilityStatus(status, status > 0 ? standIns : 0);
    return fs;
}

const Matrix &SectionAggregator::getSectionFlexibility() { return formFlexibility(false); }

const Matrix &SectionAggregator::getInitialFlexibility() { return formFlexibility(true); }

// The aggregate has no committed values of its own: committing or reverting means doing so in
// every part, and the returned codes are added up.
int SectionAggregator::commitState() {
    int res = theSection != nullptr ? theSection->commitState() : 0;
    for (int j = 0; j < numMats; j++)
        res += theAdditions[j]->commitState();
    return res;
}

int SectionAggregator::revertToLastCommit() {
    int res = theSection != nullptr ? theSection->revertToLastCommit() : 0;
    for (int j = 0; j < numMats; j++)
        res += theAdditions[j]->revertToLastCommit();
    return res;
}

int SectionAggregator::revertToStart() {
    int res = theSection != nullptr ? theSection->revertToStart() : 0;
    for (int j = 0; j < numMats; j++)
        res += theAdditions[j]->revertToStart();
    return res;
}

// Goes through the public constructors, which copy each part again, so the copy can be loaded and
// deleted independently. Its secondDbTag starts at 0, so it asks the channel for its own tag when
// first sent.
SectionForceDeformation *SectionAggregator::getCopy() {
    if (theSection != nullptr)
        return new SectionAggregator(getTag(), *theSection, numMats, theAdditions, matCodes);
    return new SectionAggregator(getTag(), numMats, theAdditions, matCodes);
}

// Rebuilds the codes from the section's and matCodes at each call. The order matches that of
// deformations and resultants, which lets callers find a component by its code.
const ID &SectionAggregator::getType() {
    if (theSection != nullptr) {
        const ID &c = theSection->getType();
        for (int i = 0; i < ns; i++)
            code(i) = c(i);
    }
    for (int j = 0; j < numMats; j++)
        code(ns + j) = matCodes(j);
    return code;
}

// The inner section's indices combined with those of the added laws, by the code each law carries.
bool SectionAggregator::getDamageIndices(double &axial, double &flexure) {
    axial = flexure = 0.0;
    bool reported = theSection != nullptr && theSection->getDamageIndices(axial, flexure);
    for (int j = 0; j < numMats; j++) {
        double D;
        if (!theAdditions[j]->getDamageIndex(D))
            continue;
        reported = true;
        const int c = matCodes(j);
        // The worst value wins for each direction. If the section reports an axial index of 0.2
        // and an added axial law 0.35, the result is 0.35; an added law at 0.1 would leave 0.2.
        // Bending about either axis feeds the single flexure index.
        if (c == SECTION_RESPONSE_P && D > axial)
            axial = D;
        else if ((c == SECTION_RESPONSE_MZ || c == SECTION_RESPONSE_MY) && D > flexure)
            flexure = D;
    }
    return reported;
}

// These words are answered by the base class for the whole aggregate, so the added laws appear in
// the output. Any other word goes to the inner section and yields null when there is none.
Response *SectionAggregator::setResponse(const char **argv, int argc, TVL_Stream &output) {
    if (argc > 0) {
        const char *w = argv[0];
        if (strcmp(w, "deformations") == 0 || strcmp(w, "deformation") == 0 || strcmp(w, "forces") == 0 ||
            strcmp(w, "force") == 0 || strcmp(w, "forceAndDeformation") == 0 || strcmp(w, "damageIndex") == 0)
            return SectionForceDeformation::setResponse(argv, argc, output);
    }
    return theSection != nullptr ? theSection->setResponse(argv, argc, output) : nullptr;
}

// Collects the derivatives in the same positions as the resultants and in the same vector s,
// overwriting whatever getStressResultant returned earlier.
const Vector &SectionAggregator::getStressResultantSensitivity(int gradNumber, bool conditional) {
    if (theSection != nullptr) {
        const Vector &ds = theSection->getStressResultantSensitivity(gradNumber, conditional);
        for (int i = 0; i < ns; i++)
            s(i) = ds(i);
    }
    for (int j = 0; j < numMats; j++)
        s(ns + j) = theAdditions[j]->getStressSensitivity(gradNumber, conditional);
    return s;
}

// Clears s, so a reference still held from either resultant getter reads zero afterwards. The base
// class copies the resultant derivative before it calls this.
const Vector &SectionAggregator::getSectionDeformationSensitivity(int) {
    s.Zero();
    return s;
}

const Matrix &SectionAggregator::getSectionTangentSensitivity(int) {
    ks.Zero();
    return ks;
}

int SectionAggregator::commitSensitivity(const Vector &dv, int gradNumber, int numGrads) {
    int res = 0;
    if (theSection != nullptr) {
        // sectionDef is only scratch space here. Both this method and setTrialSectionDeformation
        // fill it completely before use, so nothing carries over between them.
        for (int i = 0; i < ns; i++)
            sectionDef(i) = dv(i);
        res += theSection->commitSensitivity(sectionDef, gradNumber, numGrads);
    }
    for (int j = 0; j < numMats; j++)
        res += theAdditions[j]->commitSensitivity(dv(ns + j), gradNumber, numGrads);
    return res;
}

// Adds up every component that carries the wanted code. A section axial strain of 0.001 plus an
// added axial law at 0.0005 gives 0.0015. An unknown name returns -1 with the value left at zero;
// a known name with no matching component returns 0 and also zero.
int SectionAggregator::getNamedVariable(const char *name, Information &info) {
    info.theDouble = 0.0;
    const Vector &e = getSectionDeformation();
    const ID &c = getType();
    int wanted = 0;
    if (strcmp(name, "axialStrain") == 0)
        wanted = SECTION_RESPONSE_P;
    else if (strcmp(name, "curvatureZ") == 0)
        wanted = SECTION_RESPONSE_MZ;
    else if (strcmp(name, "curvatureY") == 0)
        wanted = SECTION_RESPONSE_MY;
    else
        return -1;
    for (int i = 0; i < order; i++)
        if (c(i) == wanted)
            info.theDouble += e(i);
    return 0;
}

// Routes by the first word, matched as a substring. "addition 3 E" offers "E" to each added law
// with tag 3, "section E" offers it to the inner section, and anything else is offered unchanged
// to all parts. The result is -1 when no part accepts.
int SectionAggregator::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc < 1)
        return -1;
    if (strstr(argv[0], "addition") != nullptr) {
        if (argc < 3)
            return -1;
        int tag = atoi(argv[1]), result = -1;
        for (int j = 0; j < numMats; j++)
            if (theAdditions[j]->getTag() == tag) {
                // Several laws may share a tag, and each of them is offered the parameter. The
                // result comes from the last one that accepted.
                int ok = theAdditions[j]->setParameter(argv + 2, argc - 2, param);
                if (ok != -1)
                    result = ok;
            }
        return result;
    }
    if (strstr(argv[0], "section") != nullptr) {
        if (argc < 2) {
            errorStream << "SectionAggregator::setParameter() - insufficient argc < 2 for section option. " << "\n";
            return -1;
        }
        return theSection != nullptr ? theSection->setParameter(argv + 1, argc - 1, param) : -1;
    }
    int result = -1;
    for (int j = 0; j < numMats; j++) {
        int ok = theAdditions[j]->setParameter(argv, argc, param);
        if (ok != -1)
            result = ok;
    }
    // The section is asked last, so its answer replaces that of the laws when both accept.
    if (theSection != nullptr) {
        int ok = theSection->setParameter(argv, argc, param);
        if (ok != -1)
            result = ok;
    }
    return result;
}

void SectionAggregator::Print(TVL_Stream &out, int flag) {
    // Flag 2 prints the inner section alone, with no trace of the added laws.
    if (flag == 2) {
        if (theSection != nullptr)
            theSection->Print(out, 2);
        return;
    }
    out << "\nSection Aggregator, tag: " << getTag() << "\n";
    if (theSection != nullptr) {
        out << "\tSection, tag: " << theSection->getTag() << "\n";
        theSection->Print(out, flag);
    }
    out << "\tUniaxial Additions" << "\n";
    for (int j = 0; j < numMats; j++)
        out << "\t\tUniaxial Material, tag: " << theAdditions[j]->getTag() << "\n";
    out << "\tUniaxial codes " << matCodes << "\n";
}

// Record: an ID of 5 (tag, the database tag of the second record, the order, the section's order,
// the material count); under the second database tag an ID of the class tags, the database tags
// (section last in each) and the materials' codes; then each material's record and the section's.
int SectionAggregator::sendSelf(int commitTag, Channel &theChannel) {
    // Obtained once and then reused, so later commits store the second record under the same tag.
    if (secondDbTag == 0)
        secondDbTag = theChannel.getDbTag();
    // Shared by all aggregators. That works with nesting because it is sent before any part is, so
    // an inner aggregator may refill it.
    static ID data(5);
    data(0) = getTag();
    data(1) = secondDbTag;
    data(2) = order;
    data(3) = theSection != nullptr ? ns : 0;
    data(4) = numMats;
    int res = theChannel.sendID(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "SectionAggregator::sendSelf -- could not send data ID\n";
        return res;
    }
    const int m = numMats + (theSection != nullptr ? 1 : 0);
    // With two laws and a section, m is 3 and the ID has 8 entries: class tags at 0 to 2, database
    // tags at 3 to 5 and codes at 6 and 7. The section takes the last place of the first two
    // groups and has no code entry.
    ID tags(numMats + 2 * m);
    // Gives a part a database tag only if it has none. A channel that answers 0 leaves the part
    // untagged.
    auto dbTagOf = [&theChannel](MovableObject &o) {
        if (o.getDbTag() == 0) {
            int t = theChannel.getDbTag();
            if (t != 0)
                o.setDbTag(t);
        }
        return o.getDbTag();
    };
    for (int i = 0; i < numMats; i++) {
        tags(i) = theAdditions[i]->getClassTag();
        tags(m + i) = dbTagOf(*theAdditions[i]);
        tags(2 * m + i) = matCodes(i);
    }
    if (theSection != nullptr) {
        tags(m - 1) = theSection->getClassTag();
        tags(2 * m - 1) = dbTagOf(*theSection);
    }
    res += theChannel.sendID(secondDbTag, commitTag, tags);
    if (res < 0) {
        errorStream << "SectionAggregator::sendSelf -- could not send classTags ID\n";
        return res;
    }
    for (int i = 0; i < numMats; i++) {
        res += theAdditions[i]->sendSelf(commitTag, theChannel);
        if (res < 0) {
            errorStream << "SectionAggregator::sendSelf -- could not send UniaxialMaterial, i = " << i << "\n";
            return res;
        }
    }
    if (theSection != nullptr) {
        res += theSection->sendSelf(commitTag, theChannel);
        if (res < 0)
            errorStream << "SectionAggregator::sendSelf -- could not send SectionForceDeformation\n";
    }
    return res;
}

// Rebuilds the aggregate from sendSelf's records and reuses existing parts of the right class. A
// failed step returns a negative value at once, possibly with some parts already replaced, so the
// object should be used only after a successful return.
int SectionAggregator::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static ID data(5);
    int res = theChannel.recvID(getDbTag(), commitTag, data);
    // the counts size what follows: they must describe an aggregate of resultants
    if (res < 0 || data(3) < 0 || data(4) < 0 || data(2) != data(3) + data(4) || data(2) > 64) {
        errorStream << "SectionAggregator::recvSelf -- could not receive data ID\n";
        return res < 0 ? res : -1;
    }
    setTag(data(0));
    secondDbTag = data(1);
    // Taken out of the static ID before any part is received, because a nested aggregator would
    // overwrite it with its own counts.
    const int n = data(4), sectionOrder = data(3);
    const int m = n + (sectionOrder != 0 ? 1 : 0);
    ID tags(n + 2 * m);
    res += theChannel.recvID(secondDbTag, commitTag, tags);
    // each added material acts on a section response (codes 1 to 6)
    if (res < 0 || !RecordChecks::allWithin(tags, 1, 6, 2 * m)) {
        errorStream << "SectionAggregator::recvSelf -- could not receive classTags ID\n";
        return res < 0 ? res : -1;
    }
    // A different count discards all laws and starts from null slots. With an equal count the
    // array stays and the loop below decides slot by slot.
    if (n != numMats) {
        for (int i = 0; i < numMats; i++)
            delete theAdditions[i];
        delete[] theAdditions;
        numMats = n;
        theAdditions = new UniaxialMaterial *[n > 0 ? n : 1];
        for (int i = 0; i < n; i++)
            theAdditions[i] = nullptr;
    }
    for (int i = 0; i < n; i++) {
        // A law of the recorded class is kept and refilled; an empty or differing slot gets a new
        // object from the broker, which may return null for a class it cannot make.
        if (theAdditions[i] == nullptr || theAdditions[i]->getClassTag() != tags(i)) {
            delete theAdditions[i];
            theAdditions[i] = theBroker.getNewUniaxialMaterial(tags(i));
            if (theAdditions[i] == nullptr) {
                errorStream << "SectionAggregator::recvSelf -- could not get UniaxialMaterial, i = " << i << "\n";
                return -1;
            }
        }
        // Set before recvSelf, since a part looks up its record by its own database tag.
        theAdditions[i]->setDbTag(tags(m + i));
        res += theAdditions[i]->recvSelf(commitTag, theChannel, theBroker);
        if (res < 0) {
            errorStream << "SectionAggregator::recvSelf -- could not receive UniaxialMaterial, i = " << i << "\n";
            return res;
        }
    }
    if (sectionOrder != 0) {
        if (theSection == nullptr || theSection->getClassTag() != tags(m - 1)) {
            delete theSection;
            theSection = theBroker.getNewSection(tags(m - 1));
            if (theSection == nullptr) {
                errorStream << "SectionAggregator::recvSelf -- could not get a SectionForceDeformation\n";
                return -1;
            }
        }
        theSection->setDbTag(tags(2 * m - 1));
        res += theSection->recvSelf(commitTag, theChannel, theBroker);
        // the section gives the first resultants of the aggregate: as many as the record says
        if (res < 0 || theSection->getOrder() != sectionOrder) {
            errorStream << "SectionAggregator::recvSelf -- could not receive SectionForceDeformation\n";
            return res < 0 ? res : -1;
        }
    } else {
        // A recorded section order of 0 means laws only, so a section held from before is dropped.
        delete theSection;
        theSection = nullptr;
    }
    matCodes = ID(n);
    for (int i = 0; i < n; i++)
        matCodes(i) = tags(2 * m + i);
    // Repeats the sizing done in init. A buffer added to one must be added to the other, or
    // received aggregates will differ from constructed ones.
    ns = sectionOrder;
    order = ns + n;
    def.resize(order);
    s.resize(order);
    sectionDef.resize(ns);
    ks.resize(order, order);
    fs.resize(order, order);
    def.Zero();
    s.Zero();
    ks.Zero();
    fs.Zero();
    code = ID(order);
    return res;
}

// The aggregate only gathers derivatives from its parts, so the audit has to go on into the
// section and every law.
void SectionAggregator::auditSensitivity(SensitivityAudit &audit) {
    audit.reach(this);
    if (theSection != nullptr) theSection->auditSensitivity(audit);
    for (int j = 0; j < numMats; j++) theAdditions[j]->auditSensitivity(audit);
}
