/*
 * Computes a hysteresis that reloads along two lines, a soft one up to a pinching point and a
 * stiffer one to the earlier peak. Each trial starts again from the committed record, settles
 * direction and unloading stiffness, finds the force, adds the energy, and lets a qualifying
 * change of force sign deteriorate the side being entered. That order matters, because the
 * crossing reads the energy of the same step and then resets the excursion. Trial changes last
 * only once they are committed.
 */
#include "material/uniaxial/snap/Pinching.h"

#include <cmath>
#include <cstring>

#include "core/StandardStream.h"
#include "core/TVL_Stream.h"

Pinching::Pinching(int tag, const double *p) : Pinching(tag, 3003, p, 19) {}

Pinching::Pinching(int tag, int classTag, const double *p, int numParams)
    : SnapHysteresis(tag, classTag, p), fpPos(p[8]), fpNeg(p[9]), kappad(p[10]), reversalBetaK(0.0) {
    // With numParams below 19 the remaining entries become 0, so p is not read past its end and
    // the missing gammas switch their deterioration off. The params must be filled before
    // revertToStart computes the capacities from them.
    for (int i = 0; i < 19; i++)
        params[i] = i < numParams ? p[i] : 0.0;
    Pinching::revertToStart();
}

bool Pinching::checkParameters(const char *name, const double *p, bool withEnergy) {
    bool ok = true;
    auto fail = [&](const char *what) {
        errorStream << "Error: " << name << "::" << name << "  : " << what << "\n";
        bell();
        ok = false;
    };
    if (withEnergy) {
        if (p[11] < 0.0 || p[12] < 0.0 || p[13] < 0.0 || p[14] < 0.0)
            fail("All gamma values must be >= 0");
        if (p[15] < 0.0 || p[16] < 0.0 || p[17] < 0.0 || p[18] < 0.0)
            fail("All 'c' values must be >= 0");
    }
    if (p[10] < 0.0 || p[10] > 1.0)
        fail("kappad (dev. point)must be > 0 and <= 1");
    return checkBackbone(name, p) && ok;
}

int Pinching::revertToStart() {
    SnapHysteresis::revertToStart();
    const double fy = params[1], dy = params[1] / params[0];
    energyCapS = params[11] * fy * dy;
    energyCapK = params[12] * fy * dy;
    energyCapA = params[13] * fy * dy;
    energyCapC = params[14] * fy * dy;
    return 0;
}

UniaxialMaterial *Pinching::getCopy() {
    Pinching *copy = new Pinching(getTag(), params);
    copy->copyRecords(*this);
    return copy;
}

// Keeps the unloading line at least as steep as the line joining the two committed peaks. Peaks of
// 10 at 0.3 and -10 at -0.1 give 20 / 0.4 = 50, so a k of 30 is raised to 50. Without a positive
// span there is no such slope and k passes unchanged.
double Pinching::notBelowPeakToPeak(double k) const {
    const double *c = committed;
    const double span = c[targetMax()] - c[targetMin()];
    if (span > 0.0) {
        const double kPeak = (c[fPeakPos] - c[fPeakNeg]) / span;
        if (k <= kPeak)
            k = kPeak;
    }
    return k;
}

double Pinching::reversalStiffness(bool) {
    const double *c = committed;
    // The elastic part F^2 / (2 kUnload) is given back on unloading and so is taken off both
    // energies, unless that would make the excursion energy negative.
    double E = c[fP] * c[fP] / (2.0 * c[kUnload]);
    const double remaining = energyCapK - (c[energyTotal] - E);
    if (remaining > 0.0 && (c[energyExcursion] - E) / remaining < 0.0)
        E = 0.0;
    if (params[12] == 0.0)
        return c[kUnload];
    // Kept in a member so that a crossing in the same trial can see it; setTrialStrain clears it
    // first. Scaling kExcursion, which changes only at a crossing, keeps several reversals within
    // one excursion from compounding their losses.
    reversalBetaK = energyFactor(c[energyExcursion] - E, energyCapK - (c[energyTotal] - E), params[16]);
    return notBelowPeakToPeak((1.0 - reversalBetaK) * c[kExcursion]);
}

void Pinching::crossingFactors(double &betaS, double &betaA, double &betaC) {
    const double *t = trial;
    const double caps[4] = {energyCapS, energyCapK, energyCapA, energyCapC};
    for (double cap : caps)
        if (cap != 0.0 && t[energyTotal] >= cap) {
            errorStream << "Total Energy greater than capacity\n";
            break;
        }
    auto factor = [&](double gamma, double cap, double power) {
        return gamma == 0.0 ? 0.0 : energyFactor(t[energyExcursion], cap - t[energyTotal], power);
    };
    betaS = factor(params[11], energyCapS, params[15]);
    betaA = factor(params[13], energyCapA, params[17]);
    betaC = factor(params[14], energyCapC, params[18]);
}

void Pinching::crossing(bool positiveSide, bool) {
    double betaS, betaA, betaC;
    crossingFactors(betaS, betaA, betaC);
    if (betaS >= 1.0 || betaA >= 1.0 || reversalBetaK >= 1.0)
        errorStream << "Beta greater than one\n";
    // The next excursion starts here: its stiffness losses count from the present kUnload and its
    // energy from 0. The factors must be computed before this reset, since they use the excursion
    // energy.
    trial[kExcursion] = trial[kUnload];
    trial[energyExcursion] = 0.0;
    deteriorateSide(positiveSide, betaS, betaA, betaC, positiveSide ? dMax : dMin);
}

int Pinching::setTrialStrain(double d, double) {
    const double *c = committed;
    double *t = trial;
    // Starting from the committed record makes repeated trials within a step independent of each
    // other.
    std::memcpy(trial, committed, sizeof trial);
    const double delta = d - c[dP];
    const int committedDirection = static_cast<int>(c[direction]);
    const int tMax = targetMax(), tMin = targetMin();
    double force = 0.0, tangent = 0.0;
    bool reversed = false;
    reversalBetaK = 0.0;

    // Direction 0 means no movement yet, 1 is positive and 2 negative; a zero step counts as
    // positive.
    if (committedDirection == 0)
        t[direction] = delta >= 0.0 ? 1.0 : 2.0;
    if ((delta >= 0.0 && committedDirection == 2) || (delta < 0.0 && committedDirection == 1)) {
        reversed = true;
        double k = reversalStiffness(delta >= 0.0);
        if (k <= 0.0)
            k = 1.0e-7;  // a vanished unloading stiffness goes on as a small positive one
        t[kUnload] = k;
        if (delta >= 0.0) {
            t[direction] = 1.0;
            if (c[fP] < 0.0) {
                // The unloading line meets zero force at z = d - F / k. A zero stored within 1e-10
                // of 0 means none recorded to the branches below, so once the target has left
                // dyPos a real crossing there is moved to 1e-9.
                const double z = c[dP] - c[fP] / k;
                t[zeroPos] = (std::fabs(c[tMax] - dyPos) >= 1.0e-10 && std::fabs(z) <= 1.0e-10) ? 1.0e-9 : z;
            }
            // When leaving the negative target itself, the opposite zero is set beside the new
            // one. A second reversal before the force changes sign does not set zeroNeg, and would
            // otherwise reload from an outdated point.
            if (std::fabs(c[tMin] - c[dP]) <= 1.0e-10)
                t[zeroNeg] = t[zeroPos] + 1.0e-10;
        } else {
            t[direction] = 2.0;
            if (c[fP] > 0.0) {
                // Mirror of the case above: d = 0.3, F = 10 and k = 100 put the zero at 0.2.
                const double z = c[dP] - c[fP] / k;
                t[zeroNeg] = (std::fabs(c[tMin] - dyNeg) >= 1.0e-10 && std::fabs(z) <= 1.0e-10) ? 1.0e-9 : z;
            }
            if (std::fabs(c[tMax] - c[dP]) <= 1.0e-10)
                t[zeroPos] = t[zeroNeg] - 1.0e-10;
        }
    }
    (void)reversed;

    const double kU = t[kUnload];
    const double fUnload = c[fP] + kU * delta;
    if (delta >= 0.0) {
        // At or beyond the target the envelope governs and the target moves along with d.
        if (d >= c[tMax]) {
            positiveEnvelope(d, t[fyPos], t[alfaPos], t[capPos], force, tangent);
            t[dMax] = t[tMax] = d;
            t[fPeakPos] = force;
        } else if (std::fabs(t[zeroPos]) <= 1.0e-10) {
            if (d > 0.0)
                positiveEnvelope(d, t[fyPos], t[alfaPos], t[capPos], force, tangent);
            else
                negativeEnvelope(d, t[fyNeg], t[alfaNeg], t[capNeg], force, tangent);
        } else {
            // The target force is taken again from the current envelope, because a crossing may
            // have lowered it since the peak was reached. It is also stored as the peak that
            // notBelowPeakToPeak reads after the commit.
            double fMax, kDummy;
            positiveEnvelope(t[tMax], t[fyPos], t[alfaPos], t[capPos], fMax, kDummy);
            t[fPeakPos] = fMax;
            const double zp = t[zeroPos], peak = t[tMax];
            // With fMax = 10, fpPos = 0.4, peak = 0.3, zp = -0.1, kU = 100 and kappad = 0.5,
            // kPinch = 4 / 0.4 = 10, dPinch = 0.5 (0.3 - 0.1) = 0.1 and fPinch = 2. The second
            // line then rises at 8 / 0.2 = 40, which gives 6 at d = 0.2 and 10 at the peak.
            const double kPinch = fMax * fpPos / (peak - zp);
            const double dPinch = kappad * (peak - fMax / kU);
            const double fPinch = kPinch * (dPinch - zp);
            if (d < zp) {
                force = fUnload;
                tangent = kU;
            } else {
                double line;
                if (dPinch >= zp && d < dPinch) {
                    line = kPinch * (d - zp);
                    tangent = kPinch;
                } else if (dPinch >= zp) {
                    tangent = (fMax - fPinch) / (peak - dPinch);
                    line = fPinch + tangent * (d - dPinch);
                } else {
                    // The pinching point lies before the zero here, so a single straight line runs
                    // to the peak.
                    tangent = fMax / (peak - zp);
                    line = tangent * (d - zp);
                }
                // After a partial unloading the elastic line from the committed point governs
                // until it meets the reloading line, hence the lower of the two and the tangent of
                // the one in use.
                force = line < fUnload ? line : fUnload;
                if (std::fabs(force - fUnload) < 1.0e-10)
                    tangent = kU;
            }
        }
    } else {
        if (d <= c[tMin]) {
            negativeEnvelope(d, t[fyNeg], t[alfaNeg], t[capNeg], force, tangent);
            t[dMin] = t[tMin] = d;
            t[fPeakNeg] = force;
        } else if (std::fabs(t[zeroNeg]) <= 1.0e-10) {
            if (d > 0.0)
                positiveEnvelope(d, t[fyPos], t[alfaPos], t[capPos], force, tangent);
            else
                negativeEnvelope(d, t[fyNeg], t[alfaNeg], t[capNeg], force, tangent);
        } else {
            double fMin, kDummy;
            negativeEnvelope(t[tMin], t[fyNeg], t[alfaNeg], t[capNeg], fMin, kDummy);
            t[fPeakNeg] = fMin;
            const double zn = t[zeroNeg], peak = t[tMin];
            // Forces and distances are both negative on this side, so the slopes stay positive.
            const double kPinch = fMin * fpNeg / (peak - zn);
            const double dPinch = kappad * (peak - fMin / kU);
            const double fPinch = kPinch * (dPinch - zn);
            if (d > zn) {
                force = fUnload;
                tangent = kU;
            } else {
                double line;
                if (dPinch <= zn && d > dPinch) {
                    line = kPinch * (d - zn);
                    tangent = kPinch;
                } else if (dPinch <= zn) {
                    tangent = (fMin - fPinch) / (peak - dPinch);
                    line = fPinch + tangent * (d - dPinch);
                } else {
                    tangent = fMin / (peak - zn);
                    line = tangent * (d - zn);
                }
                // The bound is mirrored: of -6 on the reloading line and -4 on the elastic line,
                // -4 is taken.
                force = line > fUnload ? line : fUnload;
                if (std::fabs(force - fUnload) < 1.0e-10)
                    tangent = kU;
            }
        }
    }

    if (accumulatesEnergy()) {
        // Trapezoidal work of the step, elastic part included: from 4 to 6 over 0.01 it adds 0.05.
        const double dE = 0.5 * (force + c[fP]) * delta;
        t[energyExcursion] = c[energyExcursion] + dE;
        t[energyTotal] = c[energyTotal] + dE;
    }
    // The force must change sign, and the side being left must have gone past its yield
    // deformation. The force and tangent of this step are already fixed, so the deteriorated
    // values act from the next step on.
    if (force * c[fP] < 0.0 && ((c[fP] > 0.0 && t[tMax] > dyPos) || (c[fP] < 0.0 && t[tMin] < dyNeg)))
        crossing(delta >= 0.0, reversed);
    t[dP] = d;
    t[fP] = force;
    t[ek] = tangent;
    return 0;
}

void Pinching::Print(TVL_Stream &s, int) {
    s << "BondSlipMaterial Tag: " << getTag() << "\n";
    s << "D : " << trial[dP] << "\n";
    s << "F : " << trial[fP] << "\n";
    s << "EK: " << trial[ek] << "\n";
    s << "Input Parameters:\n";
    s << "\n";
}
