/*
 * Evaluates a cyclic concrete law in which a committed rule number, a loading direction and a
 * table of reversal points select the branch for each new strain. A trial starts from a copy of
 * the committed state C, refreshes the plastic strains and unloading stiffnesses from the reversal
 * points, then compares the strain step with the last direction to choose a rule. Envelope rules
 * write their reversal point as they go; the others interpolate between stored points by a
 * straight line, three segments or a power curve. Nothing reaches C until commitState, so trials
 * may be repeated from the same committed point. The constants of deriveConstants must match the
 * parameters before any envelope is evaluated.
 */
#include "material/uniaxial/Concrete07.h"

#include <cmath>

#include "core/RecordChecks.h"
#include "material/MaterialRecordChecks.h"
#include "core/TVL_Stream.h"
#include "channel/Channel.h"
#include "core/StandardStream.h"
#include "core/Vector.h"

namespace {
// Serves both as the smallest strain step treated as movement and, through its inverse, as the
// upper bound on the ratios nn and np.
const double machineEps = 2.220446049250313e-16;
}

// History: H0, H1 last compressive reversal (eps_un-, f_un-); H2, H3 partial-cycle reversal toward
// tension (eps_r2, f_r2); H4 tangent there; H5, H6 last tensile reversal (eps_un+, f_un+); H7, H8
// partial-cycle reversal toward compression (eps_r7, f_r7); H9 unused; H10 start of the
// crack-closing curve; H11, H12 end of the rule-15 line.

Concrete07::Concrete07(int tag, double FPC, double EPSC0, double EC, double FPT, double EPST0, double XCRP,
                       double XCRN, double R)
    : UniaxialMaterial(tag, 37), fpc(FPC), epsc0(EPSC0), Ec(EC), fpt(FPT), epst0(EPST0), xcrp(XCRP), xcrn(XCRN),
      r(R) {
    // Sets only the constants that follow from the parameters. The plastic strains and unloading
    // stiffnesses depend on the history and are computed at the start of each trial.
    deriveConstants();
    revertToStart();
}

// nn and np are the initial modulus over the secant modulus at the peak. They come first because D
// needs them for the two end ratios.
void Concrete07::deriveConstants() {
    nn = Ec * epsc0 / fpc;
    np = Ec * epst0 / fpt;
    double y, z;
    D(xcrn, nn, y, z);
    // The straight tail leaves the curve tangentially at xcrn and ends where it reaches zero
    // stress. With xcrn = 2, y = 0.8 and nn z = -0.4, xsp = 2 + 0.8/0.4 = 4. The tail descends
    // only if z is negative, that is xcrn above 1.
    xsp = xcrn - y / (nn * z);
    D(xcrp, np, y, z);
    xcrk = xcrp - y / (np * z);
}

// y(x; n) and z(x; n); for r = 1 the limit x ln x -> 0 gives D = 1 at x = 0
void Concrete07::D(double x, double n, double &y, double &z) const {
    // At x = 1 the denominator equals n, giving y = 1 and z = 0, the peak, for any n and r. The
    // general form divides by r - 1, hence the separate logarithmic form at r = 1.
    double d;
    if (r != 1.0)
        d = 1.0 + (n - r / (r - 1.0)) * x + std::pow(x, r) / (r - 1.0);
    else
        d = x > 0.0 ? 1.0 + (n - 1.0 + std::log(x)) * x : 1.0;
    y = n * x / d;
    // z is the slope scaled by its initial value: dy/dx = n z. A negative x has no real power for
    // a general r, so callers pass a ratio of strains of like sign.
    z = (1.0 - std::pow(x, r)) / (d * d);
}

// Works in the ratio x = e/epsc0, positive in compression as both are negative. The result goes to
// the caller's variables, so withDefault can sample the curve without disturbing the trial stress.
void Concrete07::compEnvelope(double e, double &s, double &t, int &rule) const {
    const double x = e / epsc0;
    double y, z;
    if (x < xcrn) {
        D(x, nn, y, z);
        s = fpc * y;
        // fpc nn / epsc0 reduces to Ec, so the tangent is simply Ec z.
        t = Ec * z;
        rule = 1;
    } else if (x <= xsp) {
        D(xcrn, nn, y, z);
        s = fpc * (y + nn * z * (x - xcrn));
        t = Ec * z;
        rule = 1;
    } else {
        // Beyond xsp the stress and stiffness are gone. Rule 5 marks this state, and a later
        // reversal out of it sets the cracked flag.
        s = 0.0;
        t = 0.0;
        rule = 5;
    }
}

void Concrete07::tensEnvelope(double e, double &s, double &t, int &rule) const {
    // The absolute value keeps the power in D real whatever the sign of the strain.
    const double x = std::fabs(e / epst0);
    double y, z;
    if (x < xcrp) {
        D(x, np, y, z);
        s = fpt * y;
        t = Ec * z;
        rule = 2;
    } else if (x <= xcrk) {
        D(xcrp, np, y, z);
        s = fpt * (y + np * z * (x - xcrp));
        t = Ec * z;
        rule = 2;
    } else {
        // Rule 6 is the stress-free state with the crack open; leaving it toward compression
        // starts the closing curve, rule 13.
        s = 0.0;
        t = 0.0;
        rule = 6;
    }
}

// Every step on the envelope moves the reversal point along, so H0 and H1 already hold the
// furthest point when unloading begins. The derived unloading values are refreshed to stay
// consistent with them.
void Concrete07::compRecord(double e) {
    compEnvelope(e, T.stress, T.tangent, T.rule);
    T.H[0] = e;
    T.H[1] = T.stress;
    updateCompression();
}

void Concrete07::tensRecord(double e) {
    tensEnvelope(e, T.stress, T.tangent, T.rule);
    T.H[5] = e;
    T.H[6] = T.stress;
    updateTension();
}

// Joins two points with slope E0 at the start, E1 at the end and a transition between. It works in
// either direction of x, since dir orients the segment tests.
void Concrete07::trilinear(double x, double x0, double y0, double E0, double x1, double y1, double E1, double &s,
                           double &t) const {
    // g is where the two end tangents meet. The transition runs between the midpoints of x0 to g
    // and g to x1. From (0, 0) with slope 3 to (4, 6) with slope 1, g = 1, the transition spans
    // 0.5 to 2.5, and its slope is (4.5 - 1.5)/2 = 1.5.
    const double g = (x0 * E0 - x1 * E1 - y0 + y1) / (E0 - E1);
    // Parallel tangents give no intersection, and one at or past x1 leaves no room for the final
    // segment; a single chord replaces the three segments then.
    const bool chord = E0 == E1 || !std::isfinite(g) || (x0 < x1 && x1 <= g) || (x0 > x1 && x1 >= g);
    if (chord) {
        const double slope = std::fabs((y1 - y0) / (x1 - x0));
        s = y0 + slope * (x - x0);
        t = slope;
        return;
    }
    const double g0 = (x0 + g) / 2.0, g1 = (g + x1) / 2.0;
    const double s0 = y0 + E0 * (g0 - x0), s1 = y1 + E1 * (g1 - x1);
    const double dir = x1 > x0 ? 1.0 : -1.0;
    if ((x - g0) * dir <= 0.0) {
        s = y0 + E0 * (x - x0);
        t = E0;
    } else if ((x - g1) * dir <= 0.0) {
        t = (s1 - s0) / (g1 - g0);
        s = s0 + t * (x - g0);
    } else {
        s = y1 + E1 * (x - x1);
        t = E1;
    }
}

// Starts at zero stress at x0 and reaches y1 at x1. For E1 at or above the secant slope it also
// arrives with tangent E1: from 0 to (2, 4) with E1 = 4, Esec = 2, R = 1 and A = 1, so s = x^2 and
// t = 2x = 4 at the end.
void Concrete07::powerCurve(double x, double x0, double x1, double y1, double E1, double &s, double &t) const {
    const double Esec = y1 / (x1 - x0);
    double R = std::fabs((E1 - Esec) / Esec);
    if (R > 100.0) {
        trilinear(x, x0, 0.0, 0.25 * Esec, x1, y1, E1, s, t);
        return;
    }
    // With the end points nearly coincident the power is dropped, leaving a straight line of slope
    // Esec.
    if (x0 != 0.0 && x1 / x0 > 0.9999 && x1 / x0 < 1.0001)
        R = 0.0;
    const double A = Esec / std::pow(std::fabs(x1 - x0), R);
    // A short interval raised to a high power can underflow and send A to infinity; the
    // three-segment form avoids that product. It starts at a quarter of the secant slope.
    if (A > 1.0e300 || !std::isfinite(A)) {
        trilinear(x, x0, 0.0, 0.25 * Esec, x1, y1, E1, s, t);
        return;
    }
    const double p = std::pow(std::fabs(x - x0), R);
    s = (x - x0) * A * p;
    t = (R + 1.0) * A * p;
}

void Concrete07::line(double x, double x0, double y0, double x1, double y1, double &s, double &t) const {
    t = (y1 - y0) / (x1 - x0);
    s = y0 + t * (x - x0);
}

// Esecn is the unloading secant from the reversal point, and epspln is where that secant meets
// zero stress. For a reversal at epsc0 with nn = 2, Esecn = Ec (0.5 + 0.57)/1.57 = 0.68 Ec and
// epspln is about 0.27 epsc0. With no reversal stored, H0 = H1 = 0 gives Ec and zero.
void Concrete07::updateCompression() {
    const double xun = T.H[0] / epsc0;
    Esecn = Ec * (T.H[1] / (Ec * epsc0) + 0.57) / (xun + 0.57);
    epspln = T.H[0] - T.H[1] / Esecn;
    Eplc = 0.1 * Ec * std::exp(-2.0 * T.H[0] / epsc0);
}

void Concrete07::updateTension() {
    const double xun = T.H[5] / epst0;
    Esecp = Ec * (T.H[6] / (Ec * epst0) + 0.67) / (xun + 0.67);
    epsplp = T.H[5] - T.H[6] / Esecp;
    // The tensile plastic strain is kept from falling on the compressive side, where the reloading
    // rules would start from the wrong sign.
    if (epsplp < 0.0)
        epsplp = 0.0;
    Eplt = Ec / (std::pow(std::fabs(xun), 1.1) + 1.0);
}

// When no compressive reversal exists yet, one is assumed at strainAt on the envelope.
void Concrete07::withDefault(double strainAt) {
    // Without this point H0 and epspln are both zero, and the end slope fun/(eun - epspln) of
    // rules 10 and 13 would be 0/0. A reversal already stored is left untouched, and the rule
    // returned by the envelope is discarded.
    if (T.H[0] == 0.0 && T.H[1] == 0.0) {
        double s, t;
        int rule;
        compEnvelope(strainAt, s, t, rule);
        T.H[0] = strainAt;
        T.H[1] = s;
        updateCompression();
    }
}

void Concrete07::zero(int rule) {
    T.stress = 0.0;
    T.tangent = 0.0;
    T.rule = rule;
}

void Concrete07::setRule(int rule, double e) {
    T.rule = rule;
    evaluate(rule, e);
}

// Reads the reversal points and the derived values as they stand, so both must be up to date
// before the call. The references write straight into the trial stress and tangent.
void Concrete07::evaluate(int rule, double e) {
    double &s = T.stress, &t = T.tangent;
    const double eun = T.H[0], fun = T.H[1], eunp = T.H[5], funp = T.H[6];
    switch (rule) {
    case 3: trilinear(e, eun, fun, Ec, epspln, 0.0, Eplc, s, t); break;
    case 4: trilinear(e, eunp, funp, Ec, epsplp, 0.0, Eplt, s, t); break;
    // The end slope is the secant from the plastic strain to the tensile reversal, which equals
    // Esecp unless epsplp was raised to zero.
    case 9: trilinear(e, epspln, 0.0, Eplc, eunp, funp, funp / (eunp - epsplp), s, t); break;
    case 10: trilinear(e, epsplp, 0.0, Eplt, eun, fun, fun / (eun - epspln), s, t); break;
    case 11: {
        // Maps the partial reversal H7 onto the opposite branch in proportion: H7 at epspln gives
        // t11 = eun, and H7 at eunp gives t11 = epsplp. The line then aims at the stress rule 10
        // has there, so moving on to rule 10 leaves no jump.
        const double t11 = eun - ((T.H[7] - epspln) / (eunp - epspln)) * (eun - epsplp);
        double s11, k11;
        trilinear(t11, epsplp, 0.0, Eplt, eun, fun, fun / (eun - epspln), s11, k11);
        line(e, T.H[7], T.H[8], t11, s11, s, t);
        break;
    }
    case 12: {
        // Mirror image of rule 11: H2 at eun gives t12 = epspln, H2 at epsplp gives t12 = eunp,
        // and the target stress is taken from rule 9.
        const double t12 = epspln + ((eun - T.H[2]) / (eun - epsplp)) * (eunp - epspln);
        double s12, k12;
        trilinear(t12, epspln, 0.0, Eplc, eunp, funp, funp / (eunp - epsplp), s12, k12);
        line(e, T.H[2], T.H[3], t12, s12, s, t);
        break;
    }
    case 13: powerCurve(e, T.H[10], eun, fun, fun / (eun - epspln), s, t); break;
    case 14: line(e, T.H[2], T.H[3], T.H[2] - T.H[3] / Esecn, 0.0, s, t); break;
    case 15: line(e, T.H[7], T.H[8], T.H[11], T.H[12], s, t); break;
    // A rule and its three-digit partner share one line. The number differs to record the
    // direction of travel, which decides where the next reversal may go.
    case 71:
    case 711: line(e, T.H[7], T.H[8], eun, fun, s, t); break;
    case 81:
    case 811: line(e, T.H[2], T.H[3], eunp, funp, s, t); break;
    default: s = 0.0; t = 0.0; break;
    }
}

int Concrete07::setTrialStrain(double e, double strainRate) {
    T = C;  // every history value, H10 to H12 included, starts from the committed state
    T.strain = e;
    const double d = e - C.strain;

    // reversal values
    updateCompression();
    const double xunn = T.H[0] / epsc0;
    // Until a tensile reversal exists, one is assumed at the same normalized strain as the
    // compressive one: a reversal at 0.5 epsc0 gives H5 = 0.5 epst0, with its stress taken from
    // the tension envelope. Past xsp the concrete counts as cracked instead.
    if (T.H[5] == 0.0 && xunn <= xsp) {
        T.H[5] = epst0 * xunn;
        double s, t;
        int rule;
        tensEnvelope(T.H[5], s, t, rule);
        T.H[6] = s;
    } else if (xunn > xsp) {
        T.cracked = true;
    }
    updateTension();
    if (e >= 0.0 && std::fabs(e / epst0) > xcrk)
        T.cracked = true;

    // A step too small to have a direction returns the committed stress and tangent, and leaves
    // rule and loop as committed, so repeating the committed strain cannot register as a reversal.
    if (std::fabs(d) <= machineEps) {
        T.stress = C.stress;
        T.tangent = C.tangent;
        return 0;
    }

    const int last = C.rule;
    // These read T.H when called, not when defined. A branch that stores a new reversal point must
    // do so before using them, or the transition strain belongs to the previous cycle.
    auto t11 = [this]() { return T.H[0] - ((T.H[7] - epspln) / (T.H[5] - epspln)) * (T.H[0] - epsplp); };
    auto t12 = [this]() { return epspln + ((T.H[0] - T.H[2]) / (T.H[0] - epsplp)) * (T.H[5] - epspln); };
    auto z14 = [this]() { return T.H[2] - T.H[3] / Esecn; };

    // loop is 0 before the first movement, 1 while heading into compression and -1 while heading
    // into tension. The first step goes straight to the envelope of its sign.
    if (T.loop == 0) {
        if (e >= 0.0) {
            tensRecord(e);
            T.loop = -1;
        } else {
            compRecord(e);
            T.loop = 1;
        }
        return 0;
    }

    // Reversal from compression toward tension. The rule chosen depends on the committed rule,
    // since that tells which point is being left.
    if (T.loop == 1 && d > 0.0) {
        T.loop = -1;
        auto ruleT = [&]() {
            if (e <= epspln)
                setRule(3, e);
            else if (e < T.H[5] && !T.cracked)
                setRule(9, e);
            else if (T.cracked)
                zero(6);
            else
                tensRecord(e);
        };
        auto ruleU = [&]() {
            if (e >= T.H[5])
                tensRecord(e);
            else
                setRule(81, e);
        };
        if (last == 1) {
            T.H[0] = C.strain;
            T.H[1] = C.stress;
            updateCompression();
            ruleT();
        } else if (last == 71) {
            // Short of H7 the strain is still on the line rule 71 came along, so it is retraced as
            // 711; beyond it, ordinary unloading resumes.
            if (e < T.H[7])
                setRule(711, e);
            else
                ruleT();
        } else if (last == 4) {
            T.H[2] = C.strain;
            T.H[3] = C.stress;
            ruleU();
        } else if (last == 811) {
            // Rule 811 was itself retracing the line from H2, so that point is kept rather than
            // replaced.
            ruleU();
        } else if (last == 10 || last == 11) {
            T.H[4] = C.tangent;
            T.H[2] = C.strain;
            T.H[3] = C.stress;
            if (e < t12())
                setRule(12, e);
            else if (e >= T.H[5])
                tensRecord(e);
            else
                setRule(9, e);
        } else if (last == 5) {
            T.cracked = true;
            zero(6);
        } else {
            T.H[4] = C.tangent;
            T.H[2] = C.strain;
            T.H[3] = C.stress;
            if (e < z14()) {
                // Leaving the closing curve fixes the point that rule 15 will later aim for. On a
                // reversal from rule 15 the old target is kept, so nested cycles return to the
                // same place on the curve.
                if (last == 13) {
                    T.H[11] = T.H[2];
                    T.H[12] = T.H[3];
                }
                setRule(14, e);
            } else {
                zero(6);
            }
        }
    } else if (T.loop == 1) {
        // Still moving into compression. Passing the last reversal point rejoins the envelope;
        // short of it, a partial line is followed to its end and then hands over to the branch it
        // aims at.
        if (e <= T.H[0]) {
            compRecord(e);
        } else if (e < epsplp && !T.cracked) {
            if (last == 71) {
                setRule(71, e);
            } else if (last == 11) {
                setRule(t11() < e ? 11 : 10, e);
            } else {
                withDefault(-2.0e-5);
                setRule(10, e);
            }
        } else if (!T.cracked) {
            if (last == 811 && T.H[2] < e)
                setRule(811, e);
            else if (last == 11)
                setRule(t11() < e ? 11 : 10, e);
            else
                setRule(4, e);
        } else {
            if (last == 71)
                setRule(71, e);
            else if (last == 15 && T.H[11] < e)
                setRule(15, e);
            else if (last == 15)
                setRule(13, e);
            else if (T.H[0] / epsc0 >= xsp)
                zero(5);
            else
                setRule(13, e);
        }
    } else if (T.loop == -1 && d > 0.0) {
        // Still moving toward tension. Once cracked is set the tension envelope is closed to this
        // branch, and the strain ends in rule 6 with zero stress.
        if (e > T.H[5] && !T.cracked) {
            tensRecord(e);
        } else if (e > epspln && !T.cracked) {
            if (last == 81)
                setRule(81, e);
            else if (last == 12)
                setRule(t12() <= e ? 9 : 12, e);
            else
                setRule(9, e);
        } else if (e >= epspln) {
            if (last == 14 && e < z14())
                setRule(14, e);
            else
                zero(6);
        } else {
            if (last == 12)
                setRule(e < t12() ? 12 : 9, e);
            else if (last == 14) {
                if (e < z14())
                    setRule(14, e);
                else
                    zero(6);
            } else if (last == 711 && e < T.H[7])
                setRule(711, e);
            else
                setRule(3, e);
        }
    } else {
        // Reversal from tension toward compression, the counterpart of the first branch.
        T.loop = 1;
        auto ruleV = [&]() {
            if (e > T.H[0])
                setRule(71, e);
            else
                compRecord(e);
        };
        if (last == 2) {
            T.H[5] = C.strain;
            T.H[6] = C.stress;
            updateTension();
            // Must come before the tests on H0: rule 10 needs a compressive end point, which a
            // specimen loaded in tension first does not have.
            withDefault(-2.0e-5);
            if (e < epsplp) {
                if (e >= T.H[0])
                    setRule(10, e);
                else
                    compRecord(e);
            } else {
                setRule(4, e);
            }
        } else if (last == 3 || last == 711) {
            if (last == 3) {
                T.H[7] = C.strain;
                T.H[8] = C.stress;
            }
            ruleV();
        } else if (last == 81) {
            withDefault(-2.0e-5);
            if (e > T.H[2])
                setRule(811, e);
            else if (e >= epsplp)
                setRule(4, e);
            else if (e >= T.H[0])
                setRule(10, e);
            else
                compRecord(e);
        } else if (last == 9 || last == 12) {
            T.H[7] = C.strain;
            T.H[8] = C.stress;
            if (t11() < e)
                setRule(11, e);
            else if (e > T.H[0])
                setRule(10, e);
            else
                compRecord(e);
        } else if (last == 14) {
            T.H[7] = C.strain;
            T.H[8] = C.stress;
            // Rule 15 runs back to the point where the closing curve was left. A step that already
            // passes H11 goes on along the curve, or to the envelope once past H0.
            if (e > T.H[11])
                setRule(15, e);
            else if (e <= T.H[0])
                compRecord(e);
            else
                setRule(13, e);
        } else {
            withDefault(0.05 * epsc0);
            T.H[7] = C.strain;
            T.H[8] = C.stress;
            if (T.H[0] / epsc0 >= xsp) {
                T.cracked = true;
                zero(5);
            } else if (e <= T.H[0]) {
                compRecord(e);
            } else {
                // The closing curve starts at zero stress from the committed strain. This start is
                // held in the history so that later steps on rule 13, including those after a rule
                // 15 detour, follow the same curve.
                T.H[10] = C.strain;
                setRule(13, e);
            }
        }
    }
    return 0;
}

int Concrete07::setTrial(double strain, double &stress, double &tangent, double strainRate) {
    setTrialStrain(strain, strainRate);
    stress = T.stress;
    tangent = T.tangent;
    return 0;
}

// The whole state is copied, so history, rule, direction and cracked flag advance together with
// the stress.
int Concrete07::commitState() {
    C = T;
    return 0;
}

int Concrete07::revertToLastCommit() {
    T = C;
    return 0;
}

// With loop at 0 the next trial is treated as first loading, and the tangent is the initial
// modulus.
int Concrete07::revertToStart() {
    for (int i = 0; i < 13; i++)
        C.H[i] = 0.0;
    C.loop = 0;
    C.cracked = false;
    C.rule = 0;
    C.strain = C.stress = 0.0;
    C.tangent = Ec;
    T = C;
    return 0;
}

// The constructor derives the curve constants again; both states are copied so that a copy taken
// in the middle of a step keeps its trial values. The unloading values are refreshed by the copy's
// next trial.
UniaxialMaterial *Concrete07::getCopy() {
    auto *theCopy = new Concrete07(getTag(), fpc, epsc0, Ec, fpt, epst0, xcrp, xcrn, r);
    theCopy->C = C;
    theCopy->T = T;
    return theCopy;
}

void Concrete07::Print(TVL_Stream &s, int flag) {
    s << "Concrete07, tag: " << getTag() << "\n";
    s << "  fpc: " << fpc << "\n";
    s << "  epsc0: " << epsc0 << "\n";
    s << "  fpt: " << fpt << "\n";
    s << "  epst0: " << epst0 << "\n";
    s << "  xsp: " << xsp << "\n";
    s << "  xcrk: " << xcrk << "\n";
}

Concrete07::Concrete07()
    : UniaxialMaterial(0, 37), fpc(0.0), epsc0(0.0), Ec(0.0), fpt(0.0), epst0(0.0), xcrp(0.0), xcrn(0.0), r(0.0),
      nn(0.0), np(0.0), xsp(0.0), xcrk(0.0), Esecn(0.0), epspln(0.0), Esecp(0.0), epsplp(0.0), Eplc(0.0),
      Eplt(0.0) {
    revertToStart();
}

// Record: one Vector of 32 (tag, parameters and derived values, the committed history).
int Concrete07::sendSelf(int commitTag, Channel &theChannel) {
    // H0 to H9 occupy entries 13 to 22, while H10 to H12 sit at the end in 29 to 31. recvSelf
    // relies on this split and on xcrn (6) preceding xcrp (8), the reverse of the constructor's
    // order.
    static Vector data(32);
    const double v[13] = {double(getTag()), fpc, epsc0, Ec, fpt, epst0, xcrn, xsp, xcrp, xcrk, nn, np, r};
    for (int i = 0; i < 13; i++)
        data(i) = v[i];
    for (int i = 0; i < 10; i++)
        data(13 + i) = C.H[i];
    data(23) = C.loop;
    data(24) = C.cracked ? 1.0 : 0.0;
    data(25) = C.rule;
    data(26) = C.strain, data(27) = C.stress, data(28) = C.tangent;
    data(29) = C.H[10], data(30) = C.H[11], data(31) = C.H[12];
    int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "Concrete07::sendSelf() - failed to send data\n";
    return res;
}

// The bound is about 4.5e15. Near it neighbouring doubles are about 1 apart, so the terms of order
// 1 that D combines with n would be rounded away.
bool Concrete07::ratioResolved(double Ec, double eps0, double f) { return Ec * eps0 / f < 1.0 / machineEps; }

int Concrete07::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(32);
    int res = theChannel.recvVector(getDbTag(), commitTag, data);
    // Failed transfers and unreadable integers reset the tag to 0. The later refusals return
    // before any member is assigned, so the object keeps the values it had.
    if (res < 0) {
        errorStream << "Concrete07::recvSelf() - failed to recieve data\n";
        setTag(0);
        return res;
    }
    // the integers of the record, as the class writes them
    int stored0, stored23, stored25;
    bool cracked;
    if (!RecordChecks::storedInt(data, 0, stored0) ||
        !RecordChecks::storedInt(data, 23, stored23, -1, 1) ||
        !RecordChecks::storedInt(data, 25, stored25) || !RecordChecks::storedFlag(data, 24, cracked)) {
        errorStream << "Concrete07::recvSelf() - failed to recieve data\n";
        setTag(0);
        return -1;
    }
    // the parameters as the command takes them and the committed state; nn, np, xsp and xcrk
    // (entries 10, 11, 7 and 9) are derived again from the parameters
    using RecordChecks::positive;
    if (!MaterialRecordChecks::stored(data, "Concrete07", stored0,
                                      {{1, "fpc", RecordChecks::negative}, {2, "epsc0", RecordChecks::negative},
                                       {3, "Ec", positive}, {4, "fpt", positive}, {5, "epst0", positive},
                                       {6, "xcrn", positive}, {7, "xsp"}, {8, "xcrp", positive}, {9, "xcrk"},
                                       {10, "nn"}, {11, "np"}, {12, "r", positive}, {26, "strain"}, {27, "stress"},
                                       {28, "tangent"}, {29, "H 10"}, {30, "H 11"}, {31, "H 12"}}) ||
        !RecordChecks::finiteEntries(data, "Concrete07", stored0, "H", 13, 23))
        return -1;
    // Tsai's ratios below 1/eps, as the command takes them
    if (!ratioResolved(data(3), data(2), data(1)) || !ratioResolved(data(3), data(5), data(4))) {
        errorStream << "WARNING Concrete07::recvSelf() - " << stored0 << ": stored Ec " << data(3)
                    << " carries a ratio n = Ec eps0/f beyond 1/eps; record refused\n";
        return -1;
    }
    // the curves' constants within the range of a double, as the command builds them
    {
        // A temporary material derives the constants from the stored parameters, so an unusable
        // set is detected before this object changes. For example, xcrn = 1 makes z zero and xsp
        // infinite.
        const Concrete07 built(stored0, data(1), data(2), data(3), data(4), data(5), data(8), data(6), data(12));
        if (!std::isfinite(built.xsp) || !std::isfinite(built.xcrk) || !std::isfinite(built.nn) ||
            !std::isfinite(built.np)) {
            errorStream << "WARNING Concrete07::recvSelf() - " << stored0
                        << ": the stored values carry the curves' constants beyond the range of a double; record refused\n";
            return -1;
        }
    }
    setTag(stored0);
    fpc = data(1), epsc0 = data(2), Ec = data(3), fpt = data(4), epst0 = data(5), xcrn = data(6);
    xsp = data(7), xcrp = data(8), xcrk = data(9), nn = data(10), np = data(11), r = data(12);
    for (int i = 0; i < 10; i++)
        C.H[i] = data(13 + i);
    C.loop = stored23;
    C.cracked = cracked;
    // Replaces the xsp, xcrk, nn and np just read, so they agree with the parameters whatever the
    // record held.
    deriveConstants();
    C.rule = stored25;
    C.strain = data(26), C.stress = data(27), C.tangent = data(28);
    C.H[10] = data(29), C.H[11] = data(30), C.H[12] = data(31);
    T.strain = C.strain, T.stress = C.stress, T.tangent = C.tangent;
    return res;
}
