/*
 * Follows a space frame element through large displacements and rotations, turning node
 * displacements into six basic deformations, basic forces into twelve node forces and a basic
 * stiffness into a 12x12 tangent. initialize comes first and fixes the start displacements, local
 * axes and reference triads. update then advances the two end triads by the nodes' rotation
 * increments, derives a mean triad and a chord-aligned element triad, and measures seven natural
 * deformations and their derivatives. These matrices sit in one work object shared by all
 * instances, so the force and tangent methods go through refresh before reading them. commitState,
 * the revert methods and the send/receive pair move triads and natural deformations between trial,
 * committed and stored state.
 */
#include "element/crdtransf/CorotCrdTransf3d.h"

#include <cmath>
#include <cstring>

#include "channel/Channel.h"
#include "core/Matrix.h"
#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Node.h"

namespace {
// 3-vectors and 3x3 matrices on the stack: the kinematics allocate nothing.
struct V3 {
    double v[3];
    double &operator[](int i) { return v[i]; }
    double operator[](int i) const { return v[i]; }
};
// Indexed a[row][column]. A triad stores its three axes as columns, so triad * v takes components
// along those axes to global ones, and transpose(triad) * v goes the other way.
struct M3 {
    double a[3][3];
    double *operator[](int i) { return a[i]; }
    const double *operator[](int i) const { return a[i]; }
};

inline V3 vec(double x, double y, double z) { return V3{{x, y, z}}; }
inline double dot(const V3 &a, const V3 &b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
inline V3 cross(const V3 &a, const V3 &b) {
    return vec(a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]);
}
inline V3 operator+(const V3 &a, const V3 &b) { return vec(a[0] + b[0], a[1] + b[1], a[2] + b[2]); }
inline V3 operator-(const V3 &a, const V3 &b) { return vec(a[0] - b[0], a[1] - b[1], a[2] - b[2]); }
inline V3 operator*(double s, const V3 &a) { return vec(s * a[0], s * a[1], s * a[2]); }
inline double norm(const V3 &a) { return std::sqrt(dot(a, a)); }

inline M3 zero3() { return M3{{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}}; }
inline M3 identity3() { return M3{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}; }
// S(v) w = v x w
inline M3 skew(const V3 &v) { return M3{{{0, -v[2], v[1]}, {v[2], 0, -v[0]}, {-v[1], v[0], 0}}}; }
inline M3 operator*(const M3 &A, const M3 &B) {
    // The product accumulates with +=, so C has to start at zero; the other matrix helpers assign
    // each entry and can leave C uninitialised.
    M3 C = zero3();
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            for (int k = 0; k < 3; k++)
                C[i][j] += A[i][k] * B[k][j];
    return C;
}
inline V3 operator*(const M3 &A, const V3 &x) {
    return vec(A[0][0] * x[0] + A[0][1] * x[1] + A[0][2] * x[2], A[1][0] * x[0] + A[1][1] * x[1] + A[1][2] * x[2],
               A[2][0] * x[0] + A[2][1] * x[1] + A[2][2] * x[2]);
}
inline M3 operator+(const M3 &A, const M3 &B) {
    M3 C;
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            C[i][j] = A[i][j] + B[i][j];
    return C;
}
inline M3 operator-(const M3 &A, const M3 &B) {
    M3 C;
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            C[i][j] = A[i][j] - B[i][j];
    return C;
}
inline M3 operator*(double s, const M3 &A) {
    M3 C;
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            C[i][j] = s * A[i][j];
    return C;
}
inline M3 transpose(const M3 &A) {
    M3 C;
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            C[i][j] = A[j][i];
    return C;
}
inline M3 outer(const V3 &a, const V3 &b) {
    M3 C;
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            C[i][j] = a[i] * b[j];
    return C;
}
// row vector a^T times A
inline V3 rowTimes(const V3 &a, const M3 &A) {
    // Same as transpose(A) * a without building the transpose. With A = skew(v) it gives the
    // components of a x v, which is how the curvature terms use it.
    return vec(a[0] * A[0][0] + a[1] * A[1][0] + a[2] * A[2][0], a[0] * A[0][1] + a[1] * A[1][1] + a[2] * A[2][1],
               a[0] * A[0][2] + a[1] * A[1][2] + a[2] * A[2][2]);
}
inline V3 column(const M3 &A, int j) { return vec(A[0][j], A[1][j], A[2][j]); }

// Quaternions (vector part 0..2, scalar 3).
struct Q4 {
    // q and -q describe the same rotation, so the sign of a single entry means nothing without the
    // others.
    double q[4];
};
// Expects the rotation axis scaled by the angle in radians. (0, 0, pi/2) has t = 1.5708 and f =
// 0.7071 / 1.5708 = 0.4502, giving (0, 0, 0.7071, 0.7071).
Q4 rotationVectorToQuaternion(const V3 &v) {
    const double t = norm(v);
    // A zero vector would make f a 0/0; the identity quaternion is its limit.
    if (t == 0.0)
        return Q4{{0.0, 0.0, 0.0, 1.0}};
    const double f = std::sin(0.5 * t) / t;
    return Q4{{f * v[0], f * v[1], f * v[2], std::cos(0.5 * t)}};
}
// R(b) R(a): rotation a first, then b
Q4 composeQuaternions(const Q4 &a, const Q4 &b) {
    // The argument order matters unless both axes are parallel: the minus sign on the cross
    // product is what puts a first. Two quarter turns about z, each (0, 0, 0.7071, 0.7071),
    // combine to (0, 0, 1, 0), a half turn.
    const V3 av = vec(a.q[0], a.q[1], a.q[2]), bv = vec(b.q[0], b.q[1], b.q[2]);
    const V3 v = a.q[3] * bv + b.q[3] * av - cross(av, bv);
    return Q4{{v[0], v[1], v[2], a.q[3] * b.q[3] - dot(av, bv)}};
}
// Holds for a unit quaternion. Nothing is normalised here, and since each term is quadratic in q,
// a quaternion of length n would give the rotation matrix scaled by n squared.
M3 quaternionToRotationMatrix(const Q4 &q) {
    const V3 v = vec(q.q[0], q.q[1], q.q[2]);
    const double s = q.q[3];
    return (s * s - dot(v, v)) * identity3() + 2.0 * outer(v, v) + (2.0 * s) * skew(v);
}
Q4 rotationMatrixToQuaternion(const M3 &R) {
    const double tr = R[0][0] + R[1][1] + R[2][2];
    // Picks the largest of the trace and the three diagonal entries, so that the component taken
    // by square root, and divided by afterwards, is well away from zero.
    double a = tr;
    for (int i = 0; i < 3; i++)
        if (R[i][i] > a)
            a = R[i][i];
    Q4 q{{0, 0, 0, 0}};
    if (a == tr) {
        // The trace of a rotation is 4 s^2 - 1 with s the scalar part, hence s = sqrt(1 + tr) / 2.
        // The differences of opposite entries equal 4 s times the vector components.
        q.q[3] = 0.5 * std::sqrt(1.0 + tr);
        q.q[0] = (R[2][1] - R[1][2]) / (4.0 * q.q[3]);
        q.q[1] = (R[0][2] - R[2][0]) / (4.0 * q.q[3]);
        q.q[2] = (R[1][0] - R[0][1]) / (4.0 * q.q[3]);
    } else {
        for (int i = 0; i < 3; i++) {
            if (R[i][i] != a)
                continue;
            // j and k follow i cyclically, which keeps the sign of the skew difference right for
            // each i. Should two diagonal entries tie for the largest, the later one recomputes
            // all four components, so no mixture of two solutions is left.
            const int j = (i + 1) % 3, k = (i + 2) % 3;
            // A half turn about z has the diagonal (-1, -1, 1) and trace -1, so a = 1, i = 2 and
            // q[2] = sqrt(0.5 + 0.5) = 1, while the scalar part becomes 0. The trace branch would
            // divide by zero there.
            q.q[i] = std::sqrt(0.5 * a + 0.25 * (1.0 - tr));
            q.q[3] = (R[k][j] - R[j][k]) / (4.0 * q.q[i]);
            q.q[j] = (R[j][i] + R[i][j]) / (4.0 * q.q[i]);
            q.q[k] = (R[k][i] + R[i][k]) / (4.0 * q.q[i]);
        }
    }
    return q;
}
// rotation axis scaled by 2 tan(theta/2)
V3 quaternionToTangentVector(const Q4 &q) { return (2.0 / q.q[3]) * vec(q.q[0], q.q[1], q.q[2]); }
// Inverse of the tangent scaling, free of trigonometric calls. A quarter turn has |w| = 2 tan(45
// deg) = 2: the factor is 1 / (1 + 1) = 0.5, the sine term 0.5 * 2 = 1 and the cosine 1 - 0.5 *
// 0.5 * 4 = 0.
M3 tangentVectorToRotationMatrix(const V3 &w) {
    const M3 S = skew(w);
    return identity3() + (1.0 / (1.0 + 0.25 * dot(w, w))) * (S + 0.5 * (S * S));
}

// Class-wide state of the instance updated last, and the result objects.
struct Corot3dWork {
    // Triads of the two ends, the mean triad between them and the corotated triad on the chord.
    // chordProjector is (I - e1 e1^T) / Ln, the derivative of the chord direction with respect to
    // the relative end displacement.
    M3 triadI, triadJ, meanTriad, elementTriad, chordProjector;
    // The row is one of the twelve end displacements, the column a global component of e2 (or e3
    // below); multiplying by a fixed vector x gives the gradient of x . e2.
    double frameVariationE2[12][3];
    double frameVariationE3[12][3];
    double transfMatrix[7][12];
    // The result objects are returned by reference and shared by all instances: a result lasts
    // until the same method is called again on any instance. Callers that need it longer have to
    // copy it.
    Vector trialDisp{6};
    Vector incrDisp{6};
    Vector incrDeltaDisp{6};
    Vector trialVel{6};
    Vector trialAccel{6};
    Vector force{12};
    Vector point{3};
    Matrix stiff{12, 12};
    Matrix initialStiff{12, 12};
    // Plain array in which the tangent is summed up before being copied into stiff.
    double K[12][12];
    const void *lastUpdated = nullptr;  // the instance whose geometry the matrices above describe
    double lastDisp[12] = {};           // its nodes' trial displacements at that update
};
Corot3dWork &work() {
    // Built at the first call and shared from then on, so a method must not assume that the
    // geometry in it is its own unless lastUpdated says so.
    static Corot3dWork w;
    return w;
}

// natural deformations -> basic: (elongation, n1, n4, -n2, -n5, n3 - n0)
inline void naturalToBasic(const double n[7], Vector &b) {
    b(0) = n[6];
    b(1) = n[1];
    b(2) = n[4];
    b(3) = -n[2];
    b(4) = -n[5];
    b(5) = n[3] - n[0];
}
// pl = P^T pb
inline void basicToNatural(const Vector &pb, double pl[7]) {
    pl[0] = -pb(5);
    pl[1] = pb(1);
    pl[2] = -pb(3);
    pl[3] = pb(5);
    pl[4] = pb(2);
    pl[5] = -pb(4);
    pl[6] = pb(0);
}
// natural index -> (basic index, sign) pairs: column j of P
inline void naturalStiffness(const Matrix &kb, double kl[7][7]) {
    // Each natural deformation feeds exactly one basic one, so the product P^T kb P needs no sums.
    // Entry (0, 3) is -kb(5, 5) and entry (0, 0) is +kb(5, 5), the usual pattern of a torsion
    // spring between two ends.
    static const int bi[7] = {5, 1, 3, 5, 2, 4, 0};
    static const double sg[7] = {-1, 1, -1, 1, 1, -1, 1};
    for (int i = 0; i < 7; i++)
        for (int j = 0; j < 7; j++)
            kl[i][j] = sg[i] * sg[j] * kb(bi[i], bi[j]);
}

// 12x3 frame variation of e2 (ri = r2) or e3 (ri = r3)
void frameVariationMatrix(const Corot3dWork &W, const V3 &ri, double L[12][3]) {
    // Reads elementTriad, meanTriad and chordProjector from the work object, so update has to fill
    // them first. The differentiated expression is ri - 0.5 (ri . e1)(e1 + r1), the formula with
    // which update builds e2 and e3.
    const V3 e1 = column(W.elementTriad, 0), r1 = column(W.meanTriad, 0);
    const M3 &A = W.chordProjector;
    const double c = dot(ri, e1);
    const V3 g = r1 + e1;
    const M3 L1 = (0.5 * c) * A + 0.5 * outer(A * ri, g);
    // Rotation part: the mean triad takes half of each end's rotation, so both ends get the same
    // block. The factors 0.5 and 0.25 already contain that half.
    const M3 L2 = 0.5 * skew(ri) - (0.25 * c) * skew(r1) - 0.25 * outer(skew(ri) * e1, g);
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) {
            L[i][j] = L1[i][j];
            L[3 + i][j] = L2[i][j];
            L[6 + i][j] = -L1[i][j];
            L[9 + i][j] = L2[i][j];
        }
}

// y (12) = L (12x3) x
inline void times12x3(const double L[12][3], const V3 &x, double y[12]) {
    for (int r = 0; r < 12; r++)
        y[r] = L[r][0] * x[0] + L[r][1] * x[1] + L[r][2] * x[2];
}
// M (12x3) += s * L (12x3) B (3x3)
inline void addTimes12x3(double M[12][3], double s, const double L[12][3], const M3 &B) {
    for (int r = 0; r < 12; r++)
        for (int j = 0; j < 3; j++)
            M[r][j] += s * (L[r][0] * B[0][j] + L[r][1] * B[1][j] + L[r][2] * B[2][j]);
}
inline void addBlock(double K[12][12], int bi, int bj, const M3 &B, double s = 1.0) {
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            K[3 * bi + i][3 * bj + j] += s * B[i][j];
}

// K += s * second derivative of the corotated axis built from ri, contracted with z
void addFrameCurvature(const Corot3dWork &W, double K[12][12], double s, const V3 &ri, const V3 &z, double Ln) {
    // z is the sum of the end triad axes that are dotted with the corotated axis; the caller puts
    // the force into s. The contribution is second order: leaving it out would not change the
    // forces, only make the tangent inconsistent with them.
    const V3 e1 = column(W.elementTriad, 0), r1 = column(W.meanTriad, 0);
    const M3 &A = W.chordProjector;
    const double c = dot(ri, e1), ze = dot(z, e1), zr = dot(z, r1);
    const V3 Az = A * z, Ari = A * ri;
    const M3 M = -0.5 * outer(Az, Ari) + (c / (2.0 * Ln)) * outer(Az, e1) + ((ze + zr) / (2.0 * Ln)) * outer(Ari, e1);
    // Translation-translation block. It goes in with + on the diagonal blocks and - on the I-J
    // blocks, so equal translations of both ends produce no force.
    const M3 K11 = M + transpose(M) + (c * (2.0 * ze + zr) / (2.0 * Ln)) * A;
    const M3 Sri = skew(ri), Sr1 = skew(r1), Sz = skew(z), Se1 = skew(e1);
    const M3 K12 = -0.25 * outer(Az, rowTimes(e1, Sri)) - 0.25 * outer(Ari, rowTimes(z, Sr1)) - (0.25 * (ze + zr)) * (A * Sri);
    // Rotation-rotation block, added to all four pairs of rotation blocks because both ends turn
    // the mean triad by the same share.
    const M3 K22 = -(c / 8.0) * (Sz * Sr1) + 0.125 * outer(Sr1 * z, rowTimes(e1, Sri)) +
                   0.125 * outer(Sri * e1, rowTimes(z, Sr1)) - (0.125 * (ze + zr)) * (Se1 * Sri) + 0.25 * (Sz * Sri);
    // The transposed block serves the rotation rows, so the coupling between translations and
    // rotations enters symmetrically.
    const M3 K12t = transpose(K12);
    addBlock(K, 0, 0, K11, s);
    addBlock(K, 2, 2, K11, s);
    addBlock(K, 0, 2, K11, -s);
    addBlock(K, 2, 0, K11, -s);
    addBlock(K, 0, 1, K12, s);
    addBlock(K, 0, 3, K12, s);
    addBlock(K, 2, 1, K12, -s);
    addBlock(K, 2, 3, K12, -s);
    addBlock(K, 1, 0, K12t, s);
    addBlock(K, 3, 0, K12t, s);
    addBlock(K, 1, 2, K12t, -s);
    addBlock(K, 3, 2, K12t, -s);
    addBlock(K, 1, 1, K22, s);
    addBlock(K, 1, 3, K22, s);
    addBlock(K, 3, 1, K22, s);
    addBlock(K, 3, 3, K22, s);
}

bool readVector3(const Vector *v, double out[3]) {
    // out is cleared before the checks, so a null or wrongly sized vector leaves zeros behind,
    // which the constructor relies on for rejected offsets.
    out[0] = out[1] = out[2] = 0.0;
    if (v == nullptr || v->Size() != 3)
        return false;
    for (int i = 0; i < 3; i++)
        out[i] = (*v)(i);
    return true;
}
}  // namespace

// Delegates to the default constructor, so all fields have defined values before the arguments are
// read.
CorotCrdTransf3d::CorotCrdTransf3d(int tag, const Vector *vecInLocXZPlane, const Vector *rigJntOffsetI,
                                   const Vector *rigJntOffsetJ)
    : CorotCrdTransf3d() {
    setTag(tag);
    // A null orientation vector is rejected just like one of the wrong size; both fall back to the
    // global z axis. A null offset, in contrast, simply means no offset and gives no message.
    if (!readVector3(vecInLocXZPlane, vAxis)) {
        errorStream << "CorotCrdTransf3d::CorotCrdTransf3d:  Vector that defines local xz plane is invalid\n";
        errorStream << "Size must be 3\n. Using (0,0,1)";
        vAxis[0] = vAxis[1] = 0.0;
        vAxis[2] = 1.0;
    }
    if (rigJntOffsetI != nullptr && !readVector3(rigJntOffsetI, nodeIOffset)) {
        errorStream << "CorotCrdTransf3d::CorotCrdTransf3d:  Invalid rigid joint offset vector for node I\n";
        errorStream << "Size must be 3\n";
    }
    if (rigJntOffsetJ != nullptr && !readVector3(rigJntOffsetJ, nodeJOffset)) {
        errorStream << "CorotCrdTransf3d::CorotCrdTransf3d:  Invalid rigid joint offset vector for node J\n";
        errorStream << "Size must be 3\n";
    }
    // Cached so that update, the forces and the tangent can skip the offset work; it must be
    // recomputed wherever the offsets are set, as recvSelf does.
    hasOffsets = false;
    for (int i = 0; i < 3; i++)
        if (nodeIOffset[i] != 0.0 || nodeJOffset[i] != 0.0)
            hasOffsets = true;
}

// Leaves an object that is not yet usable: length, frame and triad quaternions are zero, and a
// zero quaternion is not a rotation. initialize, or recvSelf followed by initialize, supplies
// them.
CorotCrdTransf3d::CorotCrdTransf3d()
    : CrdTransf(0, 6), nodeI(nullptr), nodeJ(nullptr), hasOffsets(false), undeformedLength(0.0),
      currentLength(0.0), startDispI(nullptr), startDispJ(nullptr), startDispChecked(false), stateReceived(false) {
    for (int i = 0; i < 3; i++) {
        vAxis[i] = nodeIOffset[i] = nodeJOffset[i] = localXAxis[i] = 0.0;
        lastRotationI[i] = lastRotationJ[i] = currentOffsetI[i] = currentOffsetJ[i] = 0.0;
        for (int j = 0; j < 3; j++)
            initialFrame[i][j] = 0.0;
    }
    for (int i = 0; i < 4; i++)
        triadQuatI[i] = triadQuatJ[i] = committedTriadQuatI[i] = committedTriadQuatJ[i] = 0.0;
    for (int i = 0; i < 7; i++)
        naturalDefo[i] = committedNaturalDefo[i] = previousNaturalDefo[i] = 0.0;
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 12; j++)
            initialTransf[i][j] = 0.0;
}

CorotCrdTransf3d::~CorotCrdTransf3d() {
    // The work object compares bare addresses. A later instance allocated at this address would
    // otherwise pass for the one updated last and use stale matrices.
    if (work().lastUpdated == this)
        work().lastUpdated = nullptr;
    delete[] startDispI;
    delete[] startDispJ;
}

// The caller owns the copy. The start displacements get their own arrays, since each destructor
// deletes its own. The rotation references, turned offsets and previous deformations are not
// carried over; initialize on the copy sets the first two, so it has to run before update.
CrdTransf *CorotCrdTransf3d::getCopy3d() {
    CorotCrdTransf3d *c = new CorotCrdTransf3d();
    c->setTag(getTag());
    std::memcpy(c->vAxis, vAxis, sizeof vAxis);
    std::memcpy(c->nodeIOffset, nodeIOffset, sizeof nodeIOffset);
    std::memcpy(c->nodeJOffset, nodeJOffset, sizeof nodeJOffset);
    c->hasOffsets = hasOffsets;
    c->nodeI = nodeI;
    c->nodeJ = nodeJ;
    std::memcpy(c->localXAxis, localXAxis, sizeof localXAxis);
    c->undeformedLength = undeformedLength;
    c->currentLength = currentLength;
    std::memcpy(c->initialFrame, initialFrame, sizeof initialFrame);
    std::memcpy(c->triadQuatI, triadQuatI, sizeof triadQuatI);
    std::memcpy(c->triadQuatJ, triadQuatJ, sizeof triadQuatJ);
    std::memcpy(c->committedTriadQuatI, committedTriadQuatI, sizeof committedTriadQuatI);
    std::memcpy(c->committedTriadQuatJ, committedTriadQuatJ, sizeof committedTriadQuatJ);
    std::memcpy(c->naturalDefo, naturalDefo, sizeof naturalDefo);
    std::memcpy(c->committedNaturalDefo, committedNaturalDefo, sizeof committedNaturalDefo);
    std::memcpy(c->initialTransf, initialTransf, sizeof initialTransf);
    // the start displacements, once read: the copy measures from the same start
    if (startDispI != nullptr)
        c->startDispI = new double[6]{startDispI[0], startDispI[1], startDispI[2],
                                      startDispI[3], startDispI[4], startDispI[5]};
    if (startDispJ != nullptr)
        c->startDispJ = new double[6]{startDispJ[0], startDispJ[1], startDispJ[2],
                                      startDispJ[3], startDispJ[4], startDispJ[5]};
    // Keeps initialize on the copy from reading the nodes again and taking their present
    // displacements as a new start.
    c->startDispChecked = startDispChecked;
    return c;
}

// Besides filling the arguments it sets undeformedLength, localXAxis and initialFrame, on which
// formInitialTransf, setInitialTriads and update depend. Returns -2 for a zero length and -3 for
// an unusable orientation vector; in both cases initialFrame stays as it was.
int CorotCrdTransf3d::getLocalAxes(Vector &xAxis, Vector &yAxis, Vector &zAxis) {
    const Vector &XI = nodeI->getCoordinates();
    const Vector &XJ = nodeJ->getCoordinates();
    V3 chord;
    // The undeformed chord runs between the element ends, not the nodes: offsets are added, and
    // displacements present at the start count as part of the geometry. Only the translations
    // among them enter here.
    for (int i = 0; i < 3; i++) {
        chord[i] = XJ(i) + nodeJOffset[i] - XI(i) - nodeIOffset[i];
        if (startDispI != nullptr)
            chord[i] -= startDispI[i];
        if (startDispJ != nullptr)
            chord[i] += startDispJ[i];
    }
    undeformedLength = norm(chord);
    if (undeformedLength == 0.0) {
        errorStream << "\nCorotCrdTransf3d::computeElemtLengthAndOrien: 0 length\n";
        return -2;
    }
    const V3 x = (1.0 / undeformedLength) * chord;
    for (int i = 0; i < 3; i++) {
        localXAxis[i] = x[i];
        xAxis(i) = x[i];
    }
    // The orientation vector needs to lie in the local xz plane but not to be perpendicular to x.
    // With x = (1, 0, 0) and v = (0, 0, 1), y = v x x = (0, 1, 0) and z = x x y = (0, 0, 1); v =
    // (1, 0, 1) gives the same axes.
    V3 yv = cross(vec(vAxis[0], vAxis[1], vAxis[2]), x);
    const double ny = norm(yv);
    if (ny == 0.0) {
        errorStream << "\nCorotCrdTransf3d::getElementLengthAndOrientation";
        errorStream << "\nvector v that defines plane xz is parallel to x axis\n";
        return -3;
    }
    yv = (1.0 / ny) * yv;
    const V3 zv = cross(x, yv);
    for (int i = 0; i < 3; i++) {
        yAxis(i) = yv[i];
        zAxis(i) = zv[i];
        // The local axes go into the columns, the same layout as the triads, so the initial frame
        // can serve directly as the start triad.
        initialFrame[i][0] = x[i];
        initialFrame[i][1] = yv[i];
        initialFrame[i][2] = zv[i];
    }
    return 0;
}

// Both ends start with the same orientation, so the relative rotation and all natural rotations
// vanish in the undeformed state. initialFrame must have been set by getLocalAxes.
void CorotCrdTransf3d::setInitialTriads() {
    M3 R0;
    std::memcpy(R0.a, initialFrame, sizeof initialFrame);
    const Q4 q = rotationMatrixToQuaternion(R0);
    for (int i = 0; i < 4; i++)
        triadQuatI[i] = triadQuatJ[i] = q.q[i];
}

// Binds the nodes and prepares the reference state. The start displacements must be known before
// getLocalAxes, and the length and frame before formInitialTransf and setInitialTriads. An error
// returns early, before the triads are set.
int CorotCrdTransf3d::initialize(Node *nodeIPointer, Node *nodeJPointer) {
    nodeI = nodeIPointer;
    nodeJ = nodeJPointer;
    // The reference geometry is about to change, so matrices left from an earlier update of this
    // instance must not be reused by refresh.
    if (work().lastUpdated == this)
        work().lastUpdated = nullptr;
    if (nodeI == nullptr || nodeJ == nullptr) {
        errorStream << "\nCorotCrdTransf3d::initialize";
        errorStream << "\ninvalid pointers to the element nodes\n";
        return -1;
    }
    // Read once per object: a second call to initialize keeps the first start, even though the
    // nodes may have moved since.
    if (!startDispChecked) {
        auto readStart = [](Node *n, double *&store) {
            const Vector &d = n->getDisp();
            bool nonZero = false;
            for (int i = 0; i < 6 && i < d.Size(); i++)
                if (d(i) != 0.0)
                    nonZero = true;
            // An array is allocated only if some entry is nonzero; elsewhere a null pointer stands
            // for a zero start. A node with fewer than six displacements has the rest filled with
            // zeros.
            if (nonZero) {
                store = new double[6];
                for (int i = 0; i < 6; i++)
                    store[i] = i < d.Size() ? d(i) : 0.0;
            }
        };
        readStart(nodeI, startDispI);
        readStart(nodeJ, startDispJ);
        startDispChecked = true;
    }
    static Vector xAxis(3), yAxis(3), zAxis(3);
    const int err = getLocalAxes(xAxis, yAxis, zAxis);
    if (err != 0)
        return err;
    for (int i = 0; i < 3; i++) {
        // With the triads still on the local axes the turned offsets equal the given ones; update
        // replaces them as the nodes rotate.
        currentOffsetI[i] = nodeIOffset[i];
        currentOffsetJ[i] = nodeJOffset[i];
    }
    formInitialTransf();
    if (stateReceived) {
        // a received transformation resumes from its committed triads, natural deformations and
        // rotation references, as the sender would have gone on from them
        stateReceived = false;
        // lastRotationI and lastRotationJ are left as received: the next update then applies just
        // the rotation added since the record was made. The flag was cleared above, so a further
        // initialize starts afresh.
        std::memcpy(triadQuatI, committedTriadQuatI, sizeof triadQuatI);
        std::memcpy(triadQuatJ, committedTriadQuatJ, sizeof triadQuatJ);
        std::memcpy(naturalDefo, committedNaturalDefo, sizeof naturalDefo);
        return 0;
    }
    // Both triads start on the local axes, and that start is also the committed state: a revert before
    // the first commit returns to it.
    setInitialTriads();
    std::memcpy(committedTriadQuatI, triadQuatI, sizeof triadQuatI);
    std::memcpy(committedTriadQuatJ, triadQuatJ, sizeof triadQuatJ);
    // the rotation entries the nodes carry now are the reference of the rotation increments
    const Vector &dI = nodeI->getTrialDisp();
    const Vector &dJ = nodeJ->getTrialDisp();
    for (int i = 0; i < 3; i++) {
        // Stored relative to the start displacements, as update computes its rotations. Without
        // this reference the first update would apply rotation already present at the nodes as if
        // it were new.
        lastRotationI[i] = dI(3 + i) - (startDispI != nullptr ? startDispI[3 + i] : 0.0);
        lastRotationJ[i] = dJ(3 + i) - (startDispJ != nullptr ? startDispJ[3 + i] : 0.0);
    }
    return 0;
}

// Basic deformations of small end displacements about the initial configuration (x, y, z the initial
// local axes): the map the initial stiffness is built with.
void CorotCrdTransf3d::formInitialTransf() {
    // Uses initialFrame and undeformedLength, so getLocalAxes must have succeeded. The length
    // appears as a divisor below.
    const V3 x = vec(initialFrame[0][0], initialFrame[1][0], initialFrame[2][0]);
    const V3 y = vec(initialFrame[0][1], initialFrame[1][1], initialFrame[2][1]);
    const V3 z = vec(initialFrame[0][2], initialFrame[1][2], initialFrame[2][2]);
    const double L = undeformedLength;
    double (*T)[12] = initialTransf;
    for (int r = 0; r < 6; r++)
        for (int c = 0; c < 12; c++)
            T[r][c] = 0.0;
    for (int i = 0; i < 3; i++) {
        T[0][i] = -x[i];
        T[0][6 + i] = x[i];
        T[1][i] = y[i] / L;
        T[1][3 + i] = z[i];
        T[1][6 + i] = -y[i] / L;
        T[2][i] = y[i] / L;
        T[2][6 + i] = -y[i] / L;
        T[2][9 + i] = z[i];
        T[3][i] = -z[i] / L;
        T[3][3 + i] = y[i];
        T[3][6 + i] = z[i] / L;
        T[4][i] = -z[i] / L;
        T[4][6 + i] = z[i] / L;
        T[4][9 + i] = y[i];
        T[5][3 + i] = -x[i];
        T[5][9 + i] = x[i];
    }
    if (hasOffsets) {
        // u_end = u - o x theta: the rotation columns gain o x a for translation coefficients a
        const V3 oI = vec(nodeIOffset[0], nodeIOffset[1], nodeIOffset[2]);
        const V3 oJ = vec(nodeJOffset[0], nodeJOffset[1], nodeJOffset[2]);
        for (int r = 0; r < 6; r++) {
            const V3 aI = vec(T[r][0], T[r][1], T[r][2]), aJ = vec(T[r][6], T[r][7], T[r][8]);
            const V3 bI = cross(oI, aI), bJ = cross(oJ, aJ);
            for (int i = 0; i < 3; i++) {
                T[r][3 + i] += bI[i];
                T[r][9 + i] += bJ[i];
            }
        }
    }
}

// Brings triads, deformations and shared matrices to the nodes' trial displacements. It is
// incremental in the rotations, so the triads depend on the path; repeating it at unchanged
// displacements adds no rotation. Returns -1 without nodes and -2 if the geometry cannot be
// measured.
int CorotCrdTransf3d::update() {
    if (nodeI == nullptr || nodeJ == nullptr)
        return -1;
    Corot3dWork &W = work();
    // Released before the work object is overwritten. A return in the middle then leaves it owned
    // by nobody, and refresh will not take half-filled matrices for valid ones.
    W.lastUpdated = nullptr;
    const Vector &tdI = nodeI->getTrialDisp();
    const Vector &tdJ = nodeJ->getTrialDisp();
    double dI[6], dJ[6];
    for (int i = 0; i < 6; i++) {
        dI[i] = tdI(i) - (startDispI != nullptr ? startDispI[i] : 0.0);
        dJ[i] = tdJ(i) - (startDispJ != nullptr ? startDispJ[i] : 0.0);
    }
    V3 daI, daJ;
    for (int i = 0; i < 3; i++) {
        // The nodes report accumulated rotation entries; the difference since the last update is
        // taken as a rotation vector in global axes. Moving the reference in the same step ensures
        // that an increment is applied once.
        daI[i] = dI[3 + i] - lastRotationI[i];
        daJ[i] = dJ[3 + i] - lastRotationJ[i];
        lastRotationI[i] = dI[3 + i];
        lastRotationJ[i] = dJ[3 + i];
    }
    Q4 qI{{triadQuatI[0], triadQuatI[1], triadQuatI[2], triadQuatI[3]}};
    Q4 qJ{{triadQuatJ[0], triadQuatJ[1], triadQuatJ[2], triadQuatJ[3]}};
    if (daI[0] != 0.0 || daI[1] != 0.0 || daI[2] != 0.0)
        qI = composeQuaternions(qI, rotationVectorToQuaternion(daI));
    // A zero increment leaves the quaternion bit for bit as it was, so repeated updates cause no
    // rounding drift. Otherwise the new rotation is applied after the existing one, which makes it
    // a turn about global axes.
    if (daJ[0] != 0.0 || daJ[1] != 0.0 || daJ[2] != 0.0)
        qJ = composeQuaternions(qJ, rotationVectorToQuaternion(daJ));
    for (int i = 0; i < 4; i++) {
        // The triads advance before the checks below. After a return of -2 they and the rotation
        // references already match the trial rotations, while naturalDefo and previousNaturalDefo
        // still hold the earlier values.
        triadQuatI[i] = qI.q[i];
        triadQuatJ[i] = qJ.q[i];
    }
    W.triadI = quaternionToRotationMatrix(qI);
    W.triadJ = quaternionToRotationMatrix(qJ);

    // mean triad: halfway along the relative rotation, measured by its tangent-scaled vector
    const M3 dR = W.triadJ * transpose(W.triadI);
    const Q4 qd = rotationMatrixToQuaternion(dR);
    if (qd.q[3] <= 0.0) {
        errorStream << "\nCorotCrdTransf3d::update: the end triads of an element are rotated 180 degrees or more "
                       "against each other\n";
        return -2;
    }
    const V3 w = quaternionToTangentVector(qd);
    // Halving the tangent-scaled vector is close to halving the angle for small rotations but not
    // equal to it: a relative turn of 90 degrees has length 2, halved 1, which is a turn of 2
    // atan(0.5) = 53.1 degrees. The multiplication from the left applies it on top of triad I.
    W.meanTriad = tangentVectorToRotationMatrix(0.5 * w) * W.triadI;

    // chord between the element ends; joint offsets rotate with their nodal triads
    M3 R0;
    std::memcpy(R0.a, initialFrame, sizeof initialFrame);
    const Vector &XI = nodeI->getCoordinates();
    const Vector &XJ = nodeJ->getCoordinates();
    V3 X, dU;
    for (int i = 0; i < 3; i++) {
        // X is the undeformed chord and dU the relative displacement since the start. They stay
        // separate because the elongation below is computed from both.
        X[i] = XJ(i) - XI(i);
        if (startDispI != nullptr)
            X[i] -= startDispI[i];
        if (startDispJ != nullptr)
            X[i] += startDispJ[i];
        dU[i] = dJ[i] - dI[i];
    }
    if (hasOffsets) {
        const V3 oI = vec(nodeIOffset[0], nodeIOffset[1], nodeIOffset[2]);
        const V3 oJ = vec(nodeJOffset[0], nodeJOffset[1], nodeJOffset[2]);
        // transpose(R0) expresses the global offset in the initial local axes, and the triad turns
        // it to its present direction. With the triad still at R0 this returns the offset itself,
        // so no displacement is added in the line for dU.
        const V3 rhoI = W.triadI * (transpose(R0) * oI);
        const V3 rhoJ = W.triadJ * (transpose(R0) * oJ);
        X = X + oJ - oI;
        dU = dU + (rhoJ - oJ) - (rhoI - oI);
        for (int i = 0; i < 3; i++) {
            currentOffsetI[i] = rhoI[i];
            currentOffsetJ[i] = rhoJ[i];
        }
    }
    const V3 c = X + dU;
    // Needed as a divisor for e1 and the chord projector, so coinciding ends stop the update here.
    const double Ln = norm(c);
    if (Ln == 0.0) {
        currentLength = 0.0;
        errorStream << "\nCorotCrdTransf3d::update: 0 deformed length\n";
        return -2;
    }
    const V3 e1 = (1.0 / Ln) * c;
    const V3 r1 = column(W.meanTriad, 0), r2 = column(W.meanTriad, 1), r3 = column(W.meanTriad, 2);
    // Tilts the mean triad so that its first axis falls on the chord. The formula approximates
    // that rotation for a small angle between r1 and e1, so e2 and e3 are only nearly unit and
    // perpendicular; if r1 equals e1 they are exactly r2 and r3.
    const V3 e2 = r2 - (0.5 * dot(r2, e1)) * (e1 + r1);
    const V3 e3 = r3 - (0.5 * dot(r3, e1)) * (e1 + r1);

    const V3 rI1 = column(W.triadI, 0), rI2 = column(W.triadI, 1), rI3 = column(W.triadI, 2);
    const V3 rJ1 = column(W.triadJ, 0), rJ2 = column(W.triadJ, 1), rJ3 = column(W.triadJ, 2);
    // Sines of the end rotations against the element triad, in natural order. Taking half the
    // difference of two mirrored products uses both axes of each plane, so a rotation to either
    // side differs in sign only.
    const double s[6] = {0.5 * (dot(rI2, e3) - dot(rI3, e2)), 0.5 * (dot(rI1, e2) - dot(rI2, e1)),
                         0.5 * (dot(rI1, e3) - dot(rI3, e1)), 0.5 * (dot(rJ2, e3) - dot(rJ3, e2)),
                         0.5 * (dot(rJ1, e2) - dot(rJ2, e1)), 0.5 * (dot(rJ1, e3) - dot(rJ3, e1))};
    // asin needs this range, and formTransfMatrix divides by the cosine of the result, which would
    // be zero at 1. Written as a negated comparison so that a NaN is rejected too.
    for (int i = 0; i < 6; i++)
        if (!(std::fabs(s[i]) < 1.0)) {
            errorStream << "\nCorotCrdTransf3d::update: an end of the element is rotated 90 degrees or more "
                           "against its chord\n";
            return -2;
        }
    currentLength = Ln;
    for (int i = 0; i < 3; i++) {
        W.elementTriad[i][0] = e1[i];
        W.elementTriad[i][1] = e2[i];
        W.elementTriad[i][2] = e3[i];
    }
    // Saved after the last check, so a failed update does not disturb the iteration increment.
    std::memcpy(previousNaturalDefo, naturalDefo, sizeof naturalDefo);
    for (int i = 0; i < 6; i++)
        naturalDefo[i] = std::asin(s[i]);
    // Equals Ln - L, written as (Ln^2 - L^2) / (Ln + L) to avoid subtracting two nearly equal
    // lengths. For X = (4, 0, 0) and dU = (0, 3, 0): 2 * 4.5 / (4 + 5) = 1, the change from 4 to
    // 5.
    naturalDefo[6] = 2.0 * dot(X + 0.5 * dU, dU) / (undeformedLength + Ln);
    formTransfMatrix();
    // Claimed last, once all matrices are complete. The displacements recorded next are the raw
    // trial values, start displacements included, because refresh compares against the nodes
    // directly.
    W.lastUpdated = this;
    for (int i = 0; i < 6; i++) {
        W.lastDisp[i] = tdI(i);
        W.lastDisp[6 + i] = tdJ(i);
    }
    return 0;
}

// update, skipped when this instance was updated last and its nodes have not moved since (the result
// would be the same); the deformations of the last iteration are consumed either way
void CorotCrdTransf3d::refresh() {
    // Another instance may have overwritten the work object even if this one's nodes stand still,
    // hence the ownership test before the comparison.
    Corot3dWork &W = work();
    if (W.lastUpdated == this && nodeI != nullptr && nodeJ != nullptr) {
        const Vector &tdI = nodeI->getTrialDisp();
        const Vector &tdJ = nodeJ->getTrialDisp();
        bool same = true;
        for (int i = 0; i < 6 && same; i++)
            same = W.lastDisp[i] == tdI(i) && W.lastDisp[6 + i] == tdJ(i);
        if (same) {
            // A real update would do the same. As a consequence getBasicIncrDeltaDisp gives zeros
            // after a force or tangent call at unchanged displacements, so the increment has to be
            // read before those calls.
            std::memcpy(previousNaturalDefo, naturalDefo, sizeof naturalDefo);
            return;
        }
    }
    update();
}

void CorotCrdTransf3d::formTransfMatrix() {
    Corot3dWork &W = work();
    const double Ln = currentLength;
    const V3 e1 = column(W.elementTriad, 0), e2 = column(W.elementTriad, 1), e3 = column(W.elementTriad, 2);
    // Must precede the two frameVariationMatrix calls, which read it. It removes the component
    // along the chord, since moving an end along the chord does not turn it.
    W.chordProjector = (1.0 / Ln) * (identity3() - outer(e1, e1));
    const M3 &A = W.chordProjector;
    const V3 r2 = column(W.meanTriad, 1), r3 = column(W.meanTriad, 2);
    frameVariationMatrix(W, r2, W.frameVariationE2);
    frameVariationMatrix(W, r3, W.frameVariationE3);
    const V3 rI1 = column(W.triadI, 0), rI2 = column(W.triadI, 1), rI3 = column(W.triadI, 2);
    const V3 rJ1 = column(W.triadJ, 0), rJ2 = column(W.triadJ, 1), rJ3 = column(W.triadJ, 2);
    double (*T)[12] = W.transfMatrix;
    for (int r = 0; r < 7; r++)
        for (int c = 0; c < 12; c++)
            T[r][c] = 0.0;
    // put and plus both add to the row, because a rotation row collects several contributions: the
    // turning of the end's own triad, the turning of the chord and the variation of e2 or e3.
    auto put = [&](int row, int block, const V3 &v) {
        for (int i = 0; i < 3; i++)
            T[row][3 * block + i] += v[i];
    };
    auto plus = [&](int row, const double (*L)[3], const V3 &x, double sgn) {
        double y[12];
        times12x3(L, x, y);
        for (int c = 0; c < 12; c++)
            T[row][c] += sgn * y[c];
    };
    const double (*Lr2)[3] = W.frameVariationE2;
    const double (*Lr3)[3] = W.frameVariationE3;
    // For an end axis r turning by theta, the change of r . e is theta . (r x e), which gives the
    // cross products. Twist rows have no direct chord term, since their expressions do not contain
    // e1 itself.
    put(0, 1, cross(rI2, e3) - cross(rI3, e2));
    plus(0, Lr3, rI2, 1.0);
    plus(0, Lr2, rI3, -1.0);
    put(1, 0, A * rI2);
    put(1, 1, cross(rI1, e2) - cross(rI2, e1));
    put(1, 2, -1.0 * (A * rI2));
    plus(1, Lr2, rI1, 1.0);
    put(2, 0, A * rI3);
    put(2, 1, cross(rI1, e3) - cross(rI3, e1));
    put(2, 2, -1.0 * (A * rI3));
    plus(2, Lr3, rI1, 1.0);
    put(3, 3, cross(rJ2, e3) - cross(rJ3, e2));
    plus(3, Lr3, rJ2, 1.0);
    plus(3, Lr2, rJ3, -1.0);
    put(4, 0, A * rJ2);
    put(4, 2, -1.0 * (A * rJ2));
    put(4, 3, cross(rJ1, e2) - cross(rJ2, e1));
    plus(4, Lr2, rJ1, 1.0);
    put(5, 0, A * rJ3);
    put(5, 2, -1.0 * (A * rJ3));
    put(5, 3, cross(rJ1, e3) - cross(rJ3, e1));
    plus(5, Lr3, rJ1, 1.0);
    // The elongation changes only through the component of the relative displacement along the
    // chord.
    put(6, 0, -1.0 * e1);
    put(6, 2, e1);
    // Chain rule for the arcsine, together with the factor one half of the sines. Row 6 is a
    // length, not an angle, and is left out.
    for (int r = 0; r < 6; r++) {
        const double f = 1.0 / (2.0 * std::cos(naturalDefo[r]));
        for (int c = 0; c < 12; c++)
            T[r][c] *= f;
    }
}

// Stores deformations and end triads. The rotation references have no committed copy;
// revertToLastCommit takes them from the nodes instead.
int CorotCrdTransf3d::commitState() {
    std::memcpy(committedNaturalDefo, naturalDefo, sizeof naturalDefo);
    std::memcpy(committedTriadQuatI, triadQuatI, sizeof triadQuatI);
    std::memcpy(committedTriadQuatJ, triadQuatJ, sizeof triadQuatJ);
    return 0;
}

// The nodes must already be back at their committed displacements. Their rotations become the new
// reference, so the update below finds zero increments and keeps the restored triads; with nodes
// still at a trial state, the old triads would be combined with the new translations.
int CorotCrdTransf3d::revertToLastCommit() {
    if (nodeI == nullptr || nodeJ == nullptr)
        return 0;
    const Vector &dI = nodeI->getTrialDisp();
    const Vector &dJ = nodeJ->getTrialDisp();
    for (int i = 0; i < 3; i++) {
        lastRotationI[i] = dI(3 + i) - (startDispI != nullptr ? startDispI[3 + i] : 0.0);
        lastRotationJ[i] = dJ(3 + i) - (startDispJ != nullptr ? startDispJ[3 + i] : 0.0);
    }
    std::memcpy(naturalDefo, committedNaturalDefo, sizeof naturalDefo);
    std::memcpy(triadQuatI, committedTriadQuatI, sizeof triadQuatI);
    std::memcpy(triadQuatJ, committedTriadQuatJ, sizeof triadQuatJ);
    update();
    return 0;
}

int CorotCrdTransf3d::revertToStart() {
    if (nodeI == nullptr || nodeJ == nullptr)
        return 0;
    // back to the initial state, committed copies included (a later revert must not return to an old step)
    for (int i = 0; i < 7; i++)
        naturalDefo[i] = committedNaturalDefo[i] = 0.0;
    setInitialTriads();
    std::memcpy(committedTriadQuatI, triadQuatI, sizeof triadQuatI);
    std::memcpy(committedTriadQuatJ, triadQuatJ, sizeof triadQuatJ);
    // Rotations are counted from the start displacements, so zero is the reference of the initial
    // state. Any rotation the nodes still carry is applied by the update below as a single
    // increment from the local axes.
    for (int i = 0; i < 3; i++)
        lastRotationI[i] = lastRotationJ[i] = 0.0;
    update();
    return 0;
}

// Reports the deformations of the last successful update and does not trigger one itself, so
// update has to be called after the nodes move.
const Vector &CorotCrdTransf3d::getBasicTrialDisp() {
    Vector &v = work().trialDisp;
    naturalToBasic(naturalDefo, v);
    return v;
}

const Vector &CorotCrdTransf3d::getBasicIncrDisp() {
    double d[7];
    for (int i = 0; i < 7; i++)
        d[i] = naturalDefo[i] - committedNaturalDefo[i];
    Vector &v = work().incrDisp;
    naturalToBasic(d, v);
    return v;
}

// Change since the previous update, whereas getBasicIncrDisp measures from the last commit.
const Vector &CorotCrdTransf3d::getBasicIncrDeltaDisp() {
    double d[7];
    for (int i = 0; i < 7; i++)
        d[i] = naturalDefo[i] - previousNaturalDefo[i];
    Vector &v = work().incrDeltaDisp;
    naturalToBasic(d, v);
    return v;
}

const Vector &CorotCrdTransf3d::getBasicTrialVel() {
    errorStream << "ERROR CorotCrdTransf3d::getBasicTrialVel()" << " - has not been implemented yet." << "\n";
    work().trialVel.Zero();
    return work().trialVel;
}

const Vector &CorotCrdTransf3d::getBasicTrialAccel() {
    errorStream << "ERROR CorotCrdTransf3d::getBasicTrialAccel()" << " - has not been implemented yet." << "\n";
    work().trialAccel.Zero();
    return work().trialAccel;
}

// end forces (12, element ends) -> node forces: the moment of an offset end force about its node
void CorotCrdTransf3d::endForceTransfer(double pg[12]) const {
    if (!hasOffsets)
        return;
    // A force f acting at the tip of the arm rho gives the node the moment rho x f. The turned
    // offsets are used, so equilibrium holds in the deformed position; the forces themselves pass
    // to the node unchanged.
    const V3 fI = vec(pg[0], pg[1], pg[2]), fJ = vec(pg[6], pg[7], pg[8]);
    const V3 mI = cross(vec(currentOffsetI[0], currentOffsetI[1], currentOffsetI[2]), fI);
    const V3 mJ = cross(vec(currentOffsetJ[0], currentOffsetJ[1], currentOffsetJ[2]), fJ);
    for (int i = 0; i < 3; i++) {
        pg[3 + i] += mI[i];
        pg[9 + i] += mJ[i];
    }
}

const Vector &CorotCrdTransf3d::getGlobalResistingForce(const Vector &pb, const Vector &p0) {
    // Ensures that transfMatrix and elementTriad describe this instance at the nodes' present
    // displacements.
    refresh();
    Corot3dWork &W = work();
    double pl[7];
    basicToNatural(pb, pl);
    double pg[12];
    for (int c = 0; c < 12; c++) {
        double sum = 0.0;
        // The transpose of the deformation map takes the natural forces to the ends, so the work
        // is the same in both sets.
        for (int r = 0; r < 7; r++)
            sum += W.transfMatrix[r][c] * pl[r];
        pg[c] = sum;
    }
    // member-load reactions act along the current element axes at the element ends
    if (p0.Size() >= 5) {
        const V3 e1 = column(W.elementTriad, 0);
        V3 e2 = column(W.elementTriad, 1), e3 = column(W.elementTriad, 2);
        // e2 and e3 are not exactly unit vectors; without normalising, the reactions would change
        // in size as the element deforms.
        e2 = (1.0 / norm(e2)) * e2;
        e3 = (1.0 / norm(e3)) * e3;
        const V3 fI = p0(0) * e1 + p0(1) * e2 + p0(3) * e3;
        const V3 fJ = p0(2) * e2 + p0(4) * e3;
        for (int i = 0; i < 3; i++) {
            pg[i] += fI[i];
            pg[6 + i] += fJ[i];
        }
    }
    // Comes after the reactions have been added, so that their moments about the nodes are
    // included.
    endForceTransfer(pg);
    for (int c = 0; c < 12; c++)
        W.force(c) = pg[c];
    return W.force;
}

const Matrix &CorotCrdTransf3d::getGlobalStiffMatrix(const Matrix &kb, const Vector &pb) {
    refresh();
    Corot3dWork &W = work();
    double kl[7][7], pl[7];
    naturalStiffness(kb, kl);
    basicToNatural(pb, pl);
    const double N = pl[6];
    double m[6];
    // The factor 1 / (2 cos) is the same as in the rows of transfMatrix. The second derivatives of
    // the sines below are scaled by it; m[0] is not read, as the twist terms of both ends are
    // written with m[3] and pl[0] = -pl[3].
    for (int i = 0; i < 6; i++)
        m[i] = pl[i] / (2.0 * std::cos(naturalDefo[i]));
    double (*K)[12] = W.K;
    const double (*T)[12] = W.transfMatrix;
    // material part T^T kl T
    double kT[7][12];
    for (int i = 0; i < 7; i++)
        for (int c = 0; c < 12; c++) {
            double sum = 0.0;
            for (int j = 0; j < 7; j++)
                sum += kl[i][j] * T[j][c];
            kT[i][c] = sum;
        }
    for (int r = 0; r < 12; r++)
        for (int c = 0; c < 12; c++) {
            double sum = 0.0;
            for (int i = 0; i < 7; i++)
                sum += T[i][r] * kT[i][c];
            K[r][c] = sum;
        }
    const M3 &A = W.chordProjector;
    const double Ln = currentLength;
    // Turning of the axial force with the chord. N = 10 and Ln = 5 give a stiffness of 2 across
    // the chord and 0 along it; compression makes the contribution negative.
    addBlock(K, 0, 0, A, N);
    addBlock(K, 2, 2, A, N);
    addBlock(K, 0, 2, A, -N);
    addBlock(K, 2, 0, A, -N);

    const V3 e1 = column(W.elementTriad, 0), e2 = column(W.elementTriad, 1), e3 = column(W.elementTriad, 2);
    const V3 r2 = column(W.meanTriad, 1), r3 = column(W.meanTriad, 2);
    const V3 rI1 = column(W.triadI, 0), rI2 = column(W.triadI, 1), rI3 = column(W.triadI, 2);
    const V3 rJ1 = column(W.triadJ, 0), rJ2 = column(W.triadJ, 1), rJ3 = column(W.triadJ, 2);
    const double (*Lr2)[3] = W.frameVariationE2;
    const double (*Lr3)[3] = W.frameVariationE3;
    const M3 SrI1 = skew(rI1), SrI2 = skew(rI2), SrI3 = skew(rI3);
    const M3 SrJ1 = skew(rJ1), SrJ2 = skew(rJ2), SrJ3 = skew(rJ3);
    const M3 Se1 = skew(e1), Se2 = skew(e2), Se3 = skew(e3);

    auto addColumnsRows = [&](const double M[12][3], int block) {
        // Adds M as columns and its transpose as rows, which keeps the sum symmetric. Where the
        // two overlap, in the diagonal block, M and its transpose are both added, as the second
        // derivative needs.
        for (int r = 0; r < 12; r++)
            for (int j = 0; j < 3; j++) {
                K[r][3 * block + j] += M[r][j];
                K[3 * block + j][r] += M[r][j];
            }
    };
    {
        double M[12][3] = {};
        // Coupling between the variation of e2 or e3, in which all twelve displacements take part,
        // and the rotation of the axes of end I. The next group does the same for end J.
        addTimes12x3(M, -1.0, Lr2, m[3] * SrI3 + m[1] * SrI1);
        addTimes12x3(M, 1.0, Lr3, m[3] * SrI2 - m[2] * SrI1);
        addColumnsRows(M, 1);
    }
    {
        double M[12][3] = {};
        addTimes12x3(M, 1.0, Lr2, m[3] * SrJ3 - m[4] * SrJ1);
        addTimes12x3(M, -1.0, Lr3, m[3] * SrJ2 + m[5] * SrJ1);
        addColumnsRows(M, 3);
    }
    // An end's own triad turns twice in the second derivative; for theta . (r x e) that leaves the
    // product S(e) S(r) at the node concerned.
    addBlock(K, 1, 1,
             m[3] * (Se2 * SrI3 - Se3 * SrI2) + m[1] * (Se2 * SrI1 - Se1 * SrI2) + m[2] * (Se3 * SrI1 - Se1 * SrI3));
    addBlock(K, 3, 3,
             m[3] * (Se3 * SrJ2 - Se2 * SrJ3) + m[4] * (Se2 * SrJ1 - Se1 * SrJ2) + m[5] * (Se3 * SrJ1 - Se1 * SrJ3));
    {
        // Second derivative of the chord direction. v collects the end axes that are dotted with
        // e1, weighted by their moments; twist is absent because its sines do not contain e1.
        const V3 v = (1.0 / Ln) * (m[1] * rI2 + m[2] * rI3 + m[4] * rJ2 + m[5] * rJ3);
        const M3 B = dot(v, e1) * A + outer(A * v, e1) + outer(e1, rowTimes(v, A));
        addBlock(K, 0, 0, B);
        addBlock(K, 2, 2, B);
        addBlock(K, 0, 2, B, -1.0);
        addBlock(K, 2, 0, B, -1.0);
    }
    {
        // Mixed term: the end axis turns with its node while the chord turns with the
        // translations. It is entered with its transpose for both off-diagonal positions.
        const M3 CI = -m[1] * (A * SrI2) - m[2] * (A * SrI3);
        const M3 CIt = transpose(CI);
        addBlock(K, 0, 1, CI);
        addBlock(K, 2, 1, CI, -1.0);
        addBlock(K, 1, 0, CIt);
        addBlock(K, 1, 2, CIt, -1.0);
        const M3 CJ = -m[4] * (A * SrJ2) - m[5] * (A * SrJ3);
        const M3 CJt = transpose(CJ);
        addBlock(K, 0, 3, CJ);
        addBlock(K, 2, 3, CJ, -1.0);
        addBlock(K, 3, 0, CJt);
        addBlock(K, 3, 2, CJt, -1.0);
    }
    // The twist sines contain e2 and e3 at both ends, so their axes are combined into one z and
    // cost two calls instead of four. The bending moments then take one call each.
    addFrameCurvature(W, K, m[3], r2, rI3 - rJ3, Ln);
    addFrameCurvature(W, K, m[3], r3, rJ2 - rI2, Ln);
    addFrameCurvature(W, K, m[1], r2, rI1, Ln);
    addFrameCurvature(W, K, m[2], r3, rI1, Ln);
    addFrameCurvature(W, K, m[4], r2, rJ1, Ln);
    addFrameCurvature(W, K, m[5], r3, rJ1, Ln);
    for (int i = 0; i < 6; i++) {
        // Remaining part of the arcsine's second derivative: d2(asin s) = d2s / cos + tan * (d
        // asin s)^2. The rows of T already contain the first derivative, so their outer product is
        // enough. It vanishes for an end without rotation or moment.
        const double f = pl[i] * std::tan(naturalDefo[i]);
        if (f == 0.0)
            continue;
        for (int r = 0; r < 12; r++)
            for (int c = 0; c < 12; c++)
                K[r][c] += f * T[i][r] * T[i][c];
    }

    // Must follow all other contributions, since the whole end stiffness is transferred to the
    // nodes.
    if (hasOffsets) {
        // nodes -> element ends: du_end = du - S(rho) dtheta; plus the turning of the offset under the end force
        double pg[12];
        for (int c = 0; c < 12; c++) {
            double sum = 0.0;
            for (int r = 0; r < 7; r++)
                sum += T[r][c] * pl[r];
            pg[c] = sum;
        }
        const M3 SI = skew(vec(currentOffsetI[0], currentOffsetI[1], currentOffsetI[2]));
        const M3 SJ = skew(vec(currentOffsetJ[0], currentOffsetJ[1], currentOffsetJ[2]));
        // K A: columns of the rotations gain -K[:, translations] S(rho)
        for (int r = 0; r < 12; r++)
            for (int j = 0; j < 3; j++) {
                double sI = 0.0, sJ = 0.0;
                for (int k = 0; k < 3; k++) {
                    sI += K[r][k] * SI[k][j];
                    sJ += K[r][6 + k] * SJ[k][j];
                }
                // Only rotation columns are changed while translation columns are read, so the
                // update can be done in place. The row pass below then works on the result of this
                // one, rotation columns included.
                K[r][3 + j] -= sI;
                K[r][9 + j] -= sJ;
            }
        // A^T (K A): rows of the rotations gain S(rho) K[translations, :]
        for (int c = 0; c < 12; c++)
            for (int i = 0; i < 3; i++) {
                double sI = 0.0, sJ = 0.0;
                for (int k = 0; k < 3; k++) {
                    sI += SI[i][k] * K[k][c];
                    sJ += SJ[i][k] * K[6 + k][c];
                }
                K[3 + i][c] += sI;
                K[9 + i][c] += sJ;
            }
        // Turning the arm by theta under a constant end force f changes the moment rho x f by S(f)
        // S(rho) theta. It depends on the force, not on the stiffness, and acts at the node's own
        // rotation block.
        addBlock(K, 1, 1, skew(vec(pg[0], pg[1], pg[2])) * SI);
        addBlock(K, 3, 3, skew(vec(pg[6], pg[7], pg[8])) * SJ);
    }
    for (int r = 0; r < 12; r++)
        for (int c = 0; c < 12; c++)
            W.stiff(r, c) = K[r][c];
    return W.stiff;
}

// The element's own initial configuration, whichever instance was updated last.
const Matrix &CorotCrdTransf3d::getInitialGlobalStiffMatrix(const Matrix &kb) {
    // Takes the basic stiffness directly, without the natural set, and needs only initialTransf
    // from initialize. No refresh is called, so the trial state and the iteration increment are
    // left alone.
    Corot3dWork &W = work();
    double kT[6][12];
    for (int i = 0; i < 6; i++)
        for (int c = 0; c < 12; c++) {
            double sum = 0.0;
            for (int j = 0; j < 6; j++)
                sum += kb(i, j) * initialTransf[j][c];
            kT[i][c] = sum;
        }
    for (int r = 0; r < 12; r++)
        for (int c = 0; c < 12; c++) {
            double sum = 0.0;
            for (int i = 0; i < 6; i++)
                sum += initialTransf[i][r] * kT[i][c];
            W.initialStiff(r, c) = sum;
        }
    return W.initialStiff;
}

const Vector &CorotCrdTransf3d::getPointGlobalCoordFromLocal(const Vector &) {
    errorStream << " CorotCrdTransf3d::getPointGlobalCoordFromLocal: not implemented yet";
    work().point.Zero();
    return work().point;
}

const Vector &CorotCrdTransf3d::getPointGlobalDisplFromBasic(double, const Vector &) {
    errorStream << " CorotCrdTransf3d::getPointGlobalDisplFromBasic: not implemented yet";
    work().point.Zero();
    return work().point;
}

// The record: committed natural deformations and triads, the axes and offsets, the rotation
// references, the tag (in the otherwise unused entry 33) and the start displacements (zeros for none).
int CorotCrdTransf3d::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(46);
    // The buffer is shared by all calls and keeps old entries. An absent start displacement is not
    // written below, so its zeros come from here.
    data.Zero();
    for (int i = 0; i < 7; i++)
        data(i) = committedNaturalDefo[i];
    for (int i = 0; i < 4; i++) {
        data(7 + i) = committedTriadQuatI[i];
        data(11 + i) = committedTriadQuatJ[i];
    }
    for (int i = 0; i < 3; i++) {
        data(15 + i) = localXAxis[i];
        data(18 + i) = vAxis[i];
        data(21 + i) = nodeIOffset[i];
        data(24 + i) = nodeJOffset[i];
        // These are the references of the latest update, not of the last commit, so they match the
        // committed triads if the record is sent before a new trial update.
        data(27 + i) = lastRotationI[i];
        data(30 + i) = lastRotationJ[i];
    }
    data(33) = getTag();
    for (int i = 0; i < 6; i++) {
        if (startDispI != nullptr)
            data(34 + i) = startDispI[i];
        if (startDispJ != nullptr)
            data(40 + i) = startDispJ[i];
    }
    if (theChannel.sendVector(getDbTag(), commitTag, data) < 0) {
        errorStream << " CorotCrdTransf3d::sendSelf() - data could not be sent\n";
        return -1;
    }
    return 0;
}

// The trial state starts from the committed one; the geometry comes back with the element's
// initialize, which then keeps the received triads.
int CorotCrdTransf3d::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static Vector data(46);
    int tag;
    // The tag is extracted first because the range checks below take it as an argument. No member
    // is assigned until all checks have passed, so a rejected record leaves the object as it was.
    if (theChannel.recvVector(getDbTag(), commitTag, data) < 0 || !RecordChecks::storedInt(data, 33, tag)) {
        errorStream << " CorotCrdTransf3d::recvSelf() - data could not be received\n";
        return -1;
    }
    // the triads' quaternions and the chord's axis are unit: each entry in [-1, 1]
    if (!RecordChecks::finiteEntries(data, "CorotCrdTransf3d", tag, "committed natural deformation", 0, 7) ||
        !RecordChecks::entriesWithin(data, "CorotCrdTransf3d", tag, "committed triad", RecordChecks::closed(-1.0, 1.0),
                                     7, 15) ||
        !RecordChecks::entriesWithin(data, "CorotCrdTransf3d", tag, "local x axis", RecordChecks::closed(-1.0, 1.0),
                                     15, 18) ||
        !RecordChecks::finiteEntries(data, "CorotCrdTransf3d", tag, "vecxz", 18, 21) ||
        !RecordChecks::finiteEntries(data, "CorotCrdTransf3d", tag, "joint offset", 21, 27) ||
        !RecordChecks::finiteEntries(data, "CorotCrdTransf3d", tag, "last rotation", 27, 33) ||
        !RecordChecks::finiteEntries(data, "CorotCrdTransf3d", tag, "initial displacement", 34, 46))
        return -1;
    for (int i = 0; i < 7; i++)
        committedNaturalDefo[i] = data(i);
    for (int i = 0; i < 4; i++) {
        committedTriadQuatI[i] = data(7 + i);
        committedTriadQuatJ[i] = data(11 + i);
    }
    for (int i = 0; i < 3; i++) {
        localXAxis[i] = data(15 + i);
        vAxis[i] = data(18 + i);
        nodeIOffset[i] = data(21 + i);
        nodeJOffset[i] = data(24 + i);
        lastRotationI[i] = data(27 + i);
        lastRotationJ[i] = data(30 + i);
    }
    setTag(tag);
    // Not part of the record; derived again from the received offsets.
    hasOffsets = false;
    for (int i = 0; i < 3; i++)
        if (nodeIOffset[i] != 0.0 || nodeJOffset[i] != 0.0)
            hasOffsets = true;
    auto readStart = [](const Vector &record, int at, double *&store) {
        bool nonZero = false;
        for (int i = 0; i < 6; i++)
            if (record(at + i) != 0.0)
                nonZero = true;
        // Zeros stand for no start displacement, so no array is allocated for them; an array that
        // already exists is filled again instead of being replaced.
        if (!nonZero)
            return;
        if (store == nullptr)
            store = new double[6];
        for (int i = 0; i < 6; i++)
            store[i] = record(at + i);
    };
    readStart(data, 34, startDispI);
    readStart(data, 40, startDispJ);
    std::memcpy(naturalDefo, committedNaturalDefo, sizeof naturalDefo);
    std::memcpy(triadQuatI, committedTriadQuatI, sizeof triadQuatI);
    std::memcpy(triadQuatJ, committedTriadQuatJ, sizeof triadQuatJ);
    // The start came with the record. Without this flag initialize would read the nodes and could
    // take their present displacements for the start.
    startDispChecked = true;
    // Tells initialize to rebuild length, frame and initial map, but to resume from the received
    // triads instead of resetting them to the local axes.
    stateReceived = true;
    return 0;
}

void CorotCrdTransf3d::Print(TVL_Stream &s, int) {
    s << "\nCrdTransf: " << getTag() << " Type: CorotCrdTransf3d";
    // each vector through the stream's vector output
    s << "\tvAxis: " << Vector(vAxis, 3);
    s << "\tnodeI Offset: " << Vector(nodeIOffset, 3);
    s << "\tnodeJ Offset: " << Vector(nodeJOffset, 3);
}
