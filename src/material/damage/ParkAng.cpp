/*
 * Combines the largest deformation reached with the dissipated energy into one damage index. step
 * does all the computing, from the committed record and the new vector, and stores the finished
 * index, so the getters only read it. setTrial writes the trial record alone, while commitTrial
 * has step write both records in one pass. A refused vector is turned away before anything is
 * stored.
 */
#include "material/damage/ParkAng.h"

#include <cmath>
#include <cstring>

#include "channel/Channel.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "domain/Information.h"
#include "material/damage/DamageResponse.h"

// The divisions are done once here, which is why deltaU and sigmaY must have passed
// checkArguments: deltaU 2, beta 0.1 and sigmaY 10 give factors 0.5 and 0.005.
ParkAng::ParkAng(int tag, double du, double b, double sy) : DamageModel(tag, 2), deltaU(du), beta(b), sigmaY(sy),
      defoFactor(1.0 / du), energyFactor(b / sy / du) {
    revertToStart();
}

// beta is left unnamed because it is not checked; it only multiplies.
bool ParkAng::checkArguments(double du, double, double sy) {
    if (!(du > 0.0)) {
        errorStream << "WARNING ParkAng: the ultimate deformation deltaU must be positive (the index divides by it): "
                    << du << "\n";
        return false;
    }
    if (!(sy > 0.0)) {
        errorStream << "WARNING invalid sigmaY - the yield force must be positive (the energy term divides by it)\n";
        return false;
    }
    return true;
}

template <bool commit>
inline int ParkAng::step(const Vector &v) {
    if (v.Size() != 3) {
        errorStream << "WARNING: ParkAng::setTrial Wrong vector size for trial data" << "\n";
        return -1;
    }
    const double d = v(0), F = v(1), K = v(2);
    // Zero stiffness is accepted and handled below; only a negative one is refused.
    if (K < 0.0) {
        errorStream << "WARNING: ParkAng::setTrial negative unloading stiffness specified" << "\n";
        return -1;
    }
    // Work is integrated from the last committed point, so repeated trials in a step do not
    // accumulate.
    const double E = committed[Energy] + 0.5 * (F + committed[Force]) * (d - committed[Defo]);
    const double Ep = (K != 0.0) ? E - 0.5 * F * F / K : E;
    const double dMax = std::fabs(d) > std::fabs(committed[MaxDefo]) ? std::fabs(d) : std::fabs(committed[MaxDefo]);
    // With factors 0.5 and 0.005, a first step to d = 1, F = 10, K = 20 gives E = 5, less 100 / 40
    // = 2.5 recoverable, so the index is 2.5 * 0.005 + 1 * 0.5 = 0.5125.
    const double index = Ep * energyFactor + dMax * defoFactor;
    const double D = index >= committed[Damage] ? index : committed[Damage];
    // stored from registers into both records: no copy reads the fresh trial entries back
    auto store = [&](double *t) {
        t[Force] = F;
        t[Defo] = d;
        t[Stiff] = K;
        t[Energy] = E;
        t[MaxDefo] = dMax;
        t[Damage] = D;
    };
    store(trial);
    // commit is a template constant, so setTrial's instance never touches the committed record.
    if (commit) {
        store(committed);
    }
    return 0;
}

int ParkAng::setTrial(const Vector &v) { return step<false>(v); }

double ParkAng::getDamage() { return trial[Damage]; }
double ParkAng::getPosDamage() { return trial[Damage]; }
double ParkAng::getNegDamage() { return trial[Damage]; }

int ParkAng::commitState() {
    std::memcpy(committed, trial, sizeof trial);
    return 0;
}

int ParkAng::revertToLastCommit() {
    std::memcpy(trial, committed, sizeof trial);
    return 0;
}

int ParkAng::revertToStart() {
    for (int i = 0; i < N; i++)
        trial[i] = committed[i] = 0.0;
    return 0;
}

DamageModel *ParkAng::getCopy() {
    ParkAng *copy = new ParkAng(getTag(), deltaU, beta, sigmaY);
    // The constructor has just zeroed both records, so the history is copied after it.
    std::memcpy(copy->trial, trial, sizeof trial);
    std::memcpy(copy->committed, committed, sizeof committed);
    return copy;
}

Response *ParkAng::setResponse(const char **argv, int argc) {
    if (argc < 1)
        return nullptr;
    const char *w = argv[0];
    if (std::strcmp(w, "damage") == 0 || std::strcmp(w, "damageindex") == 0)
        return new DamageResponse(this, 1, 0.0);
    if (std::strcmp(w, "Value") == 0 || std::strcmp(w, "Values") == 0 || std::strcmp(w, "Data") == 0)
        return new DamageResponse(this, 2, Vector(3));
    if (std::strcmp(w, "trial") == 0 || std::strcmp(w, "trialinfo") == 0)
        return new DamageResponse(this, 3, Vector(6));
    return nullptr;
}

int ParkAng::getResponse(int responseID, Information &info) {
    switch (responseID) {
    case 1: return info.setDouble(getDamage());
    case 2:
        if (info.theVector != nullptr && info.theVector->Size() >= 3) {
            (*info.theVector)(0) = trial[Defo];
            (*info.theVector)(1) = trial[Force];
            (*info.theVector)(2) = trial[Stiff];
        }
        return 0;
    case 3:
        // Entries follow the enum, force before deformation, whereas response 2 puts deformation
        // first. Reordering the enum changes this output, and a new entry would outgrow the
        // Vector(6) made in setResponse, leaving it unfilled.
        if (info.theVector != nullptr && info.theVector->Size() >= N)
            for (int i = 0; i < N; i++)
                (*info.theVector)(i) = trial[i];
        return 0;
    default: return -1;
    }
}

// No record: the model cannot be sent, nor rebuilt on the other side.
int ParkAng::sendSelf(int, Channel &theChannel) {
    return theChannel.refuseRecord("damageModel", getTag(), classTypeName(), "a damage model has no record");
}
int ParkAng::recvSelf(int, Channel &, FEM_ObjectBroker &) { return -1; }

void ParkAng::Print(TVL_Stream &s, int) {
    s << "ParkAng tag: " << getTag() << "\n";
    s << "  DeltaU: " << deltaU << " Beta: " << beta << "  SigmaY: " << sigmaY << "\n";
}

// getDamage only reads the trial index here
int ParkAng::commitTrial(const Vector &v) {
    const int r = step<true>(v);
    // step stored nothing for a refused vector, so the earlier trial record is committed here,
    // matching setTrial followed by commitState; the refusal code is still returned.
    if (r < 0)
        commitState();
    return r;
}
