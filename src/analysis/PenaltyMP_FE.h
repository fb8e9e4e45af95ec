#ifndef PenaltyMP_FE_h
#define PenaltyMP_FE_h

#include "analysis/FE_Element.h"
#include "core/Matrix.h"
#include "core/Vector.h"

class Domain;
class MP_Constraint;
class Node;

// Penalty spring for u_c = C u_r: with A = [-I, C] over (constrained, retained DOFs) the tangent
// is alpha A^T A and the residual -alpha A^T A u (the force the stretched spring carries).
class PenaltyMP_FE : public FE_Element {
  public:
    PenaltyMP_FE(int tag, Domain &theDomain, MP_Constraint &theMP, double alpha);
    ~PenaltyMP_FE() override;

    int setID() override;
    const Matrix &getTangent(Integrator *theIntegrator) override;
    const Vector &getResidual(Integrator *theIntegrator) override;
    const Vector &getTangForce(const Vector &x, double fact = 1.0) override;
    const Vector &getKForce(const Vector &x, double fact = 1.0) override;
    const Vector &getKiForce(const Vector &x, double fact = 1.0) override;
    const Vector &getDForce(const Vector &x, double fact = 1.0) override;
    const Vector &getMForce(const Vector &x, double fact = 1.0) override;

  private:
    void formPenaltyTangent();

    MP_Constraint *theMP;
    Node *theConstrainedNode;
    Node *theRetainedNode;
    Matrix tang;
    Vector resid;
    Vector u;        // gathered trial displacements, constrained then retained
    Matrix *C;       // [-I, Ccr]; kept only for a time-dependent constraint
    double alpha;
};

#endif
