/*
 * Adds damage to a four-point pinching law whose base class holds the backbone, the ratios and the
 * trial and committed states. updateDamage rewrites the trial indices from demand plus an energy
 * or a cycle term, then limits them. Copies are built from the parameters first and given the
 * history afterwards.
 */
#include "material/uniaxial/hysteretic/Pinching4Material.h"

#include <cmath>

Pinching4Material::Pinching4Material(int tag, const double b[16], const double ratios[6], const double damage[15],
                                     double gE, int type)
    : FourPointPinchingMaterial(tag, 18), damageType(type) {
    initialize(b, ratios, damage, gE);
}

Pinching4Material *Pinching4Material::symmetric(int tag, const double positive[8], const double ratios[3],
                                                const double damage[15], double gE, int type) {
    // The caller owns the returned object.
    double b[16], r[6];
    mirror(positive, ratios, b, r);
    return new Pinching4Material(tag, b, r, damage, gE, type);
}

void Pinching4Material::updateDamage(double u, double du) {
    const double umax = std::fmax(T.maxDemand, -T.minDemand);
    // Counting from the committed value keeps repeated trials from adding up. A full cycle of
    // amplitude umax travels 4 umax: going from 0 to umax = 0.02 adds 0.02/0.08 = 0.25.
    T.cycleCount = C.cycleCount + std::fabs(du) / (4.0 * umax);
    if (beyondUltimate(u))
        return;  // the indices stay at their committed values
    const double L = envelopeLimit();
    if (!(T.energy < energyLimit)) {
        exhaustedEnergy(L);
        return;
    }
    demandTerms(demandRatio(), T.gammaK, T.gammaD, T.gammaF);
    // A negative x means no second term, as when the energy is still recoverable.
    double x = -1.0;
    if (damageType == 0 && T.energy > recoverableEnergy)
        x = (T.energy - recoverableEnergy) / energyLimit;
    else if (damageType == 1)
        x = T.cycleCount;
    if (x >= 0.0) {
        T.gammaK += term(gammaK2, x, gammaK4);
        T.gammaD += term(gammaD2, x, gammaD4);
        T.gammaF += term(gammaF2, x, gammaF4);
    }
    applyLimits(L);
}

UniaxialMaterial *Pinching4Material::getCopy() {
    double ratios[6], damage[15];
    parameterArrays(ratios, damage);
    auto *copy = new Pinching4Material(getTag(), backbone, ratios, damage, gammaE, damageType);
    copyStateTo(*copy);
    return copy;
}

void Pinching4Material::Print(TVL_Stream &s, int) { printState(s, "Pinching4Material, tag: "); }
