#ifndef RVParameter_h
#define RVParameter_h

#include "domain/Parameter.h"

class RandomVariable;

// A parameter that stands for a random variable of the reliability model: its value is the
// variable's current value, and an update moves the variable and the wrapped model parameter
// (a material constant, a load, ... or none) together.
class RVParameter : public Parameter {
  public:
    RVParameter(int tag, RandomVariable *theRV, Parameter *wrapped);
    ~RVParameter() override;
    RVParameter(const RVParameter &) = delete;
    RVParameter &operator=(const RVParameter &) = delete;

    const char *classTypeName() const override { return "RVParameter"; }
    void Print(TVL_Stream &s, int flag = 0) override;
    int update(double newValue) override;
    int update(int newValue) override;
    int activate(bool active) override;
    double getValue() override;
    void setValue(double newValue) override;
    bool isModelParameter() override { return false; }
    double getPerturbationSize() override;
    const char *getType() override { return "RandomVariable"; }
    int getTargetTag() override;
    void setDomain(Domain *) override {}
    // Further model objects join the wrapped parameter, so one update reaches them all.
    int addComponent(DomainComponent *theObject, const char **argv, int argc) override;
    void forgetComponent(DomainComponent *theObject) override;
    bool refersTo(const void *theObject) const override;
    // The model reach is the wrapped parameter's.
    bool isDifferentiable(std::string &why, Reach from = Reach{0, 0}) override;
    std::string describe() const override;
    Reach reachMark() const override;
    void withdrawTo(Reach mark) override;

    // The variable leaves the reliability model: the parameter stops reading it.
    void forgetRandomVariable() { theRV = nullptr; }
    RandomVariable *getRandomVariable() const { return theRV; }
    Parameter *getWrappedParameter() const { return wrapped; }

  private:
    RandomVariable *theRV;
    Parameter *wrapped;
    double currentValue;
};

#endif
