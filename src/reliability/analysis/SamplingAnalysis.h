#ifndef SamplingAnalysis_h
#define SamplingAnalysis_h

#include "reliability/analysis/ReliabilityAnalysis.h"

// Base of the sampling analyses that search along lines: the sample count and the two results,
// and the callbacks through which a zero finder evaluates the limit state along the line of
// the current sample.
class SamplingAnalysis : public ReliabilityAnalysis {
  public:
    ~SamplingAnalysis() override = default;

    // Whether a zero search should go on.
    virtual bool keepSearching() { return true; }
    virtual double getFailureProbability() { return pf; }
    virtual double getCov() { return cov; }
    virtual int getNumberOfSimulations() { return numberOfSimulations; }
    // The limit-state value at distance x along the line of the current sample.
    virtual double evaluateOnLine(double x) = 0;

  protected:
    int numberOfSimulations = 0;
    double cov = 0.0;
    double pf = 0.0;
};

#endif
