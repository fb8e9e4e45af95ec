#ifndef DisplacementControl_h
#define DisplacementControl_h

#include "analysis/integrator/PathVectors.h"
#include "analysis/integrator/StaticIntegrator.h"

class Domain;

// Displacement control: the step prescribes the increment dU_c of one degree of freedom and solves
// for the load factor. Per iteration, with deltaUhat = K^-1 phat and deltaUbar = K^-1 r,
//   dLambda = -deltaUbar_c / deltaUhat_c     (first iteration: dLambda = dU_c / deltaUhat_c),
// so the controlled displacement keeps its prescribed value. The increment scales with
// Jd / (iterations of the last step) within [minIncrement, maxIncrement].
class DisplacementControl : public StaticIntegrator {
  public:
    DisplacementControl(int node, int dof, double increment, Domain *theDomain, int numIncr,
                        double minIncrement, double maxIncrement);
    ~DisplacementControl() override;

    int newStep() override;
    int update(const Vector &deltaU) override;
    int domainChanged() override;
    int revertToLastStep() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    double getIncrement() const { return increment; }

  private:
    int theNode;
    int theDof;
    double increment;
    Domain *theDomain;
    int controlEquation = -1;
    PathVectors vec;
    double stepDeltaLambda = 0.0;
    double currentLambda = 0.0;
    double Jd;
    double iterationsLastStep;
    double minIncrement;
    double maxIncrement;
};

#endif
