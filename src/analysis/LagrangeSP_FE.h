/*
 * Declares the element that couples one nodal DOF with one multiplier. It refers to the
 * constraint, the node and the multiplier group without owning them, and returns its matrix and
 * vector by reference to members.
 */
#ifndef LagrangeSP_FE_h
#define LagrangeSP_FE_h

#include "analysis/FE_Element.h"
#include "core/Matrix.h"
#include "core/Vector.h"

class Domain;
class SP_Constraint;
class Node;
class DOF_Group;
class LagrangeDOF_Group;

// u_d = c enforced by a multiplier: tangent alpha [[0, 1], [1, 0]] over (u_d, lambda);
// residual (-alpha lambda, alpha (c - u_d)).
class LagrangeSP_FE : public FE_Element {
  public:
    LagrangeSP_FE(int tag, Domain &theDomain, SP_Constraint &theSP, DOF_Group &theMultiplierGroup,
                  double alpha = 1.0);
    ~LagrangeSP_FE() override;

    int setID() override;
    const Matrix &getTangent(Integrator *theIntegrator) override;
    const Vector &getResidual(Integrator *theIntegrator) override;
    const Vector &getTangForce(const Vector &x, double fact = 1.0) override;
    const Vector &getKForce(const Vector &x, double fact = 1.0) override;
    const Vector &getKiForce(const Vector &x, double fact = 1.0) override;
    const Vector &getDForce(const Vector &x, double fact = 1.0) override;
    const Vector &getMForce(const Vector &x, double fact = 1.0) override;

  private:
    // Scales both the coupling terms and the residual, which keeps the two consistent.
    double alpha;
    Matrix tang;
    // Shared by the vector getters, so a later call can change a result obtained earlier.
    Vector resid;
    // The defaulted destructor deletes none of these three pointers; their objects must outlive
    // the element.
    SP_Constraint *theSP;
    Node *theNode;
    DOF_Group *theMultiplierGroup;
};

#endif
