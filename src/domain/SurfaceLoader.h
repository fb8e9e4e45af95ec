/*
 * Declares an elemental load that holds no pressure value; the type number from getData tells the
 * element what to apply, and one static vector serves all instances.
 */
#ifndef SurfaceLoader_h
#define SurfaceLoader_h

#include "domain/ElementalLoad.h"

// Marker: the surface-load element applies its pressure. Data [0], type 9.
class SurfaceLoader : public ElementalLoad {
  public:
    SurfaceLoader(int tag, int eleTag);
    SurfaceLoader();
    ~SurfaceLoader() override;

    const Vector &getData(int &type) override;
    void Print(TVL_Stream &s, int flag = 0) override;
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  private:
    static Vector data;
};

#endif
