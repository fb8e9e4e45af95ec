#include <gtest/gtest.h>

#include <cmath>

#include "core/Vector.h"
#include "element/contact/BeamSurface3D.h"

namespace {
Vector vec(std::initializer_list<double> v) {
    Vector out(static_cast<int>(v.size()));
    int i = 0;
    for (double x : v)
        out(i++) = x;
    return out;
}
const double I3[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

// The closed form of the rotation matrix, evaluated directly.
void closedForm(const double th[3], double R[3][3]) {
    const double t = std::sqrt(th[0] * th[0] + th[1] * th[1] + th[2] * th[2]);
    const double c = std::sin(t) / t, d = (1 - std::cos(t)) / (t * t);
    const double S[3][3] = {{0, -th[2], th[1]}, {th[2], 0, -th[0]}, {-th[1], th[0], 0}};
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            R[i][j] = (i == j ? std::cos(t) : 0.0) + c * S[i][j] + d * th[i] * th[j];
}

// The surface of the straight beam (0,0,0)-(2,0,0), radius 0.5, with the slave at s, after the
// end displacements ua, ub (6 each) and the slave's us have been committed once.
struct BentBeam {
    BeamSurface3D surface{0.5};
    Vector ua{6}, ub{6}, us{3};
    BentBeam(const Vector &s, const Vector &ua0, const Vector &ub0, const Vector &us0) {
        surface.start(vec({0, 0, 0}), vec({2, 0, 0}), s, I3, 1e-12, 1, "test");
        ua = ua0;
        ub = ub0;
        us = us0;
        surface.measure(ua, ub, us, nullptr);
        surface.refresh(ua, ub, us, 1e-12, 1, "test");
    }
};
}  // namespace

// Zero gives the identity; across both series thresholds the series and the closed form agree; a
// turn about z by 0.7 takes e_x to (cos 0.7, sin 0.7, 0).
TEST(BeamSurface3DTest, RotationMatrix) {
    double R[3][3], C[3][3];
    const double zero[3] = {0, 0, 0};
    BeamSurface3D::rotationMatrix(zero, R);
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            EXPECT_EQ(R[i][j], i == j ? 1.0 : 0.0);
    for (double t : {0.004999, 0.005, 0.005001, 0.0999, 0.1, 0.1001, 0.8}) {
        const double th[3] = {0.6 * t, -0.48 * t, 0.64 * t};
        BeamSurface3D::rotationMatrix(th, R);
        closedForm(th, C);
        for (int i = 0; i < 3; i++)
            for (int j = 0; j < 3; j++)
                EXPECT_NEAR(R[i][j], C[i][j], 2e-15) << "t = " << t;
    }
    // a turn t about z takes e_x to (cos t, sin t, 0): a quarter turn maps x onto y
    for (double t : {0.7, M_PI / 2}) {
        const double tz[3] = {0, 0, t};
        BeamSurface3D::rotationMatrix(tz, R);
        EXPECT_NEAR(R[0][0], std::cos(t), 1e-15) << "t = " << t;
        EXPECT_NEAR(R[1][0], std::sin(t), 1e-15) << "t = " << t;
        EXPECT_NEAR(R[2][0], 0.0, 1e-15) << "t = " << t;
    }
}

// Slave (0.5, 0.6, 0.8) beside the straight beam: xi = 0.25, n = (0, 0.6, 0.8), gap 0.5, Qc = I,
// rho = (0.3, 0.4), g_xi = (2, 0, 0), g_theta = (0, -0.4, 0.3), M = diag(4, 0.25), g1 = (0.5, 0, 0),
// g2 = (0, -1.6, 1.2); Bn = (H1 n, H2 L a1 x n, H3 n, H4 L b1 x n, -n) with a1 x n = (0, -0.8, 0.6).
TEST(BeamSurface3DTest, ClosestPointByHand) {
    BeamSurface3D s(0.5);
    EXPECT_EQ(s.start(vec({0, 0, 0}), vec({2, 0, 0}), vec({0.5, 0.6, 0.8}), I3, 1e-12, 1, "test"),
              BeamSurface3D::Found);
    EXPECT_NEAR(s.xi, 0.25, 1e-14);
    const double n[3] = {0, 0.6, 0.8}, g1[3] = {0.5, 0, 0}, g2[3] = {0, -1.6, 1.2}, axn[3] = {0, -0.8, 0.6};
    for (int i = 0; i < 3; i++) {
        EXPECT_NEAR(s.n[i], n[i], 1e-14);
        EXPECT_NEAR(s.g1[i], g1[i], 1e-14);
        EXPECT_NEAR(s.g2[i], g2[i], 1e-13);
        for (int j = 0; j < 3; j++)
            EXPECT_NEAR(s.Qc[i][j], I3[i][j], 1e-14);
    }
    EXPECT_NEAR(s.rho2, 0.3, 1e-14);
    EXPECT_NEAR(s.rho3, 0.4, 1e-14);
    EXPECT_NEAR(s.M[0][0], 4.0, 1e-13);
    EXPECT_NEAR(s.M[0][1], 0.0, 1e-13);
    EXPECT_NEAR(s.M[1][1], 0.25, 1e-14);
    Vector zero6(6), zero3(3);
    EXPECT_NEAR(s.measure(zero6, zero6, zero3, nullptr), 0.5, 1e-14);
    const double H[4] = {0.84375, 0.28125, 0.15625, -0.09375};
    for (int k = 0; k < 4; k++)
        EXPECT_NEAR(s.H[k], H[k], 1e-14) << "Hermite weight " << k << " (L in H2, H4)";
    for (int i = 0; i < 3; i++) {
        EXPECT_NEAR(s.Bn[i], H[0] * n[i], 1e-14);
        EXPECT_NEAR(s.Bn[3 + i], H[1] * axn[i], 1e-14);
        EXPECT_NEAR(s.Bn[6 + i], H[2] * n[i], 1e-14);
        EXPECT_NEAR(s.Bn[9 + i], H[3] * axn[i], 1e-14);
        EXPECT_NEAR(s.Bn[12 + i], -n[i], 1e-14);
    }
}

// On a beam bent and twisted by committed end displacements and rotations, the projection is the
// closest centreline point (against a brute-force search of the Hermite curve), and -Bn and Bs are
// the central differences of measure's gap and slip in all fifteen DOFs.
TEST(BeamSurface3DTest, BentBeamProjectionAndRows) {
    BentBeam b(vec({0.7, 0.45, 0.5}), vec({0.01, 0.02, -0.01, 0.05, 0.08, 0.1}),
               vec({-0.02, 0.05, 0.03, -0.2, -0.06, 0.15}), vec({0.01, -0.02, 0.01}));
    const BeamSurface3D &s = b.surface;
    ASSERT_GT(s.xi, 0.0);
    ASSERT_LT(s.xi, 1.0);
    // the curve from the committed frames and positions
    const double xa[3] = {b.ua(0), b.ua(1), b.ua(2)}, xb[3] = {2 + b.ub(0), b.ub(1), b.ub(2)};
    const double xs[3] = {0.7 + b.us(0), 0.45 + b.us(1), 0.5 + b.us(2)};
    auto dist2 = [&](double t) {
        const double L = 2.0, t2 = t * t, t3 = t2 * t;
        const double h[4] = {1 - 3 * t2 + 2 * t3, (t - 2 * t2 + t3) * L, 3 * t2 - 2 * t3, (t3 - t2) * L};
        double d2 = 0.0;
        for (int i = 0; i < 3; i++) {
            const double x = h[0] * xa[i] + h[1] * s.Qa[i][0] + h[2] * xb[i] + h[3] * s.Qb[i][0];
            d2 += (xs[i] - x) * (xs[i] - x);
        }
        return d2;
    };
    double best = 0.0, bestD = 1e300;
    for (int k = 0; k <= 200000; k++) {
        const double t = k / 200000.0;
        if (dist2(t) < bestD) {
            bestD = dist2(t);
            best = t;
        }
    }
    EXPECT_NEAR(s.xi, best, 2e-5);
    EXPECT_LE(dist2(s.xi), bestD + 1e-14);
    // the frames stay orthonormal
    for (const auto *Q : {s.Qa, s.Qb, s.Qc})
        for (int a = 0; a < 3; a++)
            for (int c = 0; c < 3; c++) {
                const double d = Q[0][a] * Q[0][c] + Q[1][a] * Q[1][c] + Q[2][a] * Q[2][c];
                EXPECT_NEAR(d, a == c ? 1.0 : 0.0, 1e-12);
            }
    // rows against central differences about the committed state
    BeamSurface3D &m = b.surface;
    const double h = 1e-6;
    for (int dof = 0; dof < 15; dof++) {
        Vector *target = dof < 6 ? &b.ua : (dof < 12 ? &b.ub : &b.us);
        const int local = dof < 6 ? dof : (dof < 12 ? dof - 6 : dof - 12);
        const double keep = (*target)(local);
        double sp[2], sm[2];
        (*target)(local) = keep + h;
        const double gp = m.measure(b.ua, b.ub, b.us, sp);
        (*target)(local) = keep - h;
        const double gm = m.measure(b.ua, b.ub, b.us, sm);
        (*target)(local) = keep;
        EXPECT_NEAR(-s.Bn[dof], (gp - gm) / (2 * h), 1e-8) << "Bn at DOF " << dof;
        EXPECT_NEAR(s.Bs[dof][0], (sp[0] - sm[0]) / (2 * h), 1e-8) << "Bs1 at DOF " << dof;
        EXPECT_NEAR(s.Bs[dof][1], (sp[1] - sm[1]) / (2 * h), 1e-8) << "Bs2 at DOF " << dof;
    }
}

// End rotations theta_z = +0.2 and -0.2 bow the beam symmetrically in the xy plane: the centreline
// midpoint is xc = (1, 0.5 sin 0.2, 0) (H2 = -H4 = 0.25 at xi = 0.5, L = 2), so the slave at (1, 1, 0)
// projects to xi = 0.5 with n = (0, 1, 0), gap 1 - 0.5 sin 0.2 - 0.5 = 0.4006653 and no twist. The
// same point is found when Newton starts from xi = 0.3 (slave placed at (0.6, 1, 0), then moved).
TEST(BeamSurface3DTest, SymmetricallyBentBeamByHand) {
    struct Row {
        double X, ux;
        const char *label;
    } rows[] = {{1.0, 0.0, "from xi = 0.5"}, {0.6, 0.4, "from xi = 0.3"}};
    for (const Row &r : rows) {
        BeamSurface3D s(0.5);
        s.start(vec({0, 0, 0}), vec({2, 0, 0}), vec({r.X, 1, 0}), I3, 1e-12, 1, "test");
        EXPECT_NEAR(s.xi, r.X / 2, 1e-14) << r.label;
        const Vector ua = vec({0, 0, 0, 0, 0, 0.2}), ub = vec({0, 0, 0, 0, 0, -0.2}), us = vec({r.ux, 0, 0});
        s.measure(ua, ub, us, nullptr);
        EXPECT_EQ(s.refresh(ua, ub, us, 1e-12, 1, "test"), BeamSurface3D::Found) << r.label;
        EXPECT_NEAR(s.xi, 0.5, 1e-12) << r.label;
        EXPECT_NEAR(s.n[0], 0.0, 1e-12) << r.label;
        EXPECT_NEAR(s.n[1], 1.0, 1e-12) << r.label;
        EXPECT_NEAR(s.n[2], 0.0, 1e-12) << r.label;
        EXPECT_NEAR(s.chi, 0.0, 1e-14) << r.label;
        EXPECT_NEAR(s.measure(ua, ub, us, nullptr), 0.5 - 0.5 * std::sin(0.2), 1e-12) << r.label;
    }
}

// A rotation phi of the far end alone about the straight beam's axis is the twist: chi = phi, and
// the contact frame at xi is the start frame turned by xi phi about the axis.
TEST(BeamSurface3DTest, TwistOfTheEndFrames) {
    const double phi = 0.3;
    BentBeam b(vec({0.5, 0.0, 0.9}), Vector(6), vec({0, 0, 0, phi, 0, 0}), Vector(3));
    const BeamSurface3D &s = b.surface;
    EXPECT_NEAR(s.chi, phi, 1e-12);
    EXPECT_NEAR(s.xi, 0.25, 1e-12);
    const double a = s.xi * phi;
    EXPECT_NEAR(s.Qc[1][1], std::cos(a), 1e-12);
    EXPECT_NEAR(s.Qc[2][1], std::sin(a), 1e-12);
    EXPECT_NEAR(s.Qc[1][2], -std::sin(a), 1e-12);
    EXPECT_NEAR(s.Qc[0][0], 1.0, 1e-12);
}

// A slave on the centreline is reported and keeps the last normal; radius 0 makes the metric singular.
TEST(BeamSurface3DTest, DegenerateGeometryIsReported) {
    BeamSurface3D s(0.5);
    EXPECT_EQ(s.start(vec({0, 0, 0}), vec({2, 0, 0}), vec({0.5, 0, 0}), I3, 1e-12, 1, "test"),
              BeamSurface3D::SlaveOnCentreline);
    EXPECT_TRUE(std::isfinite(s.n[0]) && std::isfinite(s.n[1]) && std::isfinite(s.n[2]));
    BeamSurface3D flat(0.0);
    EXPECT_EQ(flat.start(vec({0, 0, 0}), vec({2, 0, 0}), vec({0.5, 0.3, 0.4}), I3, 1e-12, 1, "test"),
              BeamSurface3D::SingularMetric);
}
