#ifndef Beam2dUniformLoad_h
#define Beam2dUniformLoad_h

#include "domain/ElementalLoad.h"

// Uniform load on a 2-d beam, per unit length: data [wTrans, wAxial], type 3.
class Beam2dUniformLoad : public ElementalLoad {
  public:
    Beam2dUniformLoad(int tag, double wTrans, double wAxial, int eleTag);
    Beam2dUniformLoad();
    ~Beam2dUniformLoad() override;

    const Vector &getData(int &type) override;
    void Print(TVL_Stream &s, int flag = 0) override;
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    int setParameter(const char **argv, int argc, Parameter &param) override;
    bool givesSensitivity(int parameterID) override { return parameterID == 1 || parameterID == 2; }
    int updateParameter(int parameterID, Information &info) override;
    int activateParameter(int parameterID) override;
    const Vector &getSensitivityData(int gradNumber) override;

  private:
    double wTrans, wAxial;
    int parameterID;
    static Vector data;
    // the derivatives of data by the active parameter, apart from data so that an element may hold both
    static Vector sensitivityData;
};

#endif
