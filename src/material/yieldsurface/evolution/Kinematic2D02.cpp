/*
 * Sets up the limit-surface evolution with a kinematic share of 1, filling the isotropic laws that
 * the base constructor requires with a null law.
 */
#include "material/yieldsurface/evolution/Kinematic2D02.h"

#include "material/yieldsurface/YieldSurface_BC.h"
#include "material/yieldsurface/hardening/NullPlasticMaterial.h"

namespace {
// One law, built on first use and living until the program ends, so the references given to the
// base constructor stay valid.
NullPlasticMaterial &nullLaw() {
    static NullPlasticMaterial law(-1);
    return law;
}
}  // namespace

Kinematic2D02::Kinematic2D02(int tag, double minIso, YieldSurface_BC &lim, PlasticHardeningMaterial &kinX,
                             PlasticHardeningMaterial &kinY, int algo, double resFact, double appFact, double dir)
    : BkStressLimSurface2D(tag, -1, minIso, 0.0, 1.0, lim, kinX, kinY, nullLaw(), nullLaw(), nullLaw(), nullLaw(),
                           algo, resFact, appFact, dir) {}

YS_Evolution *Kinematic2D02::getCopy() {
    return new Kinematic2D02(getTag(), minIsoFactor, *limSurface, *kinMatX, *kinMatY, resAlgo, resFactor, appFactor,
                             defaultDirection);
}
