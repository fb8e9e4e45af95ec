/*
 * Evaluates the acceleration response in closed form. It is the time derivative of the velocity
 * filter's response, which in turn is the derivative of the displacement filter's, so the three
 * share one scale and must change together.
 */
#include "reliability/process/StandardLinearOscillatorAccelerationFilter.h"

#include <cmath>

#include "core/StandardStream.h"

// Expects a positive period and a damping ratio in [0, 1), the ranges checkPeriodAndDamping
// accepts.
StandardLinearOscillatorAccelerationFilter::StandardLinearOscillatorAccelerationFilter(int tag, double period, double damping)
    : Filter(tag), wn(6.28318530717958 / period), zeta(damping) {}

double StandardLinearOscillatorAccelerationFilter::getAmplitude(double t) {
    if (t < 0.0)
        return 0.0;
    double wd = wn * std::sqrt(1.0 - zeta * zeta);
    // Only the cosine term is left at t = 0, so the response starts at -2 zeta wn wd: wn 5 and
    // zeta 0.6 give wd 4 and -24.
    return (zeta * zeta * wn * wn * std::sin(wd * t) - 2.0 * zeta * wn * wd * std::cos(wd * t) - wd * wd * std::sin(wd * t)) * std::exp(-zeta * wn * t);
}

double StandardLinearOscillatorAccelerationFilter::getMaxAmplitude() {
    errorStream << "ERROR: The getMaxAmplitude() method is not implemented for acceleration filter.\n";
    return 0.0;
}

double StandardLinearOscillatorAccelerationFilter::getTimeOfMaxAmplitude() {
    errorStream << "ERROR: The getTimeOfMaxAmplitude() method is not implemented for acceleration filter.\n";
    return 0.0;
}
