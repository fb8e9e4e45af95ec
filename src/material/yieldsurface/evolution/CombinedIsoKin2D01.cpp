/*
 * Gives the four-law plastic hardening its own shares for softening and its growth mode, and
 * leaves the evolution step itself to the base classes.
 */
#include "material/yieldsurface/evolution/CombinedIsoKin2D01.h"

#include "core/StandardStream.h"
#include "material/yieldsurface/hardening/PlasticHardeningMaterial.h"

CombinedIsoKin2D01::CombinedIsoKin2D01(int tag, double iso_ratio, double kin_ratio, double shr_iso, double shr_kin, double minIsoFactor, PlasticHardeningMaterial &xp, PlasticHardeningMaterial &xn, PlasticHardeningMaterial &yp, PlasticHardeningMaterial &yn, bool isDeformable, double dir)
    : PlasticHardening2D(tag, -1, minIsoFactor, iso_ratio, kin_ratio, xp, xn, yp, yn, dir) {
    // The base constructors have already set both shrink shares to 0.5, so the given values can
    // only go in afterwards.
    isotropicRatio_shrink = shr_iso;
    kinematicRatio_shrink = shr_kin;
    deformable = isDeformable;
}

// The constructor copies the laws again, so the new object and this one each own their four.
YS_Evolution *CombinedIsoKin2D01::getCopy() {
    YS_Evolution *copy = new CombinedIsoKin2D01(getTag(), isotropicRatio, kinematicRatio, isotropicRatio_shrink, kinematicRatio_shrink, minIsoFactor, *kpx_pos, *kpx_neg, *kpy_pos, *kpy_neg, deformable, direction);
    return copy;
}
