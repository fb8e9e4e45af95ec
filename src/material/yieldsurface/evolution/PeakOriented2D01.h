#ifndef PeakOriented2D01_h
#define PeakOriented2D01_h

#include "material/yieldsurface/evolution/PlasticHardening2D.h"

// Peak-oriented hardening: half of the plastic stiffness translates the surface, half grows it.
class PeakOriented2D01 : public PlasticHardening2D {
  public:
    PeakOriented2D01(int tag, double minIsoFactor, PlasticHardeningMaterial &kpx, PlasticHardeningMaterial &kpy);
    YS_Evolution *getCopy() override;

  protected:
    const char *header() const override { return "PeakOriented2D \n"; }
};

#endif
