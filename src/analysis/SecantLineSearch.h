#ifndef SecantLineSearch_h
#define SecantLineSearch_h

#include "analysis/LineSearch.h"

class Vector;

// Line search: secant through the last two trials of s(eta).
class SecantLineSearch : public LineSearch {
  public:
    SecantLineSearch(double tolerance, int maxIter, double minEta, double maxEta, int printFlag);
    ~SecantLineSearch() override;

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
