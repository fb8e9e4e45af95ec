#ifndef DesignVariablePositioner_h
#define DesignVariablePositioner_h

#include <memory>

#include "reliability/optimization/OptimizationDomainComponent.h"

class Parameter;

// Ties a design variable to a parameter of the structural model (a parameter of its own,
// not added to the structural domain).
class DesignVariablePositioner : public OptimizationDomainComponent {
  public:
    DesignVariablePositioner(int tag, int designVariable, std::unique_ptr<Parameter> parameter,
                             OptimizationDomain *owner);
    ~DesignVariablePositioner() override;
    int getDesignVariableNumber() const { return designVariable; }
    Parameter *getParameter() const { return parameter.get(); }

  private:
    int designVariable;
    std::unique_ptr<Parameter> parameter;
};

#endif
