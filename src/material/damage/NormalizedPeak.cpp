/*
 * Normalizes one chosen response measure by a limit for its sign and keeps the largest value
 * reached as the damage index. The response name is turned into a code once, at construction, and
 * setTrial picks the measure by that code. setTrial also computes the index, always against the
 * committed state, so the getters only read it. Committing and reverting copy the whole state,
 * including the last vector, which the energy measure needs for its next step.
 */
#include "material/damage/NormalizedPeak.h"

#include <cmath>
#include <cstring>

#include "channel/Channel.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"

int NormalizedPeak::measureCode(const char *name) {
    static const struct {
        const char *name;
        int code;
    } names[] = {{"force", 1},
                 {"Force", 1},
                 {"strain", 2},
                 {"Strain", 2},
                 {"defo", 2},
                 {"deformation", 2},
                 {"Deformation", 2},
                 {"plasticDefo", 3},
                 {"PlasticDefo", 3},
                 {"plasticStrain", 3},
                 {"PlasticStrain", 3},
                 {"plasticDeformation", 3},
                 {"PlasticDeformation", 3},
                 {"energy", 4},
                 {"Energy", 4},
                 {"totalEnergy", 4},
                 {"TotalEnergy", 4}};
    if (name == nullptr)
        return 0;
    // The match is exact and case-sensitive; a name outside the table yields 0, which
    // checkArguments refuses.
    for (const auto &n : names)
        if (std::strcmp(name, n.name) == 0)
            return n.code;
    return 0;
}

bool NormalizedPeak::checkArguments(double maxV, double minV, const char *name) {
    if (maxV < 0.0 || minV > 0.0) {
        errorStream << "NormalizedPeak::NormalizedPeak : Incorrect arguments for the damage model" << "\n";
        errorStream << "WARNING invalid " << (maxV < 0.0 ? "maxValue - maxValue must not be negative"
                                                         : "minValue - minValue must not be positive")
                    << " (the damage is the response over it on its side)\n";
        return false;
    }
    if (name == nullptr) {
        errorStream << "NormalizedPeak::NormalizedPeak : Incorrect arguments for the damage model" << "\n";
        return false;
    }
    // the damage is the response over maxValue (minValue on the negative side)
    if (!std::isnormal(maxV) || !std::isnormal(minV)) {
        errorStream << "WARNING invalid maxValue - maxValue and minValue must be normal numbers of their signs\n";
        return false;
    }
    if (measureCode(name) == 0) {
        errorStream << "NormalizedPeak::NormalizedPeak : The damage type specified is not supported" << "\n";
        return false;
    }
    return true;
}

// A null name is stored as an empty string with code 0, for which setTrial leaves the measure at
// 0.
NormalizedPeak::NormalizedPeak(int tag, double maxV, double minV, const char *name)
    : DamageModel(tag, 5), responseName(name != nullptr ? name : ""), code(measureCode(name)), maxValue(maxV),
      minValue(minV) {}

void NormalizedPeak::copyState(State &to, const State &from) {
    to.scalar = from.scalar;
    to.damage = from.damage;
    // Trial vectors may have more than three entries, so the sizes are matched before the
    // assignment.
    if (to.vec.Size() != from.vec.Size())
        to.vec.resize(from.vec.Size());
    to.vec = from.vec;
}

int NormalizedPeak::setTrial(const Vector &v) {
    if (v.Size() < 3) {
        errorStream << "WARNING: NormalizedPeak::setTrial Wrong vector size for trial data" << "\n";
        return -1;
    }
    double s = 0.0;
    switch (code) {
    case 1: s = v(1); break;
    case 2: s = v(0); break;
    case 3: s = (v(2) == 0.0) ? v(0) : v(0) - v(1) / v(2); break;
    // Trapezoidal work added to the committed sum: from d = 1, F = 10 and work 5, a trial of d =
    // 1.5, F = 20 gives 5 + 0.5 * 30 * 0.5 = 12.5.
    case 4: s = committed.scalar + 0.5 * (v(1) + committed.vec(1)) * (v(0) - committed.vec(0)); break;
    default: break;
    }
    if (trial.vec.Size() != v.Size())
        trial.vec.resize(v.Size());
    trial.vec = v;
    // Both branches give a value of at least 0 because maxValue is positive and minValue negative:
    // s = 3 over 4 is 0.75, s = -1 over -2 is 0.5.
    const double d = s >= 0.0 ? s / maxValue : std::fabs(s / minValue);
    trial.scalar = s;
    // The committed index is the floor: after 0.75 is committed, a trial worth 0.5 still reports
    // 0.75, while a higher trial that is never committed leaves no trace.
    trial.damage = committed.damage > std::fabs(d) ? committed.damage : d;
    return 0;
}

// One index serves both directions, so the three getters return the same value.
double NormalizedPeak::getDamage() { return trial.damage; }
double NormalizedPeak::getPosDamage() { return trial.damage; }
double NormalizedPeak::getNegDamage() { return trial.damage; }

int NormalizedPeak::commitState() {
    copyState(committed, trial);
    return 0;
}

int NormalizedPeak::revertToLastCommit() {
    copyState(trial, committed);
    return 0;
}

int NormalizedPeak::revertToStart() {
    // The committed vector must be cleared too, as the next work increment starts from its force
    // and deformation.
    for (State *st : {&trial, &committed}) {
        st->scalar = st->damage = 0.0;
        st->vec.Zero();
    }
    return 0;
}

DamageModel *NormalizedPeak::getCopy() {
    // Passing the name lets the constructor derive the same code again; the states are copied
    // afterwards because it starts them at zero.
    NormalizedPeak *copy = new NormalizedPeak(getTag(), maxValue, minValue, responseName.c_str());
    copy->copyState(copy->trial, trial);
    copy->copyState(copy->committed, committed);
    return copy;
}

// No record: the model cannot be sent, nor rebuilt on the other side.
int NormalizedPeak::sendSelf(int, Channel &theChannel) {
    return theChannel.refuseRecord("damageModel", getTag(), classTypeName(), "a damage model has no record");
}
int NormalizedPeak::recvSelf(int, Channel &, FEM_ObjectBroker &) { return -1; }

void NormalizedPeak::Print(TVL_Stream &s, int) {
    s << "NormalizedPeak tag: " << getTag() << "\n";
    s << "  MaximumValue: " << maxValue << " MinimumValue: " << minValue << "\n";
    s << " Response type: " << responseName.c_str() << "\n";
}

int NormalizedPeak::commitTrial(const Vector &v) {
    // The qualified calls bypass virtual dispatch. The commit also runs after a refused vector,
    // keeping the earlier trial state, and the refusal is still what is returned.
    const int r = NormalizedPeak::setTrial(v);
    const int c = NormalizedPeak::commitState();
    return r < 0 ? r : c;
}
