/*
 * Leaves domainChanged and analyze pure virtual, so a concrete driver supplies both the stepping
 * and the reaction to model changes.
 */
#ifndef TransientAnalysis_h
#define TransientAnalysis_h

#include "analysis/Analysis.h"

// Base of the time-stepping drivers.
class TransientAnalysis : public Analysis {
  public:
    explicit TransientAnalysis(Domain &theDomain);
    ~TransientAnalysis() override;

    int domainChanged() override = 0;
    virtual int analyze(int numSteps, double dT) = 0;
};

#endif
