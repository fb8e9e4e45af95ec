/*
 * Builds a constraint group from whichever parts were given: missing bounds become -1e20 and 1e20,
 * missing multipliers, states and linear part stay empty, and the gradient is sized n by numDV
 * only when it has a name.
 */
#include "reliability/optimization/ConstraintFunction.h"

ConstraintFunction::ConstraintFunction(int tag, OptimizationDomain *owner, const std::string &nm,
                                       const std::string &gn, const std::string &file, const Data &d, int numDV)
    : OptimizationDomainComponent(tag, owner), name(nm), gradientName(gn), fileName(file), n(d.n), values(d.n),
      lower(d.lowerGiven ? d.lower : Vector(d.n) - 1e20), upper(d.upperGiven ? d.upper : Vector(d.n) + 1e20),
      multipliers(d.multipliersGiven ? d.multipliers : Vector()), states(d.statesGiven ? d.states : Vector()),
      gradientFlag(!gn.empty()), gradient(gn.empty() ? Matrix() : Matrix(d.n, numDV)),
      linearAdd(d.linearAddGiven ? d.linearAdd : Matrix()) {}
