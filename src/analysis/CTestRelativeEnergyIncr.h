#ifndef CTestRelativeEnergyIncr_h
#define CTestRelativeEnergyIncr_h

#include "analysis/ConvergenceTest.h"
#include "core/Vector.h"

// Convergence test: E_k / E_1 <= tol with E = 0.5 |dU . R|.
class CTestRelativeEnergyIncr : public ConvergenceTest {
  public:
    CTestRelativeEnergyIncr();
    CTestRelativeEnergyIncr(double tol, int maxIter, int printFlag, int normType = 2);
    ~CTestRelativeEnergyIncr() override;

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
