#ifndef QuarnMaterial02_h
#define QuarnMaterial02_h

#include "material/nd/QuarnMaterial.h"

// One-term viscoelasticity (routine matl02): K, G, muK, muG, lamK, lamG, theta.
class QuarnMaterial02 : public QuarnMaterial {
  public:
    QuarnMaterial02(int tag, double K, double G, double muK, double muG, double lamK, double lamG, double theta);
    QuarnMaterial02();  // the empty form the broker makes; the parameters come with recvSelf
};

#endif
