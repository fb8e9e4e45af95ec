/*
 * Tracks a plastic deformation history as alternating positive and negative half cycles and turns
 * it into a damage index. step reduces a trial vector to one deformation, and processData rebuilds
 * the trial record from the committed one, so setTrial can be repeated before a commit without
 * adding up. The index is computed when getDamage asks for it, not in setTrial. A new index
 * therefore reaches the committed record only if it was read between setTrial and the commit.
 */
#include "material/damage/Mehanny.h"

#include <cmath>
#include <cstring>

#include "channel/Channel.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "domain/Information.h"
#include "material/damage/DamageResponse.h"

bool Mehanny::checkArguments(double a, double b, double g, double pos, double neg, double absTol, double relTol,
                             double posMod, double negMod) {
    // The negated comparison refuses a NaN along with zero and negative values.
    if (!(pos > 0.0)) {
        errorStream << "WARNING invalid ultimatePosDisp - the ultimate value of the positive side must be positive\n";
        return false;
    }
    if (a < 0.0 || b < 0.0) {
        errorStream << "WARNING invalid " << (a < 0.0 ? "Alpha" : "Beta")
                    << " - the powers of the excursions must not be negative\n";
        return false;
    }
    if (!(g > 0.0)) {
        errorStream << "WARNING invalid Gamma - the power of the partial indices must be positive (the index takes "
                       "their sum to 1/Gamma)\n";
        return false;
    }
    // the damage divides by the capacities ultimateDisp^Alpha of both sides
    const double negative = neg == 0.0 ? pos : std::fabs(neg);
    // A power that underflows or overflows is refused too: ultimatePosDisp 1e-200 with Alpha 2
    // gives 0, which would leave a zero divisor while the follower sum is 0.
    if (!std::isnormal(std::pow(pos, a)) || !std::isnormal(std::pow(negative, a))) {
        errorStream << "WARNING invalid Alpha - the capacities ultimateDisp^Alpha must be normal numbers\n";
        return false;
    }
    // These values are only reported here; the constructor makes the replacement itself, so the
    // two must stay in step.
    if (absTol < 0.0)
        errorStream << "WARNING Mehanny: AbsTol " << absTol << " taken as 1.0\n";
    if (relTol < 0.0)
        errorStream << "WARNING Mehanny: RelTol " << relTol << " taken as 1.0\n";
    if (posMod < 0.0)
        errorStream << "WARNING Mehanny: posmodifier " << posMod << " taken as 1.0\n";
    if (negMod < 0.0)
        errorStream << "WARNING Mehanny: negmodifier " << negMod << " taken as 1.0\n";
    return true;
}

namespace {
// x^p, skipping the power for the common exponent 1 (same result)
double power(double x, double p) { return p == 1.0 ? x : std::pow(x, p); }
}  // namespace

Mehanny::Mehanny(int tag, double a, double b, double g, double pos, double neg, double absTol, double relTol,
                 double posMod, double negMod)
    : DamageModel(tag, 4), Alpha(a), Beta(b), Gamma(g), ultimatePosDisp(pos), ultimateNegDisp(neg),
      AbsTol(absTol < 0.0 ? 1.0 : absTol), RelTol(relTol < 0.0 ? 1.0 : relTol),
      posmodifier(posMod < 0.0 ? 1.0 : posMod), negmodifier(negMod < 0.0 ? 1.0 : negMod) {
    // Applying this to an already adjusted value changes nothing, which lets getCopy pass the
    // stored members back through the constructor.
    ultimateNegDisp = (neg == 0.0) ? pos : std::fabs(neg);
    posCapacity = power(ultimatePosDisp, Alpha);
    negCapacity = power(std::fabs(ultimateNegDisp), Alpha);
    invGamma = 1.0 / Gamma;
    linear = Alpha == 1.0 && Beta == 1.0 && Gamma == 1.0;
    revertToStart();
}

inline int Mehanny::step(const Vector &v) {
    if (v.Size() != 3) {
        errorStream << "WARNING: Mehanny::setTrial Wrong vector size for trial data" << "\n";
        return -1;
    }
    // Takes the elastic part F/K off the deformation: d = 3, F = 10, K = 5 gives x = 1. With K = 0
    // the division is skipped and x is d itself.
    const double x = (v(2) != 0.0) ? v(0) - v(1) / v(2) : v(0);
    return processData(x);
}

// Advances the half-cycle record by one deformation. The copy loop relies on the enum order: it
// covers Collected through Damage, while PlasticDefo and Increment, which come before them, are
// set from x.
inline int Mehanny::processData(double x) {
    // the trial starts from the committed record, index included: a read of an abandoned trial
    // is not carried by a later commit
    for (int i = Collected; i <= Damage; i++)
        trial[i] = committed[i];
    // Measured from the committed deformation, not the last trial: with 1 committed, trials of 1.5
    // and then 1.2 give increments of 0.5 and 0.2.
    const double dx = x - committed[PlasticDefo];
    trial[PlasticDefo] = x;
    trial[Increment] = dx;
    if (dx == 0.0)
        return 0;
    const double Sc = committed[Collected], Pc = committed[PosCycle], Nc = committed[NegCycle];
    const double PPc = committed[PosPrimary];
    const double s = Sc + dx;
    // A move counts if either the increment alone or the collected sum with it reaches both
    // tolerances in one direction. With AbsTol 0.1 and RelTol 0, a committed 0.06 is only
    // collected; a second 0.06 makes 0.12 and counts.
    const bool counts = (dx >= AbsTol && dx >= RelTol * PPc) || (s >= AbsTol && s >= RelTol * PPc) ||
                        (dx <= -AbsTol && dx <= -RelTol * PPc) || (s <= -AbsTol && s <= -RelTol * PPc);
    if (!counts) {
        trial[Collected] = s;
        return 0;
    }
    double &P = trial[PosCycle], &Nn = trial[NegCycle];
    if (Pc == 0.0 && Nc == 0.0) {
        if (dx > 0.0)
            P = dx;
        else
            Nn = dx;
        trial[Collected] = 0.0;
    } else if (Pc > 0.0 && Nc == 0.0) {
        // A sum that is not negative lengthens the open positive half cycle. A negative one closes
        // it and opens a negative half cycle of its own size: Pc = 3 and s = -2 leave P = 0 and Nn
        // = -2.
        if (s >= 0.0) {
            P = Pc + dx + Sc;
        } else {
            Nn = s;
            P = 0.0;
        }
        trial[Collected] = 0.0;
    } else if (Pc == 0.0 && Nc < 0.0) {
        if (s <= 0.0) {
            Nn = Nc + dx + Sc;
        } else {
            P = s;
            Nn = 0.0;
        }
        trial[Collected] = 0.0;
    } else {
        // At most one of PosCycle and NegCycle is nonzero, and their signs are fixed; this branch
        // is for a record that breaks that rule.
        errorStream << "Mehanny::processData :Error, Can not detect a half cycle" << "\n";
        return -1;
    }
    if (P > 0.0 && Nn == 0.0) {
        // Taking Pc off first keeps a growing half cycle from being summed twice. With primary 3
        // and follower 1, a new half cycle of 2 makes the follower 3; when it grows to 2.5 the
        // follower becomes 3 - 2 + 2.5 = 3.5.
        if (P > PPc)
            trial[PosPrimary] = P;
        else
            trial[PosFollower] = committed[PosFollower] - Pc + P;
    } else {
        if (Nn < committed[NegPrimary])
            trial[NegPrimary] = Nn;
        else
            trial[NegFollower] = committed[NegFollower] - Nc + Nn;
    }
    return 0;
}


inline double Mehanny::negIndex() const {
    // The negative side is stored with negative values, and std::pow of a negative base with a
    // fractional exponent is NaN, hence the magnitudes.
    const double nf = power(std::fabs(trial[NegFollower]), Beta);
    return power((power(std::fabs(trial[NegPrimary]), Alpha) + nf) / (negCapacity + nf),
                 Gamma);
}

inline double Mehanny::posIndex() const {
    const double pf = power(trial[PosFollower], Beta);
    return power((power(trial[PosPrimary], Alpha) + pf) / (posCapacity + pf), Gamma);
}

inline double Mehanny::damage() {
    double D;
    // With u+ = 4, PP = 2, PF = 1 and an untouched negative side, D = 0 + (2 + 1) / (4 + 1) = 0.6.
    if (linear) {
        // Alpha = Beta = Gamma = 1: D = (|NP| + |NF|) / (u- + |NF|) + (PP + PF) / (u+ + PF)
        const double nf = std::fabs(trial[NegFollower]), pf = trial[PosFollower];
        D = (std::fabs(trial[NegPrimary]) + nf) / (negCapacity + nf) + (trial[PosPrimary] + pf) / (posCapacity + pf);
    } else {
        D = power(negIndex() + posIndex(), invGamma);
    }
    if (committed[Damage] > D)
        D = committed[Damage];
    // Reading the index writes to the trial record, so getDamage and response 1 change state that
    // a following commitState keeps.
    trial[Damage] = D;
    return D;
}

// The modifier weighs the opposite side; 0 leaves the positive side alone. Unlike damage, this
// neither applies the committed floor nor stores anything.
double Mehanny::getPosDamage() { return power(negmodifier * negIndex() + posIndex(), invGamma); }

double Mehanny::getNegDamage() { return power(negIndex() + posmodifier * posIndex(), invGamma); }

inline void Mehanny::shift() {
    // sizeof covers the whole record because trial is an array member; with a pointer it would
    // copy only a few bytes.
    std::memcpy(committed, trial, sizeof trial);
}

int Mehanny::setTrial(const Vector &v) { return step(v); }
double Mehanny::getDamage() { return damage(); }

int Mehanny::commitState() {
    shift();
    return 0;
}

int Mehanny::revertToLastCommit() {
    std::memcpy(trial, committed, sizeof trial);
    return 0;
}

int Mehanny::revertToStart() {
    for (int i = 0; i < N; i++)
        trial[i] = committed[i] = 0.0;
    return 0;
}

DamageModel *Mehanny::getCopy() {
    Mehanny *copy = new Mehanny(getTag(), Alpha, Beta, Gamma, ultimatePosDisp, ultimateNegDisp, AbsTol, RelTol,
                                posmodifier, negmodifier);
    // Copied after construction, since the constructor zeroes both records.
    std::memcpy(copy->trial, trial, sizeof trial);
    std::memcpy(copy->committed, committed, sizeof committed);
    return copy;
}

Response *Mehanny::setResponse(const char **argv, int argc) {
    if (argc < 1)
        return nullptr;
    const char *w = argv[0];
    // The ids given out here must match the cases in getResponse.
    if (std::strcmp(w, "damage") == 0 || std::strcmp(w, "damageindex") == 0)
        return new DamageResponse(this, 1, 0.0);
    if (std::strcmp(w, "Value") == 0 || std::strcmp(w, "defo") == 0 || std::strcmp(w, "deformation") == 0)
        return new DamageResponse(this, 2, 0.0);
    if (std::strcmp(w, "trial") == 0 || std::strcmp(w, "trialinfo") == 0)
        return new DamageResponse(this, 3, Vector(4));
    return nullptr;
}

int Mehanny::getResponse(int responseID, Information &info) {
    switch (responseID) {
    case 1: return info.setDouble(getDamage());
    case 2: return info.setDouble(trial[PlasticDefo]);
    case 3:
        if (info.theVector != nullptr && info.theVector->Size() >= 4) {
            (*info.theVector)(0) = trial[PosPrimary];
            (*info.theVector)(1) = trial[PosFollower];
            (*info.theVector)(2) = trial[NegPrimary];
            (*info.theVector)(3) = trial[NegFollower];
        }
        return 0;
    default: return -1;
    }
}

// No record: the model cannot be sent, nor rebuilt on the other side.
int Mehanny::sendSelf(int, Channel &theChannel) {
    return theChannel.refuseRecord("damageModel", getTag(), classTypeName(), "a damage model has no record");
}
int Mehanny::recvSelf(int, Channel &, FEM_ObjectBroker &) { return -1; }

void Mehanny::Print(TVL_Stream &s, int) {
    s << "CumulativePeak tag: " << getTag() << "\n";
    s << "  Alpha: " << Alpha << " Beta: " << Beta << "  Gamma: " << Gamma << "\n";
    s << " UltimatePosValue: " << ultimatePosDisp << " UltimateNegValue: " << ultimateNegDisp << "\n";
}

int Mehanny::commitTrial(const Vector &v) {
    const int r = step(v);
    // Runs even after a refused vector, which then commits the trial record as it stood, as
    // setTrial followed by commitState would.
    shift();
    return r;
}
