/*
 * Turns a strain history into stress and tangent for a pinched hysteresis law with damage. Each
 * trial starts again from the committed state C: setTrialStrain copies it into T, selectBranch
 * picks the elastic line, a backbone or a four-point path, and the stress is read from that branch
 * before updateDamage sets new damage indices. Those indices do not alter the stress of the same
 * trial; they act once commitState has copied T into C, at a later reversal or through the
 * enlarged demand strains. initialize must run before the first trial, because it builds the
 * envelope that the other methods divide by.
 */
#include "material/uniaxial/hysteretic/FourPointPinchingMaterial.h"

#include <algorithm>
#include <cmath>

#include "channel/Channel.h"
#include "core/TVL_Stream.h"

// Only zeroes the arrays. The ratios and damage constants hold no value until a derived class
// calls initialize, and a trial before that would compute 0/0 for the elastic slope.
FourPointPinchingMaterial::FourPointPinchingMaterial(int tag, int classTag) : UniaxialMaterial(tag, classTag) {
    std::fill(backbone, backbone + 16, 0.0);
    std::fill(posEnvStrain, posEnvStrain + 6, 0.0);
    std::fill(posEnvStress, posEnvStress + 6, 0.0);
    std::fill(negEnvStrain, negEnvStrain + 6, 0.0);
    std::fill(negEnvStress, negEnvStress + 6, 0.0);
    std::fill(pathStrain, pathStrain + 4, 0.0);
    std::fill(pathStress, pathStress + 4, 0.0);
}

// Strains sit at the odd positions of each stress-strain pair. The comparisons are written negated
// so that a NaN strain is rejected too.
bool FourPointPinchingMaterial::backboneStrainsSigned(const double b[16]) {
    for (int i = 0; i < 4; i++)
        if (!(b[2 * i + 1] > 0.0) || !(b[8 + 2 * i + 1] < 0.0))
            return false;
    return true;
}

// Stress and strain both change sign, so a point (10, 0.01) becomes (-10, -0.01). The ratios keep
// their sign because they multiply stresses and strains that are already signed.
void FourPointPinchingMaterial::mirror(const double positive[8], const double positiveRatios[3], double b[16],
                                       double ratios[6]) {
    for (int i = 0; i < 8; i++) {
        b[i] = positive[i];
        b[8 + i] = -positive[i];
    }
    for (int i = 0; i < 3; i++)
        ratios[i] = ratios[3 + i] = positiveRatios[i];
}

void FourPointPinchingMaterial::initialize(const double values[16], const double ratios[6], const double damage[15],
                                           double gE) {
    std::copy(values, values + 16, backbone);
    rDispP = ratios[0];
    rForceP = ratios[1];
    uForceP = ratios[2];
    rDispN = ratios[3];
    rForceN = ratios[4];
    uForceN = ratios[5];
    // The pointer table must list the constants in the same order as the array in parameterArrays,
    // or values read back there and passed on to initialize would land in the wrong constants.
    double *g[15] = {&gammaK1, &gammaK2, &gammaK3, &gammaK4, &gammaKLimit, &gammaD1, &gammaD2, &gammaD3,
                     &gammaD4, &gammaDLimit, &gammaF1, &gammaF2, &gammaF3, &gammaF4, &gammaFLimit};
    for (int i = 0; i < 15; i++)
        *g[i] = damage[i];
    gammaE = gE;
    // The envelope comes first: revertToStart takes the initial tangent, bounds and demands from
    // it.
    buildEnvelope();
    revertToStart();
}

// The backbone and gammaE are not part of these two arrays, so a caller that rebuilds a material
// has to pass them to initialize separately.
void FourPointPinchingMaterial::parameterArrays(double ratios[6], double damage[15]) const {
    const double r[6] = {rDispP, rForceP, uForceP, rDispN, rForceN, uForceN};
    const double g[15] = {gammaK1, gammaK2, gammaK3, gammaK4, gammaKLimit, gammaD1, gammaD2, gammaD3,
                          gammaD4, gammaDLimit, gammaF1, gammaF2, gammaF3, gammaF4, gammaFLimit};
    std::copy(r, r + 6, ratios);
    std::copy(g, g + 15, damage);
}

// Six points per side: the elastic point u0 (a ten-thousandth of the larger first strain, on the
// stiffer first slope), the four given points and an extension to 1e6 times the fourth strain.
void FourPointPinchingMaterial::buildEnvelope() {
    const double *p = backbone, *n = backbone + 8;
    const double k = std::fmax(p[0] / p[1], n[0] / n[1]);
    // First strains of 0.01 and -0.02 give u0 = 2e-6 on both sides. With the shared slope k the
    // elastic range is therefore symmetric even when the backbone is not.
    const double u0 = p[1] > -n[1] ? 1.0e-4 * p[1] : -1.0e-4 * n[1];
    posEnvStrain[0] = u0;
    posEnvStress[0] = u0 * k;
    negEnvStrain[0] = -u0;
    negEnvStress[0] = -u0 * k;
    for (int i = 0; i < 4; i++) {
        posEnvStress[i + 1] = p[2 * i];
        posEnvStrain[i + 1] = p[2 * i + 1];
        negEnvStress[i + 1] = n[2 * i];
        negEnvStrain[i + 1] = n[2 * i + 1];
    }
    posEnvStrain[5] = 1.0e6 * p[7];
    negEnvStrain[5] = 1.0e6 * n[7];
    // A rising last segment is continued at its own slope. A flat or falling one instead creeps up
    // to 1.1 times the fourth stress: falling from 12 to 10 gives 11 at the far end. The third and
    // fourth strains must differ, since their difference is the divisor.
    const double k4p = (p[6] - p[4]) / (p[7] - p[5]);
    posEnvStress[5] = k4p > 0.0 ? p[6] + k4p * (posEnvStrain[5] - p[7]) : 1.1 * p[6];
    const double k4n = (n[6] - n[4]) / (n[7] - n[5]);
    negEnvStress[5] = k4n > 0.0 ? n[6] + k4n * (negEnvStrain[5] - n[7]) : 1.1 * n[6];

    // The stiffnesses that damage later softens are secants to the first given point, one per
    // side, and not the common slope k of the elastic range.
    kPos = posEnvStress[1] / posEnvStrain[1];
    kNeg = negEnvStress[1] / negEnvStrain[1];

    double energyPos = 0.5 * posEnvStrain[0] * posEnvStress[0];
    double energyNeg = 0.5 * negEnvStrain[0] * negEnvStress[0];
    // Trapezoids under the envelope from the elastic point to the fourth given point. The far
    // extension is left out, as its huge strain would swamp the sum. The larger side, times
    // gammaE, becomes the energy limit.
    for (int j = 0; j < 4; j++) {
        energyPos += 0.5 * (posEnvStress[j] + posEnvStress[j + 1]) * (posEnvStrain[j + 1] - posEnvStrain[j]);
        energyNeg += 0.5 * (negEnvStress[j] + negEnvStress[j + 1]) * (negEnvStrain[j + 1] - negEnvStrain[j]);
    }
    energyLimit = gammaE * std::fmax(energyPos, energyNeg);
}

// Backbone stress on the segment that holds the strain (a flat segment stays flat).
double FourPointPinchingMaterial::posEnvlpStress(double u) const {
    // The stresses are the damaged ones of the trial, the strains the undamaged ones. A strain
    // below the first point extends the first segment, and one beyond the last point extends the
    // last.
    const double *E = posEnvStrain, *D = T.posStressDamaged;
    for (int i = 0; i < 5; i++)
        if (u <= E[i + 1])
            return D[i] + (u - E[i]) * (D[i + 1] - D[i]) / (E[i + 1] - E[i]);
    return D[5] + (u - E[5]) * (D[5] - D[4]) / (E[5] - E[4]);
}

// Backbone tangent: the first non-zero slope from the segment holding the strain on.
double FourPointPinchingMaterial::posEnvlpTangent(double u) const {
    const double *E = posEnvStrain, *D = T.posStressDamaged;
    for (int i = 0; i < 5; i++) {
        if (u <= E[i + 1]) {
            const double k = (D[i + 1] - D[i]) / (E[i + 1] - E[i]);
            // On a flat segment the result is the slope of a later segment, so it is not the
            // derivative of the stress there. The extension has a slope of its own unless the
            // fourth stress or the remaining strength is zero, which keeps the tangent from
            // vanishing.
            if (k != 0.0)
                return k;
        }
    }
    return (D[5] - D[4]) / (E[5] - E[4]);
}

// The negative strains run downward from index 0 to 5, so the test is reversed and the
// interpolation starts from the outer end of the segment.
double FourPointPinchingMaterial::negEnvlpStress(double u) const {
    const double *E = negEnvStrain, *N = T.negStressDamaged;
    for (int i = 0; i < 5; i++)
        if (u >= E[i + 1])
            return N[i + 1] + (u - E[i + 1]) * (N[i] - N[i + 1]) / (E[i] - E[i + 1]);
    return N[5] + (u - E[5]) * (N[4] - N[5]) / (E[4] - E[5]);
}

double FourPointPinchingMaterial::negEnvlpTangent(double u) const {
    const double *E = negEnvStrain, *N = T.negStressDamaged;
    for (int i = 0; i < 5; i++) {
        if (u >= E[i + 1]) {
            const double k = (N[i] - N[i + 1]) / (E[i] - E[i + 1]);
            if (k != 0.0)
                return k;
        }
    }
    return (N[4] - N[5]) / (E[4] - E[5]);
}

int FourPointPinchingMaterial::setTrialStrain(double u, double) {
    // Starting from C makes a trial independent of earlier trials in the same step, so iterations
    // do not pile up energy or repeat a reversal.
    T = C;
    T.strain = u;
    double du = u - C.strain;
    // Steps smaller than 1e-12 count as no movement, so rounding noise cannot trigger a reversal
    // or add energy. The strain itself is still stored as given.
    if (du > -1.0e-12 && du < 1.0e-12)
        du = 0.0;
    strainIncrement = du;
    // Must precede the switch: it sets the state, the end points of the path and the damaged
    // backbones that the cases read.
    selectBranch(u, du);

    switch (T.state) {
    case 0:
        T.tangent = posEnvStress[0] / posEnvStrain[0];
        T.stress = T.tangent * u;
        break;
    case 1:
        T.stress = posEnvlpStress(u);
        T.tangent = posEnvlpTangent(u);
        break;
    case 2:
        T.stress = negEnvlpStress(u);
        T.tangent = negEnvlpTangent(u);
        break;
    case 3:
        // In state 3 the high end is the reversal point, so its sign tells which side's damaged
        // stiffness governs the unloading. State 4 does the same with its low end.
        unloadStiffness = T.highStrain >= 0.0 ? T.kPosDamaged : T.kNegDamaged;
        buildNegativePath();
        pathLookup(u, T.stress, T.tangent);
        break;
    default:
        unloadStiffness = T.lowStrain >= 0.0 ? T.kPosDamaged : T.kNegDamaged;
        buildPositivePath();
        pathLookup(u, T.stress, T.tangent);
        break;
    }
    // The elastic triangle s^2 / (2k) that unloading to zero stress would give back, with the
    // stiffness of the side the strain is on.
    recoverableEnergy = 0.5 * T.stress * T.stress / (u > 0.0 ? T.kPosDamaged : T.kNegDamaged);
    // Trapezoid between committed and trial stress. Going from 4 to 6 over an increment of 0.01
    // adds 0.05.
    T.energy = C.energy + 0.5 * (T.stress + C.stress) * du;
    updateDamage(u, du);
    return 0;
}

// At a reversal the stiffness and strength damage of the last commit are applied: toward the
// positive side they soften the negative unloading stiffness and scale the positive backbone.
void FourPointPinchingMaterial::applyDamageTowardPositive() {
    // The applied values are stored besides the scaled results because commitState rebuilds both
    // sides from them. With gammaF = 0.2 a backbone stress of 10 becomes 8.
    T.gammaFApplied = C.gammaF;
    for (int i = 0; i < 6; i++)
        T.posStressDamaged[i] = (1.0 - T.gammaFApplied) * posEnvStress[i];
    T.gammaKApplied = C.gammaK;
    T.kNegDamaged = (1.0 - T.gammaKApplied) * kNeg;
}

// Scales the negative backbone, which lies ahead, and softens the positive stiffness, along which
// the material unloads on its way there.
void FourPointPinchingMaterial::applyDamageTowardNegative() {
    T.gammaFApplied = C.gammaF;
    for (int i = 0; i < 6; i++)
        T.negStressDamaged[i] = (1.0 - T.gammaFApplied) * negEnvStress[i];
    T.gammaKApplied = C.gammaK;
    T.kPosDamaged = (1.0 - T.gammaKApplied) * kPos;
}

// From the committed point toward the damaged positive target (state 4), or the mirror (state 3).
void FourPointPinchingMaterial::enterPositivePath() {
    // The damage has to be applied first, since the target stress below is read from the damaged
    // positive backbone. The path starts at the committed point, not at the trial strain, which
    // may already lie well along it.
    applyDamageTowardPositive();
    T.state = 4;
    T.lowStrain = C.strain;
    T.lowStress = C.stress;
    T.highStrain = maxDemandDamaged;
    T.highStress = posEnvlpStress(maxDemandDamaged);
}

void FourPointPinchingMaterial::enterNegativePath() {
    applyDamageTowardNegative();
    T.state = 3;
    T.lowStrain = minDemandDamaged;
    T.lowStress = negEnvlpStress(minDemandDamaged);
    T.highStrain = C.strain;
    T.highStress = C.stress;
}

void FourPointPinchingMaterial::selectBranch(double u, double du) {
    // Same direction as the last commit and still inside the strain bounds of the branch: nothing
    // changes. This also keeps a path's end points fixed while it is being followed.
    if (T.lowStrain <= u && u <= T.highStrain && du * CstrainRate > 0.0)
        return;
    // The array passed in only supplies the end stresses stored in T. In state 1 the stress itself
    // comes from T.posStressDamaged, whichever array is given here.
    auto positiveBackbone = [this](const double *stress) {
        T.state = 1;
        T.lowStrain = posEnvStrain[0];
        T.lowStress = stress[0];
        T.highStrain = posEnvStrain[5];
        T.highStress = stress[5];
    };
    auto negativeBackbone = [this](const double *stress) {
        T.state = 2;
        T.lowStrain = negEnvStrain[5];
        T.lowStress = stress[5];
        T.highStrain = negEnvStrain[0];
        T.highStress = stress[0];
    };
    switch (T.state) {
    case 0:
        if (u > T.highStrain)
            positiveBackbone(posEnvStress);
        else if (u < T.lowStrain)
            negativeBackbone(negEnvStress);
        break;
    case 1:  // reversal on the positive backbone
        if (du < 0.0) {
            // u - du is the committed strain, that is the reversal point. The demand ends as the
            // largest of its old value, this strain and the damaged demand: 0.015, 0.016 and 0.018
            // give 0.018.
            if (C.strain > T.maxDemand)
                T.maxDemand = u - du;
            if (T.maxDemand < maxDemandDamaged)
                T.maxDemand = maxDemandDamaged;
            // A step that stays short of the negative target follows the path toward it. One that
            // jumps past the target in a single increment skips the path and lands on the damaged
            // negative backbone.
            if (u >= minDemandDamaged) {
                enterNegativePath();
            } else {
                applyDamageTowardNegative();
                negativeBackbone(negEnvStress);
            }
        }
        break;
    case 2:  // reversal on the negative backbone
        if (du > 0.0) {
            if (C.strain < T.minDemand)
                T.minDemand = C.strain;
            if (T.minDemand > minDemandDamaged)
                T.minDemand = minDemandDamaged;
            if (u <= maxDemandDamaged) {
                enterPositivePath();
            } else {
                applyDamageTowardPositive();
                positiveBackbone(posEnvStress);
            }
        }
        break;
    case 3:
        // Passing the low end means the target has been reached, so the backbone takes over with
        // the damage applied when the path began. Turning back before that starts a path to the
        // other side from the committed point.
        if (u < T.lowStrain) {
            negativeBackbone(T.negStressDamaged);
        } else if (du > 0.0) {
            if (u <= maxDemandDamaged)
                enterPositivePath();
            else
                positiveBackbone(posEnvStress);
        }
        break;
    default:
        if (u > T.highStrain) {
            positiveBackbone(T.posStressDamaged);
        } else if (du < 0.0) {
            if (u < minDemandDamaged)
                negativeBackbone(T.negStressDamaged);
            else
                enterNegativePath();
        }
        break;
    }
}

namespace {

// Puts the inner points at 33% and 67% of both strain and stress, so the three segments share one
// slope. Ends (0, 0) and (3, 30) give (0.99, 9.9) and (2.01, 20.1).
void straight(double *e, double *s) {
    e[1] = e[0] + 0.33 * (e[3] - e[0]);
    e[2] = e[0] + 0.67 * (e[3] - e[0]);
    s[1] = s[0] + 0.33 * (s[3] - s[0]);
    s[2] = s[0] + 0.67 * (s[3] - s[0]);
}

// point i to the middle of its neighbours
void toMiddle(double *e, double *s, int i) {
    e[i] = e[i - 1] + 0.5 * (e[i + 1] - e[i - 1]);
    s[i] = s[i - 1] + 0.5 * (s[i + 1] - s[i - 1]);
}

// the two inner points to a hundredth around their mean stress, on their outer segments
void averageForces(double *e, double *s) {
    // Both outer slopes are needed before the stresses change, because the new strains are found
    // by sliding the points along those segments. A mean stress of 4 gives 3.96 and 4.04, so the
    // middle segment rises slightly.
    const double s01 = (s[1] - s[0]) / (e[1] - e[0]);
    const double s23 = (s[3] - s[2]) / (e[3] - e[2]);
    const double a = 0.5 * (s[1] + s[2]);
    const double d = std::fabs(a) / 100.0;
    s[1] = a - d;
    s[2] = a + d;
    e[1] = e[0] + (s[1] - s[0]) / s01;
    e[2] = e[3] - (s[3] - s[2]) / s23;
}

}  // namespace

// Point 0 is the target on the negative side and point 3 the reversal point, as the path is stored
// by increasing strain although it is travelled downward. Point 2 ends the unloading and point 1
// starts the final reloading. Both are first placed from the ratios and then corrected until the
// path can be followed.
void FourPointPinchingMaterial::buildNegativePath() {
    double *e = pathStrain, *s = pathStress;
    e[0] = T.lowStrain;
    s[0] = T.lowStress;
    e[3] = T.highStrain;
    s[3] = T.highStress;
    const double *N = T.negStressDamaged;
    const double kmax = std::fmax(unloadStiffness, T.kNegDamaged);
    const bool pastPoint3 = T.minDemand < negEnvStrain[3];
    // Both ends lie on the same side of zero strain, so there is no crossing to pinch.
    if (e[0] * e[3] >= 0.0) {
        straight(e, s);
        finishPath();
        return;
    }
    e[1] = T.lowStrain * rDispN;
    // The stresses are negative, so fmin picks the larger magnitude. The factor 1.000001 puts s[1]
    // just below s[2] for a uForceN between 0 and 1, which keeps the middle segment rising.
    if (rForceN - uForceN > 1e-8)
        s[1] = T.lowStress * rForceN;
    else
        s[1] = std::fmin(uForceN * (pastPoint3 ? T.lowStress : N[3]) * 1.000001, N[4] * 1.000001);
    // Reloading may not be steeper than the damaged stiffness. With target (-0.02, -10), s[1] = -5
    // and stiffness 1000, a point at -0.016 would give slope 1250 and is moved to -0.015.
    if ((s[1] - s[0]) / (e[1] - e[0]) > T.kNegDamaged)
        e[1] = T.lowStrain + (s[1] - s[0]) / T.kNegDamaged;
    // The correction can push point 1 beyond the reversal point, which leaves no room for a
    // pinched shape.
    if (e[1] > e[3]) {
        straight(e, s);
        finishPath();
        return;
    }
    s[2] = uForceN * (pastPoint3 ? N[4] : N[3]);
    // Follows the unloading stiffness from the reversal point down to s[2]. From (0.02, 10) to -2
    // at stiffness 2000 this gives 0.02 - 12/2000 = 0.014.
    e[2] = T.highStrain - (T.highStress - s[2]) / unloadStiffness;
    const double s12 = (s[2] - s[1]) / (e[2] - e[1]);
    // Repairs in order: an unloading end beyond the reversal point moves to the middle of its
    // neighbours, and too steep a middle segment makes the path straight. If the middle segment
    // runs backward or falls, the point on the wrong side of zero strain is moved, or both
    // stresses are drawn to their mean when neither is.
    if (e[2] > e[3]) {
        toMiddle(e, s, 2);
    } else if (s12 > kmax) {
        straight(e, s);
    } else if (e[2] < e[1] || s12 < 0.0) {
        if (e[2] < 0.0)
            toMiddle(e, s, 2);
        else if (e[1] > 0.0)
            toMiddle(e, s, 1);
        else
            averageForces(e, s);
    }
    finishPath();
    // Done after finishPath, which may rewrite the inner points. For a negative s[2] the new s[1]
    // lies 2% lower, for example -2.04 under -2.
    if (pathAdditions && s[2] <= s[1])
        s[1] = 1.02 * s[2];
}

// Mirrors buildNegativePath with the roles of the points exchanged: point 0 is the reversal point,
// point 1 ends the unloading, point 2 starts the final reloading and point 3 is the target.
void FourPointPinchingMaterial::buildPositivePath() {
    double *e = pathStrain, *s = pathStress;
    e[0] = T.lowStrain;
    s[0] = T.lowStress;
    e[3] = T.highStrain;
    s[3] = T.highStress;
    const double *D = T.posStressDamaged;
    const double kmax = std::fmax(unloadStiffness, T.kPosDamaged);
    const bool pastPoint3 = T.maxDemand > posEnvStrain[3];
    if (e[0] * e[3] >= 0.0) {
        straight(e, s);
        finishPath();
        return;
    }
    e[2] = T.highStrain * rDispP;
    if (uForceP == 0.0 || rForceP - uForceP > 1e-8)
        s[2] = T.highStress * rForceP;
    else
        s[2] = std::fmax(uForceP * (pastPoint3 ? T.highStress : D[3]) * 1.000001, D[4] * 1.000001);
    // Keeps the last segment no steeper than the damaged stiffness by moving point 2 away from the
    // target. The check after it catches a point pushed behind the reversal point.
    if ((s[3] - s[2]) / (e[3] - e[2]) > T.kPosDamaged)
        e[2] = T.highStrain - (s[3] - s[2]) / T.kPosDamaged;
    if (e[2] < e[0]) {
        straight(e, s);
        finishPath();
        return;
    }
    // Once the demand has passed the third given strain, the unloading level follows the fourth
    // backbone stress instead of the third.
    s[1] = uForceP * (pastPoint3 ? D[4] : D[3]);
    e[1] = T.lowStrain + (s[1] - T.lowStress) / unloadStiffness;
    const double s12 = (s[2] - s[1]) / (e[2] - e[1]);
    if (e[1] < e[0]) {
        toMiddle(e, s, 1);
    } else if (s12 > kmax) {
        straight(e, s);
    } else if (e[1] > e[2] || s12 < 0.0) {
        if (e[1] > 0.0)
            toMiddle(e, s, 1);
        else if (e[2] < 0.0)
            toMiddle(e, s, 2);
        else
            averageForces(e, s);
    }
    finishPath();
    if (pathAdditions && s[2] <= s[1])
        s[2] = 1.02 * s[1];
}

// A path that goes back in strain or stress becomes straight; a straight path flatter than the
// secant of its first point bends through the origin.
void FourPointPinchingMaterial::finishPath() {
    double *e = pathStrain, *s = pathStress;
    const double c = s[0] / e[0];
    // The slope stays zero until a backward segment has been straightened, so a path that arrives
    // here rising throughout is left as it is.
    double slope = 0.0;
    for (int i = 0; i < 3; i++) {
        const bool backward = e[i + 1] - e[i] < 0.0 || s[i + 1] - s[i] < 0.0;
        if (backward) {
            straight(e, s);
            slope = (s[3] - s[0]) / (e[3] - e[0]);
        }
        // Straightened ends (-0.01, -10) and (0.03, 10) have slope 500, below the secant 1000 of
        // the first point. The inner points then become (0, 0) and (0.015, 5).
        if (slope > 1e-8 && slope < c) {
            e[1] = 0.0;
            s[1] = 0.0;
            e[2] = e[3] / 2.0;
            s[2] = s[3] / 2.0;
        }
        if (backward)
            break;
    }
}

void FourPointPinchingMaterial::pathLookup(double u, double &stress, double &tangent) const {
    const double *e = pathStrain, *s = pathStress;
    double k = 0.0, f = 0.0;
    // There is no early exit: the last segment that starts at or below u wins, so a strain beyond
    // the final point extends the last segment.
    for (int i = 0; i < 3; i++) {
        if (e[i] <= u) {
            k = (s[i + 1] - s[i]) / (e[i + 1] - e[i]);
            f = s[i] + (u - e[i]) * k;
        }
    }
    // The slope is zero either because u lies below the first point, where the first segment is
    // extended, or because the matching segment is flat. In the flat case both stress and tangent
    // come from the last segment's line.
    if (k == 0.0) {
        const int i = e[0] <= u ? 2 : 0;
        k = (s[i + 1] - s[i]) / (e[i + 1] - e[i]);
        f = s[i] + (u - e[i]) * k;
    }
    tangent = k;
    stress = f;
}

// Index 4 is the fourth given point; index 5 would be the far extension.
double FourPointPinchingMaterial::ultimateStrain() const { return std::fmax(posEnvStrain[4], -negEnvStrain[4]); }

double FourPointPinchingMaterial::demandRatio() const {
    return std::fmax(T.maxDemand, -T.minDemand) / ultimateStrain();
}

double FourPointPinchingMaterial::envelopeLimit() const {
    // Each ratio is the secant to the damaged backbone at the demand strain over the initial
    // stiffness. The larger one counts, so the less softened side sets the limit: 0.4 and 0.7 give
    // 1 - 0.7 = 0.3. The demands start at the first backbone strains, so they are not zero as
    // divisors.
    const double kmin = std::fmax(posEnvlpStress(T.maxDemand) / T.maxDemand / kPos,
                                  negEnvlpStress(T.minDemand) / T.minDemand / kNeg);
    return std::fmax(1.0 - kmin, 0.0);
}

// The common exponents 1 and 0 skip the power (x^1 = x and x^0 = 1 exactly, as pow gives them).
double FourPointPinchingMaterial::term(double coefficient, double base, double exponent) {
    if (coefficient == 0.0)
        return 0.0;
    if (exponent == 1.0)
        return coefficient * base;
    if (exponent == 0.0)
        return coefficient;
    return coefficient * std::pow(base, exponent);
}

void FourPointPinchingMaterial::demandTerms(double a, double &k, double &d, double &f) const {
    // The powers depend only on a and the damage constants, so they are reused while the demand
    // stands still. The initial key of -1 matches no demand ratio, which forces the first
    // evaluation.
    if (a != cachedUmax) {
        cachedUmax = a;
        cachedK = term(gammaK1, a, gammaK3);
        cachedD = term(gammaD1, a, gammaD3);
        cachedF = term(gammaF1, a, gammaF3);
    }
    k = cachedK;
    d = cachedD;
    f = cachedF;
}

void FourPointPinchingMaterial::applyLimits(double L) {
    T.gammaK = std::fmin(std::fmin(T.gammaK, gammaKLimit), L);
    T.gammaD = std::fmin(T.gammaD, gammaDLimit);
    T.gammaF = std::fmin(T.gammaF, gammaFLimit);
}

// Sets the indices straight to their limits whatever their present values, with the stiffness
// index still held to L.
void FourPointPinchingMaterial::exhaustedEnergy(double L) {
    T.gammaK = std::fmin(L, gammaKLimit);
    T.gammaD = gammaDLimit;
    T.gammaF = gammaFLimit;
}

int FourPointPinchingMaterial::commitState() {
    // selectBranch uses only the sign of this value to recognise a reversal. An increment within
    // 1e-12 has no reliable sign, so TstrainRate is taken instead.
    CstrainRate = (strainIncrement > 1e-12 || strainIncrement < -1e-12) ? strainIncrement : TstrainRate;
    C = T;
    // A reversal updates one stiffness and one backbone in T. Here both sides are rebuilt from the
    // applied indices, so the next trial starts with the same damage on each.
    C.kPosDamaged = (1.0 - C.gammaKApplied) * kPos;
    C.kNegDamaged = (1.0 - C.gammaKApplied) * kNeg;
    // Uses the new gammaD at once: a demand of 0.02 with gammaD = 0.1 moves the next reloading
    // target to 0.022.
    maxDemandDamaged = (1.0 + C.gammaD) * C.maxDemand;
    minDemandDamaged = (1.0 + C.gammaD) * C.minDemand;
    for (int i = 0; i < 6; i++) {
        C.posStressDamaged[i] = (1.0 - C.gammaFApplied) * posEnvStress[i];
        C.negStressDamaged[i] = (1.0 - C.gammaFApplied) * negEnvStress[i];
    }
    return 0;
}

// The damaged demands need no restoring, since a trial reads them but does not change them.
int FourPointPinchingMaterial::revertToLastCommit() {
    T = C;
    TstrainRate = CstrainRate;
    return 0;
}

// Needs a built envelope. The elastic bounds are the two points at u0, while the demands start at
// the first given points, so even an early reversal aims at least that far. T is copied last so
// that both states agree.
int FourPointPinchingMaterial::revertToStart() {
    C = State();
    C.tangent = posEnvStress[0] / posEnvStrain[0];
    C.lowStrain = negEnvStrain[0];
    C.lowStress = negEnvStress[0];
    C.highStrain = posEnvStrain[0];
    C.highStress = posEnvStress[0];
    C.minDemand = negEnvStrain[1];
    C.maxDemand = posEnvStrain[1];
    C.kPosDamaged = kPos;
    C.kNegDamaged = kNeg;
    std::copy(posEnvStress, posEnvStress + 6, C.posStressDamaged);
    std::copy(negEnvStress, negEnvStress + 6, C.negStressDamaged);
    maxDemandDamaged = C.maxDemand;
    minDemandDamaged = C.minDemand;
    TstrainRate = CstrainRate = 0.0;
    strainIncrement = 0.0;
    T = C;
    return 0;
}

// Copies history only. The other material must already have been through initialize, and not after
// this call, because initialize ends in revertToStart and would wipe what is copied here.
void FourPointPinchingMaterial::copyStateTo(FourPointPinchingMaterial &other) const {
    other.T = T;
    other.C = C;
    other.TstrainRate = 0.0;
    other.CstrainRate = CstrainRate;
    other.maxDemandDamaged = maxDemandDamaged;
    other.minDemandDamaged = minDemandDamaged;
    other.strainIncrement = strainIncrement;
    other.recoverableEnergy = recoverableEnergy;
}

// Prints the trial values, which may differ from the last commit.
void FourPointPinchingMaterial::printState(TVL_Stream &s, const char *title) {
    s << title << getTag() << "\n";
    s << "strain: " << T.strain << "\n";
    s << "stress: " << T.stress << "\n";
    s << "state: " << T.state << "\n";
}

int FourPointPinchingMaterial::sendSelf(int, Channel &theChannel) {
    const int classTag = getClassTag();
    // The class tag only selects the name passed along with the refusal; no state is put on the
    // channel.
    const char *name = classTag == 18 ? "Pinching4Material" : classTag == 40 ? "ShearPanelMaterial" : "BarSlipMaterial";
    return theChannel.refuseRecord("uniaxialMaterial", getTag(), name, "it has no record");
}
