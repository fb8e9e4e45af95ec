/*
 * Sets up the plastic hardening with equal shares of 0.5. These match the default shrink shares,
 * so softening keeps the same split.
 */
#include "material/yieldsurface/evolution/PeakOriented2D01.h"

#include "core/StandardStream.h"
#include "material/yieldsurface/hardening/PlasticHardeningMaterial.h"

PeakOriented2D01::PeakOriented2D01(int tag, double minIsoFactor, PlasticHardeningMaterial &kpx, PlasticHardeningMaterial &kpy)
    : PlasticHardening2D(tag, -1, minIsoFactor, 0.5, 0.5, kpx, kpx, kpy, kpy, 0.0) {}

YS_Evolution *PeakOriented2D01::getCopy() {
    YS_Evolution *copy = new PeakOriented2D01(getTag(), minIsoFactor, *kpx_pos, *kpy_pos);
    return copy;
}
