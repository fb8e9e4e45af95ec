#ifndef IncrementalIntegrator_h
#define IncrementalIntegrator_h

#include <cmath>
#include <string>

#include "analysis/integrator/Integrator.h"
#include "core/Vector.h"

class AnalysisModel;
class FE_Element;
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
    // Whether the FE elements and DOF groups it forms from were built from the model as it stands
    // (nothing added or removed since): false before the analysis has set itself up.
    bool formsFromCurrentModel() const;
    // Whether its system of equations holds the equations of its model: false for a system given
    // since the analysis last set itself up, which the next step sizes.
    bool systemSizedForModel() const;

    virtual int formTangent(int statusFlag = CURRENT_TANGENT);
    virtual int formUnbalance();
    virtual int newStep(double deltaT);
    virtual int update(const Vector &deltaU) = 0;
    virtual int commit();
    virtual int revertToLastStep();
    virtual int initialize();
    virtual int revertToStart();

    int getLastResponse(Vector &result, const ID &id) override;

    // A state the solution algorithm converged to may be committed only when every element's
    // resisting force (on free and constrained DOFs alike) and the unbalance of the last residual
    // pass, and the last solution of the system, are finite. A Newton-type algorithm ends on a
    // residual pass at the converged state; Linear's pass is at the step's predicted state, and its
    // solution is the step's increment. 0 when everything is finite; otherwise -1 with what is not
    // in what.
    int checkConvergedState(std::string &what);

    int getTangentFlag() const { return tangentFlag; }

  protected:
    virtual int formNodalUnbalance();
    virtual int formElementResidual();

    // Every element residual a residual pass assembles is handed here (or its two entries, for a
    // two-entry image); the first one that is not finite is kept for checkConvergedState.
    void noteResidual(const FE_Element &fe, const Vector &residual) {
        if (!nonFiniteResidual)
            for (int i = 0; i < residual.Size(); i++)
                if (!std::isfinite(residual(i))) {
                    noteNonFinite(fe);
                    break;
                }
    }
    void noteResidual(const FE_Element &fe, double r0, double r1) {
        if (!nonFiniteResidual && !(std::isfinite(r0) && std::isfinite(r1)))
            noteNonFinite(fe);
    }

    LinearSOE *getLinearSOE() const { return theSOE; }
    AnalysisModel *getAnalysisModel() const { return theAnalysisModel; }
    ConvergenceTest *getConvergenceTest() const { return theTest; }

    int tangentFlag = 0;

  private:
    void noteNonFinite(const FE_Element &fe);

    LinearSOE *theSOE = nullptr;
    AnalysisModel *theAnalysisModel = nullptr;
    ConvergenceTest *theTest = nullptr;
    bool nonFiniteResidual = false;  // an element residual of the last pass was not finite
    int nonFiniteElement = -1;       // the tag of its element (-1: a constraint's residual)
};

#endif
