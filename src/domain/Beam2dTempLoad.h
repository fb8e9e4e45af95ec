#ifndef Beam2dTempLoad_h
#define Beam2dTempLoad_h

#include "domain/ElementalLoad.h"

// Temperature change of a 2-d beam, top and bottom fibre at each end: data [Ttop1, Tbot1, Ttop2, Tbot2],
// type 8.
class Beam2dTempLoad : public ElementalLoad {
  public:
    Beam2dTempLoad(int tag, double Ttop1, double Tbot1, double Ttop2, double Tbot2, int eleTag);
    Beam2dTempLoad(int tag, double Ttop, double Tbot, int eleTag);
    Beam2dTempLoad(int tag, double T, int eleTag);
    Beam2dTempLoad();
    ~Beam2dTempLoad() override;

    const Vector &getData(int &type) override;
    void Print(TVL_Stream &s, int flag = 0) override;
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  private:
    double ThermalT1, ThermalB1, ThermalT2, ThermalB2;
    static Vector data;
};

#endif
