#ifndef NormDispOrUnbalance_h
#define NormDispOrUnbalance_h

#include "analysis/ConvergenceTest.h"
#include "core/Vector.h"

// Convergence test: |dU| <= tolU or |R| <= tolR.
class NormDispOrUnbalance : public ConvergenceTest {
  public:
    NormDispOrUnbalance();
    NormDispOrUnbalance(double tolDisp, double tolUnbalance, int maxIter, int printFlag, int normType = 2);
    ~NormDispOrUnbalance() override;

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
