/*
 * Accumulates the work along a force-deformation path into a damage index. step integrates the
 * straight line from the committed point to the new one by trapezoids and sorts the work by the
 * sign of the deformation, and by whether it lies within the largest deformation so far (follower)
 * or beyond it (primary). setTrial writes the trial record, commitState copies it to the committed
 * one, and commitTrial does both in one pass. The getters and responses read the trial record.
 */
#include "material/damage/Kratzig.h"

#include <cmath>
#include <cstring>

#include "channel/Channel.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "domain/Information.h"
#include "material/damage/DamageResponse.h"

// A negative value for the negative side only draws a warning, because the constructor flips its
// sign; 0 is accepted too and means the same value as the positive side. Written as !(pos > 0.0),
// the first test also catches NaN.
bool Kratzig::checkArguments(double pos, double neg) {
    if (!(pos > 0.0)) {
        errorStream << "Kratzig::Kratzig : Incorrect arguments for the damage model" << "\n";
        errorStream << "WARNING invalid ultimatePosDisp - the ultimate value of the positive side must be positive\n";
        return false;
    }
    // the damage divides by sums that start at the ultimate displacements
    if (!std::isnormal(pos) || (neg != 0.0 && !std::isnormal(neg))) {
        errorStream << "WARNING invalid ultimateDisp - the ultimate displacements must be normal numbers\n";
        return false;
    }
    if (neg < 0.0)
        errorStream << "WARNING Kratzig: ultimateNegDisp " << neg << " taken as " << -neg << "\n";
    return true;
}

Kratzig::Kratzig(int tag, double pos, double neg) : DamageModel(tag, 3), ultimatePosDisp(pos), ultimateNegDisp(neg) {
    if (ultimateNegDisp < 0.0)
        ultimateNegDisp = -ultimateNegDisp;
    else if (ultimateNegDisp == 0.0)
        ultimateNegDisp = ultimatePosDisp;
    revertToStart();
}

// Starts from the committed record each time, so repeated trials within one step do not add up.
// Bad input returns before either record is touched.
template <bool commit>
__attribute__((always_inline)) inline int Kratzig::step(const Vector &v) {
    if (v.Size() < 3) {
        errorStream << "WARNING: Kratzig::setTrial Wrong vector size for trial data" << "\n";
        return -1;
    }
    const double u = v(0), F = v(1), K = v(2);
    const double u0 = committed[Defo], F0 = committed[Force];
    double PF = committed[PosFollower], PP = committed[PosPrimary];
    double NF = committed[NegFollower], NP = committed[NegPrimary];
    double Ppk = committed[PosPeak], Npk = committed[NegPeak];
    // force on the step's straight line at deformation x
    auto lineForce = [&](double x) { return F0 + (F - F0) * (x - u0) / (u - u0); };
    // Force where the step passes zero deformation. From (-1, -1) to (1, 3) it is -1 + 4 * 1 / 2 =
    // 1. For steps of 1e-6 or less the mean force replaces the division by a tiny width.
    auto zeroForce = [&]() { return std::fabs(u - u0) > 1.0e-6 ? F0 - (F - F0) * u0 / (u - u0) : 0.5 * (F + F0); };

    if (u > 0.0) {
        if (u0 < 0.0) {
            // crossing from the negative side: the part from u0 to 0 is negative follower work
            const double Fz = zeroForce();
            NF += 0.5 * (Fz + F0) * (0.0 - u0);
            if (u <= Ppk) {
                PF += 0.5 * (Fz + F) * u;
            } else {
                // split at the old peak: 0 to Ppk follower, beyond it primary
                const double Fpk = lineForce(Ppk);
                PF += 0.5 * (Fz + Fpk) * Ppk;
                PP += 0.5 * (Fpk + F) * (u - Ppk);
                Ppk = u;
            }
        } else if (u <= Ppk) {
            // Moving back towards zero under a positive force makes this term negative, so
            // unloading takes recovered work off the follower sum.
            PF += 0.5 * (F + F0) * (u - u0);
        } else {
            // With Ppk = 2, a step from (1, 10) to (4, 40) has Fpk = 20: 15 goes to follower work,
            // 60 to primary work, and the peak moves to 4.
            const double Fpk = lineForce(Ppk);
            PF += 0.5 * (Fpk + F0) * (Ppk - u0);
            PP += 0.5 * (Fpk + F) * (u - Ppk);
            Ppk = u;
        }
    } else if (u < 0.0) {
        // Mirror of the positive side: Npk starts at 0 and only decreases, so the comparisons turn
        // round. Force and deformation increment are both negative when loading, which keeps the
        // work positive.
        if (u0 > 0.0) {
            const double Fz = zeroForce();
            PF += 0.5 * (Fz + F0) * (0.0 - u0);
            if (u >= Npk) {
                NF += 0.5 * (Fz + F) * u;
            } else {
                const double Fpk = lineForce(Npk);
                NF += 0.5 * (Fz + Fpk) * Npk;
                NP += 0.5 * (Fpk + F) * (u - Npk);
                Npk = u;
            }
        } else if (u >= Npk) {
            NF += 0.5 * (F + F0) * (u - u0);
        } else {
            const double Fpk = lineForce(Npk);
            NF += 0.5 * (Fpk + F0) * (Npk - u0);
            NP += 0.5 * (Fpk + F) * (u - Npk);
            Npk = u;
        }
    } else {
        // The step ends exactly at zero deformation, so its work belongs wholly to the side it
        // came from; starting at zero as well adds nothing.
        if (u0 < 0.0)
            NF += 0.5 * (F + F0) * (u - u0);
        else if (u0 > 0.0)
            PF += 0.5 * (F + F0) * (u - u0);
    }
    // Follower work enters numerator and denominator, primary work only the numerator, so primary
    // work raises the ratio more. With an ultimate value of 100, PF = 15 and PP = 60 give 75 /
    // 115, about 0.65.
    const double Dp = (PP + PF) / (PF + ultimatePosDisp);
    const double Dn = (NP + NF) / (NF + ultimateNegDisp);
    // The two sides combine like independent probabilities: 0.5 and 0.2 give 0.6.
    const double D = Dp + Dn - Dp * Dn;
    // The index never drops below its committed value, even when unloading lowers the sums.
    const double Dr = committed[Damage] > D ? committed[Damage] : D;
    auto store = [&](double *t) {
        t[Defo] = u;
        t[Force] = F;
        t[Stiff] = K;
        t[PosFollower] = PF;
        t[PosPrimary] = PP;
        t[NegFollower] = NF;
        t[NegPrimary] = NP;
        t[PosPeak] = Ppk;
        t[NegPeak] = Npk;
        t[Damage] = Dr;
    };
    store(trial);
    if (commit) {
        // Safe to overwrite only now, because the values needed from the committed record were
        // read into locals above.
        store(committed);
    }
    return 0;
}

double Kratzig::getDamage() { return trial[Damage]; }

// Formed afresh from the trial sums and not held at a committed maximum, so unlike getDamage it
// can fall during unloading.
double Kratzig::getPosDamage() {
    return (trial[PosFollower] + trial[PosPrimary]) / (trial[PosFollower] + ultimatePosDisp);
}

double Kratzig::getNegDamage() {
    return (std::fabs(trial[NegPrimary]) + std::fabs(trial[NegFollower])) /
           (std::fabs(ultimateNegDisp) + std::fabs(trial[NegFollower]));
}

inline void Kratzig::shift() {
    std::memcpy(committed, trial, sizeof trial);
}

int Kratzig::setTrial(const Vector &v) { return step<false>(v); }

int Kratzig::commitState() {
    shift();
    return 0;
}

// Afterwards the getters report the committed state again, and the discarded trial leaves no
// trace.
int Kratzig::revertToLastCommit() {
    std::memcpy(trial, committed, sizeof trial);
    return 0;
}

int Kratzig::revertToStart() {
    for (int i = 0; i < N; i++)
        trial[i] = committed[i] = 0.0;
    return 0;
}

// The copy carries the whole history, trial and committed, not just the parameters. The stored
// ultimate values are already positive, so the constructor leaves them unchanged.
DamageModel *Kratzig::getCopy() {
    Kratzig *copy = new Kratzig(getTag(), ultimatePosDisp, ultimateNegDisp);
    std::memcpy(copy->trial, trial, sizeof trial);
    std::memcpy(copy->committed, committed, sizeof committed);
    return copy;
}

Response *Kratzig::setResponse(const char **argv, int argc) {
    if (argc < 1)
        return nullptr;
    const char *w = argv[0];
    if (std::strcmp(w, "damage") == 0 || std::strcmp(w, "damageindex") == 0)
        return new DamageResponse(this, 1, 0.0);
    if (std::strcmp(w, "defo") == 0 || std::strcmp(w, "deformation") == 0)
        return new DamageResponse(this, 2, 0.0);
    // The vector is sized for the four work sums that getResponse writes for id 3.
    if (std::strcmp(w, "trial") == 0 || std::strcmp(w, "trialinfo") == 0)
        return new DamageResponse(this, 3, Vector(4));
    return nullptr;
}

int Kratzig::getResponse(int responseID, Information &info) {
    switch (responseID) {
    case 1: return info.setDouble(getDamage());
    case 2: return info.setDouble(trial[Defo]);
    case 3:
        // A missing or shorter vector is left unfilled, yet the call still returns 0.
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
int Kratzig::sendSelf(int, Channel &theChannel) {
    return theChannel.refuseRecord("damageModel", getTag(), classTypeName(), "a damage model has no record");
}
int Kratzig::recvSelf(int, Channel &, FEM_ObjectBroker &) { return -1; }

void Kratzig::Print(TVL_Stream &s, int) {
    s << "CumulativePeak tag: " << getTag() << "\n";
    s << " UltimatePosValue: " << ultimatePosDisp << " UltimateNegValue: " << ultimateNegDisp << "\n";
}

int Kratzig::commitTrial(const Vector &v) {
    const int r = step<true>(v);
    // After a refused input the existing trial record is committed, just as setTrial followed by
    // commitState would do.
    if (r < 0)
        shift();
    return r;
}
