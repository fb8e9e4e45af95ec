/*
 * Computes force and tangent of a peak-oriented spring from the committed record and the new
 * deformation. Each call of setTrialStrain starts by copying the committed record over the trial
 * one, picks the loading direction, then follows the envelope, a reloading line or the unloading
 * line, and finally updates energy and deterioration. Repeated trials within a step therefore do
 * not build on each other; commitState makes the last one permanent. Subclasses enter through
 * reversalStiffness, crossingFactors and accumulatesEnergy.
 */
#include "material/uniaxial/snap/SnapHysteresis.h"

#include <cmath>
#include <cstring>

#include "core/StandardStream.h"
#include "core/TVL_Stream.h"

SnapHysteresis::SnapHysteresis(int tag, int classTag, const double *p)
    : UniaxialMaterial(tag, classTag), elstk(p[0]), fyieldPos(p[1]), fyieldNeg(p[2]), alfa(p[3]), Resfac(p[4]),
      alfaCap(p[5]), capDispPos(p[6]), capDispNeg(p[7]) {
    // The qualified name fixes this class's version, since a subclass part does not exist yet
    // during construction.
    SnapHysteresis::revertToStart();
}

void SnapHysteresis::bell() { errorStream << "\a"; }

bool SnapHysteresis::checkBackbone(const char *name, const double *p) {
    bool ok = true;
    // Reports a failure and carries on, so one call lists each violated limit instead of stopping
    // at the first.
    auto fail = [&](const char *what) {
        errorStream << "Error: " << name << "::" << name << "  : " << what << "\n";
        bell();
        ok = false;
    };
    // the residual branch starts where the cap line falls to the residual force: at a cap slope of
    // 0 it never does (0/0)
    if (!(p[5] < 0.0))
        fail("CapSlope must be < 0");
    if (p[4] < 0.0 || p[4] > 1.0)
        fail("Residual must be > 0 and <= 1");
    if (p[3] > 0.8 || p[3] < -0.8)
        fail("alpha must be < 0.8 and > -0.8");
    // placeCapping divides by alfa - alfaCap; parallel hardening and cap lines have no single
    // intersection.
    if (p[3] == p[5])
        fail("Error: alpha Hard. can not be equal to alphaCap");
    // The negated comparison also rejects NaN, and a zero stiffness would break the division that
    // gives the yield deformations.
    if (!(p[0] > 0.0))
        fail("elastic stiffness must be > 0");
    return ok;
}

int SnapHysteresis::revertToStart() {
    dyPos = fyieldPos / elstk;
    dyNeg = fyieldNeg / elstk;
    double *r = trial;
    for (int i = 0; i < RecordSize; i++)
        r[i] = 0.0;
    r[ek] = r[kUnload] = r[kExcursion] = elstk;
    // The peaks start at the yield deformations and the zero-force points at 0, so first loading
    // below yield runs on the envelope's elastic branch.
    r[dMax] = dyPos;
    r[dMin] = dyNeg;
    r[fyPos] = fyieldPos;
    r[fyNeg] = fyieldNeg;
    r[capPos] = capDispPos;
    r[capNeg] = capDispNeg;
    r[alfaPos] = r[alfaNeg] = alfa;
    // This is the force of the cap line extended back to zero deformation. With elstk 100, fy 10,
    // alfa 0.1, alfaCap -0.2 and cap 0.5, the cap force is 14 and the reference 14 + 10 = 24.
    r[fCapRefPos] = fyieldPos + alfa * elstk * (capDispPos - dyPos) - alfaCap * elstk * capDispPos;
    r[fCapRefNeg] = fyieldNeg + alfa * elstk * (capDispNeg - dyNeg) - alfaCap * elstk * capDispNeg;
    r[fPeakPos] = fyieldPos;
    r[fPeakNeg] = fyieldNeg;
    r[dMaxTarget] = dyPos;
    r[dMinTarget] = dyNeg;
    std::memcpy(committed, trial, sizeof trial);
    return 0;
}

int SnapHysteresis::commitState() {
    std::memcpy(committed, trial, sizeof trial);
    return 0;
}

int SnapHysteresis::revertToLastCommit() {
    std::memcpy(trial, committed, sizeof trial);
    return 0;
}

void SnapHysteresis::copyRecords(const SnapHysteresis &o) {
    std::memcpy(trial, o.trial, sizeof trial);
    std::memcpy(committed, o.committed, sizeof committed);
}

double SnapHysteresis::energyFactor(double excursion, double remaining, double power) {
    double ratio = remaining > 0.0 ? excursion / remaining : 1.0;
    // A negative or NaN ratio becomes 0, which keeps a negative base out of pow. An excursion of 2
    // with 8 remaining and power 1 gives 0.25.
    if (!(ratio > 0.0))
        ratio = 0.0;
    else if (ratio > 1.0)
        ratio = 1.0;
    return std::pow(ratio, power);
}

void SnapHysteresis::placeCapping(bool positiveSide) {
    double *t = trial;
    const int fy = positiveSide ? fyPos : fyNeg, a = positiveSide ? alfaPos : alfaNeg;
    const int ref = positiveSide ? fCapRefPos : fCapRefNeg;
    // Equates the cap line, reference + alfaCap elstk d, with the elastic line, and below with the
    // hardening line. Reference 24, stiffness 100, fy 10, alfa 0.1 and alfaCap -0.2 give 24 / 120
    // = 0.2 and 15 / 30 = 0.5; the positive side takes 0.5, the farther from zero. On the negative
    // side the farther one is the smaller value.
    const double onElastic = t[ref] / (elstk * (1.0 - alfaCap));
    const double onHardening = (t[fy] * t[a] + t[ref] - t[fy]) / (elstk * (t[a] - alfaCap));
    if (positiveSide)
        t[capPos] = onElastic > onHardening ? onElastic : onHardening;
    else
        t[capNeg] = onElastic < onHardening ? onElastic : onHardening;
}

void SnapHysteresis::deteriorateSide(bool positiveSide, double betaS, double betaA, double betaC, int target) {
    double *t = trial;
    // The factors multiply current trial values, so losses compound: two crossings with betaS 0.1
    // take fy from 10 to 9 and then 8.1.
    t[target] *= 1.0 + betaA;
    t[positiveSide ? fyPos : fyNeg] *= 1.0 - betaS;
    t[positiveSide ? alfaPos : alfaNeg] *= 1.0 - betaS;
    t[positiveSide ? fCapRefPos : fCapRefNeg] *= 1.0 - betaC;
    placeCapping(positiveSide);
}

void SnapHysteresis::positiveEnvelope(double d, double fy, double a, double cap, double &f, double &k) const {
    const double dy = fy / elstk;
    double fCap, fRes;
    if (cap > dy) {
        // With a hardening branch the plateau is tied to the input yield force, not to the
        // deteriorated fy; without one, it is tied to the reduced peak on the elastic line.
        fRes = Resfac * fyieldPos;
        fCap = fy + (cap - dy) * a * elstk;
    } else {
        fCap = elstk * cap;
        fRes = Resfac * fCap;
    }
    // Deformation where the cap line reaches the plateau: cap 0.5, cap force 14, residual 2 and
    // slope -20 give 0.5 + 12 / 20 = 1.1.
    const double dRes = cap + (fRes - fCap) / (alfaCap * elstk);
    // When cap does not exceed dy the elastic branch ends at cap, which leaves the hardening
    // branch empty.
    const double elasticEnd = cap > dy ? dy : cap;
    if (d < 0.0) {
        f = 0.0;
        k = 0.0;
    } else if (d <= elasticEnd) {
        f = elstk * d;
        k = elstk;
    } else if (d <= cap) {
        f = fy + (d - dy) * a * elstk;
        k = a * elstk;
    } else if (d <= dRes) {
        f = fCap + (d - cap) * alfaCap * elstk;
        k = alfaCap * elstk;
    } else {
        f = fRes;
        k = 0.0;
    }
}

void SnapHysteresis::negativeEnvelope(double d, double fy, double a, double cap, double &f, double &k) const {
    const double dy = fy / elstk;
    double fCap, fRes;
    // Mirror of the positive side: fy and cap are negative, so comparisons flip while the slopes
    // keep their signs. Cap -0.5, cap force -14 and residual -2 with slope -20 put the plateau
    // start at -1.1.
    if (cap < dy) {
        fRes = Resfac * fyieldNeg;
        fCap = fy + (cap - dy) * a * elstk;
    } else {
        fCap = elstk * cap;
        fRes = Resfac * fCap;
    }
    const double dRes = cap + (fRes - fCap) / (alfaCap * elstk);
    const double elasticEnd = cap < dy ? dy : cap;
    if (d > 0.0) {
        f = 0.0;
        k = 0.0;
    } else if (d >= elasticEnd) {
        f = elstk * d;
        k = elstk;
    } else if (d >= cap) {
        f = fy + (d - dy) * a * elstk;
        k = a * elstk;
    } else if (d >= dRes) {
        f = fCap + (d - cap) * alfaCap * elstk;
        k = alfaCap * elstk;
    } else {
        f = fRes;
        k = 0.0;
    }
}

int SnapHysteresis::setTrialStrain(double d, double) {
    const double *c = committed;
    double *t = trial;
    std::memcpy(trial, committed, sizeof trial);
    const double delta = d - c[dP];
    const int committedDirection = static_cast<int>(c[direction]);
    double force = 0.0, tangent = 0.0;
    bool reversed = false;

    // Direction is 0 before any step, 1 towards positive and 2 towards negative. From 0 no
    // reversal is registered, because neither reversal test below matches.
    if (committedDirection == 0)
        t[direction] = delta >= 0.0 ? 1.0 : 2.0;

    auto unloadingStiffness = [&](bool towardsPositive) {
        double k = reversalStiffness(towardsPositive);
        if (k <= 0.0)
            k = 1.0e-7;  // a vanished unloading stiffness goes on as a small positive one
        t[kUnload] = k;
    };

    // A zero increment counts as positive loading, so the direction code is settled for each
    // input.
    if (delta >= 0.0) {
        if (committedDirection == 2) {
            t[direction] = 1.0;
            reversed = true;
            // Must precede the zero-force point, which is found with the new kUnload.
            unloadingStiffness(true);
            if (c[fP] < 0.0) {
                // Where the unloading line from the committed point meets zero force: from (-0.3,
                // -12) with stiffness 100 this is -0.18.
                const double z = c[dP] - c[fP] / t[kUnload];
                // A zero-force point within 1e-10 of 0 is read below as not set yet. Once the peak
                // has moved past yield, a true zero is shifted to 1e-9 so that reloading still
                // aims at the peak.
                t[zeroPos] = (std::fabs(c[dMax] - dyPos) >= 1.0e-10 && std::fabs(z) <= 1.0e-10) ? 1.0e-9 : z;
            }
            // Leaving from the negative peak itself, both zero-force points practically coincide,
            // so turning back before the force changes sign heads from there to the same peak.
            if (std::fabs(c[dMin] - c[dP]) <= 1.0e-10)
                t[zeroNeg] = t[zeroPos] + 1.0e-10;
        }
        if (d >= c[dMax]) {
            positiveEnvelope(d, t[fyPos], t[alfaPos], t[capPos], force, tangent);
            t[dMax] = d;
            // Placing the last point just beyond the new peak makes the dl < dMax test fail, so
            // reloading goes straight to the peak until either value changes.
            t[dLastPos] = d + 1.0e-10;
            t[fLastPos] = force;
        } else if (std::fabs(t[zeroPos]) <= 1.0e-10) {
            if (d > 0.0)
                positiveEnvelope(d, t[fyPos], t[alfaPos], t[capPos], force, tangent);
            else
                negativeEnvelope(d, t[fyNeg], t[alfaNeg], t[capNeg], force, tangent);
        } else {
            double fMax, kDummy;
            // The target force is evaluated afresh, so strength lost at an earlier crossing lowers
            // it even though the peak deformation was reached with more force.
            positiveEnvelope(t[dMax], t[fyPos], t[alfaPos], t[capPos], fMax, kDummy);
            const double zp = t[zeroPos], kU = t[kUnload];
            if (d > zp) {
                // Here zp < d < dMax, so the divisor is positive. From zp -0.2 to a peak at (0.5,
                // 14) the slope is 20, and d = 0 carries 4.
                const double k = fMax / (t[dMax] - zp);
                if (k >= kU)
                    errorStream << "Unloading stiffness < reloading stiff\n";
                force = k * (d - zp);
                tangent = k;
                const double dl = t[dLastPos], fl = t[fLastPos];
                // The detour applies only when the last point lies between both ends, above the
                // direct line and below the peak force. A last point (0.1, 9) on that line gives
                // slope 30 up to it and 12.5 from there to the peak.
                if (zp < dl && dl < t[dMax] && fl / (dl - zp) > k && fl < fMax) {
                    if (d < dl) {
                        tangent = fl / (dl - zp);
                        force = tangent * (d - zp);
                    } else {
                        tangent = (fMax - fl) / (t[dMax] - dl);
                        force = fl + tangent * (d - dl);
                    }
                }
                // Limits the force to the unloading line through the committed point; otherwise a
                // small partial reload would jump straight up to the reloading line.
                const double fUnload = c[fP] + kU * delta;
                if (fUnload < force)
                    force = fUnload;
                if (std::fabs(force - fUnload) < 1.0e-10)
                    tangent = kU;
            } else {
                force = c[fP] + kU * delta;
                tangent = kU;
                // An interior reversal keeps the point it left as the last point for the next
                // negative reloading. Nothing is stored at the negative peak, or when the
                // stiffness does not change and the path has no corner.
                if (reversed && std::fabs(kU - c[ek]) > 1.0e-10 && c[dP] != c[dMin]) {
                    t[dLastNeg] = c[dP];
                    t[fLastNeg] = c[fP];
                }
            }
        }
    } else {
        // Same sequence as for positive loading with the sides exchanged.
        if (committedDirection == 1) {
            t[direction] = 2.0;
            reversed = true;
            unloadingStiffness(false);
            if (c[fP] > 0.0) {
                const double z = c[dP] - c[fP] / t[kUnload];
                t[zeroNeg] = (std::fabs(c[dMin] - dyNeg) >= 1.0e-10 && std::fabs(z) <= 1.0e-10) ? 1.0e-9 : z;
            }
            if (std::fabs(c[dMax] - c[dP]) <= 1.0e-10)
                t[zeroPos] = t[zeroNeg] - 1.0e-10;
        }
        if (d <= c[dMin]) {
            negativeEnvelope(d, t[fyNeg], t[alfaNeg], t[capNeg], force, tangent);
            t[dMin] = d;
            t[dLastNeg] = d - 1.0e-10;
            t[fLastNeg] = force;
        } else if (std::fabs(t[zeroNeg]) <= 1.0e-10) {
            if (d > 0.0)
                positiveEnvelope(d, t[fyPos], t[alfaPos], t[capPos], force, tangent);
            else
                negativeEnvelope(d, t[fyNeg], t[alfaNeg], t[capNeg], force, tangent);
        } else {
            double fMin, kDummy;
            negativeEnvelope(t[dMin], t[fyNeg], t[alfaNeg], t[capNeg], fMin, kDummy);
            const double zn = t[zeroNeg], kU = t[kUnload];
            if (d < zn) {
                // Force and distance are both negative here, so the slope is positive and compares
                // directly with kUnload.
                const double k = fMin / (t[dMin] - zn);
                if (k >= kU)
                    errorStream << "Unloading stiffness < reloading stiff\n";
                force = k * (d - zn);
                tangent = k;
                const double dl = t[dLastNeg], fl = t[fLastNeg];
                // Only the position and force tests flip; the slope test keeps its sense because
                // both of its ratios are positive.
                if (zn > dl && dl > t[dMin] && fl / (dl - zn) > k && fl > fMin) {
                    if (d > dl) {
                        tangent = fl / (dl - zn);
                        force = tangent * (d - zn);
                    } else {
                        tangent = (fMin - fl) / (t[dMin] - dl);
                        force = fl + tangent * (d - dl);
                    }
                }
                const double fUnload = c[fP] + kU * delta;
                // The value nearer to zero wins, which for negative forces is the larger one.
                if (fUnload > force)
                    force = fUnload;
                if (std::fabs(force - fUnload) < 1.0e-10)
                    tangent = kU;
            } else {
                force = c[fP] + kU * delta;
                tangent = kU;
                if (reversed && std::fabs(kU - c[ek]) > 1.0e-10 && c[dP] != c[dMax]) {
                    t[dLastPos] = c[dP];
                    t[fLastPos] = c[fP];
                }
            }
        }
    }

    if (accumulatesEnergy()) {
        // Trapezoidal work of the step, counted from the committed force: 4 to 6 over 0.1 adds
        // 0.5. Unloading gives negative work, so the totals can fall.
        const double dE = 0.5 * (force + c[fP]) * delta;
        t[energyExcursion] = c[energyExcursion] + dE;
        t[energyTotal] = c[energyTotal] + dE;
    }

    // A zero crossing of the force that leaves a side past its yield deformation: the side
    // being loaded deteriorates from the next call on.
    if (force * c[fP] < 0.0 && ((c[fP] > 0.0 && t[dMax] > dyPos) || (c[fP] < 0.0 && t[dMin] < dyNeg))) {
        double betaS = 0.0, betaA = 0.0, betaC = 0.0;
        // Comes before the excursion energy is cleared, since the factors may depend on it.
        crossingFactors(betaS, betaA, betaC);
        t[kExcursion] = t[kUnload];
        t[energyExcursion] = 0.0;
        deteriorateSide(delta >= 0.0, betaS, betaA, betaC, delta >= 0.0 ? dMax : dMin);
    }
    t[dP] = d;
    t[fP] = force;
    t[ek] = tangent;
    return 0;
}

void SnapHysteresis::Print(TVL_Stream &s, int) {
    s << "BondSlipMaterial Tag: " << getTag() << "\n";
    s << "D : " << trial[dP] << "\n";
    s << "F : " << trial[fP] << "\n";
    s << "EK: " << trial[ek] << "\n";
    s << "\n";
}
