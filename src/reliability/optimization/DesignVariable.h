#ifndef DesignVariable_h
#define DesignVariable_h

#include <cstddef>
#include <string>
#include <vector>

#include "reliability/optimization/OptimizationDomainComponent.h"

// A design variable x with bounds, bound to the script variable of its name; scale |x0|
// (1 for x0 = 0). It lists the positioners that carry it into the model.
class DesignVariable : public OptimizationDomainComponent {
  public:
    DesignVariable(int tag, const std::string &name, double startValue, double upperBound, double lowerBound,
                   OptimizationDomain *owner);
    int addPositioner(int positionerTag);
    const std::string &getName() const { return name; }
    double getStartValue() const { return startValue; }
    double getCurrentValue() const { return currentValue; }
    double getLowerBound() const { return lowerBound; }
    double getUpperBound() const { return upperBound; }
    double getScale() const { return scale; }
    const std::vector<int> &getPositioners() const { return positioners; }

  private:
    std::string name;
    double startValue, currentValue, upperBound, lowerBound, scale;
    std::vector<int> positioners;
    std::size_t positionerCapacity = 256;
};

#endif
