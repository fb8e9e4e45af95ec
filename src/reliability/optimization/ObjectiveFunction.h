#ifndef ObjectiveFunction_h
#define ObjectiveFunction_h

#include <string>

#include "core/Vector.h"
#include "reliability/optimization/OptimizationDomainComponent.h"

// The objective of a design optimization: a script file that computes it, its bounds,
// multiplier and state, an optional gradient array and an optional linear term.
class ObjectiveFunction : public OptimizationDomainComponent {
  public:
    ObjectiveFunction(int tag, OptimizationDomain *owner, const std::string &name, const std::string &gradientName,
                      const std::string &fileName, double lowerBound, double upperBound, double multiplier,
                      double state, const Vector *linearAdd, int numberOfDesignVariables);
    const std::string &getName() const { return name; }
    bool hasGradient() const { return gradientFlag; }
    bool hasLinearAdd() const { return linearAddGiven; }
    const Vector &getLinearAdd() const { return linearAdd; }
    double getLowerBound() const { return lowerBound; }
    double getUpperBound() const { return upperBound; }
    double getMultiplier() const { return multiplier; }
    double getState() const { return state; }

  private:
    std::string name, gradientName, fileName;
    double lowerBound, upperBound, multiplier, state;
    bool gradientFlag;
    Vector gradient;
    bool linearAddGiven;
    Vector linearAdd;
};

#endif
