#ifndef Beam3dUniformLoad_h
#define Beam3dUniformLoad_h

#include "domain/ElementalLoad.h"

// Uniform load on a 3-d beam, per unit length: data [wy, wz, wx], type 5.
class Beam3dUniformLoad : public ElementalLoad {
  public:
    Beam3dUniformLoad(int tag, double wy, double wz, double wx, int eleTag);
    Beam3dUniformLoad();
    ~Beam3dUniformLoad() override;

    const Vector &getData(int &type) override;
    void Print(TVL_Stream &s, int flag = 0) override;
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  private:
    double wy, wz, wx;
    static Vector data;
};

#endif
