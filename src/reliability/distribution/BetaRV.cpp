#include "reliability/distribution/BetaRV.h"

#include <cmath>

#include "core/StandardStream.h"

BetaRV::BetaRV(int tag, const Vector &p) : RandomVariable(tag, 0), a(0.0), b(1.0), q(0.0), r(0.0) {
    if (p.Size() != 4) {
        errorStream << "Beta RV requires 4 parameters, a b q and r, for RV with tag " << tag
                    << "\n";
        return;
    }
    a = p(0);
    b = p(1);
    q = p(2);
    r = p(3);
}

void BetaRV::Print(TVL_Stream &s, int) {
    s << "Beta RV #" << getTag() << "\n";
    s << "\ta = " << a << ", b = " << b << "\n";
    s << "\tq = " << q << ", r = " << r << "\n";
}

const char *BetaRV::getType() { return "BETA"; }
// Moments of a < b and shapes q, r > 0 (HUGE_VAL otherwise: no distribution, where the formulas
// would divide 0 by 0).
double BetaRV::getMean() { return b > a && q > 0.0 && r > 0.0 ? (a * r + b * q) / (q + r) : HUGE_VAL; }
double BetaRV::getStdv() {
    return b > a && q > 0.0 && r > 0.0 ? ((b - a) / (q + r)) * std::sqrt(q * r / (q + r + 1.0)) : HUGE_VAL;
}

const Vector &BetaRV::getParameters() {
    static Vector v(4);
    v(0) = a;
    v(1) = b;
    v(2) = q;
    v(3) = r;
    return v;
}

// f = (x - a)^(q-1) (b - x)^(r-1) / ((b - a)^(q+r-1) B(q, r)), in logarithms: at large q and r the
// powers and B(q, r) leave the range of a double though f does not. An exponent of exactly 0 is a
// factor of 1 at the end it belongs to (0^0), not 0 times ln 0.
double BetaRV::getPDFvalue(double x) {
    if (x < a || x > b)
        return 0.0;
    double span = std::log(b - a);
    double left = q == 1.0 ? 0.0 : (q - 1.0) * (std::log(x - a) - span);
    double right = r == 1.0 ? 0.0 : (r - 1.0) * (std::log(b - x) - span);
    return std::exp(left + right - logBetaFunction(q, r) - span);
}

// Composite Simpson over [a, x] with 200 intervals where the density is bounded (q, r >= 1);
// the regularised incomplete beta function where it is infinite at an end.
double BetaRV::getCDFvalue(double x) {
    if (x <= a)
        return 0.0;
    if (x >= b)
        return 1.0;
    if (q < 1.0 || r < 1.0)
        return incompleteBetaFunction(q, r, (x - a) / (b - a));
    const int n = 200;
    double h = (x - a) / n;
    double sum = getPDFvalue(a) + getPDFvalue(x);
    for (int i = 1; i < n; i++)
        sum += (i % 2 == 1 ? 4.0 : 2.0) * getPDFvalue(a + i * h);
    return h / 3.0 * sum;
}

// Bisection on [a, b] down to adjacent doubles: slow, but sure in the tails where the
// density is infinite or the Simpson derivative is flat.
double BetaRV::bisectInverse(double p) {
    double lo = a, hi = b;
    for (int i = 0; i < 1200; i++) {
        double mid = 0.5 * (lo + hi);
        if (mid <= lo || mid >= hi)
            break;
        if (getCDFvalue(mid) < p)
            lo = mid;
        else
            hi = mid;
    }
    return std::fabs(getCDFvalue(lo) - p) < std::fabs(getCDFvalue(hi) - p) ? lo : hi;
}

// Newton on g(x) = p - F(x) with a forward-difference derivative, from the mean, kept inside
// [a, b]; bisection on [a, b] when Newton meets a flat spot, does not converge or stops
// short of F(x) = p.
double BetaRV::getInverseCDFvalue(double p) {
    if (p <= 0.0)
        return a;
    if (p >= 1.0)
        return b;
    double tol = 1.0e-12 * std::fmin(p, 1.0 - p);
    double x = getMean(), h = getStdv() / 200.0;
    for (int i = 0; i < 100; i++) {
        double g = p - getCDFvalue(x);
        if (std::fabs(g) <= tol)
            return x;
        double step = (x + h < b) ? h : -h;
        double d = ((p - getCDFvalue(x + step)) - g) / step;
        if (std::fabs(d) < 1.0e-15 || !std::isfinite(d)) {
            errorStream << "WARNING: BetaRV::getInverseCDFvalue() -- zero derivative \n"
                        << " in Newton algorithm. \n";
            return bisectInverse(p);
        }
        double xNew = x - g / d;
        if (xNew <= a)
            xNew = 0.5 * (x + a);
        else if (xNew >= b)
            xNew = 0.5 * (x + b);
        if (std::fabs(1.0 - std::fabs(x / xNew)) < 1.0e-14)
            break;
        x = xNew;
    }
    if (std::fabs(p - getCDFvalue(x)) <= tol)
        return x;
    return bisectInverse(p);
}

// Forward differences of F in each parameter.
int BetaRV::getCDFparameterSensitivity(Vector &out) {
    double x = getCurrentValue(), F = getCDFvalue(x);
    double *theta[4] = {&a, &b, &q, &r};
    for (int i = 0; i < 4; i++) {
        double t0 = *theta[i], h = differenceStep(t0);
        *theta[i] = t0 + h;
        double Fh = getCDFvalue(x);
        *theta[i] = t0;
        out(i) = (Fh - F) / h;
    }
    return 0;
}

int BetaRV::getMeanSensitivity(Vector &out) {
    out(0) = 0.0;
    out(1) = 0.0;
    out(2) = (q * q + q - r - r * q - 2.0 * r * r) / (r * (a - b));
    out(3) = (2.0 * q * q + q + r * q - r - r * r) / (q * (a - b));
    return 0;
}

int BetaRV::getStdvSensitivity(Vector &out) {
    double c = std::pow(q * r / (q + r + 1.0), 1.5);
    out(0) = 0.0;
    out(1) = 0.0;
    out(2) = 2.0 * q * q * r / ((a - b) * c);
    out(3) = 2.0 * q * r * r / ((a - b) * c);
    return 0;
}
