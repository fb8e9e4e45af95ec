/*
 * Sets a design variable to its start value and collects the tags of its positioners in call
 * order, duplicates included.
 */
#include "reliability/optimization/DesignVariable.h"

#include <cmath>

#include "core/StandardStream.h"

DesignVariable::DesignVariable(int tag, const std::string &n, double x0, double upper, double lower,
                               OptimizationDomain *owner)
    : OptimizationDomainComponent(tag, owner), name(n), startValue(x0), currentValue(x0), upperBound(upper),
      lowerBound(lower), scale(x0 != 0.0 ? std::fabs(x0) : 1.0) {
    positioners.reserve(positionerCapacity);
}

// The list starts with room for 256 tags and doubles, saying so, whenever it is full.
int DesignVariable::addPositioner(int positionerTag) {
    // The limit is counted separately because reserve may allocate more than asked. The 257th tag
    // raises it to 512 and prints that number.
    if (positioners.size() == positionerCapacity) {
        positionerCapacity *= 2;
        positioners.reserve(positionerCapacity);
        errorStream << "enlarge maxNumOfMyDVPositioners by " << static_cast<int>(positionerCapacity) << "\n";
    }
    positioners.push_back(positionerTag);
    return 0;
}
