#ifndef StaticAnalysis_h
#define StaticAnalysis_h

#include "analysis/Analysis.h"

class ConstraintHandler;
class DOF_Numberer;
class AnalysisModel;
class EquiSolnAlgo;
class LinearSOE;
class EigenSOE;
class StaticIntegrator;
class ConvergenceTest;
class SensitivityAlgorithm;

// Static driver: per load step, start the step, rebuild the analysis model when the Domain
// changed, let the integrator raise the load, solve to equilibrium and commit; a failed step is
// reverted. Owns its pieces (setters delete what they replace, clearAll deletes all); the
// destructor deletes nothing so the interpreter can hand the pieces to a new driver.
class StaticAnalysis : public Analysis {
  public:
    StaticAnalysis(Domain &theDomain, ConstraintHandler &theHandler, DOF_Numberer &theNumberer,
                   AnalysisModel &theModel, EquiSolnAlgo &theSolnAlgo, LinearSOE &theSOE,
                   StaticIntegrator &theIntegrator, ConvergenceTest *theTest = nullptr);
    ~StaticAnalysis() override;

    void clearAll();

    int analyze(int numSteps);
    int eigen(int numMode, bool generalized = true);
    int initialize();
    int domainChanged() override;

    int setAlgorithm(EquiSolnAlgo &theAlgorithm);
    int setIntegrator(StaticIntegrator &theIntegrator);
    int setLinearSOE(LinearSOE &theSOE);
    int setEigenSOE(EigenSOE &theSOE);
    int setConvergenceTest(ConvergenceTest &theTest);
    int setSensitivityAlgorithm(SensitivityAlgorithm *theSensitivityAlgorithm);
    SensitivityAlgorithm *getSensitivityAlgorithm() const { return theSensitivityAlgorithm; }

    ConstraintHandler *getConstraintHandler() const { return theConstraintHandler; }
    DOF_Numberer *getDOF_Numberer() const { return theDOF_Numberer; }
    AnalysisModel *getAnalysisModel() const { return theAnalysisModel; }
    EquiSolnAlgo *getAlgorithm() const { return theAlgorithm; }
    LinearSOE *getLinearSOE() const { return theSOE; }
    EigenSOE *getEigenSOE() const { return theEigenSOE; }
    StaticIntegrator *getIntegrator() const { return theIntegrator; }
    ConvergenceTest *getConvergenceTest() const { return theTest; }

  private:
    int checkDomainChange(const char *who, int step, int numSteps);

    ConstraintHandler *theConstraintHandler;
    DOF_Numberer *theDOF_Numberer;
    AnalysisModel *theAnalysisModel;
    EquiSolnAlgo *theAlgorithm;
    LinearSOE *theSOE;
    EigenSOE *theEigenSOE = nullptr;
    StaticIntegrator *theIntegrator;
    ConvergenceTest *theTest;
    int domainStamp = 0;
    SensitivityAlgorithm *theSensitivityAlgorithm = nullptr;
};

#endif
