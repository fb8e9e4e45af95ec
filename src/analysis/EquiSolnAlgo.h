#ifndef EquiSolnAlgo_h
#define EquiSolnAlgo_h

#include "analysis/SolutionAlgorithm.h"

class AnalysisModel;
class IncrementalIntegrator;
class LinearSOE;
class ConvergenceTest;
class TVL_Stream;

// Result codes of solveCurrentStep (0 or the iteration count on success).
#define SOLN_TANGENT_FAILED -1
#define SOLN_UNBALANCE_FAILED -2
#define SOLN_SOLVE_FAILED -3
#define SOLN_UPDATE_FAILED -4
#define SOLN_NO_LINKS -5

// An algorithm that carries one step from the integrator's prediction to equilibrium.
class EquiSolnAlgo : public SolutionAlgorithm {
  public:
    explicit EquiSolnAlgo(int classTag);
    ~EquiSolnAlgo() override;

    virtual int setLinks(AnalysisModel &theModel, IncrementalIntegrator &theIntegrator, LinearSOE &theSOE,
                         ConvergenceTest *theTest);
    virtual int solveCurrentStep() = 0;
    virtual int setConvergenceTest(ConvergenceTest *theNewTest);
    virtual ConvergenceTest *getConvergenceTest();
    virtual void Print(TVL_Stream &s, int flag = 0) = 0;

    virtual int getNumFactorizations();
    virtual int getNumIterations();
    virtual double getTotalTimeCPU();
    virtual double getTotalTimeReal();
    virtual double getSolveTimeCPU();
    virtual double getSolveTimeReal();
    virtual double getAccelTimeCPU();
    virtual double getAccelTimeReal();

    AnalysisModel *getAnalysisModelPtr() const { return theModel; }
    IncrementalIntegrator *getIncrementalIntegratorPtr() const { return theIntegrator; }
    LinearSOE *getLinearSOEptr() const { return theSysOfEqn; }

  protected:
    // False, with a warning headed "<who>::solveCurrentStep()", while setLinks() has not been
    // called or no convergence test is set.
    bool linksAndTestSet(const char *who) const;
    // The step's code from the test's last verdict: -3, with a warning, when the test failed (-2);
    // otherwise the verdict itself.
    static int stepResult(const char *who, int result);

    ConvergenceTest *theTest = nullptr;

  private:
    AnalysisModel *theModel = nullptr;
    IncrementalIntegrator *theIntegrator = nullptr;
    LinearSOE *theSysOfEqn = nullptr;
};

#endif
