/*
 * Declares an elemental load that has no magnitude of its own; the static one-value buffer is
 * there because getData must return a reference to a Vector that outlives the call.
 */
#ifndef BrickSelfWeight_h
#define BrickSelfWeight_h

#include "domain/ElementalLoad.h"

// Marker: the brick element applies its own weight. Data [0], type 7.
class BrickSelfWeight : public ElementalLoad {
  public:
    BrickSelfWeight(int tag, int eleTag);
    BrickSelfWeight();
    ~BrickSelfWeight() override;

    const Vector &getData(int &type) override;
    void Print(TVL_Stream &s, int flag = 0) override;
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  private:
    static Vector data;
};

#endif
