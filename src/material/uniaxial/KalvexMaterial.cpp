/*
 * Keeps the parameters, history and strain, stress and tangent of a material whose law is supplied
 * by an overridable routine. A changed strain goes through setTrialStrain to invokeSubroutine,
 * which fills the trial values; commitState then makes them the committed ones, and
 * revertToLastCommit discards them. One array holds both history halves, so the copying loops
 * depend on historyCount as the offset between them. Records carry the committed state only, and
 * the receiver rebuilds the trial state from it.
 */
#include "material/uniaxial/KalvexMaterial.h"

#include <cmath>

#include "core/RecordChecks.h"
#include "material/MaterialRecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "channel/Channel.h"
#include "core/Vector.h"

// Negative counts become 0, and a zero count leaves its pointer null, which the loops never touch.
// The tangents start at 0 because a derived getInitialTangent cannot be reached from a base
// constructor; revertToStart sets them.
KalvexMaterial::KalvexMaterial(int tag, int classTag, int nHistory, int nParameters)
    : UniaxialMaterial(tag, classTag), parameters(nullptr), history(nullptr),
      parameterCount(nParameters < 0 ? 0 : nParameters), historyCount(nHistory < 0 ? 0 : nHistory),
      commitStrain(0.0), commitStress(0.0), commitTangent(0.0), trialStrain(0.0), trialStress(0.0),
      trialTangent(0.0) {
    if (parameterCount > 0)
        parameters = new double[parameterCount]();
    if (historyCount > 0)
        history = new double[2 * historyCount]();
}

KalvexMaterial::~KalvexMaterial() {
    delete[] parameters;
    delete[] history;
}

int KalvexMaterial::setTrialStrain(double strain, double strainRate) {
    // The comparison is with the current trial strain, not the committed one, so repeating a
    // strain skips the routine and keeps the stress and tangent already computed.
    if (std::fabs(strain - trialStrain) > 2.220446049250313e-16) {
        const double previous = trialStrain;
        // Stored before the call because the routine takes no strain argument and has to read this
        // member.
        trialStrain = strain;
        int res = invokeSubroutine(1);
        if (res != 0)
            trialStrain = previous;  // a refused strain is not taken as the current one
        return res;
    }
    return 0;
}

// stress and tangent are filled from the trial members even when the strain was refused, so the
// result has to be checked first.
int KalvexMaterial::setTrial(double strain, double &stress, double &tangent, double strainRate) {
    int res = setTrialStrain(strain, strainRate);
    stress = trialStress;
    tangent = trialTangent;
    return res;
}

int KalvexMaterial::commitState() {
    // With historyCount = 3, entries 3 to 5 are copied over entries 0 to 2.
    for (int i = 0; i < historyCount; i++)
        history[i] = history[i + historyCount];
    commitStrain = trialStrain;
    commitStress = trialStress;
    commitTangent = trialTangent;
    return 0;
}

int KalvexMaterial::revertToLastCommit() {
    for (int i = 0; i < historyCount; i++)
        history[i + historyCount] = history[i];
    trialStrain = commitStrain;
    trialStress = commitStress;
    trialTangent = commitTangent;
    return 0;
}

int KalvexMaterial::revertToStart() {
    for (int i = 0; i < 2 * historyCount; i++)
        history[i] = 0.0;
    commitStrain = commitStress = 0.0;
    // Resolved in the derived class, so its parameters must be set before this is called.
    commitTangent = getInitialTangent();
    trialStrain = trialStress = 0.0;
    trialTangent = commitTangent;
    return 0;
}

// Parameters are not copied here. Both objects need the same historyCount for the halves to line
// up; the double bound only keeps the loop inside the shorter array. The other object's trial
// strain, stress and tangent are taken from the committed values.
void KalvexMaterial::copyStateTo(KalvexMaterial &other) const {
    for (int i = 0; i < 2 * historyCount && i < 2 * other.historyCount; i++)
        other.history[i] = history[i];
    other.commitStrain = commitStrain;
    other.commitStress = commitStress;
    other.commitTangent = commitTangent;
    other.trialStrain = commitStrain;
    other.trialStress = commitStress;
    other.trialTangent = commitTangent;
}

// An override returns nonzero to refuse the strain, which makes setTrialStrain restore the
// previous one.
int KalvexMaterial::invokeSubroutine(int request) {
    errorStream << "KalvexMaterial::invokeSubroutine -- subroutine not yet linked for x64\n";
    return 0;
}

void KalvexMaterial::Print(TVL_Stream &s, int flag) {
    static const char *const names[] = {"Bond1", "Bond2", "Concrete1", "Concrete2", "Concrete3",
                                        "Hardening", "Hysteretic1", "Hysteretic2", "Steel1", "Steel2"};
    s << "KalvexMaterial, type: ";
    const int classTag = getClassTag();
    // The range test keeps the index inside the ten names: 1003 prints names[2], Concrete1.
    if (classTag >= 1001 && classTag <= 1010)
        s << names[classTag - 1001];
    else
        s << "Material identifier = " << classTag;
    s << "\n";
}

// Record: one Vector of the committed history, the parameters, the committed strain, stress and
// tangent and the tag; the sizes are the receiving class's own.
int KalvexMaterial::sendSelf(int commitTag, Channel &theChannel) {
    // With 3 history values and 2 parameters the record has 9 entries: history at 0 to 2,
    // parameters at 3 and 4, strain, stress and tangent at 5 to 7, and the tag at 8.
    Vector data(historyCount + parameterCount + 4);
    int k = 0;
    for (int i = 0; i < historyCount; i++)
        data(k++) = history[i];
    for (int i = 0; i < parameterCount; i++)
        data(k++) = parameters[i];
    data(k++) = commitStrain;
    data(k++) = commitStress;
    data(k++) = commitTangent;
    data(k++) = getTag();
    int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "KalvexMaterial::sendSelf() - failed to send Vector data\n";
    return res;
}

bool KalvexMaterial::storedStateAccepted(const Vector &data, int tag, const char *className) const {
    // Index of the committed strain, just past the history and the parameters.
    const int s = historyCount + parameterCount;
    return RecordChecks::finiteEntries(data, className, tag, "history", 0, historyCount) &&
           MaterialRecordChecks::stored(data, className, tag,
                                        {{s, "commitStrain"}, {s + 1, "commitStress"}, {s + 2, "commitTangent"}});
}

bool KalvexMaterial::storedValuesAccepted(const Vector &data, int tag) const {
    return storedStateAccepted(data, tag, "KalvexMaterial") &&
           RecordChecks::finiteEntries(data, "KalvexMaterial", tag, "parameter", historyCount,
                                       historyCount + parameterCount);
}

int KalvexMaterial::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    Vector data(historyCount + parameterCount + 4);
    int res = theChannel.recvVector(getDbTag(), commitTag, data);
    int tag;  // the last entry
    // The receive result is tested first, so data is not read after a failed receive. The tag is
    // decoded ahead of the rest because the checks below take it.
    if (res < 0 || !RecordChecks::storedInt(data, data.Size() - 1, tag)) {
        errorStream << "KalvexMaterial::recvSelf() - failed to receive Vector data\n";
        return res < 0 ? res : -1;
    }
    // Nothing has been assigned yet, so a refusal leaves this object unchanged. The call is
    // virtual, so a derived law can apply its own limits.
    if (!storedValuesAccepted(data, tag))
        return -1;
    int k = 0;
    // Both halves get the committed values, the same state that follows a commit.
    for (int i = 0; i < historyCount; i++)
        history[i] = history[historyCount + i] = data(k++);
    for (int i = 0; i < parameterCount; i++)
        parameters[i] = data(k++);
    commitStrain = data(k++);
    commitStress = data(k++);
    commitTangent = data(k++);
    setTag(tag);
    trialStrain = commitStrain, trialStress = commitStress, trialTangent = commitTangent;
    return res;
}
