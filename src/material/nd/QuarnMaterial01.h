#ifndef QuarnMaterial01_h
#define QuarnMaterial01_h

#include "material/nd/QuarnMaterial.h"

// Isotropic linear elasticity (routine matl01): E, nu.
class QuarnMaterial01 : public QuarnMaterial {
  public:
    QuarnMaterial01(int tag, double E, double nu, double density = 0.0);
    QuarnMaterial01();  // the empty form the broker makes; the parameters come with recvSelf
};

#endif
