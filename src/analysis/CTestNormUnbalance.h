#ifndef CTestNormUnbalance_h
#define CTestNormUnbalance_h

#include "analysis/ConvergenceTest.h"
#include "core/Vector.h"

// Convergence test: norm of the unbalance |R| <= tol.
class CTestNormUnbalance : public ConvergenceTest {
  public:
    CTestNormUnbalance();
    CTestNormUnbalance(double tol, int maxIter, int printFlag, int normType = 2);
    ~CTestNormUnbalance() override;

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
    double tol;
    int maxNumIter;
    int currentIter = 0;
    int printFlag;
    int nType;
    Vector norms;
};

#endif
