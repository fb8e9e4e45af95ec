#ifndef RegulaFalsiLineSearch_h
#define RegulaFalsiLineSearch_h

#include "analysis/IterativeLineSearch.h"

// Line search: regula falsi on a bracket [etaL, etaU] of the root of s(eta).
class RegulaFalsiLineSearch : public IterativeLineSearch {
  public:
    RegulaFalsiLineSearch(double tolerance, int maxIter, double minEta, double maxEta, int printFlag);
    ~RegulaFalsiLineSearch() override;

    int search(double s0, double s1, LinearSOE &theSOE, IncrementalIntegrator &theIntegrator) override;
    void Print(TVL_Stream &s, int flag = 0) override;
};

#endif
