/*
 * Passes the shares, the laws and the limit surface on to the limit-surface evolution and adds
 * only the choice between common growth and growth per axis.
 */
#include "material/yieldsurface/evolution/CombinedIsoKin2D02.h"

#include "material/yieldsurface/YieldSurface_BC.h"
#include "material/yieldsurface/hardening/PlasticHardeningMaterial.h"

CombinedIsoKin2D02::CombinedIsoKin2D02(int tag, double minIso, double iso_ratio, double kin_ratio,
                                       YieldSurface_BC &lim, PlasticHardeningMaterial &kinX,
                                       PlasticHardeningMaterial &kinY, PlasticHardeningMaterial &xp,
                                       PlasticHardeningMaterial &xn, PlasticHardeningMaterial &yp,
                                       PlasticHardeningMaterial &yn, bool isDeformable, int algo, double resFact,
                                       double appFact, double dir)
    : BkStressLimSurface2D(tag, -1, minIso, iso_ratio, kin_ratio, lim, kinX, kinY, xp, xn, yp, yn, algo, resFact,
                           appFact, dir) {
    // evolveSurface reads this flag: true grows each axis by its own increment, false gives both
    // axes the same one.
    deformable = isDeformable;
}

YS_Evolution *CombinedIsoKin2D02::getCopy() {
    // The ratios kept from construction and defaultDirection are passed, not isotropicRatio,
    // kinematicRatio and direction, so the copy does not start from values that belong to the
    // current state.
    return new CombinedIsoKin2D02(getTag(), minIsoFactor, isotropicRatio_orig, kinematicRatio_orig, *limSurface,
                                  *kinMatX, *kinMatY, *isoMatXPos, *isoMatXNeg, *isoMatYPos, *isoMatYNeg, deformable,
                                  resAlgo, resFactor, appFactor, defaultDirection);
}
