// First-order series simulation: the estimators against exact series probabilities.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <memory>
#include <algorithm>
#include <random>
#include <vector>

#include "core/StandardStream.h"
#include "core/Vector.h"
#include "reliability/numerics/RandomNumberGenerator.h"
#include "reliability/randomvibration/FOSeriesSimulation.h"

namespace {

// std::mt19937_64 with standard normals by the Box-Muller-free library transform.
class TestGenerator : public RandomNumberGenerator {
  public:
    explicit TestGenerator(unsigned seed) : engine(seed) {}
    int generateStandardNormals(int, int) override { return 0; }
    int generateUniforms(int, double, double, int) override { return 0; }
    const Vector &getGeneratedNumbers() override { return none; }
    int getSeed() override { return 0; }
    double getOneStandardNormal() override { return normal(engine); }
    double getOneUniform(double a, double b) override { return a + (b - a) * uniform(engine); }
    void setSeed(int s) override { engine.seed(s); }

  private:
    std::mt19937_64 engine;
    std::normal_distribution<double> normal;
    std::uniform_real_distribution<double> uniform;
    Vector none;
};

double Q(double b) { return 0.5 * std::erfc(b / std::sqrt(2.0)); }

// erfc^-1 by bisection, for the reliability index -Phi^-1(p) = sqrt(2) erfc^-1(2 p).
double erfcInverse(double y) {
    double lo = -10.0, hi = 10.0;
    for (int i = 0; i < 200; i++) {
        double mid = 0.5 * (lo + hi);
        (std::erfc(mid) > y ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
}

// ncomp components on orthogonal axes of nrv variables, all with index beta.
struct Orthogonal {
    Vector beta;
    std::vector<Vector> alpha, uDes;
    Orthogonal(int ncomp, int nrv, double b) : beta(ncomp) {
        for (int c = 0; c < ncomp; c++) {
            beta(c) = b;
            Vector a(nrv);
            a(c) = 1.0;
            alpha.push_back(a);
            uDes.push_back(a * b);
        }
    }
};

std::unique_ptr<FOSeriesSimulation> make(int type, bool twoSide, int maxSim, double eps, const Orthogonal &o,
                                         int nrv, unsigned seed = 7) {
    auto s = std::make_unique<FOSeriesSimulation>(maxSim, 100, eps, twoSide, type, false,
                                                  std::make_unique<TestGenerator>(seed));
    s->setNrv(nrv);
    s->setNcomp(o.beta.Size());
    s->setBetaVec(o.beta);
    s->setAlphaVec(o.alpha);
    s->setuDesVec(o.uDes);
    return s;
}

}  // namespace

// With one component the conditional sample fails exactly it: every sample is pf, the
// variance vanishes and the run stops at the first check, after interval + 2 samples.
TEST(FOSeriesSimulation, ConditionalSamplingOfOneComponentIsExact) {
    for (bool twoSide : {false, true}) {
        Orthogonal o(1, 3, 2.5);
        auto s = make(2, twoSide, 10000, 0.05, o, 3);
        ASSERT_EQ(s->analyze1(), 0);
        double expected = (twoSide ? 2.0 : 1.0) * Q(2.5);
        EXPECT_NEAR(s->getProbEstimate(), expected, 1e-14) << twoSide;
        EXPECT_EQ(s->getCov(), 0.0);
        EXPECT_EQ(s->getNsim(), 102);
    }
}

// Components at angles theta_c in the plane of the first two of nrv variables:
//   P = (1 / 2 pi) int_0^{2 pi} exp(-r(phi)^2 / 2) dphi,  r(phi) = min_c beta / cos(phi - theta_c)
// over the faces that look along phi (both faces of each component when two-sided).
double planeSeriesProbability(const std::vector<double> &theta, double beta, bool twoSide) {
    const int n = 200000;
    const double pi = std::acos(-1.0);
    double sum = 0.0;
    for (int k = 0; k < n; k++) {
        double phi = (k + 0.5) * 2.0 * pi / n, r = 1e300;
        for (double t : theta) {
            double c = std::cos(phi - t);
            if (twoSide)
                c = std::fabs(c);
            if (c > 0.0)
                r = std::min(r, beta / c);
        }
        sum += std::exp(-0.5 * r * r);
    }
    return sum / n;
}

// Correlated components, so that several fail together: every estimator lands within 3 of
// its own c.o.v. of the exact series probability and meets its target. Importance sampling
// about the design points covers one side only.
TEST(FOSeriesSimulation, EstimatorsReachTheSeriesProbability) {
    struct Case {
        int type;
        bool twoSide;
        double beta;
    } cases[] = {{0, false, 1.5}, {0, true, 1.5}, {1, false, 3.0}, {2, false, 3.5}, {2, true, 3.5}};
    const std::vector<double> theta{0.0, 0.3, 0.6, 0.9};
    const int nrv = 5;
    for (const Case &c : cases) {
        Orthogonal o(4, nrv, c.beta);
        for (int k = 0; k < 4; k++) {
            o.alpha[k].Zero();
            o.alpha[k](0) = std::cos(theta[k]);
            o.alpha[k](1) = std::sin(theta[k]);
            o.uDes[k] = o.alpha[k] * c.beta;
        }
        auto s = make(c.type, c.twoSide, 400000, 0.02, o, nrv);
        ASSERT_EQ(s->analyze1(), 0);
        double exact = planeSeriesProbability(theta, c.beta, c.twoSide);
        EXPECT_GT(s->getNsim(), 0) << "type " << c.type << " did not converge";
        EXPECT_GT(s->getCov(), 0.0);
        EXPECT_LE(s->getCov(), 0.02);
        EXPECT_NEAR(s->getProbEstimate(), exact, 3.0 * s->getCov() * exact)
            << "type " << c.type << " two-sided " << c.twoSide;
        EXPECT_NEAR(s->getRelIndex(), std::sqrt(2.0) * erfcInverse(2.0 * s->getProbEstimate()), 1e-6);
    }
}

// Fully correlated components (the same alpha twice) are one component: type 2 counts two
// failures on every sample and gives the single probability exactly.
TEST(FOSeriesSimulation, ConditionalSamplingCountsSharedFailures) {
    Orthogonal o(1, 2, 2.0);
    o.beta = Vector(2);
    o.beta(0) = o.beta(1) = 2.0;
    o.alpha.push_back(o.alpha[0]);
    o.uDes.push_back(o.uDes[0]);
    auto s = make(2, false, 1000, 0.05, o, 2);
    ASSERT_EQ(s->analyze1(), 0);
    EXPECT_NEAR(s->getProbEstimate(), Q(2.0), 1e-14);
}

TEST(FOSeriesSimulation, BadInputMissingDataIsRefused) {
    FOSeriesSimulation s(100, 10, 0.05, false, 0, false, std::make_unique<TestGenerator>(1));
    EXPECT_EQ(s.analyze1(), -1);  // no variables
    s.setNrv(2);
    s.setNcomp(1);
    EXPECT_EQ(s.analyze1(), -1);  // no beta
    Vector b(1);
    b(0) = 1.0;
    s.setBetaVec(b);
    std::vector<Vector> wrongSize{Vector(1)};
    s.setAlphaVec(wrongSize);
    s.setuDesVec(wrongSize);
    EXPECT_EQ(s.analyze1(), -1);  // alpha shorter than the variables
}

// Importance sampling takes D u from A u when every design point lies on its direction; design
// points a hair off their directions take the second product. With the same draws both paths give
// the same estimate.
TEST(FOSeriesSimulation, ImportanceSamplingWeightsAgreeOnAndOffTheDirections) {
    const std::vector<double> theta{0.0, 0.4, 0.8};
    const int nrv = 4;
    auto build = [&](double offset) {
        Orthogonal o(3, nrv, 3.0);
        for (int k = 0; k < 3; k++) {
            o.alpha[k].Zero();
            o.alpha[k](0) = std::cos(theta[k]);
            o.alpha[k](1) = std::sin(theta[k]);
            o.uDes[k] = o.alpha[k] * 3.0;
        }
        o.uDes[1](2) = offset;
        return o;
    };
    Orthogonal on = build(0.0), off = build(1e-9);
    auto a = make(1, false, 20000, 1e-9, on, nrv, 11);
    auto b = make(1, false, 20000, 1e-9, off, nrv, 11);
    ASSERT_EQ(a->analyze1(), 0);
    ASSERT_EQ(b->analyze1(), 0);
    EXPECT_GT(a->getProbEstimate(), 0.0);
    EXPECT_NEAR(b->getProbEstimate(), a->getProbEstimate(), 1e-6 * a->getProbEstimate());
    EXPECT_NEAR(b->getCov(), a->getCov(), 1e-6 * a->getCov());
}

// Vectors handed over once serve runs on their leading blocks (fewer components, fewer
// variables, as the first passage runs one per time point): each run gives exactly what a run
// handed only the cut vectors gives, and a block beyond the shortest vector is refused.
TEST(FOSeriesSimulation, LeadingBlocksOfVectorsGivenOnce) {
    const int rows = 6, len = 9;
    Orthogonal full(rows, len, 2.0);
    std::mt19937 engine(5);
    std::normal_distribution<double> normal;
    for (int c = 0; c < rows; c++) {
        for (int j = 0; j < len; j++)
            full.alpha[c](j) = normal(engine);
        full.alpha[c] /= full.alpha[c].Norm();
        full.beta(c) = 2.0 + 0.1 * c;
        full.uDes[c] = full.alpha[c] * full.beta(c);
    }
    full.alpha[rows - 1] = Vector(len - 2);  // a short last vector, beyond every block below
    for (int type : {0, 1, 2}) {
        auto once = make(type, type != 1, 3000, 1e-9, full, len);
        for (auto [ncomp, nrv] : {std::pair{4, 5}, std::pair{2, 9}, std::pair{5, 3}}) {
            Orthogonal cut(0, nrv, 0.0);
            cut.beta = Vector(ncomp);
            for (int c = 0; c < ncomp; c++) {
                cut.beta(c) = full.beta(c);
                cut.alpha.emplace_back(nrv);
                cut.uDes.emplace_back(nrv);
                for (int j = 0; j < nrv; j++) {
                    cut.alpha[c](j) = full.alpha[c](j);
                    cut.uDes[c](j) = full.uDes[c](j);
                }
            }
            once->setNcomp(ncomp);
            once->setNrv(nrv);
            once->getGenerator()->setSeed(9);
            auto alone = make(type, type != 1, 3000, 1e-9, cut, nrv, 9);
            ASSERT_EQ(once->analyze1(), 0);
            ASSERT_EQ(alone->analyze1(), 0);
            EXPECT_GT(alone->getProbEstimate(), 0.0) << type;
            EXPECT_EQ(once->getProbEstimate(), alone->getProbEstimate()) << type << " " << ncomp << "x" << nrv;
            EXPECT_EQ(once->getCov(), alone->getCov()) << type << " " << ncomp << "x" << nrv;
        }
        once->setNcomp(rows);
        once->setNrv(len - 1);
        EXPECT_EQ(once->analyze1(), -1) << "the short last vector";
        once->setNrv(len - 2);
        EXPECT_EQ(once->analyze1(), 0);
    }
}

// The first check comes after the sample of index 101 (interval 100): its row carries 101. One
// component of beta 0, crude and one-sided: the estimate near 0.5 and the index near 0.
TEST(FOSeriesSimulationCases, FirstCheckRowAndAnEvenComponent) {
    Orthogonal o(1, 2, 0.0);
    auto s = make(0, false, 20000, 0.01, o, 2);
    ErrorStreamCapture capture;
    ASSERT_EQ(s->analyze1(), 0);
    std::string text = capture.text();
    size_t head = text.find("      nsim prob. estimate      rel index          c.o.v\n");
    ASSERT_NE(head, std::string::npos) << text;
    int first = -1;
    std::sscanf(text.c_str() + head + 56, "%d", &first);
    EXPECT_EQ(first, 101);
    // 1 / 0.01^2 samples for a c.o.v. of 0.01 at p = 0.5
    EXPECT_GT(s->getNsim(), 0);
    EXPECT_NEAR(s->getProbEstimate(), 0.5, 3.0 * 0.01 * 0.5);
    EXPECT_NEAR(s->getRelIndex(), 0.0, 0.04);
}

// Type 2, two-sided, one component of beta 0: every sample is 2 pf = 1, taken as
// 0.99999999999999 (its row reads 1.00000e+00 in five digits). A type of 3 runs no estimator.
// No log without the print flag.
TEST(FOSeriesSimulationCases, CertainFailureOtherTypeAndNoLog) {
    std::filesystem::remove("FOSeries.txt");
    Orthogonal o(1, 2, 0.0);
    auto two = make(2, true, 1000, 0.05, o, 2);
    ASSERT_EQ(two->analyze1(), 0);
    EXPECT_EQ(two->getProbEstimate(), 0.99999999999999);
    EXPECT_EQ(two->getNsim(), 102);
    auto none = make(3, false, 1000, 0.05, o, 2);
    none->analyze1();
    EXPECT_EQ(none->analyze1(), 0);
    EXPECT_EQ(none->getProbEstimate(), 0.0);
    EXPECT_FALSE(std::filesystem::exists("FOSeries.txt"));
}
