/*
 * Takes over ownership of the parameter, which is destroyed together with the positioner.
 */
#include "reliability/optimization/DesignVariablePositioner.h"

#include "domain/Parameter.h"

DesignVariablePositioner::DesignVariablePositioner(int tag, int dv, std::unique_ptr<Parameter> p,
                                                   OptimizationDomain *owner)
    : OptimizationDomainComponent(tag, owner), designVariable(dv), parameter(std::move(p)) {}

// Defined here because deleting through the unique_ptr needs the complete Parameter type.
DesignVariablePositioner::~DesignVariablePositioner() = default;
