/*
 * Evaluates Koo's filter from a frequency and damping ratio fixed at construction, and leaves the
 * two peak queries to the displacement formulas shared through Filter.
 */
#include "reliability/process/KooFilter.h"

#include <cmath>

#include "core/StandardStream.h"

// Expects values that pass checkPeriodAndDamping: a damping of 1 would make the square root in
// getAmplitude a zero divisor.
KooFilter::KooFilter(int tag, double period, double damping)
    : Filter(tag), wn(6.28318530717958 / period), zeta(damping) {}

double KooFilter::getAmplitude(double t) {
    if (t < 0.0)
        return 0.0;
    double wd = wn * std::sqrt(1.0 - zeta * zeta);
    // At t = 0 the sine vanishes and the response starts at -2 zeta wn.
    return -(2.0 * zeta * wn * std::cos(wd * t) + (wn / std::sqrt(1.0 - zeta * zeta)) * std::sin(wd * t)) * std::exp(-zeta * wn * t);
}

// The first peak of the displacement response sin(wd t) exp(-zeta wn t).
double KooFilter::getTimeOfMaxAmplitude() { return firstPeakTime(wn, zeta); }

double KooFilter::getMaxAmplitude() { return firstPeakValue(wn, zeta); }
