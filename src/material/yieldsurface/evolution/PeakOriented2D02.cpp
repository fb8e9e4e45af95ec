/*
 * Sets up the limit-surface evolution with equal shares of 0.5 and one isotropic law per axis,
 * used for both signs of flow.
 */
#include "material/yieldsurface/evolution/PeakOriented2D02.h"

#include "material/yieldsurface/YieldSurface_BC.h"
#include "material/yieldsurface/hardening/PlasticHardeningMaterial.h"

PeakOriented2D02::PeakOriented2D02(int tag, double minIso, YieldSurface_BC &lim, PlasticHardeningMaterial &kinX,
                                   PlasticHardeningMaterial &kinY, PlasticHardeningMaterial &isoX,
                                   PlasticHardeningMaterial &isoY, int algo)
    : BkStressLimSurface2D(tag, -1, minIso, 0.5, 0.5, lim, kinX, kinY, isoX, isoX, isoY, isoY, algo, 0.0, 0.0, 0.0) {}

YS_Evolution *PeakOriented2D02::getCopy() {
    // The positive isotropic laws stand for both signs, and the three zeros of the constructor
    // need no passing on, as it supplies them itself.
    return new PeakOriented2D02(getTag(), minIsoFactor, *limSurface, *kinMatX, *kinMatY, *isoMatXPos, *isoMatYPos,
                                resAlgo);
}
