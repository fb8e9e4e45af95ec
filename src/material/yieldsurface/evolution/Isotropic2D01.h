#ifndef Isotropic2D01_h
#define Isotropic2D01_h

#include "material/yieldsurface/evolution/PlasticHardening2D.h"

// Isotropic hardening: the surface grows (or shrinks) by the plastic stiffness of the active laws.
class Isotropic2D01 : public PlasticHardening2D {
  public:
    Isotropic2D01(int tag, double minIsoFactor, PlasticHardeningMaterial &kpx, PlasticHardeningMaterial &kpy);
    YS_Evolution *getCopy() override;

  protected:
    const char *header() const override { return "Isotropic2D01 \n"; }
};

#endif
