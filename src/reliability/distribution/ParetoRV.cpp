/*
 * Evaluates a power-law tail that starts at the lower bound u and falls faster for larger k. The
 * parameters come only from the vector constructor, and a wrong count prints a message and leaves
 * both at 0.
 */
#include "reliability/distribution/ParetoRV.h"

#include <cmath>

#include "core/StandardStream.h"

ParetoRV::ParetoRV(int tag, const Vector &p) : RandomVariable(tag, 0), k(0.0), u(0.0) {
    if (p.Size() != 2) {
        errorStream << "Pareto RV requires 2 parameters, k and u, for RV with tag " << tag << "\n";
        return;
    }
    k = p(0);
    u = p(1);
}

void ParetoRV::Print(TVL_Stream &s, int) {
    s << "Pareto RV #" << getTag() << "\n";
    s << "\tk = " << k << "\n";
    s << "\tu = " << u << "\n";
}

const char *ParetoRV::getType() { return "PARETO"; }
// The mean is infinite for k <= 1 and the variance for k <= 2 (the tail decays too slowly).
double ParetoRV::getMean() { return k > 1.0 ? k * u / (k - 1.0) : HUGE_VAL; }
// For k = 3 and u = 2 the stdv is (2/2) * sqrt(3/1) = 1.732, beside a mean of 3.
double ParetoRV::getStdv() { return k > 2.0 ? (u / (k - 1.0)) * std::sqrt(k / (k - 2.0)) : HUGE_VAL; }

const Vector &ParetoRV::getParameters() {
    static Vector v(2);
    v(0) = k;
    v(1) = u;
    return v;
}

double ParetoRV::getPDFvalue(double x) {
    return x >= u ? (k / u) * std::pow(u / x, k + 1.0) : 0.0;
}

// F starts at 0 for x = u; with k = 2 and u = 1, x = 2 gives 1 - 0.25 = 0.75.
double ParetoRV::getCDFvalue(double x) { return x >= u ? 1.0 - std::pow(u / x, k) : 0.0; }

// x = u (1 - p)^(-1/k).
double ParetoRV::getInverseCDFvalue(double p) { return u * std::pow(1.0 - p, -1.0 / k); }
