/*
 * Checks three constitutive routines against closed-form stresses and checks their tangents by
 * central differences. Each test fills a Call with a routine, parameters and committed history,
 * and run() passes them on with a strain vector and leaves stress, tangent and trial history in
 * the same Call. The global quarnStepBlock also feeds the routines, so a test sets the plasticity
 * switch or time step it needs before its first run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "material/uniaxial/QuarnRoutines.h"

namespace {

typedef void (*Routine)(const double *, double, double, const double *, const double *, const double *, double *,
                        int, double *, double *, int);

// Initialized by position, so the member order matters. The committed history is only pointed to
// and must outlive the Call.
struct Call {
    Routine routine;
    const double *params;
    const double *committed;
    int nh;
    // Sized for the largest history used here, the 14 values of matl02; a larger nh would need a
    // larger array.
    double trial[14];
    double stress[6];
    double tangent[36];
    void run(const double *eps) {
        routine(eps, eps[0] + eps[1] + eps[2], 0.0, nullptr, params, committed, trial, nh, stress, tangent, 3);
    }
};

// The tangent column j is the derivative of the stress with respect to strain j (central
// differences), for the same committed history.
void expectConsistentTangent(Call c, const double *eps, double relTol) {
    // c is a by-value copy, so the perturbed runs leave the caller's results alone.
    c.run(eps);
    // Copied out because each later run overwrites c.tangent.
    double analytic[36];
    for (int i = 0; i < 36; i++)
        analytic[i] = c.tangent[i];
    // The tolerance is relative to the largest entry, so entries that are zero still get a usable
    // margin.
    double scale = 0.0;
    for (double v : analytic)
        scale = std::fmax(scale, std::fabs(v));
    for (int j = 0; j < 6; j++) {
        double e[6];
        double plus[6], minus[6];
        const double h = 1e-8;
        for (int k = 0; k < 6; k++)
            e[k] = eps[k];
        e[j] += h;
        c.run(e);
        for (int i = 0; i < 6; i++)
            plus[i] = c.stress[i];
        // e[j] already holds +h, so taking off 2h lands on eps[j] - h.
        e[j] -= 2 * h;
        c.run(e);
        for (int i = 0; i < 6; i++)
            minus[i] = c.stress[i];
        // Storage is column-major: stress 3 against strain 3 sits at 3 + 6 * 3 = 21.
        for (int i = 0; i < 6; i++)
            EXPECT_NEAR(analytic[i + 6 * j], (plus[i] - minus[i]) / (2 * h), relTol * scale) << i << "," << j;
    }
}

}  // namespace

TEST(QuarnRoutines, ElasticPlaneStrainValues) {
    const double params[] = {200.0, 0.25};
    Call c{matl01, params, nullptr, 0, {}, {}, {}};
    const double eps[] = {0.001, 0, 0, 0, 0, 0};
    c.run(eps);
    EXPECT_NEAR(c.stress[0], 0.24, 1e-14);  // 2G = 160, lambda = 80
    EXPECT_NEAR(c.stress[1], 0.08, 1e-14);
    EXPECT_NEAR(c.stress[3], 0.0, 1e-14);
    const double shear[] = {0, 0, 0, 0.002, 0, 0};
    c.run(shear);
    EXPECT_NEAR(c.stress[3], 80.0 * 0.002, 1e-14);
    expectConsistentTangent(c, eps, 1e-7);
}

TEST(QuarnRoutines, J2YieldsInShearAtSigYOverRoot3) {
    const double params[] = {1000.0, 500.0, 10.0, 0.0};  // K G sigY Hiso
    const double committed[7] = {};
    Call c{matl03, params, committed, 7, {}, {}, {}};
    quarnStepBlock.plasticity = 1;

    const double elastic[] = {0, 0, 0, 0.001, 0, 0};  // tau = G gamma = 0.5 < 10/sqrt(3)
    c.run(elastic);
    EXPECT_NEAR(c.stress[3], 0.5, 1e-12);
    for (int i = 0; i < 7; i++)
        EXPECT_EQ(c.trial[i], committed[i]);  // below yield the trial history is the committed one
    // the same from a committed plastic shear strain of 0.0002 (alpha 0.0001), over a trial
    // half that held other values: tau = G (gamma - gamma_p)
    const double yielded[7] = {0, 0, 0, 0.0002, 0, 0, 0.0001};
    // Prefilled with -1 so that a history value the routine fails to write shows up.
    Call from{matl03, params, yielded, 7, {}, {}, {}};
    for (double &t : from.trial)
        t = -1.0;
    from.run(elastic);
    EXPECT_NEAR(from.stress[3], 500.0 * 0.0008, 1e-12);
    EXPECT_NEAR(from.tangent[3 + 6 * 3], 500.0, 1e-12);
    for (int i = 0; i < 7; i++)
        EXPECT_EQ(from.trial[i], yielded[i]) << i;

    // The elastic stress would be 500 * 0.1 = 50; without hardening it is held at 10/sqrt(3),
    // about 5.77.
    const double plastic[] = {0, 0, 0, 0.1, 0, 0};
    c.run(plastic);
    EXPECT_NEAR(c.stress[3], 10.0 / std::sqrt(3.0), 1e-10);
    EXPECT_GT(c.trial[6], 0.0);

    const double params2[] = {1000.0, 500.0, 10.0, 200.0};
    Call hard{matl03, params2, committed, 7, {}, {}, {}};
    // Its first shear alone gives 500 * 0.03 = 15, beyond yield, so this checks the plastic
    // tangent.
    const double mixed[] = {0.01, -0.004, 0.002, 0.03, -0.01, 0.02};
    expectConsistentTangent(hard, mixed, 1e-6);
    expectConsistentTangent(hard, elastic, 1e-7);
}

TEST(QuarnRoutines, ViscoelasticStepAndTangent) {
    // K G muK muG lamK lamG theta
    const double params[] = {1000.0, 300.0, 0.4, 0.5, 0.2, 0.1, 0.5};
    const double committed[14] = {};
    Call c{matl02, params, committed, 14, {}, {}, {}};
    quarnStepBlock.dt = 0.05;
    const double eps[] = {0, 0, 0, 0.01, 0, 0};  // pure shear from the virgin state
    c.run(eps);
    // h = 1.25, so q = 0.008 and the stress is 300 * (0.005 + 0.004) = 2.7.
    const double h = 0.5 * 0.05 / 0.1 + 1.0;
    const double q = 0.01 / h;
    EXPECT_NEAR(c.stress[3], 300.0 * (0.5 * 0.01 + 0.5 * q), 1e-12);
    EXPECT_NEAR(c.tangent[3 + 6 * 3], 300.0 * (1.0 - 0.5 + 0.5 / h), 1e-12);
    EXPECT_NEAR(c.trial[7 + 3], q, 1e-15);
    const double general[] = {0.003, -0.001, 0.002, 0.01, -0.004, 0.006};
    expectConsistentTangent(c, general, 1e-7);
    // The block is global, so the step is set back to 1.0 for whatever runs next.
    quarnStepBlock.dt = 1.0;
}
