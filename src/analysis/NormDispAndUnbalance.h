#ifndef NormDispAndUnbalance_h
#define NormDispAndUnbalance_h

#include "analysis/ConvergenceTest.h"
#include "core/Vector.h"

// Convergence test: |dU| <= tolU and |R| <= tolR.
class NormDispAndUnbalance : public ConvergenceTest {
  public:
    NormDispAndUnbalance();
    NormDispAndUnbalance(double tolDisp, double tolUnbalance, int maxIter, int printFlag, int normType = 2);
    ~NormDispAndUnbalance() override;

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
    double tolDisp;
    double tolUnbalance;
    int maxNumIter;
    int currentIter = 0;
    int printFlag;
    int nType;
    Vector norms;
};

#endif
