/*
 * Represents the Lagrange multiplier unknowns of a constraint as a DOF group without a node. It
 * contributes nothing to the system itself: tangent and unbalance come back as zeros, and the add
 * and zero methods are empty. The state that matters is lambda, which setNodeDisp overwrites and
 * setNodeIncrDisp increments from the solution vector, using the equation numbers in myID. The
 * constraint elements read lambda back through getMultipliers when they form their residuals.
 */
#include "analysis/LagrangeDOF_Group.h"

#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "domain/MP_Constraint.h"
#include "domain/SP_Constraint.h"

LagrangeDOF_Group::LagrangeDOF_Group(int tag, SP_Constraint &) : DOF_Group(tag, 1), lambda(1) {}

LagrangeDOF_Group::LagrangeDOF_Group(int tag, MP_Constraint &mp)
    : DOF_Group(tag, mp.getRetainedDOFs().Size()), lambda(mp.getRetainedDOFs().Size()) {}

LagrangeDOF_Group::~LagrangeDOF_Group() = default;

const Matrix &LagrangeDOF_Group::getTangent(Integrator *) {
    tangent->Zero();
    return *tangent;
}

void LagrangeDOF_Group::zeroTangent() {}

void LagrangeDOF_Group::addMtoTang(double) {}

const Vector &LagrangeDOF_Group::getUnbalance(Integrator *) {
    unbalance->Zero();
    return *unbalance;
}

void LagrangeDOF_Group::zeroUnbalance() {}

void LagrangeDOF_Group::addPtoUnbalance(double) {}

void LagrangeDOF_Group::addPIncInertiaToUnbalance(double) {}

void LagrangeDOF_Group::addM_Force(const Vector &, double) {}

const Vector &LagrangeDOF_Group::getTangForce(const Vector &, double) {
    errorStream << "WARNING LagrangeDOF_Group::getTangForce() - not yet implemented\n";
    unbalance->Zero();
    return *unbalance;
}

const Vector &LagrangeDOF_Group::getC_Force(const Vector &, double) {
    unbalance->Zero();
    return *unbalance;
}

const Vector &LagrangeDOF_Group::getM_Force(const Vector &, double) {
    unbalance->Zero();
    return *unbalance;
}

// The zeros are written into the same unbalance vector that getUnbalance returns, so the results
// of these getters alias one another.
const Vector &LagrangeDOF_Group::getCommittedDisp() {
    unbalance->Zero();
    return *unbalance;
}

const Vector &LagrangeDOF_Group::getCommittedVel() {
    unbalance->Zero();
    return *unbalance;
}

const Vector &LagrangeDOF_Group::getCommittedAccel() {
    unbalance->Zero();
    return *unbalance;
}

// The multipliers follow the solution: total values from the transient schemes, increments from
// the static ones.
void LagrangeDOF_Group::setNodeDisp(const Vector &u) {
    int n = u.Size();
    for (int i = 0; i < numDOF; i++) {
        // A negative number means the multiplier has no equation; its value is then left as it
        // was. With myID(0) = 7, lambda(0) takes u(7).
        int loc = myID(i);
        if (loc >= 0 && loc < n)
            lambda(i) = u(loc);
    }
}

void LagrangeDOF_Group::setNodeVel(const Vector &) {}

// Only u has an effect here, because the velocity and acceleration setters are empty.
void LagrangeDOF_Group::setNodeResponse(const Vector &u, const Vector &udot, const Vector &udotdot) {
    setNodeDisp(u);
    setNodeVel(udot);
    setNodeAccel(udotdot);
}

void LagrangeDOF_Group::setNodeVelAccel(const Vector &udot, const Vector &udotdot) {
    setNodeVel(udot);
    setNodeAccel(udotdot);
}

void LagrangeDOF_Group::setNodeAccel(const Vector &) {}

void LagrangeDOF_Group::setNodeIncrDisp(const Vector &u) {
    int n = u.Size();
    for (int i = 0; i < numDOF; i++) {
        int loc = myID(i);
        // Adds to the stored value: lambda(0) = 2.0 and u(loc) = 0.5 give 2.5.
        if (loc >= 0 && loc < n)
            lambda(i) += u(loc);
    }
}

void LagrangeDOF_Group::setNodeIncrVel(const Vector &) {}

void LagrangeDOF_Group::setNodeIncrAccel(const Vector &) {}

void LagrangeDOF_Group::setEigenvector(int, const Vector &) {}
