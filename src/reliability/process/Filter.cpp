/*
 * Checks the inputs of the damped-oscillator filters and supplies the closed-form first peak of
 * the displacement response.
 */
#include "reliability/process/Filter.h"

#include <cmath>

#include "core/StandardStream.h"

int Filter::checkPeriodAndDamping(double period, double damping) {
    // The negated comparison also rejects NaN, for which period > 0.0 is false; isfinite then
    // stops infinity.
    if (!(period > 0.0) || !std::isfinite(period)) {
        errorStream << "ERROR: invalid input: freq_wn \n";
        return -1;
    }
    if (!(damping >= 0.0 && damping < 1.0)) {
        errorStream << "ERROR: invalid input: damping \n";
        return -1;
    }
    return 0;
}

// The slope is zero where tan(wd t) = wd / (zeta wn).
double Filter::firstPeakTime(double wn, double zeta) {
    double wd = wn * std::sqrt(1.0 - zeta * zeta);
    return std::atan(wd / (zeta * wn)) / wd;
}

double Filter::firstPeakValue(double wn, double zeta) {
    double wd = wn * std::sqrt(1.0 - zeta * zeta);
    double t = firstPeakTime(wn, zeta);
    // The quotient is sin(wd t) at the peak, equal to wd / wn. For wn 5 and zeta 0.6, wd is 4, the
    // sine 0.8, t about 0.232 and the result about 0.40.
    return std::exp(-zeta * wn * t) * wd /
           (std::sqrt((wd * wd + zeta * zeta * wn * wn) / (zeta * zeta * wn * wn)) * zeta * wn);
}
