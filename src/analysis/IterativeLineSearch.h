#ifndef IterativeLineSearch_h
#define IterativeLineSearch_h

#include "analysis/LineSearch.h"

class Vector;

// State and trial step shared by the line searches that iterate on eta: each trial moves the
// model from etaApplied dU to eta dU and measures s(eta) = -dU . R(u + eta dU) against s0.
class IterativeLineSearch : public LineSearch {
  public:
    ~IterativeLineSearch() override;

    int newStep(LinearSOE &theSOE) override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  protected:
    // warningHead opens the trial's failure messages ("WARNING <Class>::search() -").
    IterativeLineSearch(int classTag, const char *warningHead, double tolerance, int maxIter, double minEta,
                        double maxEta, int printFlag);

    // Applies (eta - etaApplied) dU and measures s = -dU . R and r = |s / s0|; 0, -1 or -2.
    int trial(const Vector &dU, double eta, double etaApplied, LinearSOE &theSOE,
              IncrementalIntegrator &theIntegrator, double s0, double &s, double &r);
    // Leaves eta dU in the SOE as the iteration's correction.
    void setCorrection(const Vector &dU, double eta, LinearSOE &theSOE);

    Vector *x = nullptr;
    double tolerance;
    int maxIter;
    double minEta;
    double maxEta;
    int printFlag;

  private:
    const char *warningHead;
};

#endif
