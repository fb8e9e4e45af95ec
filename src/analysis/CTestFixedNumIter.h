#ifndef CTestFixedNumIter_h
#define CTestFixedNumIter_h

#include "analysis/ConvergenceTest.h"
#include "core/Vector.h"

// Convergence test: a fixed number of iterations; the energy increment is recorded, never compared.
class CTestFixedNumIter : public ConvergenceTest {
  public:
    CTestFixedNumIter();
    CTestFixedNumIter(int maxIter, int printFlag, int normType = 2);
    ~CTestFixedNumIter() override;

    ConvergenceTest *getCopy(int iterations) override;
    int setEquiSolnAlgo(EquiSolnAlgo &theAlgo) override;
    int start() override;
    int test() override;
    int getIterationCount() override;
    int getMaxIterations() override;
    double getIterationRatio() override;
    const Vector &getNormHistory() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  private:
    LinearSOE *theSOE = nullptr;
    int maxNumIter;
    int currentIter = 0;
    int printFlag;
    int nType;
    Vector norms;
};

#endif
