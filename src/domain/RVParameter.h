#ifndef RVParameter_h
#define RVParameter_h

#include "domain/Parameter.h"

class RandomVariable;

// A random variable of the reliability model seen as a parameter; its value is pushed to the
// wrapped model parameter (if any).
class RVParameter : public Parameter {
  public:
    RVParameter(int tag, RandomVariable *theRV, Parameter *theParam);
    ~RVParameter() override;

    void Print(TVL_Stream &s, int flag = 0) override;
    int update(double newValue) override;
    int update(int newValue) override;
    int activate(bool active) override;
    double getValue() override;
    void setValue(double newValue) override;
    bool isModelParameter() override;
    double getPerturbationSize() override;
    const char *getType() override;
    int getTargetTag() override;
    void setDomain(Domain *theDomain) override;
    void forgetComponent(DomainComponent *theObject) override;

  private:
    RandomVariable *myRV;
    Parameter *myParam;
    double currentValue;
};

#endif
