/*
 * Evaluates the decaying sine of an oscillator's displacement and takes its peak from the closed
 * form in Filter, which is derived from this same expression.
 */
#include "reliability/process/StandardLinearOscillatorDisplacementFilter.h"

#include <cmath>

#include "core/StandardStream.h"

// The period divides, so it must not be 0; the damping must stay below 1 for wd to be real and
// positive.
StandardLinearOscillatorDisplacementFilter::StandardLinearOscillatorDisplacementFilter(int tag, double period, double damping)
    : Filter(tag), wn(6.28318530717958 / period), zeta(damping) {}

double StandardLinearOscillatorDisplacementFilter::getAmplitude(double t) {
    if (t < 0.0)
        return 0.0;
    double wd = wn * std::sqrt(1.0 - zeta * zeta);
    return std::sin(wd * t) * std::exp(-zeta * wn * t);
}

// The first peak of the displacement response sin(wd t) exp(-zeta wn t).
double StandardLinearOscillatorDisplacementFilter::getTimeOfMaxAmplitude() { return firstPeakTime(wn, zeta); }

// For zeta above 0 the first peak is also the largest, since the exponential lowers each later
// one.
double StandardLinearOscillatorDisplacementFilter::getMaxAmplitude() { return firstPeakValue(wn, zeta); }
