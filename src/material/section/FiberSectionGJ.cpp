/*
 * Adds a linear torsional stiffness GJ to a biaxial fiber section, giving four deformations and
 * four resultants. The fibers live in an owned FiberSection3d, which receives the first three
 * deformations and does the state determination. The fourth deformation is only multiplied by GJ,
 * so torsion and bending do not affect each other. Resultant, tangent and flexibility are put
 * together from the bending part each time they are asked for, while commits, reverts and fiber
 * queries are passed on to it.
 */
#include "material/section/FiberSectionGJ.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "channel/Channel.h"
#include "core/ID.h"
#include "core/RecordChecks.h"
#include "material/MaterialRecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "material/section/FiberSection3d.h"
#include "recorder/MaterialResponse.h"
#include "domain/Information.h"
#include "material/uniaxial/UniaxialMaterial.h"

// The first three codes repeat the order of the bending section, so its results can be copied
// index by index; torsion takes index 3.
static const ID &gjCode() {
    static ID code = [] {
        ID c(4);
        c(0) = SECTION_RESPONSE_P;
        c(1) = SECTION_RESPONSE_MZ;
        c(2) = SECTION_RESPONSE_MY;
        c(3) = SECTION_RESPONSE_T;
        return c;
    }();
    return code;
}

FiberSectionGJ::FiberSectionGJ(int tag, int n, Fiber **fibers, double gj)
    : SectionForceDeformation(tag, 11), bending(new FiberSection3d(tag, n, fibers)), e(4), eCommit(4), e3(3),
      GJ(gj), s(4), ks(4, 4), fs(4, 4) {}

// Builds an empty section for getCopy and recvSelf to fill. A GJ of 1 keeps 1 / GJ finite until
// one of them sets the actual value.
FiberSectionGJ::FiberSectionGJ()
    : SectionForceDeformation(0, 11), bending(new FiberSection3d()), e(4), eCommit(4), e3(3), GJ(1.0), s(4),
      ks(4, 4), fs(4, 4) {}

FiberSectionGJ::~FiberSectionGJ() { delete bending; }

int FiberSectionGJ::getNumFibers() const { return bending->getNumFibers(); }

int FiberSectionGJ::setTrialSectionDeformation(const Vector &d) {
    // All four values are kept because getStressResultant takes the torsional deformation from e.
    // The fibers see only the first three, and the returned code is that of the bending part.
    e = d;
    e3(0) = d(0);
    e3(1) = d(1);
    e3(2) = d(2);
    return bending->setTrialSectionDeformation(e3);
}

const Vector &FiberSectionGJ::getStressResultant() {
    const Vector &sb = bending->getStressResultant();
    s(0) = sb(0);
    s(1) = sb(1);
    s(2) = sb(2);
    // Computed from the present e at each call, so it also follows revertToLastCommit. With GJ =
    // 500 and e(3) = 0.002 the torque is 1.0.
    s(3) = GJ * e(3);
    return s;
}

static void fillTangent4(Matrix &k, const Matrix &kb, double GJ) {
    // Clearing first leaves zeros in the last row and column outside the diagonal, which keeps
    // torsion uncoupled from the other three.
    k.Zero();
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            k(i, j) = kb(i, j);
    k(3, 3) = GJ;
}

const Matrix &FiberSectionGJ::getSectionTangent() {
    fillTangent4(ks, bending->getSectionTangent(), GJ);
    return ks;
}

const Matrix &FiberSectionGJ::getInitialTangent() {
    static Matrix kInit(4, 4);
    fillTangent4(kInit, bending->getInitialTangent(), GJ);
    return kInit;
}

const Matrix &FiberSectionGJ::getSectionFlexibility() {
    // With no coupling terms, the inverse is the inverse of the 3x3 block beside 1 / GJ, so no 4x4
    // matrix has to be inverted.
    const Matrix &fb = bending->getSectionFlexibility();
    fs.Zero();
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            fs(i, j) = fb(i, j);
    fs(3, 3) = 1.0 / GJ;
    // Read after the bending flexibility has been formed, so the status passed on belongs to this
    // call and callers can ask this section directly.
    setLastFlexibilityStatus(bending->getLastFlexibilityStatus(), bending->getLastStandIns());
    return fs;
}

int FiberSectionGJ::commitState() {
    eCommit = e;
    return bending->commitState();
}

int FiberSectionGJ::revertToLastCommit() {
    e = eCommit;
    return bending->revertToLastCommit();
}

int FiberSectionGJ::revertToStart() { return bending->revertToStart(); }

SectionForceDeformation *FiberSectionGJ::getCopy() {
    // held until it is whole: a copy that runs out of memory deletes what it made
    std::unique_ptr<FiberSectionGJ> c(new FiberSectionGJ());
    c->setTag(getTag());
    // The default constructor has already made an empty bending section, which must go before the
    // copy takes its place. The pointer is set to null in between, so that if getCopy throws, the
    // destructor does not delete the old section twice.
    delete c->bending;
    c->bending = nullptr;
    c->bending = static_cast<FiberSection3d *>(bending->getCopy());
    c->e = e;
    c->eCommit = eCommit;
    c->GJ = GJ;
    return c.release();
}

const ID &FiberSectionGJ::getType() { return gjCode(); }

void FiberSectionGJ::Print(TVL_Stream &out, int flag) {
    double yb, zb;
    bending->getCentroid(yb, zb);
    out << "\nFiberSectionGJ, tag: " << getTag() << "\n";
    out << "\tSection code: " << getType();
    out << "\tNumber of Fibers: " << getNumFibers() << "\n";
    out << "\tCentroid: (" << yb << ", " << zb << ")" << "\n";
    out << "\tTorsional Stiffness: " << GJ << "\n";
    if (flag == 1) {
        for (int i = 0; i < getNumFibers(); i++) {
            double y, z, A;
            bending->getFiber(i, y, z, A);
            out << "\nLocation (y, z) = (" << y << ", " << z << ")";
            out << "\nArea = " << A << "\n";
            bending->getFiberMaterial(i)->Print(out, 1);
        }
    }
}

bool FiberSectionGJ::getFiberStrainRange(double &minStrain, double &maxStrain) {
    return bending->getFiberStrainRange(minStrain, maxStrain);
}

// The section's own responses, the fibers' data (their y, z, A, stress and strain, those of the
// bending part) and the query of one fiber's law.
Response *FiberSectionGJ::setResponse(const char **argv, int argc, TVL_Stream &output) {
    if (argc > 0 && strcmp(argv[0], "fiberData") == 0) {
        output.tag("SectionOutput");
        output.attr("secType", classTypeName());
        output.attr("secTag", getTag());
        bending->tagFiberData(output);
        output.endTag();
        // The response belongs to this section, and its number 5 comes back through getResponse
        // below, which lets the bending part fill the values.
        return new MaterialResponse(this, 5, Vector(5 * getNumFibers()));
    }
    // The base class is asked first, and only words it does not answer are tried as a query for
    // one fiber.
    Response *r = SectionForceDeformation::setResponse(argv, argc, output);
    if (r != nullptr)
        return r;
    if (argc <= 2 || strcmp(argv[0], "fiber") != 0)
        return nullptr;
    int n = getNumFibers();
    int k = -1, first;
    // Three words name a fiber by index and four give a point. From five words on, the fourth is a
    // material tag that limits the search, and the material receives the words from the fifth
    // onward.
    if (argc == 3) {
        k = atoi(argv[1]);
        first = 2;
    } else {
        double yC = atof(argv[1]), zC = atof(argv[2]);
        int matTag = argc >= 5 ? atoi(argv[3]) : -1;
        first = argc >= 5 ? 4 : 3;
        double best = 0.0;
        for (int i = 0; i < n; i++) {
            double y, z, A;
            bending->getFiber(i, y, z, A);
            if (matTag >= 0 && bending->getFiberMaterial(i)->getTag() != matTag)
                continue;
            double d = std::sqrt((y - yC) * (y - yC) + (z - zC) * (z - zC));
            // k < 0 accepts the first eligible fiber whatever its distance; after that only a
            // strictly nearer one replaces it, so ties go to the lower index.
            if (k < 0 || d < best) {
                k = i;
                best = d;
            }
        }
    }
    // k is still -1 when there are no fibers or none has the requested material tag, and an index
    // given by the user may lie outside the range.
    if (k < 0 || k >= n)
        return nullptr;
    double y, z, A;
    bending->getFiber(k, y, z, A);
    output.tag("FiberOutput");
    output.attr("yLoc", y);
    output.attr("zLoc", z);
    output.attr("area", A);
    r = bending->getFiberMaterial(k)->setResponse(argv + first, argc - first, output);
    output.endTag();
    return r;
}

int FiberSectionGJ::getResponse(int responseID, Information &info) {
    if (responseID == 5)
        return bending->getFiberData(info);
    return SectionForceDeformation::getResponse(responseID, info);
}

int FiberSectionGJ::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc < 3)
        return 0;  // nothing to register, and no error
    // Only words addressed to materials are accepted. They are passed on whole, because
    // setMaterialParameter reads the tag from the second word and removes both itself.
    if (strstr(argv[0], "material") == nullptr)
        return -1;
    return bending->setMaterialParameter(argv, argc, param);
}

// Record: a Vector of (tag, n, GJ, 0), then, with fibers, the fiber part of the bending section
// (material tags, the table -y, z, A, the materials' records) under this section's database tag.
int FiberSectionGJ::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(4);
    const int n = getNumFibers();
    data(0) = getTag();
    // The fiber count travels as a double in the same vector as GJ, so the receiver has to turn it
    // back into an integer.
    data(1) = n;
    data(2) = GJ;
    data(3) = 0.0;
    int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "FiberSectionGJ::sendSelf - failed to send Vector data\n";
        return res;
    }
    if (n == 0)
        return res;
    // The bending section is sent under this section's name and database tag, and its own header
    // is left out because the vector above replaces it.
    const int r = bending->sendFibers("FiberSectionGJ", getDbTag(), commitTag, theChannel);
    return r < 0 ? r : res + r;
}

int FiberSectionGJ::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(4);
    int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "FiberSectionGJ::recvSelf - failed to recv Vector data\n";
        return res;
    }
    int n, tag;
    // Count, tag and GJ are all checked before any member changes, so a rejected header leaves the
    // section as it was.
    if (!RecordChecks::storedInt(data, 1, n, 0, 1000000) || !RecordChecks::storedInt(data, 0, tag)) {
        errorStream << "FiberSectionGJ::recvSelf -- failed to allocate Material pointers\n";
        return -1;
    }
    if (!MaterialRecordChecks::stored(data, "FiberSectionGJ", tag, {{2, "GJ", RecordChecks::positive}}))
        return -1;
    setTag(tag);
    // recvFibers reports bad fiber data under the bending section's tag, so that tag has to match
    // this section's before the call.
    bending->setTag(getTag());
    GJ = data(2);
    if (n == 0)
        return res;
    const int r = bending->recvFibers("FiberSectionGJ", n, getDbTag(), commitTag, theChannel, theBroker);
    return r < 0 ? r : res + r;
}
