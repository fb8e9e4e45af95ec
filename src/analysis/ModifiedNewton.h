#ifndef ModifiedNewton_h
#define ModifiedNewton_h

#include "analysis/EquiSolnAlgo.h"

// Modified Newton: the tangent of the start of the step, K_T(u_0) du = R(u_k), for every iteration.
class ModifiedNewton : public EquiSolnAlgo {
  public:
    explicit ModifiedNewton(int tangent = 0);
    ModifiedNewton(ConvergenceTest &theTest, int tangent = 0);
    ~ModifiedNewton() override;

    int solveCurrentStep() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

  private:
    int tangent;
};

#endif
