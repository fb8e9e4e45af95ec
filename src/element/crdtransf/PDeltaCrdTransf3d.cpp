/*
 * Extends the linear space frame transformation with the effect of the axial force acting through
 * the relative transverse movement of the element ends. update() stores that movement as two chord
 * deltas, one per transverse local axis, and getGlobalResistingForce() hands them to the inherited
 * projection, so forces reflect the displacements of the last update(). The tangent starts from
 * the linear stiffness and adds a geometric part that needs the axial force but not the deltas.
 */
#include "element/crdtransf/PDeltaCrdTransf3d.h"

#include "core/Matrix.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "domain/Node.h"

namespace {
// Class-wide work matrix of PDeltaCrdTransf3d's tangent.
Matrix &kgWork() {
    // One matrix serves all objects of the class: the reference returned by getGlobalStiffMatrix()
    // holds its values only until the next such call on any of them.
    static Matrix m(12, 12);
    return m;
}

// r must not overlap a or b, since r[0] is written before the inputs are last read.
inline void crossProduct(const double *a, const double *b, double *r) {
    r[0] = a[1] * b[2] - a[2] * b[1];
    r[1] = a[2] * b[0] - a[0] * b[2];
    r[2] = a[0] * b[1] - a[1] * b[0];
}
}  // namespace

PDeltaCrdTransf3d::PDeltaCrdTransf3d(int tag, const Vector &vecInLocXZPlane, const Vector *rigJntOffsetI,
                                     const Vector *rigJntOffsetJ)
    : PDeltaCrdTransf3d() {
    setUp(tag, vecInLocXZPlane, rigJntOffsetI, rigJntOffsetJ);
}

PDeltaCrdTransf3d::PDeltaCrdTransf3d(int tag, const Vector &vecInLocXZPlane, const Vector &rigJntOffsetI,
                                     const Vector &rigJntOffsetJ)
    : PDeltaCrdTransf3d(tag, vecInLocXZPlane, &rigJntOffsetI, &rigJntOffsetJ) {}

// The deltas start at zero, so no P-Delta shear arises before the first update().
PDeltaCrdTransf3d::PDeltaCrdTransf3d()
    : LinearCrdTransf3d(5, "PDeltaCrdTransf3d"), chordDeltaY(0.0), chordDeltaZ(0.0) {}

PDeltaCrdTransf3d::~PDeltaCrdTransf3d() = default;

void PDeltaCrdTransf3d::Print(TVL_Stream &s, int) {
    s << "\nCrdTransf: " << getTag() << " Type: PDeltaCrdTransf3d\n";
    printOffsets(s);
}

// The default constructor takes no tag, so it is set separately; the deltas are copied because
// forces may be asked of the copy before its own update().
CrdTransf *PDeltaCrdTransf3d::getCopy3d() {
    PDeltaCrdTransf3d *copy = new PDeltaCrdTransf3d();
    copy->setTag(getTag());
    copyGeometryTo(*copy);
    copy->chordDeltaY = chordDeltaY;
    copy->chordDeltaZ = chordDeltaZ;
    return copy;
}

int PDeltaCrdTransf3d::update() {
    const Vector &vI = nodeI->getTrialDisp();
    const Vector &vJ = nodeJ->getTrialDisp();
    double dI[6], dJ[6];
    for (int i = 0; i < 6; i++) {
        // Only movement beyond the start displacements counts, for rotations as well, because the
        // reference geometry already contains them.
        dI[i] = vI(i) - (startDispI != nullptr ? startDispI[i] : 0.0);
        dJ[i] = vJ(i) - (startDispJ != nullptr ? startDispJ[i] : 0.0);
    }
    double uI[3] = {dI[0], dI[1], dI[2]}, uJ[3] = {dJ[0], dJ[1], dJ[2]};
    if (nodeIOffset != nullptr) {
        double t[3];
        // Entries 3 to 5 are the rotations: a rotation of 0.01 about global z with offset (0.5, 0,
        // 0) moves the end by 0.005 along global y.
        crossProduct(dI + 3, nodeIOffset, t);
        for (int i = 0; i < 3; i++)
            uI[i] += t[i];
    }
    if (nodeJOffset != nullptr) {
        double t[3];
        crossProduct(dJ + 3, nodeJOffset, t);
        for (int i = 0; i < 3; i++)
            uJ[i] += t[i];
    }
    const double d[3] = {uI[0] - uJ[0], uI[1] - uJ[1], uI[2] - uJ[2]};
    // Rows 1 and 2 of R are the local y and z axes in global components; the part along x is left
    // out, as it causes no transverse shear.
    chordDeltaY = R[1][0] * d[0] + R[1][1] * d[1] + R[1][2] * d[2];
    chordDeltaZ = R[2][0] * d[0] + R[2][1] * d[1] + R[2][2] * d[2];
    return 0;
}

// The displacement gradient stays the one every transformation has by default.
const Vector &PDeltaCrdTransf3d::getBasicDisplGradient(int gradNumber) {
    return CrdTransf::getBasicDisplGradient(gradNumber);
}

const Vector &PDeltaCrdTransf3d::getGlobalResistingForce(const Vector &pb, const Vector &p0) {
    const double chordDelta[2] = {chordDeltaY, chordDeltaZ};
    return globalForce(pb, p0, chordDelta);
}

const Matrix &PDeltaCrdTransf3d::getGlobalStiffMatrix(const Matrix &kb, const Vector &pb) {
    Matrix &kg = kgWork();
    // This fills kg with the linear part and so has to come before the geometric terms are added.
    globalStiff(kb, kg);
    const double NoverL = pb(0) / L;
    if (NoverL == 0.0)
        return kg;
    // geometric stiffness N/L (gy gy^T + gz gz^T), g the local transverse translation of end I minus
    // that of end J in global components
    double gy[12], gz[12];
    // Without an offset these stay zero, and the node rotations then have no part in the geometric
    // stiffness.
    double yWI[3] = {0, 0, 0}, zWI[3] = {0, 0, 0}, yWJ[3] = {0, 0, 0}, zWJ[3] = {0, 0, 0};
    if (nodeIOffset != nullptr) {
        rowTimesOffset(R[1], nodeIOffset, yWI);
        rowTimesOffset(R[2], nodeIOffset, zWI);
    }
    if (nodeJOffset != nullptr) {
        rowTimesOffset(R[1], nodeJOffset, yWJ);
        rowTimesOffset(R[2], nodeJOffset, zWJ);
    }
    for (int i = 0; i < 3; i++) {
        gy[i] = R[1][i];
        gy[3 + i] = yWI[i];
        gy[6 + i] = -R[1][i];
        gy[9 + i] = -yWJ[i];
        gz[i] = R[2][i];
        gz[3 + i] = zWI[i];
        gz[6 + i] = -R[2][i];
        gz[9 + i] = -zWJ[i];
    }
    // With N = 200, L = 4 and local y along global y, kg(1, 1) gains 50 and kg(1, 7) loses 50. A
    // negative N reduces the transverse stiffness.
    for (int j = 0; j < 12; j++)
        for (int i = 0; i < 12; i++)
            kg(i, j) += NoverL * (gy[i] * gy[j] + gz[i] * gz[j]);
    return kg;
}

// The element end at the node's position plus the offset (the start displacements not added).
const Vector &PDeltaCrdTransf3d::getPointGlobalCoordFromLocal(const Vector &xl) {
    return pointGlobalCoord(xl, false);
}
