/*
 * Splits the motion of a plane beam into the rigid motion of its chord and three basic
 * deformations, the elongation and two end rotations relative to the chord, and takes basic forces
 * and stiffness back to the six global DOFs. initialize fixes the undeformed chord and must come
 * first. update then reads the nodes' trial displacements and sets the deformed chord, the turned
 * joint offsets and the basic displacements, from which the force, stiffness, velocity and
 * acceleration methods work. Several results are references into one work object shared by all
 * transformations, so they must be used or copied before the next such call.
 */
#include "element/crdtransf/CorotCrdTransf2d.h"

#include <cmath>

#include "channel/Channel.h"
#include "core/Matrix.h"
#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Node.h"

namespace {
// Class-wide work objects of CorotCrdTransf2d.
struct CorotWork2d {
    Vector force{6};
    Vector incrDisp{3};
    Vector incrDeltaDisp{3};
    Vector trialVel{3};
    Vector trialAccel{3};
    Vector pointCoord{3};
    Vector pointDispl{3};
    Vector displGradient{3};
    Vector shapeGradient{6};
    Vector shapeSensitivity{3};
    Matrix kl{6, 6};
    // the global stiffness that both the tangent and the initial stiffness fill: a reference from
    // either holds until the next call of either
    Matrix kg{6, 6};
};
CorotWork2d &work() {
    static CorotWork2d w;
    return w;
}

double *readOffset(const Vector &v, Vector &target, const char *end) {
    // A vector of another size is reported and leaves target as it was; the constructor carries
    // on.
    if (v.Size() != 2) {
        errorStream << "CorotCrdTransf2d::CorotCrdTransf2d:  Invalid rigid joint offset vector for node " << end
                    << "\n";
        errorStream << "Size must be 2\n";
        return nullptr;
    }
    target = v;
    return nullptr;
}

// R(r) o, the arm o turned by the rotation r; cos r - 1 = -2 sin^2(r/2) keeps the small turns exact
void turnOffset(const Vector &o, double r, double out[2]) {
    // Positive r turns counterclockwise: o = (0, 1) with r = pi/2 gives cm1 = -1 and sr = 1, so
    // out = (-1, 0).
    const double h = std::sin(0.5 * r), cm1 = -2.0 * h * h, sr = std::sin(r);
    out[0] = o(0) + cm1 * o(0) - sr * o(1);
    out[1] = o(1) + sr * o(0) + cm1 * o(1);
}

void offsetWarning() {
    errorStream << "ERROR: Currently a node offset cannot be used in " << "\n"
                << " conjunction with random nodal coordinates." << "\n";
}
}  // namespace

CorotCrdTransf2d::CorotCrdTransf2d(int tag, const Vector &rigJntOffsetI, const Vector &rigJntOffsetJ)
    : CrdTransf(tag, 3), endNodeI(nullptr), endNodeJ(nullptr), jointOffsetI(2), jointOffsetJ(2), cosAlpha(0),
      sinAlpha(0), cosChordRotation(0), sinChordRotation(0), length(0), currentLength(0), chordDx(0), chordDy(0),
      chordDvx(0), chordDvy(0), chordDax(0), chordDay(0), basicDisp(3), basicDispCommit(3), basicDispPrev(3),
      initialDispI(nullptr), initialDispJ(nullptr), initialDispRead(false), hasJointOffsets(false),
      turnedOffsetI{0.0, 0.0}, turnedOffsetJ{0.0, 0.0} {
    readOffset(rigJntOffsetI, jointOffsetI, "I");
    readOffset(rigJntOffsetJ, jointOffsetJ, "J");
    // Follows readOffset, since a refused vector leaves its offset unchanged. The flag lets
    // transformations without offsets skip the arm terms everywhere.
    hasJointOffsets = jointOffsetI.Norm() != 0.0 || jointOffsetJ.Norm() != 0.0;
    resetTurnedOffsets();
}

CorotCrdTransf2d::CorotCrdTransf2d()
    : CrdTransf(0, 3), endNodeI(nullptr), endNodeJ(nullptr), jointOffsetI(2), jointOffsetJ(2), cosAlpha(0),
      sinAlpha(0), cosChordRotation(0), sinChordRotation(0), length(0), currentLength(0), chordDx(0), chordDy(0),
      chordDvx(0), chordDvy(0), chordDax(0), chordDay(0), basicDisp(3), basicDispCommit(3), basicDispPrev(3),
      initialDispI(nullptr), initialDispJ(nullptr), initialDispRead(false), hasJointOffsets(false),
      turnedOffsetI{0.0, 0.0}, turnedOffsetJ{0.0, 0.0} {}

// Sets the arms to their unturned position, which holds until update turns them with the node
// rotations.
void CorotCrdTransf2d::resetTurnedOffsets() {
    for (int i = 0; i < 2; i++) {
        turnedOffsetI[i] = jointOffsetI(i);
        turnedOffsetJ[i] = jointOffsetJ(i);
    }
}

CorotCrdTransf2d::~CorotCrdTransf2d() {
    delete[] initialDispI;
    delete[] initialDispJ;
}

// The copy points to the same nodes but gets its own arrays of start displacements, because each
// destructor deletes its own. The constructor has already derived hasJointOffsets from the
// offsets.
CrdTransf *CorotCrdTransf2d::getCopy2d() {
    CorotCrdTransf2d *copy = new CorotCrdTransf2d(getTag(), jointOffsetI, jointOffsetJ);
    copy->endNodeI = endNodeI;
    copy->endNodeJ = endNodeJ;
    copy->cosAlpha = cosAlpha;
    copy->sinAlpha = sinAlpha;
    copy->cosChordRotation = cosChordRotation;
    copy->sinChordRotation = sinChordRotation;
    copy->length = length;
    copy->currentLength = currentLength;
    copy->basicDisp = basicDisp;
    copy->basicDispCommit = basicDispCommit;
    for (int i = 0; i < 2; i++) {
        copy->turnedOffsetI[i] = turnedOffsetI[i];
        copy->turnedOffsetJ[i] = turnedOffsetJ[i];
    }
    // the start displacements, once read: the copy measures from the same start
    if (initialDispI != nullptr)
        copy->initialDispI = new double[3]{initialDispI[0], initialDispI[1], initialDispI[2]};
    if (initialDispJ != nullptr)
        copy->initialDispJ = new double[3]{initialDispJ[0], initialDispJ[1], initialDispJ[2]};
    // Without this flag, initialize on the copy would read the nodes again and could take a later
    // displacement as the start.
    copy->initialDispRead = initialDispRead;
    return copy;
}

int CorotCrdTransf2d::initialize(Node *nodeIPointer, Node *nodeJPointer) {
    endNodeI = nodeIPointer;
    endNodeJ = nodeJPointer;
    if (endNodeI == nullptr || endNodeJ == nullptr) {
        errorStream << "\nCorotCrdTransf2d::initialize";
        errorStream << "\ninvalid pointers to the element nodes\n";
        return -1;
    }
    // The start displacements are read once. A repeated initialize keeps the first ones, so
    // deformation is still measured from the state in which the element was attached.
    if (!initialDispRead) {
        Node *nodes[2] = {endNodeI, endNodeJ};
        double **targets[2] = {&initialDispI, &initialDispJ};
        for (int k = 0; k < 2; k++) {
            const Vector &d = nodes[k]->getDisp();
            // One nonzero component is enough to store all three. A node without displacement
            // keeps a null pointer, which the other methods take as a zero start.
            for (int i = 0; i < 3; i++)
                if (d(i) != 0.0) {
                    *targets[k] = new double[3]{d(0), d(1), d(2)};
                    // Leaves after the first nonzero component; going on would allocate the array
                    // again and lose the first one.
                    break;
                }
        }
        initialDispRead = true;
    }
    return compElemtLengthAndOrien();
}

// Finds length and direction of the undeformed chord, which runs between the outer ends of the
// joint offsets and includes the start displacements. A chord of (3, 4) gives length 5, cosAlpha
// 0.6 and sinAlpha 0.8.
int CorotCrdTransf2d::compElemtLengthAndOrien() {
    const Vector &xI = endNodeI->getCoordinates();
    const Vector &xJ = endNodeJ->getCoordinates();
    double dx = xJ(0) - xI(0);
    double dy = xJ(1) - xI(1);
    if (hasJointOffsets) {
        dx += jointOffsetJ(0) - jointOffsetI(0);
        dy += jointOffsetJ(1) - jointOffsetI(1);
    }
    if (initialDispI != nullptr) {
        dx -= initialDispI[0];
        dy -= initialDispI[1];
    }
    if (initialDispJ != nullptr) {
        dx += initialDispJ[0];
        dy += initialDispJ[1];
    }
    length = std::sqrt(dx * dx + dy * dy);
    // Tested before the divisions, so the direction cosines are not overwritten with undefined
    // values.
    if (length == 0.0) {
        errorStream << "\nCorotCrdTransf2d::compElemtLengthAndOrien: 0 length\n";
        return -2;
    }
    cosAlpha = dx / length;
    sinAlpha = dy / length;
    return 0;
}

// Expresses end values in the axes of the undeformed chord. With trialState true, the vectors are
// displacements: the start is taken off, and turnedOffsetI and turnedOffsetJ are updated on the
// way. Velocities and accelerations pass false, as the constant start displacements have no rate.
void CorotCrdTransf2d::localDisplacements(const Vector &dI, const Vector &dJ, bool trialState, double ul[6]) {
    double ug[6] = {dI(0), dI(1), dI(2), dJ(0), dJ(1), dJ(2)};
    if (trialState) {
        if (initialDispI != nullptr)
            for (int i = 0; i < 3; i++)
                ug[i] -= initialDispI[i];
        if (initialDispJ != nullptr)
            for (int i = 0; i < 3; i++)
                ug[3 + i] -= initialDispJ[i];
        // The start rotations are already taken off, so the arms turn by the rotation since the
        // start.
        if (hasJointOffsets) {
            // the arms turn with their nodes: an end moves by u + (R(r) - I) o
            turnOffset(jointOffsetI, ug[2], turnedOffsetI);
            turnOffset(jointOffsetJ, ug[5], turnedOffsetJ);
            ug[0] += turnedOffsetI[0] - jointOffsetI(0);
            ug[1] += turnedOffsetI[1] - jointOffsetI(1);
            ug[3] += turnedOffsetJ[0] - jointOffsetJ(0);
            ug[4] += turnedOffsetJ[1] - jointOffsetJ(1);
        }
    }
    // These are the fixed undeformed axes; the rotation of the deformed chord is handled later
    // through cosChordRotation and sinChordRotation.
    const double c = cosAlpha, s = sinAlpha;
    ul[0] = c * ug[0] + s * ug[1];
    ul[1] = -s * ug[0] + c * ug[1];
    ul[2] = ug[2];
    ul[3] = c * ug[3] + s * ug[4];
    ul[4] = -s * ug[3] + c * ug[4];
    ul[5] = ug[5];
}

int CorotCrdTransf2d::compElemtLengthAndOrientWRTLocalSystem(const double ul[6]) {
    // The undeformed chord lies along local x, so length is added to dx alone. With length 4, no
    // relative axial motion and a relative transverse motion of 3, the chord is (4, 3), its length
    // 5, its cosine 0.8 and its sine 0.6.
    const double dy = ul[4] - ul[1];
    const double dx = ul[3] - ul[0] + length;
    const double Ln = std::sqrt(dx * dx + dy * dy);
    // a chord collapsed to roundoff of the undeformed length has no direction either: the update
    // fails and the last chord stands, so that forces asked for after the failure stay finite
    if (Ln <= 1.0e-14 * length) {
        errorStream << "\nCorotCrdTransf2d::compElemtLengthAndOrientWRTLocalSystem: 0 length\n";
        return -2;
    }
    // The members change only after the length test, and together, so chord, length and direction
    // always belong to the same state.
    chordDx = dx;
    chordDy = dy;
    currentLength = Ln;
    cosChordRotation = chordDx / currentLength;
    sinChordRotation = chordDy / currentLength;
    return 0;
}

void CorotCrdTransf2d::computeBasicDisp(const double ul[6]) {
    // atan2 needs both sine and cosine to place the angle in the right quadrant, between -pi and
    // pi. For the chord (4, 3) from length 4 the elongation is 1 and the rotation about 0.6435, so
    // an end rotation of 0.7 leaves about 0.0565 as deformation.
    const double rotation = std::atan2(sinChordRotation, cosChordRotation);
    basicDisp(0) = currentLength - length;
    basicDisp(1) = ul[2] - rotation;
    basicDisp(2) = ul[5] - rotation;
}

int CorotCrdTransf2d::update() {
    // Before initialize has supplied both nodes there is nothing to read, and the state stays as
    // it is.
    if (endNodeI == nullptr || endNodeJ == nullptr)
        return -1;
    double ul[6];
    localDisplacements(endNodeI->getTrialDisp(), endNodeJ->getTrialDisp(), true, ul);
    // A chord collapsed to zero length has no direction: the state cannot be determined.
    const int status = compElemtLengthAndOrientWRTLocalSystem(ul);
    // Saved before computeBasicDisp overwrites it, so getBasicIncrDeltaDisp gives the change made
    // by the latest update. A second update at the same displacements therefore makes that change
    // zero.
    basicDispPrev = basicDisp;
    computeBasicDisp(ul);
    return status;
}

double CorotCrdTransf2d::getUndeformedLength() { return length; }

double CorotCrdTransf2d::getCurrentLength() { return currentLength; }

int CorotCrdTransf2d::commitState() {
    basicDispCommit = basicDisp;
    return 0;
}

int CorotCrdTransf2d::revertToLastCommit() {
    // update saves this value as basicDispPrev and then recomputes basicDisp from the nodes' trial
    // displacements. The nodes must be back at their committed state first for the result to be
    // the committed one.
    basicDisp = basicDispCommit;
    update();
    return 0;
}

int CorotCrdTransf2d::revertToStart() {
    // As in revertToLastCommit, zero ends up in basicDispPrev, and basicDisp follows from whatever
    // trial displacements the nodes hold.
    basicDisp.Zero();
    update();
    return 0;
}

const Vector &CorotCrdTransf2d::getBasicTrialDisp() { return basicDisp; }

const Vector &CorotCrdTransf2d::getBasicIncrDisp() {
    Vector &r = work().incrDisp;
    for (int i = 0; i < 3; i++)
        r(i) = basicDisp(i) - basicDispCommit(i);
    return r;
}

const Vector &CorotCrdTransf2d::getBasicIncrDeltaDisp() {
    Vector &r = work().incrDeltaDisp;
    for (int i = 0; i < 3; i++)
        r(i) = basicDisp(i) - basicDispPrev(i);
    return r;
}

// Time derivative of the basic displacements, using the chord of the latest update, so update must
// have run for the current displacements.
const Vector &CorotCrdTransf2d::getBasicTrialVel() {
    double ulv[6];
    localDisplacements(endNodeI->getTrialVel(), endNodeJ->getTrialVel(), false, ulv);
    chordDvx = ulv[3] - ulv[0];
    chordDvy = ulv[4] - ulv[1];
    const double Ln = currentLength;
    // Angular velocity of the chord, the cross product of chord and relative end velocity over Ln
    // squared. Chord (4, 3) with relative velocity (0, 5) gives 20 / 25 = 0.8, and an elongation
    // rate of 15 / 5 = 3.
    const double w = (chordDx * chordDvy - chordDvx * chordDy) / (Ln * Ln);
    Vector &r = work().trialVel;
    r(0) = (chordDx * chordDvx + chordDy * chordDvy) / Ln;
    r(1) = ulv[2] - w;
    r(2) = ulv[5] - w;
    return r;
}

const Vector &CorotCrdTransf2d::getBasicTrialAccel() {
    double ulv[6], ula[6];
    localDisplacements(endNodeI->getTrialVel(), endNodeJ->getTrialVel(), false, ulv);
    chordDvx = ulv[3] - ulv[0];
    chordDvy = ulv[4] - ulv[1];
    localDisplacements(endNodeI->getTrialAccel(), endNodeJ->getTrialAccel(), false, ula);
    chordDax = ula[3] - ula[0];
    chordDay = ula[4] - ula[1];
    const double dx = chordDx, dy = chordDy, dvx = chordDvx, dvy = chordDvy, dax = chordDax, day = chordDay;
    const double Ln = currentLength;
    // p is the chord times the relative velocity and q their cross product, so p / Ln is the
    // elongation rate and q / Ln^2 the angular velocity.
    const double p = dx * dvx + dy * dvy;
    const double q = dx * dvy - dvx * dy;
    Vector &r = work().trialAccel;
    // Second derivative of the chord length. For chord (4, 3), relative velocity (0, 5) and no
    // acceleration it is 25 / 5 - 225 / 125 = 3.2, which is the transverse speed 4 squared over
    // Ln.
    r(0) = (dvx * dvx + dx * dax + dy * day + dvy * dvy) / Ln - p * p / (Ln * Ln * Ln);
    r(1) = 2.0 * q * p / (Ln * Ln * Ln * Ln) + ula[2] - (dx * day - dy * dax) / (Ln * Ln);
    // r(1) - ula[2] is minus the angular acceleration of the chord, which both ends share.
    r(2) = ula[5] + r(1) - ula[2];
    return r;
}

// T is the derivative of the basic displacements with respect to the local end displacements, at
// the current chord. Its transpose turns basic forces into local end forces, so the same matrix
// serves force and stiffness. With Ln = 5 along local x, an end moment pb(1) = 10 gives transverse
// forces of 2 and -2.
void CorotCrdTransf2d::fillBasicToLocal(double T[3][6]) const {
    const double cA = cosChordRotation, sA = sinChordRotation, Ln = currentLength;
    const double row0[6] = {-cA, -sA, 0.0, cA, sA, 0.0};
    const double row1[6] = {-sA / Ln, cA / Ln, 1.0, sA / Ln, -cA / Ln, 0.0};
    const double row2[6] = {-sA / Ln, cA / Ln, 0.0, sA / Ln, -cA / Ln, 1.0};
    for (int j = 0; j < 6; j++) {
        T[0][j] = row0[j];
        T[1][j] = row1[j];
        T[2][j] = row2[j];
    }
}

const Vector &CorotCrdTransf2d::getGlobalResistingForce(const Vector &pb, const Vector &p0) {
    double T[3][6];
    fillBasicToLocal(T);
    double pl[6];
    for (int j = 0; j < 6; j++)
        pl[j] = T[0][j] * pb(0) + T[1][j] * pb(1) + T[2][j] * pb(2);
    pl[0] += p0(0);
    pl[1] += p0(1);
    pl[4] += p0(2);
    const double c = cosAlpha, s = sinAlpha;
    Vector &pg = work().force;
    pg(0) = c * pl[0] - s * pl[1];
    pg(1) = s * pl[0] + c * pl[1];
    pg(2) = pl[2];
    pg(3) = c * pl[3] - s * pl[4];
    pg(4) = s * pl[3] + c * pl[4];
    pg(5) = pl[5];
    // Comes last because the moments use the finished global end forces, including the share of
    // p0. An arm (0, 1) under a force (2, 0) adds 0 * 0 - 1 * 2 = -2.
    if (hasJointOffsets) {
        // the moment of an end force about its node, through the turned arm
        pg(2) += turnedOffsetI[0] * pg(1) - turnedOffsetI[1] * pg(0);
        pg(5) += turnedOffsetJ[0] * pg(4) - turnedOffsetJ[1] * pg(3);
    }
    return pg;
}

// Adds the change of the transposed T at fixed basic forces. kl must already hold the material
// part, as the terms are summed into it. The addition is symmetric and vanishes when pb is zero.
void CorotCrdTransf2d::addLocalGeometricStiff(const Vector &pb, Matrix &kl) const {
    const double cA = cosChordRotation, sA = sinChordRotation, Ln = currentLength;
    const double z[6] = {-sA, cA, 0.0, sA, -cA, 0.0};
    const double r[6] = {-cA, -sA, 0.0, cA, sA, 0.0};
    // Tension stiffens the chord sideways: pb(0) = 10 and Ln = 5 give a = 2, so for a chord along
    // local x and no end moments kl(1, 1) gains 2 and kl(1, 4) loses 2.
    const double a = pb(0) / Ln;
    const double b = -(pb(1) + pb(2)) / (Ln * Ln);
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 6; j++)
            kl(i, j) += a * z[i] * z[j] + b * (r[i] * z[j] + z[i] * r[j]);
}

// oI and oJ are the arms from node to beam end: a small node rotation r moves the end by (-r oy, r
// ox). The tangent passes the turned arms and the initial stiffness the unturned ones.
void CorotCrdTransf2d::localToGlobal(const Matrix &kl, const double oI[2], const double oJ[2], Matrix &kg) const {
    // kg = R^T kl R with R the block rotation of step 4 of update, then the offset transformation
    const double c = cosAlpha, s = sinAlpha;
    double R[6][6] = {};
    R[0][0] = c, R[0][1] = s, R[1][0] = -s, R[1][1] = c, R[2][2] = 1.0;
    R[3][3] = c, R[3][4] = s, R[4][3] = -s, R[4][4] = c, R[5][5] = 1.0;
    if (hasJointOffsets) {
        // R Toff: columns 2 and 5 pick up the offset terms
        R[0][2] = -c * oI[1] + s * oI[0];
        R[1][2] = s * oI[1] + c * oI[0];
        R[3][5] = -c * oJ[1] + s * oJ[0];
        R[4][5] = s * oJ[1] + c * oJ[0];
    }
    double tmp[6][6];
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 6; j++) {
            double sum = 0.0;
            for (int k = 0; k < 6; k++)
                sum += kl(i, k) * R[k][j];
            tmp[i][j] = sum;
        }
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 6; j++) {
            double sum = 0.0;
            for (int k = 0; k < 6; k++)
                sum += R[k][i] * tmp[k][j];
            kg(i, j) = sum;
        }
}

// Sums the material part T^T kb T and the geometric part in local axes, then turns the result to
// global axes. pb has to be the basic forces of the state that update last set, or the tangent
// does not match the resisting force.
const Matrix &CorotCrdTransf2d::getGlobalStiffMatrix(const Matrix &kb, const Vector &pb) {
    double T[3][6];
    fillBasicToLocal(T);
    Matrix &kl = work().kl;
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 6; j++) {
            double sum = 0.0;
            for (int a = 0; a < 3; a++)
                for (int b = 0; b < 3; b++)
                    sum += T[a][i] * kb(a, b) * T[b][j];
            kl(i, j) = sum;
        }
    addLocalGeometricStiff(pb, kl);
    Matrix &kg = work().kg;
    // Assigns every entry of kg, so the arm terms below can only be added afterwards.
    localToGlobal(kl, turnedOffsetI, turnedOffsetJ, kg);
    if (hasJointOffsets) {
        // an arm turning under its end force f: d2(R o)/dr2 = -R o, so K(r, r) gains -f . (R o)
        double pl[6];
        for (int j = 0; j < 6; j++)
            pl[j] = T[0][j] * pb(0) + T[1][j] * pb(1) + T[2][j] * pb(2);
        // The local end forces are turned to global axes because the turned arms are global
        // vectors.
        const double c = cosAlpha, s = sinAlpha;
        const double fI[2] = {c * pl[0] - s * pl[1], s * pl[0] + c * pl[1]};
        const double fJ[2] = {c * pl[3] - s * pl[4], s * pl[3] + c * pl[4]};
        kg(2, 2) -= fI[0] * turnedOffsetI[0] + fI[1] * turnedOffsetI[1];
        kg(5, 5) -= fJ[0] * turnedOffsetJ[0] + fJ[1] * turnedOffsetJ[1];
    }
    return kg;
}

const Matrix &CorotCrdTransf2d::getInitialGlobalStiffMatrix(const Matrix &kb) {
    const double L = length;
    // This is the T of fillBasicToLocal for an undeformed chord, with cosine 1, sine 0 and Ln =
    // length. No forces act in that state, so no geometric part follows.
    const double T[3][6] = {{-1, 0, 0, 1, 0, 0}, {0, 1 / L, 1, 0, -1 / L, 0}, {0, 1 / L, 0, 0, -1 / L, 1}};
    Matrix &kl = work().kl;
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 6; j++) {
            double sum = 0.0;
            for (int a = 0; a < 3; a++)
                for (int b = 0; b < 3; b++)
                    sum += T[a][i] * kb(a, b) * T[b][j];
            kl(i, j) = sum;
        }
    Matrix &kg = work().kg;
    // Unturned arms, so the initial stiffness does not depend on the latest update.
    const double oI[2] = {jointOffsetI(0), jointOffsetI(1)};
    const double oJ[2] = {jointOffsetJ(0), jointOffsetJ(1)};
    localToGlobal(kl, oI, oJ, kg);
    return kg;
}

const Vector &CorotCrdTransf2d::getPointGlobalCoordFromLocal(const Vector &) {
    errorStream << " CorotCrdTransf2d::getPointGlobalCoordFromLocal: not implemented yet";
    Vector &r = work().pointCoord;
    r.Zero();
    return r;
}

const Vector &CorotCrdTransf2d::getPointGlobalDisplFromBasic(double, const Vector &) {
    errorStream << " CorotCrdTransf2d::getPointGlobalDisplFromBasic: not implemented yet";
    Vector &r = work().pointDispl;
    r.Zero();
    return r;
}

// ---- shape sensitivity: derivatives with respect to one nodal coordinate ----

bool CorotCrdTransf2d::hasShapeSensitivity() {
    // Coordinate number 0 means the node takes no part in the sensitivity; the methods below take
    // 1 as x and 2 as y.
    return endNodeI->getCoordinateSensitivity() != 0 || endNodeJ->getCoordinateSensitivity() != 0;
}

double CorotCrdTransf2d::getLengthGradient() {
    const int kI = endNodeI->getCoordinateSensitivity();
    const int kJ = endNodeJ->getCoordinateSensitivity();
    if (kI == 0 && kJ == 0)
        return 0.0;
    if (hasJointOffsets)
        offsetWarning();
    // end I is tested first and decides when both ends report a coordinate
    if (kI == 1)
        return -cosAlpha;
    if (kI == 2)
        return -sinAlpha;
    if (kJ == 1)
        return cosAlpha;
    if (kJ == 2)
        return sinAlpha;
    return 0.0;
}

double CorotCrdTransf2d::getInverseLengthGradient() {
    const int kI = endNodeI->getCoordinateSensitivity();
    const int kJ = endNodeJ->getCoordinateSensitivity();
    if (kI == 0 && kJ == 0)
        return 0.0;
    if (hasJointOffsets)
        offsetWarning();
    // Follows from d(1/L) = -dL / L^2: with length 5, moving end J along x gives -0.6 / 25 =
    // -0.024.
    const double L2 = length * length;
    if (kI == 1)
        return cosAlpha / L2;
    if (kI == 2)
        return sinAlpha / L2;
    if (kJ == 1)
        return -cosAlpha / L2;
    if (kJ == 2)
        return -sinAlpha / L2;
    return 0.0;
}

// Derivatives dc, ds of the direction cosines; end J overrides end I.
bool CorotCrdTransf2d::chordDerivative(double &dc, double &ds) {
    const int kI = endNodeI->getCoordinateSensitivity();
    const int kJ = endNodeJ->getCoordinateSensitivity();
    // Cleared first, so callers can use dc and ds without testing the result when no coordinate is
    // selected.
    dc = ds = 0.0;
    const double dL = getLengthGradient();
    const double c = cosAlpha, s = sinAlpha, L = length;
    if (kI == 1) {
        dc = -1.0 / L - c * dL / L;
        ds = -s * dL / L;
    } else if (kI == 2) {
        dc = -c * dL / L;
        ds = -1.0 / L - s * dL / L;
    }
    // Quotient rule on dx / L and dy / L. For chord (3, 4), moving end J along x gives dc = 0.2 -
    // 0.072 = 0.128 and ds = -0.096; c dc + s ds is then zero, as it must be for a unit vector.
    if (kJ == 1) {
        dc = 1.0 / L - c * dL / L;
        ds = -s * dL / L;
    } else if (kJ == 2) {
        dc = -c * dL / L;
        ds = 1.0 / L - s * dL / L;
    }
    return kI != 0 || kJ != 0;
}

// Total derivative of the basic displacements: the part from the nodes' displacement sensitivities
// plus, when a nodal coordinate is selected, the part from the changing chord.
const Vector &CorotCrdTransf2d::getBasicDisplGradient(int gradNumber) {
    Vector &r = work().displGradient;
    r.Zero();
    // Brings the chord members to the current trial displacements, as the derivatives below use
    // them. It also moves basicDisp into basicDispPrev.
    update();
    const double dL = getLengthGradient();
    double dc, ds;
    const bool active = chordDerivative(dc, ds);
    const Vector &uI = endNodeI->getTrialDisp();
    const Vector &uJ = endNodeJ->getTrialDisp();
    const double ug[6] = {uI(0), uI(1), uI(2), uJ(0), uJ(1), uJ(2)};
    double dug[6];
    for (int i = 0; i < 3; i++) {
        // The node counts its DOFs from 1 here, unlike the zero-based arrays.
        dug[i] = endNodeI->getDispSensitivity(i + 1, gradNumber);
        dug[3 + i] = endNodeJ->getDispSensitivity(i + 1, gradNumber);
    }
    const double c = cosAlpha, s = sinAlpha;
    double dul[6] = {c * dug[0] + s * dug[1], c * dug[1] - s * dug[0], dug[2],
                     c * dug[3] + s * dug[4], c * dug[4] - s * dug[3], dug[5]};
    // Product rule on the rotation to local axes: the terms above turn the changing displacements,
    // these turn the fixed displacements with changing axes.
    if (active) {
        dul[0] += dc * ug[0] + ds * ug[1];
        dul[1] += dc * ug[1] - ds * ug[0];
        dul[3] += dc * ug[3] + ds * ug[4];
        dul[4] += dc * ug[4] - ds * ug[3];
    }
    const double cA = cosChordRotation, sA = sinChordRotation, Ln = currentLength;
    // The local x component of the deformed chord contains the undeformed length, so that length's
    // derivative enters as well.
    const double ex = dul[3] - dul[0] + dL;
    const double ey = dul[4] - dul[1];
    // The first two terms are the change of the deformed length; the undeformed length is taken
    // off because elongation is the difference of the two.
    r(0) = cA * ex + sA * ey - dL;
    // Change of the chord's rotation, which lowers both end rotations alike.
    const double w = (cA * ey - sA * ex) / Ln;
    r(1) = dul[2] - w;
    r(2) = dul[5] - w;
    return r;
}

// dP/dh at fixed basic forces: the rotation to global axes changes (dc, ds) and the deformed chord
// changes through dL and the rotated displacements; with a = n.dd and b = e.dd (e the chord direction,
// n its normal, dd the chord change) the local forces change by
//   dpl_I = -(N/Ln) a n - (M/Ln^2)(a e + b n),   dpl_J = -dpl_I,   M = MI + MJ.
const Vector &CorotCrdTransf2d::getGlobalResistingForceShapeGradient(const Vector &pb, const Vector &, int) {
    Vector &r = work().shapeGradient;
    r.Zero();
    // With no coordinate selected the derivative is zero, and update is not run.
    if (!hasShapeSensitivity())
        return r;
    update();
    if (hasJointOffsets)
        offsetWarning();
    const double dL = getLengthGradient();
    double dc, ds;
    chordDerivative(dc, ds);
    const Vector &uI = endNodeI->getTrialDisp();
    const Vector &uJ = endNodeJ->getTrialDisp();
    const double ug[6] = {uI(0), uI(1), uI(2), uJ(0), uJ(1), uJ(2)};
    // Change of the local displacements at fixed global ones, caused by the turning of the
    // undeformed axes alone; rotations do not depend on the axes.
    const double dul[6] = {dc * ug[0] + ds * ug[1], dc * ug[1] - ds * ug[0], 0.0,
                           dc * ug[3] + ds * ug[4], dc * ug[4] - ds * ug[3], 0.0};
    const double cA = cosChordRotation, sA = sinChordRotation, Ln = currentLength;
    const double ddx = dL + dul[3] - dul[0];
    const double ddy = dul[4] - dul[1];
    const double a = -sA * ddx + cA * ddy;
    const double b = cA * ddx + sA * ddy;
    // The end moments enter only through their sum, which sets the transverse force pair.
    const double N = pb(0), M = pb(1) + pb(2);
    const double dplIx = -(N / Ln) * a * (-sA) - (M / (Ln * Ln)) * (a * cA + b * (-sA));
    const double dplIy = -(N / Ln) * a * cA - (M / (Ln * Ln)) * (a * sA + b * cA);
    const double dpl[6] = {dplIx, dplIy, 0.0, -dplIx, -dplIy, 0.0};
    const double c = cosAlpha, s = sinAlpha;
    // First half of the product rule: the changed local forces in the present axes. Entries 2 and
    // 5 stay zero because the local end moments equal the fixed basic moments.
    r(0) = c * dpl[0] - s * dpl[1];
    r(1) = s * dpl[0] + c * dpl[1];
    r(3) = c * dpl[3] - s * dpl[4];
    r(4) = s * dpl[3] + c * dpl[4];
    double T[3][6];
    fillBasicToLocal(T);
    double pl[6];
    for (int j = 0; j < 6; j++)
        pl[j] = T[0][j] * pb(0) + T[1][j] * pb(1) + T[2][j] * pb(2);
    // Second half: the present local forces turned with the changed direction cosines.
    r(0) += dc * pl[0] - ds * pl[1];
    r(1) += dc * pl[1] + ds * pl[0];
    r(3) += dc * pl[3] - ds * pl[4];
    r(4) += ds * pl[3] + dc * pl[4];
    return r;
}

// Derivative of the basic displacements by a nodal coordinate at fixed nodal displacements;
// getBasicDisplGradient also includes the change of the displacements.
const Vector &CorotCrdTransf2d::getBasicTrialDispShapeSensitivity() {
    Vector &r = work().shapeSensitivity;
    r.Zero();
    if (!hasShapeSensitivity())
        return r;
    update();
    double T[3][6];
    fillBasicToLocal(T);
    const double dL = getLengthGradient();
    double dc, ds;
    chordDerivative(dc, ds);
    const Vector &uI = endNodeI->getTrialDisp();
    const Vector &uJ = endNodeJ->getTrialDisp();
    const double ug[6] = {uI(0), uI(1), uI(2), uJ(0), uJ(1), uJ(2)};
    const double cA = cosChordRotation, sA = sinChordRotation, Ln = currentLength;
    // Direct effect of the undeformed length on elongation and chord rotation. For an unrotated
    // chord, with cosine 1 and sine 0, all three terms are zero.
    r(0) = (cA - 1.0) * dL;
    r(1) = sA * dL / Ln;
    r(2) = sA * dL / Ln;
    const double dul[6] = {dc * ug[0] + ds * ug[1], dc * ug[1] - ds * ug[0], 0.0,
                           dc * ug[3] + ds * ug[4], dc * ug[4] - ds * ug[3], 0.0};
    // Adds the effect of the turning local axes, carried through T like any other change of the
    // local displacements.
    for (int a = 0; a < 3; a++)
        for (int j = 0; j < 6; j++)
            r(a) += T[a][j] * dul[j];
    return r;
}

// Record: a Vector of 13, the committed basic displacements, the joint offsets and the initial
// displacements of the two ends (zeros for those that are absent), then the tag.
int CorotCrdTransf2d::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(14);
    // The vector is static and shared by all transformations, so without clearing, an absent start
    // displacement would go out with values left from an earlier send.
    data.Zero();
    data(13) = getTag();
    for (int i = 0; i < 3; i++) data(i) = basicDispCommit(i);
    for (int i = 0; i < 2; i++) {
        data(3 + i) = jointOffsetI(i);
        data(5 + i) = jointOffsetJ(i);
    }
    for (int i = 0; i < 3; i++) {
        if (initialDispI != nullptr) data(7 + i) = initialDispI[i];
        if (initialDispJ != nullptr) data(10 + i) = initialDispJ[i];
    }
    if (theChannel.sendVector(getDbTag(), commitTag, data) < 0) {
        errorStream << " CorotCrdTransf2d::sendSelf() - data could not be sent\n";
        return -1;
    }
    return 0;
}

int CorotCrdTransf2d::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static Vector data(14);
    int tag;
    // The tag is decoded first because the messages of the checks below use it.
    if (theChannel.recvVector(getDbTag(), commitTag, data) < 0 || !RecordChecks::storedInt(data, 13, tag)) {
        errorStream << " CorotCrdTransf2d::recvSelf() - data could not be received\n";
        return -1;
    }
    // All three groups are checked before the first member is assigned, so a refused record leaves
    // the transformation unchanged.
    if (!RecordChecks::finiteEntries(data, "CorotCrdTransf2d", tag, "committed basic displacement", 0, 3) ||
        !RecordChecks::finiteEntries(data, "CorotCrdTransf2d", tag, "joint offset", 3, 7) ||
        !RecordChecks::finiteEntries(data, "CorotCrdTransf2d", tag, "initial displacement", 7, 13))
        return -1;
    for (int i = 0; i < 3; i++) basicDispCommit(i) = data(i);
    for (int i = 0; i < 2; i++) {
        jointOffsetI(i) = data(3 + i);
        jointOffsetJ(i) = data(5 + i);
    }
    // An array is allocated only for a nonzero start, matching initialize, and one that already
    // exists is filled again instead of being replaced.
    if (data(7) != 0.0 || data(8) != 0.0 || data(9) != 0.0) {
        if (initialDispI == nullptr) initialDispI = new double[3];
        for (int i = 0; i < 3; i++) initialDispI[i] = data(7 + i);
    }
    if (data(10) != 0.0 || data(11) != 0.0 || data(12) != 0.0) {
        if (initialDispJ == nullptr) initialDispJ = new double[3];
        for (int i = 0; i < 3; i++) initialDispJ[i] = data(10 + i);
    }
    setTag(tag);
    hasJointOffsets = jointOffsetI.Norm() > 0.0 || jointOffsetJ.Norm() > 0.0;
    // The record holds neither the turned arms nor the lengths and directions, so initialize and
    // update must follow before forces or stiffness are asked for.
    resetTurnedOffsets();
    basicDisp = basicDispCommit;
    // Keeps initialize from reading the nodes' present displacements as the start, also when the
    // received start was zero.
    initialDispRead = true;
    return 0;
}

void CorotCrdTransf2d::Print(TVL_Stream &s, int) {
    s << "\nCrdTransf: " << getTag() << " Type: CorotCrdTransf2d";
    s << "\tnodeI Offset: " << jointOffsetI;
    s << "\tnodeJ Offset: " << jointOffsetJ;
}
