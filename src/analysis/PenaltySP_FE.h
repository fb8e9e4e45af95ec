/*
 * Declares a finite-element contribution that imposes one prescribed DOF value through a spring,
 * so the constraint reaches the equations as a tangent and a residual.
 */
#ifndef PenaltySP_FE_h
#define PenaltySP_FE_h

#include "analysis/FE_Element.h"

class Domain;
class SP_Constraint;
class Node;

// Penalty spring for u_d = c: tangent alpha, residual alpha (c - u_d).
class PenaltySP_FE : public FE_Element {
  public:
    PenaltySP_FE(int tag, Domain &theDomain, SP_Constraint &theSP, double alpha);
    ~PenaltySP_FE() override;

    int setID() override;
    const Matrix &getTangent(Integrator *theIntegrator) override;
    const Vector &getResidual(Integrator *theIntegrator) override;
    const Vector &getTangForce(const Vector &x, double fact = 1.0) override;
    const Vector &getKForce(const Vector &x, double fact = 1.0) override;
    const Vector &getKiForce(const Vector &x, double fact = 1.0) override;
    const Vector &getDForce(const Vector &x, double fact = 1.0) override;
    const Vector &getMForce(const Vector &x, double fact = 1.0) override;

  private:
    // The value is met approximately: against a stiffness k pulling towards zero, u_d settles at
    // alpha c / (alpha + k), so alpha = 1000 k gives about 0.999 c.
    double alpha;
    SP_Constraint *theSP;
    Node *theNode;
};

#endif
