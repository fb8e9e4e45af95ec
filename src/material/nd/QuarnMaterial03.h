#ifndef QuarnMaterial03_h
#define QuarnMaterial03_h

#include "material/nd/QuarnMaterial.h"

// J2 plasticity with linear isotropic hardening (routine matl03): K, G, sigY, Hiso.
class QuarnMaterial03 : public QuarnMaterial {
  public:
    QuarnMaterial03(int tag, double K, double G, double sigY, double Hiso);
    QuarnMaterial03();

    const char *classTypeName() const override { return "QuarnMaterial03"; }
};

#endif
