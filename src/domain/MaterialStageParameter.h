#ifndef MaterialStageParameter_h
#define MaterialStageParameter_h

#include "domain/Parameter.h"

// Integer parameter that switches the stage of every copy of one material (elastic to plastic
// for the soil models). Found through the first element, in tag order, that knows the material.
class MaterialStageParameter : public Parameter {
  public:
    MaterialStageParameter(int tag, int materialTag);
    MaterialStageParameter();
    ~MaterialStageParameter() override;

    const char *classTypeName() const override { return "MaterialStageParameter"; }
    void Print(TVL_Stream &s, int flag = 0) override;
    void setDomain(Domain *theDomain) override;
    std::string describe() const override;
    // A stage is a switch between models, not a property with a derivative.
    bool isDifferentiable(std::string &why, Reach from = Reach{0, 0}) override;
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  private:
    int theMaterialTag;
};

#endif
