/*
 * Adds a pore fluid to a soil material: the trial strain goes to an owned soil copy, its volume
 * part is kept here, and getStress adds the excess pressure that trialPressure derives from it.
 * Stage, bulk modulus, dimension and atmospheric pressure sit in a table row reached by index, so
 * a change made through one copy reaches the others on that row. commitState turns trial values
 * into committed ones, and the next step's pressure is counted from those. Set the trial strain
 * before asking for stress or committing, because both work from the volume strain last stored.
 */
#include "material/nd/soil/FluidSolidPorousMaterial.h"

#include <cmath>
#include <cstring>
#include <map>

#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/ID.h"

#include "core/Matrix.h"
#include "core/RecordChecks.h"
#include "material/MaterialRecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Information.h"
#include "domain/Parameter.h"
#include "domain/StepState.h"
#include "material/nd/soil/MultiYieldSupport.h"
#include "recorder/MaterialResponse.h"

namespace {
// Rows are appended or overwritten but never removed, so an index once given out stays valid for
// the whole run.
std::vector<FluidSolidPorousMaterial::Row> &table() {
    static std::vector<FluidSolidPorousMaterial::Row> rows;
    return rows;
}
// One set of result buffers serves all objects of the class. A returned reference keeps its value
// only until the next call that writes the same buffer, on this object or another. getTangent and
// getInitialTangent write the same matrices, so copy one result before asking for the other.
struct Work {
    Vector stress3{3}, stress6{6}, pressure{2};
    Matrix tangent3{3, 3}, tangent6{6, 6};
};
Work &work() {
    static Work w;
    return w;
}
}  // namespace

// Opens a new table row for each call, whereas the copy constructor reuses the row of its source.
// An nd of 2 selects the plane-strain layout and any other value the three-dimensional one. If the
// soil gives no copy of that type, soilMaterial stays null and the strain setters return -1.
FluidSolidPorousMaterial::FluidSolidPorousMaterial(int tag, int nd, NDMaterial &soil, double Kf, double atm)
    : NDMaterial(tag, 100), tableRow(0), soilMaterial(nullptr), trialExcessPressure(0.0), currentExcessPressure(0.0),
      trialVolumeStrain(0.0), currentVolumeStrain(0.0), initMaxPress(0.0),
      committedInitMaxPress(0.0), pressureStarted(0), committedPressureStarted(0) {
    if (Kf < 0.0) {
        errorStream << "WARNING:FluidSolidPorousMaterial::FluidSolidPorousMaterial: combinedBulkModulus < 0" << "\n"
                    << "Will reset to 0." << "\n";
        // Zero makes the fluid add no stiffness. updateParameter treats a negative modulus
        // differently: it refuses the value and keeps the old one.
        Kf = 0.0;
    }
    Row r;
    r.nd = nd;
    r.combinedBulkModulus = Kf;
    r.pAtm = atm;
    table().push_back(r);
    tableRow = static_cast<int>(table().size()) - 1;
    soilMaterial = soil.getCopy(nd == 2 ? "PlaneStrain" : "ThreeDimensional");
    if (soilMaterial != nullptr) {
        savedStress = soilMaterial->getStress();
        savedStrain = soilMaterial->getStrain();
    }
}

// An empty object for recvSelf to fill. The row index -1 says that no row belongs to it yet, and
// getType, getOrder, sendSelf and updateParameter test for that.
FluidSolidPorousMaterial::FluidSolidPorousMaterial()
    : NDMaterial(0, 100), tableRow(-1), soilMaterial(nullptr), trialExcessPressure(0.0), currentExcessPressure(0.0),
      trialVolumeStrain(0.0), currentVolumeStrain(0.0), initMaxPress(0.0),
      committedInitMaxPress(0.0), pressureStarted(0), committedPressureStarted(0) {}

// The saved soil state of a copy starts from its own soil copy, so that a recorder set up before
// the first commit already has the right size.
FluidSolidPorousMaterial::FluidSolidPorousMaterial(const FluidSolidPorousMaterial &o)
    : NDMaterial(o.getTag(), 100), tableRow(o.tableRow),
      soilMaterial(o.soilMaterial != nullptr ? o.soilMaterial->getCopy() : nullptr),
      trialExcessPressure(o.trialExcessPressure), currentExcessPressure(o.currentExcessPressure),
      trialVolumeStrain(o.trialVolumeStrain), currentVolumeStrain(o.currentVolumeStrain), initMaxPress(o.initMaxPress),
      committedInitMaxPress(o.committedInitMaxPress), pressureStarted(o.pressureStarted),
      committedPressureStarted(o.committedPressureStarted), savedStress(o.savedStress), savedStrain(o.savedStrain) {}

FluidSolidPorousMaterial::~FluidSolidPorousMaterial() { delete soilMaterial; }

// Needs tableRow to be 0 or more. The reference points into a vector that may move when a row is
// appended, so objects store the index and look the row up again in each call.
FluidSolidPorousMaterial::Row &FluidSolidPorousMaterial::row() const { return table()[tableRow]; }

int FluidSolidPorousMaterial::getStage() const { return row().loadStage; }

double FluidSolidPorousMaterial::getRho() { return soilMaterial != nullptr ? soilMaterial->getRho() : 0.0; }

// Sums the normal components only. With nd 2, the strain (0.001, -0.0004, 0.002) gives 0.0006, as
// the third entry is the shear strain and the out-of-plane normal strain is zero. On a wrong size,
// volume is left unset, so callers must test the result before using it.
bool FluidSolidPorousMaterial::volumeStrain(const Vector &strain, double &volume) const {
    int nd = row().nd;
    int wanted = nd == 2 ? 3 : 6;
    if (strain.Size() != wanted) {
        errorStream << "Fatal:FluidSolidPorousMaterial:: Material dimension is: " << nd << "\n"
                    << "But strain vector size is: " << strain.Size() << "\n";
        return false;
    }
    volume = nd == 2 ? strain(0) + strain(1) : strain(0) + strain(1) + strain(2);
    return true;
}

int FluidSolidPorousMaterial::setTrialStrain(const Vector &strain) {
    double v;
    if (soilMaterial == nullptr || !volumeStrain(strain, v))
        return -1;
    // Stored only after the size check, so a refused vector leaves both the volume strain here and
    // the soil untouched.
    trialVolumeStrain = v;
    return soilMaterial->setTrialStrain(strain);
}

int FluidSolidPorousMaterial::setTrialStrain(const Vector &strain, const Vector &rate) {
    double v;
    if (soilMaterial == nullptr || !volumeStrain(strain, v))
        return -1;
    trialVolumeStrain = v;
    return soilMaterial->setTrialStrain(strain, rate);
}

int FluidSolidPorousMaterial::setTrialStrainIncr(const Vector &increment) {
    double v;
    if (soilMaterial == nullptr || !volumeStrain(increment, v))
        return -1;
    // Increments count from the last commit, not from the previous trial. With 0.001 committed,
    // trial increments of 0.0002 and then 0.0003 give 0.0013, not 0.0015.
    trialVolumeStrain = currentVolumeStrain + v;
    return soilMaterial->setTrialStrainIncr(increment);
}

int FluidSolidPorousMaterial::setTrialStrainIncr(const Vector &increment, const Vector &rate) {
    double v;
    if (soilMaterial == nullptr || !volumeStrain(increment, v))
        return -1;
    trialVolumeStrain = currentVolumeStrain + v;
    return soilMaterial->setTrialStrainIncr(increment, rate);
}

// Excess pore pressure of the trial strain. The most compressive normal effective stress that caps it
// is fixed by the first step with the fluid on: every trial of that step takes it from the soil's
// trial stress again, and commitState keeps the last.
double FluidSolidPorousMaterial::trialPressure() {
    const Row &r = row();
    if (committedPressureStarted == 0) {
        const Vector &s = soilMaterial->getStress();
        int n = r.nd == 2 ? 2 : 3;
        // Compression is negative, so the smallest normal component is the most compressive: (-80,
        // -50, -60) gives -80. In plane strain only the two in-plane components are compared,
        // since the third entry is the shear stress.
        initMaxPress = s(0);
        for (int i = 1; i < n; i++)
            if (s(i) < initMaxPress)
                initMaxPress = s(i);
    } else {
        initMaxPress = committedInitMaxPress;
    }
    // Only the trial flag is raised. The committed flag stays 0 until commitState, which is what
    // lets further trials of the first step sample the soil stress again.
    pressureStarted = 1;
    // The pressure is built from the committed state, so repeated calls with the same strain give
    // the same value. With a modulus of 2e6, no committed pressure and a volume strain change of
    // 1e-4, u is 200. With pAtm 101 and initMaxPress -50 the cap is 151, and 151 is returned. Only
    // the upper side is limited; a compressive change makes u negative and passes unchanged.
    double u = (trialVolumeStrain - currentVolumeStrain) * r.combinedBulkModulus + currentExcessPressure;
    double cap = r.pAtm - initMaxPress;
    trialExcessPressure = u < cap ? u : cap;
    return trialExcessPressure;
}

const Vector &FluidSolidPorousMaterial::getStress() {
    Work &w = work();
    const Row &r = row();
    Vector &out = r.nd == 2 ? w.stress3 : w.stress6;
    if (soilMaterial == nullptr) {
        out.Zero();
        return out;
    }
    // The soil's stress is copied into the buffer first, so adding u below changes the result and
    // not the soil's own effective stress.
    out = soilMaterial->getStress();
    // Stage 0 returns before trialPressure runs, so the cap reference is not sampled while the
    // fluid is off.
    if (r.loadStage == 0)
        return out;
    double u = trialPressure();
    int n = r.nd == 2 ? 2 : 3;
    for (int i = 0; i < n; i++)
        out(i) += u;
    return out;
}

const Matrix &FluidSolidPorousMaterial::getTangent() {
    Work &w = work();
    const Row &r = row();
    Matrix &D = r.nd == 2 ? w.tangent3 : w.tangent6;
    if (soilMaterial == nullptr) {
        D.Zero();
        return D;
    }
    D = soilMaterial->getTangent();
    // The pressure is the same in each normal direction and grows by the modulus per unit of
    // volume strain, so its derivative adds the modulus to each entry of the normal block. Shear
    // rows and columns keep the soil's values.
    if (r.loadStage != 0) {
        int n = r.nd == 2 ? 2 : 3;
        for (int i = 0; i < n; i++)
            for (int j = 0; j < n; j++)
                D(i, j) += r.combinedBulkModulus;
    }
    return D;
}

// Gives the soil's initial tangent at any stage; the fluid's modulus is not added here.
const Matrix &FluidSolidPorousMaterial::getInitialTangent() {
    Work &w = work();
    Matrix &D = row().nd == 2 ? w.tangent3 : w.tangent6;
    if (soilMaterial == nullptr) {
        D.Zero();
        return D;
    }
    D = soilMaterial->getInitialTangent();
    return D;
}

const Vector &FluidSolidPorousMaterial::getStrain() {
    if (soilMaterial == nullptr)
        return savedStrain;
    return soilMaterial->getStrain();
}

int FluidSolidPorousMaterial::commitState() {
    if (soilMaterial == nullptr)
        return -1;
    // This must come before the next line and before the soil commits: trialPressure needs the old
    // committed volume strain to form the increment, and on the first step with the fluid on it
    // reads the soil's trial stress. If the volume strain were moved on first, the increment would
    // be zero. At stage 0 the committed pressure becomes zero.
    currentExcessPressure = row().loadStage != 0 ? trialPressure() : 0.0;
    currentVolumeStrain = trialVolumeStrain;
    committedInitMaxPress = initMaxPress;
    committedPressureStarted = pressureStarted;
    int result = soilMaterial->commitState();
    // Taken after the soil has committed, so recorders see the committed effective stress, without
    // the pore pressure. Both are refreshed even when the soil reports a failure, which is then
    // returned.
    savedStress = soilMaterial->getStress();
    savedStrain = soilMaterial->getStrain();
    return result;
}

// Putting the flag back matters when the first step with the fluid on is abandoned: with the
// committed flag at 0, the retried step samples the soil stress anew instead of keeping a cap from
// the failed one.
int FluidSolidPorousMaterial::revertToLastCommit() {
    initMaxPress = committedInitMaxPress;
    pressureStarted = committedPressureStarted;
    return soilMaterial != nullptr ? soilMaterial->revertToLastCommit() : -1;
}

// Outside an initial-state analysis the pore state goes back to its start with the soil.
int FluidSolidPorousMaterial::revertToStart() {
    if (soilMaterial == nullptr)
        return -1;
    // With the flag on, the excess pressure, volume strain and cap reference are kept while the
    // soil still runs its own revertToStart below. The stage is not reset in either case, because
    // it belongs to the shared row.
    if (!theInitialStateAnalysisFlag) {
        trialExcessPressure = currentExcessPressure = 0.0;
        trialVolumeStrain = currentVolumeStrain = 0.0;
        initMaxPress = committedInitMaxPress = 0.0;
        pressureStarted = committedPressureStarted = 0;
    }
    return soilMaterial->revertToStart();
}

NDMaterial *FluidSolidPorousMaterial::getCopy() { return new FluidSolidPorousMaterial(*this); }

// The word only decides whether a copy is given; the layout of the copy is that of the row, fixed
// by nd at construction. Unknown words give null.
NDMaterial *FluidSolidPorousMaterial::getCopy(const char *type) {
    if (std::strcmp(type, "FluidSolidPorous") == 0 || std::strcmp(type, "PlaneStrain") == 0 ||
        std::strcmp(type, "ThreeDimensional") == 0)
        return getCopy();
    return nullptr;
}

const char *FluidSolidPorousMaterial::getType() const {
    return tableRow >= 0 && row().nd == 2 ? "PlaneStrain" : "ThreeDimensional";
}

int FluidSolidPorousMaterial::getOrder() const { return tableRow >= 0 && row().nd == 2 ? 3 : 6; }

void FluidSolidPorousMaterial::Print(TVL_Stream &s, int) { s << "FluidSolidPorousMaterial" << "\n"; }

Response *FluidSolidPorousMaterial::setResponse(const char **argv, int argc, TVL_Stream &output) {
    if (argc < 1 || soilMaterial == nullptr)
        return nullptr;
    // Stress and strain responses are served from the values saved at the last commit, while the
    // tangent is computed for the current trial state on each request. The numbers given here are
    // the cases of getResponse.
    if (std::strcmp(argv[0], "stress") == 0 || std::strcmp(argv[0], "stresses") == 0)
        return new MaterialResponse(this, 1, savedStress);
    if (std::strcmp(argv[0], "strain") == 0 || std::strcmp(argv[0], "strains") == 0)
        return new MaterialResponse(this, 2, savedStrain);
    if (std::strcmp(argv[0], "tangent") == 0)
        return new MaterialResponse(this, 3, getTangent());
    if (std::strcmp(argv[0], "backbone") == 0)
        return soilMaterial->setResponse(argv, argc, output);
    if (std::strcmp(argv[0], "pressure") == 0)
        return new MaterialResponse(this, 5, work().pressure);
    return nullptr;
}

int FluidSolidPorousMaterial::getResponse(int responseID, Information &info) {
    switch (responseID) {
    case 1: return info.setVector(savedStress);
    case 2: return info.setVector(savedStrain);
    case 3: return info.setMatrix(getTangent());
    case 4: return soilMaterial != nullptr ? soilMaterial->getResponse(4, info) : -1;
    case 5: {
        Vector &p = work().pressure;
        p(0) = currentExcessPressure;
        // The second entry relates the pressure to the cap reference, so a pressure of 40 with a
        // reference of -80 gives -0.5. A reference of zero, as before the fluid has come on, gives
        // 0 instead of a division by zero.
        p(1) = committedInitMaxPress != 0.0 ? currentExcessPressure / committedInitMaxPress : 0.0;
        return info.setVector(p);
    }
    default: return -1;
    }
}

// The stage and Kf of this material's tag register here; every other word goes to the soil, so a
// stage command on the soil's tag switches the skeleton and one on this tag the fluid.
int FluidSolidPorousMaterial::setParameter(const char **argv, int argc, Parameter &param) {
    if (MultiYieldSupport::namesMaterial(argv, argc, getTag())) {
        if (std::strcmp(argv[0], "updateMaterialStage") == 0)
            return param.addTarget(1, this);
        if (std::strcmp(argv[0], "combinedBulkModulus") == 0)
            return param.addTarget(2, this);
    }
    return soilMaterial != nullptr ? soilMaterial->setParameter(argv, argc, param) : -1;
}

// The ids are those registered in setParameter. Values are written to the shared row, so updating
// one copy switches every copy on that row. An id other than 1 or 2 returns 0 and changes nothing.
int FluidSolidPorousMaterial::updateParameter(int id, Information &info) {
    if (tableRow < 0)
        return -1;
    if (id == 1)
        row().loadStage = info.theInt;
    else if (id == 2) {
        if (info.theDouble < 0.0)
            return -1;
        row().combinedBulkModulus = info.theDouble;
    }
    return 0;
}

namespace {
// Rows made for received materials, by material tag.
std::map<int, int> &receivedRows() {
    // Without this map, each received copy would append its own row, and a later stage change
    // would reach only one of them.
    static std::map<int, int> rows;
    return rows;
}
}  // namespace

// Vector: tag, nd, stage, Kf, committed excess pressure, committed volume strain, table row, then
// the most compressive soil stress when the fluid came on and whether it has (both committed), and
// the atmospheric pressure (the cap of the excess pressure).
int FluidSolidPorousMaterial::sendSelf(int commitTag, Channel &theChannel) {
    if (tableRow < 0 || soilMaterial == nullptr) {
        errorStream << "WARNING FluidSolidPorousMaterial::sendSelf() - " << getTag() << " failed to send its Material\n";
        return -1;
    }
    // Only committed pore values go into the record; a trial state in progress is not carried
    // over.
    const Row &r = row();
    static Vector data(10);
    data(0) = getTag();
    data(1) = r.nd;
    data(2) = r.loadStage;
    data(3) = r.combinedBulkModulus;
    data(4) = currentExcessPressure;
    data(5) = currentVolumeStrain;
    data(6) = tableRow;
    data(7) = committedInitMaxPress;
    data(8) = committedPressureStarted;
    data(9) = r.pAtm;
    int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "FluidSolidPorousMaterial::sendSelf -- could not send Vector\n";
        return res;
    }
    // The soil needs its database tag before the ID is sent, since the receiver sets that tag on
    // its own soil object before receiving the soil's record.
    if (soilMaterial->getDbTag() == 0) {
        int dbTag = theChannel.getDbTag();
        if (dbTag != 0)
            soilMaterial->setDbTag(dbTag);
    }
    static ID soil(2);
    soil(0) = soilMaterial->getClassTag();
    soil(1) = soilMaterial->getDbTag();
    res += theChannel.sendID(getDbTag(), commitTag, soil);
    if (res < 0) {
        errorStream << "WARNING FluidSolidPorousMaterial::sendSelf() - " << getTag() << " failed to send ID\n";
        return res;
    }
    res += soilMaterial->sendSelf(commitTag, theChannel);
    if (res < 0)
        errorStream << "WARNING FluidSolidPorousMaterial::sendSelf() - " << getTag() << " failed to send its Material\n";
    return res;
}

int FluidSolidPorousMaterial::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(10);
    int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "FluidSolidPorousMaterial::recvSelf -- could not receive Vector\n";
        return res;
    }
    // the layout and the stage act on every copy through the row: a damaged record changes nothing
    int tag, nd, stage;
    // The checks on the record's own values finish before the soil or the row is touched. The
    // dimension must be 2 or 3.
    if (!RecordChecks::storedInt(data, 1, nd, 2, 3) || !RecordChecks::storedInt(data, 2, stage) ||
        !RecordChecks::storedInt(data, 0, tag)) {
        errorStream << "FluidSolidPorousMaterial::recvSelf -- the record holds layout " << data(1) << " and stage "
                    << data(2) << "\n";
        return -1;
    }
    bool started;
    if (!MaterialRecordChecks::stored(data, "FluidSolidPorousMaterial", tag,
                                      {{3, "combinedBulkModul", RecordChecks::nonNegative}, {4, "excess pressure"},
                                       {5, "volume strain"}, {7, "initial largest pressure"}, {9, "pAtm"}}))
        return -1;
    if (!RecordChecks::storedFlag(data, 8, started)) {
        errorStream << "FluidSolidPorousMaterial::recvSelf -- the record's pressure flag " << data(8)
                    << " is not 0 or 1\n";
        return -1;
    }
    static ID soil(2);
    res += theChannel.recvID(getDbTag(), commitTag, soil);
    if (res < 0) {
        errorStream << "FluidSolidPorousMaterial::recvSelf() - failed to recv ID data\n";
        return res;
    }
    // A soil object of the right class is kept and refilled in place. Otherwise the old one is
    // deleted only once the broker has supplied a replacement, so a failed request leaves the
    // existing soil in place.
    if (soilMaterial == nullptr || soilMaterial->getClassTag() != soil(0)) {
        NDMaterial *made = theBroker.getNewNDMaterial(soil(0));
        if (made == nullptr) {
            errorStream << "FluidSolidPorousMaterial::recvSelf() - Broker could not create NDMaterial of class type"
                        << soil(0) << "\n";
            return -1;
        }
        delete soilMaterial;
        soilMaterial = made;
    }
    soilMaterial->setDbTag(soil(1));
    res += soilMaterial->recvSelf(commitTag, theChannel, theBroker);
    if (res < 0) {
        errorStream << "FluidSolidPorousMaterial::recvSelf() - material failed to recv itself\n";
        return res;
    }

    Row r;
    r.nd = nd;
    r.loadStage = stage;
    r.combinedBulkModulus = data(3);
    r.pAtm = data(9);
    auto found = receivedRows().find(tag);
    // The first object received for a tag appends a row and notes its index; later ones overwrite
    // that row and share it. The new index is the size less one, so a table of three rows grows to
    // four and gives index 3.
    if (found == receivedRows().end() || found->second >= static_cast<int>(table().size())) {
        table().push_back(r);
        tableRow = static_cast<int>(table().size()) - 1;
        receivedRows()[tag] = tableRow;
    } else {
        tableRow = found->second;
        table()[tableRow] = r;
    }
    setTag(tag);
    // Trial and committed values start equal, so the first pressure after receiving is counted
    // from the received state.
    trialExcessPressure = currentExcessPressure = data(4);
    trialVolumeStrain = currentVolumeStrain = data(5);
    initMaxPress = committedInitMaxPress = data(7);
    pressureStarted = committedPressureStarted = started ? 1 : 0;
    // Must follow the soil's recvSelf, so that recorders start from the received soil state.
    savedStress = soilMaterial->getStress();
    savedStrain = soilMaterial->getStrain();
    return res;
}
