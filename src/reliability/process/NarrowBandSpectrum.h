/*
 * Flat spectrum over a closed frequency band, described by two limits and one level.
 */
#ifndef NarrowBandSpectrum_h
#define NarrowBandSpectrum_h

#include "reliability/process/Spectrum.h"

// S(omega) = amplitude on [minimum, maximum], 0 outside.
class NarrowBandSpectrum : public Spectrum {
  public:
    // The limits are stored as given; a minimum above the maximum leaves an empty band and a
    // density of 0 everywhere.
    NarrowBandSpectrum(int tag, double minFreq, double maxFreq, double amplitude)
        : Spectrum(tag), minFreq(minFreq), maxFreq(maxFreq), amplitude(amplitude) {}
    double getMinFrequency() override { return minFreq; }
    double getMaxFrequency() override { return maxFreq; }
    // Both limits belong to the band: with 2 and 5, w = 5 gives the amplitude and w = 5.01 gives
    // 0.
    double getAmplitude(double w) override { return (w >= minFreq && w <= maxFreq) ? amplitude : 0.0; }

  private:
    double minFreq, maxFreq, amplitude;
};

#endif
