#ifndef StaticSensitivityIntegrator_h
#define StaticSensitivityIntegrator_h

#include "analysis/integrator/StaticIntegrator.h"
#include "analysis/sensitivity/SensitivityIntegrator.h"
#include "core/ID.h"
#include "core/Vector.h"

#include <vector>

class FE_Element;
class GradientBatchElement;

class AnalysisModel;
class LinearSOE;

// Static pseudo-load of parameter θ at the converged state:
//   R_θ = λ·e_k - Σ_e ∂F_e/∂θ|_u
// where e_k is the unit vector of every degree of freedom whose applied nodal load is θ and λ the
// factor that load was applied with (the pattern's factor, 1 for a constant load). It derives
// from StaticIntegrator only so that the FE elements can call back formEleResidual while the
// pseudo-load is assembled; as the integrator of an analysis it does nothing.
class StaticSensitivityIntegrator : public SensitivityIntegrator, public StaticIntegrator {
  public:
    StaticSensitivityIntegrator(AnalysisModel *theModel, LinearSOE *theSOE);
    ~StaticSensitivityIntegrator() override;

    // The shell hands over the model and system that replaced the ones linked so far.
    void setSensitivityLinks(AnalysisModel *theModel, LinearSOE *theSOE);

    int formSensitivityRHS(int gradNumber) override;
    int formIndependentSensitivityRHS() override;
    int saveSensitivity(const Vector &v, int gradNumber, int numGrads) override;
    int commitSensitivity(int gradNumber, int numGrads) override;
    int updateGradNumber(int gradNumber) override;
    int setUpParameterHistory(int numGrads) override;
    bool isStaticScheme() override { return true; }
    bool acceptsGradNumberUpdate() override { return false; }
    // Batches when every FE element is a plain one over an element that takes them; the loads
    // that are parameters cannot be active in a batch (their targets take no batches).
    int formSensitivityRHSBatch(const int *grads, int numBatch, double *rhs, int size) override;
    int commitSensitivityBatch(const int *grads, int numBatch, int numGrads) override;

    int formEleResidual(FE_Element *theEle) override;
    int domainChanged() override { return 0; }
    int newStep() override { return 0; }
    int newStep(double) override { return 0; }
    int update(const Vector &) override { return 0; }
    int revertToLastStep() override { return 0; }
    int initialize() override { return 0; }

    int sendSelf(int, Channel &) override { return 0; }
    int recvSelf(int, Channel &, FEM_ObjectBroker &) override { return 0; }
    void Print(TVL_Stream &s, int flag = 0) override;

  protected:
    int gradNumber = 0;
    AnalysisModel *theAnalysisModel;
    LinearSOE *theSOE;

  private:
    Vector unitLoad;  // the one-entry load of a loaded degree of freedom
    ID unitID;        // and its equation
    // the FE elements of the last batch and their elements' batch interface
    std::vector<FE_Element *> batchFEs;
    std::vector<GradientBatchElement *> batchElements;
};

#endif
