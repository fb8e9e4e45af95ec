#ifndef Linear_h
#define Linear_h

#include "analysis/EquiSolnAlgo.h"

// One solve per step: K du = R, u += du. With factorOnce the tangent is formed once per model
// (formed again after every rebuild of the analysis model).
class Linear : public EquiSolnAlgo {
  public:
    explicit Linear(int tangent = 0, int factorOnce = 0);
    ~Linear() override;

    int solveCurrentStep() override;
    int setConvergenceTest(ConvergenceTest *theNewTest) override;
    int domainChanged() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

  private:
    int incrTangent;
    int factorOnce;  // 0 every step, 1 once and not yet formed, 2 formed
};

#endif
