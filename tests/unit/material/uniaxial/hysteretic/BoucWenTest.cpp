#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/StandardStream.h"
#include "domain/Information.h"
#include "domain/Parameter.h"
#include "material/uniaxial/hysteretic/BoucWenMaterial.h"

namespace {
const double kPi = 3.14159265358979323846;

struct Constants {
    double alpha, ko, n, gamma, beta, Ao, deltaA, deltaNu, deltaEta;
    double operator[](int i) const { return (&alpha)[i]; }
    double &operator[](int i) { return (&alpha)[i]; }
};

std::unique_ptr<BoucWenMaterial> make(const Constants &c, double tol = 1e-12, int maxIter = 50) {
    return std::unique_ptr<BoucWenMaterial>(new BoucWenMaterial(1, c.alpha, c.ko, c.n, c.gamma, c.beta, c.Ao,
                                                                c.deltaA, c.deltaNu, c.deltaEta, tol, maxIter));
}

// the evolution law as an ODE in time for eps(t): (dz/dt, de/dt)
void rate(const Constants &c, double z, double e, double epsDot, double &zDot, double &eDot) {
    const double A = c.Ao - c.deltaA * e, nu = 1.0 + c.deltaNu * e, eta = 1.0 + c.deltaEta * e;
    const double Psi = c.gamma + c.beta * (epsDot * z > 0.0 ? 1.0 : -1.0);
    zDot = (A - std::pow(std::fabs(z), c.n) * Psi * nu) / eta * epsDot;
    eDot = (1.0 - c.alpha) * c.ko * z * epsDot;
}
}  // namespace

// alpha 0.1, ko 1000, n 1, gamma = beta = 50, Ao 1, no degradation.
TEST(BoucWen, ClosedFormsOfTheNonDegradingLaw) {
    const Constants c{0.1, 1000.0, 1.0, 50.0, 50.0, 1.0, 0.0, 0.0, 0.0};
    auto m = make(c);
    EXPECT_DOUBLE_EQ(m->getInitialTangent(), 1000.0);
    // one step to 0.05: z = 0.05 - 100 z 0.05, z = 0.05/6
    ASSERT_EQ(m->setTrialStrain(0.05), 0);
    EXPECT_NEAR(m->getStress(), 12.5, 1e-9);
    EXPECT_NEAR(m->getTangent(), 125.0, 1e-9);
    // monotonic: z = 0.01 (1 - exp(-100 eps)), 13.93936 at 0.05; backward Euler is first order
    double err[2];
    const int steps[2] = {500, 5000};
    for (int k = 0; k < 2; k++) {
        auto mono = make(c);
        for (int i = 1; i <= steps[k]; i++) {
            ASSERT_EQ(mono->setTrialStrain(0.05 * i / steps[k]), 0);
            mono->commitState();
        }
        err[k] = mono->getStress() - (5.0 + 9.0 * (1.0 - std::exp(-5.0)));
    }
    EXPECT_NEAR(5.0 + 9.0 * (1.0 - std::exp(-5.0)), 13.93936, 1e-5);
    EXPECT_NEAR(13.93936 + err[1], 13.93921, 2e-5);
    EXPECT_NEAR(err[0] / err[1], 10.0, 0.5);

    // a repeated committed strain (de = 0) gives z = committed z
    auto r = make(c);
    r->setTrialStrain(0.02);
    r->commitState();
    const double s = r->getStress();
    r->setTrialStrain(0.02);
    EXPECT_NEAR(r->getStress(), s, 1e-12);
}

// eps = 0.05 sin(2 pi t), two cycles, degrading constants: the backward-Euler stress against RK4 of
// the evolution ODE (fine steps) converges at first order.
TEST(BoucWen, SineHistoryConvergesToTheEvolutionOde) {
    const Constants c{0.1, 1000.0, 2.0, 3000.0, 7000.0, 1.0, 0.5, 0.5, 0.5};
    auto reference = [&](int steps, std::vector<double> &stress) {
        const int sub = 40;
        double z = 0.0, e = 0.0;
        stress.assign(steps + 1, 0.0);
        const double h = 2.0 / (steps * sub);
        for (int i = 0; i < steps * sub; i++) {
            const double t = i * h;
            auto epsDot = [](double tt) { return 0.05 * 2.0 * kPi * std::cos(2.0 * kPi * tt); };
            double z1, e1, z2, e2, z3, e3, z4, e4;
            rate(c, z, e, epsDot(t), z1, e1);
            rate(c, z + 0.5 * h * z1, e + 0.5 * h * e1, epsDot(t + 0.5 * h), z2, e2);
            rate(c, z + 0.5 * h * z2, e + 0.5 * h * e2, epsDot(t + 0.5 * h), z3, e3);
            rate(c, z + h * z3, e + h * e3, epsDot(t + h), z4, e4);
            z += h / 6.0 * (z1 + 2 * z2 + 2 * z3 + z4);
            e += h / 6.0 * (e1 + 2 * e2 + 2 * e3 + e4);
            if ((i + 1) % sub == 0) {
                const double tt = (i + 1) * h;
                stress[(i + 1) / sub] = c.alpha * c.ko * 0.05 * std::sin(2.0 * kPi * tt) + (1 - c.alpha) * c.ko * z;
            }
        }
    };
    double worst[2], peak = 0.0;
    const int steps[2] = {400, 4000};
    for (int k = 0; k < 2; k++) {
        std::vector<double> ref;
        reference(steps[k], ref);
        auto m = make(c);
        worst[k] = 0.0;
        for (int i = 1; i <= steps[k]; i++) {
            ASSERT_EQ(m->setTrialStrain(0.05 * std::sin(2.0 * kPi * 2.0 * i / steps[k])), 0);
            m->commitState();
            worst[k] = std::fmax(worst[k], std::fabs(m->getStress() - ref[i]));
            peak = std::fmax(peak, std::fabs(ref[i]));
        }
    }
    EXPECT_NEAR(peak, 12.68, 0.05);
    EXPECT_LT(worst[1] / peak, 0.004);
    EXPECT_GT(worst[0] / worst[1], 6.0);  // first order: ten times the steps, about a tenth the error
}

// The nine stress sensitivities by direct differentiation against central differences of the
// stress over the same strain history.
TEST(BoucWen, StressSensitivitiesMatchCentralDifferences) {
    const Constants c{0.2, 1000.0, 1.5, 30.0, 60.0, 1.2, 0.05, 0.08, 0.06};
    std::vector<double> history;
    for (int i = 1; i <= 60; i++)
        history.push_back(0.03 * std::sin(0.12 * i) * (1.0 + 0.01 * i));
    for (int id = 1; id <= 9; id++) {
        auto ddm = make(c);
        ddm->activateParameter(id);
        double lastDdm = 0.0;
        for (double eps : history) {
            ASSERT_EQ(ddm->setTrialStrain(eps), 0);
            lastDdm = ddm->getStressSensitivity(0, false);
            ddm->commitSensitivity(0.0, 0, 1);
            ddm->commitState();
        }
        const double h = 1e-6 * std::fmax(1.0, std::fabs(c[id - 1]));
        double s[2];
        for (int side = 0; side < 2; side++) {
            Constants p = c;
            p[id - 1] += side == 0 ? h : -h;
            auto m = make(p);
            for (double eps : history) {
                m->setTrialStrain(eps);
                m->commitState();
            }
            s[side] = m->getStress();
        }
        const double fd = (s[0] - s[1]) / (2.0 * h);
        EXPECT_NEAR(lastDdm, fd, 1e-5 * std::fmax(std::fabs(fd), 1e-3)) << "parameter " << id;
        EXPECT_GT(std::fabs(fd), 1e-6) << "parameter " << id << " moves the stress";
    }
}

TEST(BoucWenBadInput, UnconvergedSolveAndUnknownParametersFail) {
    const Constants c{0.1, 1000.0, 2.0, 3000.0, 7000.0, 1.0, 0.5, 0.5, 0.5};
    auto m = make(c, 1e-14, 1);  // one Newton step cannot meet the tolerance
    EXPECT_EQ(m->setTrialStrain(0.05), -1);
    auto once = make(c, 0.995, 20);  // a loose tolerance still runs one step
    EXPECT_EQ(once->setTrialStrain(0.001), 0);
    EXPECT_NE(once->getStress(), 0.0);
    Information info(1.0);
    EXPECT_EQ(m->updateParameter(10, info), -1);
    EXPECT_EQ(m->updateParameter(2, info), 0);
}

// n 1, gamma = beta = 0.5, Ao 1, no degradation: on loading dz/deps = 1 - z, so z = 1 - exp(-eps) and
// the stress alpha ko eps + (1 - alpha) ko z starts on ko and bends over onto alpha ko. Backward
// Euler in steps of 1e-3 is first order: 1e-3 of the closed form.
TEST(BoucWen, MonotonicLoadingBendsFromKoOntoAlphaKo) {
    const Constants c{0.1, 1000.0, 1.0, 0.5, 0.5, 1.0, 0.0, 0.0, 0.0};
    auto m = make(c);
    EXPECT_DOUBLE_EQ(m->getInitialTangent(), 1000.0);
    double lastStress = 0.0, lastTangent = 1e300;
    for (int i = 1; i <= 8000; i++) {
        const double eps = 1e-3 * i;
        ASSERT_EQ(m->setTrialStrain(eps), 0);
        m->commitState();
        EXPECT_GT(m->getStress(), lastStress);
        EXPECT_LT(m->getTangent(), lastTangent);
        lastStress = m->getStress();
        lastTangent = m->getTangent();
        if (i == 1)
            EXPECT_NEAR(m->getTangent(), 100.0 + 900.0 / (1.001 * 1.001), 1e-9);  // z = de/(1 + de)
        if (i == 1000 || i == 8000)
            EXPECT_NEAR(m->getStress(), 100.0 * eps + 900.0 * (1.0 - std::exp(-eps)), 1e-3 * 900.0);
    }
    EXPECT_NEAR(lastTangent, 100.0, 900.0 * 4e-4);  // (1 - alpha) ko exp(-8) left of the hysteretic part
}

// A trial at the committed strain: de = 0, and signum(0) = -1 makes Psi = gamma - beta, so z is the
// committed z and the tangent alpha ko + (1 - alpha) ko (Ao - |z|^n (gamma - beta)).
TEST(BoucWen, ZeroIncrementTakesTheCommittedZAndPsiGammaMinusBeta) {
    EXPECT_EQ(BoucWenMaterial::signum(0.0), -1.0);
    EXPECT_EQ(BoucWenMaterial::signum(1e-300), 1.0);
    const Constants c{0.1, 1000.0, 1.5, 30.0, 60.0, 1.0, 0.0, 0.0, 0.0};
    auto m = make(c);
    ASSERT_EQ(m->setTrialStrain(0.004), 0);
    m->commitState();
    const double stress = m->getStress();
    const double z = (stress - 100.0 * 0.004) / 900.0;
    ASSERT_EQ(m->setTrialStrain(0.002), 0);  // another trial in between
    ASSERT_EQ(m->setTrialStrain(0.004), 0);
    EXPECT_NEAR(m->getStress(), stress, 1e-12 * stress);
    EXPECT_NEAR(m->getTangent(), 100.0 + 900.0 * (1.0 - std::pow(z, 1.5) * (30.0 - 60.0)), 1e-9);
}

// A copy made mid-history answers the next trial as the material does; a solve that meets the
// tolerance on its last allowed step is a converged one, with no warning.
TEST(BoucWen, CopyContinuesAndConvergenceOnTheLastStepIsSilent) {
    const Constants c{0.1, 1000.0, 2.0, 3000.0, 7000.0, 1.0, 0.5, 0.5, 0.5};
    auto m = make(c, 1e-10, 50);
    for (double eps : {0.01, 0.03, -0.02, 0.005}) {
        ASSERT_EQ(m->setTrialStrain(eps), 0);
        m->commitState();
    }
    std::unique_ptr<UniaxialMaterial> copy(m->getCopy());
    ASSERT_EQ(m->setTrialStrain(0.02), 0);
    ASSERT_EQ(copy->setTrialStrain(0.02), 0);
    EXPECT_EQ(copy->getStress(), m->getStress());
    EXPECT_EQ(copy->getTangent(), m->getTangent());

    auto free = make(c, 1e-10, 50);
    ASSERT_EQ(free->setTrialStrain(0.02), 0);
    const int steps = free->getNewtonIterations();
    ASSERT_GT(steps, 2);
    auto exact = make(c, 1e-10, steps);
    ErrorStreamCapture capture;
    EXPECT_EQ(exact->setTrialStrain(0.02), 0);
    EXPECT_EQ(exact->getNewtonIterations(), steps);
    EXPECT_EQ(exact->getStress(), free->getStress());
    EXPECT_EQ(capture.text().find("did not"), std::string::npos) << capture.text();
}

TEST(BoucWenBadInput, ParameterNamesAndIds) {
    const Constants c{0.1, 1000.0, 1.0, 0.5, 0.5, 1.0, 0.0, 0.0, 0.0};
    auto m = make(c);
    Parameter param(1, 0);
    const char *names[] = {"alpha", "ko", "n", "gamma", "beta", "Ao", "deltaA", "deltaNu", "deltaEta"};
    for (int i = 0; i < 9; i++)
        EXPECT_GE(m->setParameter(&names[i], 1, param), 0) << names[i];
    const char *unknown[] = {"Alpha", "k0", "tolerance", ""};
    for (const char *name : unknown)
        EXPECT_EQ(m->setParameter(&name, 1, param), -1) << name;
    Information info(2000.0);
    EXPECT_EQ(m->updateParameter(10, info), -1);
    EXPECT_EQ(m->updateParameter(0, info), -1);
    EXPECT_EQ(m->updateParameter(2, info), 0);
    EXPECT_DOUBLE_EQ(m->getInitialTangent(), 2000.0);
    EXPECT_EQ(m->getClassTag(), 17);
    EXPECT_STREQ(m->classTypeName(), "BoucWenMaterial");
    ErrorStreamCapture capture;
    m->Print(errorStream, 2);
    EXPECT_EQ(capture.text(), "BoucWenMaterial, tag: 1\n  alpha: 0.1\n  ko: 2000\n  n: 1\n  gamma: 0.5\n  beta: 0.5\n"
                              "  Ao: 1\n  deltaA: 0\n  deltaNu: 0\n  deltaEta: 0\n");
}
