/*
 * Converts between the global displacements and forces at the two nodes of a plane frame element
 * and the three basic quantities of its chord: axial extension and two end rotations. Call
 * initialize first: it measures the chord's length and direction, and formT divides by that
 * length. Displacements, velocities and accelerations go through basicFrom; resisting forces and
 * stiffness come back through the transpose of the same matrix. A second group of methods just
 * turns six-component local quantities, without joint offsets. Results are references into storage
 * shared by all objects of the class, so use or copy one before the same method runs again.
 */
#include "element/crdtransf/LinearCrdTransf2dInt.h"

#include "element/crdtransf/LinearCrdTransf2d.h"

#include <cmath>

#include "core/Matrix.h"
#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "domain/Node.h"
#include "channel/Channel.h"

namespace {
// One result object per operation, so that for example the trial and the incremental displacements
// can be held at the same time. Two elements calling the same method still share one object: the
// second call overwrites what the first returned.
struct Int2dWork {
    Vector trialDisp{3}, incrDisp{3}, incrDeltaDisp{3}, trialVel{3}, trialAccel{3}, displGradient{3};
    Vector force{6}, localDisp{6}, localForce{6}, forceSensitivity{6}, shapeSensitivity{3};
    Vector point{2}, pointDispl{2};
    Matrix kg{6, 6}, kg0{6, 6}, kgLocal{6, 6}, kg0Local{6, 6};
};
Int2dWork &work() {
    static Int2dWork w;
    return w;
}
// Copies one offset into target and reports whether it is nonzero. The target is zeroed first, so
// a vector of the wrong size leaves a message and a zero offset, and construction goes on.
// Formulas can therefore use the offsets without testing the flags.
bool readOffset(const Vector &v, double target[2], const char *end) {
    target[0] = target[1] = 0.0;
    if (v.Size() != 2) {
        errorStream << "LinearCrdTransf2dInt::LinearCrdTransf2dInt:  Invalid rigid joint offset vector for node "
                    << end << "\n";
        errorStream << "Size must be 2\n";
        return false;
    }
    target[0] = v(0);
    target[1] = v(1);
    return v.Norm() > 0.0;
}
}  // namespace

LinearCrdTransf2dInt::LinearCrdTransf2dInt(int tag, const Vector &oI, const Vector &oJ)
    : CrdTransf(tag, 7), endNodeI(nullptr), endNodeJ(nullptr), hasOffsetI(false), hasOffsetJ(false), cosAlpha(0),
      sinAlpha(0), length(0) {
    hasOffsetI = readOffset(oI, offsetI, "I");
    hasOffsetJ = readOffset(oJ, offsetJ, "J");
}

LinearCrdTransf2dInt::LinearCrdTransf2dInt()
    : CrdTransf(0, 7), endNodeI(nullptr), endNodeJ(nullptr), offsetI{0, 0}, offsetJ{0, 0}, hasOffsetI(false),
      hasOffsetJ(false), cosAlpha(0), sinAlpha(0), length(0) {}

LinearCrdTransf2dInt::~LinearCrdTransf2dInt() = default;

// Passing the offsets through the constructor sets the two flags again from their norms. The node
// pointers, direction and length are copied as well, so a copy of an initialized object can be
// used without another initialize; both then refer to the same nodes.
CrdTransf *LinearCrdTransf2dInt::getCopy2d() {
    Vector oI(2), oJ(2);
    oI(0) = offsetI[0], oI(1) = offsetI[1], oJ(0) = offsetJ[0], oJ(1) = offsetJ[1];
    LinearCrdTransf2dInt *copy = new LinearCrdTransf2dInt(getTag(), oI, oJ);
    copy->endNodeI = endNodeI;
    copy->endNodeJ = endNodeJ;
    copy->cosAlpha = cosAlpha;
    copy->sinAlpha = sinAlpha;
    copy->length = length;
    return copy;
}

// Returns -1 for a missing node, -2 for a chord of zero length and 0 on success. The pointers are
// stored before the test, so after a -1 they may be null and the displacement methods must not be
// called.
int LinearCrdTransf2dInt::initialize(Node *nI, Node *nJ) {
    endNodeI = nI;
    endNodeJ = nJ;
    if (endNodeI == nullptr || endNodeJ == nullptr) {
        errorStream << "\nLinearCrdTransf2dInt::initialize";
        errorStream << "\ninvalid pointers to the element nodes\n";
        return -1;
    }
    return computeElemtLengthAndOrien();
}

int LinearCrdTransf2dInt::computeElemtLengthAndOrien() {
    const Vector &xI = endNodeI->getCoordinates();
    const Vector &xJ = endNodeJ->getCoordinates();
    const double dx = xJ(0) - xI(0) + offsetJ[0] - offsetI[0];
    const double dy = xJ(1) - xI(1) + offsetJ[1] - offsetI[1];
    length = std::sqrt(dx * dx + dy * dy);
    if (length == 0.0) {
        errorStream << "\nLinearCrdTransf2dInt::computeElemtLengthAndOrien: 0 length\n";
        return -2;
    }
    cosAlpha = dx / length;
    sinAlpha = dy / length;
    return 0;
}

// ub = T ug with the offsets: the offset ends move by the rotation times the offset
void LinearCrdTransf2dInt::formT(double T[3][6]) const {
    const double c = cosAlpha, s = sinAlpha, L = length;
    const double oIx = offsetI[0], oIy = offsetI[1], oJx = offsetJ[0], oJy = offsetJ[1];
    const double a = (c * oIx + s * oIy) / L, b = (c * oJx + s * oJy) / L;
    const double r0[6] = {-c, -s, c * oIy - s * oIx, c, s, s * oJx - c * oJy};
    const double r1[6] = {-s / L, c / L, 1.0 + a, s / L, -c / L, -b};
    const double r2[6] = {-s / L, c / L, a, s / L, -c / L, 1.0 - b};
    for (int j = 0; j < 6; j++) {
        T[0][j] = r0[j];
        T[1][j] = r1[j];
        T[2][j] = r2[j];
    }
}

// T depends on the geometry alone, which is why the same product serves displacements, increments,
// velocities, accelerations and sensitivities. Nothing is subtracted from the nodal values. The
// result is written into the caller's object and returned by reference.
const Vector &LinearCrdTransf2dInt::basicFrom(const Vector &dI, const Vector &dJ, Vector &result) const {
    double T[3][6];
    formT(T);
    const double u[6] = {dI(0), dI(1), dI(2), dJ(0), dJ(1), dJ(2)};
    for (int i = 0; i < 3; i++) {
        double sum = 0.0;
        for (int j = 0; j < 6; j++)
            sum += T[i][j] * u[j];
        result(i) = sum;
    }
    return result;
}

const Vector &LinearCrdTransf2dInt::getBasicTrialDisp() {
    return basicFrom(endNodeI->getTrialDisp(), endNodeJ->getTrialDisp(), work().trialDisp);
}

const Vector &LinearCrdTransf2dInt::getBasicIncrDisp() {
    return basicFrom(endNodeI->getStepDispIncrement(), endNodeJ->getStepDispIncrement(), work().incrDisp);
}

const Vector &LinearCrdTransf2dInt::getBasicIncrDeltaDisp() {
    return basicFrom(endNodeI->getIterationDispIncrement(), endNodeJ->getIterationDispIncrement(),
                     work().incrDeltaDisp);
}

const Vector &LinearCrdTransf2dInt::getBasicTrialVel() {
    return basicFrom(endNodeI->getTrialVel(), endNodeJ->getTrialVel(), work().trialVel);
}

const Vector &LinearCrdTransf2dInt::getBasicTrialAccel() {
    return basicFrom(endNodeI->getTrialAccel(), endNodeJ->getTrialAccel(), work().trialAccel);
}

// getDispSensitivity counts degrees of freedom from 1, hence i + 1. The geometry is held fixed
// here; the part that comes from a moving node coordinate is in getBasicTrialDispShapeSensitivity.
const Vector &LinearCrdTransf2dInt::getBasicDisplGradient(int gradNumber) {
    Vector dI(3), dJ(3);
    for (int i = 0; i < 3; i++) {
        dI(i) = endNodeI->getDispSensitivity(i + 1, gradNumber);
        dJ(i) = endNodeJ->getDispSensitivity(i + 1, gradNumber);
    }
    return basicFrom(dI, dJ, work().displGradient);
}

// Passes this object's chord, as measured between the offset ends, to the shared static helper. On
// false both callers return the vector they have already zeroed, so an element without an active
// coordinate gets a zero contribution.
bool LinearCrdTransf2dInt::coordinateDerivatives(double &dc, double &ds, double &dk, double &dsL, double &dcL) const {
    if (!LinearCrdTransf2d::chordCoordinateDerivatives(endNodeI->getCoordinateSensitivity(),
                                                       endNodeJ->getCoordinateSensitivity(), length, cosAlpha,
                                                       sinAlpha, dc, ds, dk, dsL, dcL))
        return false;
    if (hasOffsetI || hasOffsetJ) {
        errorStream << "ERROR: Currently a node offset cannot be used in ";
        errorStream << "\n";
        errorStream << " conjunction with random nodal coordinates.";
        errorStream << "\n";
    }
    return true;
}

// pg = R^T (-N, V, MI, N, -V, MJ) with V = (MI + MJ)/L: the direction cosines and V = e/L change
// with the coordinate (e = MI + MJ); the offset terms are left out.
const Vector &LinearCrdTransf2dInt::getGlobalResistingForceSensitivity(const Vector &pb, const Vector &) {
    Vector &r = work().forceSensitivity;
    r.Zero();
    double dc, ds, dk, dsL, dcL;
    if (!coordinateDerivatives(dc, ds, dk, dsL, dcL))
        return r;
    const double c = cosAlpha, s = sinAlpha;
    const double e = pb(1) + pb(2), V = e / length;
    const double pl[6] = {-pb(0), V, pb(1), pb(0), -V, pb(2)};
    LinearCrdTransf2d::chordForceRotationDerivative(pl, e, c, s, dc, ds, dk, r);
    return r;
}

// ub0 = c DX + s DY and ub1 = ub2 = (s DX - c DY)/L + rotations, DX, DY the relative end
// translations as the nodes carry them.
const Vector &LinearCrdTransf2dInt::getBasicTrialDispShapeSensitivity() {
    Vector &r = work().shapeSensitivity;
    r.Zero();
    double dc, ds, dk, dsL, dcL;
    if (!coordinateDerivatives(dc, ds, dk, dsL, dcL))
        return r;
    const Vector &uI = endNodeI->getTrialDisp();
    const Vector &uJ = endNodeJ->getTrialDisp();
    const double DX = uJ(0) - uI(0), DY = uJ(1) - uI(1);
    // The nodal rotations enter the basic rotations with a constant factor of one, so they have no
    // derivative and only the chord terms remain. These are equal for both ends, hence r(2) =
    // r(1).
    r(0) = dc * DX + ds * DY;
    r(1) = dsL * DX - dcL * DY;
    r(2) = r(1);
    return r;
}

const Vector &LinearCrdTransf2dInt::getGlobalResistingForce(const Vector &pb, const Vector &p0) {
    double T[3][6];
    formT(T);
    Vector &pg = work().force;
    for (int j = 0; j < 6; j++)
        pg(j) = T[0][j] * pb(0) + T[1][j] * pb(1) + T[2][j] * pb(2);
    // member-load reactions in local axes (axial at I, transverse at I and J), moved to the nodes
    const double c = cosAlpha, s = sinAlpha;
    // p0 holds three values, but they land in slots 0, 1 and 4 of the six local end forces; the
    // axial reaction is carried wholly by end I.
    const double pl[6] = {p0(0), p0(1), 0.0, 0.0, p0(2), 0.0};
    double add[6] = {c * pl[0] - s * pl[1], s * pl[0] + c * pl[1], 0.0, c * pl[3] - s * pl[4], s * pl[3] + c * pl[4],
                     0.0};
    // Moment of the end force about the node, ox Fy - oy Fx, in global axes because the offsets
    // are global. An offset of (0.5, 0) and a vertical reaction of -10 add 0.5 * -10 = -5. It has
    // to follow the rotation of pl, since it reads the rotated components.
    add[2] = offsetI[0] * add[1] - offsetI[1] * add[0];
    add[5] = offsetJ[0] * add[4] - offsetJ[1] * add[3];
    for (int j = 0; j < 6; j++)
        pg(j) += add[j];
    return pg;
}

// The basic force is ignored: with a fixed geometry there is no geometric stiffness term. kb is
// read in full, so an unsymmetric basic stiffness keeps its form.
const Matrix &LinearCrdTransf2dInt::getGlobalStiffMatrix(const Matrix &kb, const Vector &) {
    double T[3][6];
    formT(T);
    Matrix &kg = work().kg;
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 6; j++) {
            double sum = 0.0;
            for (int a = 0; a < 3; a++)
                for (int b = 0; b < 3; b++)
                    sum += T[a][i] * kb(a, b) * T[b][j];
            kg(i, j) = sum;
        }
    return kg;
}

// The vector passed is a dummy, as the force argument is not read. The call also rewrites the
// matrix returned by getGlobalStiffMatrix, so a tangent held by reference does not survive it.
const Matrix &LinearCrdTransf2dInt::getInitialGlobalStiffMatrix(const Matrix &kb) {
    Matrix &kg0 = work().kg0;
    kg0 = getGlobalStiffMatrix(kb, Vector(3));
    return kg0;
}

// xl(0) is a distance along the chord measured from the offset end I, not a fraction of the
// length; xl(1) is the distance normal to it.
const Vector &LinearCrdTransf2dInt::getPointGlobalCoordFromLocal(const Vector &xl) {
    const Vector &xI = endNodeI->getCoordinates();
    Vector &xg = work().point;
    xg(0) = xI(0) + offsetI[0] + cosAlpha * xl(0) - sinAlpha * xl(1);
    xg(1) = xI(1) + offsetI[1] + sinAlpha * xl(0) + cosAlpha * xl(1);
    return xg;
}

const Vector &LinearCrdTransf2dInt::getPointGlobalDisplFromBasic(double xi, const Vector &uxb) {
    const Vector &dI = endNodeI->getTrialDisp();
    const Vector &dJ = endNodeJ->getTrialDisp();
    const double c = cosAlpha, s = sinAlpha;
    const double axI = c * dI(0) + s * dI(1) + (s * offsetI[0] - c * offsetI[1]) * dI(2);
    const double trI = -s * dI(0) + c * dI(1) + (c * offsetI[0] + s * offsetI[1]) * dI(2);
    const double trJ = -s * dJ(0) + c * dJ(1) + (c * offsetJ[0] + s * offsetJ[1]) * dJ(2);
    const double ax = axI + uxb(0);
    const double tr = (1.0 - xi) * trI + xi * trJ + uxb(1);
    Vector &ug = work().pointDispl;
    ug(0) = c * ax - s * tr;
    ug(1) = s * ax + c * tr;
    return ug;
}

// Nodal displacements in chord axes, two translations and a rotation per end. No chord rotation is
// removed, so rigid body motion is still contained, unlike in the basic displacements.
const Vector &LinearCrdTransf2dInt::getLocalTrialDisplacements() {
    const Vector &uI = endNodeI->getTrialDisp();
    const Vector &uJ = endNodeJ->getTrialDisp();
    const double c = cosAlpha, s = sinAlpha;
    Vector &ul = work().localDisp;
    ul(0) = c * uI(0) + s * uI(1);
    ul(1) = -s * uI(0) + c * uI(1);
    ul(2) = uI(2);
    ul(3) = c * uJ(0) + s * uJ(1);
    ul(4) = -s * uJ(0) + c * uJ(1);
    ul(5) = uJ(2);
    return ul;
}

// Transpose of the rotation in getLocalTrialDisplacements, so work is the same in both systems. On
// a vertical chord (c = 0, s = 1) a local axial force of 10 becomes a global y force of 10.
const Vector &LinearCrdTransf2dInt::getGlobalForceFromLocal(const Vector &pl) {
    const double c = cosAlpha, s = sinAlpha;
    Vector &pg = work().localForce;
    pg(0) = c * pl(0) - s * pl(1);
    pg(1) = s * pl(0) + c * pl(1);
    pg(2) = pl(2);
    pg(3) = c * pl(3) - s * pl(4);
    pg(4) = s * pl(3) + c * pl(4);
    pg(5) = pl(5);
    return pg;
}

// Forms kg = R^T kl R, where R takes global to local components. kg must be a different matrix
// from kl, because entries of kl are still read after the first entries of kg are written.
void LinearCrdTransf2dInt::rotate(const Matrix &kl, Matrix &kg) const {
    const double c = cosAlpha, s = sinAlpha;
    double R[6][6] = {};
    R[0][0] = R[1][1] = R[3][3] = R[4][4] = c;
    R[0][1] = R[3][4] = s;
    R[1][0] = R[4][3] = -s;
    R[2][2] = R[5][5] = 1.0;
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 6; j++) {
            double sum = 0.0;
            for (int a = 0; a < 6; a++) {
                // R is mostly zeros, so leaving out the zero factors saves the inner loop without
                // changing the sum.
                if (R[a][i] == 0.0)
                    continue;
                for (int b = 0; b < 6; b++)
                    sum += R[a][i] * kl(a, b) * R[b][j];
            }
            kg(i, j) = sum;
        }
}

const Matrix &LinearCrdTransf2dInt::getGlobalTangentFromLocal(const Matrix &kl) {
    rotate(kl, work().kgLocal);
    return work().kgLocal;
}

const Matrix &LinearCrdTransf2dInt::getGlobalInitialTangentFromLocal(const Matrix &kl) {
    rotate(kl, work().kg0Local);
    return work().kg0Local;
}

void LinearCrdTransf2dInt::Print(TVL_Stream &s, int) {
    s << "\nCrdTransf: " << getTag() << " Type: LinearCrdTransf2dInt";
    if (hasOffsetI)
        s << "\tnodeI Offset: " << offsetI[0] << " " << offsetI[1] << "\n";
    if (hasOffsetJ)
        s << "\tnodeJ Offset: " << offsetJ[0] << " " << offsetJ[1] << "\n";
}

// Record: one Vector of 10 (tag, L, then for each end a flag and its offset). The direction cosines
// follow from the element's initialize.
int LinearCrdTransf2dInt::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(10);
    // The vector is static and shared by all objects; without clearing it, the offsets of a
    // previously sent object would stay in the record of one that has none.
    data.Zero();
    data(0) = getTag();
    data(1) = length;
    if (hasOffsetI) {
        data(2) = 1.0;
        data(3) = offsetI[0];
        data(4) = offsetI[1];
    }
    if (hasOffsetJ) {
        data(6) = 1.0;
        data(7) = offsetJ[0];
        data(8) = offsetJ[1];
    }
    int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "LinearCrdTransf2dInt::sendSelf - failed to send Vector\n";
    return res;
}

// A failure of the channel keeps its own negative code, while a record that arrives but does not
// hold valid values gives -1. All checks come before the first assignment, so a rejected record
// leaves the object as it was.
int LinearCrdTransf2dInt::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(10);
    int res = theChannel.recvVector(getDbTag(), commitTag, data);
    int tag;
    if (res < 0 || !RecordChecks::storedInt(data, 0, tag)) {
        errorStream << "LinearCrdTransf2dInt::recvSelf - failed to receive Vector\n";
        return res < 0 ? res : -1;
    }
    // A length of zero is accepted, since an object sent before its initialize carries that value.
    // Slots 5 and 9 of the record are not used.
    if (!RecordChecks::checkedDouble(data(1), "LinearCrdTransf2dInt", tag, "length", RecordChecks::nonNegative) ||
        !RecordChecks::finiteEntries(data, "LinearCrdTransf2dInt", tag, "joint offset", 3, 5) ||
        !RecordChecks::finiteEntries(data, "LinearCrdTransf2dInt", tag, "joint offset", 7, 9))
        return -1;
    setTag(tag);
    length = data(1);
    hasOffsetI = data(2) == 1.0;
    if (hasOffsetI) {
        offsetI[0] = data(3);
        offsetI[1] = data(4);
    }
    hasOffsetJ = data(6) == 1.0;
    if (hasOffsetJ) {
        offsetJ[0] = data(7);
        offsetJ[1] = data(8);
    }
    return res;
}
