#ifndef Spectrum_h
#define Spectrum_h

#include "reliability/domain/ReliabilityDomainComponent.h"

// Spectral density S(omega) between a lowest and a highest frequency.
class Spectrum : public ReliabilityDomainComponent {
  public:
    explicit Spectrum(int tag) : ReliabilityDomainComponent(tag) {}
    void Print(TVL_Stream &, int = 0) override {}
    virtual double getMinFrequency() = 0;
    virtual double getMaxFrequency() = 0;
    virtual double getAmplitude(double frequency) = 0;
};

#endif
