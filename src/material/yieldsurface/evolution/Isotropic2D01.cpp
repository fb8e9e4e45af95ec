/*
 * Sets up the plastic hardening with an isotropic share of 1 and a kinematic share of 0.
 */
#include "material/yieldsurface/evolution/Isotropic2D01.h"

#include "core/StandardStream.h"
#include "material/yieldsurface/hardening/PlasticHardeningMaterial.h"

Isotropic2D01::Isotropic2D01(int tag, double minIsoFactor, PlasticHardeningMaterial &kpx, PlasticHardeningMaterial &kpy)
    : PlasticHardening2D(tag, 1, minIsoFactor, 1.0, 0.0, kpx, kpx, kpy, kpy, 0.0) {}

YS_Evolution *Isotropic2D01::getCopy() {
    // The positive law is enough, since both signs of an axis were built from the same law.
    YS_Evolution *copy = new Isotropic2D01(getTag(), minIsoFactor, *kpx_pos, *kpy_pos);
    return copy;
}
