/*
 * Stores an objective's names, bounds and numbers, copying the optional linear part so the
 * caller's vector need not outlive the call; without a gradient name the gradient has size 0.
 */
#include "reliability/optimization/ObjectiveFunction.h"

ObjectiveFunction::ObjectiveFunction(int tag, OptimizationDomain *owner, const std::string &n,
                                     const std::string &gn, const std::string &file, double lower, double upper,
                                     double mult, double st, const Vector *add, int numDV)
    : OptimizationDomainComponent(tag, owner), name(n), gradientName(gn), fileName(file), lowerBound(lower),
      upperBound(upper), multiplier(mult), state(st), gradientFlag(!gn.empty()), gradient(gn.empty() ? 0 : numDV),
      linearAddGiven(add != nullptr), linearAdd(add != nullptr ? *add : Vector()) {}
