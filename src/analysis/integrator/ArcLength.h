#ifndef ArcLength_h
#define ArcLength_h

#include "analysis/integrator/PathVectors.h"
#include "analysis/integrator/StaticIntegrator.h"

// Arc-length control (spherical constraint kept exactly over the step):
//   deltaUstep . deltaUstep + alpha^2 stepDeltaLambda^2 = s^2.
// Each iteration solves the quadratic a dLambda^2 + b dLambda + c = 0 for the load-factor correction
// and takes the root that keeps the step going forward (positive deltaUstep . new step increment).
class ArcLength : public StaticIntegrator {
  public:
    ArcLength(double arcLength, double alpha = 1.0);
    ~ArcLength() override;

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
