/*
 * Declares the equal-share case of the limit-surface evolution.
 */
#ifndef PeakOriented2D02_h
#define PeakOriented2D02_h

#include "material/yieldsurface/evolution/BkStressLimSurface2D.h"

// Half translation bounded by a limit surface, half isotropic growth.
class PeakOriented2D02 : public BkStressLimSurface2D {
  public:
    // There are no parameters for the residual and return factors or the direction, which the
    // constructor fixes at 0.0.
    PeakOriented2D02(int tag, double minIsoFactor, YieldSurface_BC &lim_surface, PlasticHardeningMaterial &kinX,
                     PlasticHardeningMaterial &kinY, PlasticHardeningMaterial &isoX, PlasticHardeningMaterial &isoY,
                     int resAlgo);
    YS_Evolution *getCopy() override;

  protected:
    const char *header() const override { return "PeakOriented2D02 \n"; }
};

#endif
