#ifndef RegulaFalsiLineSearch_h
#define RegulaFalsiLineSearch_h

#include "analysis/LineSearch.h"

class Vector;

// Line search: regula falsi on a bracket [etaL, etaU] of the root of s(eta).
class RegulaFalsiLineSearch : public LineSearch {
  public:
    RegulaFalsiLineSearch(double tolerance, int maxIter, double minEta, double maxEta, int printFlag);
    ~RegulaFalsiLineSearch() override;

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
