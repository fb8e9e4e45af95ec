/*
 * Feeds committed deformation, force and unloading stiffness to up to four damage models in
 * commitState, and turns their indices into deterioration when the hysteresis asks for a reversal
 * stiffness or a crossing update. The trial functions only read indices, so the models receive new
 * states at commit alone. Reverts go to the record first and then to each model, which keeps the
 * two in step.
 */
#include "material/uniaxial/snap/PinchingDamage.h"

#include "core/StandardStream.h"
#include "material/damage/DamageModel.h"

PinchingDamage::PinchingDamage(int tag, const double *p, DamageModel *strength, DamageModel *stiffness,
                               DamageModel *accelerated, DamageModel *capping)
    : Pinching(tag, 3005, p, 11), trialInfo(3) {
    DamageModel *given[4] = {strength, stiffness, accelerated, capping};
    // The clones belong to this object and the destructor deletes them; a null entry stays null
    // and switches that kind of deterioration off.
    for (int i = 0; i < 4; i++)
        models[i] = given[i] != nullptr ? given[i]->getCopy() : nullptr;
}

PinchingDamage::~PinchingDamage() {
    for (DamageModel *m : models)
        delete m;
}

int PinchingDamage::commitState() {
    // Must come first: trialInfo is read from the committed record, which holds the previous step
    // until this call.
    SnapHysteresis::commitState();
    trialInfo(0) = committed[dP];
    trialInfo(1) = committed[fP];
    trialInfo(2) = committed[kUnload];
    if (models[Stiffness] != nullptr)
        models[Stiffness]->commitTrial(trialInfo);
    // Only the stiffness model sees kUnload in the third entry, so it has to be served before the
    // entry is cleared.
    trialInfo(2) = 0.0;
    for (int which : {Strength, Accelerated, Capping})
        if (models[which] != nullptr)
            models[which]->commitTrial(trialInfo);
    return 0;
}

int PinchingDamage::revertToLastCommit() {
    SnapHysteresis::revertToLastCommit();
    for (DamageModel *m : models)
        if (m != nullptr)
            m->revertToLastCommit();
    return 0;
}

int PinchingDamage::revertToStart() {
    Pinching::revertToStart();
    for (DamageModel *m : models)
        if (m != nullptr)
            m->revertToStart();
    return 0;
}

UniaxialMaterial *PinchingDamage::getCopy() {
    PinchingDamage *copy = new PinchingDamage(getTag(), params, models[Strength], models[Stiffness],
                                              models[Accelerated], models[Capping]);
    // The constructor leaves a start state; this replaces it with the trial and committed records
    // of the source.
    copy->copyRecords(*this);
    return copy;
}

double PinchingDamage::reversalStiffness(bool) {
    if (models[Stiffness] == nullptr)
        return committed[kUnload];
    double dK = models[Stiffness]->getDamage();
    if (dK >= 1.0) {
        errorStream << "Total loss for stiffness degradation\n";
        dK = 1.0;
    }
    if (dK < 0.0)
        dK = 0.0;
    // An index of 0.25 gives 0.75 elstk; at total loss the product is 0 and the peak-to-peak floor
    // decides.
    return notBelowPeakToPeak((1.0 - dK) * elstk);
}

double PinchingDamage::sideDamage(int which, bool positiveSide, const char *lossMessage) {
    if (models[which] == nullptr)
        return 0.0;
    double D = positiveSide ? models[which]->getPosDamage() : models[which]->getNegDamage();
    if (D >= 1.0) {
        errorStream << lossMessage;
        D = 1.0;
    }
    return D > 0.0 ? D : 0.0;
}

void PinchingDamage::crossing(bool positiveSide, bool) {
    const double dS = sideDamage(Strength, positiveSide, "Total loss for strength degradation\n");
    const double dA = sideDamage(Accelerated, positiveSide, "Total loss for accelerated stiffness degradation\n");
    const double dC = sideDamage(Capping, positiveSide, "Total loss for capping degradation\n");
    double *t = trial;
    if (positiveSide) {
        const double ref0 = fyieldPos + alfa * elstk * (capDispPos - dyPos) - alfaCap * elstk * capDispPos;
        // Starting from the input values, indices of 0.1 and then 0.2 leave 0.8 fyieldPos, not
        // 0.72.
        t[fyPos] = fyieldPos * (1.0 - dS);
        t[alfaPos] = alfa * (1.0 - dS);
        t[fCapRefPos] = ref0 * (1.0 - dC);
        t[dMaxTarget] = (1.0 + dA) * t[dMax];
    } else {
        const double ref0 = fyieldNeg + alfa * elstk * (capDispNeg - dyNeg) - alfaCap * elstk * capDispNeg;
        t[fyNeg] = fyieldNeg * (1.0 - dS);
        t[alfaNeg] = alfa * (1.0 - dS);
        t[fCapRefNeg] = ref0 * (1.0 - dC);
        t[dMinTarget] = (1.0 + dA) * t[dMin];
    }
    // Reads the fy, alfa and fCapRef just written, so it follows them.
    placeCapping(positiveSide);
    t[kExcursion] = t[kUnload];
    t[energyExcursion] = 0.0;
}

bool PinchingDamage::getDamageIndex(double &index) {
    bool any = false;
    index = 0.0;
    for (DamageModel *m : models)
        if (m != nullptr) {
            const double D = m->getDamage();
            // The first model's index is taken whatever its sign; later ones only when larger.
            index = !any || D > index ? D : index;
            any = true;
        }
    return any;
}
