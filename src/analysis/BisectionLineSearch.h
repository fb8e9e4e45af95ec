#ifndef BisectionLineSearch_h
#define BisectionLineSearch_h

#include "analysis/IterativeLineSearch.h"

// Line search: brackets the root of s(eta) by doubling eta, then bisects the bracket.
class BisectionLineSearch : public IterativeLineSearch {
  public:
    BisectionLineSearch(double tolerance, int maxIter, double minEta, double maxEta, int printFlag);
    ~BisectionLineSearch() override;

    int search(double s0, double s1, LinearSOE &theSOE, IncrementalIntegrator &theIntegrator) override;
    void Print(TVL_Stream &s, int flag = 0) override;
};

#endif
