/*
 * Maps the end displacements of a plane frame member to three basic deformations, and basic forces
 * and stiffness back to six global components, using a chord that trial displacements do not
 * alter. initialize stores the nodes, keeps the displacements they already have and computes
 * length, cosAlpha and sinAlpha; the mapping methods read these and divide by length, so it has to
 * succeed first. basicFrom serves the displacement, velocity and acceleration queries, while
 * globalForce and globalStiff serve the way back. The gradient methods differentiate the same
 * formulas by a nodal coordinate through chordCoordinateDerivatives.
 */
#include "element/crdtransf/LinearCrdTransf2d.h"

#include <cmath>

#include "channel/Channel.h"
#include "core/Matrix.h"
#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Node.h"

namespace {
// Class-wide work objects of LinearCrdTransf2d and its derived classes, one per operation.
Vector &work3(int which) {
    static Vector v[8] = {Vector(3), Vector(3), Vector(3), Vector(3), Vector(3), Vector(3), Vector(3), Vector(3)};
    return v[which];
}
Vector &work6(int which) {
    static Vector v[4] = {Vector(6), Vector(6), Vector(6), Vector(6)};
    return v[which];
}
Vector &work2(int which) {
    static Vector v[2] = {Vector(2), Vector(2)};
    return v[which];
}
Matrix &kgWork() {
    static Matrix m(6, 6);
    return m;
}
Matrix &kiWork() {
    static Matrix m(6, 6);
    return m;
}
// These names index work3 and work6, so a new entry needs the array there enlarged too: the first
// list fills all 8 vectors, the second all 4.
enum { TrialDisp, IncrDisp, IncrDeltaDisp, TrialVel, TrialAccel, DisplSens, DisplGrad, ShapeSens };
enum { Force, ForceSens, ForceShape, Scratch };

// Returns an array owned by the caller, or null for no offset. A zero vector also gives null, so a
// stored offset is nonzero in at least one component: (0, 0) gives null, (0, 0.5) gives an array.
// A null or wrongly sized vector is reported and then treated as no offset.
double *copyOffset(const Vector *v, const char *end, const char *className) {
    if (v == nullptr || v->Size() != 2) {
        errorStream << className << "::" << className << ":  Invalid rigid joint offset vector for node " << end
                    << "\n";
        errorStream << "Size must be 2\n";
        return nullptr;
    }
    if (v->Norm() > 0.0) {
        double *o = new double[2];
        o[0] = (*v)(0);
        o[1] = (*v)(1);
        return o;
    }
    return nullptr;
}

// kg = T^T kb T (+ n g g^T) for a 3x6 T, into result.
void tripleProduct(const double T[3][6], const Matrix &kb, Matrix &result, double n, const double *g) {
    double kbT[3][6];
    for (int a = 0; a < 3; a++)
        for (int j = 0; j < 6; j++)
            kbT[a][j] = kb(a, 0) * T[0][j] + kb(a, 1) * T[1][j] + kb(a, 2) * T[2][j];
    for (int j = 0; j < 6; j++)
        for (int i = 0; i < 6; i++)
            result(i, j) = T[0][i] * kbT[0][j] + T[1][i] * kbT[1][j] + T[2][i] * kbT[2][j];
    if (g != nullptr && n != 0.0)
        for (int j = 0; j < 6; j++)
            for (int i = 0; i < 6; i++)
                result(i, j) += n * g[i] * g[j];
}

// The same product for a member without joint offsets, whose T has the columns (0, 1, 0) and
// (0, 0, 1) at the rotations and equal second and third rows elsewhere: the products with its zeros
// and ones are left out, and every other sum is the general one in its order (the same numbers, up
// to the sign of a zero).
void tripleProductNoOffsets(const double T[3][6], const Matrix &kb, Matrix &result, double n, const double *g) {
    static const int translations[4] = {0, 1, 3, 4};
    double kbT[3][6];
    for (int a = 0; a < 3; a++) {
        const double k0 = kb(a, 0), k1 = kb(a, 1), k2 = kb(a, 2);
        for (int j : translations)
            kbT[a][j] = k0 * T[0][j] + k1 * T[1][j] + k2 * T[2][j];
        // Column 2 of T is (0, 1, 0) and column 5 is (0, 0, 1), so kb times them is just the
        // second and the third column of kb.
        kbT[a][2] = k1;
        kbT[a][5] = k2;
    }
    // Walks result through a raw pointer: r[i] is result(i, j) only while Matrix stores its
    // columns one after another, 6 entries each.
    double *r = &result(0, 0);
    for (int j = 0; j < 6; j++, r += 6) {
        const double q0 = kbT[0][j], q1 = kbT[1][j], q2 = kbT[2][j];
        for (int i : translations)
            r[i] = T[0][i] * q0 + T[1][i] * q1 + T[2][i] * q2;
        r[2] = q1;
        r[5] = q2;
    }
    // g (the transverse end translations) is zero at the rotations
    if (g != nullptr && n != 0.0)
        for (int j : translations)
            for (int i : translations)
                result(i, j) += n * g[i] * g[j];
}
}  // namespace

LinearCrdTransf2d::LinearCrdTransf2d(int tag, const Vector &rigJntOffsetI, const Vector &rigJntOffsetJ)
    : LinearCrdTransf2d(tag) {
    setOffsets(&rigJntOffsetI, &rigJntOffsetJ);
}

LinearCrdTransf2d::LinearCrdTransf2d(int tag, const Vector *rigJntOffsetI, const Vector *rigJntOffsetJ)
    : LinearCrdTransf2d(tag) {
    setOffsets(rigJntOffsetI, rigJntOffsetJ);
}

LinearCrdTransf2d::LinearCrdTransf2d(int tag) : LinearCrdTransf2d(tag, 1, "LinearCrdTransf2d") {}

// name is kept as a pointer, so it has to outlive the object, as a string literal does. length
// stays 0 until initialize or recvSelf sets it.
LinearCrdTransf2d::LinearCrdTransf2d(int tag, int classTag, const char *name)
    : CrdTransf(tag, classTag), endNodeI(nullptr), endNodeJ(nullptr), jointOffsetI(nullptr),
      jointOffsetJ(nullptr), cosAlpha(0.0), sinAlpha(0.0), length(0.0), initialDispI(nullptr),
      initialDispJ(nullptr), initialDispRead(false), className(name) {}

LinearCrdTransf2d::~LinearCrdTransf2d() {
    delete[] jointOffsetI;
    delete[] jointOffsetJ;
    delete[] initialDispI;
    delete[] initialDispJ;
}

// Assigns without deleting, so it belongs to construction, while both pointers are still null.
void LinearCrdTransf2d::setOffsets(const Vector *rigJntOffsetI, const Vector *rigJntOffsetJ) {
    jointOffsetI = copyOffset(rigJntOffsetI, "I", className);
    jointOffsetJ = copyOffset(rigJntOffsetJ, "J", className);
}

void LinearCrdTransf2d::Print(TVL_Stream &s, int) {
    s << "\nCrdTransf: " << getTag() << " Type: " << className;
    if (jointOffsetI != nullptr)
        s << "\tnodeI Offset: " << jointOffsetI[0] << " " << jointOffsetI[1] << "\n";
    if (jointOffsetJ != nullptr)
        s << "\tnodeJ Offset: " << jointOffsetJ[0] << " " << jointOffsetJ[1] << "\n";
}

CrdTransf *LinearCrdTransf2d::getCopy2d() {
    LinearCrdTransf2d *copy = new LinearCrdTransf2d(getTag());
    copyGeometryTo(*copy);
    return copy;
}

// Makes deep copies of the arrays, since each object deletes its own, while the nodes are shared.
// The target has to be newly constructed: an array it already held would leak, and one that is
// absent here would not be removed there.
void LinearCrdTransf2d::copyGeometryTo(LinearCrdTransf2d &copy) const {
    // offsets are held only when nonzero, so the copy holds exactly the same ones
    if (jointOffsetI != nullptr)
        copy.jointOffsetI = new double[2]{jointOffsetI[0], jointOffsetI[1]};
    if (jointOffsetJ != nullptr)
        copy.jointOffsetJ = new double[2]{jointOffsetJ[0], jointOffsetJ[1]};
    copy.endNodeI = endNodeI;
    copy.endNodeJ = endNodeJ;
    copy.cosAlpha = cosAlpha;
    copy.sinAlpha = sinAlpha;
    copy.length = length;
    if (initialDispI != nullptr)
        copy.initialDispI = new double[3]{initialDispI[0], initialDispI[1], initialDispI[2]};
    if (initialDispJ != nullptr)
        copy.initialDispJ = new double[3]{initialDispJ[0], initialDispJ[1], initialDispJ[2]};
    // With the flag set the copy keeps this object's initial displacements; with it clear, as in a
    // prototype that was never initialized, the copy reads them from its nodes in its own
    // initialize.
    copy.initialDispRead = initialDispRead;
}

int LinearCrdTransf2d::initialize(Node *nodeIPointer, Node *nodeJPointer) {
    endNodeI = nodeIPointer;
    endNodeJ = nodeJPointer;
    if (endNodeI == nullptr || endNodeJ == nullptr) {
        errorStream << "\n" << className << "::initialize";
        errorStream << "\ninvalid pointers to the element nodes\n";
        return -1;
    }
    // Read once only: a later initialize, or one after recvSelf, would otherwise take the
    // displacements reached by then as the starting state and lose the deformation built up so
    // far.
    if (!initialDispRead) {
        const Vector &dI = endNodeI->getDisp();
        const Vector &dJ = endNodeJ->getDisp();
        for (int i = 0; i < 3; i++)
            if (dI(i) != 0.0) {
                initialDispI = new double[3];
                for (int j = 0; j < 3; j++)
                    initialDispI[j] = dI(j);
                break;
            }
        for (int i = 0; i < 3; i++)
            if (dJ(i) != 0.0) {
                initialDispJ = new double[3];
                for (int j = 0; j < 3; j++)
                    initialDispJ[j] = dJ(j);
                break;
            }
        initialDispRead = true;
    }
    return computeElemtLengthAndOrien();
}

int LinearCrdTransf2d::computeElemtLengthAndOrien() {
    const Vector &ndICoords = endNodeI->getCoordinates();
    const Vector &ndJCoords = endNodeJ->getCoordinates();
    double dx = ndJCoords(0) - ndICoords(0);
    double dy = ndJCoords(1) - ndICoords(1);
    if (initialDispI != nullptr) {
        dx -= initialDispI[0];
        dy -= initialDispI[1];
    }
    if (initialDispJ != nullptr) {
        dx += initialDispJ[0];
        dy += initialDispJ[1];
    }
    if (jointOffsetJ != nullptr) {
        dx += jointOffsetJ[0];
        dy += jointOffsetJ[1];
    }
    if (jointOffsetI != nullptr) {
        dx -= jointOffsetI[0];
        dy -= jointOffsetI[1];
    }
    length = std::sqrt(dx * dx + dy * dy);
    if (length == 0.0) {
        errorStream << "\n" << className << "::computeElemtLengthAndOrien: 0 length\n";
        return -2;
    }
    cosAlpha = dx / length;
    sinAlpha = dy / length;
    return 0;
}

void LinearCrdTransf2d::formT(double T[3][6]) const {
    const double c = cosAlpha, s = sinAlpha, oneOverL = 1.0 / length;
    double oIx = 0.0, oIy = 0.0, oJx = 0.0, oJy = 0.0;
    if (jointOffsetI != nullptr) {
        oIx = jointOffsetI[0];
        oIy = jointOffsetI[1];
    }
    if (jointOffsetJ != nullptr) {
        oJx = jointOffsetJ[0];
        oJy = jointOffsetJ[1];
    }
    // a and b are the offsets' components along the chord divided by length: turning a node swings
    // its offset end sideways and so turns the chord. Without offsets both are 0, which gives the
    // rotation columns that tripleProductNoOffsets takes for granted.
    const double a = (c * oIx + s * oIy) * oneOverL;
    const double b = (c * oJx + s * oJy) * oneOverL;
    const double sl = s * oneOverL, cl = c * oneOverL;
    T[0][0] = -c;
    T[0][1] = -s;
    T[0][2] = c * oIy - s * oIx;
    T[0][3] = c;
    T[0][4] = s;
    T[0][5] = s * oJx - c * oJy;
    T[1][0] = -sl;
    T[1][1] = cl;
    T[1][2] = 1.0 + a;
    T[1][3] = sl;
    T[1][4] = -cl;
    T[1][5] = -b;
    T[2][0] = -sl;
    T[2][1] = cl;
    T[2][2] = a;
    T[2][3] = sl;
    T[2][4] = -cl;
    T[2][5] = 1.0 - b;
}

int LinearCrdTransf2d::update() { return 0; }

double LinearCrdTransf2d::getUndeformedLength() { return length; }

double LinearCrdTransf2d::getCurrentLength() { return length; }

int LinearCrdTransf2d::commitState() { return 0; }

int LinearCrdTransf2d::revertToLastCommit() { return 0; }

int LinearCrdTransf2d::revertToStart() { return 0; }

// Works on a local copy of the nodal values, leaving the nodes' vectors untouched. subtractInitial
// is set for total displacements only: increments, velocities, accelerations and derivatives do
// not contain the constant initial part.
const Vector &LinearCrdTransf2d::basicFrom(const Vector &dI, const Vector &dJ, Vector &ub,
                                           bool subtractInitial) const {
    double u[6] = {dI(0), dI(1), dI(2), dJ(0), dJ(1), dJ(2)};
    if (subtractInitial) {
        if (initialDispI != nullptr)
            for (int j = 0; j < 3; j++)
                u[j] -= initialDispI[j];
        if (initialDispJ != nullptr)
            for (int j = 0; j < 3; j++)
                u[3 + j] -= initialDispJ[j];
    }
    const double c = cosAlpha, s = sinAlpha, oneOverL = 1.0 / length;
    const double sl = s * oneOverL, cl = c * oneOverL;
    ub(0) = -c * u[0] - s * u[1] + c * u[3] + s * u[4];
    ub(1) = -sl * u[0] + cl * u[1] + u[2] + sl * u[3] - cl * u[4];
    if (jointOffsetI != nullptr) {
        const double oIx = jointOffsetI[0], oIy = jointOffsetI[1];
        ub(0) -= (s * oIx - c * oIy) * u[2];
        ub(1) += oneOverL * (c * oIx + s * oIy) * u[2];
    }
    if (jointOffsetJ != nullptr) {
        const double oJx = jointOffsetJ[0], oJy = jointOffsetJ[1];
        ub(0) += (s * oJx - c * oJy) * u[5];
        ub(1) -= oneOverL * (c * oJx + s * oJy) * u[5];
    }
    // Comes after the offset terms, because ub(2) takes them over from ub(1); the two rotations
    // differ only by the nodes' own. With c = 1, s = 0, L = 2 and u[4] = 0.1 as the only
    // displacement, both are -0.05.
    ub(2) = ub(1) + u[5] - u[2];
    return ub;
}

const Vector &LinearCrdTransf2d::getBasicTrialDisp() {
    return basicFrom(endNodeI->getTrialDisp(), endNodeJ->getTrialDisp(), work3(TrialDisp), true);
}

const Vector &LinearCrdTransf2d::getBasicIncrDisp() {
    return basicFrom(endNodeI->getStepDispIncrement(), endNodeJ->getStepDispIncrement(), work3(IncrDisp), false);
}

const Vector &LinearCrdTransf2d::getBasicIncrDeltaDisp() {
    return basicFrom(endNodeI->getIterationDispIncrement(), endNodeJ->getIterationDispIncrement(),
                     work3(IncrDeltaDisp), false);
}

const Vector &LinearCrdTransf2d::getBasicTrialVel() {
    return basicFrom(endNodeI->getTrialVel(), endNodeJ->getTrialVel(), work3(TrialVel), false);
}

const Vector &LinearCrdTransf2d::getBasicTrialAccel() {
    return basicFrom(endNodeI->getTrialAccel(), endNodeJ->getTrialAccel(), work3(TrialAccel), false);
}

// Applies the unchanged geometry to the derivatives of the nodal displacements; the part that
// comes from moving a node is in getBasicTrialDispShapeSensitivity. getDispSensitivity counts DOFs
// from 1, hence i + 1.
const Vector &LinearCrdTransf2d::getBasicDisplSensitivity(int gradNumber, int) {
    double dI[3], dJ[3];
    for (int i = 0; i < 3; i++) {
        dI[i] = endNodeI->getDispSensitivity(i + 1, gradNumber);
        dJ[i] = endNodeJ->getDispSensitivity(i + 1, gradNumber);
    }
    Vector vI(dI, 3), vJ(dJ, 3);
    return basicFrom(vI, vJ, work3(DisplSens), false);
}

void LinearCrdTransf2d::offsetWarning() const {
    if (jointOffsetI != nullptr || jointOffsetJ != nullptr) {
        errorStream << "ERROR: Currently a node offset cannot be used in ";
        errorStream << "\n";
        errorStream << " conjunction with random nodal coordinates.";
        errorStream << "\n";
    }
}

bool LinearCrdTransf2d::coordinateDerivatives(double &dc, double &ds, double &dk, double &dsL, double &dcL) {
    return chordCoordinateDerivatives(endNodeI->getCoordinateSensitivity(), endNodeJ->getCoordinateSensitivity(),
                                      length, cosAlpha, sinAlpha, dc, ds, dk, dsL, dcL);
}

// Derivatives of c, s, 1/L, s/L and c/L, in the order of the output arguments, by the coordinate
// that a node reports: 1 for x, 2 for y, 0 for none. For DX = 3, DY = 4, L = 5 and nodeIid = 1, dc
// = (9/5 - 5)/25 = -0.128, ds = 12/125 = 0.096 and dk = 3/125 = 0.024.
bool LinearCrdTransf2d::chordCoordinateDerivatives(int nodeIid, int nodeJid, double L, double c, double s, double &dc,
                                                   double &ds, double &dk, double &dsL, double &dcL) {
    // Cleared before the early return because getBasicDisplGradient ignores the result and uses
    // the values either way.
    dc = ds = dk = dsL = dcL = 0.0;
    if (nodeIid == 0 && nodeJid == 0)
        return false;
    // Rebuilt from the chord, not from the node coordinates, so offsets and initial displacements
    // are already in them.
    const double DX = L * c, DY = L * s;
    const double L2 = L * L, L3 = L2 * L, L4 = L3 * L;
    if (nodeIid == 1) {
        dc = (DX * DX / L - L) / L2;
        ds = DX * DY / L3;
        dk = DX / L3;
        dsL = 2 * DX * DY / L4;
        dcL = (2 * DX * DX - L2) / L4;
    } else if (nodeIid == 2) {
        dc = DX * DY / L3;
        ds = (DY * DY / L - L) / L2;
        dk = DY / L3;
        dsL = (2 * DY * DY - L2) / L4;
        dcL = 2 * DX * DY / L4;
    }
    if (nodeJid == 1) {
        dc = (L - DX * DX / L) / L2;
        ds = -DX * DY / L3;
        dk = -DX / L3;
        dsL = -2 * DX * DY / L4;
        dcL = (L2 - 2 * DX * DX) / L4;
    } else if (nodeJid == 2) {
        dc = -DX * DY / L3;
        ds = (L - DY * DY / L) / L2;
        dk = -DY / L3;
        dsL = (L2 - 2 * DY * DY) / L4;
        dcL = -2 * DX * DY / L4;
    }
    return true;
}

double LinearCrdTransf2d::getLengthGradient() {
    const int nodeIid = endNodeI->getCoordinateSensitivity();
    const int nodeJid = endNodeJ->getCoordinateSensitivity();
    if (nodeIid == 0 && nodeJid == 0)
        return 0.0;
    offsetWarning();
    // node I is tested first and decides when both nodes report a coordinate
    if (nodeIid == 1)
        return -cosAlpha;
    if (nodeIid == 2)
        return -sinAlpha;
    if (nodeJid == 1)
        return cosAlpha;
    if (nodeJid == 2)
        return sinAlpha;
    return 0.0;
}

// Follows from d(1/L) = -dL / L^2: for the chord (3, 4) and the x coordinate of I, dL = -0.6 and
// the result is 0.6 / 25 = 0.024, equal to dk in chordCoordinateDerivatives.
double LinearCrdTransf2d::getInverseLengthGradient() {
    const int nodeIid = endNodeI->getCoordinateSensitivity();
    const int nodeJid = endNodeJ->getCoordinateSensitivity();
    if (nodeIid == 0 && nodeJid == 0)
        return 0.0;
    offsetWarning();
    const double L2 = length * length;
    if (nodeIid == 1)
        return cosAlpha / L2;
    if (nodeIid == 2)
        return sinAlpha / L2;
    if (nodeJid == 1)
        return -cosAlpha / L2;
    if (nodeJid == 2)
        return -sinAlpha / L2;
    return 0.0;
}

bool LinearCrdTransf2d::hasShapeSensitivity() {
    return endNodeI->getCoordinateSensitivity() != 0 || endNodeJ->getCoordinateSensitivity() != 0;
}

const Vector &LinearCrdTransf2d::getBasicDisplGradient(int gradNumber) {
    const Vector &uI = endNodeI->getTrialDisp();
    const Vector &uJ = endNodeJ->getTrialDisp();
    double ug[6] = {uI(0), uI(1), uI(2), uJ(0), uJ(1), uJ(2)};
    double dug[6];
    for (int i = 0; i < 3; i++) {
        dug[i] = endNodeI->getDispSensitivity(i + 1, gradNumber);
        dug[3 + i] = endNodeJ->getDispSensitivity(i + 1, gradNumber);
    }
    double dc = 0, ds = 0, dk, dsL, dcL;
    coordinateDerivatives(dc, ds, dk, dsL, dcL);
    const double c = cosAlpha, s = sinAlpha, L = length;
    // local displacements R ug, their derivative dR ug + R dug
    double ul[6], dul[6];
    for (int n = 0; n < 2; n++) {
        const double *u = ug + 3 * n, *du = dug + 3 * n;
        ul[3 * n] = c * u[0] + s * u[1];
        ul[3 * n + 1] = -s * u[0] + c * u[1];
        ul[3 * n + 2] = u[2];
        dul[3 * n] = dc * u[0] + ds * u[1] + c * du[0] + s * du[1];
        dul[3 * n + 1] = -ds * u[0] + dc * u[1] - s * du[0] + c * du[1];
        dul[3 * n + 2] = du[2];
    }
    // g is the derivative of 1/L, so g * ul[1] - g * ul[4] completes the derivative of (ul[1] -
    // ul[4]) / L. When no node coordinate is the parameter, g is 0 and the dul terms alone remain.
    const double g = -getLengthGradient() / (L * L);
    Vector &r = work3(DisplGrad);
    r(0) = dul[3] - dul[0];
    r(1) = dul[1] / L + dul[2] - dul[4] / L + g * ul[1] - g * ul[4];
    r(2) = dul[1] / L - dul[4] / L + dul[5] + g * ul[1] - g * ul[4];
    return r;
}

// Differentiates the rotation of local end forces to global axes at constant basic forces. e is
// the sum of the end moments, so the shear e/L changes by e * dk. Entries 2 and 5 are not written,
// because the end moments do not depend on the chord; r has to be zeroed beforehand, as both
// callers do.
void LinearCrdTransf2d::chordForceRotationDerivative(const double pl[6], double e, double c, double s, double dc,
                                                     double ds, double dk, Vector &r) {
    r(0) = pl[0] * dc - pl[1] * ds - s * e * dk;
    r(1) = pl[0] * ds + pl[1] * dc + c * e * dk;
    r(3) = pl[3] * dc - pl[4] * ds + s * e * dk;
    r(4) = pl[3] * ds + pl[4] * dc - c * e * dk;
}

const Vector &LinearCrdTransf2d::getGlobalResistingForceSensitivity(const Vector &pb, const Vector &p0) {
    Vector &r = work6(ForceSens);
    r.Zero();
    double dc, ds, dk, dsL, dcL;
    if (!coordinateDerivatives(dc, ds, dk, dsL, dcL))
        return r;
    offsetWarning();
    (void)p0;
    const double L = length, c = cosAlpha, s = sinAlpha;
    const double V = (pb(1) + pb(2)) / L, e = pb(1) + pb(2);
    const double pl[6] = {-pb(0), V, pb(1), pb(0), -V, pb(2)};
    chordForceRotationDerivative(pl, e, c, s, dc, ds, dk, r);
    return r;
}

const Vector &LinearCrdTransf2d::getGlobalResistingForceShapeGradient(const Vector &pb, const Vector &p0, int) {
    Vector &r = work6(ForceShape);
    r.Zero();
    double dc, ds, dk, dsL, dcL;
    if (!coordinateDerivatives(dc, ds, dk, dsL, dcL))
        return r;
    offsetWarning();
    const double L = length, c = cosAlpha, s = sinAlpha;
    const double V = (pb(1) + pb(2)) / L, e = pb(1) + pb(2);
    const double pl[6] = {-pb(0) + p0(0), V + p0(1), pb(1), pb(0), -V + p0(2), pb(2)};
    chordForceRotationDerivative(pl, e, c, s, dc, ds, dk, r);
    return r;
}

const Vector &LinearCrdTransf2d::getBasicTrialDispShapeSensitivity() {
    Vector &r = work3(ShapeSens);
    r.Zero();
    double dc, ds, dk, dsL, dcL;
    if (!coordinateDerivatives(dc, ds, dk, dsL, dcL))
        return r;
    offsetWarning();
    const Vector &uI = endNodeI->getTrialDisp();
    const Vector &uJ = endNodeJ->getTrialDisp();
    double u[6] = {uI(0), uI(1), uI(2), uJ(0), uJ(1), uJ(2)};
    if (initialDispI != nullptr)
        for (int j = 0; j < 3; j++)
            u[j] -= initialDispI[j];
    if (initialDispJ != nullptr)
        for (int j = 0; j < 3; j++)
            u[3 + j] -= initialDispJ[j];
    // Here DX and DY are differences of end displacements, not chord components. The nodal
    // rotations do not depend on the chord and drop out, so both rotation entries are equal: with
    // dc = -0.128, dsL = 0.0384, DX = 0.1 and DY = 0, r = (-0.0128, 0.00384, 0.00384).
    const double DX = u[3] - u[0], DY = u[4] - u[1];
    r(0) = dc * DX + ds * DY;
    r(1) = dsL * DX - dcL * DY;
    r(2) = r(1);
    return r;
}

const Vector &LinearCrdTransf2d::getGlobalResistingForce(const Vector &pb, const Vector &p0) {
    return globalForce(pb, p0, nullptr);
}

// Gets the end shears from moment equilibrium, turns the local forces to global axes and then
// moves them from the member ends to the nodes. With pb = (10, 4, 6), length 5, zero p0 and no
// extra shear, V = 2 and pl = (-10, 2, 4, 10, -2, 6).
const Vector &LinearCrdTransf2d::globalForce(const Vector &pb, const Vector &p0, const double *shear) const {
    const double c = cosAlpha, s = sinAlpha;
    const double V = (pb(1) + pb(2)) / length;
    double pl[6] = {-pb(0) + p0(0), V + p0(1), pb(1), pb(0), -V + p0(2), pb(2)};
    if (shear != nullptr) {
        pl[1] += *shear;
        pl[4] -= *shear;
    }
    Vector &pg = work6(Force);
    pg(0) = c * pl[0] - s * pl[1];
    pg(1) = s * pl[0] + c * pl[1];
    pg(2) = pl[2];
    pg(3) = c * pl[3] - s * pl[4];
    pg(4) = s * pl[3] + c * pl[4];
    pg(5) = pl[5];
    // Adds the moment of the end force about the node, offset x times Fy minus offset y times Fx,
    // so pg(0) and pg(1) must be final by now. It corresponds to the offset terms in the rotation
    // columns of formT; change both together.
    if (jointOffsetI != nullptr)
        pg(2) += jointOffsetI[0] * pg(1) - jointOffsetI[1] * pg(0);
    if (jointOffsetJ != nullptr)
        pg(5) += jointOffsetJ[0] * pg(4) - jointOffsetJ[1] * pg(3);
    return pg;
}

// The basic force is not needed: this form has no geometric stiffness, hence n = 0 and a null g.
const Matrix &LinearCrdTransf2d::getGlobalStiffMatrix(const Matrix &kb, const Vector &) {
    return globalStiff(kb, 0.0, nullptr);
}

const Matrix &LinearCrdTransf2d::globalStiff(const Matrix &kb, double n, const double *g) const {
    double T[3][6];
    formT(T);
    Matrix &kg = kgWork();
    // The short product is valid only if both ends lack an offset. A zero offset is held as null,
    // so it takes this path too.
    if (jointOffsetI == nullptr && jointOffsetJ == nullptr)
        tripleProductNoOffsets(T, kb, kg, n, g);
    else
        tripleProduct(T, kb, kg, n, g);
    return kg;
}

// Writes to a matrix of its own, so a result of getGlobalStiffMatrix that the element still holds
// stays intact.
const Matrix &LinearCrdTransf2d::getInitialGlobalStiffMatrix(const Matrix &kb) {
    double T[3][6];
    formT(T);
    Matrix &kg = kiWork();
    tripleProduct(T, kb, kg, 0.0, nullptr);
    return kg;
}

const Vector &LinearCrdTransf2d::getPointGlobalCoordFromLocal(const Vector &xl) {
    const Vector &nodeICoords = endNodeI->getCoordinates();
    Vector &xg = work2(0);
    xg(0) = nodeICoords(0) + cosAlpha * xl(0) - sinAlpha * xl(1);
    xg(1) = nodeICoords(1) + sinAlpha * xl(0) + cosAlpha * xl(1);
    if (jointOffsetI != nullptr) {
        xg(0) += jointOffsetI[0];
        xg(1) += jointOffsetI[1];
    }
    return xg;
}

const Vector &LinearCrdTransf2d::getPointGlobalDisplFromBasic(double xi, const Vector &uxb) {
    const Vector &dI = endNodeI->getTrialDisp();
    const Vector &dJ = endNodeJ->getTrialDisp();
    double u[6] = {dI(0), dI(1), dI(2), dJ(0), dJ(1), dJ(2)};
    if (initialDispI != nullptr)
        for (int j = 0; j < 3; j++)
            u[j] -= initialDispI[j];
    if (initialDispJ != nullptr)
        for (int j = 0; j < 3; j++)
            u[3 + j] -= initialDispJ[j];
    const double c = cosAlpha, s = sinAlpha;
    double oIx = 0, oIy = 0, oJx = 0, oJy = 0;
    if (jointOffsetI != nullptr) {
        oIx = jointOffsetI[0];
        oIy = jointOffsetI[1];
    }
    if (jointOffsetJ != nullptr) {
        oJx = jointOffsetJ[0];
        oJy = jointOffsetJ[1];
    }
    const double axI = c * u[0] + s * u[1] + (s * oIx - c * oIy) * u[2];
    const double trI = -s * u[0] + c * u[1] + (c * oIx + s * oIy) * u[2];
    const double trJ = -s * u[3] + c * u[4] + (c * oJx + s * oJy) * u[5];
    const double ax = axI + uxb(0);
    const double tr = (1.0 - xi) * trI + xi * trJ + uxb(1);
    Vector &ug = work2(1);
    ug(0) = c * ax - s * tr;
    ug(1) = s * ax + c * tr;
    return ug;
}

// Record (shared by the P-Delta form): a Vector of 12, the tag, L, the joint offsets and the
// initial displacements of the two ends (zeros for those that are absent).
int LinearCrdTransf2d::sendSelf(int commitTag, Channel &theChannel) {
    // The static buffer still holds the values of the last object sent, so it is cleared before
    // the optional entries are filled.
    static Vector data(12);
    data.Zero();
    data(0) = getTag();
    data(1) = length;
    for (int i = 0; i < 2; i++) {
        if (jointOffsetI != nullptr) data(2 + i) = jointOffsetI[i];
        if (jointOffsetJ != nullptr) data(4 + i) = jointOffsetJ[i];
    }
    for (int i = 0; i < 3; i++) {
        if (initialDispI != nullptr) data(6 + i) = initialDispI[i];
        if (initialDispJ != nullptr) data(9 + i) = initialDispJ[i];
    }
    int result = theChannel.sendVector(getDbTag(), commitTag, data);
    if (result < 0) errorStream << className << "::sendSelf - failed to send Vector\n";
    return result;
}

int LinearCrdTransf2d::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static Vector data(12);
    int result = theChannel.recvVector(getDbTag(), commitTag, data);
    int tag;
    if (result < 0 || !RecordChecks::storedInt(data, 0, tag)) {
        errorStream << className << "::recvSelf - failed to receive Vector\n";
        return result < 0 ? result : -1;
    }
    // These checks come before setTag, so a refused record leaves the object as it was.
    if (!RecordChecks::checkedDouble(data(1), className, tag, "length", RecordChecks::nonNegative) ||
        !RecordChecks::finiteEntries(data, className, tag, "joint offset", 2, 6) ||
        !RecordChecks::finiteEntries(data, className, tag, "initial displacement", 6, 12))
        return -1;
    setTag(tag);
    length = data(1);
    // A zero pair allocates nothing, which keeps the rule that a held offset is nonzero; an array
    // already present is reused.
    if (data(2) != 0.0 || data(3) != 0.0) {
        if (jointOffsetI == nullptr) jointOffsetI = new double[2];
        jointOffsetI[0] = data(2);
        jointOffsetI[1] = data(3);
    }
    if (data(4) != 0.0 || data(5) != 0.0) {
        if (jointOffsetJ == nullptr) jointOffsetJ = new double[2];
        jointOffsetJ[0] = data(4);
        jointOffsetJ[1] = data(5);
    }
    if (data(6) != 0.0 || data(7) != 0.0 || data(8) != 0.0) {
        if (initialDispI == nullptr) initialDispI = new double[3];
        for (int i = 0; i < 3; i++) initialDispI[i] = data(6 + i);
    }
    if (data(9) != 0.0 || data(10) != 0.0 || data(11) != 0.0) {
        if (initialDispJ == nullptr) initialDispJ = new double[3];
        for (int i = 0; i < 3; i++) initialDispJ[i] = data(9 + i);
    }
    // Makes the next initialize keep the received displacements. That call is still needed,
    // because the record holds neither the nodes nor cosAlpha and sinAlpha.
    initialDispRead = true;
    return 0;
}
