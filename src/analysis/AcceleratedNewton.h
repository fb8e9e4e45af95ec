#ifndef AcceleratedNewton_h
#define AcceleratedNewton_h

#include "analysis/EquiSolnAlgo.h"

class Accelerator;
class Vector;

// Newton-type algorithm that forms the tangent at the start of a step and hands every correction
// to an accelerator; without one it is a modified Newton method.
class AcceleratedNewton : public EquiSolnAlgo {
  public:
    explicit AcceleratedNewton(int tangent = 0);
    AcceleratedNewton(ConvergenceTest &theTest, Accelerator *theAccelerator, int tangent = 0);
    ~AcceleratedNewton() override;

    int solveCurrentStep() override;
    int setConvergenceTest(ConvergenceTest *theNewTest) override;
    ConvergenceTest *getConvergenceTest() override;
    int getNumFactorizations() override;
    int getNumIterations() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

  private:
    int theTangent;
    Accelerator *theAccelerator = nullptr;
    Vector *vAccel = nullptr;
    int numFactorizations = 0;
    int numIterations = 0;
};

#endif
