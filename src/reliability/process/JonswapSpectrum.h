#ifndef JonswapSpectrum_h
#define JonswapSpectrum_h

#include "reliability/process/Spectrum.h"

// JONSWAP wave spectrum on [minimum, maximum]:
//   S = alpha w^-5 exp(-1.25 (w/wp)^-4) gamma^r,  r = exp(-(w - wp)^2 / (2 sigma^2 wp^2)),
// sigma = 0.07 below the peak wp and 0.09 above; alpha multiplies the shape directly.
class JonswapSpectrum : public Spectrum {
  public:
    JonswapSpectrum(int tag, double minFreq, double maxFreq, double alpha, double wp, double gamma)
        : Spectrum(tag), minFreq(minFreq), maxFreq(maxFreq), alpha(alpha), wp(wp), gamma(gamma) {}
    double getMinFrequency() override { return minFreq; }
    double getMaxFrequency() override { return maxFreq; }
    double getAmplitude(double w) override;

  private:
    double minFreq, maxFreq, alpha, wp, gamma;
};

#endif
