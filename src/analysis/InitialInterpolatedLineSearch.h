#ifndef InitialInterpolatedLineSearch_h
#define InitialInterpolatedLineSearch_h

#include "analysis/IterativeLineSearch.h"

// Line search: eta_{j+1} = eta_j s0 / (s0 - s_j), interpolating from the initial value.
class InitialInterpolatedLineSearch : public IterativeLineSearch {
  public:
    InitialInterpolatedLineSearch(double tolerance, int maxIter, double minEta, double maxEta, int printFlag);
    ~InitialInterpolatedLineSearch() override;

    int search(double s0, double s1, LinearSOE &theSOE, IncrementalIntegrator &theIntegrator) override;
    void Print(TVL_Stream &s, int flag = 0) override;
};

#endif
