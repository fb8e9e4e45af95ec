/*
 * Drives the deterioration of the hysteresis from damage models that the material owns. Each trial
 * refreshes two small vectors from the trial record, a commit hands them to the models, and the
 * next reversal or crossing reads the resulting damage back as a loss factor. Records, vectors and
 * models must move together, so the commit, revert and copy methods treat all three.
 */
#include "material/uniaxial/snap/CloughDamage.h"

#include <cstring>

#include "core/StandardStream.h"
#include "material/damage/DamageModel.h"

CloughDamage::CloughDamage(int tag, const double *p, DamageModel *strength, DamageModel *stiffness,
                           DamageModel *accelerated, DamageModel *capping)
    : SnapHysteresis(tag, 3004, p), trialInfo(3), trialInfoNoK(3) {
    std::memcpy(params, p, sizeof params);
    DamageModel *given[4] = {strength, stiffness, accelerated, capping};
    // The order of the given list must match the enum, since the other methods pick a model by its
    // enum name. A null entry stays null and means no loss of that kind.
    for (int i = 0; i < 4; i++)
        models[i] = given[i] != nullptr ? given[i]->getCopy() : nullptr;
    setTrialInfo();
}

CloughDamage::~CloughDamage() {
    for (DamageModel *m : models)
        delete m;
}

inline void CloughDamage::setTrialInfo() {
    trialInfo(0) = trialInfoNoK(0) = trial[dP];
    trialInfo(1) = trialInfoNoK(1) = trial[fP];
    trialInfo(2) = trial[kUnload];
    trialInfoNoK(2) = 0.0;
}

int CloughDamage::setTrialStrain(double strain, double strainRate) {
    const int r = SnapHysteresis::setTrialStrain(strain, strainRate);
    setTrialInfo();
    return r;
}

int CloughDamage::commitState() {
    std::memcpy(committed, trial, sizeof trial);
    if (models[Stiffness] != nullptr)
        models[Stiffness]->commitTrial(trialInfo);
    if (models[Strength] != nullptr)
        models[Strength]->commitTrial(trialInfoNoK);
    if (models[Accelerated] != nullptr)
        models[Accelerated]->commitTrial(trialInfoNoK);
    if (models[Capping] != nullptr)
        models[Capping]->commitTrial(trialInfoNoK);
    return 0;
}

int CloughDamage::revertToLastCommit() {
    SnapHysteresis::revertToLastCommit();
    // Refilled after the base call has restored the trial record; otherwise a commit without a new
    // trial would feed the models the abandoned step.
    setTrialInfo();
    for (DamageModel *m : models)
        if (m != nullptr)
            m->revertToLastCommit();
    return 0;
}

int CloughDamage::revertToStart() {
    SnapHysteresis::revertToStart();
    setTrialInfo();
    for (DamageModel *m : models)
        if (m != nullptr)
            m->revertToStart();
    return 0;
}

UniaxialMaterial *CloughDamage::getCopy() {
    CloughDamage *copy = new CloughDamage(getTag(), params, models[Strength], models[Stiffness],
                                          models[Accelerated], models[Capping]);
    copy->copyRecords(*this);
    // The constructor filled the vectors before copyRecords ran, so they are filled again from the
    // copied state.
    copy->setTrialInfo();
    return copy;
}

// The committed damage of one model limited to [0, 1] (0 without a model), after its message when
// it has reached 1.
double CloughDamage::damageOf(int which, const char *lossMessage) {
    if (models[which] == nullptr)
        return 0.0;
    double D = models[which]->getDamage();
    if (D >= 1.0) {
        errorStream << lossMessage;
        D = 1.0;
    }
    return D > 0.0 ? D : 0.0;
}

double CloughDamage::reversalStiffness(bool) {
    if (models[Stiffness] == nullptr)
        return committed[kUnload];
    // The loss is taken from kExcursion, not from the last kUnload: D = 0.25 and kExcursion = 200
    // give 150.
    return (1.0 - damageOf(Stiffness, "Total loss for stiffness degradation\n")) * committed[kExcursion];
}

void CloughDamage::crossingFactors(double &betaS, double &betaA, double &betaC) {
    betaS = damageOf(Strength, "Total loss for strength degradation\n");
    betaA = damageOf(Accelerated, "Total loss for accelerated stiffness degradation\n");
    betaC = damageOf(Capping, "Total loss for capping degradation\n");
}

bool CloughDamage::getDamageIndex(double &index) {
    bool any = false;
    // The largest damage is reported as the models give it, without the limits of damageOf. The
    // flag lets the first value in even when it is negative; without a model the result is false
    // and the index 0.
    index = 0.0;
    for (DamageModel *m : models)
        if (m != nullptr) {
            const double D = m->getDamage();
            index = !any || D > index ? D : index;
            any = true;
        }
    return any;
}
