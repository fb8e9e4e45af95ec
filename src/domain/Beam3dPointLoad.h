#ifndef Beam3dPointLoad_h
#define Beam3dPointLoad_h

#include "domain/ElementalLoad.h"

// Point load on a 3-d beam at x/L: data [Py, Pz, Px, xDivL], type 6.
class Beam3dPointLoad : public ElementalLoad {
  public:
    Beam3dPointLoad(int tag, double Py, double Pz, double xDivL, int eleTag, double Px = 0.0);
    Beam3dPointLoad();
    ~Beam3dPointLoad() override;

    const Vector &getData(int &type) override;
    void Print(TVL_Stream &s, int flag = 0) override;
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  private:
    double Py, Pz, Px, x;
    static Vector data;
};

#endif
