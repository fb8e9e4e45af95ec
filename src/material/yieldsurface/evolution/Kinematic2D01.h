#ifndef Kinematic2D01_h
#define Kinematic2D01_h

#include "material/yieldsurface/evolution/PlasticHardening2D.h"

// Kinematic hardening: the surface translates by the plastic stiffness of the active laws.
class Kinematic2D01 : public PlasticHardening2D {
  public:
    Kinematic2D01(int tag, double minIsoFactor, PlasticHardeningMaterial &kpx, PlasticHardeningMaterial &kpy, double dir);
    YS_Evolution *getCopy() override;

  protected:
    const char *header() const override { return "Kinematic2D01 \n"; }
};

#endif
