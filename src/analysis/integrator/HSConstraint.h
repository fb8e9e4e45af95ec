#ifndef HSConstraint_h
#define HSConstraint_h

#include "analysis/integrator/PathVectors.h"
#include "analysis/integrator/StaticIntegrator.h"

// Hyperspherical constraint: with k = psi_u^2 / u_ref^2 and f = phat . phat,
//   k (deltaUstep . deltaUstep) + psi_f^2 f stepDeltaLambda^2 = s^2,
// solved exactly (quadratic in dLambda) at every iteration.
class HSConstraint : public StaticIntegrator {
  public:
    HSConstraint(double arcLength, double psi_u = 1.0, double psi_f = 1.0, double u_ref = 1.0);
    ~HSConstraint() override;

    int newStep() override;
    int update(const Vector &deltaU) override;
    int domainChanged() override;
    int revertToLastStep() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

  private:
    double arcLength2;
    double psi_u2;
    double psi_f2;
    double u_ref2;
    PathVectors vec;
    double stepDeltaLambda = 0.0;
    double currentLambda = 0.0;
    // The total of the last converged step: a failed, reverted attempt does not set the direction.
    double committedStepDeltaLambda = 0.0;
    int signLastStep = 1;
};

#endif
