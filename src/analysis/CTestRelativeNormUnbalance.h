#ifndef CTestRelativeNormUnbalance_h
#define CTestRelativeNormUnbalance_h

#include "analysis/ConvergenceTest.h"
#include "core/Vector.h"

// Convergence test: |R_k| / |R_0| <= tol (R_0 the unbalance at the start of the step).
class CTestRelativeNormUnbalance : public ConvergenceTest {
  public:
    CTestRelativeNormUnbalance();
    CTestRelativeNormUnbalance(double tol, int maxIter, int printFlag, int normType = 2);
    ~CTestRelativeNormUnbalance() override;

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
    double norm0 = 0.0;  // reference value of the step
    int maxNumIter;
    int currentIter = 0;
    int printFlag;
    int nType;
    Vector norms;
};

#endif
