/*
 * Declares the limit-surface evolution with free shares and a growth mode; the translation and
 * growth logic stays in the base classes.
 */
#ifndef CombinedIsoKin2D02_h
#define CombinedIsoKin2D02_h

#include "material/yieldsurface/evolution/BkStressLimSurface2D.h"

// User shares of translation (bounded by a limit surface) and isotropic growth.
class CombinedIsoKin2D02 : public BkStressLimSurface2D {
  public:
    // The isotropic laws come as positive then negative flow, first for x and then for y.
    CombinedIsoKin2D02(int tag, double minIsoFactor, double iso_ratio, double kin_ratio, YieldSurface_BC &lim_surface,
                       PlasticHardeningMaterial &kinX, PlasticHardeningMaterial &kinY,
                       PlasticHardeningMaterial &isoXPos, PlasticHardeningMaterial &isoXNeg,
                       PlasticHardeningMaterial &isoYPos, PlasticHardeningMaterial &isoYNeg, bool isDeformable,
                       int resAlgo, double resFact, double appFact, double dir);
    // The copy is made with new, so the caller has to delete it.
    YS_Evolution *getCopy() override;

  protected:
    const char *header() const override { return "CombinedIsoKin2D02 \n"; }
};

#endif
