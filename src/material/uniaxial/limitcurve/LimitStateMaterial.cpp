/*
 * Computes a pinched hysteretic stress from a trilinear backbone and reshapes that backbone when
 * an attached limit curve reports an event. setTrialStrain derives the trial state T from the
 * committed state C, the backbone bb and the unloading factors, so it can be repeated with other
 * strains within a step. commitState copies T to C, checks the curve, alters bb if needed and then
 * refreshes the factors, so a reshaped backbone acts from the next trial on. The points first
 * given stay in construction, from which revertToStart rebuilds bb.
 */
#include "material/uniaxial/limitcurve/LimitStateMaterial.h"

#include <cmath>

#include <cstring>
#include <string>

#include "channel/Channel.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "domain/Information.h"
#include "material/MaterialRecordChecks.h"
#include "material/uniaxial/hysteretic/HystereticMaterial.h"
#include "material/uniaxial/limitcurve/LimitCurve.h"
#include "recorder/MaterialResponse.h"

namespace {
// Factor on the unloading stiffness, at most 1. A peak of 0.04 over a first strain of 0.01 with
// beta 0.5 gives 4^0.5 = 2 and so 0.5; a peak still inside the first branch gives 1. On the
// negative side both arguments are negative and the ratio stays positive.
double degradation(double peak, double rot1, double beta) {
    double k = std::pow(peak / rot1, beta);
    return k < 1.0 ? 1.0 : 1.0 / k;
}
}  // namespace

// The material works on its own copy of the curve, which the destructor deletes. Without a curve
// the type and the degrade option are forced to 0, whatever was passed.
LimitStateMaterial::LimitStateMaterial(int tag, int f, const TrilinearEnvelope &backbone, double px, double py,
                                       double d1, double d2, double b, LimitCurve *curve, int type, int deg)
    : UniaxialMaterial(tag, 1972), form(f), bb(backbone), construction(backbone), pinchX(px), pinchY(py),
      damfc1(d1), damfc2(d2), beta(b), theCurve(curve != nullptr ? curve->getCopy() : nullptr),
      curveType(curve != nullptr ? type : 0), degrade(curve != nullptr ? deg : 0) {
    revertToStart();
}

// Leaves the backbone without usable slopes; recvSelf has to fill the object before it can answer
// a strain.
LimitStateMaterial::LimitStateMaterial()
    : UniaxialMaterial(0, 1972), form(1), pinchX(0.0), pinchY(0.0), damfc1(0.0), damfc2(0.0), beta(0.0),
      theCurve(nullptr), curveType(0), degrade(0) {}

LimitStateMaterial::~LimitStateMaterial() { delete theCurve; }

const char *LimitStateMaterial::invalidInput(const TrilinearEnvelope &backbone, double beta) {
    TrilinearEnvelope b = backbone;
    b.computeSlopes();
    // The tests are written as negated comparisons so that NaN, which fails every ordered
    // comparison, is refused as well.
    if (!(b.E1p > 0.0))
        return "E1p";
    if (!(b.E1n > 0.0))
        return "E1n";
    if (!(b.area() > 0.0))
        return "energyA";
    if (!(beta >= 0.0))
        return "beta";
    // the unloading stiffness falls by (peak/rot1)^-beta
    return b.invalidUnloadingFactor(beta);
}

void LimitStateMaterial::restoreBackbone() {
    bb = construction;
    if (form == 2) {
        // Form 2 puts the second point halfway between the first and third, so both later branches
        // share one slope: (10, 0.01) and (20, 0.05) give (15, 0.03) and a slope of 250 on either
        // side of it.
        bb.mom2p = 0.5 * (bb.mom1p + bb.mom3p);
        bb.rot2p = 0.5 * (bb.rot1p + bb.rot3p);
        bb.mom2n = 0.5 * (bb.mom1n + bb.mom3n);
        bb.rot2n = 0.5 * (bb.rot1n + bb.rot3n);
    }
    energyA = bb.area();
    bb.computeSlopes();
    // Kept apart from bb because modifyEnvelope needs the elastic slope of the backbone as built,
    // even after bb has been reshaped.
    initialE1p = bb.E1p;
    initialE1n = bb.E1n;
}

// The factors change only with the committed peaks (and stay 1 without degradation): the powers
// are taken again only when a peak has moved.
void LimitStateMaterial::updateDegradation() {
    if (beta == 0.0) {
        kp = kn = 1.0;
    kpPeak = knPeak = 0.0;
        return;
    }
    // The reshaping methods set the remembered peaks to NaN, which is unequal to everything, so
    // this test then forces a new factor although the peak has not moved.
    if (C.posPeak != kpPeak) {
        kpPeak = C.posPeak;
        kp = degradation(C.posPeak, bb.rot1p, beta);
    }
    if (C.negPeak != knPeak) {
        knPeak = C.negPeak;
        kn = degradation(C.negPeak, bb.rot1n, beta);
    }
}

// Adds the deformation that belongs to the shed axial load, away from zero. The degrading slope is
// negative: a loss of 10 with slope -1000 turns 0.02 into 0.03 and -0.02 into -0.03. The stress is
// still computed from the unshifted T.strain.
double LimitStateMaterial::getStrain() {
    const double k = theCurve != nullptr ? theCurve->getDegradingSlope() : 1.0;
    return T.strain < 0.0 ? T.strain + loadLoss / k : T.strain - loadLoss / k;
}

double LimitStateMaterial::getTangent() {
    // While an axial curve is at or beyond its capacity, the slope of the degrading branch
    // replaces the hysteretic tangent. The result is written to T, so a following commit stores
    // it.
    if (curveType == 1 && (CstateFlag == 1 || CstateFlag == 2)) {
        if (T.strain > 0.0)
            T.tangent = T.strain > bb.rot3p ? bb.E1p * 1.0e-9 : bb.E3p;
        else
            T.tangent = T.strain < bb.rot3n ? bb.E1p * 1.0e-9 : bb.E3n;
    }
    return T.tangent;
}

int LimitStateMaterial::setTrialStrain(double strain, double) {
    T.posPeak = C.posPeak;
    T.negPeak = C.negPeak;
    T.posZero = C.posZero;
    T.negZero = C.negZero;
    T.energy = C.energy;
    T.strain = strain;
    T.direction = C.direction;
    const double dStrain = strain - C.strain;
    // Direction 0 means no step has been taken yet, 1 is towards positive strain and 2 towards
    // negative. A first step of zero counts as positive.
    if (T.direction == 0)
        T.direction = dStrain < 0.0 ? 2 : 1;

    // Strains at or beyond a committed peak follow the backbone and move that peak; only strains
    // strictly between the peaks take the unloading and reloading rules.
    if (strain >= C.posPeak) {
        T.posPeak = strain;
        T.tangent = bb.posEnvTangent(strain);
        T.stress = bb.posEnvStress(strain);
    } else if (strain <= C.negPeak) {
        T.negPeak = strain;
        T.tangent = bb.negEnvTangent(strain);
        T.stress = bb.negEnvStress(strain);
    } else if (dStrain < 0.0) {
        loadNegative(dStrain);
    } else if (dStrain > 0.0) {
        loadPositive(dStrain);
    } else {  // at the committed strain inside the envelope: the committed answer
        T.stress = C.stress;
        T.tangent = C.tangent;
    }
    // Trapezoidal work of the step, always added to the committed energy so that repeated trials
    // do not accumulate. The damage factors read it at the next reversal.
    T.energy = C.energy + 0.5 * (C.stress + T.stress) * dStrain;
    return 0;
}

// Handles a step towards positive strain between the peaks. A reversal first fixes where unloading
// reaches zero and how far the target peak moves out; the stress then comes from unloading, a
// stress-free gap, the pinching line or the final reloading line, in order of rising strain.
void LimitStateMaterial::loadPositive(double dStrain) {
    if (T.direction == 2) {
        T.direction = 1;
        if (C.stress <= 0.0) {
            const double Eun = bb.E1n * kn;
            // Strain at which the unloading line reaches zero stress: from (-0.02, -10) with
            // stiffness 1000 it is -0.01.
            T.negZero = C.strain - C.stress / Eun;
            double factor = 1.0;
            // Damage counts only after the negative side has passed its first backbone point. The
            // recoverable elastic part is taken off the energy: if the rest is half of energyA and
            // damfc2 is 0.1, the factor is 1.05 and a target of 0.02 moves to 0.021.
            if (C.negPeak < bb.rot1n) {
                factor = 1.0 + damfc2 * (C.energy - 0.5 * C.stress * C.stress / Eun) / energyA;
                // Exact equality is meant: a step on the backbone stores the same strain as both
                // peak and current strain, so this part applies only to a reversal straight from
                // the peak.
                if (C.strain == C.negPeak)
                    factor += damfc1 * (C.posPeak / bb.rot1p - 1.0);
            }
            T.posPeak = C.posPeak * factor;
        }
    }
    T.direction = 1;
    // The target lies at least at the first backbone point, so a side that has hardly been loaded
    // is still aimed at a point with stress.
    if (T.posPeak <= bb.rot1p)
        T.posPeak = bb.rot1p;
    if (degrade == 1 && T.posPeak < std::fabs(C.negPeak))
        T.posPeak = std::fabs(C.negPeak);

    const double peakStress = bb.posEnvStress(T.posPeak);
    // If the negative backbone has already fallen to zero stress at its peak, the gap ends where
    // that branch met zero instead of at the unloading strain.
    const double release = bb.negEnvStress(C.negPeak) >= 0.0 ? bb.negZeroLimit(C.negPeak) : T.negZero;
    const double Eu = bb.E1p * kp;
    const double pinchMid = release + pinchY * (T.posPeak - release);
    // The pinch point has stress pinchY * peakStress. Its strain lies between the straight line
    // from release to peak (pinchX 0) and the line of slope Eu through the peak (pinchX 1). With
    // release 0, peak (0.04, 20), Eu 1000 and both factors 0.5, the two strains are 0.02 and 0.03
    // and the pinch point is (0.025, 10).
    const double pinchStrain = pinchMid + pinchX * (T.posPeak - (1.0 - pinchY) * peakStress / Eu - pinchMid);

    if (T.strain < T.negZero) {  // still unloading on the negative side
        T.tangent = bb.E1n * kn;
        T.stress = C.stress + T.tangent * dStrain;
        // The step may overshoot the end of unloading; the clamp stops it from producing stress of
        // the opposite sign.
        if (T.stress >= 0.0) {
            T.stress = 0.0;
            T.tangent = bb.E1n * 1.0e-9;
        }
        return;
    }
    double path;
    if (T.strain < pinchStrain) {
        if (T.strain <= release) {
            T.stress = 0.0;
            T.tangent = bb.E1p * 1.0e-9;
            return;
        }
        // With the pinch point (0.025, 10) and release 0 this slope is 400, and the final line to
        // (0.04, 20) has slope 667.
        T.tangent = pinchY * peakStress / (pinchStrain - release);
        path = (T.strain - release) * T.tangent;
    } else {
        T.tangent = (1.0 - pinchY) * peakStress / (T.posPeak - pinchStrain);
        path = pinchY * peakStress + (T.strain - pinchStrain) * T.tangent;
    }
    // After a partial unloading the stress climbs from the committed point with stiffness Eu until
    // it meets the reloading path. Taking the lower of the two avoids a jump onto the path.
    const double elastic = C.stress + Eu * dStrain;
    if (elastic < path) {
        T.stress = elastic;
        T.tangent = Eu;
    } else {
        T.stress = path;
    }
}

// The counterpart of loadPositive with the comparisons turned round: unloading starts from
// positive stress with the positive stiffness, and the target is the negative peak.
void LimitStateMaterial::loadNegative(double dStrain) {
    if (T.direction == 1) {
        T.direction = 2;
        if (C.stress >= 0.0) {
            const double Eup = bb.E1p * kp;
            T.posZero = C.strain - C.stress / Eup;
            double factor = 1.0;
            if (C.posPeak > bb.rot1p) {
                factor = 1.0 + damfc2 * (C.energy - 0.5 * C.stress * C.stress / Eup) / energyA;
                if (C.strain == C.posPeak)
                    factor += damfc1 * (C.negPeak / bb.rot1n - 1.0);
            }
            // The peak is negative, so a factor above 1 moves it further out.
            T.negPeak = C.negPeak * factor;
        }
    }
    T.direction = 2;
    if (T.negPeak >= bb.rot1n)
        T.negPeak = bb.rot1n;
    // With this option the target is at least as far from zero as the largest positive strain.
    if (degrade == 1 && T.negPeak > -C.posPeak)
        T.negPeak = -C.posPeak;

    const double peakStress = bb.negEnvStress(T.negPeak);
    const double release = bb.posEnvStress(C.posPeak) <= 0.0 ? bb.posZeroLimit(C.posPeak) : T.posZero;
    const double Eu = bb.E1n * kn;
    const double pinchMid = release + pinchY * (T.negPeak - release);
    const double pinchStrain = pinchMid + pinchX * (T.negPeak - (1.0 - pinchY) * peakStress / Eu - pinchMid);

    if (T.strain > T.posZero) {  // still unloading on the positive side
        T.tangent = bb.E1p * kp;
        T.stress = C.stress + T.tangent * dStrain;
        // Here unloading ends when the stress drops through zero, so the clamp works from above.
        if (T.stress <= 0.0) {
            T.stress = 0.0;
            T.tangent = bb.E1p * 1.0e-9;
        }
        return;
    }
    double path;
    if (T.strain > pinchStrain) {
        if (T.strain >= release) {
            T.stress = 0.0;
            T.tangent = bb.E1n * 1.0e-9;
            return;
        }
        T.tangent = pinchY * peakStress / (pinchStrain - release);
        path = (T.strain - release) * T.tangent;
    } else {
        T.tangent = (1.0 - pinchY) * peakStress / (T.negPeak - pinchStrain);
        path = pinchY * peakStress + (T.strain - pinchStrain) * T.tangent;
    }
    const double elastic = C.stress + Eu * dStrain;
    // Both stresses are normally negative, so the larger one is the smaller in magnitude and plays
    // the part of the lower value in loadPositive.
    if (elastic > path) {
        T.stress = elastic;
        T.tangent = Eu;
    } else {
        T.stress = path;
    }
}

int LimitStateMaterial::commitState() {
    C = T;
    int result = 0;
    // Code 4 is final: once the capacity is at its residual the curve is not checked again and the
    // backbone keeps its shape.
    if (theCurve != nullptr && curveType != 0 && CstateFlag != 4) {
        const int code = theCurve->checkElementState(C.stress);
        if (code < 0) {
            // The step stays committed and the flag keeps its last value; only the return value
            // tells the caller.
            result = -1;  // the curve could not be checked (it has said why)
        } else {
            if (code == 1) {
                modifyEnvelope(1);
                // Unless the curve type is 1, a failure found in one direction weakens the other
                // direction equally.
                if (curveType != 1)
                    mirrorEnvelope();
            }
            if (curveType == 1) {
                if (code == 1 || code == 2 || code == 4) {
                    loadLoss += theCurve->getExcessForce();
                    errorStream << "Axial load loss: " << loadLoss << "\n";
                }
                // These tests compare the previous flag with the new code, so CstateFlag may be
                // updated only after them. Going from 1 to 2 needs no reshaping, because the
                // backbone is already on its degrading branch.
                if ((CstateFlag == 1 || CstateFlag == 2) && code == 3)
                    modifyEnvelope(3);
                if ((CstateFlag == 3 && code == 2) || code == 4)
                    modifyEnvelope(code);
            }
            CstateFlag = code;
        }
    }
    // Must follow both the copy of the peaks and any reshaping, since the factors depend on the
    // peak and the first backbone strain.
    updateDegradation();
    return result;
}

// Reshapes the backbone of the side of the committed stress after a curve event.
void LimitStateMaterial::modifyEnvelope(int code) {
    kpPeak = knPeak = std::nan("");  // the first-branch rotations change: the factors are due again
    const double Kdeg = theCurve->getDegradingSlope();
    const double Fres = theCurve->getResidualForce();
    const double s = C.stress, e = C.strain;
    // A committed stress of exactly zero selects the negative side. The references below write
    // straight into bb.
    const bool positive = s > 0.0;
    double &mom1 = positive ? bb.mom1p : bb.mom1n, &rot1 = positive ? bb.rot1p : bb.rot1n;
    double &mom2 = positive ? bb.mom2p : bb.mom2n, &rot2 = positive ? bb.rot2p : bb.rot2n;
    double &mom3 = positive ? bb.mom3p : bb.mom3n, &rot3 = positive ? bb.rot3p : bb.rot3n;
    const double E1 = positive ? bb.E1p : bb.E1n;
    const double initialE1 = positive ? initialE1p : initialE1n;

    if (code == 4) {  // the capacity is at its residual: flat beyond the midpoint
        mom3 = s;
        rot3 = e;
        rot2 = 0.5 * (e + rot1);
        // Gives the last branch a slope of E1 * 1e-9 instead of zero. With rot1 = 0.01 and e =
        // 0.05 the second point sits at 0.03.
        mom2 = s - (e - rot2) * E1 * 1.0e-9;
    } else {
        mom2 = s;
        rot2 = e;
        // The new second point would not lie beyond the first one here, so the first is pulled
        // back to half the stress on the elastic line: stress 8 with stiffness 1000 gives (4,
        // 0.004).
        if (bb.rot1n <= e && e <= bb.rot1p) {  // inside the first branch of both sides
            mom1 = 0.5 * mom2;
            rot1 = mom1 / initialE1;
        }
        if (code == 3 && curveType == 1) {  // the axial force is back below the capacity
            // The branch rises again at one hundredth of the elastic slope: from stress 10 with
            // stiffness 1000 it reaches 100 after a further strain of 9.
            mom3 = 10.0 * mom2;
            rot3 = rot2 + (mom3 - mom2) / (initialE1 * 0.01);
        } else {
            mom3 = positive ? Fres : -Fres;
            // Relies on a negative Kdeg to place the third point beyond the second: from 50 down
            // to 10 at -1000 it adds 0.04, and from -50 to -10 it adds -0.04.
            rot3 = rot2 + (mom3 - mom2) / Kdeg;
        }
    }
    energyA = bb.area();
    if (positive)
        bb.computePositiveSlopes();
    else
        bb.computeNegativeSlopes();
}

void LimitStateMaterial::mirrorEnvelope() {
    kpPeak = knPeak = std::nan("");
    // Picks the same side as modifyEnvelope, which must have run just before. Points change sign,
    // while slopes are ratios of two negated values and are copied as they are.
    if (C.stress > 0.0) {
        bb.mom1n = -bb.mom1p;
        bb.rot1n = -bb.rot1p;
        bb.mom2n = -bb.mom2p;
        bb.rot2n = -bb.rot2p;
        bb.mom3n = -bb.mom3p;
        bb.rot3n = -bb.rot3p;
        bb.E1n = bb.E1p;
        bb.E2n = bb.E2p;
        bb.E3n = bb.E3p;
    } else {
        bb.mom1p = -bb.mom1n;
        bb.rot1p = -bb.rot1n;
        bb.mom2p = -bb.mom2n;
        bb.rot2p = -bb.rot2n;
        bb.mom3p = -bb.mom3n;
        bb.rot3p = -bb.rot3n;
        bb.E1p = bb.E1n;
        bb.E2p = bb.E2n;
        bb.E3p = bb.E3n;
    }
}

int LimitStateMaterial::revertToLastCommit() {
    // Trial steps leave the backbone, the flag and the load loss alone, so the trial state is all
    // there is to take back.
    T = C;
    return 0;
}

int LimitStateMaterial::revertToStart() {
    C = State();
    CstateFlag = 0;
    loadLoss = 0.0;
    if (theCurve != nullptr)
        theCurve->revertToStart();
    // Has to come before the tangent is set, because it recomputes the first slope from the points
    // as built.
    restoreBackbone();
    C.tangent = bb.E1p;
    T = C;
    kp = kn = 1.0;
    kpPeak = knPeak = 0.0;
    return 0;
}

UniaxialMaterial *LimitStateMaterial::getCopy() {
    // bb already holds its second point, so form 2 is not passed on: it would overwrite that point
    // with the midpoint.
    LimitStateMaterial *copy = theCurve != nullptr
                                   ? new LimitStateMaterial(getTag(), 3, bb, pinchX, pinchY, damfc1, damfc2, beta,
                                                            theCurve, curveType, degrade)
                                   : new LimitStateMaterial(getTag(), 1, bb, pinchX, pinchY, damfc1, damfc2, beta);
    copy->C = C;
    // The copy starts from the committed state; an uncommitted trial of the original is not
    // carried over.
    copy->T = C;
    copy->CstateFlag = CstateFlag;
    copy->kp = kp;
    copy->kpPeak = kpPeak;
    copy->knPeak = knPeak;
    copy->kn = kn;
    return copy;
}

int LimitStateMaterial::setParameter(const char **argv, int argc, Parameter &param) {
    // Parameters belong to the curve alone, so without one there is nothing to set.
    if (theCurve == nullptr)
        return -1;
    return theCurve->setParameter(argv, argc, param);
}

void LimitStateMaterial::Print(TVL_Stream &s, int) {
    s << "LimitState Material, tag: " << getTag() << "\n";
    bb.print(s);
    s << "pinchX: " << pinchX << "\n" << "pinchY: " << pinchY << "\n";
    s << "damfc1: " << damfc1 << "\n" << "damfc2: " << damfc2 << "\n";
    s << "energyA: " << energyA << "\n" << "beta: " << beta << "\n";
    s << "CstateFlag: " << CstateFlag << "\n";
    s << "Cstress: " << C.stress << "\n";
    s << "Cstrain: " << C.strain << "\n";
}

Response *LimitStateMaterial::setResponse(const char **argv, int argc, TVL_Stream &output) {
    // The identifier 30 and the vector of two must agree with getResponse, which checks the size
    // before writing the curve type and a 0 or 1 for "curve reached".
    if (argc > 0 && std::strcmp(argv[0], "limitState") == 0)
        return new MaterialResponse(this, 30, Vector(2));
    return UniaxialMaterial::setResponse(argv, argc, output);
}

int LimitStateMaterial::getResponse(int responseID, Information &info) {
    if (responseID != 30)
        return UniaxialMaterial::getResponse(responseID, info);
    if (info.theVector == nullptr || info.theVector->Size() != 2)
        return -1;
    (*info.theVector)(0) = curveType;
    (*info.theVector)(1) = CstateFlag >= 1 ? 1.0 : 0.0;
    return 0;
}

namespace {
// the 27 of the pinching law, then energyA, the form and the backbone as constructed
const int limitStateRecordSize = 41;
}

int LimitStateMaterial::sendSelf(int commitTag, Channel &theChannel) {
    // a limit curve has no record: the material it drives could not come back with it
    if (theCurve != nullptr) {
        const std::string reason = "it is driven by limitCurve " + std::to_string(theCurve->getTag()) +
                                   ", and a limit curve has no record";
        return theChannel.refuseRecord("uniaxialMaterial", getTag(), classTypeName(), reason.c_str());
    }
    // The positions are shared with recvSelf: 0 tag, 1-12 current backbone, 13-17 pinching, damage
    // and beta, 18-26 state, 27 energyA, 28 form, 29-40 backbone as constructed.
    static Vector data(limitStateRecordSize);
    const double values[limitStateRecordSize] = {
        static_cast<double>(getTag()), bb.mom1p, bb.rot1p, bb.mom2p, bb.rot2p, bb.mom3p, bb.rot3p, bb.mom1n,
        bb.rot1n, bb.mom2n, bb.rot2n, bb.mom3n, bb.rot3n, pinchX, pinchY, damfc1, damfc2, beta, C.posPeak,
        C.negPeak, C.posZero, C.negZero, C.energy, static_cast<double>(C.direction), C.stress, C.strain,
        T.tangent, energyA, static_cast<double>(form), construction.mom1p, construction.rot1p, construction.mom2p,
        construction.rot2p, construction.mom3p, construction.rot3p, construction.mom1n, construction.rot1n,
        construction.mom2n, construction.rot2n, construction.mom3n, construction.rot3n};
    for (int i = 0; i < limitStateRecordSize; i++)
        data(i) = values[i];
    const int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "LimitStateMaterial::sendSelf() - failed to send data\n";
    return res;
}

int LimitStateMaterial::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static Vector data(limitStateRecordSize);
    const int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "LimitStateMaterial::recvSelf() - failed to receive data\n";
        return res;
    }
    // Values go into locals and are checked before any member changes, so a refused record leaves
    // the object as it was.
    int tag = 0, direction = 0, receivedForm = 0;
    double points[12];
    TrilinearEnvelope current, built;
    for (int i = 0; i < 12; i++)
        points[i] = data(1 + i);
    current.set(points);
    for (int i = 0; i < 12; i++)
        points[i] = data(29 + i);
    built.set(points);
    // Form 3 is outside the accepted range because getCopy gives it to materials with a curve, and
    // sendSelf refuses those. The strain order is tested before invalidInput, whose slopes divide
    // by the strain differences.
    if (!MaterialRecordChecks::integer(data, 0, tag) || !MaterialRecordChecks::integer(data, 23, direction, 0, 2) ||
        !MaterialRecordChecks::integer(data, 28, receivedForm, 1, 2) ||
        !HystereticMaterial::storedValuesAccepted(data, tag, "LimitStateMaterial") ||
        !MaterialRecordChecks::stored(data, "LimitStateMaterial", tag, {{27, "energyA"}}) ||
        !HystereticMaterial::storedBackboneAccepted(data, 29, tag, "LimitStateMaterial", "built ") ||
        !current.strainsOrdered() || invalidInput(current, data(17)) != nullptr) {
        errorStream << "LimitStateMaterial::recvSelf() - the record is not one of a LimitStateMaterial without a "
                       "curve (a tag, direction or form that is no integer of its range, a value that is no "
                       "number, or a backbone the command refuses)\n";
        return -1;
    }
    setTag(tag);
    form = receivedForm;
    construction = built;
    pinchX = data(13);
    pinchY = data(14);
    damfc1 = data(15);
    damfc2 = data(16);
    beta = data(17);
    restoreBackbone();  // the first slopes of the backbone as built
    // Replaces the backbone and then the area that restoreBackbone has just derived from the built
    // points; the initial slopes stay.
    bb = current;
    bb.computeSlopes();
    energyA = data(27);
    C.posPeak = data(18);
    C.negPeak = data(19);
    C.posZero = data(20);
    C.negZero = data(21);
    C.energy = data(22);
    C.direction = direction;
    C.stress = data(24);
    C.strain = data(25);
    C.tangent = data(26);
    T = C;
    CstateFlag = 0;
    loadLoss = 0.0;
    kp = kn = 1.0;
    kpPeak = knPeak = 0.0;
    // The factors are not in the record. The remembered peaks are 0, so any received peak other
    // than 0 has its factor computed here.
    updateDegradation();
    return 0;
}
