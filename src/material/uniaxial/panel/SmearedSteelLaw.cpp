/*
 * Computes the stress and tangent of reinforcing steel under cyclic strain, as a mild steel bar or
 * as a prestressing tendon, chosen by the tendon flag. A trial strain first restores the committed
 * history, then determineTrialState picks an envelope or a path between the tension and
 * compression envelopes. On such a path determineTrialLoop keeps two stacks of reversal points,
 * top and bottom, and the branch methods join the innermost pair by three straight segments. Names
 * starting with T hold the trial and those starting with C the committed state; commitState copies
 * the first to the second. Trials may therefore be repeated or dropped freely until a commit.
 */
#include "material/uniaxial/panel/SmearedSteelLaw.h"

#include <cmath>
#include <cstring>

#include "channel/Channel.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "core/TVL_Stream.h"
#include "domain/Information.h"
#include "material/MaterialRecordChecks.h"
#include "recorder/MaterialResponse.h"

namespace {
// A straight segment from (e1, s1) to (e2, s2) evaluated at eps.
void onLine(double eps, double e1, double s1, double e2, double s2, double &stress, double &tangent) {
    // The two end strains must differ, since their distance is the divisor. A strain outside the
    // segment is extrapolated along the same line.
    tangent = (s2 - s1) / (e2 - e1);
    stress = (eps - e1) * tangent + s1;
}
// At 1e-4 per step, the tendon search covers a strain range of 10 before it gives up.
constexpr int tendonStepLimit = 100000;
}  // namespace

// The prestrain is an offset added to each strain passed in later, so the stored strains are total
// steel strains and not those of the caller.
SmearedSteelLaw::SmearedSteelLaw(int tag, int classTag, bool isTendon, double fy_, double E0_, double strength_,
                                 double rou_, double prestrain, double ac_, double rc_)
    : UniaxialMaterial(tag, classTag), tendon(isTendon), fy(fy_), E0(E0_), strength(strength_), rou(rou_),
      epsp(prestrain), ac(ac_), rc(rc_) {
    computeDerived();
    revertToStart();
}

// Rebuilds epsy, B and epsn from the parameters. It also normalises strength and rou in place for
// a bar; a second run on normalised values changes nothing, so recvSelf can call it again.
void SmearedSteelLaw::computeDerived() {
    epsy = fy / E0;
    if (tendon) {
        B = 0.0;
        // Elastic up to 0.7 of the strength. The curve of upperEnvelope gives about 0.6998 of the
        // strength at this strain, so the change of formula leaves almost no step in stress.
        epsn = 0.7 * strength / E0;
    } else {
        // The sign of a concrete strength given as negative is dropped, because the square root
        // below needs a positive number.
        if (strength < 0.0)
            strength = -strength;
        // The floor keeps the division by rou from making B very large or infinite.
        if (rou < 0.0025)
            rou = 0.0025;
        double fcr = 0.31 * std::sqrt(strength);
        B = std::pow(fcr / fy, 1.5) / rou;
        // This is the strain where the line E0 eps meets the bar's upper envelope, so the two join
        // without a jump. With fy = 400, E0 = 200000, strength 40 and rou = 0.01, B is about 0.034
        // and epsn about 0.00173, below epsy = 0.002.
        epsn = epsy * (0.91 - 2.0 * B) / (0.98 - 0.25 * B);
    }
}

// Gives the strain at which a curve leaving (eps_r, sig_r) reaches the given stress: an elastic
// part ds / E0 plus a power-law part whose shape depends on eps_m, the governing strain of the
// loop. The sign of ds sets the direction, so the same formula serves unloading and reloading.
double SmearedSteelLaw::reversalStrain(double stress, double eps_r, double sig_r, double eps_m) const {
    // p measures how far eps_m lies from epsn, in units of epsn. With epsn = 0.0017, eps_m =
    // 0.0051 gives 2, -0.0017 gives 2 and 0.00085 gives 1.5. Between 0 and epsn the sum is taken
    // instead of the difference, so p does not fall to zero there, which the negative powers below
    // could not take.
    double p = (eps_m > epsn || eps_m < 0.0) ? std::fabs((eps_m - epsn) / epsn) : std::fabs((-eps_m - epsn) / epsn);
    double A = rc * std::pow(p, -0.2);
    double K = std::pow(ac * std::pow(p, -0.1), -A);
    double ds = stress - sig_r;
    return eps_r + ds / E0 * (1.0 + K * std::pow(std::fabs(ds / fy), A - 1.0));
}

// Stress only, for the search in stepToEnvelope. It repeats the tendon formula of upperEnvelope,
// so a change to one must be made in the other, or the approach point will no longer lie on the
// envelope.
double SmearedSteelLaw::tendonEnvelopeStress(double eps) const {
    double Ep = 1.046 * E0;
    double g = Ep * eps / (0.963 * strength);
    return Ep * eps / std::pow(1.0 + std::pow(std::fabs(g), 5.0), 0.2);
}

// Above eps_n: a bar follows sigma = (0.91 - 2B) fy + (0.02 + 0.25B) E0 eps; a tendon
// sigma = E' eps / (1 + |g|^5)^0.2 with E' = 1.046 Eps and g = E' eps / (0.963 fpu), odd in eps (a
// compressed tendon softens as a stretched one does; g^5 itself would take the root of a negative
// number past g = -1).
void SmearedSteelLaw::upperEnvelope() {
    if (tendon) {
        double Ep = 1.046 * E0;
        double g = Ep * Tstrain / (0.963 * strength);
        double g5 = std::pow(std::fabs(g), 5.0);
        Tstress = Ep * Tstrain / std::pow(1.0 + g5, 0.2);
        // The exact derivative of the stress above: the terms of the quotient combine into the
        // single power 1.2.
        Ttangent = Ep / std::pow(1.0 + g5, 1.2);
    } else {
        Tstress = (0.91 - 2.0 * B) * fy + (0.02 + 0.25 * B) * E0 * Tstrain;
        Ttangent = (0.02 + 0.25 * B) * E0;
    }
}

// A line of slope 0.001 E0 through the yield point (-epsy, -fy). With fy = 400, E0 = 200000 and a
// strain of -0.012, the stress is -0.010 * 200 - 400 = -402.
void SmearedSteelLaw::compressionEnvelope() {
    Tstress = (Tstrain + epsy) * 0.001 * E0 - fy;
    Ttangent = 0.001 * E0;
}

// Used while no reversal from a yielded state has happened. Strains from -epsy to epsn, both ends
// included, are elastic and are retraced in either direction.
void SmearedSteelLaw::firstLoadingEnvelope() {
    if (Tstrain > epsn) {
        upperEnvelope();
    } else if (Tstrain < -epsy) {
        compressionEnvelope();
    } else {
        Tstress = E0 * Tstrain;
        Ttangent = E0;
    }
}

// After a reversal the tension side may be regained at a strain below epsn. The elastic line
// through the origin no longer applies then, so a nearly flat line through (epsn, E0 epsn) extends
// the envelope downwards.
void SmearedSteelLaw::tensionEnvelope() {
    if (Tstrain > epsn) {
        upperEnvelope();
    } else {
        Tstress = (Tstrain - epsn) * 0.001 * E0 + E0 * epsn;
        Ttangent = 0.001 * E0;
    }
}

// Takes the last committed point as the reversal and finds where the unloading curve reaches -fy.
// The approach stress is then read off the compression envelope at that strain, so the path ends
// on the envelope and not exactly at -fy.
void SmearedSteelLaw::unloadFromTension() {
    reverseFromTenStrain = Cstrain;
    reverseFromTenStress = Cstress;
    approachToComEnvelopeStrain = reversalStrain(-fy, Cstrain, Cstress, Cstrain);
    approachToComEnvelopeStress = (approachToComEnvelopeStrain + epsy) * 0.001 * E0 - fy;
}

// Steps of 1e-4 along the strain from start until the line sigma = (C - start) slope +
// startStress meets the tendon envelope: within 0.01, or where the difference changes sign
// (interpolated between the two steps).
double SmearedSteelLaw::stepToEnvelope(double start, double startStress, double slope, bool &found) const {
    double C = start;
    double diff = startStress - tendonEnvelopeStress(C);
    found = true;
    for (int step = 0; step < tendonStepLimit; step++) {
        // The negated comparison also ends the loop when the difference is not a number.
        if (!(std::fabs(diff) > 0.01))
            return C;
        double nextC = C + 0.0001;
        double nextDiff = (nextC - start) * slope + startStress - tendonEnvelopeStress(nextC);
        // The signs differ here, so the divisor is not zero. A difference of -3 followed by 1 puts
        // the meeting three quarters of the way through the step.
        if ((diff > 0.0) != (nextDiff > 0.0))
            return C - diff * (nextC - C) / (nextDiff - diff);
        C = nextC;
        diff = nextDiff;
    }
    // No meeting within the step limit; the caller then falls back on the reversal curve.
    found = false;
    return C;
}

// Reloading from the compression side at the committed point: the line from zero stress on
// the elastic unloading through the reversal curve at 0.65 fy, then (past 0.65 fy) a line of a
// quarter of that slope, until either meets the tension envelope.
void SmearedSteelLaw::reloadFromCompression() {
    const double er = Cstrain, sr = Cstress;
    reverseFromComStrain = er;
    reverseFromComStress = sr;
    // The strain where an elastic line from the reversal point reaches zero stress.
    const double eps0 = er - sr / E0;
    const double eps65 = reversalStrain(0.65 * fy, er, sr, er);
    // Secant slope from zero stress to the point of the reversal curve at 0.65 fy.
    const double S = 0.65 * fy / (eps65 - eps0);
    double ei, si;
    bool found = true;
    if (tendon) {
        ei = stepToEnvelope(eps0, 0.0, S, found);
        si = (ei - eps0) * S;
        // A meeting above 0.65 fy lies beyond the first line's range, so the search starts again
        // from (eps65, 0.65 fy) with the quarter slope.
        if (found && si >= 0.65 * fy) {
            ei = stepToEnvelope(eps65, 0.65 * fy, S / 4.0, found);
            si = (ei - eps65) * S / 4.0 + 0.65 * fy;
        }
    } else {
        // Closed form for a bar: S (e - eps0) set equal to (0.91 - 2B) fy + (0.02 + 0.25B) E0 e
        // and solved for e.
        ei = ((0.91 - 2.0 * B) * fy + S * eps0) / (S - 0.25 * B * E0 - 0.02 * E0);
        si = (ei - eps0) * S;
        if (!(si < 0.65 * fy)) {
            // The same equation for the second line. The constant 0.26 is 0.91 less the 0.65
            // already reached at eps65.
            ei = ((0.26 - 2.0 * B) * fy + S / 4.0 * eps65) / (S / 4.0 - 0.25 * B * E0 - 0.02 * E0);
            si = (ei - eps65) * S / 4.0 + 0.65 * fy;
        }
    }
    // A meeting below epsn is not valid, since the upper envelope starts only there. The approach
    // strain is then where the reversal curve reaches E0 epsn, and its stress comes from the 0.001
    // E0 line that tensionEnvelope uses up to epsn.
    if (!found || epsn > ei) {
        double sn = E0 * epsn;
        ei = reversalStrain(sn, er, sr, er);
        si = 0.001 * E0 * (ei - epsn) + sn;
    }
    approachToTenEnvelopeStrain = ei;
    approachToTenEnvelopeStress = si;
}

// Runs from the innermost top point to the innermost bottom point through zero stress and through
// -0.65 fy. The corner points come from the reversal curve starting at the top; the straight
// segments between them replace the curve itself.
void SmearedSteelLaw::downwardBranch() {
    const double et = TreverseTopStrain[TreverseTopNum], st = TreverseTopStress[TreverseTopNum];
    const double eb = TreverseBottomStrain[TreverseBottomNum], sb = TreverseBottomStress[TreverseBottomNum];
    // The end with the larger absolute strain governs the curve's shape: a top of 0.010 and a
    // bottom of -0.003 give 0.010.
    const double em = std::fabs(et) > std::fabs(eb) ? et : eb;
    downZeroStrain = reversalStrain(0.0, et, st, em);
    // A bottom that does not reach -0.65 fy serves as the middle corner itself, so the second
    // segment already ends the path. With fy = 400, a bottom at -402 has its corner at -260, while
    // one at -150 is its own corner.
    if (sb > -0.65 * fy) {
        downMidStrain = eb;
        downMidStress = sb;
    } else {
        downMidStress = -0.65 * fy;
        downMidStrain = reversalStrain(-0.65 * fy, et, st, em);
    }
    // The path states 1 to 3 mark a downward branch. determineTrialLoop reads them in the next
    // step to tell whether the strain has reversed.
    if (Tstrain >= downZeroStrain) {
        TloopPathState = 1;
        onLine(Tstrain, downZeroStrain, 0.0, et, st, Tstress, Ttangent);
    } else if (Tstrain >= downMidStrain) {
        TloopPathState = 2;
        onLine(Tstrain, downZeroStrain, 0.0, downMidStrain, downMidStress, Tstress, Ttangent);
    } else {
        TloopPathState = 3;
        onLine(Tstrain, downMidStrain, downMidStress, eb, sb, Tstress, Ttangent);
    }
}

// Mirror of downwardBranch, with the reversal curve starting at the bottom point and the middle
// corner at 0.65 fy or at a lower top. Path states 4 to 6 mark the upward direction.
void SmearedSteelLaw::upwardBranch() {
    const double et = TreverseTopStrain[TreverseTopNum], st = TreverseTopStress[TreverseTopNum];
    const double eb = TreverseBottomStrain[TreverseBottomNum], sb = TreverseBottomStress[TreverseBottomNum];
    const double em = std::fabs(et) > std::fabs(eb) ? et : eb;
    upZeroStrain = reversalStrain(0.0, eb, sb, em);
    if (0.65 * fy > st) {
        upMidStrain = et;
        upMidStress = st;
    } else {
        upMidStress = 0.65 * fy;
        upMidStrain = reversalStrain(0.65 * fy, eb, sb, em);
    }
    if (Tstrain <= upZeroStrain) {
        TloopPathState = 4;
        onLine(Tstrain, eb, sb, upZeroStrain, 0.0, Tstress, Ttangent);
    } else if (Tstrain <= upMidStrain) {
        TloopPathState = 5;
        onLine(Tstrain, upZeroStrain, 0.0, upMidStrain, upMidStress, Tstress, Ttangent);
    } else {
        TloopPathState = 6;
        onLine(Tstrain, upMidStrain, upMidStress, et, st, Tstress, Ttangent);
    }
}

// Called when the strain returns from a path to an envelope. Only trial values are cleared, so a
// repeated trial gets the loops back from the committed copies.
void SmearedSteelLaw::clearLoops() {
    TloopPathState = 0;
    TreverseTopNum = TreverseBottomNum = 0;
    for (int i = 0; i < loopSize; i++)
        TreverseTopStrain[i] = TreverseTopStress[i] = TreverseBottomStrain[i] = TreverseBottomStress[i] = 0.0;
}

// A full memory keeps its outer loops: the new reversal takes the place of the innermost one.
void SmearedSteelLaw::pushBottom() {
    // The number is the index of the innermost entry and slot 0 holds the outer path, so the
    // largest usable index is loopSize - 1.
    if (TreverseBottomNum + 1 >= loopSize) {
        errorStream << " " << name() << "::determineTrialLoop -- overflowed the size of the array storing the loop!\n";
        errorStream << " Size of the array : " << loopSize << "\n";
    } else {
        TreverseBottomNum++;
    }
    // The reversal happened at the last committed point, not at the trial strain, which has
    // already moved away from it.
    TreverseBottomStrain[TreverseBottomNum] = Cstrain;
    TreverseBottomStress[TreverseBottomNum] = Cstress;
}

void SmearedSteelLaw::pushTop() {
    if (TreverseTopNum + 1 >= loopSize) {
        errorStream << " " << name() << "::determineTrialLoop -- overflowed the size of the array storing the loop!\n";
        errorStream << " Size of the array : " << loopSize << "\n";
    } else {
        TreverseTopNum++;
    }
    TreverseTopStrain[TreverseTopNum] = Cstrain;
    TreverseTopStress[TreverseTopNum] = Cstress;
}

// Leaving a loop through either end is tested before a change of direction. A large step that
// reverses and also passes the opposite end therefore closes loops instead of opening a new one.
void SmearedSteelLaw::determineTrialLoop(double dStrain) {
    const double eps = Tstrain;
    if (eps > TreverseTopStrain[TreverseTopNum]) {
        // the strain leaves inner loops through their top: they are closed and forgotten
        while (TreverseTopNum > 0 && eps > TreverseTopStrain[TreverseTopNum]) {
            // Top and bottom are dropped together so that the remaining innermost entries still
            // form a loop, and slot 0 stays. With tops 0.010, 0.006 and 0.004, a strain of 0.007
            // drops two and continues towards 0.010.
            TreverseTopStrain[TreverseTopNum] = TreverseTopStress[TreverseTopNum] = 0.0;
            TreverseTopNum--;
            if (TreverseBottomNum > 0) {
                TreverseBottomStrain[TreverseBottomNum] = TreverseBottomStress[TreverseBottomNum] = 0.0;
                TreverseBottomNum--;
            }
        }
        upwardBranch();
    } else if (TreverseBottomStrain[TreverseBottomNum] > eps) {
        while (TreverseBottomNum > 0 && TreverseBottomStrain[TreverseBottomNum] > eps) {
            TreverseBottomStrain[TreverseBottomNum] = TreverseBottomStress[TreverseBottomNum] = 0.0;
            TreverseBottomNum--;
            if (TreverseTopNum > 0) {
                TreverseTopStrain[TreverseTopNum] = TreverseTopStress[TreverseTopNum] = 0.0;
                TreverseTopNum--;
            }
        }
        downwardBranch();
    } else if ((TloopPathState == 2 || TloopPathState == 3) && dStrain > 0.0) {
        // Only the second and third segments open a new loop on reversal. The first, state 1, is
        // followed back along the same line, as is state 4 on the upward side.
        pushBottom();
        upwardBranch();
    } else if ((TloopPathState == 5 || TloopPathState == 6) && dStrain < 0.0) {
        pushTop();
        downwardBranch();
    } else if (TloopPathState >= 1 && TloopPathState <= 3) {
        downwardBranch();
    } else if (TloopPathState >= 4 && TloopPathState <= 6) {
        upwardBranch();
    } else {
        errorStream << " " << name() << "::determineTrialLoop -- improper TloopPathState : " << TloopPathState << "\n";
    }
}

// Loading states: 0 not yet loaded, 1 first loading, 2 tension envelope, 3 compression envelope, 4
// between the envelopes after unloading from tension, 5 the same after reloading from compression.
// Tstrain must be set and the trial history restored before the call.
void SmearedSteelLaw::determineTrialState(double dStrain) {
    const double eps = Tstrain;
    int state = TloadingState;
    if (state == 1) {
        // First loading ends at a reversal after the strain has passed epsn or -epsy. With epsn =
        // 0.0017 and a committed maximum of 0.003, a step back to 0.0025 is handled as unloading
        // from the tension envelope.
        if (TmaxStrain > epsn && dStrain < 0.0)
            state = 2;
        else if (TminStrain < -epsy && dStrain > 0.0)
            state = 3;
        else
            state = -1;  // still on the first-loading envelope
    }
    switch (state) {
    case 0:
        TloadingState = 1;
        firstLoadingEnvelope();
        break;
    case -1:
        firstLoadingEnvelope();
        break;
    case 2:
        if (dStrain >= 0.0) {
            TloadingState = 2;
            tensionEnvelope();
            break;
        }
        unloadFromTension();
        // One step may jump over the whole path, in which case it lands directly on the
        // compression envelope and no loop is set up.
        if (approachToComEnvelopeStrain > eps) {
            TloadingState = 3;
            compressionEnvelope();
        } else {
            TreverseTopNum = TreverseBottomNum = 0;
            TloadingState = 4;
            // Slot 0 is the outer loop: the reversal point on top and the approach point on the
            // other envelope at the bottom.
            TreverseTopStrain[0] = reverseFromTenStrain;
            TreverseTopStress[0] = reverseFromTenStress;
            TreverseBottomStrain[0] = approachToComEnvelopeStrain;
            TreverseBottomStress[0] = approachToComEnvelopeStress;
            downwardBranch();
        }
        break;
    case 3:
        if (dStrain <= 0.0) {
            TloadingState = 3;
            compressionEnvelope();
            break;
        }
        reloadFromCompression();
        if (approachToTenEnvelopeStrain < eps) {
            TloadingState = 2;
            tensionEnvelope();
        } else {
            TreverseTopNum = TreverseBottomNum = 0;
            TloadingState = 5;
            // Here the roles are swapped: the approach point is the top and the reversal point the
            // bottom.
            TreverseTopStrain[0] = approachToTenEnvelopeStrain;
            TreverseTopStress[0] = approachToTenEnvelopeStress;
            TreverseBottomStrain[0] = reverseFromComStrain;
            TreverseBottomStress[0] = reverseFromComStress;
            upwardBranch();
        }
        break;
    case 4:
        // Within 1e-6 of an end the strain counts as having reached the envelope. State 5 has no
        // such tolerance and keeps a strain equal to an end on its path.
        if (eps > reverseFromTenStrain || std::fabs(eps - reverseFromTenStrain) < 1e-6) {
            clearLoops();
            TloadingState = 2;
            tensionEnvelope();
        } else if (eps < approachToComEnvelopeStrain || std::fabs(eps - approachToComEnvelopeStrain) < 1e-6) {
            clearLoops();
            TloadingState = 3;
            compressionEnvelope();
        } else {
            determineTrialLoop(dStrain);
        }
        break;
    case 5:
        if (eps < reverseFromComStrain) {
            clearLoops();
            TloadingState = 3;
            compressionEnvelope();
        } else if (eps > approachToTenEnvelopeStrain) {
            clearLoops();
            TloadingState = 2;
            tensionEnvelope();
        } else {
            determineTrialLoop(dStrain);
        }
        break;
    default:
        errorStream << name() << "::determineTrialState -- Improper TloadingState : " << TloadingState << " for "
                    << name() << "\n";
    }
    // The extremes are read by the first-loading test above and become permanent only at the
    // commit.
    if (eps > TmaxStrain)
        TmaxStrain = eps;
    if (eps < TminStrain)
        TminStrain = eps;
}

// The reversal and approach points have no committed copy. A trial rewrites them only when it
// leaves an envelope, and states 4 and 5, which rely on them, never do so. A new path that
// rewrites them from state 4 or 5 would spoil repeated trials.
void SmearedSteelLaw::copyCommittedToTrial() {
    TminStrain = CminStrain;
    TmaxStrain = CmaxStrain;
    TloadingState = CloadingState;
    TloopPathState = CloopPathState;
    std::memcpy(TreverseTopStrain, CreverseTopStrain, sizeof(TreverseTopStrain));
    std::memcpy(TreverseTopStress, CreverseTopStress, sizeof(TreverseTopStress));
    std::memcpy(TreverseBottomStrain, CreverseBottomStrain, sizeof(TreverseBottomStrain));
    std::memcpy(TreverseBottomStress, CreverseBottomStress, sizeof(TreverseBottomStress));
    TreverseTopNum = CreverseTopNum;
    TreverseBottomNum = CreverseBottomNum;
}

// A strain that does not move from the committed one leaves the committed point as the trial.
int SmearedSteelLaw::setTrialStrain(double strain, double strainRate) {
    // Each trial starts from the committed history, so the result does not depend on earlier
    // trials of the same step.
    copyCommittedToTrial();
    Tstrain = strain + epsp;
    // The direction of loading is judged against the committed strain. With a prestrain of 0.005,
    // a first call with strain 0 is already a step of 0.005 and brings in the prestress.
    dStrain = Tstrain - Cstrain;
    if (std::fabs(dStrain) > 1e-10) {
        determineTrialState(dStrain);
    } else {
        Tstrain = Cstrain;
        Tstress = Cstress;
        Ttangent = Ctangent;
    }
    return 0;
}

// Unlike setTrialStrain, this has no threshold for small steps: a step of zero still goes through
// determineTrialState, which takes an unloaded material from state 0 to 1.
int SmearedSteelLaw::setTrial(double strain, double &stress, double &tangent, double strainRate) {
    copyCommittedToTrial();
    Tstrain = strain + epsp;
    dStrain = Tstrain - Cstrain;
    determineTrialState(dStrain);
    stress = Tstress;
    tangent = Ttangent;
    return 0;
}

// A zero tangent is reported with the full state but still returned as it is.
double SmearedSteelLaw::getTangent() {
    if (Ttangent == 0.0) {
        errorStream << " " << name() << ":getTangent() -- Ttangent = 0.0\n";
        errorStream << " Tstrain = " << Tstrain << "\n";
        errorStream << " Tstress = " << Tstress << "\n";
        errorStream << " CloadingState = " << CloadingState << "\n";
        errorStream << " CloopPathState = " << CloopPathState << "\n";
        errorStream << " TloadingState = " << TloadingState << "\n";
        errorStream << " TloopPathState = " << TloopPathState << "\n";
        errorStream << " Cstrain = " << Cstrain << "\n";
        errorStream << " Cstress = " << Cstress << "\n";
        errorStream << " dStrain = " << dStrain << "\n";
        errorStream << " TreverseTopStrain[TreverseTopNum] = " << TreverseTopStrain[TreverseTopNum] << "\n";
        errorStream << " TreverseBottomStrain[TreverseBottomNum] = " << TreverseBottomStrain[TreverseBottomNum]
                    << "\n";
        errorStream << " TreverseBottomNum = " << TreverseBottomNum << "\n";
        errorStream << " approachToComEnvelopeStrain = " << approachToComEnvelopeStrain << "\n";
    }
    return Ttangent;
}

// Makes the trial the starting point of the next step. A trial array or counter added to the class
// must be copied here and in copyCommittedToTrial, or the two sets drift apart.
int SmearedSteelLaw::commitState() {
    CminStrain = TminStrain;
    CmaxStrain = TmaxStrain;
    CloadingState = TloadingState;
    CloopPathState = TloopPathState;
    std::memcpy(CreverseTopStrain, TreverseTopStrain, sizeof(CreverseTopStrain));
    std::memcpy(CreverseTopStress, TreverseTopStress, sizeof(CreverseTopStress));
    std::memcpy(CreverseBottomStrain, TreverseBottomStrain, sizeof(CreverseBottomStrain));
    std::memcpy(CreverseBottomStress, TreverseBottomStress, sizeof(CreverseBottomStress));
    CreverseTopNum = TreverseTopNum;
    CreverseBottomNum = TreverseBottomNum;
    Cstrain = Tstrain;
    Cstress = Tstress;
    Ctangent = Ttangent;
    return 0;
}

int SmearedSteelLaw::revertToLastCommit() {
    copyCommittedToTrial();
    Tstrain = Cstrain;
    Tstress = Cstress;
    Ttangent = Ctangent;
    return 0;
}

// Back to the unloaded state with the elastic tangent. The parameters and the prestrain stay, so
// the prestress returns with the next trial strain.
int SmearedSteelLaw::revertToStart() {
    CminStrain = TminStrain = CmaxStrain = TmaxStrain = 0.0;
    CloadingState = TloadingState = CloopPathState = TloopPathState = 0;
    for (int i = 0; i < loopSize; i++) {
        CreverseTopStrain[i] = CreverseTopStress[i] = CreverseBottomStrain[i] = CreverseBottomStress[i] = 0.0;
        TreverseTopStrain[i] = TreverseTopStress[i] = TreverseBottomStrain[i] = TreverseBottomStress[i] = 0.0;
    }
    CreverseTopNum = CreverseBottomNum = TreverseTopNum = TreverseBottomNum = 0;
    Cstrain = Cstress = Tstrain = Tstress = 0.0;
    Ctangent = Ttangent = E0;
    reverseFromTenStrain = reverseFromTenStress = 0.0;
    approachToComEnvelopeStrain = approachToComEnvelopeStress = 0.0;
    reverseFromComStrain = reverseFromComStress = 0.0;
    approachToTenEnvelopeStrain = approachToTenEnvelopeStress = 0.0;
    downZeroStrain = downMidStrain = downMidStress = 0.0;
    upZeroStrain = upMidStrain = upMidStress = 0.0;
    dStrain = 0.0;
    return 0;
}

// Copies the history only. The parameters and epsy, epsn and B are left alone, so the receiving
// object must have been built with the same ones.
void SmearedSteelLaw::copyFrom(const SmearedSteelLaw &o) {
    CminStrain = o.CminStrain;
    TminStrain = o.TminStrain;
    CmaxStrain = o.CmaxStrain;
    TmaxStrain = o.TmaxStrain;
    CloadingState = o.CloadingState;
    TloadingState = o.TloadingState;
    CloopPathState = o.CloopPathState;
    TloopPathState = o.TloopPathState;
    std::memcpy(CreverseTopStrain, o.CreverseTopStrain, sizeof(CreverseTopStrain));
    std::memcpy(CreverseTopStress, o.CreverseTopStress, sizeof(CreverseTopStress));
    std::memcpy(CreverseBottomStrain, o.CreverseBottomStrain, sizeof(CreverseBottomStrain));
    std::memcpy(CreverseBottomStress, o.CreverseBottomStress, sizeof(CreverseBottomStress));
    std::memcpy(TreverseTopStrain, o.TreverseTopStrain, sizeof(TreverseTopStrain));
    std::memcpy(TreverseTopStress, o.TreverseTopStress, sizeof(TreverseTopStress));
    std::memcpy(TreverseBottomStrain, o.TreverseBottomStrain, sizeof(TreverseBottomStrain));
    std::memcpy(TreverseBottomStress, o.TreverseBottomStress, sizeof(TreverseBottomStress));
    CreverseTopNum = o.CreverseTopNum;
    CreverseBottomNum = o.CreverseBottomNum;
    TreverseTopNum = o.TreverseTopNum;
    TreverseBottomNum = o.TreverseBottomNum;
    Cstrain = o.Cstrain;
    Cstress = o.Cstress;
    Ctangent = o.Ctangent;
    Tstrain = o.Tstrain;
    Tstress = o.Tstress;
    Ttangent = o.Ttangent;
    reverseFromTenStrain = o.reverseFromTenStrain;
    reverseFromTenStress = o.reverseFromTenStress;
    approachToComEnvelopeStrain = o.approachToComEnvelopeStrain;
    approachToComEnvelopeStress = o.approachToComEnvelopeStress;
    reverseFromComStrain = o.reverseFromComStrain;
    reverseFromComStress = o.reverseFromComStress;
    approachToTenEnvelopeStrain = o.approachToTenEnvelopeStrain;
    approachToTenEnvelopeStress = o.approachToTenEnvelopeStress;
    downZeroStrain = o.downZeroStrain;
    downMidStrain = o.downMidStrain;
    downMidStress = o.downMidStress;
    upZeroStrain = o.upZeroStrain;
    upMidStrain = o.upMidStrain;
    upMidStress = o.upMidStress;
    dStrain = o.dStrain;
}

Response *SmearedSteelLaw::setResponse(const char **argv, int argc, TVL_Stream &output) {
    // The number 100 ties this request to the branch in getResponse; other requests go to the base
    // class.
    if (argc > 0 && std::strcmp(argv[0], "getCommittedStrain") == 0)
        return new MaterialResponse(this, 100, 0.0);
    return UniaxialMaterial::setResponse(argv, argc, output);
}

int SmearedSteelLaw::getResponse(int responseID, Information &info) {
    if (responseID == 100) {
        // The reported strain includes the prestrain.
        info.setDouble(Cstrain);
        return 0;
    }
    return UniaxialMaterial::getResponse(responseID, info);
}

// The record: the tag, the parameters (SteelZ01: fy, E0, fpc, rou, ac, rc; TendonL01: fpy, Eps,
// fpu, rou, epsp, ac, rc), the committed extremes, loading and loop-path states, the reversal and
// approach points, the four committed loop memories and their counts, the branch points and the
// committed strain, stress and tangent: 150 values for a bar, 151 for a tendon.
int SmearedSteelLaw::sendSelf(int commitTag, Channel &theChannel) {
    // The sizes fix loopSize at 30: 7 + 12 + 4 * 30 + 11 = 150, plus one for a tendon's epsp. The
    // buffers are shared by all objects of this class and are filled anew on each call.
    static Vector barData(150), tendonData(151);
    Vector &data = tendon ? tendonData : barData;
    int k = 0;
    data(k++) = getTag();
    data(k++) = fy;
    data(k++) = E0;
    data(k++) = strength;
    data(k++) = rou;
    // This extra entry shifts all later ones by one, which is why the reading side starts its
    // state at 8 for a tendon and at 7 for a bar.
    if (tendon)
        data(k++) = epsp;
    data(k++) = ac;
    data(k++) = rc;
    // The order of head, loops and tail must match the reading in recvSelf. Only committed values
    // are written for the paired quantities; an uncommitted trial is not sent.
    const double head[12] = {CminStrain,
                             CmaxStrain,
                             static_cast<double>(CloadingState),
                             static_cast<double>(CloopPathState),
                             reverseFromTenStrain,
                             reverseFromTenStress,
                             approachToComEnvelopeStrain,
                             approachToComEnvelopeStress,
                             reverseFromComStrain,
                             reverseFromComStress,
                             approachToTenEnvelopeStrain,
                             approachToTenEnvelopeStress};
    for (double v : head)
        data(k++) = v;
    const double *loops[4] = {CreverseTopStrain, CreverseTopStress, CreverseBottomStrain, CreverseBottomStress};
    for (const double *loop : loops)
        for (int i = 0; i < loopSize; i++)
            data(k++) = loop[i];
    const double tail[11] = {static_cast<double>(CreverseTopNum), static_cast<double>(CreverseBottomNum),
                             downZeroStrain, downMidStrain, downMidStress, upZeroStrain, upMidStrain, upMidStress,
                             Cstrain, Cstress, Ctangent};
    for (double v : tail)
        data(k++) = v;
    const int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << name() << "::sendSelf() - failed to send data\n";
    return res;
}

// The parameters as the commands take them (a bar: fy, E0, ac and rc positive, |fpc| as its
// strength and rou of at least 0.0025; a tendon: fpy, Eps, fpu, ac and rc positive), then the
// committed state finite; the first refused value named.
bool SmearedSteelLaw::storedValuesAccepted(const Vector &data, int tag) const {
    using RecordChecks::positive;
    const int p = tendon ? 8 : 7;
    const int counts = p + 12 + 4 * loopSize;
    // A bar's strength is already positive and its rou at least 0.0025 when sent, because
    // computeDerived changed them in place. A tendon's rou has no lower limit, as it does not
    // enter its law.
    const bool parameters =
        tendon ? MaterialRecordChecks::stored(data, name(), tag,
                                              {{1, "fpy", positive}, {2, "Eps", positive}, {3, "fpu", positive},
                                               {4, "rou"}, {5, "epsp", RecordChecks::nonNegative}, {6, "ac", positive},
                                               {7, "rc", positive}})
               : MaterialRecordChecks::stored(data, name(), tag,
                                              {{1, "fy", positive}, {2, "E0", positive}, {3, "fpc", positive},
                                               {4, "rou", RecordChecks::atLeast(0.0025)}, {5, "ac", positive},
                                               {6, "rc", positive}});
    // the yield strain at least the precision of a double, as the commands take it
    if (parameters && !yieldStrainResolved(data(1), data(2))) {
        errorStream << "WARNING " << name() << "::recvSelf() - " << tag << ": stored " << (tendon ? "Eps " : "E0 ")
                    << data(2) << " leaves a yield strain below the precision of a double; record refused\n";
        return false;
    }
    // The entries left out, p + 2, p + 3, counts and counts + 1, are the two states and the two
    // loop counts, which recvSelf checks as integers. For a bar these are 9, 10, 139 and 140.
    return parameters && RecordChecks::finiteEntries(data, name(), tag, "committed state", p, p + 2) &&
           RecordChecks::finiteEntries(data, name(), tag, "committed state", p + 4, counts) &&
           RecordChecks::finiteEntries(data, name(), tag, "committed state", counts + 2, data.Size());
}

// The record does not say whether it belongs to a bar or a tendon; the receiving object must
// already be of the right kind, since its flag selects the length and layout.
int SmearedSteelLaw::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static Vector barData(150), tendonData(151);
    Vector &data = tendon ? tendonData : barData;
    const int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << name() << "::recvSelf() - failed to receive data\n";
        setTag(0);
        return res;
    }
    const int p = tendon ? 8 : 7;  // the first entry after the parameters
    const int counts = p + 12 + 4 * loopSize;
    int tag = 0, states[2] = {0, 0}, nums[2] = {0, 0};
    // All checks come before the first assignment, so a refused record leaves the parameters and
    // history of this object unchanged.
    if (!MaterialRecordChecks::integer(data, 0, tag) || !MaterialRecordChecks::integer(data, p + 2, states[0]) ||
        !MaterialRecordChecks::integer(data, p + 3, states[1]) ||
        !MaterialRecordChecks::integer(data, counts, nums[0], 0, loopSize) ||
        !MaterialRecordChecks::integer(data, counts + 1, nums[1], 0, loopSize) || !storedValuesAccepted(data, tag)) {
        errorStream << name() << "::recvSelf() - the record is not one of a " << name()
                    << " (a tag, state or loop count that is no integer of its range, a value that is no number, "
                       "or a zero yield stress or modulus)\n";
        return -1;
    }
    int k = 0;
    setTag(tag);
    k++;
    fy = data(k++);
    E0 = data(k++);
    strength = data(k++);
    rou = data(k++);
    if (tendon)
        epsp = data(k++);
    ac = data(k++);
    rc = data(k++);
    CminStrain = data(k++);
    CmaxStrain = data(k++);
    CloadingState = states[0];
    CloopPathState = states[1];
    // Steps over the two states, already taken from the checked integers.
    k += 2;
    double *points[8] = {&reverseFromTenStrain,        &reverseFromTenStress,        &approachToComEnvelopeStrain,
                         &approachToComEnvelopeStress, &reverseFromComStrain,        &reverseFromComStress,
                         &approachToTenEnvelopeStrain, &approachToTenEnvelopeStress};
    for (double *v : points)
        *v = data(k++);
    double *loops[4] = {CreverseTopStrain, CreverseTopStress, CreverseBottomStrain, CreverseBottomStress};
    for (double *loop : loops)
        for (int i = 0; i < loopSize; i++)
            loop[i] = data(k++);
    CreverseTopNum = nums[0];
    CreverseBottomNum = nums[1];
    k += 2;
    double *tail[9] = {&downZeroStrain, &downMidStrain, &downMidStress, &upZeroStrain, &upMidStrain,
                       &upMidStress,    &Cstrain,       &Cstress,       &Ctangent};
    for (double *v : tail)
        *v = data(k++);
    // epsy, epsn and B are not in the record and must be rebuilt before the next trial uses them.
    computeDerived();
    // the trial extremes, states and loop memories and the trial point are the committed ones
    revertToLastCommit();
    return res;
}

// Shows the trial values, with the prestrain included in the strain. A zero tangent also triggers
// the report of getTangent on the error stream.
void SmearedSteelLaw::Print(TVL_Stream &s, int flag) {
    s << name() << " tag: " << getTag() << "\n";
    s << " Strain = " << Tstrain << "\n";
    s << " Stress = " << Tstress << "\n";
    s << " Tangent = " << getTangent() << "\n";
    s << " LoadingState = " << TloadingState << "\n";
    s << " LoopPathState = " << TloopPathState << "\n";
}
