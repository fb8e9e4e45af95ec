#ifndef SensitivityIntegrator_h
#define SensitivityIntegrator_h

class AnalysisModel;
class Vector;

// The scheme-specific half of direct differentiation. After a converged step the sensitivity
// algorithm solves K_T du/dθ = R_θ once per parameter θ; the integrator assembles the pseudo-load
//   R_θ = dP/dθ - ∂F_int/∂θ|_u   (plus the inertia and damping terms of a dynamic scheme),
// stores the solved du/dθ (and, for a dynamic scheme, dv/dθ and da/dθ) at the nodes and lets
// the elements commit the derivatives of their state. Gradient numbers are the Domain's
// 0-based parameter indices.
class SensitivityIntegrator {
  public:
    SensitivityIntegrator() = default;
    SensitivityIntegrator(const SensitivityIntegrator &) = delete;
    SensitivityIntegrator &operator=(const SensitivityIntegrator &) = delete;
    virtual ~SensitivityIntegrator();

    virtual int formSensitivityRHS(int gradNumber) = 0;
    virtual int formIndependentSensitivityRHS() = 0;
    virtual int saveSensitivity(const Vector &v, int gradNumber, int numGrads) = 0;
    virtual int commitSensitivity(int gradNumber, int numGrads) = 0;
    virtual int updateGradNumber(int gradNumber) = 0;
    virtual int setUpParameterHistory(int numGrads) = 0;
    virtual bool isStaticScheme() = 0;
    virtual bool acceptsGradNumberUpdate() = 0;

    // The pseudo-loads of several gradients in one pass over the elements, with every parameter of
    // the batch active for its own gradient: rhs[k*size ...) <- R of gradient grads[k]. 1 (nothing
    // formed) when the scheme or an element cannot serve batches, 0 once formed.
    virtual int formSensitivityRHSBatch(const int *grads, int numBatch, double *rhs, int size);
    // The elements' gradient commit of every gradient of the batch formed last.
    virtual int commitSensitivityBatch(const int *grads, int numBatch, int numGrads);

  protected:
    // Every FE element of the model commits the derivatives of its state for one parameter.
    static int commitElementSensitivities(AnalysisModel *theModel, int gradNumber, int numGrads);
    // The answer of a scheme that keeps no parameter history to a gradient-number update.
    static int refuseGradNumberUpdate();
};

#endif
