#ifndef SimulatedRandomProcessSeries_h
#define SimulatedRandomProcessSeries_h

#include <vector>

#include "channel/Channel.h"
#include "domain/pattern/TimeSeries.h"

class RandomNumberGenerator;
class Spectrum;

// One sample of a stationary process of spectral density S(omega) on [omega_min, omega_max]
// by superposition of N cosines (Shinozuka and Deodatis 1991):
//   f(t) = mean + sum_i sqrt(2 S(omega_i) d_omega) A_i cos(omega_i t + phi_i),
//   omega_i = omega_min + (i + 1/2) d_omega, d_omega = (omega_max - omega_min) / N,
// A_i standard normal and phi_i uniform on [0, 2 pi), drawn once at construction. f(0) = 0.
class SimulatedRandomProcessSeries : public TimeSeries {
  public:
    // The generator and the spectrum belong to the reliability model.
    SimulatedRandomProcessSeries(int tag, RandomNumberGenerator *generator, Spectrum *spectrum, int numFreqIntervals,
                                 double mean);
    ~SimulatedRandomProcessSeries() override;

    void Print(TVL_Stream &, int = 0) override {}
    TimeSeries *getCopy() override;
    double getFactor(double time) override;
    double getDuration() override { return 0.0; }
    double getPeakFactor() override { return 0.0; }
    double getTimeIncrement(double) override { return 1.0; }
    // No record: the series draws on the reliability model, and cannot be rebuilt on the other side.
    int sendSelf(int, Channel &theChannel) override {
        return theChannel.refuseRecord("timeSeries", getTag(), "SimulatedRandomProcessSeries", "a random-process series has no record");
    }
    int recvSelf(int, Channel &, FEM_ObjectBroker &) override { return -1; }

    double getAmplitude(int i) const { return amplitudes[i]; }
    double getPhase(int i) const { return phases[i]; }
    double getDeltaOmega() const { return deltaOmega; }
    // The reliability model is going away: the series answers its mean from now on.
    void forgetSpectrum() { spectrum = nullptr; }
    static void forgetAllSpectra();

  private:
    // A copy holds the same sample (the same phases and amplitudes), so every pattern that takes
    // the series by tag sees one process.
    SimulatedRandomProcessSeries(const SimulatedRandomProcessSeries &other);

    Spectrum *spectrum;
    int numFreqIntervals;
    double mean;
    double deltaOmega = 0.0;
    std::vector<double> phases;
    std::vector<double> amplitudes;
};

#endif
