#include "reliability/optimization/DesignVariable.h"

#include <cmath>

DesignVariable::DesignVariable(int tag, const std::string &n, double x0, double upper, double lower,
                               OptimizationDomain *owner)
    : OptimizationDomainComponent(tag, owner), name(n), startValue(x0), currentValue(x0), upperBound(upper),
      lowerBound(lower), scale(x0 != 0.0 ? std::fabs(x0) : 1.0) {
    positioners.reserve(256);
}

int DesignVariable::addPositioner(int positionerTag) {
    positioners.push_back(positionerTag);
    return 0;
}
