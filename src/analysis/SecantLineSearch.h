#ifndef SecantLineSearch_h
#define SecantLineSearch_h

#include "analysis/IterativeLineSearch.h"

// Line search: secant through the last two trials of s(eta).
class SecantLineSearch : public IterativeLineSearch {
  public:
    SecantLineSearch(double tolerance, int maxIter, double minEta, double maxEta, int printFlag);
    ~SecantLineSearch() override;

    int search(double s0, double s1, LinearSOE &theSOE, IncrementalIntegrator &theIntegrator) override;
    void Print(TVL_Stream &s, int flag = 0) override;
};

#endif
