/*
 * Computes an oscillator's acceleration response to a pulse of finite length as the difference of
 * one closed-form expression at two times, delta apart, divided by delta.
 */
#include "reliability/process/NewStandardLinearOscillatorAccelerationFilter.h"

#include <cmath>

#include "core/StandardStream.h"

NewStandardLinearOscillatorAccelerationFilter::NewStandardLinearOscillatorAccelerationFilter(
    int tag, double period, double damping, double pulseDuration)
    : Filter(tag), delta(pulseDuration) {
    // A zero period leaves wn, zeta and wd at their default of 0, and getAmplitude then answers 0
    // through its wd test.
    if (period != 0.0) {
        // atan(1) is pi/4, so the numerator is 2 pi to double precision.
        wn = 8.0 * std::atan(1.0) / period;
        zeta = damping;
        wd = wn * std::sqrt(1.0 - zeta * zeta);
    }
}

double NewStandardLinearOscillatorAccelerationFilter::getAmplitude(double t) {
    // Besides times before the pulse, this keeps zero divisors away from k and from the final
    // quotient.
    if (t < -1.0e-7 || wd == 0.0 || delta == 0.0)
        return 0.0;
    // A time of -5e-8 is evaluated as 0, while -2e-7 has already returned.
    if (t < 0.0)
        t = 0.0;
    double k = zeta * wn / wd, s = t + delta;
    double A = (k * std::sin(wd * s) - std::cos(wd * s)) * std::exp(-zeta * wn * s);
    double B = (k * std::sin(wd * t) - std::cos(wd * t)) * std::exp(-zeta * wn * t);
    return (A - B) / delta;
}

double NewStandardLinearOscillatorAccelerationFilter::getMaxAmplitude() {
    errorStream << "ERROR: The getMaxAmplitude() method is not implemented for acceleration filter.\n";
    return 0.0;
}

double NewStandardLinearOscillatorAccelerationFilter::getTimeOfMaxAmplitude() {
    errorStream << "ERROR: The getTimeOfMaxAmplitude() method is not implemented for acceleration filter.\n";
    return 0.0;
}
