#ifndef MinUnbalDispNorm_h
#define MinUnbalDispNorm_h

#include "analysis/integrator/PathVectors.h"
#include "analysis/integrator/StaticIntegrator.h"

// Minimum unbalanced displacement norm (Chan 1988): the first iteration of a step applies an
// adaptive load increment; every correction minimises |deltaUbar + dLambda deltaUhat|:
//   dLambda = -(deltaUhat . deltaUbar) / (deltaUhat . deltaUhat).
// The sign of the first increment follows the previous step (rule 1) or the change of sign of the
// tangent's determinant (rule 2).
class MinUnbalDispNorm : public StaticIntegrator {
  public:
    MinUnbalDispNorm(double lambda1, int specNumIterStep, double dlambda1min, double dlambda1max,
                     int signRule = 1);
    ~MinUnbalDispNorm() override;

    int newStep() override;
    int update(const Vector &deltaU) override;
    int domainChanged() override;
    int revertToLastStep() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    // 1: the first increment keeps the sign of the last step; 2: it turns where the determinant does
    int getSignRule() const { return signRule; }

  private:
    double firstIncrement;
    double Jd;
    double iterationsLastStep;
    PathVectors vec;
    double stepDeltaLambda = 0.0;
    double currentLambda = 0.0;
    double committedStepDeltaLambda = 0.0;
    int signLastStep = 1;
    double minLambda1j;
    double maxLambda1j;
    double signLastDeterminant = 1.0;
    double committedSignLastDeterminant = 1.0;
    int signRule;
    bool warnedNoDeterminant = false;
};

#endif
