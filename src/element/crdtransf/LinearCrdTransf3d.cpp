/*
 * Converts between the twelve global displacements and forces at the ends of a space frame element
 * and six basic quantities: axial extension, two rotations about each bending axis, and twist.
 * initialize must come first; it fixes the reference displacements, then the chord length and x
 * axis, then the y and z axes, and everything else reads that state. Displacements pass through
 * localDisps and basicFrom, forces through globalForce, and stiffness through formT and
 * globalStiff, so those sign conventions have to agree. Results are references to static objects
 * shared by all elements, valid until the same operation runs again.
 */
#include "element/crdtransf/LinearCrdTransf3d.h"

#include <cmath>

#include "channel/Channel.h"
#include "core/Matrix.h"
#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Node.h"

namespace {
// Class-wide work objects of LinearCrdTransf3d and its derived classes, one per operation.
Vector &work6(int which) {
    static Vector v[6] = {Vector(6), Vector(6), Vector(6), Vector(6), Vector(6), Vector(6)};
    return v[which];
}
// Indices into the six vectors of work6, one for each operation that goes through basicFrom. A
// further entry here needs a larger array there.
enum { TrialDisp, IncrDisp, IncrDeltaDisp, TrialVel, TrialAccel, DisplGrad };
Vector &forceWork() {
    static Vector v(12);
    return v;
}
Vector &pointWork(int which) {
    static Vector v[2] = {Vector(3), Vector(3)};
    return v[which];
}
Matrix &kgWork() {
    static Matrix m(12, 12);
    return m;
}
Matrix &kiWork() {
    static Matrix m(12, 12);
    return m;
}

// Returns a new array that the caller owns, or null. Null stands for no offset throughout the
// class, so a zero vector gives null as well, and the later methods skip the offset terms. An
// absent vector or one of the wrong size also gives null, after a message; construction is not
// stopped.
double *copyOffset(const Vector *v, const char *end, const char *className) {
    if (v == nullptr || v->Size() != 3) {
        errorStream << className << "::" << className << ":  Invalid rigid joint offset vector for node " << end
                    << "\n";
        errorStream << "Size must be 3\n";
        return nullptr;
    }
    if (v->Norm() > 0.0) {
        double *o = new double[3];
        for (int i = 0; i < 3; i++)
            o[i] = (*v)(i);
        return o;
    }
    return nullptr;
}

// r must not overlap a or b, because its first entry is written before the last inputs are read.
inline void cross(const double *a, const double *b, double *r) {
    r[0] = a[1] * b[2] - a[2] * b[1];
    r[1] = a[2] * b[0] - a[0] * b[2];
    r[2] = a[0] * b[1] - a[1] * b[0];
}

// row . (W theta) with W theta = theta x o: the row vector r W, r W = o x r
inline void rowTimesW(const double *r, const double *o, double *rW) { cross(o, r, rW); }
}  // namespace

LinearCrdTransf3d::LinearCrdTransf3d(int tag, const Vector &vecInLocXZPlane, const Vector *rigJntOffsetI,
                                     const Vector *rigJntOffsetJ)
    : LinearCrdTransf3d() {
    setUp(tag, vecInLocXZPlane, rigJntOffsetI, rigJntOffsetJ);
}

// The plane vector goes into row 2 of R as a placeholder and into vxz for good. getLocalAxes later
// replaces the row by the true z axis but reads vxz, so initializing again starts from the given
// vector.
void LinearCrdTransf3d::setUp(int tag, const Vector &vecInLocXZPlane, const Vector *rigJntOffsetI,
                              const Vector *rigJntOffsetJ) {
    setTag(tag);
    for (int i = 0; i < 3; i++)
        R[2][i] = vxz[i] = vecInLocXZPlane(i);
    setOffsets(rigJntOffsetI, rigJntOffsetJ);
}

LinearCrdTransf3d::LinearCrdTransf3d(int tag, const Vector &vecInLocXZPlane, const Vector &rigJntOffsetI,
                                     const Vector &rigJntOffsetJ)
    : LinearCrdTransf3d(tag, vecInLocXZPlane, &rigJntOffsetI, &rigJntOffsetJ) {}

LinearCrdTransf3d::LinearCrdTransf3d() : LinearCrdTransf3d(4, "LinearCrdTransf3d") {}

// Common start of every constructor here: no nodes, no offsets, zero length. The name is kept as a
// pointer and not copied, so it has to outlive the object, as a string literal does.
LinearCrdTransf3d::LinearCrdTransf3d(int classTag, const char *name)
    : CrdTransf(0, classTag), nodeI(nullptr), nodeJ(nullptr), nodeIOffset(nullptr), nodeJOffset(nullptr), L(0.0),
      startDispI(nullptr), startDispJ(nullptr), startDispChecked(false), className(name) {
    for (auto &row : R)
        for (double &v : row)
            v = 0.0;
    vxz[0] = vxz[1] = vxz[2] = 0.0;
}

// The offset and start displacement arrays belong to this object; the nodes do not and are left
// alone. Copies must therefore hold arrays of their own, which copyGeometryTo provides.
LinearCrdTransf3d::~LinearCrdTransf3d() {
    delete[] nodeIOffset;
    delete[] nodeJOffset;
    delete[] startDispI;
    delete[] startDispJ;
}

// Expects both pointers to be null still, as they are after the constructor, because they are
// simply overwritten.
void LinearCrdTransf3d::setOffsets(const Vector *rigJntOffsetI, const Vector *rigJntOffsetJ) {
    nodeIOffset = copyOffset(rigJntOffsetI, "I", className);
    nodeJOffset = copyOffset(rigJntOffsetJ, "J", className);
}

void LinearCrdTransf3d::Print(TVL_Stream &s, int) {
    s << "\nCrdTransf: " << getTag() << " Type: LinearCrdTransf3d";
    printOffsets(s);
}

void LinearCrdTransf3d::printOffsets(TVL_Stream &s) const {
    if (nodeIOffset != nullptr)
        s << "\tNode I offset: " << nodeIOffset[0] << " " << nodeIOffset[1] << " " << nodeIOffset[2] << "\n";
    if (nodeJOffset != nullptr)
        s << "\tNode J offset: " << nodeJOffset[0] << " " << nodeJOffset[1] << " " << nodeJOffset[2] << "\n";
}

CrdTransf *LinearCrdTransf3d::getCopy3d() {
    LinearCrdTransf3d *copy = new LinearCrdTransf3d();
    copy->setTag(getTag());
    copyGeometryTo(*copy);
    return copy;
}

// The target must be freshly constructed, since its array pointers are assigned without releasing
// earlier ones. The nodes are shared between original and copy.
void LinearCrdTransf3d::copyGeometryTo(LinearCrdTransf3d &copy) const {
    // offsets are held only when nonzero, so the copy holds exactly the same ones
    if (nodeIOffset != nullptr)
        copy.nodeIOffset = new double[3]{nodeIOffset[0], nodeIOffset[1], nodeIOffset[2]};
    if (nodeJOffset != nullptr)
        copy.nodeJOffset = new double[3]{nodeJOffset[0], nodeJOffset[1], nodeJOffset[2]};
    copy.nodeI = nodeI;
    copy.nodeJ = nodeJ;
    copy.L = L;
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            copy.R[i][j] = R[i][j];
    for (int i = 0; i < 3; i++)
        copy.vxz[i] = vxz[i];
    // the start displacements, once read: the copy measures from the same start
    if (startDispI != nullptr)
        copy.startDispI = new double[6]{startDispI[0], startDispI[1], startDispI[2],
                                        startDispI[3], startDispI[4], startDispI[5]};
    if (startDispJ != nullptr)
        copy.startDispJ = new double[6]{startDispJ[0], startDispJ[1], startDispJ[2],
                                        startDispJ[3], startDispJ[4], startDispJ[5]};
    copy.startDispChecked = startDispChecked;
}

// Gives access to the file-local helper from outside this file: rW = offset x row, the factors by
// which a nodal rotation enters the displacement of the offset end along row.
void LinearCrdTransf3d::rowTimesOffset(const double *row, const double *offset, double *rW) {
    rowTimesW(row, offset, rW);
}

// Needs row 0 of R, so computeElemtLengthAndOrien has to run before it. Besides filling the three
// arguments it stores y and z in rows 1 and 2 of R, which all later methods use. It returns -3
// when no plane can be formed, with those rows left unchanged.
int LinearCrdTransf3d::getLocalAxes(Vector &xAxis, Vector &yAxis, Vector &zAxis) {
    double v[3] = {vxz[0], vxz[1], vxz[2]};
    double x[3] = {R[0][0], R[0][1], R[0][2]};
    for (int i = 0; i < 3; i++)
        xAxis(i) = x[i];
    double y[3];
    // y = v x x is normal to the plane of v and the chord, so v needs neither unit length nor a
    // right angle to x. For x = (1, 0, 0), both v = (0, 0, 1) and v = (1, 0, 1) give y = (0, 1,
    // 0).
    cross(v, x, y);
    const double ynorm = std::sqrt(y[0] * y[0] + y[1] * y[1] + y[2] * y[2]);
    if (ynorm == 0.0) {
        errorStream << "\n" << className << "::getLocalAxes";
        errorStream << "\nvector v that defines plane xz is parallel to x axis\n";
        return -3;
    }
    for (double &c : y)
        c /= ynorm;
    double z[3];
    // x and y are orthogonal unit vectors, so z has unit length without being normalized, and the
    // three axes are right-handed.
    cross(x, y, z);
    for (int i = 0; i < 3; i++) {
        yAxis(i) = y[i];
        zAxis(i) = z[i];
        R[1][i] = y[i];
        R[2][i] = z[i];
    }
    return 0;
}

// Returns 0 on success, -1 for a missing node, -2 for zero length and -3 when the plane vector is
// parallel to the chord.
int LinearCrdTransf3d::initialize(Node *nodeIPointer, Node *nodeJPointer) {
    nodeI = nodeIPointer;
    nodeJ = nodeJPointer;
    if (nodeI == nullptr || nodeJ == nullptr) {
        errorStream << "\n" << className << "::initialize";
        errorStream << "\ninvalid pointers to the element nodes\n";
        return -1;
    }
    // The displacements present at the first call become the reference state, and the flag keeps a
    // later call from replacing them with displacements that are real deformation. An array is
    // allocated only when at least one of the six values is nonzero; null means a zero start.
    if (!startDispChecked) {
        const Vector &dI = nodeI->getDisp();
        const Vector &dJ = nodeJ->getDisp();
        for (int i = 0; i < 6; i++)
            if (dI(i) != 0.0) {
                startDispI = new double[6];
                for (int j = 0; j < 6; j++)
                    startDispI[j] = dI(j);
                break;
            }
        for (int i = 0; i < 6; i++)
            if (dJ(i) != 0.0) {
                startDispJ = new double[6];
                for (int j = 0; j < 6; j++)
                    startDispJ[j] = dJ(j);
                break;
            }
        startDispChecked = true;
    }
    // Comes after the start displacements are read, because they shift the chord ends.
    int error = computeElemtLengthAndOrien();
    if (error != 0)
        return error;
    static Vector xAxis(3), yAxis(3), zAxis(3);
    return getLocalAxes(xAxis, yAxis, zAxis);
}

// Measures the chord between the offset ends in their start position. For nodes at x = 0 and x =
// 10 without offsets and a start displacement of 0.1 at J, L = 10.1. Just the three translations
// are used; start rotations do not turn the offsets here.
int LinearCrdTransf3d::computeElemtLengthAndOrien() {
    const Vector &xi = nodeI->getCoordinates();
    const Vector &xj = nodeJ->getCoordinates();
    double dx[3];
    for (int i = 0; i < 3; i++) {
        dx[i] = xj(i) - xi(i);
        if (nodeJOffset != nullptr)
            dx[i] += nodeJOffset[i];
        if (nodeIOffset != nullptr)
            dx[i] -= nodeIOffset[i];
        if (startDispI != nullptr)
            dx[i] -= startDispI[i];
        if (startDispJ != nullptr)
            dx[i] += startDispJ[i];
    }
    L = std::sqrt(dx[0] * dx[0] + dx[1] * dx[1] + dx[2] * dx[2]);
    if (L == 0.0) {
        errorStream << "\n" << className << "::computeElemtLengthAndOrien: 0 length\n";
        return -2;
    }
    for (int i = 0; i < 3; i++)
        R[0][i] = dx[i] / L;
    return 0;
}

// Nothing depends on the current displacements once initialize is done, so this and the commit and
// revert methods have no state to handle, and the current length equals the undeformed one.
int LinearCrdTransf3d::update() { return 0; }

double LinearCrdTransf3d::getUndeformedLength() { return L; }

double LinearCrdTransf3d::getCurrentLength() { return L; }

int LinearCrdTransf3d::commitState() { return 0; }

int LinearCrdTransf3d::revertToLastCommit() { return 0; }

int LinearCrdTransf3d::revertToStart() { return 0; }

// Turns the end displacements to local axes, in the order translations at I, rotations at I,
// translations at J, rotations at J. The translations then become those of the offset ends.
void LinearCrdTransf3d::localDisps(const double *dI, const double *dJ, double ul[12]) const {
    for (int k = 0; k < 3; k++) {
        const double *r = R[k];
        ul[k] = r[0] * dI[0] + r[1] * dI[1] + r[2] * dI[2];
        ul[3 + k] = r[0] * dI[3] + r[1] * dI[4] + r[2] * dI[5];
        ul[6 + k] = r[0] * dJ[0] + r[1] * dJ[1] + r[2] * dJ[2];
        ul[9 + k] = r[0] * dJ[3] + r[1] * dJ[4] + r[2] * dJ[5];
    }
    if (nodeIOffset != nullptr) {
        double t[3];
        // Small rotation times arm, in global axes: a rotation of 0.01 about z and an offset of
        // (2, 0, 0) move the end by 0.02 in y. The result is projected on the local axes
        // afterwards, as the offset is given in global ones.
        cross(dI + 3, nodeIOffset, t);
        for (int k = 0; k < 3; k++)
            ul[k] += R[k][0] * t[0] + R[k][1] * t[1] + R[k][2] * t[2];
    }
    if (nodeJOffset != nullptr) {
        double t[3];
        cross(dJ + 3, nodeJOffset, t);
        for (int k = 0; k < 3; k++)
            ul[6 + k] += R[k][0] * t[0] + R[k][1] * t[1] + R[k][2] * t[2];
    }
}

// Increments, velocities, accelerations and sensitivities are passed with subtractStart false,
// because a constant start value has no share in them. Total displacements need true, or the
// reference state would be counted as deformation.
const Vector &LinearCrdTransf3d::basicFrom(const Vector &vI, const Vector &vJ, Vector &ub, bool subtractStart) const {
    double dI[6], dJ[6];
    for (int i = 0; i < 6; i++) {
        dI[i] = vI(i);
        dJ[i] = vJ(i);
    }
    if (subtractStart) {
        if (startDispI != nullptr)
            for (int i = 0; i < 6; i++)
                dI[i] -= startDispI[i];
        if (startDispJ != nullptr)
            for (int i = 0; i < 6; i++)
                dJ[i] -= startDispJ[i];
    }
    double ul[12];
    localDisps(dI, dJ, ul);
    const double oneOverL = 1.0 / L;
    // The two chord terms have opposite signs because a positive rotation about y lowers z along
    // the element. With L = 4, a local y displacement of 0.02 at J gives chordZ = -0.005, while
    // the same in z gives chordY = 0.005. A small rigid rotation about either axis cancels against
    // the nodal rotations, so it leaves no basic deformation.
    const double chordZ = (ul[1] - ul[7]) * oneOverL;
    const double chordY = (ul[8] - ul[2]) * oneOverL;
    ub(0) = ul[6] - ul[0];
    ub(1) = ul[5] + chordZ;
    ub(2) = ul[11] + chordZ;
    ub(3) = ul[4] + chordY;
    ub(4) = ul[10] + chordY;
    ub(5) = ul[9] - ul[3];
    return ub;
}

const Vector &LinearCrdTransf3d::getBasicTrialDisp() {
    return basicFrom(nodeI->getTrialDisp(), nodeJ->getTrialDisp(), work6(TrialDisp), true);
}

const Vector &LinearCrdTransf3d::getBasicIncrDisp() {
    return basicFrom(nodeI->getStepDispIncrement(), nodeJ->getStepDispIncrement(), work6(IncrDisp), false);
}

const Vector &LinearCrdTransf3d::getBasicIncrDeltaDisp() {
    return basicFrom(nodeI->getIterationDispIncrement(), nodeJ->getIterationDispIncrement(), work6(IncrDeltaDisp),
                     false);
}

const Vector &LinearCrdTransf3d::getBasicTrialVel() {
    return basicFrom(nodeI->getTrialVel(), nodeJ->getTrialVel(), work6(TrialVel), false);
}

const Vector &LinearCrdTransf3d::getBasicTrialAccel() {
    return basicFrom(nodeI->getTrialAccel(), nodeJ->getTrialAccel(), work6(TrialAccel), false);
}

// Degrees of freedom are counted from 1 in getDispSensitivity. The local arrays are wrapped as
// vectors to go through the same path as the displacements, with the geometry held fixed.
const Vector &LinearCrdTransf3d::getBasicDisplGradient(int gradNumber) {
    double dI[6], dJ[6];
    for (int i = 0; i < 6; i++) {
        dI[i] = nodeI->getDispSensitivity(i + 1, gradNumber);
        dJ[i] = nodeJ->getDispSensitivity(i + 1, gradNumber);
    }
    Vector vI(dI, 6), vJ(dJ, 6);
    return basicFrom(vI, vJ, work6(DisplGrad), false);
}

const Vector &LinearCrdTransf3d::getGlobalResistingForce(const Vector &pb, const Vector &p0) {
    return globalForce(pb, p0, nullptr);
}

// Builds the twelve local end forces, turns them to global axes and moves them from the offset
// ends to the nodes. Without p0 and chordDelta this is the transpose of formT applied to pb, so a
// sign changed here has to change there and in basicFrom.
const Vector &LinearCrdTransf3d::globalForce(const Vector &pb, const Vector &p0, const double *chordDelta) const {
    const double oneOverL = 1.0 / L;
    const double Vy = (pb(1) + pb(2)) * oneOverL;
    const double Vz = (pb(3) + pb(4)) * oneOverL;
    double pl[12] = {-pb(0), Vy, -Vz, -pb(5), pb(3), pb(1), pb(0), -Vy, Vz, pb(5), pb(4), pb(2)};
    pl[0] += p0(0);
    pl[1] += p0(1);
    pl[7] += p0(2);
    pl[2] += p0(3);
    pl[8] += p0(4);
    if (chordDelta != nullptr) {
        // P-Delta end shears of the axial force through the chord deltas
        const double NoverL = pb(0) * oneOverL;
        pl[1] += NoverL * chordDelta[0];
        pl[7] -= NoverL * chordDelta[0];
        pl[2] += NoverL * chordDelta[1];
        pl[8] -= NoverL * chordDelta[1];
    }
    Vector &pg = forceWork();
    // Each of the four blocks of three, force and moment at either end, is multiplied by the
    // transpose of R.
    for (int b = 0; b < 4; b++)
        for (int i = 0; i < 3; i++)
            pg(3 * b + i) = R[0][i] * pl[3 * b] + R[1][i] * pl[3 * b + 1] + R[2][i] * pl[3 * b + 2];
    if (nodeIOffset != nullptr) {
        const double f[3] = {pg(0), pg(1), pg(2)};
        double m[3];
        // Moment of the end force about the node, the transpose of the rotation term in
        // localDisps. With an offset of (2, 0, 0) a y force of 10 adds 20 about z. The force
        // itself is the same at the node, so just the moments change.
        cross(nodeIOffset, f, m);
        pg(3) += m[0];
        pg(4) += m[1];
        pg(5) += m[2];
    }
    if (nodeJOffset != nullptr) {
        const double f[3] = {pg(6), pg(7), pg(8)};
        double m[3];
        cross(nodeJOffset, f, m);
        pg(9) += m[0];
        pg(10) += m[1];
        pg(11) += m[2];
    }
    return pg;
}

// The matrix form of what basicFrom computes, with the offsets built in: row by row, the basic
// displacements in terms of translations and rotations at I, then at J. The offset factors stay
// zero where no offset is held.
void LinearCrdTransf3d::formT(double T[6][12]) const {
    const double *x = R[0], *y = R[1], *z = R[2];
    const double oneOverL = 1.0 / L;
    double xWI[3] = {0, 0, 0}, yWI[3] = {0, 0, 0}, zWI[3] = {0, 0, 0};
    double xWJ[3] = {0, 0, 0}, yWJ[3] = {0, 0, 0}, zWJ[3] = {0, 0, 0};
    if (nodeIOffset != nullptr) {
        rowTimesW(x, nodeIOffset, xWI);
        rowTimesW(y, nodeIOffset, yWI);
        rowTimesW(z, nodeIOffset, zWI);
    }
    if (nodeJOffset != nullptr) {
        rowTimesW(x, nodeJOffset, xWJ);
        rowTimesW(y, nodeJOffset, yWJ);
        rowTimesW(z, nodeJOffset, zWJ);
    }
    for (int i = 0; i < 3; i++) {
        // axial
        T[0][i] = -x[i];
        T[0][3 + i] = -xWI[i];
        T[0][6 + i] = x[i];
        T[0][9 + i] = xWJ[i];
        // bending about z
        const double yI = y[i] * oneOverL, yWIL = yWI[i] * oneOverL, yWJL = yWJ[i] * oneOverL;
        T[1][i] = yI;
        T[1][3 + i] = yWIL + z[i];
        T[1][6 + i] = -yI;
        T[1][9 + i] = -yWJL;
        T[2][i] = yI;
        T[2][3 + i] = yWIL;
        T[2][6 + i] = -yI;
        T[2][9 + i] = -yWJL + z[i];
        // bending about y
        const double zI = z[i] * oneOverL, zWIL = zWI[i] * oneOverL, zWJL = zWJ[i] * oneOverL;
        T[3][i] = -zI;
        T[3][3 + i] = -zWIL + y[i];
        T[3][6 + i] = zI;
        T[3][9 + i] = zWJL;
        T[4][i] = -zI;
        T[4][3 + i] = -zWIL;
        T[4][6 + i] = zI;
        T[4][9 + i] = zWJL + y[i];
        // twist
        T[5][i] = 0.0;
        // Twist is the difference of the rotations about x; translations and offsets have no part
        // in it.
        T[5][3 + i] = -x[i];
        T[5][6 + i] = 0.0;
        T[5][9 + i] = x[i];
    }
}

// Computes T^T kb T in two steps, first kb T and then the product with T^T, which takes far fewer
// operations than the full quadruple sum. Symmetry is not assumed. There is no term from the axial
// force.
void LinearCrdTransf3d::globalStiff(const Matrix &kb, Matrix &kg) const {
    double T[6][12];
    formT(T);
    double kbT[6][12];
    for (int a = 0; a < 6; a++) {
        const double k0 = kb(a, 0), k1 = kb(a, 1), k2 = kb(a, 2), k3 = kb(a, 3), k4 = kb(a, 4), k5 = kb(a, 5);
        for (int j = 0; j < 12; j++)
            kbT[a][j] = k0 * T[0][j] + k1 * T[1][j] + k2 * T[2][j] + k3 * T[3][j] + k4 * T[4][j] + k5 * T[5][j];
    }
    for (int j = 0; j < 12; j++)
        for (int i = 0; i < 12; i++)
            kg(i, j) = T[0][i] * kbT[0][j] + T[1][i] * kbT[1][j] + T[2][i] * kbT[2][j] + T[3][i] * kbT[3][j] +
                       T[4][i] * kbT[4][j] + T[5][i] * kbT[5][j];
}

const Matrix &LinearCrdTransf3d::getGlobalStiffMatrix(const Matrix &kb, const Vector &) {
    Matrix &kg = kgWork();
    globalStiff(kb, kg);
    return kg;
}

// Uses a matrix of its own, so a caller can hold the initial and the current tangent together.
const Matrix &LinearCrdTransf3d::getInitialGlobalStiffMatrix(const Matrix &kb) {
    Matrix &kg = kiWork();
    globalStiff(kb, kg);
    return kg;
}

const Vector &LinearCrdTransf3d::getPointGlobalCoordFromLocal(const Vector &xl) {
    return pointGlobalCoord(xl, true);
}

const Vector &LinearCrdTransf3d::pointGlobalCoord(const Vector &xl, bool withStartDisp) const {
    const Vector &xi = nodeI->getCoordinates();
    Vector &xg = pointWork(0);
    for (int i = 0; i < 3; i++) {
        xg(i) = xi(i) + R[0][i] * xl(0) + R[1][i] * xl(1) + R[2][i] * xl(2);
        if (nodeIOffset != nullptr)
            xg(i) += nodeIOffset[i];
        // the element end sits at the node's start position plus the offset
        if (withStartDisp && startDispI != nullptr)
            xg(i) += startDispI[i];
    }
    return xg;
}

// xi is a fraction of the length, whereas uxb holds displacements relative to the chord in local
// axes. The result is measured from the start state, as the basic displacements are.
const Vector &LinearCrdTransf3d::getPointGlobalDisplFromBasic(double xi, const Vector &uxb) {
    const Vector &vI = nodeI->getTrialDisp();
    const Vector &vJ = nodeJ->getTrialDisp();
    double dI[6], dJ[6];
    for (int i = 0; i < 6; i++) {
        dI[i] = vI(i) - (startDispI != nullptr ? startDispI[i] : 0.0);
        dJ[i] = vJ(i) - (startDispJ != nullptr ? startDispJ[i] : 0.0);
    }
    double ul[12];
    localDisps(dI, dJ, ul);
    double uxl[3];
    uxl[0] = ul[0] + uxb(0);
    uxl[1] = (1.0 - xi) * ul[1] + xi * ul[7] + uxb(1);
    uxl[2] = (1.0 - xi) * ul[2] + xi * ul[8] + uxb(2);
    Vector &ug = pointWork(1);
    for (int i = 0; i < 3; i++)
        ug(i) = R[0][i] * uxl[0] + R[1][i] * uxl[1] + R[2][i] * uxl[2];
    return ug;
}

// Record (shared by the P-Delta form): a Vector of 23, the tag, L, the joint offsets, the start
// displacements (zeros for those that are absent) and the z axis (row 2 of R).
int LinearCrdTransf3d::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(23);
    // The vector is shared between calls, so values of a previously sent object must be cleared
    // before the optional entries are filled.
    data.Zero();
    data(0) = getTag();
    data(1) = L;
    for (int i = 0; i < 3; i++) {
        if (nodeIOffset != nullptr) data(2 + i) = nodeIOffset[i];
        if (nodeJOffset != nullptr) data(5 + i) = nodeJOffset[i];
        // The plane vector as it was given is sent, not the orthogonal z axis, so that the
        // receiver can form the axes again from its nodes.
        data(20 + i) = vxz[i];
    }
    for (int i = 0; i < 6; i++) {
        if (startDispI != nullptr) data(8 + i) = startDispI[i];
        if (startDispJ != nullptr) data(14 + i) = startDispJ[i];
    }
    int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0) errorStream << className << "::sendSelf - failed to send Vector\n";
    return res;
}

int LinearCrdTransf3d::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static Vector data(23);
    int res = theChannel.recvVector(getDbTag(), commitTag, data);
    int tag;
    // A failed transfer returns the channel's own code; an unusable tag or value in the record
    // returns -1. Nothing is stored until all checks have passed.
    if (res < 0 || !RecordChecks::storedInt(data, 0, tag)) {
        errorStream << className << "::recvSelf - failed to receive Vector\n";
        return res < 0 ? res : -1;
    }
    if (!RecordChecks::checkedDouble(data(1), className, tag, "length", RecordChecks::nonNegative) ||
        !RecordChecks::finiteEntries(data, className, tag, "joint offset", 2, 8) ||
        !RecordChecks::finiteEntries(data, className, tag, "initial displacement", 8, 20) ||
        !RecordChecks::finiteEntries(data, className, tag, "vecxz", 20, 23))
        return -1;
    // Arrays are created for nonzero blocks alone, in keeping with null meaning zero. The lambda
    // needs no capture, because data is static.
    auto anyNonZero = [](int from, int n) {
        for (int i = from; i < from + n; i++)
            if (data(i) != 0.0) return true;
        return false;
    };
    setTag(tag);
    L = data(1);
    if (anyNonZero(2, 3)) {
        // An array already present is reused, so receiving into an existing object does not
        // allocate it twice.
        if (nodeIOffset == nullptr) nodeIOffset = new double[3];
        for (int i = 0; i < 3; i++) nodeIOffset[i] = data(2 + i);
    }
    if (anyNonZero(5, 3)) {
        if (nodeJOffset == nullptr) nodeJOffset = new double[3];
        for (int i = 0; i < 3; i++) nodeJOffset[i] = data(5 + i);
    }
    if (anyNonZero(8, 6)) {
        if (startDispI == nullptr) startDispI = new double[6];
        for (int i = 0; i < 6; i++) startDispI[i] = data(8 + i);
    }
    if (anyNonZero(14, 6)) {
        if (startDispJ == nullptr) startDispJ = new double[6];
        for (int i = 0; i < 6; i++) startDispJ[i] = data(14 + i);
    }
    for (int i = 0; i < 3; i++) R[2][i] = vxz[i] = data(20 + i);
    // Set even when no start displacements came, because zeros in the record are a valid reference
    // state. Otherwise the next initialize would take the nodes' present displacements as the
    // start.
    startDispChecked = true;
    // received in place (a rollback: the element keeps its nodes and does not initialize again):
    // the axes and the length are formed again from the nodes and the received plane vector, as
    // the first initialize formed them, since row 2 of R holds the plane vector until then
    if (nodeI != nullptr && nodeJ != nullptr && initialize(nodeI, nodeJ) != 0) return -1;
    return res;
}
