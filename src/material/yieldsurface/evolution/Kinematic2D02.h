/*
 * Declares the translation-only case of the limit-surface evolution.
 */
#ifndef Kinematic2D02_h
#define Kinematic2D02_h

#include "material/yieldsurface/evolution/BkStressLimSurface2D.h"

// Pure translation bounded by a limit surface (no isotropic growth).
class Kinematic2D02 : public BkStressLimSurface2D {
  public:
    // Takes laws for translation only, one per axis; the constructor itself supplies the four
    // isotropic laws the base class expects.
    Kinematic2D02(int tag, double minIsoFactor, YieldSurface_BC &lim_surface, PlasticHardeningMaterial &kinX,
                  PlasticHardeningMaterial &kinY, int resAlgo, double resFact, double appFact, double dir);
    YS_Evolution *getCopy() override;

  protected:
    const char *header() const override { return "Kinematic2D02 \n"; }
};

#endif
