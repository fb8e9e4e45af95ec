/*
 * Tracks a slave point against a round 3-D beam: its projection onto the cubic centreline, the
 * surface frame and metric there, and the rows that turn displacement changes into changes of gap
 * and slip. start and refresh rebuild these in a fixed order, projection, frame, metric, rows,
 * because each stage reads what the earlier ones stored. measure then evaluates gap and slip
 * against the frozen values and leaves in xa, xb and xs the positions the next refresh projects
 * from. The end frames turn only in refresh, so repeated measures within a step do not accumulate
 * rotation.
 */
#include "element/contact/BeamSurface3D.h"

#include <cmath>

#include "core/StandardStream.h"
#include "core/Vector.h"

namespace {
const int maxProjectionSteps = 50;

double dot(const double *a, const double *b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
void cross(const double *a, const double *b, double *out) {
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}
void column(const double Q[3][3], int k, double *out) {
    for (int i = 0; i < 3; i++)
        out[i] = Q[i][k];
}
// C = A B for 3x3 matrices (C may not alias A or B)
void multiply(const double A[3][3], const double B[3][3], double C[3][3]) {
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            C[i][j] = A[i][0] * B[0][j] + A[i][1] * B[1][j] + A[i][2] * B[2][j];
}
void copy(const double A[3][3], double B[3][3]) {
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            B[i][j] = A[i][j];
}
}  // namespace

BeamSurface3D::BeamSurface3D(double radius) : R(radius) {
    for (int i = 0; i < 3; i++)
        Qa[i][i] = Qb[i][i] = Qc[i][i] = 1.0;
}

// theta is the axis times the angle in radians: (0, 0, 0.1) gives Rm[1][0] = sin 0.1 = 0.0998 and
// Rm[0][0] = cos 0.1 = 0.995.
void BeamSurface3D::rotationMatrix(const double theta[3], double Rm[3][3]) {
    const double t2 = dot(theta, theta), t = std::sqrt(t2);
    const double c = t > 0.005 ? std::sin(t) / t : 1.0 - t2 / 6.0 + t2 * t2 / 120.0;
    // 1 - cos t loses digits to cancellation much earlier than sin t / t, hence the higher switch
    // to a series: at t = 1e-8 the cosine rounds to 1 and the quotient would be 0 instead of 0.5.
    const double d = t > 0.1 ? (1.0 - std::cos(t)) / t2
                             : 0.5 - t2 / 24.0 + t2 * t2 / 720.0 - t2 * t2 * t2 / 40320.0 +
                                   t2 * t2 * t2 * t2 / 3628800.0;
    const double ct = std::cos(t);
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            Rm[i][j] = (i == j ? ct : 0.0) + d * theta[i] * theta[j];
    Rm[0][1] -= c * theta[2];
    Rm[0][2] += c * theta[1];
    Rm[1][0] += c * theta[2];
    Rm[1][2] -= c * theta[0];
    Rm[2][0] -= c * theta[1];
    Rm[2][1] += c * theta[0];
}

// The centreline point, its first and second derivatives at xi = at; H takes the shape values.
void BeamSurface3D::curve(double s, double x[3], double d[3], double dd[3]) const {
    const double s2 = s * s, s3 = s2 * s;
    // L is folded into the second and fourth values, so the end tangents enter as unit columns. At
    // s = 0.5 the four are 0.5, 0.125 L, 0.5 and -0.125 L.
    const double h[4] = {1 - 3 * s2 + 2 * s3, (s - 2 * s2 + s3) * L, 3 * s2 - 2 * s3, (s3 - s2) * L};
    const double dh[4] = {6 * s2 - 6 * s, (1 - 4 * s + 3 * s2) * L, 6 * s - 6 * s2, (3 * s2 - 2 * s) * L};
    const double ddh[4] = {12 * s - 6, (6 * s - 4) * L, 6 - 12 * s, (6 * s - 2) * L};
    for (int i = 0; i < 3; i++) {
        x[i] = h[0] * xa[i] + h[1] * Qa[i][0] + h[2] * xb[i] + h[3] * Qb[i][0];
        d[i] = dh[0] * xa[i] + dh[1] * Qa[i][0] + dh[2] * xb[i] + dh[3] * Qb[i][0];
        dd[i] = ddh[0] * xa[i] + ddh[1] * Qa[i][0] + ddh[2] * xb[i] + ddh[3] * Qb[i][0];
    }
}

// The increments are in global axes, so they multiply the frames from the left. A second call with
// the same vectors gives theta = 0 and leaves the frames alone.
void BeamSurface3D::updateEndFrames(const Vector &ua, const Vector &ub, const Vector &us) {
    double theta[3], Rm[3][3], Q[3][3];
    for (int i = 0; i < 3; i++)
        theta[i] = ua(3 + i) - uaN[3 + i];
    rotationMatrix(theta, Rm);
    multiply(Rm, Qa, Q);
    copy(Q, Qa);
    for (int i = 0; i < 3; i++)
        theta[i] = ub(3 + i) - ubN[3 + i];
    rotationMatrix(theta, Rm);
    multiply(Rm, Qb, Q);
    copy(Q, Qb);
    // Stored only after both increments are formed. measure counts its increments from these
    // values, so they must change together with the frames.
    for (int i = 0; i < 6; i++) {
        uaN[i] = ua(i);
        ubN[i] = ub(i);
    }
    for (int i = 0; i < 3; i++)
        usN[i] = us(i);
}

int BeamSurface3D::project(double from, double tol, int tag, const char *type) {
    double x[3], d[3], dd[3], r[3];
    xi = from;
    curve(xi, x, d, dd);
    for (int i = 0; i < 3; i++)
        r[i] = xs[i] - x[i];
    double f = dot(r, d);
    int steps = 0;
    // xc' is about L long, so f / L is the slave's offset along the tangent as a length, the unit
    // tol is compared in.
    while (std::fabs(f / L) > tol) {
        // The derivative of f with respect to xi. On a straight beam with xc'' = 0 it is -L^2, and
        // one step reaches the root.
        const double slope = dot(r, dd) - dot(d, d);
        if (slope == 0.0 || steps == maxProjectionSteps) {
            errorStream << "WARNING " << type << "::project() - element " << tag
                        << ": the projection stopped with residual " << f << "\n";
            break;
        }
        xi -= f / slope;
        curve(xi, x, d, dd);
        for (int i = 0; i < 3; i++)
            r[i] = xs[i] - x[i];
        f = dot(r, d);
        steps++;
    }
    // H and c1 are brought to the new xi before the test for a slave on the centreline, so in that
    // case only n stays from the last projection. xi is not limited to 0..1 here.
    const double s = xi, s2 = s * s, s3 = s2 * s;
    H[0] = 1 - 3 * s2 + 2 * s3;
    H[1] = (s - 2 * s2 + s3) * L;
    H[2] = 3 * s2 - 2 * s3;
    H[3] = (s3 - s2) * L;
    const double dlen = std::sqrt(dot(d, d));
    if (dlen > 0.0)
        for (int i = 0; i < 3; i++)
            c1[i] = d[i] / dlen;
    const double rlen = std::sqrt(dot(r, r));
    if (rlen == 0.0)
        return SlaveOnCentreline;
    for (int i = 0; i < 3; i++)
        n[i] = r[i] / rlen;
    return Found;
}

void BeamSurface3D::updateContactFrame() {
    double a1[3], b1[3], b3[3], v[3], R1[3][3], Rm[3][3], Rab[3][3], T[3][3];
    column(Qa, 0, a1);
    column(Qb, 0, b1);
    column(Qb, 2, b3);
    cross(a1, c1, v);
    // The length of a1 x c1 is the sine of the angle between them, so the turn carries a1 onto c1
    // for small angles: at 0.1 rad it turns by 0.0998.
    rotationMatrix(v, R1);
    cross(a1, b1, v);
    rotationMatrix(v, Rm);
    multiply(Rm, Qa, Rab);
    // Rab is frame a carried to end b without twist. If Qb is twisted by 0.1 against it, the third
    // axis of Qb has the component s = -0.0998 along the second axis of Rab, and chi = 0.1.
    double s = b3[0] * Rab[0][1] + b3[1] * Rab[1][1] + b3[2] * Rab[2][1];
    // Rounding can push the product of two unit vectors just past 1, where asin would return NaN.
    s = s > 1.0 ? 1.0 : (s < -1.0 ? -1.0 : s);
    chi = -std::asin(s);
    // The twist grows linearly along the beam: at xi = 0.25 the section takes a quarter of chi.
    for (int i = 0; i < 3; i++)
        v[i] = xi * chi * c1[i];
    rotationMatrix(v, Rm);
    multiply(R1, Qa, T);
    multiply(Rm, T, Qc);
}

int BeamSurface3D::updateSurfaceBasis() {
    updateContactFrame();
    double e2[3], e3[3], x[3], d1[3], d2[3];
    column(Qc, 1, e2);
    column(Qc, 2, e3);
    rho2 = dot(n, e2) * R;
    rho3 = dot(n, e3) * R;
    curve(xi, x, d1, d2);
    const double d1len = std::sqrt(dot(d1, d1)), cd = dot(c1, d2);
    double dc1[3], gxi[3], gth[3];
    // Derivative of the unit tangent: the part of xc'' along c1 only changes the length of xc' and
    // is taken out.
    for (int i = 0; i < 3; i++)
        dc1[i] = (d2[i] - cd * c1[i]) / d1len;
    const double p2 = dot(dc1, e2), p3 = dot(dc1, e3);
    for (int i = 0; i < 3; i++) {
        // The section axes tilt with the tangent so that they stay normal to it, and they spin
        // about it by chi per unit of xi.
        const double de2 = -p2 * c1[i] + chi * e3[i];
        const double de3 = -p3 * c1[i] - chi * e2[i];
        gxi[i] = d1[i] + rho2 * de2 + rho3 * de3;
        gth[i] = rho2 * e3[i] - rho3 * e2[i];
    }
    const double m00 = dot(gxi, gxi), m01 = dot(gxi, gth), m11 = dot(gth, gth);
    const double det = m00 * m11 - m01 * m01;
    // Written as a negation so that a NaN also lands here. M, g1 and g2 are still those of the
    // last good call, while Qc, rho2 and rho3 are already new.
    if (!(det > 0.0) || !std::isfinite(det))
        return SingularMetric;
    M[0][0] = m00;
    M[0][1] = M[1][0] = m01;
    M[1][1] = m11;
    // The inverse metric makes g1 and g2 dual to the surface vectors: g1 . g_xi = 1 and g1 .
    // g_theta = 0. For a straight untwisted beam g1 is g_xi / L^2.
    const double i00 = m11 / det, i01 = -m01 / det, i11 = m00 / det;
    for (int i = 0; i < 3; i++) {
        g1[i] = i00 * gxi[i] + i01 * gth[i];
        g2[i] = i01 * gxi[i] + i11 * gth[i];
    }
    return Found;
}

// The turn of the section per unit of end displacement. Bending follows the slopes of the shape
// functions over L, torsion is linear between the ends. At xi = 0.5, f1 = -1.5 / L and f3 = 1.5 /
// L, so an offset d between the ends along the second axis turns the section by 1.5 d / L about
// the third.
void BeamSurface3D::computeBphi() {
    const double s = xi, s2 = s * s;
    const double f1 = (6 * s2 - 6 * s) / L, f2 = 1 - 4 * s + 3 * s2, f3 = (6 * s - 6 * s2) / L, f4 = 3 * s2 - 2 * s;
    // P blocks by columns, then Bphi_k = P_k Q^T
    double P[4][3][3];
    for (int i = 0; i < 3; i++) {
        const double e1 = Qc[i][0], e2 = Qc[i][1], e3 = Qc[i][2];
        P[0][i][0] = 0.0;
        P[0][i][1] = f1 * e3;
        P[0][i][2] = -f1 * e2;
        P[1][i][0] = (1 - s) * e1;
        P[1][i][1] = f2 * e2;
        P[1][i][2] = f2 * e3;
        P[2][i][0] = 0.0;
        P[2][i][1] = f3 * e3;
        P[2][i][2] = -f3 * e2;
        P[3][i][0] = s * e1;
        P[3][i][1] = f4 * e2;
        P[3][i][2] = f4 * e3;
    }
    for (int b = 0; b < 4; b++) {
        // The columns of P belong to the local axes of the end; Q^T takes the global displacement
        // components to them. Blocks 0 and 1 are end a's translation and rotation, 2 and 3 those
        // of end b.
        const double(*Q)[3] = b < 2 ? Qa : Qb;
        for (int i = 0; i < 3; i++)
            for (int j = 0; j < 3; j++)
                Bphi[i][3 * b + j] = P[b][i][0] * Q[j][0] + P[b][i][1] * Q[j][1] + P[b][i][2] * Q[j][2];
    }
}

void BeamSurface3D::computeB() {
    double a1[3], b1[3], v[3];
    column(Qa, 0, a1);
    column(Qb, 0, b1);
    computeBphi();
    for (int i = 0; i < 3; i++) {
        Bn[i] = H[0] * n[i];
        Bn[6 + i] = H[2] * n[i];
        Bn[12 + i] = -n[i];
    }
    // (dtheta x a1) . n = dtheta . (a1 x n), which moves the nodal rotation out of the product and
    // into a row.
    cross(a1, n, v);
    for (int i = 0; i < 3; i++)
        Bn[3 + i] = H[1] * v[i];
    cross(b1, n, v);
    for (int i = 0; i < 3; i++)
        Bn[9 + i] = H[3] * v[i];
    double rho[3];
    for (int i = 0; i < 3; i++)
        rho[i] = rho2 * Qc[i][1] + rho3 * Qc[i][2];
    for (int k = 0; k < 2; k++) {
        const double *g = k == 0 ? g1 : g2;
        double rk[3], ag[3], bg[3];
        // The same identity for the frame turn: (dphi x rho) . g = dphi . (rho x g).
        cross(rho, g, rk);
        cross(a1, g, ag);
        cross(b1, g, bg);
        for (int j = 0; j < 3; j++) {
            double t[4] = {0.0, 0.0, 0.0, 0.0};
            for (int i = 0; i < 3; i++)
                for (int b = 0; b < 4; b++)
                    t[b] += Bphi[i][3 * b + j] * rk[i];
            // These are derivatives of the slip itself, while Bn holds those of the gap with the
            // sign reversed; hence +g for the slave here and -n there.
            Bs[j][k] = -(H[0] * g[j] + t[0]);
            Bs[3 + j][k] = -(H[1] * ag[j] + t[1]);
            Bs[6 + j][k] = -(H[2] * g[j] + t[2]);
            Bs[9 + j][k] = -(H[3] * bg[j] + t[3]);
            Bs[12 + j][k] = g[j];
        }
    }
}

int BeamSurface3D::start(const Vector &cA, const Vector &cB, const Vector &cS, const double Q0[3][3], double tol,
                         int tag, const char *type) {
    for (int i = 0; i < 3; i++) {
        Xa[i] = xa[i] = cA(i);
        Xb[i] = xb[i] = cB(i);
        Xs[i] = xs[i] = cS(i);
        usN[i] = 0.0;
    }
    for (int i = 0; i < 6; i++)
        uaN[i] = ubN[i] = 0.0;
    copy(Q0, Qa);
    copy(Q0, Qb);
    chi = 0.0;
    double ab[3], as[3];
    for (int i = 0; i < 3; i++) {
        ab[i] = xb[i] - xa[i];
        as[i] = xs[i] - xa[i];
    }
    const double len2 = dot(ab, ab);
    L = std::sqrt(len2);
    // If the first axis of Q0 points along the beam, the curve is linear in xi and this guess is
    // already the root. With xa = (0, 0, 0), xb = (4, 0, 0) and xs = (1, 0.5, 0) it is 4 / 16 =
    // 0.25.
    int status = project(dot(as, ab) / len2, tol, tag, type);
    if (updateSurfaceBasis() != Found)
        status = SingularMetric;
    computeB();
    return status;
}

int BeamSurface3D::refresh(const Vector &ua, const Vector &ub, const Vector &us, double tol, int tag,
                           const char *type) {
    // The frames must turn first, because the curve that project walks takes its end tangents from
    // them.
    updateEndFrames(ua, ub, us);
    int status = project(xi, tol, tag, type);
    if (updateSurfaceBasis() != Found)
        status = SingularMetric;
    computeB();
    return status;
}

double BeamSurface3D::measure(const Vector &ua, const Vector &ub, const Vector &us, double *slip) {
    double dta[3], dtb[3], a1[3], b1[3], ta[3], tb[3];
    for (int i = 0; i < 3; i++) {
        xs[i] = Xs[i] + us(i);
        xa[i] = Xa[i] + ua(i);
        xb[i] = Xb[i] + ub(i);
        dta[i] = ua(3 + i) - uaN[3 + i];
        dtb[i] = ub(3 + i) - ubN[3 + i];
    }
    column(Qa, 0, a1);
    column(Qb, 0, b1);
    cross(dta, a1, ta);
    cross(dtb, b1, tb);
    double r[3];
    // The end tangents turn to first order only, on local copies; Qa and Qb stay as the last
    // refresh left them.
    for (int i = 0; i < 3; i++)
        r[i] = xs[i] - (H[0] * xa[i] + H[1] * (a1[i] + ta[i]) + H[2] * xb[i] + H[3] * (b1[i] + tb[i]));
    // Negative when the slave is inside the surface: with R = 1 and n . r = 0.9 the gap is -0.1.
    const double gap = dot(n, r) - R;
    if (slip != nullptr) {
        double du[12], dphi[3] = {0.0, 0.0, 0.0};
        for (int i = 0; i < 3; i++) {
            du[i] = ua(i) - uaN[i];
            du[3 + i] = dta[i];
            du[6 + i] = ub(i) - ubN[i];
            du[9 + i] = dtb[i];
        }
        for (int i = 0; i < 3; i++)
            for (int j = 0; j < 12; j++)
                dphi[i] += Bphi[i][j] * du[j];
        double e2[3], e3[3], t2[3], t3[3], q[3];
        column(Qc, 1, e2);
        column(Qc, 2, e3);
        cross(dphi, e2, t2);
        cross(dphi, e3, t3);
        for (int i = 0; i < 3; i++)
            q[i] = r[i] - rho2 * (e2[i] + t2[i]) - rho3 * (e3[i] + t3[i]);
        // With the dual vectors the slip comes out in surface coordinates, not lengths: q = 0.01
        // g_xi gives slip[0] = 0.01, a change of xi, and slip[1] is an angle about the axis.
        slip[0] = dot(g1, q);
        slip[1] = dot(g2, q);
    }
    return gap;
}

bool BeamSurface3D::sameAsLast(const Vector &ua, const Vector &ub, const Vector &us) const {
    // Exact comparison works because the sums are formed just as in measure, so equal inputs give
    // equal bits. Positions are held against the last measure, rotations against the last refresh.
    for (int i = 0; i < 3; i++)
        if (Xa[i] + ua(i) != xa[i] || Xb[i] + ub(i) != xb[i] || Xs[i] + us(i) != xs[i] ||
            ua(3 + i) != uaN[3 + i] || ub(3 + i) != ubN[3 + i])
            return false;
    return true;
}
