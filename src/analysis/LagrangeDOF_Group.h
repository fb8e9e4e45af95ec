#ifndef LagrangeDOF_Group_h
#define LagrangeDOF_Group_h

#include "analysis/DOF_Group.h"
#include "core/Vector.h"

class SP_Constraint;
class MP_Constraint;

// The multiplier unknowns of one constraint: one for a single-point constraint, one per
// constrained DOF for a multi-point constraint. It has no node; it keeps the multiplier values
// that the integrator writes so that the constraint elements can form their residuals.
class LagrangeDOF_Group : public DOF_Group {
  public:
    LagrangeDOF_Group(int tag, SP_Constraint &spPtr);
    LagrangeDOF_Group(int tag, MP_Constraint &mpPtr);
    ~LagrangeDOF_Group() override;

    const Matrix &getTangent(Integrator *theIntegrator) override;
    void zeroTangent() override;
    void addMtoTang(double fact = 1.0) override;

    const Vector &getUnbalance(Integrator *theIntegrator) override;
    void zeroUnbalance() override;
    void addPtoUnbalance(double fact = 1.0) override;
    void addPIncInertiaToUnbalance(double fact = 1.0) override;
    void formUnbalanceIncInertia() override {
        zeroUnbalance();
        addPIncInertiaToUnbalance(1.0);
    }
    void addM_Force(const Vector &accel, double fact = 1.0) override;

    const Vector &getTangForce(const Vector &disp, double fact = 1.0) override;
    const Vector &getC_Force(const Vector &vel, double fact = 1.0) override;
    const Vector &getM_Force(const Vector &accel, double fact = 1.0) override;

    const Vector &getCommittedDisp() override;
    const Vector &getCommittedVel() override;
    const Vector &getCommittedAccel() override;

    void setNodeDisp(const Vector &u) override;
    void setNodeVel(const Vector &udot) override;
    void setNodeAccel(const Vector &udotdot) override;
    void setNodeResponse(const Vector &u, const Vector &udot, const Vector &udotdot) override;
    void setNodeVelAccel(const Vector &udot, const Vector &udotdot) override;
    void setNodeIncrDisp(const Vector &u) override;
    void setNodeIncrVel(const Vector &udot) override;
    void setNodeIncrAccel(const Vector &udotdot) override;
    void setEigenvector(int mode, const Vector &eigenvalue) override;

    // Current values of the multipliers, in the group's DOF order.
    const Vector &getMultipliers() const { return lambda; }

  private:
    Vector lambda;
};

#endif
