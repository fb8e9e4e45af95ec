#ifndef Beam2dPointLoad_h
#define Beam2dPointLoad_h

#include "domain/ElementalLoad.h"

// Point load on a 2-d beam at x/L: data [Ptrans, Paxial, xDivL], type 4.
class Beam2dPointLoad : public ElementalLoad {
  public:
    Beam2dPointLoad(int tag, double Ptrans, double xDivL, int eleTag, double Paxial = 0.0);
    Beam2dPointLoad();
    ~Beam2dPointLoad() override;

    const Vector &getData(int &type) override;
    void Print(TVL_Stream &s, int flag = 0) override;
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    int setParameter(const char **argv, int argc, Parameter &param) override;
    bool givesSensitivity(int parameterID) override { return parameterID >= 1 && parameterID <= 3; }
    int updateParameter(int parameterID, Information &info) override;
    int activateParameter(int parameterID) override;
    const Vector &getSensitivityData(int gradNumber) override;

  private:
    double Ptrans, Paxial, x;
    int parameterID;
    static Vector data;
    // the derivatives of data by the active parameter, apart from data so that an element may hold both
    static Vector sensitivityData;
};

#endif
