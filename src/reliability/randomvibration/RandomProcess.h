#ifndef RandomProcess_h
#define RandomProcess_h

#include <fstream>
#include <vector>

#include "core/Vector.h"

class Domain;
class ReliabilityDomain;
class NewDiscretizedRandomProcessSeries;

// The random ground excitation of an out-crossing problem: the one uniform excitation of the
// model whose acceleration is a discretized random-process series. Each pulse of the series is
// linked to the random variable whose parameter registered it; the pulses are kept in order of
// kick-in time, with their variables (numbered from 1 in the reliability model's index order).
// On construction every linked variable gets start value 0 and every pulse value 0.
//
// A model without exactly one such excitation, a pulse without a random variable, fewer than
// two pulses or a pulse interval <= 0 leave the process invalid (isValid() false) after the
// message; the analyses then stop.
class RandomProcess {
  public:
    RandomProcess(Domain *theDomain, ReliabilityDomain *theReliabilityDomain, bool print = false);
    RandomProcess(const RandomProcess &) = delete;
    RandomProcess &operator=(const RandomProcess &) = delete;

    bool isValid() const { return valid; }

    // Pulses with kick-in time <= time + 1e-7.
    int getNumOfActivePulses(double time) const;
    // Kick-in time of pulse k, counted from 1.
    double getPulseTime(int k) const;
    // Random-variable number (index + 1) of pulse k, counted from 0.
    int getRVNumberOfPulse(int k) const;
    // Entry i: the series' factor at (i + 1) dt.
    Vector getFactors(int n, double dt);
    // df/dx of a pulse kicking in at pulseTime, at time.
    double getFactorSensitivity(double time, double pulseTime);

    int getNumTotalPulse() const { return numTotalPulse; }
    int getDirection() const { return direction; }
    double getPulseInterval() const { return pulseInterval; }
    NewDiscretizedRandomProcessSeries *getSeries() const { return theSeries; }

  private:
    int findExcitation();
    int analyzeProcess();

    Domain *theDomain;
    ReliabilityDomain *theReliabilityDomain;
    NewDiscretizedRandomProcessSeries *theSeries = nullptr;
    int numTotalPulse = 0;
    int direction = 0;
    std::vector<int> rvOfPulse;
    Vector pulseTimes;
    double pulseInterval = 0.0;
    bool print;
    bool valid = false;
    std::ofstream output;
};

#endif
