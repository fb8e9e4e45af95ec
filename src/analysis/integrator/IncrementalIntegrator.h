#ifndef IncrementalIntegrator_h
#define IncrementalIntegrator_h

#include "analysis/integrator/Integrator.h"

class AnalysisModel;
class LinearSOE;
class ConvergenceTest;

// Tangent codes handed to formTangent by the solution algorithms.
#define CURRENT_TANGENT 0
#define INITIAL_TANGENT 1
#define SECANT_TANGENT 2
#define INITIAL_THEN_CURRENT_TANGENT 3
#define NO_TANGENT 4

// An integrator that advances the model by increments: it assembles the tangent
//   A = sum_e K_e(scheme factors)   and the unbalance   b = sum_n P_n - sum_e R_e
// into the linear system and applies the solution increments to the model.
class IncrementalIntegrator : public Integrator {
  public:
    explicit IncrementalIntegrator(int classTag);
    ~IncrementalIntegrator() override;

    virtual void setLinks(AnalysisModel &theModel, LinearSOE &theSOE, ConvergenceTest *theTest);

    virtual int formTangent(int statusFlag = CURRENT_TANGENT);
    virtual int formUnbalance();
    virtual int newStep(double deltaT);
    virtual int update(const Vector &deltaU) = 0;
    virtual int commit();
    virtual int revertToLastStep();
    virtual int initialize();
    virtual int revertToStart();

    int getLastResponse(Vector &result, const ID &id) override;

    int getTangentFlag() const { return tangentFlag; }

  protected:
    virtual int formNodalUnbalance();
    virtual int formElementResidual();

    LinearSOE *getLinearSOE() const { return theSOE; }
    AnalysisModel *getAnalysisModel() const { return theAnalysisModel; }
    ConvergenceTest *getConvergenceTest() const { return theTest; }

    int tangentFlag = 0;

  private:
    LinearSOE *theSOE = nullptr;
    AnalysisModel *theAnalysisModel = nullptr;
    ConvergenceTest *theTest = nullptr;
};

#endif
