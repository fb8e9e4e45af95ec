#ifndef SOE_ConvergenceTest_h
#define SOE_ConvergenceTest_h

#include "analysis/ConvergenceTest.h"
#include "core/Vector.h"

// Bookkeeping shared by the convergence tests that measure the solution (dU) and right-hand side
// (R) of the algorithm's linear system: the system link, the iteration count against the limit,
// the history of measured values, and the verdict once the limit is reached.
class SOE_ConvergenceTest : public ConvergenceTest {
  public:
    ~SOE_ConvergenceTest() override;

    int setEquiSolnAlgo(EquiSolnAlgo &theAlgo) override;
    // Zeroes the history and starts counting at iteration 1; -1 without a system.
    int start() override;
    int getIterationCount() override;
    int getMaxIterations() override;
    double getIterationRatio() override;
    const Vector &getNormHistory() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  protected:
    // name heads the messages ("<name>::test() - ..."); noSOEMessage is written when the algorithm
    // has no system; historySize is the length of the norm history.
    SOE_ConvergenceTest(int classTag, const char *name, const char *noSOEMessage, int maxIter, int printFlag,
                        int normType, int historySize);

    // The tolerances the record carries: slot 0 the test's tolerance, slot 1 a second one (the
    // unbalance tolerance of the combined tests); null where the test has none.
    virtual double *toleranceSlot(int i) { return nullptr; }
    // The length of the norm history for a maximum number of iterations, as the constructor sizes it.
    virtual int historySizeFor(int maxIter) const { return maxIter > 0 ? maxIter : 1; }

    // False when test() cannot measure: no system, or start() never ran (with a warning).
    bool readyToTest() const;
    // The verdict of an iteration that has not converged: -2 with a warning once the limit is
    // reached, -1 otherwise; the count moves on either way.
    int notConverged();

    const char *name;
    LinearSOE *theSOE = nullptr;
    int maxNumIter;
    int currentIter = 0;
    int printFlag;
    int nType;
    Vector norms;

  private:
    const char *noSOEMessage;
};

#endif
