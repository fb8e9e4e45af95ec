#ifndef DirectIntegrationAnalysis_h
#define DirectIntegrationAnalysis_h

#include "analysis/TransientAnalysis.h"

class ConstraintHandler;
class DOF_Numberer;
class AnalysisModel;
class EquiSolnAlgo;
class LinearSOE;
class EigenSOE;
class TransientIntegrator;
class ConvergenceTest;
class SensitivityAlgorithm;

// Transient driver with a fixed time step: per step, start the Domain's step, rebuild when the
// Domain changed, let the integrator predict at t + dT, solve to equilibrium and commit.
class DirectIntegrationAnalysis : public TransientAnalysis {
  public:
    DirectIntegrationAnalysis(Domain &theDomain, ConstraintHandler &theHandler, DOF_Numberer &theNumberer,
                              AnalysisModel &theModel, EquiSolnAlgo &theSolnAlgo, LinearSOE &theSOE,
                              TransientIntegrator &theIntegrator, ConvergenceTest *theTest = nullptr);
    ~DirectIntegrationAnalysis() override;

    void clearAll();

    int analyze(int numSteps, double dT) override;
    int eigen(int numMode, bool generalized = true);
    int initialize();
    int domainChanged() override;

    int setAlgorithm(EquiSolnAlgo &theAlgorithm);
    int setIntegrator(TransientIntegrator &theIntegrator);
    int setLinearSOE(LinearSOE &theSOE);
    int setEigenSOE(EigenSOE &theSOE);
    int setConvergenceTest(ConvergenceTest &theTest);
    int setSensitivityAlgorithm(SensitivityAlgorithm *theSensitivityAlgorithm);
    SensitivityAlgorithm *getSensitivityAlgorithm() const { return theSensitivityAlgorithm; }

    int checkDomainChange();

    ConstraintHandler *getConstraintHandler() const { return theConstraintHandler; }
    DOF_Numberer *getDOF_Numberer() const { return theDOF_Numberer; }
    AnalysisModel *getAnalysisModel() const { return theAnalysisModel; }
    EquiSolnAlgo *getAlgorithm() const { return theAlgorithm; }
    LinearSOE *getLinearSOE() const { return theSOE; }
    EigenSOE *getEigenSOE() const { return theEigenSOE; }
    TransientIntegrator *getIntegrator() const { return theIntegrator; }
    ConvergenceTest *getConvergenceTest() const { return theTest; }

  protected:
    ConstraintHandler *theConstraintHandler;
    DOF_Numberer *theDOF_Numberer;
    AnalysisModel *theAnalysisModel;
    EquiSolnAlgo *theAlgorithm;
    LinearSOE *theSOE;
    EigenSOE *theEigenSOE = nullptr;
    TransientIntegrator *theIntegrator;
    ConvergenceTest *theTest;
    int domainStamp = 0;
    SensitivityAlgorithm *theSensitivityAlgorithm = nullptr;

    // After a rebuild: reports, once for the analysis, a model without mass or damping, whose
    // response is static. The model is looked at again only when it changed (massCheckStamp).
    void noteStaticResponse();

  private:
    int massCheckStamp = 0;
    bool staticResponseNoted = false;
};

#endif
