/*
 * Specialises the four-point pinching law so that strength damage depends on a yield strain read
 * off the positive backbone. The constructor finds that strain once, after the base class is
 * initialised. updateDamage takes the stiffness and reloading indices from the shared demand
 * terms, computes the strength index itself, adds energy terms and applies the limits.
 */
#include "material/uniaxial/hysteretic/ShearPanelMaterial.h"

#include <cmath>

ShearPanelMaterial::ShearPanelMaterial(int tag, const double b[16], const double ratios[6], const double damage[15],
                                       double gE, double yieldStress)
    : FourPointPinchingMaterial(tag, 40), YieldStress(yieldStress) {
    initialize(b, ratios, damage, gE);
    // Inverse interpolation on the second or third backbone segment. With points (10, 1) and (20,
    // 3) as (stress, strain) and YieldStress = 15, the slope is 5 and the yield strain 1 + 5/5 =
    // 2. A YieldStress at or below s1, or above s3, leaves yieldStrain at 0, which switches off
    // the demand part of gammaF.
    const double s1 = b[0], e1 = b[1], s2 = b[2], e2 = b[3], s3 = b[4], e3 = b[5];
    if (s1 < YieldStress && YieldStress < s2)
        yieldStrain = e1 + (YieldStress - s1) / ((s2 - s1) / (e2 - e1));
    else if (s2 <= YieldStress && YieldStress <= s3)
        yieldStrain = e2 + (YieldStress - s2) / ((s3 - s2) / (e3 - e2));
}

ShearPanelMaterial *ShearPanelMaterial::symmetric(int tag, const double positive[8], const double ratios[3],
                                                  const double damage[15], double gE, double yieldStress) {
    double b[16], r[6];
    mirror(positive, ratios, b, r);
    return new ShearPanelMaterial(tag, b, r, damage, gE, yieldStress);
}

void ShearPanelMaterial::updateDamage(double u, double) {
    if (beyondUltimate(u))
        return;
    const double L = envelopeLimit();
    if (!(T.energy < energyLimit)) {
        exhaustedEnergy(L);
        return;
    }
    // demandTerms also yields a strength term, which is dropped here.
    double unusedF;
    demandTerms(demandRatio(), T.gammaK, T.gammaD, unusedF);
    const double umax = std::fmax(T.maxDemand, -T.minDemand), uult = ultimateStrain();
    if (yieldStrain == 0.0)
        T.gammaF = 0.0;
    else if (umax >= yieldStrain)
        T.gammaF = (gammaFLimit * uult / (uult - yieldStrain)) * demandRatio() -
                   gammaFLimit * yieldStrain * uult / (uult - yieldStrain);
    // below the yield strain the strength damage stays the committed one
    if (T.energy > recoverableEnergy) {
        // With energy 30, recoverable energy 10 and limit 100, x is 0.2.
        const double x = (T.energy - recoverableEnergy) / energyLimit;
        T.gammaK += term(gammaK2, x, gammaK4);
        T.gammaD += term(gammaD2, x, gammaD4);
        T.gammaF += term(gammaF2, x, gammaF4);
    }
    applyLimits(L);
}

UniaxialMaterial *ShearPanelMaterial::getCopy() {
    double ratios[6], damage[15];
    parameterArrays(ratios, damage);
    auto *copy = new ShearPanelMaterial(getTag(), backbone, ratios, damage, gammaE, YieldStress);
    copyStateTo(*copy);
    return copy;
}

void ShearPanelMaterial::Print(TVL_Stream &s, int) { printState(s, "ShearPanelMaterial, tag: "); }
