#ifndef BisectionLineSearch_h
#define BisectionLineSearch_h

#include "analysis/LineSearch.h"

class Vector;

// Line search: brackets the root of s(eta) by doubling eta, then bisects the bracket.
class BisectionLineSearch : public LineSearch {
  public:
    BisectionLineSearch(double tolerance, int maxIter, double minEta, double maxEta, int printFlag);
    ~BisectionLineSearch() override;

    int newStep(LinearSOE &theSOE) override;
    int search(double s0, double s1, LinearSOE &theSOE, IncrementalIntegrator &theIntegrator) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  private:
    Vector *x = nullptr;
    double tolerance;
    int maxIter;
    double minEta;
    double maxEta;
    int printFlag;
};

#endif
