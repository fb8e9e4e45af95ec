#ifndef ArcLength1_h
#define ArcLength1_h

#include "analysis/integrator/PathVectors.h"
#include "analysis/integrator/StaticIntegrator.h"

// Arc-length control with the constraint linearised: the first iteration takes
//   dLambda = +-s / sqrt(deltaUhat . deltaUhat + alpha^2),
// every later correction is orthogonal to the step increment:
//   dLambda = -(deltaUstep . deltaUbar) / (deltaUstep . deltaUhat + alpha^2 stepDeltaLambda).
class ArcLength1 : public StaticIntegrator {
  public:
    ArcLength1(double arcLength, double alpha = 1.0);
    ~ArcLength1() override;

    int newStep() override;
    int update(const Vector &deltaU) override;
    int domainChanged() override;
    int revertToLastStep() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

  private:
    double arcLength2;
    double alpha2;
    PathVectors vec;
    double stepDeltaLambda = 0.0;
    double currentLambda = 0.0;
    // The total of the last converged step: a failed, reverted attempt does not set the direction.
    double committedStepDeltaLambda = 0.0;
    int signLastStep = 1;
};

#endif
