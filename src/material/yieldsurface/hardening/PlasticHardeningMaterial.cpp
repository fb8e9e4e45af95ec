/*
 * Keeps the trial and committed deformation for the hardening laws, clamped at zero when a trial
 * is set, and resets the scale factor on commit and revert.
 */
#include "material/yieldsurface/hardening/PlasticHardeningMaterial.h"

#include "core/TVL_Stream.h"

int PlasticHardeningMaterial::setTrialValue(double xVal, double factor) {
    sFactor = factor;
    val_trial = xVal < 0.0 ? 0.0 : xVal;
    return 0;
}

int PlasticHardeningMaterial::setTrialIncrValue(double dxVal) {
    sFactor = 1.0;
    // Repeated calls before a commit replace each other: with val_hist = 0.02, increments 0.01 and
    // then 0.03 leave 0.05, not 0.06.
    val_trial = val_hist + dxVal;
    if (val_trial < 0.0) val_trial = 0.0;
    return 0;
}

int PlasticHardeningMaterial::commitState() {
    val_hist = val_trial;
    sFactor = 1.0;
    return 0;
}

int PlasticHardeningMaterial::revertToLastCommit() {
    val_trial = val_hist;
    sFactor = 1.0;
    return 0;
}

int PlasticHardeningMaterial::revertToStart() {
    val_trial = val_hist = 0.0;
    sFactor = 1.0;
    residual = 1.0;
    return 0;
}

void PlasticHardeningMaterial::Print(TVL_Stream &s, int) {
    s << "+Plastic Material: " << getTag() << "\n";
    s << "|  sFactor =  " << sFactor << "\n";
    s << "|  val_hist = " << val_hist << ", val_trial = " << val_trial << "\n";
}
