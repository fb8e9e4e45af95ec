#include "material/uniaxial/hysteretic/HyperbolicGapMaterial.h"

#include <cmath>

#include "core/StandardStream.h"
#include "core/TVL_Stream.h"

bool HyperbolicGapMaterial::checkParameters(double kmax, double fult, double g) {
    if (g >= 0.0) {
        errorStream << "HyperbolicGapMaterial::HyperbolicGapMaterial -- Initial gap size must be negative for "
                       "compression-only material\n";
        return false;
    }
    if (fult > 0.0) {
        errorStream << "HyperbolicGapMaterial::HyperbolicGapMaterial -- Fult must be negative for compression-only "
                       "material\n";
        return false;
    }
    if (kmax == 0.0) {
        errorStream << "HyperbolicGapMaterial::HyperbolicGapMaterial -- Kmax is zero, continuing with Kmax = "
                       "Fult/0.002\n";
        if (fult == 0.0) {
            errorStream << "HyperbolicGapMaterial::HyperbolicGapMaterial -- Kmax and Fult are zero\n";
            return false;
        }
    }
    return true;
}

HyperbolicGapMaterial::HyperbolicGapMaterial(int tag, double kmax, double kur, double rf, double fult, double g)
    : UniaxialMaterial(tag, 38), Kmax(kmax == 0.0 ? std::fabs(fult) / 0.002 : kmax), Kur(kur), Rf(rf), Fult(fult),
      gap(g) {
    revertToStart();
}

void HyperbolicGapMaterial::envelope(double e, double &force, double &tangent) const {
    if (e >= gap) {
        force = 0.0;
        tangent = e > gap ? 0.0 : Kmax;
        return;
    }
    const double delta = e - gap;
    const double denom = 1.0 / Kmax + Rf * delta / Fult;
    force = delta / denom;
    tangent = 1.0 / (Kmax * denom * denom);
}

int HyperbolicGapMaterial::setTrialStrain(double e, double) {
    trialStrain = e;
    const double delta = e - commitStrain;
    if (e <= commitEnvStrain) {
        trialEnvStrain = e;
        envelope(e, trialStress, trialTangent);
    } else if (delta < 0.0) {
        // closing inside the envelope
        trialStress = commitStress + Kur * delta;
        if (trialZeroStrain > e && commitStress == 0.0)
            trialStress = Kur * (e - trialZeroStrain);
        trialTangent = Kur;
        if (trialZeroStrain < e) {
            trialStress = 0.0;
            trialTangent = 0.0;
        }
    } else if (delta > 0.0) {
        // opening: a new unloading line starts when the last committed point is on the envelope
        if (trialEnvStrain == commitStrain) {
            trialUnloadStrain = trialEnvStrain;
            trialUnloadStress = commitStress;
            trialZeroStrain = trialUnloadStrain - commitStress / Kur;
        }
        trialStress = commitStress + Kur * delta;
        trialTangent = Kur;
        if (trialStress > 0.0) {
            trialStress = 0.0;
            trialTangent = 0.0;
        }
    }
    return 0;
}

int HyperbolicGapMaterial::commitState() {
    commitStrain = trialStrain;
    commitStress = trialStress;
    commitEnvStrain = trialEnvStrain;
    commitUnloadStrain = trialUnloadStrain;
    commitZeroStrain = trialZeroStrain;
    return 0;
}

int HyperbolicGapMaterial::revertToLastCommit() {
    trialStrain = commitStrain;
    trialStress = commitStress;
    trialEnvStrain = commitEnvStrain;
    trialUnloadStrain = commitUnloadStrain;
    trialZeroStrain = commitZeroStrain;
    return 0;
}

int HyperbolicGapMaterial::revertToStart() {
    trialStrain = trialStress = trialEnvStrain = trialUnloadStrain = trialZeroStrain = trialUnloadStress = 0.0;
    commitStrain = commitStress = commitEnvStrain = commitUnloadStrain = commitZeroStrain = reserved = 0.0;
    trialTangent = Kmax;
    return 0;
}

// The copy carries the committed state and the trial tangent, envelope, unloading and zero-force
// deformations, so a copy made inside the reopened gap closes again from the right point.
UniaxialMaterial *HyperbolicGapMaterial::getCopy() {
    HyperbolicGapMaterial *copy = new HyperbolicGapMaterial(getTag(), Kmax, Kur, Rf, Fult, gap);
    copy->commitStrain = commitStrain;
    copy->commitStress = commitStress;
    copy->commitEnvStrain = commitEnvStrain;
    copy->commitUnloadStrain = commitUnloadStrain;
    copy->commitZeroStrain = commitZeroStrain;
    copy->reserved = reserved;
    copy->trialTangent = trialTangent;
    copy->trialEnvStrain = trialEnvStrain;
    copy->trialUnloadStrain = trialUnloadStrain;
    copy->trialZeroStrain = trialZeroStrain;
    return copy;
}

void HyperbolicGapMaterial::Print(TVL_Stream &s, int) {
    s << "Hyperbolic tag: " << getTag() << "\n";
    s << "  Kmax: " << Kmax << "\n";
    s << "  Kur: " << Kur << "\n";
    s << "  Rf: " << Rf << "\n";
    s << "  Fult: " << Fult << "\n";
    s << "  initial gap: " << gap << "\n";
}
