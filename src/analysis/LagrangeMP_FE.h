#ifndef LagrangeMP_FE_h
#define LagrangeMP_FE_h

#include "analysis/FE_Element.h"
#include "core/Matrix.h"
#include "core/Vector.h"

class Domain;
class MP_Constraint;
class Node;
class DOF_Group;

// u_c = C u_r enforced by multipliers. With A = [-I, C] over (constrained, retained DOFs) the
// tangent is alpha [[0, A^T], [A, 0]] and the residual (-alpha A^T lambda, -alpha A u).
class LagrangeMP_FE : public FE_Element {
  public:
    LagrangeMP_FE(int tag, Domain &theDomain, MP_Constraint &theMP, DOF_Group &theMultiplierGroup,
                  double alpha = 1.0);
    ~LagrangeMP_FE() override;

    int setID() override;
    const Matrix &getTangent(Integrator *theIntegrator) override;
    const Vector &getResidual(Integrator *theIntegrator) override;
    const Vector &getTangForce(const Vector &x, double fact = 1.0) override;
    const Vector &getKForce(const Vector &x, double fact = 1.0) override;
    const Vector &getKiForce(const Vector &x, double fact = 1.0) override;
    const Vector &getDForce(const Vector &x, double fact = 1.0) override;
    const Vector &getMForce(const Vector &x, double fact = 1.0) override;

  private:
    void determineTangent();

    double alpha;
    MP_Constraint *theMP;
    Node *theConstrainedNode;
    Node *theRetainedNode;
    DOF_Group *theMultiplierGroup;
    Matrix tang;
    Vector resid;
};

#endif
