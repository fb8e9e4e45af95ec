#ifndef CTestRelativeTotalNormDispIncr_h
#define CTestRelativeTotalNormDispIncr_h

#include "analysis/ConvergenceTest.h"
#include "core/Vector.h"

// Convergence test: |dU_k| / sum_{i<=k} |dU_i| <= tol.
class CTestRelativeTotalNormDispIncr : public ConvergenceTest {
  public:
    CTestRelativeTotalNormDispIncr();
    CTestRelativeTotalNormDispIncr(double tol, int maxIter, int printFlag, int normType = 2);
    ~CTestRelativeTotalNormDispIncr() override;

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
