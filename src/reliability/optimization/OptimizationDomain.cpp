/*
 * Keeps the four kinds of component in separate tagged containers and forwards additions, lookups
 * and counts to the one that matches the kind. Each add method passes the container's verdict
 * straight back.
 */
#include "reliability/optimization/OptimizationDomain.h"

#include "core/StandardStream.h"
#include "reliability/optimization/ConstraintFunction.h"
#include "reliability/optimization/DesignVariable.h"
#include "reliability/optimization/DesignVariablePositioner.h"
#include "reliability/optimization/ObjectiveFunction.h"

OptimizationDomain::~OptimizationDomain() {
    designVariables.clearAll();
    positioners.clearAll();
    constraints.clearAll();
    objectives.clearAll();
}

bool OptimizationDomain::addDesignVariable(DesignVariable *v) { return designVariables.addComponent(v); }
bool OptimizationDomain::addDesignVariablePositioner(DesignVariablePositioner *p) { return positioners.addComponent(p); }
bool OptimizationDomain::addObjectiveFunction(ObjectiveFunction *f) { return objectives.addComponent(f); }
bool OptimizationDomain::addConstraintFunction(ConstraintFunction *f) { return constraints.addComponent(f); }

// The downcast is not checked at run time; it holds because addDesignVariable is the only way into
// this container and accepts nothing but a DesignVariable. The constraint lookup relies on the
// same rule.
DesignVariable *OptimizationDomain::getDesignVariable(int tag) {
    return static_cast<DesignVariable *>(designVariables.getComponentPtr(tag));
}

ConstraintFunction *OptimizationDomain::getConstraintFunction(int tag) {
    return static_cast<ConstraintFunction *>(constraints.getComponentPtr(tag));
}

// Only flag 1 lists the variables themselves; other values stop after the count.
void OptimizationDomain::Print(TVL_Stream &s, int flag) {
    s << "Current Optimization Domain Information\n";
    s << getNumberOfDesignVariables() << " random variables\n";
    if (flag == 1)
        designVariables.Print(s, flag);
}
