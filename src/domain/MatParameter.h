#ifndef MatParameter_h
#define MatParameter_h

#include "domain/Parameter.h"

// A named constant of every copy of one material, reached through all the elements that use it.
class MatParameter : public Parameter {
  public:
    MatParameter(int tag, int materialTag, const char *name);
    MatParameter();
    ~MatParameter() override;

    const char *classTypeName() const override { return "MatParameter"; }
    void Print(TVL_Stream &s, int flag = 0) override;
    void setDomain(Domain *theDomain) override;
    std::string describe() const override;
    int addTarget(int parameterID, MovableObject *theObject) override;
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  private:
    char *theParameterName;
    int theMaterialTag;
};

#endif
