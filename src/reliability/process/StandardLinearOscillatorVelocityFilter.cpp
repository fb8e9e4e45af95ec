/*
 * Evaluates the velocity response, the time derivative of the displacement filter's sin(wd t)
 * exp(-zeta wn t).
 */
#include "reliability/process/StandardLinearOscillatorVelocityFilter.h"

#include <cmath>

#include "core/StandardStream.h"

// Inputs outside the ranges of checkPeriodAndDamping would give an infinite wn or a NaN wd.
StandardLinearOscillatorVelocityFilter::StandardLinearOscillatorVelocityFilter(int tag, double period, double damping)
    : Filter(tag), wn(6.28318530717958 / period), zeta(damping) {}

double StandardLinearOscillatorVelocityFilter::getAmplitude(double t) {
    if (t < 0.0)
        return 0.0;
    double wd = wn * std::sqrt(1.0 - zeta * zeta);
    // Starts at wd for t = 0 and first crosses zero where tan(wd t) = wd / (zeta wn), the time at
    // which the displacement peaks: about 0.232 for wn 5 and zeta 0.6.
    return (wd * std::cos(wd * t) - zeta * wn * std::sin(wd * t)) * std::exp(-zeta * wn * t);
}

double StandardLinearOscillatorVelocityFilter::getMaxAmplitude() {
    errorStream << "ERROR: The getMaxAmplitude() method is not implemented for velocity filter.\n";
    return 0.0;
}

double StandardLinearOscillatorVelocityFilter::getTimeOfMaxAmplitude() {
    errorStream << "ERROR: The getTimeOfMaxAmplitude() method is not implemented for velocity filter.\n";
    return 0.0;
}
