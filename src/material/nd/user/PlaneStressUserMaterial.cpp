#include "material/nd/user/PlaneStressUserMaterial.h"

#include "core/ModelReceive.h"

#include <algorithm>

#include "channel/Channel.h"
#include "core/ID.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "material/MaterialRecordChecks.h"

PlaneStressUserMaterial::PlaneStressUserMaterial(int tag, int nstatevs_, int nprops_, const double *values,
                                                 PlaneStressUserRoutine routine_)
    : NDMaterial(tag, 6004), routine(routine_), nstatevs(nstatevs_), nprops(nprops_), props(values, values + nprops_),
      work(nstatevs_, 0.0), committedState(nstatevs_, 0.0), trialState(nstatevs_, 0.0), trialStrain(3),
      committedStrain(3), trialStress(3), committedStress(3), tangent(3, 3), initialTangent(3, 3) {
    initialise();
}

PlaneStressUserMaterial::PlaneStressUserMaterial()
    : NDMaterial(0, 6004), routine(planeStressUserRoutine), nstatevs(0), nprops(0), trialStrain(3), committedStrain(3),
      trialStress(3), committedStress(3), tangent(3, 3), initialTangent(3, 3), bufStress{}, bufCommittedStrain{},
      bufStrain{}, bufIncrement{}, bufTangent{} {}

void PlaneStressUserMaterial::callRoutine() {
    routine(nstatevs, nprops, props.data(), bufStress, bufCommittedStrain, bufStrain, bufIncrement, work.data(),
            bufTangent);
}

// the routine's tangent at the virgin state
void PlaneStressUserMaterial::initialise() {
    for (int i = 0; i < 3; i++)
        bufStress[i] = bufCommittedStrain[i] = bufStrain[i] = bufIncrement[i] = 0.0;
    std::fill(work.begin(), work.end(), 0.0);
    callRoutine();
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            initialTangent(i, j) = tangent(i, j) = bufTangent[j + 3 * i];
}

int PlaneStressUserMaterial::setTrialStrain(const Vector &strain) {
    // a received material stands at its record's state while its model is received: the model's
    // update then, at the saved strain, keeps it (the routine at a zero increment does not give
    // back the tangent of the saved step)
    if (heldFromRecord && ModelReceive::active()) {
        trialStrain = committedStrain;
        trialStress = committedStress;
        trialState = committedState;
        tangent = committedTangent;
        return 0;
    }
    for (int i = 0; i < 3; i++)
        trialStrain(i) = strain(i);
    tangent = initialTangent;
    for (int i = 0; i < 3; i++) {
        bufStress[i] = committedStress(i);
        bufCommittedStrain[i] = committedStrain(i);
        bufStrain[i] = trialStrain(i);
        bufIncrement[i] = trialStrain(i) - committedStrain(i);
    }
    std::copy(committedState.begin(), committedState.end(), work.begin());
    callRoutine();
    for (int i = 0; i < 3; i++)
        trialStress(i) = bufStress[i];
    std::copy(work.begin(), work.end(), trialState.begin());
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            tangent(i, j) = bufTangent[j + 3 * i];
    return 0;
}

int PlaneStressUserMaterial::commitState() {
    heldFromRecord = false;
    committedStrain = trialStrain;
    committedStress = trialStress;
    committedState = trialState;
    return 0;
}

int PlaneStressUserMaterial::revertToStart() {
    heldFromRecord = false;
    trialStrain.Zero();
    committedStrain.Zero();
    trialStress.Zero();
    committedStress.Zero();
    std::fill(committedState.begin(), committedState.end(), 0.0);
    std::fill(trialState.begin(), trialState.end(), 0.0);
    return 0;
}

NDMaterial *PlaneStressUserMaterial::getCopy() {
    return new PlaneStressUserMaterial(getTag(), nstatevs, nprops, props.data(), routine);
}

void PlaneStressUserMaterial::Print(TVL_Stream &s, int flag) {
    s << "PlaneStressUserMaterial Material tag: " << getTag() << "\n";
    for (int i = 0; i < nprops; i++)
        s << "prop" << i << ":  " << props[i] << " ";
}

namespace {
// the largest state or property count a record may carry (it sizes the arrays it is read into)
const int largestCount = 1 << 20;
}  // namespace

// Record: an ID of (tag, nstatevs, nprops), then one Vector of the committed strain (3), the
// committed stress (3), the committed state variables and the properties: the bytes of four
// Vectors on a socket, but one record under the material's key in a datastore, where Vectors of
// equal size would overwrite each other; after them the tangent of the committed step (9, row by
// row), which the routine does not give back at a zero increment.
int PlaneStressUserMaterial::sendSelf(int commitTag, Channel &theChannel) {
    static ID data(3);
    data(0) = getTag();
    data(1) = nstatevs;
    data(2) = nprops;
    int res = theChannel.sendID(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "PlaneStressUserMaterial::sendSelf() - failed to send ID\n";
        return res;
    }
    record.resize(6 + nstatevs + nprops + 9);
    for (int i = 0; i < 3; i++) {
        record[i] = committedStrain(i);
        record[3 + i] = committedStress(i);
    }
    std::copy(committedState.begin(), committedState.end(), record.begin() + 6);
    std::copy(props.begin(), props.end(), record.begin() + 6 + nstatevs);
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            record[6 + nstatevs + nprops + 3 * i + j] = tangent(i, j);
    res = theChannel.sendVector(getDbTag(), commitTag, Vector(record.data(), int(record.size())));
    if (res < 0)
        errorStream << "PlaneStressUserMaterial::sendSelf() - failed to send data\n";
    return res;
}

// The received record finite, and the concrete routine's properties as the command takes them:
// |fc|, |ft| and |eps0| not zero, |epscu| apart from |eps0|, |etu| beyond the cracking strain
// |ft| / (2 |fc| / |eps0|).
bool PlaneStressUserMaterial::storedValuesAccepted(int tag, int states, int properties) const {
    const char *name = "PlaneStressUserMaterial";
    const Vector values(const_cast<double *>(record.data()), int(record.size()));
    const int p = 6 + states;
    if (!RecordChecks::finiteEntries(values, name, tag, "committed strain and stress", 0, 6) ||
        !RecordChecks::finiteEntries(values, name, tag, "state variable", 6, p) ||
        !MaterialRecordChecks::stored(values, name, tag,
                                      {{p, "fc"}, {p + 1, "ft"}, {p + 2, "fcu"}, {p + 3, "eps0"}, {p + 4, "epscu"},
                                       {p + 5, "etu"}, {p + 6, "beta"}}) ||
        !RecordChecks::finiteEntries(values, name, tag, "prop", p, p + properties) ||
        !RecordChecks::finiteEntries(values, name, tag, "committed tangent", p + properties, values.Size()))
        return false;
    const double fc = std::fabs(values(p)), ft = std::fabs(values(p + 1)), eps0 = std::fabs(values(p + 3));
    const double epscu = std::fabs(values(p + 4)), etu = std::fabs(values(p + 5));
    if (!MaterialRecordChecks::checked(values(p), name, tag, MaterialRecordChecks::nonZero(p, "fc")) ||
        !MaterialRecordChecks::checked(values(p + 1), name, tag, MaterialRecordChecks::nonZero(p + 1, "ft")) ||
        !MaterialRecordChecks::checked(values(p + 3), name, tag, MaterialRecordChecks::nonZero(p + 3, "eps0")))
        return false;
    if (epscu == eps0) {
        errorStream << "WARNING " << name << "::recvSelf() - " << tag << ": stored epscu " << values(p + 4)
                    << " is as large as eps0; record refused\n";
        return false;
    }
    return RecordChecks::checkedDouble(etu, name, tag, "etu", RecordChecks::above(ft / (2.0 * fc / eps0)));
}

int PlaneStressUserMaterial::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static ID data(3);
    int res = theChannel.recvID(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "PlaneStressUserMaterial::recvSelf -- could not recv ID\n";
        return res;
    }
    // the built-in routine reads and writes 39 state variables and reads 7 properties
    if (data(1) < 39 || data(1) > largestCount || data(2) < 7 || data(2) > largestCount) {
        errorStream << "PlaneStressUserMaterial::recvSelf -- the record's counts cannot be right: nstatevs "
                    << data(1) << ", nprops " << data(2) << "\n";
        return -1;
    }
    record.resize(6 + data(1) + data(2) + 9);
    Vector values(record.data(), int(record.size()));
    res = theChannel.recvVector(getDbTag(), commitTag, values);
    if (res < 0) {
        errorStream << "PlaneStressUserMaterial::recvSelf -- could not recv data\n";
        return res;
    }
    if (!storedValuesAccepted(data(0), data(1), data(2)))
        return -1;
    setTag(data(0));
    if (data(1) != nstatevs) {
        nstatevs = data(1);
        work.assign(nstatevs, 0.0);
        committedState.assign(nstatevs, 0.0);
        trialState.assign(nstatevs, 0.0);
    }
    if (data(2) != nprops) {
        nprops = data(2);
        props.assign(nprops, 0.0);
    }
    for (int i = 0; i < 3; i++) {
        committedStrain(i) = record[i];
        committedStress(i) = record[3 + i];
    }
    std::copy(record.begin() + 6, record.begin() + 6 + nstatevs, committedState.begin());
    std::copy(record.begin() + 6 + nstatevs, record.begin() + 6 + nstatevs + nprops, props.begin());
    initialise();
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            committedTangent(i, j) = record[6 + nstatevs + nprops + 3 * i + j];
    trialStrain = committedStrain;
    trialStress = committedStress;
    trialState = committedState;
    tangent = committedTangent;
    heldFromRecord = true;
    return res;
}
