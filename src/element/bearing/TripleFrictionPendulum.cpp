/*
 * Advances the horizontal force and the displacements of four sliding surfaces over one
 * displacement increment, starting from the last committed state. evaluate leaves the surface
 * stiffnesses, the transformation T and the condensed tangent Kc in members; surfaceIncrement and
 * the force steps of update read them, so they must follow the evaluate call whose state they
 * belong to. update tries a single explicit step and falls back to small sub-steps when the
 * stiffness changes too much. updateVertical sets the trial normal force, which reaches the
 * friction only after commitState, because update works with the committed Nc. Eight-entry arrays
 * hold x of the four surfaces, then y.
 */
#include "element/bearing/TripleFrictionPendulum.h"

#include <cmath>
#include <cstring>

#include "core/StandardStream.h"

namespace {
const double machineEps = 2.220446049250313e-16;
// Upper bound on the largest displacement component of one sub-step, in the length unit of the
// model; with the limit below, an increment of about 10 units is the most that can be sub-stepped.
const double subStepSize = 1.0e-4;
const int maxSubSteps = 100000;
}  // namespace

// The normal force starts at aa, not zero: with no displacement and no horizontal force, a zero
// value would make all surface stiffnesses vanish and leave K22 singular in the first evaluate.
TripleFrictionPendulum::TripleFrictionPendulum(const double r[4], const double dO[4], const double dI[4],
                                               const double m[4], const double hh[4], double h0, double aa,
                                               double k, double kV, bool plane)
    : H0(h0), a(aa), K(k), kv(kV), planar(plane), Nc(aa), Nt(aa), K22(4, 4), K21(4, 4), Y(4, 4), subSteps(0) {
    for (int i = 0; i < 4; i++) {
        R[i] = r[i];
        dOut[i] = dO[i];
        dIn[i] = dI[i];
        mu[i] = m[i];
        h[i] = hh[i];
    }
    for (int i = 0; i < 8; i++)
        vpc[i] = Uc[i] = qc[i] = vpt[i] = Ut[i] = qt[i] = buffer1[i] = buffer2[i] = 0.0;
    for (int i = 0; i < 4; i++)
        Fc[i] = Ft[i] = 0.0;
    std::memset(Kf, 0, sizeof(Kf));
    std::memset(Kr, 0, sizeof(Kr));
    std::memset(T, 0, sizeof(T));
    std::memset(Kc, 0, sizeof(Kc));
}

bool TripleFrictionPendulum::fail(const char *what) {
    errorStream << "WARNING TripleFrictionPendulum::update() - " << what << "\n";
    return false;
}

// Returns -1 after a message, 1 when a slider is beyond its capacity and 0 otherwise. The state
// passed in is not changed; the updated plastic displacements go to vpOut, and the stiffness
// members are overwritten even when the call fails.
int TripleFrictionPendulum::evaluate(const double U[8], const double vp[8], const double q[8], double N,
                                     const double F[4], double vpOut[8]) {
    std::memset(Kf, 0, sizeof(Kf));
    std::memset(Kr, 0, sizeof(Kr));
    std::memset(T, 0, sizeof(T));

    // arm lengths and divisors
    double L[4], Lx[4], Ly[4], S[8];
    for (int i = 0; i < 4; i++) {
        L[i] = R[i] - h[i];
        // The arm left in x shrinks with the displacement in y, and the other way round: with L =
        // 1 and a y displacement of 0.6, Lx is 0.8. The negated test below also rejects NaN.
        const double ax = L[i] * L[i] - U[4 + i] * U[4 + i], ay = L[i] * L[i] - U[i] * U[i];
        if (!(ax >= 0.0 && ay >= 0.0)) {
            fail("a surface displacement exceeds its arm length R - h");
            return -1;
        }
        Lx[i] = std::sqrt(ax);
        Ly[i] = std::sqrt(ay);
        S[i] = Lx[i];
        S[4 + i] = Ly[i];
    }
    if (planar) {
        S[0] = Lx[0] * Lx[2] / (std::fabs(U[2]) * Lx[0] + Lx[2]);
        S[1] = Lx[1] * Lx[3] / (std::fabs(U[3]) * Lx[1] + Lx[3]);
    }

    // normal forces of the four surfaces
    double absU[4];
    for (int i = 0; i < 4; i++)
        absU[i] = std::sqrt(U[i] * U[i] + U[4 + i] * U[4 + i]);
    const double normF = std::sqrt(F[0] * F[0] + F[1] * F[1] + F[2] * F[2] + F[3] * F[3]);
    const double normDF = std::sqrt((F[0] - F[2]) * (F[0] - F[2]) + (F[1] - F[3]) * (F[1] - F[3]));
    double Ni[4];
    Ni[0] = N + (absU[2] / R[2] + absU[0] / R[0]) * normF;
    Ni[1] = N + (absU[1] / R[1] + absU[3] / R[3]) * normF;
    Ni[2] = N + absU[2] * normDF / R[2];
    Ni[3] = N + absU[3] * normDF / R[3];

    int flag = 0;
    for (int i = 0; i < 4; i++) {
        const int xi = i, yi = 4 + i;
        // isotropic elastic-perfectly plastic friction
        const double Fy = mu[i] * Ni[i], k0 = Fy / K;
        const double fx = k0 * (U[xi] - vp[xi]), fy = k0 * (U[yi] - vp[yi]);
        const double fn = std::sqrt(fx * fx + fy * fy);
        if (fn - Fy > 0.0) {
            // Radial return: the plastic displacement moves along the force until the elastic part
            // is back at the yield limit. With Fy = 50, k0 = 5000 and an elastic offset of 0.02,
            // fn is 100 and lambda 0.01, leaving an offset of 0.01. fn exceeds Fy here, so it is
            // not zero as long as Fy is not negative.
            const double lambda = (fn - Fy) / k0;
            vpOut[xi] = vp[xi] + lambda * fx / fn;
            vpOut[yi] = vp[yi] + lambda * fy / fn;
            // Friction stiffness remains only across the sliding direction: for slip purely in x,
            // fy is 0 and the x term keeps just Ni / S.
            const double c = k0 * Fy / (fn * fn * fn);
            Kf[xi][xi] = Ni[i] / S[xi] + c * fy * fy;
            Kf[yi][yi] = Ni[i] / S[yi] + c * fx * fx;
            Kf[xi][yi] = Kf[yi][xi] = -c * fx * fy;
        } else {
            vpOut[xi] = vp[xi];
            vpOut[yi] = vp[yi];
            Kf[xi][xi] = Ni[i] / S[xi] + k0;
            Kf[yi][yi] = Ni[i] / S[yi] + k0;
        }

        // rim: the slider stiffens once beyond its capacity
        if (absU[i] > 0.5 * (dOut[i] - dIn[i])) {
            flag = 1;
            if (!(absU[i] > 0.0)) {
                fail("a slider at zero displacement is beyond its capacity (do < din)");
                return -1;
            }
            const double kr = 2.0 * k0, ux = U[xi], uy = U[yi], u2 = ux * ux + uy * uy;
            const double qn = std::sqrt(q[xi] * q[xi] + q[yi] * q[yi]);
            auto gx = [](double s, double t) { return s / std::sqrt(s * s + t * t); };
            auto gy = [](double s, double t) { return t / std::sqrt(s * s + t * t); };
            const double d = 0.1;
            // The first term is the rim force times the change of its direction, taken as a
            // central difference over plus and minus d, hence the divisor 0.2 = 2 d. The second is
            // the radial spring kr projected on the axes.
            Kr[xi][xi] = qn * (gx(ux + d, uy) - gx(ux - d, uy)) / 0.2 + kr * ux * ux / u2;
            Kr[xi][yi] = qn * (gx(ux, uy + d) - gx(ux, uy - d)) / 0.2 + kr * ux * uy / u2;
            Kr[yi][xi] = qn * (gy(ux + d, uy) - gy(ux - d, uy)) / 0.2 + kr * ux * uy / u2;
            Kr[yi][yi] = qn * (gy(ux, uy + d) - gy(ux, uy - d)) / 0.2 + kr * uy * uy / u2;
        }
    }

    // generalised coordinates [xi, yi, xj, yj, theta1..4] to surface displacements
    const double Sx = Lx[2] + Lx[3], Sy = Ly[2] + Ly[3];
    // In each direction the four surface displacements add up to the relative displacement of the
    // ends, because the theta terms cancel in the sum. With equal arms, zero thetas and xi - xj =
    // 0.1, surfaces 2 and 3 take 0.05 each. Any change to these entries must keep that sum.
    T[0][4] = Lx[0];
    T[1][5] = Lx[1];
    T[2][0] = Lx[2] / Sx;
    T[2][2] = -Lx[2] / Sx;
    T[2][4] = -(Lx[3] + Lx[0]) * Lx[2] / Sx;
    T[2][5] = (Lx[3] - Lx[1]) * Lx[2] / Sx;
    T[3][0] = Lx[3] / Sx;
    T[3][2] = -Lx[3] / Sx;
    T[3][4] = (Lx[2] - Lx[0]) * Lx[3] / Sx;
    T[3][5] = -(Lx[2] + Lx[1]) * Lx[3] / Sx;
    T[4][6] = Ly[0];
    T[5][7] = Ly[1];
    T[6][1] = Ly[2] / Sy;
    T[6][3] = -Ly[2] / Sy;
    T[6][6] = -(Ly[3] + Ly[0]) * Ly[2] / Sy;
    T[6][7] = (Ly[3] - Ly[1]) * Ly[2] / Sy;
    T[7][1] = Ly[3] / Sy;
    T[7][3] = -Ly[3] / Sy;
    T[7][6] = (Ly[2] - Ly[0]) * Ly[3] / Sy;
    T[7][7] = -(Ly[2] + Ly[1]) * Ly[3] / Sy;

    // surface tangent, then Kg = T^T Kt T over the non-zero entries of each column of T (at most 3)
    double Kt[8][8], KtT[8][8], Kg[8][8];
    for (int i = 0; i < 8; i++)
        for (int j = 0; j < 8; j++)
            Kt[i][j] = Kf[i][j] + Kr[i][j];
    if (!planar) {
        Kt[0][0] += Ni[0] / S[2];
        Kt[1][1] += Ni[1] / S[5];
    }
    // Lists the non-zero rows of each column of T, with -1 marking a column that has two. It must
    // be kept in step with the entries above, since an unlisted entry would be left out of Kg.
    static const int colRows[8][3] = {{2, 3, -1}, {6, 7, -1}, {2, 3, -1}, {6, 7, -1},
                                      {0, 2, 3},  {1, 2, 3},  {4, 6, 7},  {5, 6, 7}};
    for (int j = 0; j < 8; j++) {
        const int *rows = colRows[j];
        const int nr = rows[2] < 0 ? 2 : 3;
        for (int i = 0; i < 8; i++) {
            double s = 0.0;
            for (int r = 0; r < nr; r++)
                s += Kt[i][rows[r]] * T[rows[r]][j];
            KtT[i][j] = s;
        }
    }
    for (int i = 0; i < 8; i++) {
        const int *rows = colRows[i];
        const int nr = rows[2] < 0 ? 2 : 3;
        for (int j = 0; j < 8; j++) {
            double s = 0.0;
            for (int r = 0; r < nr; r++)
                s += T[rows[r]][i] * KtT[rows[r]][j];
            Kg[i][j] = s;
        }
    }

    // static condensation of the internal coordinates: Y = K22^-1 K21, Kc = K11 - K21^T Y
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++) {
            K21(i, j) = Kg[4 + i][j];
            K22(i, j) = Kg[4 + i][4 + j];
        }
    if (K22.Solve(K21, Y) != 0) {
        fail("the internal stiffness of the surfaces is singular");
        return -1;
    }
    // Zero arms or other bad divisors show up here as infinities or NaN, so they end in a failure
    // instead of entering the state.
    bool finite = true;
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++) {
            double s = Kg[i][j];
            for (int k = 0; k < 4; k++)
                s -= K21(k, i) * Y(k, j);
            Kc[i][j] = s;
            finite = finite && std::isfinite(s);
        }
    for (int i = 0; i < 8; i++)
        finite = finite && std::isfinite(vpOut[i]);
    if (!finite) {
        fail("the surface state is not finite");
        return -1;
    }
    return flag;
}

// Recovers the thetas from the condensed equations, theta = -Y d, then maps all eight coordinates
// through T. Y and T are those of the latest evaluate.
void TripleFrictionPendulum::surfaceIncrement(const double d[4], double dU[8]) const {
    double g[8];
    for (int i = 0; i < 4; i++) {
        g[i] = d[i];
        double s = 0.0;
        for (int j = 0; j < 4; j++)
            s += Y(i, j) * d[j];
        g[4 + i] = -s;  // theta
    }
    for (int i = 0; i < 8; i++) {
        double s = 0.0;
        for (int j = 0; j < 8; j++)
            s += T[i][j] * g[j];
        dU[i] = s;
    }
}

// dd is the whole increment since the last commit, ordered xi, yi, xj, yj. Each call restarts from
// the committed arrays, so repeated calls within a step do not accumulate. On -1 the committed
// state is intact, but trial arrays may already be partly overwritten.
int TripleFrictionPendulum::update(const double dd[4]) {
    subSteps = 0;
    // first evaluation at the committed state
    const int flag1 = evaluate(Uc, vpc, qc, Nc, Fc, buffer1);
    if (flag1 < 0)
        return -1;
    // Saved now because the second evaluation overwrites Kf and Kr.
    double kOld[8];
    for (int i = 0; i < 8; i++)
        kOld[i] = Kf[i][i] + Kr[i][i];

    // one explicit step with the committed tangent
    for (int i = 0; i < 4; i++) {
        double s = 0.0;
        for (int j = 0; j < 4; j++)
            s += Kc[i][j] * dd[j];
        Ft[i] = Fc[i] + s;
    }
    double dU[8];
    surfaceIncrement(dd, dU);
    for (int i = 0; i < 8; i++) {
        Ut[i] = Uc[i] + dU[i];
        double s = 0.0;
        for (int j = 0; j < 8; j++)
            s += Kr[i][j] * dU[j];
        qt[i] = qc[i] + s;
    }

    // second evaluation at the trial state, to see whether the tangent holds over the step
    const int flag2 = evaluate(Ut, vpc, qt, Nc, Ft, buffer2);
    if (flag2 < 0)
        return -1;
    bool subStep = flag1 == 1 || flag2 == 1;
    for (int i = 0; i < 8; i++) {
        const double kNew = Kf[i][i] + Kr[i][i];
        // A diagonal stiffness that more than doubles or halves forces sub-steps: 1000 to 2500
        // does, 1000 to 1500 does not.
        if (kOld[i] * 2.0 < kNew || kNew * 2.0 < kOld[i])
            subStep = true;
    }
    if (!subStep) {
        // The plastic displacements come from the first evaluation, the one whose tangent produced
        // Ft and Ut.
        for (int i = 0; i < 8; i++)
            vpt[i] = buffer1[i];
        return 0;
    }

    double largest = 0.0;
    for (int i = 0; i < 4; i++)
        largest = std::fmax(largest, std::fabs(dd[i]));
    // An increment of 0.00025 gives 2.5, rounded up to 3 sub-steps. The limit is checked before
    // the cast, as a value too large for int would make the cast undefined.
    const double count = std::ceil(largest / subStepSize);
    if (!(count <= maxSubSteps)) {
        errorStream << "WARNING TripleFrictionPendulum::update() - an increment of " << largest << " needs more than "
                    << maxSubSteps << " sub-steps\n";
        return -1;
    }
    const int n = static_cast<int>(count);
    subSteps = n;
    double delta[4], dF[4] = {0.0, 0.0, 0.0, 0.0}, sumU[8], qs[8], vps[8], Us[8], Fs[4];
    // n is 0 when dd is all zero but a slider is beyond its capacity. The loop is then skipped,
    // and buffer1 still holds the result of the first evaluation for the copy at the end.
    for (int i = 0; i < 4; i++)
        delta[i] = n > 0 ? dd[i] / n : 0.0;
    for (int i = 0; i < 8; i++) {
        sumU[i] = 0.0;
        qs[i] = qc[i];
        vps[i] = vpc[i];
    }
    for (int step = 0; step < n; step++) {
        for (int i = 0; i < 8; i++)
            Us[i] = Uc[i] + sumU[i];
        for (int i = 0; i < 4; i++)
            Fs[i] = Fc[i] + dF[i];
        // Each sub-step takes its tangent from the state at its own start, so plastic
        // displacements and rim forces must be carried forward along with displacements and
        // forces. The normal force stays at Nc throughout.
        if (evaluate(Us, vps, qs, Nc, Fs, buffer1) < 0)
            return -1;
        for (int i = 0; i < 4; i++) {
            double s = 0.0;
            for (int j = 0; j < 4; j++)
                s += Kc[i][j] * delta[j];
            dF[i] += s;
        }
        double dUs[8];
        surfaceIncrement(delta, dUs);
        for (int i = 0; i < 8; i++) {
            sumU[i] += dUs[i];
            vps[i] = buffer1[i];
            double s = 0.0;
            for (int j = 0; j < 8; j++)
                s += Kr[i][j] * dUs[j];
            qs[i] += s;
        }
    }
    for (int i = 0; i < 8; i++) {
        qt[i] = qs[i];
        Ut[i] = Uc[i] + sumU[i];
        vpt[i] = buffer1[i];
    }
    for (int i = 0; i < 4; i++)
        Ft[i] = Fc[i] + dF[i];
    return 0;
}

// A tiny positive stiffness in uplift keeps the vertical term from being exactly zero. In
// compression the force also becomes the trial normal force: kv = 1e6 and dz = 0.001 give 1000.
void TripleFrictionPendulum::updateVertical(double dz, double &kVertical, double &force) {
    if (dz < 0.0) {
        // uplift: no vertical force, a vanishing stiffness
        kVertical = kv * machineEps;
        force = 0.0;
        Nt = 0.0;
    } else {
        kVertical = kv;
        force = kv * dz;
        Nt = force;
    }
}

// Makes the trial state the starting point of the next update; Nc changes only here, so friction
// follows the vertical force one committed step behind.
int TripleFrictionPendulum::commitState() {
    for (int i = 0; i < 8; i++) {
        vpc[i] = vpt[i];
        Uc[i] = Ut[i];
        qc[i] = qt[i];
    }
    for (int i = 0; i < 4; i++)
        Fc[i] = Ft[i];
    Nc = Nt;
    return 0;
}

int TripleFrictionPendulum::revertToLastCommit() {
    for (int i = 0; i < 8; i++) {
        vpt[i] = vpc[i];
        Ut[i] = Uc[i];
        qt[i] = qc[i];
    }
    for (int i = 0; i < 4; i++)
        Ft[i] = Fc[i];
    Nt = Nc;
    return 0;
}

// Clears committed and trial arrays together, so that a later revertToLastCommit cannot bring back
// old displacements or horizontal forces.
int TripleFrictionPendulum::revertToStart() {
    for (int i = 0; i < 8; i++)
        vpc[i] = Uc[i] = qc[i] = vpt[i] = Ut[i] = qt[i] = 0.0;
    for (int i = 0; i < 4; i++)
        Fc[i] = Ft[i] = 0.0;
    return 0;
}
