/*
 * Gives a law with no stiffness at all: trial value, scale factor and residual are still kept by
 * the base class but never enter the answer.
 */
#ifndef NullPlasticMaterial_h
#define NullPlasticMaterial_h

#include "material/yieldsurface/hardening/PlasticHardeningMaterial.h"

// Perfect plasticity: Kp = 0 at every plastic deformation.
class NullPlasticMaterial : public PlasticHardeningMaterial {
  public:
    explicit NullPlasticMaterial(int tag) : PlasticHardeningMaterial(tag, -1) {}
    double getTrialPlasticStiffness() override { return 0.0; }
    PlasticHardeningMaterial *getCopy() override { return new NullPlasticMaterial(getTag()); }
};

#endif
