/*
 * Joins a random variable and an optional model parameter under one tag. A double update records
 * the value, then pushes it to the variable and to the wrapped parameter; model-side requests such
 * as activation or differentiability are handed to the wrapped parameter, with a neutral answer
 * when there is none. The variable is only referred to, while the wrapped parameter is owned and
 * deleted here.
 */
#include "reliability/domain/RVParameter.h"

#include "core/StandardStream.h"
#include "reliability/distribution/RandomVariable.h"

RVParameter::RVParameter(int tag, RandomVariable *rv, Parameter *param)
    : Parameter(tag, 1976), theRV(rv), wrapped(param), currentValue(rv ? rv->getCurrentValue() : 0.0) {}

RVParameter::~RVParameter() { delete wrapped; }

void RVParameter::Print(TVL_Stream &s, int flag) {
    s << "RVParameter, tag = " << getTag() << "\n";
    if (theRV != nullptr)
        theRV->Print(s, flag);
    if (wrapped != nullptr)
        wrapped->Print(s, flag);
}

int RVParameter::update(double newValue) {
    currentValue = newValue;
    if (theRV != nullptr)
        theRV->setCurrentValue(newValue);
    if (wrapped != nullptr) {
        wrapped->setValue(newValue);
        wrapped->update(newValue);
    }
    return 0;
}

int RVParameter::update(int newValue) {
    currentValue = newValue;
    return 0;
}

int RVParameter::activate(bool active) { return wrapped != nullptr ? wrapped->activate(active) : 0; }

// The variable is read first, so a value set directly on it shows here too.
double RVParameter::getValue() { return theRV != nullptr ? theRV->getCurrentValue() : currentValue; }

void RVParameter::setValue(double newValue) { update(newValue); }

// The step scales with the variable's spread: a standard deviation of 20 gives 0.1.
double RVParameter::getPerturbationSize() { return theRV != nullptr ? 0.005 * theRV->getStdv() : 0.005; }

int RVParameter::getTargetTag() { return theRV != nullptr ? theRV->getTag() : -1; }

int RVParameter::addComponent(DomainComponent *theObject, const char **argv, int argc) {
    // Made on first use, so a parameter built without a wrapped one can still gather model
    // objects.
    if (wrapped == nullptr)
        wrapped = new Parameter(getTag(), nullptr, nullptr, 0);
    return wrapped->addComponent(theObject, argv, argc);
}

void RVParameter::forgetComponent(DomainComponent *theObject) {
    if (wrapped != nullptr)
        wrapped->forgetComponent(theObject);
}

bool RVParameter::refersTo(const void *theObject) const {
    return wrapped != nullptr && wrapped->refersTo(theObject);
}

bool RVParameter::isDifferentiable(std::string &why, Reach from) {
    return wrapped == nullptr || wrapped->isDifferentiable(why, from);
}

std::string RVParameter::describe() const { return wrapped != nullptr ? wrapped->describe() : std::string(); }

Parameter::Reach RVParameter::reachMark() const { return wrapped != nullptr ? wrapped->reachMark() : Reach{0, 0}; }

void RVParameter::withdrawTo(Reach mark) {
    if (wrapped != nullptr)
        wrapped->withdrawTo(mark);
}
