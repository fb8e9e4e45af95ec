#ifndef CombinedIsoKin2D01_h
#define CombinedIsoKin2D01_h

#include "material/yieldsurface/evolution/PlasticHardening2D.h"

// Combined hardening with user shares of translation and growth, shrink shares for softening, and a deformable flag (growth per axis).
class CombinedIsoKin2D01 : public PlasticHardening2D {
  public:
    CombinedIsoKin2D01(int tag, double iso_ratio, double kin_ratio, double shr_iso, double shr_kin, double minIsoFactor, PlasticHardeningMaterial &kpx_pos, PlasticHardeningMaterial &kpx_neg, PlasticHardeningMaterial &kpy_pos, PlasticHardeningMaterial &kpy_neg, bool isDeformable, double dir);
    YS_Evolution *getCopy() override;

  protected:
    const char *header() const override { return "CombinedIsoKin2D01 \n"; }
};

#endif
