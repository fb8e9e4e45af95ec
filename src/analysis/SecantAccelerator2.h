#ifndef SecantAccelerator2_h
#define SecantAccelerator2_h

#include "analysis/Accelerator.h"

class Vector;

// Secant accelerator (Crisfield's cut-out form): v* = c v* + f v_prev with c = 1 - B/A,
// f = -B/A - C c / A from the change r of the unbalance; outside the cut-outs the plain
// correction is kept.
class SecantAccelerator2 : public Accelerator {
  public:
    SecantAccelerator2(int maxIter, int tangent);
    ~SecantAccelerator2() override;

    int newStep(LinearSOE &theSOE) override;
    int accelerate(Vector &v, LinearSOE &theSOE, IncrementalIntegrator &theIntegrator) override;
    int updateTangent(IncrementalIntegrator &theIntegrator) override;
    int getTangent() override;
    void Print(TVL_Stream &s, int flag = 0) override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  private:
    int maxIter;
    int tangent;
    int iteration = 0;
    int numEqns = 0;
    double R1 = 3.5;
    double R2 = 0.3;
    bool cutOut = true;
    Vector *v = nullptr;
    Vector *r = nullptr;
};

#endif
