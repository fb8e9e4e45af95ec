#include "reliability/distribution/RandomVariable.h"

#include <cmath>
#include <limits>

#include "core/StandardStream.h"

const double RandomVariable::pi = std::acos(-1.0);
const double RandomVariable::eulerGamma = 0.5772156649015329;

RandomVariable::RandomVariable(int tag, int /*classTag*/) : ReliabilityDomainComponent(tag) {}

void RandomVariable::Print(TVL_Stream &s, int /*flag*/) {
    s << "RV #" << getTag() << " " << getType() << "\n";
    s << "\tParameters: " << getParameters() << "\n";
}

int RandomVariable::setParameters(double, double) { return 0; }

int RandomVariable::setStartValue(double v) {
    startValue = v;
    return 0;
}
double RandomVariable::getStartValue() { return startValue; }
int RandomVariable::setCurrentValue(double v) {
    currentValue = v;
    return 0;
}
double RandomVariable::getCurrentValue() { return currentValue; }

double RandomVariable::getCurrentStandardNormalValue() {
    return standardNormalInversePhi(getCDFvalue(getCurrentValue()));
}

double RandomVariable::transformStandardNormalToX(double u) {
    return getInverseCDFvalue(standardNormalPhi(u));
}

// dx/du = phi(u) / f(x), the density taken at the stored current value.
double RandomVariable::getDxDuValue(double u) {
    return std::exp(-0.5 * u * u) / std::sqrt(2.0 * pi) / getPDFvalue(getCurrentValue());
}

int RandomVariable::getCDFparameterSensitivity(Vector &) { return 0; }
int RandomVariable::getMeanSensitivity(Vector &) { return 0; }
int RandomVariable::getStdvSensitivity(Vector &) { return 0; }

// dF/dmean = sum_i dF/dtheta_i * dtheta_i/dmean (and the same for stdv).
double RandomVariable::getCDFMeanSensitivity() {
    int n = getParameters().Size();
    Vector a(n), b(n);
    getCDFparameterSensitivity(a);
    getMeanSensitivity(b);
    return a.dot(b);
}

double RandomVariable::getCDFStdvSensitivity() {
    int n = getParameters().Size();
    Vector a(n), b(n);
    getCDFparameterSensitivity(a);
    getStdvSensitivity(b);
    return a.dot(b);
}

double RandomVariable::differenceStep(double theta) {
    if (theta != 0.0)
        return theta / 1000.0;
    double s = getStdv();
    return (std::isfinite(s) && s != 0.0) ? s / 1000.0 : 1.0e-6;
}

namespace {

// The correction term of Stirling's series, ln Gamma(y) - [(y - 1/2) ln y - y + ln sqrt(2 pi)], for
// y >= 12: Cody's minimax polynomial in 1/y^2 (SPECFUN, GAMMA).
double stirlingCorrection(double y) {
    static const double C[7] = {-1.910444077728e-03,          8.4171387781295e-04,
                                -5.952379913043012e-04,       7.93650793500350248e-04,
                                -2.777777777777681622553e-03, 8.333333333333333331554247e-02,
                                5.7083835261e-03};
    double y2 = y * y, s = C[6];
    for (int i = 0; i < 6; i++)
        s = s / y2 + C[i];
    return s / y;
}

const double logSqrtTwoPi = 0.9189385332046728;

}  // namespace

// Gamma function by W. J. Cody's rational Chebyshev approximation (SPECFUN, GAMMA):
// a rational function on [1, 2] shifted by recurrence below 12, Stirling's series above,
// reflection Gamma(x) Gamma(1 - x) = pi / sin(pi x) for negative arguments.
double RandomVariable::gammaFunction(double x) {
    static const double P[8] = {-1.71618513886549492533811e+0, 2.47656508055759199108314e+1,
                                -3.79804256470945635097577e+2, 6.29331155312818442661052e+2,
                                8.66966202790413211295064e+2,  -3.14512729688483675254357e+4,
                                -3.61444134186911729807069e+4, 6.64561438202405440627855e+4};
    static const double Q[8] = {-3.08402300119738975254353e+1, 3.15350626979604161529144e+2,
                                -1.01515636749021914166146e+3, -3.10777167157231109440444e+3,
                                2.25381184209801510330112e+4,  4.75584627752788110767815e+3,
                                -1.34659959864969306392456e+5, -1.15132259675553483497211e+5};
    if (std::isnan(x))
        return x;
    // Gamma grows without bound towards +infinity; towards -infinity it has no limit (poles at
    // every negative integer), as at a pole
    if (x == std::numeric_limits<double>::infinity())
        return x;
    if (x == 0.0 || (x < 0.0 && std::floor(x) == x)) {
        errorStream << "Invalid input to the gamma function\n";
        return std::numeric_limits<double>::quiet_NaN();
    }
    double y = x, fact = 1.0, z = 0.0, res;
    bool negative = false, belowOne = false;
    if (x < 0.0) {
        y = -x;
        double y1 = std::floor(y);
        double r = y - y1;
        fact = -(pi / std::sin(pi * r)) * (1.0 - 2.0 * std::fmod(y1, 2.0));
        y = y + 1.0;
        negative = true;
    }
    if (y < 1.0) {
        z = y;
        y = y + 1.0;
        belowOne = true;
    }
    if (y < 12.0) {
        int n = static_cast<int>(std::floor(y)) - 1;
        y -= n;
        double w = y - 1.0, num = 0.0, den = 1.0;
        for (int i = 0; i < 8; i++) {
            num = (num + P[i]) * w;
            den = den * w + Q[i];
        }
        res = num / den + 1.0;
        if (belowOne)
            res /= z;
        else
            for (int i = 0; i < n; i++) {
                res *= y;
                y += 1.0;
            }
    } else {
        double s = stirlingCorrection(y) - y + logSqrtTwoPi + (y - 0.5) * std::log(y);
        res = std::exp(s);
    }
    if (negative)
        res = fact / res;
    return res;
}

// ln Gamma(x), x > 0, formed without Gamma itself, which overflows above x = 171.6: Stirling's series
// from 12 on, ln Gamma(x + 1) - ln x below 1 (where Gamma(x) ~ 1/x overflows near 0).
double RandomVariable::logGammaFunction(double x) {
    if (!(x > 0.0))
        return std::isnan(x) ? x : std::log(std::fabs(gammaFunction(x)));
    if (x == std::numeric_limits<double>::infinity())
        return x;
    if (x >= 12.0)
        return stirlingCorrection(x) - x + logSqrtTwoPi + (x - 0.5) * std::log(x);
    if (x < 1.0)
        return std::log(gammaFunction(x + 1.0)) - std::log(x);
    return std::log(gammaFunction(x));
}

// ln(y^a e^-y / Gamma(a)), a > 0, y > 0: the kernel of the gamma density and of the incomplete gamma
// function. For a >= 12 Stirling's series takes the large terms a ln y and ln Gamma(a) apart
// analytically: a [ln(1 + t) - t] + ln(a)/2 - ln sqrt(2 pi) - correction(a), t = (y - a)/a, which
// keeps full precision where a ln y - y and ln Gamma(a) are both near a ln a and would cancel.
double RandomVariable::logGammaKernel(double a, double y) {
    if (a < 12.0)
        return a * std::log(y) - y - logGammaFunction(a);
    double t = (y - a) / a;
    return a * (std::log1p(t) - t) + 0.5 * std::log(a) - logSqrtTwoPi - stirlingCorrection(a);
}

// Regularised lower incomplete gamma P(a, x): the power series below x = a + 1, the
// continued fraction of Numerical Recipes (Press et al. 1992, 6.2) above it; their common factor
// x^a e^-x / Gamma(a) formed in logarithms.
double RandomVariable::incompleteGammaFunction(double a, double x) {
    // P(a, 0) = 0; lambda x of a positive x can underflow to 0, where the continued fraction would
    // start from 1/0
    if (x <= 0.0)
        return 0.0;
    if (a != 0.0 && x != 0.0 && x < a + 1.0) {
        double term = 1.0, sum = 1.0, ap = a;
        while (std::fabs(term) >= 1.0e-12 * std::fabs(sum)) {
            ap += 1.0;
            term *= x / ap;
            sum += term;
        }
        double res = sum * std::exp(logGammaKernel(a, x) - std::log(a));
        if (x > 0.0 && res > 1.0)
            res = 1.0;
        return res;
    }
    double a0 = 1.0, a1 = x, b0 = 0.0, b1 = 1.0, fac = 1.0 / x, g = 1.0 / x, gold = 0.0;
    for (int n = 1; std::fabs(g - gold) >= 1.0e-12 * std::fabs(g) && n < 100000; n++) {
        gold = g;
        double ana = n - a, anf = n * fac;
        a0 = (a1 + a0 * ana) * fac;
        b0 = (b1 + b0 * ana) * fac;
        a1 = x * a0 + anf * a1;
        b1 = x * b0 + anf * b1;
        fac = 1.0 / a1;
        g = b1 * fac;
    }
    return 1.0 - g * std::exp(logGammaKernel(a, x));
}

double RandomVariable::betaFunction(double a, double b) { return std::exp(logBetaFunction(a, b)); }

// ln B(a, b) = ln Gamma(a) + ln Gamma(b) - ln Gamma(a + b), finite where B itself underflows.
double RandomVariable::logBetaFunction(double a, double b) {
    return logGammaFunction(b) + logGammaFunction(a) - logGammaFunction(a + b);
}

// I_x(a, b) = x^a (1-x)^b / (a B(a, b)) * 1/(1+ d1/(1+ d2/(1+ ...))) for x below the mean
// (a+1)/(a+b+2), by symmetry I_x(a, b) = 1 - I_{1-x}(b, a) above it (modified Lentz).
double RandomVariable::incompleteBetaFunction(double a, double b, double x) {
    if (x <= 0.0)
        return 0.0;
    if (x >= 1.0)
        return 1.0;
    if (x > (a + 1.0) / (a + b + 2.0))
        return 1.0 - incompleteBetaFunction(b, a, 1.0 - x);
    const double tiny = 1.0e-300;
    double front = std::exp(a * std::log(x) + b * std::log1p(-x) - logBetaFunction(a, b) - std::log(a));
    double f = 1.0, c = 1.0, d = 0.0;
    for (int i = 0; i <= 400; i++) {
        int m = i / 2;
        double num;
        if (i == 0)
            num = 1.0;
        else if (i % 2 == 0)
            num = (m * (b - m) * x) / ((a + 2.0 * m - 1.0) * (a + 2.0 * m));
        else
            num = -((a + m) * (a + b + m) * x) / ((a + 2.0 * m) * (a + 2.0 * m + 1.0));
        d = 1.0 + num * d;
        if (std::fabs(d) < tiny)
            d = tiny;
        d = 1.0 / d;
        c = 1.0 + num / c;
        if (std::fabs(c) < tiny)
            c = tiny;
        double cd = c * d;
        f *= cd;
        if (std::fabs(1.0 - cd) < 1.0e-15)
            return front * (f - 1.0);
    }
    return front * (f - 1.0);
}

namespace {

// W. J. Cody's rational Chebyshev approximations (SPECFUN, CALERF).
const double erfA[5] = {3.16112374387056560e00, 1.13864154151050156e02, 3.77485237685302021e02,
                        3.20937758913846947e03, 1.85777706184603153e-1};
const double erfB[4] = {2.36012909523441209e01, 2.44024637934444173e02, 1.28261652607737228e03,
                        2.84423683343917062e03};
const double erfC[9] = {5.64188496988670089e-1, 8.88314979438837594e00, 6.61191906371416295e01,
                        2.98635138197400131e02, 8.81952221241769090e02, 1.71204761263407058e03,
                        2.05107837782607147e03, 1.23033935479799725e03, 2.15311535474403846e-8};
const double erfD[8] = {1.57449261107098347e01, 1.17693950891312499e02, 5.37181101862009858e02,
                        1.62138957456669019e03, 3.29079923573345963e03, 4.36261909014324716e03,
                        3.43936767414372164e03, 1.23033935480374942e03};
const double erfP[6] = {3.05326634961232344e-1, 3.60344899949804439e-1, 1.25781726111229246e-1,
                        1.60837851487422766e-2, 6.58749161529837803e-4, 1.63153871373020978e-2};
const double erfQ[5] = {2.56852019228982242e00, 1.87295284992346725e00, 5.27905102951428412e-1,
                        6.05183413124413191e-2, 2.33520497626869185e-3};
const double oneOverSqrtPi = 0.56418958354775628695;

// erf(x) = x A(x^2)/B(x^2) for |x| <= 0.46875.
double erfSmall(double x) {
    double ysq = x * x, num = erfA[4] * ysq, den = ysq;
    for (int i = 0; i < 3; i++) {
        num = (num + erfA[i]) * ysq;
        den = (den + erfB[i]) * ysq;
    }
    return x * (num + erfA[3]) / (den + erfB[3]);
}

// erfc(y) for y > 0.46875, with exp(-y^2) split as exp(-yh^2) exp(-(y-yh)(y+yh)) so that
// the square loses no digits.
double erfcLarge(double y) {
    double res;
    if (y <= 4.0) {
        double num = erfC[8] * y, den = y;
        for (int i = 0; i < 7; i++) {
            num = (num + erfC[i]) * y;
            den = (den + erfD[i]) * y;
        }
        res = (num + erfC[7]) / (den + erfD[7]);
    } else {
        double z = 1.0 / (y * y), num = erfP[5] * z, den = z;
        for (int i = 0; i < 4; i++) {
            num = (num + erfP[i]) * z;
            den = (den + erfQ[i]) * z;
        }
        res = z * (num + erfP[4]) / (den + erfQ[4]);
        res = (oneOverSqrtPi - res) / y;
    }
    double yh = std::trunc(y * 16.0) / 16.0;
    double del = (y - yh) * (y + yh);
    res = std::exp(-yh * yh) * std::exp(-del) * res;
    return std::isnan(res) ? 0.0 : res;
}

}  // namespace

double RandomVariable::errorFunction(double x) {
    if (std::isnan(x)) {
        errorStream << "RandomVariable::errorFunction WARNING: invalid input (" << x << ")\n";
        return 0.0;
    }
    double y = std::fabs(x);
    if (y <= 0.46875)
        return erfSmall(x);
    double erfc = erfcLarge(y);
    return x > 0.0 ? (0.5 - erfc) + 0.5 : (erfc - 0.5) - 0.5;
}

double RandomVariable::complementaryErrorFunction(double x) {
    if (std::isnan(x))
        return errorFunction(x);
    double y = std::fabs(x);
    if (y <= 0.46875)
        return 1.0 - erfSmall(x);
    double erfc = erfcLarge(y);
    return x > 0.0 ? erfc : 2.0 - erfc;
}

// A rational first estimate refined by Newton steps on erf(x) - y.
double RandomVariable::inverseErrorFunction(double y) {
    if (std::isnan(y)) {
        errorStream << "RandomVariable::inverseErrorFunction WARNING: input (" << y
                    << ") outside of [-1,1] domain.\n";
        return 0.0;
    }
    const double big = 1.7976931348623157e308;
    if (y <= -1.0)
        return -big;
    if (y >= 1.0)
        return big;
    double x;
    if (std::fabs(y) <= 0.7) {
        double z = y * y;
        x = y * (((0.140543331 * z + 0.914624893) * z - 1.645349621) * z + 0.886226899) /
            ((((0.012229801 * z - 0.329097515) * z + 1.442710462) * z - 2.118377725) * z + 1.0);
    } else {
        double t = std::sqrt(-std::log((1.0 - std::fabs(y)) / 2.0));
        x = (((1.641345311 * t + 3.429567803) * t - 1.624906493) * t - 1.970840454) /
            ((1.6370678 * t + 3.5438892) * t + 1.0);
        if (y < 0.0)
            x = -x;
    }
    // The first estimate is good to about 1e-2 only in the central band, so Newton runs to
    // convergence rather than a fixed two steps (which leave errors of 1e-6 near |y| = 0.7).
    const double twoOverSqrtPi = 2.0 / std::sqrt(pi);
    for (int i = 0; i < 10; i++) {
        double dx = (errorFunction(x) - y) / (twoOverSqrtPi * std::exp(-x * x));
        x -= dx;
        if (std::fabs(dx) <= 1.0e-16 * std::fabs(x))
            break;
    }
    return x;
}

// Phi(z) = (1 + erf(z/sqrt 2))/2; in the lower tail erfc directly, since 1 - (1 - erfc)
// loses the digits of a small probability.
double RandomVariable::standardNormalPhi(double z) {
    const double s = 1.0 / std::sqrt(2.0);
    if (z * s < -0.46875)
        return 0.5 * complementaryErrorFunction(-z * s);
    return 0.5 * (errorFunction(z * s) + 1.0);
}

// Phi^-1(p) = sqrt 2 erf^-1(2p - 1), p clamped to [2^-51, 1 - 2^-51].
double RandomVariable::standardNormalInversePhi(double p) {
    const double lo = 4.440892098500626e-16, hi = 0.9999999999999996;
    if (!(p >= lo))
        p = std::isnan(p) ? p : lo;
    if (p > hi)
        p = hi;
    return std::sqrt(2.0) * inverseErrorFunction(2.0 * p - 1.0);
}

// Piecewise series of H(x) = psi(x + 1) + gamma (Newton derivatives of the moment solvers).
double RandomVariable::powerExtremeShape(double b, double s, double kFloor, double bisectLow) {
    double kk = std::log(1.0 / (b - 1.0));
    double previous = 10.0, step = 1.0;
    bool failed = false;
    for (int i = 0; i < 100; i++) {
        // Gamma overflows at the small shapes of a large spread: no Newton step from there (inf - inf,
        // inf / inf), the bisection below takes over
        const double g1 = gammaFunction(s / kk), g2 = gammaFunction(2.0 * s / kk);
        const double g3 = gammaFunction(1.0 + 2.0 * s / kk);
        const double h2 = harmonicNumber(2.0 * s / kk), h1 = harmonicNumber(s / kk);
        if (!std::isfinite(g1) || !std::isfinite(g2) || !std::isfinite(g3) || !std::isfinite(h1) ||
            !std::isfinite(h2)) {
            failed = true;
            break;
        }
        const double first = s * b * g1 * g1, second = 2.0 * kk * g2;
        double dF = 2.0 * g3 * (h2 - h1);
        if (!std::isfinite(first) || !std::isfinite(second) || !std::isfinite(dF) || dF == 0.0) {
            failed = true;
            break;
        }
        double F = first - second;
        double kNew = kk - F / dF;
        step = std::fabs(kNew - kk);
        if (!std::isfinite(step) || !std::isfinite(kNew) || kNew <= kFloor) {
            failed = true;
            break;
        }
        kk = kNew;
        if (step > previous || step <= 1.0e-8)
            break;
        previous = step;
    }
    // Gamma(1 + 2 s / k) / Gamma(1 + s / k)^2, which grows without bound as k falls to 0: taken as
    // infinite where a Gamma overflows
    auto momentRatio = [s](double k) {
        const double g1 = gammaFunction(1.0 + s / k), g2 = gammaFunction(1.0 + 2.0 * s / k);
        const double square = g1 * g1;
        return std::isfinite(g2) && std::isfinite(square) ? g2 / square : HUGE_VAL;
    };
    if (failed || step > 1.0e-8) {
        double lo = bisectLow, hi = 1000.0;
        for (int i = 0; i < 200; i++) {
            double mid = 0.5 * (lo + hi);
            kk = mid;
            double gm = momentRatio(mid) - b;
            double gl = momentRatio(lo) - b;
            if (std::fabs(gm) < 1.0e-12 || 0.5 * (hi - lo) < 1.0e-12)
                break;
            if ((gl > 0.0) == (gm > 0.0))
                lo = mid;
            else
                hi = mid;
        }
    }
    return kk;
}

double RandomVariable::powerLawSpread(double s, double a, double b) {
    const double g1 = gammaFunction(a), g2 = gammaFunction(b), square = g1 * g1;
    if (std::isfinite(g2) && std::isfinite(square)) {
        const double d = g2 - square;
        return d > 0.0 ? s * std::sqrt(d) : 0.0;
    }
    const double l2 = logGammaFunction(b);
    const double root = std::exp(0.5 * l2);
    if (!std::isfinite(root))
        return HUGE_VAL;
    const double r = std::fmin(0.0, 2.0 * logGammaFunction(a) - l2);
    return s * (root * std::sqrt(-std::expm1(r)));
}

double RandomVariable::harmonicNumber(double x) {
    const double zeta3 = 1.2020569031595942, zeta5 = 1.03692775514337;
    const double pi2 = pi * pi, pi4 = pi2 * pi2;
    if (x > 1.25)
        return std::log(x) + eulerGamma + 1.0 / (2.0 * x) - 1.0 / (12.0 * x * x);
    if (x > 0.8) {
        double y = x - 1.0;
        return 1.0 - 0.20205690315959424 * y * y + (pi4 / 90.0 - 1.0) * y * y * y -
               0.03692775514336999 * y * y * y * y;
    }
    if (x > 0.2) {
        double v = x - 0.5, w = 1.0 - 2.0 * x;
        return (pi2 / 2.0 - 4.0) * v + 2.0 * w * w + 2.0 + (pi4 / 6.0 - 16.0) * v * v * v +
               32.0 * v * v * v * v - std::log(4.0) - zeta3 * w * w - 31.0 * zeta5 * v * v * v * v;
    }
    return pi2 * x / 6.0 + pi4 * x * x * x / 90.0 - zeta3 * x * x - zeta5 * x * x * x * x;
}
