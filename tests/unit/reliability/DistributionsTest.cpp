#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../core/FloatingPointFlags.h"
#include "reliability/distribution/BetaRV.h"
#include "reliability/distribution/ChiSquareRV.h"
#include "reliability/distribution/ExponentialRV.h"
#include "reliability/distribution/GammaRV.h"
#include "reliability/distribution/GumbelRV.h"
#include "reliability/distribution/LaplaceRV.h"
#include "reliability/distribution/LognormalRV.h"
#include "reliability/distribution/NormalRV.h"
#include "reliability/distribution/ParetoRV.h"
#include "reliability/distribution/RayleighRV.h"
#include "reliability/distribution/ShiftedExponentialRV.h"
#include "reliability/distribution/ShiftedRayleighRV.h"
#include "reliability/distribution/Type1LargestValueRV.h"
#include "reliability/distribution/Type1SmallestValueRV.h"
#include "reliability/distribution/Type2LargestValueRV.h"
#include "reliability/distribution/Type3SmallestValueRV.h"
#include "reliability/distribution/UniformRV.h"
#include "reliability/distribution/WeibullRV.h"

namespace {

using RVPtr = std::unique_ptr<RandomVariable>;
using FromParameters = std::function<RVPtr(const Vector &)>;
using FromMoments = std::function<RVPtr(double, double)>;

template <class T> FromParameters byParameters() {
    return [](const Vector &p) { return RVPtr(new T(1, p)); };
}
template <class T> FromMoments byMoments() {
    return [](double m, double s) { return RVPtr(new T(1, m, s)); };
}

Vector vec(std::initializer_list<double> v) {
    Vector out(static_cast<int>(v.size()));
    int i = 0;
    for (double x : v)
        out(i++) = x;
    return out;
}

// Integral of g over [a, b] by 4-point Gauss-Legendre on n panels.
double integrate(const std::function<double(double)> &g, double a, double b, int n = 4000) {
    static const double xi[4] = {-0.8611363115940526, -0.3399810435848563, 0.3399810435848563,
                                 0.8611363115940526};
    static const double wi[4] = {0.3478548451374538, 0.6521451548625461, 0.6521451548625461,
                                 0.3478548451374538};
    double h = (b - a) / n, sum = 0.0;
    for (int k = 0; k < n; k++) {
        double c = a + (k + 0.5) * h;
        for (int i = 0; i < 4; i++)
            sum += wi[i] * g(c + 0.5 * h * xi[i]);
    }
    return 0.5 * h * sum;
}

// Which moment sensitivities have a finite-difference reference through the moment
// constructor: both, the mean only (one-moment laws), none (the class gives none), or not
// supplied (the class gives them, but has no moment constructor to difference).
enum class MomentSensitivity { none, meanOnly, both, notSupplied };

struct Case {
    const char *name;
    FromParameters make;
    Vector parameters;
    FromMoments fromMoments;   // null when the class has no moment constructor
    double lo, hi;             // support, or the range the quadrature covers
    double x;                  // a current value inside the support
    bool cdfSensitivity;       // the class supplies dF/dtheta
    MomentSensitivity moments;
    double sensTol;            // relative: classes that difference internally are looser
};

void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }

std::vector<Case> cases() {
    using MS = MomentSensitivity;
    return {
        {"Normal", byParameters<NormalRV>(), vec({1.5, 2.0}), byMoments<NormalRV>(), -24, 27, 2.3, true, MS::both, 1e-7},
        {"Lognormal", byParameters<LognormalRV>(), vec({2.2594962, 0.2935604}), byMoments<LognormalRV>(), 0, 80, 12, true, MS::both, 1e-7},
        {"LognormalMirrored", byParameters<LognormalRV>(), vec({-1.0, 0.5}), byMoments<LognormalRV>(), -60, 0, -3.1, true, MS::both, 1e-7},
        {"Gamma", byParameters<GammaRV>(), vec({2.0, 1.0}), byMoments<GammaRV>(), 0, 60, 1.3, true, MS::both, 2e-3},
        {"ShiftedExponential", byParameters<ShiftedExponentialRV>(), vec({0.5, 1.0}), byMoments<ShiftedExponentialRV>(), 1, 90, 2.5, true, MS::both, 1e-7},
        {"ShiftedRayleigh", byParameters<ShiftedRayleighRV>(), vec({2.0, 1.0}), byMoments<ShiftedRayleighRV>(), 1, 20, 2.7, true, MS::both, 1e-7},
        {"Exponential", byParameters<ExponentialRV>(), vec({0.5}), byMoments<ExponentialRV>(), 0, 90, 1.7, true, MS::meanOnly, 1e-7},
        {"Rayleigh", byParameters<RayleighRV>(), vec({1.0}), nullptr, 0, 10, 0.8, true, MS::notSupplied, 1e-7},
        {"Uniform", byParameters<UniformRV>(), vec({2.0, 4.0}), byMoments<UniformRV>(), 2, 4, 2.6, true, MS::both, 1e-7},
        {"Beta", byParameters<BetaRV>(), vec({1.0, 3.0, 2.0, 3.0}), nullptr, 1, 3, 1.7, true, MS::notSupplied, 3e-3},
        {"Type1LargestValue", byParameters<Type1LargestValueRV>(), vec({0.5, 1.5}), byMoments<Type1LargestValueRV>(), -15, 40, 1.1, true, MS::both, 1e-7},
        {"Type1SmallestValue", byParameters<Type1SmallestValueRV>(), vec({0.5, 1.5}), byMoments<Type1SmallestValueRV>(), -40, 15, 0.1, true, MS::both, 1e-7},
        {"Type2LargestValue", byParameters<Type2LargestValueRV>(), vec({1.0, 6.0}), byMoments<Type2LargestValueRV>(), 0, 400, 1.4, false, MS::none, 1e-7},
        {"Type3SmallestValue", byParameters<Type3SmallestValueRV>(), vec({1.0, 3.0, 2.5}), nullptr, 1, 15, 2.2, false, MS::none, 1e-7},
        {"Gumbel", byParameters<GumbelRV>(), vec({0.0, 1.0}), byMoments<GumbelRV>(), -8, 45, 0.7, true, MS::both, 1e-7},
        {"Weibull", byParameters<WeibullRV>(), vec({1.129063, 2.101349}), byMoments<WeibullRV>(), 0, 8, 0.9, true, MS::both, 3e-3},
        {"ChiSquare", byParameters<ChiSquareRV>(), vec({4.0}), byMoments<ChiSquareRV>(), 0, 100, 3.0, true, MS::meanOnly, 2e-3},
        {"Laplace", byParameters<LaplaceRV>(), vec({0.0, 1.0}), byMoments<LaplaceRV>(), -45, 45, 0.4, false, MS::none, 1e-7},
        {"Pareto", byParameters<ParetoRV>(), vec({6.0, 1.0}), nullptr, 1, 3000, 1.3, false, MS::none, 1e-7},
    };
}

class Distribution : public ::testing::TestWithParam<Case> {};

// F at three points against the integral of f from the lower end of the support.
TEST_P(Distribution, DistributionFunctionIsTheIntegralOfTheDensity) {
    const Case &c = GetParam();
    RVPtr rv = c.make(c.parameters);
    for (double t : {0.2, 0.5, 0.8}) {
        double x = c.lo + t * (c.hi - c.lo);
        if (c.hi - c.lo > 50)
            x = rv->getInverseCDFvalue(t);
        // Split at the median, where the Laplace density has its kink.
        auto f = [&](double y) { return rv->getPDFvalue(y); };
        double median = rv->getInverseCDFvalue(0.5);
        double quad = x > median ? integrate(f, c.lo, median) + integrate(f, median, x)
                                 : integrate(f, c.lo, x);
        EXPECT_NEAR(rv->getCDFvalue(x), quad, 1e-9) << c.name << " at x = " << x;
    }
}

TEST_P(Distribution, InverseDistributionFunctionRoundTrips) {
    const Case &c = GetParam();
    RVPtr rv = c.make(c.parameters);
    for (double p : {1e-6, 0.025, 0.5, 0.975, 1.0 - 1e-6}) {
        double x = rv->getInverseCDFvalue(p);
        EXPECT_GE(x, c.lo) << c.name;
        double q = std::fmin(p, 1.0 - p);
        EXPECT_NEAR(rv->getCDFvalue(x), p, 1e-7 * q + 1e-14) << c.name << " at p = " << p;
    }
}

TEST_P(Distribution, MomentsAreThoseOfTheDensity) {
    const Case &c = GetParam();
    RVPtr rv = c.make(c.parameters);
    double m = integrate([&](double y) { return y * rv->getPDFvalue(y); }, c.lo, c.hi, 40000);
    double v = integrate([&](double y) { return (y - m) * (y - m) * rv->getPDFvalue(y); }, c.lo,
                         c.hi, 40000);
    double s = rv->getStdv();
    EXPECT_NEAR(rv->getMean(), m, 1e-6 * s) << c.name;
    EXPECT_NEAR(s, std::sqrt(v), 1e-5 * s) << c.name;
}

TEST_P(Distribution, MomentConstructorReproducesItsMoments) {
    const Case &c = GetParam();
    if (!c.fromMoments)
        GTEST_SKIP() << c.name << " has no constructor from its mean and standard deviation";
    RVPtr ref = c.make(c.parameters);
    double m = ref->getMean(), s = ref->getStdv();
    RVPtr rv = c.fromMoments(m, s);
    EXPECT_NEAR(rv->getMean(), m, 1e-9 * std::fabs(m) + 1e-12) << c.name;
    if (c.moments != MomentSensitivity::meanOnly)
        EXPECT_NEAR(rv->getStdv(), s, 1e-9 * s) << c.name;
    Vector p = rv->getParameters(), q = ref->getParameters();
    for (int i = 0; i < p.Size(); i++)
        EXPECT_NEAR(p(i), q(i), 1e-6 * (std::fabs(q(i)) + 1)) << c.name << " parameter " << i;
    EXPECT_EQ(rv->setParameters(m, -1.0) == -1 || c.moments == MomentSensitivity::meanOnly, true)
        << c.name << ": a negative standard deviation is refused";
}

// dF(x)/dtheta_i against central differences of fresh variables.
TEST_P(Distribution, DistributionFunctionParameterSensitivities) {
    const Case &c = GetParam();
    RVPtr rv = c.make(c.parameters);
    rv->setCurrentValue(c.x);
    int n = c.parameters.Size();
    Vector sens(n);
    sens.Zero();
    rv->getCDFparameterSensitivity(sens);
    // a distribution without derivatives says so, for the analyses to refuse it
    EXPECT_EQ(rv->givesSensitivities(), c.cdfSensitivity) << c.name;
    if (!c.cdfSensitivity)
        return;
    for (int i = 0; i < n; i++) {
        Vector up(c.parameters), down(c.parameters);
        double h = 1e-5 * (std::fabs(c.parameters(i)) + 1.0);
        up(i) += h;
        down(i) -= h;
        double fd = (c.make(up)->getCDFvalue(c.x) - c.make(down)->getCDFvalue(c.x)) / (2 * h);
        // The mirrored form is built from -lambda; its sensitivity is to lambda itself.
        if (std::string(c.name) == "LognormalMirrored" && i == 0)
            fd = -fd;
        EXPECT_NEAR(sens(i), fd, c.sensTol * std::fabs(fd) + 1e-9) << c.name << " parameter " << i;
    }
}

// d theta_i / d mean and d theta_i / d stdv against central differences of the moment
// constructor, and dF/dmean = sum_i dF/dtheta_i dtheta_i/dmean against the same.
TEST_P(Distribution, MomentSensitivities) {
    const Case &c = GetParam();
    if (c.moments == MomentSensitivity::none) {
        // no derivatives by the moments: the variable says so (FORM's -relSens refuses it)
        RVPtr rv = c.make(c.parameters);
        EXPECT_FALSE(rv->givesSensitivities()) << c.name;
        rv->setCurrentValue(c.x);
        EXPECT_EQ(rv->getCDFMeanSensitivity(), 0.0) << c.name;
        EXPECT_EQ(rv->getCDFStdvSensitivity(), 0.0) << c.name;
        return;
    }
    if (c.moments == MomentSensitivity::notSupplied)
        GTEST_SKIP() << c.name << " has no constructor from its moments to difference its moment sensitivities against";
    RVPtr rv = c.make(c.parameters);
    rv->setCurrentValue(c.x);
    double m = rv->getMean(), s = rv->getStdv();
    int n = c.parameters.Size();
    Vector dm(n), ds(n);
    rv->getMeanSensitivity(dm);
    rv->getStdvSensitivity(ds);
    // Forward differences inside a class err by h theta''/2: compare on the scale theta/s.
    Vector theta = rv->getParameters();
    auto scale = [&](int i) { return std::fabs(theta(i)) / s; };
    double h = 1e-4 * std::fabs(m) + 1e-5;  // above the moment solvers' tolerance
    Vector pu = c.fromMoments(m + h, s)->getParameters();
    Vector pd = c.fromMoments(m - h, s)->getParameters();
    for (int i = 0; i < n; i++)
        EXPECT_NEAR(dm(i), (pu(i) - pd(i)) / (2 * h), c.sensTol * scale(i) + 1e-7)
            << c.name << " d/dmean " << i;
    RVPtr mu = c.fromMoments(m + h, s), md = c.fromMoments(m - h, s);
    double dFdm = (mu->getCDFvalue(c.x) - md->getCDFvalue(c.x)) / (2 * h);
    EXPECT_NEAR(rv->getCDFMeanSensitivity(), dFdm, 5 * c.sensTol * std::fabs(dFdm) + 1e-7) << c.name;
    if (c.moments != MomentSensitivity::both)
        return;
    h = 1e-4 * s;
    pu = c.fromMoments(m, s + h)->getParameters();
    pd = c.fromMoments(m, s - h)->getParameters();
    for (int i = 0; i < n; i++)
        EXPECT_NEAR(ds(i), (pu(i) - pd(i)) / (2 * h), c.sensTol * scale(i) + 1e-7)
            << c.name << " d/dstdv " << i;
}

TEST_P(Distribution, StandardNormalMapRoundTrips) {
    const Case &c = GetParam();
    RVPtr rv = c.make(c.parameters);
    rv->setCurrentValue(c.x);
    double u = rv->getCurrentStandardNormalValue();
    EXPECT_NEAR(rv->transformStandardNormalToX(u), c.x, 1e-8 * (1 + std::fabs(c.x))) << c.name;
    // dx/du = phi(u) / f(x) at the current value.
    double du = 1e-5;
    double fd = (rv->transformStandardNormalToX(u + du) - rv->transformStandardNormalToX(u - du)) / (2 * du);
    EXPECT_NEAR(rv->getDxDuValue(u), fd, 1e-6 * std::fabs(fd)) << c.name;
}

TEST_P(Distribution, WrongParameterCountGivesDefaults) {
    const Case &c = GetParam();
    RVPtr rv = c.make(Vector(7));
    const Vector &p = rv->getParameters();
    ASSERT_EQ(p.Size(), c.parameters.Size());
    for (int i = 0; i < p.Size(); i++) {
        bool one = (std::string(c.name) == "Uniform" || std::string(c.name) == "Beta") && i == 1;
        EXPECT_EQ(p(i), one ? 1.0 : 0.0) << c.name << " parameter " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(AllEighteen, Distribution, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case> &i) { return i.param.name; });

// Hand values of the distributions.
TEST(DistributionHandValues, QuantilesAndDistributionValues) {
    EXPECT_NEAR(NormalRV(1, vec({0, 2})).getInverseCDFvalue(0.975), 3.919927969080, 1e-9);
    EXPECT_NEAR(NormalRV(1, vec({0, 2})).getPDFvalue(0.0), 0.199471140201, 1e-12);
    LognormalRV ln(1, 10.0, 3.0);
    EXPECT_NEAR(ln.getParameters()(1), 0.2935604, 1e-7);
    EXPECT_NEAR(ln.getParameters()(0), 2.2594962, 1e-7);
    EXPECT_NEAR(ln.getInverseCDFvalue(0.975), 17.02808, 1e-4);
    EXPECT_NEAR(GammaRV(1, vec({2, 1})).getInverseCDFvalue(0.5), 1.678347, 1e-6);
    ChiSquareRV chi(1, 4.0, 0.0);
    EXPECT_NEAR(chi.getCDFvalue(4.0), 0.593994150290, 1e-11);
    EXPECT_NEAR(chi.getStdv(), std::sqrt(8.0), 1e-14);
    EXPECT_NEAR(chi.getInverseCDFvalue(0.5), 3.356694, 1e-6);
    EXPECT_NEAR(LaplaceRV(1, vec({0, 1})).getInverseCDFvalue(0.975), 2.995732, 1e-6);
    EXPECT_DOUBLE_EQ(LaplaceRV(1, vec({0, 1})).getCDFvalue(0.0), 0.5);
    EXPECT_NEAR(ParetoRV(1, vec({3, 1})).getInverseCDFvalue(0.5), std::cbrt(2.0), 1e-14);
    GumbelRV g(1, vec({0, 1}));
    EXPECT_NEAR(g.getCDFvalue(0.0), std::exp(-1.0), 1e-15);
    EXPECT_NEAR(g.getInverseCDFvalue(0.5), 0.3665129, 1e-7);
    EXPECT_NEAR(RayleighRV(1, vec({1})).getInverseCDFvalue(0.5), 0.8325546, 1e-7);
    EXPECT_NEAR(Type2LargestValueRV(1, vec({1, 3})).getInverseCDFvalue(0.5), 1.129947, 1e-6);
    UniformRV un(1, vec({2, 4}));
    EXPECT_EQ(un.getPDFvalue(2.0), 0.5);
    EXPECT_EQ(un.getPDFvalue(4.0), 0.5);
    EXPECT_EQ(un.getCDFvalue(5.0), 1.0);
    EXPECT_EQ(un.getCDFvalue(1.0), 0.0);
}

TEST(DistributionHandValues, BetaSimpsonAndIncompleteBetaBranches) {
    BetaRV b22(1, vec({0, 1, 2, 2}));
    EXPECT_NEAR(b22.getCDFvalue(0.25), 0.15625, 1e-12);
    EXPECT_NEAR(b22.getCDFvalue(0.5), 0.5, 1e-12);
    EXPECT_EQ(b22.getCDFvalue(0.0), 0.0);
    EXPECT_EQ(b22.getCDFvalue(1.0), 1.0);
    EXPECT_NEAR(b22.getInverseCDFvalue(0.5), 0.5, 1e-12);
    BetaRV arcsine(1, vec({0, 1, 0.5, 0.5}));  // f is infinite at both ends
    EXPECT_NEAR(arcsine.getCDFvalue(0.25), 1.0 / 3.0, 1e-12);
    // Near b, 1 - x ~ 2.5e-12 carries only four or five digits in double precision.
    for (double p : {1e-6, 0.025, 0.5, 0.975, 1 - 1e-6}) {
        double q = std::fmin(p, 1 - p);
        EXPECT_NEAR(arcsine.getCDFvalue(arcsine.getInverseCDFvalue(p)), p, 1e-4 * q) << p;
    }
}

TEST(DistributionHandValues, WeibullMomentSolver) {
    struct W { double mean, stdv, k, u; };
    const W cases[] = {{1, 0.5, 2.101349, 1.129063}, {1, 0.1, 12.15343, 1.043038}, {1, 1, 1, 1}};
    for (const W &w : cases) {
        WeibullRV rv(1, w.mean, w.stdv);
        EXPECT_NEAR(rv.getParameters()(1), w.k, 2e-6 * w.k) << "CoV " << w.stdv;
        EXPECT_NEAR(rv.getParameters()(0), w.u, 2e-6) << "CoV " << w.stdv;
        EXPECT_NEAR(rv.getStdv(), w.stdv, 1e-8);
    }
}

TEST(DistributionHandValues, LognormalStandardNormalSensitivity) {
    // u = (ln x - lambda)/zeta: du/dmean at x = 12 from mean 10, stdv 3.
    LognormalRV ln(1, 10.0, 3.0);
    ln.setCurrentValue(12.0);
    Vector dm(2), ds(2);
    ln.getMeanSensitivity(dm);
    ln.getStdvSensitivity(ds);
    double u = ln.getCurrentStandardNormalValue(), zeta = ln.getParameters()(1);
    double dudm = -dm(0) / zeta - u / zeta * dm(1);
    double duds = -ds(0) / zeta - u / zeta * ds(1);
    EXPECT_NEAR(dudm, -0.2952026, 1e-6);
    EXPECT_NEAR(duds, -0.1514760, 1e-6);
}

TEST(DistributionHandValues, MirroredLognormal) {
    LognormalRV rv(1, -2.0, 1.0);
    EXPECT_NEAR(rv.getMean(), -2.0, 1e-14);
    EXPECT_NEAR(rv.getStdv(), 1.0, 1e-14);
    EXPECT_EQ(rv.getCDFvalue(0.0), 1.0);
    EXPECT_EQ(rv.getCDFvalue(3.0), 1.0);
    EXPECT_LT(rv.getCDFvalue(-8.0), rv.getCDFvalue(-2.0));
    for (double p : {1e-6, 0.1, 0.5, 0.9, 1 - 1e-6}) {
        const double x = rv.getInverseCDFvalue(p);
        EXPECT_LT(x, 0.0) << p;
        EXPECT_NEAR(rv.getCDFvalue(x), p, 1e-12) << p;
    }
    LognormalRV fromParameters(1, vec({-1.0, 0.5}));
    EXPECT_EQ(fromParameters.getParameters()(0), 1.0);
    EXPECT_LT(fromParameters.getMean(), 0.0);
}

TEST(DistributionHandValues, BadMomentsAreRefused) {
    WeibullRV w(1, vec({1, 2}));
    EXPECT_EQ(w.setParameters(0.0, 1.0), -1);
    EXPECT_EQ(w.setParameters(1.0, 0.0), -1);
    EXPECT_EQ(w.getParameters()(1), 2.0);
    GammaRV g(1, vec({2, 1}));
    EXPECT_EQ(g.setParameters(-1.0, 1.0), -1);
    EXPECT_EQ(g.getParameters()(0), 2.0);
    LognormalRV l(1, vec({1, 0.2}));
    EXPECT_EQ(l.setParameters(0.0, 1.0), -1);
}

TEST(DistributionHandValues, DifferenceStepOfAZeroParameterIsFinite) {
    // a = 0 would step by 0/1000 and give 0/0.
    BetaRV b(1, vec({0, 1, 2, 3}));
    b.setCurrentValue(0.3);
    Vector s(4);
    b.getCDFparameterSensitivity(s);
    for (int i = 0; i < 4; i++)
        EXPECT_TRUE(std::isfinite(s(i))) << i;
    // F = I_{(x-a)/(b-a)}: dF/da = -f (b - x)/(b - a) at a = 0, b = 1.
    EXPECT_NEAR(s(0), -b.getPDFvalue(0.3) * 0.7, 5e-3);
}

// Large parameters, where the factors of a density leave the range of a double though the density
// does not (Gamma(150) (lambda x)^149 overflows; (x/u)^199 overflows where exp(-(x/u)^200)
// underflows). The references are computed independently at 40 digits (mpmath). Tolerances: the
// density and the inverse to rounding of the logarithms; the incomplete gamma function stops its
// series at a relative term of 1e-12, which leaves a few 1e-12 at these shapes; the beta distribution
// function is a 200-panel Simpson sum, good to some 1e-7 over a peak of width 0.02.
TEST(DistributionLargeParameters, DensityAndDistributionInLogarithms) {
    struct Case {
        const char *name;
        RVPtr rv;
        double x, pdf, cdf, pdfTol, cdfTol;
    };
    Case cases[] = {
        {"gamma k 150", RVPtr(new GammaRV(1, vec({150, 2}))), 75, 0.06511081891367310, 0.5108582297493597, 1e-13, 1e-11},
        {"gamma k 400", RVPtr(new GammaRV(1, vec({400, 4}))), 100, 0.07977183522013220, 0.5066491298389055, 1e-13, 1e-11},
        {"gamma k 1e5", RVPtr(new GammaRV(1, vec({1e5, 1e3}))), 100.5, 0.3611422847774010, 0.9428967300239713, 1e-12, 1e-10},
        {"gamma k 1/2 near 0", RVPtr(new GammaRV(1, vec({0.5, 1}))), 1e-300, 5.641895835477563e149, 1.128379167095513e-150, 1e-13, 1e-12},
        {"chi-square nu 800", RVPtr(new ChiSquareRV(1, vec({800}))), 800, 0.009971479402516525, 0.5066491298389055, 1e-13, 1e-11},
        {"chi-square nu 2000", RVPtr(new ChiSquareRV(1, vec({2000}))), 1900, 0.001821585907183305, 0.05505468623073803, 1e-12, 1e-10},
        {"beta 300 400", RVPtr(new BetaRV(1, vec({0, 1, 300, 400}))), 0.43, 21.24139082865264, 0.5318676325257014, 1e-11, 5e-7},
        {"beta on [2, 5] 600 900", RVPtr(new BetaRV(1, vec({2, 5, 600, 900}))), 3.2, 10.51120281949195, 0.5014018812048001, 1e-11, 5e-7},
        {"Weibull k 200", RVPtr(new WeibullRV(1, vec({1, 200}))), 1.003, 58.78817638575640, 0.8380524725289626, 1e-13, 1e-13},
        {"Weibull k 200 far above", RVPtr(new WeibullRV(1, vec({1, 200}))), 50, 0.0, 1.0, 0, 0},
        {"type 3 k 200", RVPtr(new Type3SmallestValueRV(1, vec({0, 1, 200}))), 1.003, 58.78817638575640, 0.8380524725289626, 1e-13, 1e-13},
        {"type 3 k 200 far above", RVPtr(new Type3SmallestValueRV(1, vec({0, 1, 200}))), 50, 0.0, 1.0, 0, 0},
        {"type 2 k 200", RVPtr(new Type2LargestValueRV(1, vec({1, 200}))), 0.998, 67.24196685097575, 0.2248273861130134, 1e-13, 1e-13},
        {"type 2 k 200 far below", RVPtr(new Type2LargestValueRV(1, vec({1, 200}))), 0.01, 0.0, 0.0, 0, 0},
        {"Gumbel alpha 1e10", RVPtr(new GumbelRV(1, vec({0, 1e10}))), 1e-10, 2546463800.435825, 0.6922006275553464, 1e-13, 1e-13},
        {"Gumbel alpha 1e10 far below", RVPtr(new GumbelRV(1, vec({0, 1e10}))), -1e300, 0.0, 0.0, 0, 0},
        {"type 1 smallest alpha 1e10 far above", RVPtr(new Type1SmallestValueRV(1, vec({0, 1e10}))), 1e300, 0.0, 1.0, 0, 0},
        {"Rayleigh u 1e200", RVPtr(new RayleighRV(1, vec({1e200}))), 1e200, 7.357588823428847e-201, 0.6321205588285577, 1e-14, 1e-14},
        {"Rayleigh u 1e-200", RVPtr(new RayleighRV(1, vec({1e-200}))), 1e-200, 7.357588823428847e199, 0.6321205588285577, 1e-14, 1e-14},
        {"shifted Rayleigh u 1e200", RVPtr(new ShiftedRayleighRV(1, vec({1e200, 0}))), 1e200, 7.357588823428847e-201, 0.6321205588285577, 1e-14, 1e-14},
    };
    for (Case &c : cases) {
        FloatingPointFlags flags;
        double f = c.rv->getPDFvalue(c.x), F = c.rv->getCDFvalue(c.x);
        EXPECT_EQ(flags.raised(FE_INVALID), "") << c.name;
        if (c.pdf == 0.0)
            EXPECT_EQ(f, 0.0) << c.name;
        else
            EXPECT_NEAR(f / c.pdf, 1.0, c.pdfTol) << c.name << ": f = " << f;
        EXPECT_NEAR(F, c.cdf, c.cdfTol * std::fmax(c.cdf, 1e-300)) << c.name;
    }
    // The inverses that search on F and f (Newton) reach the quantile the references give.
    struct Inverse { const char *name; RVPtr rv; double p, x, tol; };
    Inverse inverses[] = {
        {"gamma k 150", RVPtr(new GammaRV(1, vec({150, 2}))), 0.3, 71.67193947625118, 1e-10},
        {"gamma k 400", RVPtr(new GammaRV(1, vec({400, 4}))), 0.3, 97.31881578723631, 1e-10},
        {"gamma k 1e5", RVPtr(new GammaRV(1, vec({1e5, 1e3}))), 0.9, 100.4054757102452, 1e-9},
        {"chi-square nu 2000", RVPtr(new ChiSquareRV(1, vec({2000}))), 0.5, 1999.333372853930, 1e-10},
        // the Simpson distribution function's error over the density, some 1e-8
        {"beta 300 400", RVPtr(new BetaRV(1, vec({0, 1, 300, 400}))), 0.5, 0.4285033629861470, 3e-8},
    };
    for (Inverse &c : inverses) {
        FloatingPointFlags flags;
        double x = c.rv->getInverseCDFvalue(c.p);
        EXPECT_EQ(flags.raised(FE_INVALID), "") << c.name;
        EXPECT_NEAR(x / c.x, 1.0, c.tol) << c.name << ": x = " << x;
    }
}

// Parameters that describe no distribution (those a moment solution that failed leaves among them)
// have moments of HUGE_VAL, formed without 0/0, 0 * Gamma(inf) or the root of a negative number, so
// that the command refuses them without a NaN; a shape beyond the range of Gamma(1 + 2/k) still has
// its standard deviation where that is a double (Weibull k = 0.01: 2.808305302785e187, mpmath at 40
// digits, good to the rounding of ln Gamma(201) ~ 863), and HUGE_VAL where it is not (k = 0.005).
TEST(DistributionLargeParameters, MomentsOutsideTheDomainAndBeyondGamma) {
    struct Case { const char *name; RVPtr rv; bool meanInfinite; };
    Case cases[] = {
        {"gamma k = lambda = 0", RVPtr(new GammaRV(1, vec({0, 0}))), true},
        {"gamma k < 0", RVPtr(new GammaRV(1, vec({-1, 2}))), true},
        {"gamma of a negative mean", RVPtr(new GammaRV(1, -1.0, 1.0)), true},
        {"beta q = r = 0", RVPtr(new BetaRV(1, vec({0, 1, 0, 0}))), true},
        {"Weibull u = k = 0", RVPtr(new WeibullRV(1, vec({0, 0}))), true},
        {"Weibull of a zero mean", RVPtr(new WeibullRV(1, 0.0, 1.0)), true},
        {"type 2 k < 2", RVPtr(new Type2LargestValueRV(1, vec({1, 1.5}))), false},
        {"type 2 u = k = 0", RVPtr(new Type2LargestValueRV(1, vec({0, 0}))), true},
        {"type 3 u = epsilon", RVPtr(new Type3SmallestValueRV(1, vec({0, 0, 0}))), true},
        {"chi-square nu < 0", RVPtr(new ChiSquareRV(1, vec({-1}))), false},
        {"Weibull k = 0.005", RVPtr(new WeibullRV(1, vec({1, 0.005}))), true},
    };
    for (Case &c : cases) {
        FloatingPointFlags flags;
        double m = c.rv->getMean(), sd = c.rv->getStdv();
        EXPECT_EQ(flags.raised(FE_INVALID), "") << c.name;
        EXPECT_EQ(sd, HUGE_VAL) << c.name;
        if (c.meanInfinite)
            EXPECT_EQ(m, HUGE_VAL) << c.name;
        else
            EXPECT_TRUE(std::isfinite(m)) << c.name << ": mean " << m;
    }
    WeibullRV heavy(1, vec({1, 0.01}));
    FloatingPointFlags flags;
    EXPECT_NEAR(heavy.getStdv() / 2.808305302784565e187, 1.0, 1e-11);
    EXPECT_NEAR(heavy.getMean() / 9.332621544394415e157, 1.0, 1e-12);
    EXPECT_EQ(flags.raised(FE_INVALID), "");
}

}  // namespace

namespace {

// Beta shapes from the moments on fixed [a, b]: with mu = (m - a)/(b - a) and
// v = (s/(b - a))^2, q + r = mu (1 - mu)/v - 1, q = mu (q + r), r = (1 - mu)(q + r).
void betaShapes(double a, double b, double m, double s, double &q, double &r) {
    double mu = (m - a) / (b - a), v = (s / (b - a)) * (s / (b - a));
    double t = mu * (1 - mu) / v - 1;
    q = mu * t;
    r = (1 - mu) * t;
}

TEST(DistributionHandValues, BetaMomentSensitivitiesAgainstItsMomentSolution) {
    BetaRV rv(1, vec({1.0, 3.0, 2.0, 3.0}));
    double m = rv.getMean(), s = rv.getStdv(), h = 1e-6, qu, ru, qd, rd;
    Vector dm(4), ds(4);
    rv.getMeanSensitivity(dm);
    rv.getStdvSensitivity(ds);
    betaShapes(1, 3, m + h, s, qu, ru);
    betaShapes(1, 3, m - h, s, qd, rd);
    EXPECT_NEAR(dm(2), (qu - qd) / (2 * h), 1e-6);
    EXPECT_NEAR(dm(3), (ru - rd) / (2 * h), 1e-6);
    betaShapes(1, 3, m, s + h, qu, ru);
    betaShapes(1, 3, m, s - h, qd, rd);
    EXPECT_NEAR(ds(2), (qu - qd) / (2 * h), 1e-5);
    EXPECT_NEAR(ds(3), (ru - rd) / (2 * h), 1e-5);
}

}  // namespace
