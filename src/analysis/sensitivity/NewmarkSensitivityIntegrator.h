#ifndef NewmarkSensitivityIntegrator_h
#define NewmarkSensitivityIntegrator_h

#include "analysis/integrator/Newmark.h"
#include "analysis/sensitivity/SensitivityIntegrator.h"
#include "core/Vector.h"

class Information;

// Newmark time stepping that also supplies the dynamic pseudo-load of each parameter θ after a
// converged step. With U, V, A the committed sensitivities of θ and u the new one,
//   a' = f1 u + (f2 U + f3 V + f4 A),   v' = f5 u + (f6 U + f7 V + f8 A)
// (f1 = c3, f2 = -c3, f3 = -c2/γ, f4 = 1 - 1/(2β), f5 = c2, f6 = -c2, f7 = 1 - γ/β,
// f8 = (1 - γ/(2β)) Δt), so that (K + c2 C + c3 M) u = P_θ - F_θ - M_θ a - C_θ v
// - M (a' - f1 u) - C (v' - f5 u). The committed sensitivities are read back from the nodes.
class NewmarkSensitivityIntegrator : public SensitivityIntegrator, public Newmark {
  public:
    NewmarkSensitivityIntegrator(int assemble, double gamma, double beta, bool displacementForm = true);
    NewmarkSensitivityIntegrator(int assemble, double gamma, double beta, double alphaM, double betaK,
                                 double betaKi, double betaKc, bool displacementForm = true);
    ~NewmarkSensitivityIntegrator() override;

    int formSensitivityRHS(int gradNumber) override;
    int formIndependentSensitivityRHS() override { return 0; }
    int saveSensitivity(const Vector &v, int gradNumber, int numGrads) override;
    int commitSensitivity(int gradNumber, int numGrads) override;
    int updateGradNumber(int gradNumber) override;
    int setUpParameterHistory(int numGrads) override;
    bool isStaticScheme() override { return false; }
    bool acceptsGradNumberUpdate() override { return false; }

    // applies the Rayleigh factors given at construction, then Newmark's own sizing
    int domainChanged() override;
    int formEleResidual(FE_Element *theEle) override;
    int formNodUnbalance(DOF_Group *theDof) override;
    int updateParameter(int parameterID, Information &info) override;
    int activateParameter(int parameterID) override;

    double getAlphaM() const { return alphaM; }
    double getBetaK() const { return betaK; }
    // the -assemble tag; nothing assembles a sensitivity load in advance, so it is only kept
    int getAssembleOption() const { return assembleOption; }

  protected:
    // the two forms above are Newmark's own except while a pseudo-load is formed
    bool formsInertiaUnbalance() const override { return formingPseudoLoad == 0; }
    // U, V, A of gradNumber in equation numbering (read from the nodes), and the two predictors
    // from them
    virtual void gatherCommittedSensitivities(int gradNumber);
    void formPredictors();
    void sizeWorkVectors(int size);

    int activeParameterID = 0;
    int formingPseudoLoad = 0;
    int gradNumber = 0;
    int assembleOption;
    double alphaM = 0.0, betaK = 0.0, betaKi = 0.0, betaKc = 0.0;
    Vector dispSens, velSens, accSens;            // committed sensitivities of one parameter
    Vector accSensPredictor, velSensPredictor;    // the parts of a', v' free of u
    Vector newVelSens, newAccSens;                // the sensitivities stored by saveSensitivity
    Vector unitLoad;                              // a node's load per unit load parameter
};

#endif
