#ifndef LoadControl_h
#define LoadControl_h

#include "analysis/integrator/StaticIntegrator.h"

// Load control: lambda_{n+1} = lambda_n + dLambda, with the increment scaled by Jd / (iterations
// of the last step) and kept within [dlamMin, dlamMax]. The load factor is the Domain's pseudo-time.
class LoadControl : public StaticIntegrator {
  public:
    LoadControl(double dlam, int numIncr, double dlamMin, double dlamMax);
    ~LoadControl() override;

    int newStep() override;
    int update(const Vector &deltaU) override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    double getDeltaLambda() const { return deltaLambda; }

  private:
    double deltaLambda;
    double Jd;
    double iterationsLastStep;
    double dlamMin;
    double dlamMax;
};

#endif
