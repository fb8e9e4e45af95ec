/*
 * Evaluates the wave spectrum, returning 0 outside the band before the powers are computed.
 */
#include "reliability/process/JonswapSpectrum.h"

#include <cmath>

double JonswapSpectrum::getAmplitude(double w) {
    if (w < minFreq || w > maxFreq)
        return 0.0;
    // At w == wp the exponent r is 1 whichever sigma is chosen, so the peak carries the full
    // factor gamma.
    double sigma = w < wp ? 0.07 : 0.09;
    double r = std::exp(-(w - wp) * (w - wp) / (2.0 * sigma * sigma * wp * wp));
    return alpha * std::pow(w, -5.0) * std::exp(-1.25 * std::pow(w / wp, -4.0)) * std::pow(gamma, r);
}
