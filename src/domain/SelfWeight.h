/*
 * Declares an elemental load that carries no magnitude of its own; the type number from getData
 * tells the element what to apply, and one static vector serves all instances.
 */
#ifndef SelfWeight_h
#define SelfWeight_h

#include "domain/ElementalLoad.h"

// Marker: the element applies its own weight. Data [0], type 10.
class SelfWeight : public ElementalLoad {
  public:
    SelfWeight(int tag, int eleTag);
    SelfWeight();
    ~SelfWeight() override;

    const Vector &getData(int &type) override;
    void Print(TVL_Stream &s, int flag = 0) override;
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  private:
    static Vector data;
};

#endif
