/*
 * Sets up the plastic hardening with a kinematic share of 1 and an isotropic share of 0.
 */
#include "material/yieldsurface/evolution/Kinematic2D01.h"

#include "core/StandardStream.h"
#include "material/yieldsurface/hardening/PlasticHardeningMaterial.h"

Kinematic2D01::Kinematic2D01(int tag, double minIsoFactor, PlasticHardeningMaterial &kpx, PlasticHardeningMaterial &kpy, double dir)
    : PlasticHardening2D(tag, -1, minIsoFactor, 0.0, 1.0, kpx, kpx, kpy, kpy, dir) {}

YS_Evolution *Kinematic2D01::getCopy() {
    // The direction passed here is the one already checked, so copying cannot repeat the range
    // warning.
    YS_Evolution *copy = new Kinematic2D01(getTag(), minIsoFactor, *kpx_pos, *kpy_pos, direction);
    return copy;
}
