/*
 * Runs a one-dimensional plasticity routine on a history array kept in two halves, the committed
 * values first and the trial values after them. setTrialStrain stores the strain and calls
 * invokeSubroutine, which reads the committed half and writes the trial half, stress and tangent,
 * so repeated trials do not accumulate. commitState copies the trial half down and
 * revertToLastCommit copies the committed half up. sendSelf and recvSelf carry the committed state
 * only and must agree on the order of the entries.
 */
#include "material/uniaxial/SluvanMaterial.h"

#include <cmath>

#include "core/RecordChecks.h"
#include "material/MaterialRecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "channel/Channel.h"
#include "core/Vector.h"

// A negative count is taken as zero. Both arrays start zeroed and belong to this object. The
// parameters have to be filled before initialise() runs, because the initial tangent is computed
// from them.
SluvanMaterial::SluvanMaterial(int tag, int classTag, int nHistory, int nParameters, double damping)
    : UniaxialMaterial(tag, classTag), parameters(nullptr), history(nullptr),
      parameterCount(nParameters < 0 ? 0 : nParameters), historyCount(nHistory < 0 ? 0 : nHistory),
      commitStrain(0.0), commitStress(0.0), commitTangent(0.0), dampingFactor(damping), initialTangent(0.0),
      trialStrain(0.0), trialStrainRate(0.0), trialStress(0.0), trialTangent(0.0) {
    if (parameterCount > 0)
        parameters = new double[parameterCount]();
    if (historyCount > 0)
        history = new double[2 * historyCount]();
}

SluvanMaterial::~SluvanMaterial() {
    delete[] parameters;
    delete[] history;
}

bool SluvanMaterial::routineAvailable(int classTag) { return classTag == 2001; }

void SluvanMaterial::initialise() {
    // With a zero history and a non-negative sigY the routine stays elastic at zero strain, so the
    // tangent it leaves is E.
    trialStrain = 0.0;
    invokeSubroutine();
    initialTangent = trialTangent;
}

// Hardening routine on the committed history (plastic strain, accumulated plastic strain,
// back stress); the new history goes to the trial half.
int SluvanMaterial::invokeSubroutine() {
    if (!routineAvailable(getClassTag())) {
        // never reached: the family parser builds only materials whose routine exists
        errorStream << "SluvanMaterial::invokeSubroutine -- unknown material type\n";
        return -1;
    }
    // The routine needs at least four parameters and three history values, in this order.
    const double E = parameters[0], sigY = parameters[1], Hiso = parameters[2], Hkin = parameters[3];
    double ep = history[0], alpha = history[1], q = history[2];
    const double eps = trialStrain;

    // Elastic predictor: plastic strain is held at its committed value, and f tells how far the
    // stress, measured from the back stress q, lies outside the yield limit. At f = 0 exactly the
    // step still counts as elastic.
    double sigTrial = E * (eps - ep);
    double xi = sigTrial - q;
    double f = std::fabs(xi) - sigY - Hiso * alpha;
    double sigma, tangent;
    if (f > 0.0) {
        // Return to the yield limit in one step, exact because the hardening is linear. With E =
        // 100, sigY = 1, Hiso = 0, Hkin = 25 and a first strain of 0.02, the predictor is 2, f = 1
        // and dGamma = 1/125 = 0.008; the stress becomes 1.2, q 0.2 and the tangent 20.
        double dGamma = f / (E + Hiso + Hkin);
        alpha += dGamma;
        double s = xi > 0.0 ? 1.0 : -1.0;
        sigma = sigTrial - E * dGamma * s;
        ep += s * dGamma;
        q += Hkin * dGamma * s;
        tangent = E * (Hiso + Hkin) / (E + Hkin + Hiso);
    } else {
        sigma = sigTrial;
        tangent = E;
    }
    // Only the trial half is written, so the next trial of the same step starts again from the
    // committed values.
    history[historyCount + 0] = ep;
    history[historyCount + 1] = alpha;
    history[historyCount + 2] = q;
    trialStress = sigma;
    trialTangent = tangent;
    return 0;
}

int SluvanMaterial::setTrialStrain(double strain, double strainRate) {
    trialStrain = strain;
    trialStrainRate = strainRate;
    return invokeSubroutine();
}

int SluvanMaterial::setTrial(double strain, double &stress, double &tangent, double strainRate) {
    int res = setTrialStrain(strain, strainRate);
    stress = trialStress;
    tangent = trialTangent;
    return res;
}

int SluvanMaterial::commitState() {
    for (int i = 0; i < historyCount; i++)
        history[i] = history[i + historyCount];
    commitStrain = trialStrain;
    commitStress = trialStress;
    commitTangent = trialTangent;
    return 0;
}

int SluvanMaterial::revertToLastCommit() {
    for (int i = 0; i < historyCount; i++)
        history[i + historyCount] = history[i];
    trialStrain = commitStrain;
    trialStress = commitStress;
    trialTangent = commitTangent;
    return 0;
}

int SluvanMaterial::revertToStart() {
    for (int i = 0; i < 2 * historyCount; i++)
        history[i] = 0.0;
    commitStrain = commitStress = commitTangent = 0.0;
    return 0;
}

UniaxialMaterial *SluvanMaterial::getCopy() {
    auto *theCopy = new SluvanMaterial(getTag(), getClassTag(), historyCount, parameterCount, dampingFactor);
    for (int i = 0; i < parameterCount; i++)
        theCopy->parameters[i] = parameters[i];
    // This must come before the history is copied: the routine has to see the zeroed history to
    // give the elastic tangent, and it overwrites the trial half.
    theCopy->initialise();
    for (int i = 0; i < 2 * historyCount; i++)
        theCopy->history[i] = history[i];
    theCopy->commitStrain = commitStrain;
    theCopy->commitStress = commitStress;
    theCopy->commitTangent = commitTangent;
    return theCopy;
}

void SluvanMaterial::Print(TVL_Stream &s, int flag) {
    s << "SluvanMaterial, type: ";
    switch (getClassTag()) {
    case 2001: s << "Hardening"; break;
    case 2002: s << "Bilinear"; break;
    case 2003: s << "Clough1"; break;
    case 2004: s << "Clough2"; break;
    case 2005: s << "Pinch1"; break;
    default: s << "Material identifier = " << getClassTag(); break;
    }
    s << "\n";
}

// Record: one Vector of the committed history, the parameters, the committed strain, stress and
// tangent, the damping factor and the tag; the sizes are the receiving class's own. The initial
// tangent, a function of the parameters, is computed again on receipt.
int SluvanMaterial::sendSelf(int commitTag, Channel &theChannel) {
    // Five entries follow the history and the parameters. With three history values and four
    // parameters the record has 12 entries and the tag sits at index 11, where recvSelf looks for
    // it.
    Vector data(historyCount + parameterCount + 5);
    int k = 0;
    for (int i = 0; i < historyCount; i++)
        data(k++) = history[i];
    for (int i = 0; i < parameterCount; i++)
        data(k++) = parameters[i];
    data(k++) = commitStrain;
    data(k++) = commitStress;
    data(k++) = commitTangent;
    data(k++) = dampingFactor;
    data(k++) = getTag();
    int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "SluvanMaterial::sendSelf() - failed to send Vector data\n";
    return res;
}

int SluvanMaterial::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    Vector data(historyCount + parameterCount + 5);
    int res = theChannel.recvVector(getDbTag(), commitTag, data);
    int tag;  // the last entry
    // The tag is read ahead of the other entries because the checks below take it as an argument.
    // No member is changed until they have passed.
    if (res < 0 || !RecordChecks::storedInt(data, data.Size() - 1, tag)) {
        errorStream << "SluvanMaterial::recvSelf() - failed to receive Vector data\n";
        return res < 0 ? res : -1;
    }
    // the hardening routine's parameters as its command takes them (E positive, sigY not
    // negative, Hiso and Hkin any), the history and the committed state
    const int p = historyCount, s = historyCount + parameterCount;
    const char *name = "SluvanMaterial";
    if (!RecordChecks::finiteEntries(data, name, tag, "history", 0, historyCount) ||
        (getClassTag() == 2001 && parameterCount == 4 &&
         !MaterialRecordChecks::stored(data, name, tag,
                                       {{p, "E", RecordChecks::positive}, {p + 1, "sigY", RecordChecks::nonNegative},
                                        {p + 2, "Hiso"}, {p + 3, "Hkin"}})) ||
        !RecordChecks::finiteEntries(data, name, tag, "parameter", p, s) ||
        !MaterialRecordChecks::stored(data, name, tag,
                                      {{s, "commitStrain"}, {s + 1, "commitStress"}, {s + 2, "commitTangent"},
                                       {s + 3, "dampingFactor"}}))
        return -1;
    int k = historyCount;
    for (int i = 0; i < parameterCount; i++)
        parameters[i] = data(k++);
    // Without a routine for the class tag there is nothing to compute an initial tangent with. The
    // call overwrites the trial half and the trial state, so the history and the committed values
    // are loaded after it.
    if (routineAvailable(getClassTag()))
        initialise();
    k = 0;
    for (int i = 0; i < historyCount; i++)
        history[i] = history[historyCount + i] = data(k++);
    k += parameterCount;
    commitStrain = data(k++);
    commitStress = data(k++);
    commitTangent = data(k++);
    dampingFactor = data(k++);
    setTag(tag);
    // The trial state is set equal to the committed one, as it is after revertToLastCommit.
    trialStrain = commitStrain, trialStress = commitStress, trialTangent = commitTangent;
    return res;
}
