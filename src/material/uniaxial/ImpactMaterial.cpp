#include "material/uniaxial/ImpactMaterial.h"

#include "core/TVL_Stream.h"

ImpactMaterial::ImpactMaterial(int tag, double k1, double k2, double dy, double g)
    : UniaxialMaterial(tag, 39), K1(k1), K2(k2), Delta_y(dy), gap(g), strainIncrement(0.0) {
    revertToStart();
    revertToLastCommit();
}

int ImpactMaterial::setTrialStrain(double strain, double strainRate) {
    trialStrain = strain;
    strainIncrement = trialStrain - commitStrain;
    if (trialStrain >= gap) {
        trialStress = 0.0;
        trialTangent = 0.0;
    } else if (strainIncrement < 0.0) {
        trialTangent = K1;
        trialStress = commitStress + K1 * strainIncrement;
        double envelope = K1 * Delta_y + K2 * (trialStrain - gap - Delta_y);
        if (trialStress < envelope) {
            trialTangent = K2;
            trialStress = envelope;
        }
    } else if (strainIncrement > 0.0) {
        trialTangent = K1;
        trialStress = commitStress + K1 * strainIncrement;
        double bound = K2 * (trialStrain - gap);
        if (trialStress > bound) {
            trialTangent = K2;
            trialStress = bound;
        }
    }
    return 0;
}

int ImpactMaterial::commitState() {
    commitStress = trialStress;
    commitStrain = trialStrain;
    return 0;
}

int ImpactMaterial::revertToLastCommit() {
    trialStress = commitStress;
    trialStrain = commitStrain;
    return 0;
}

int ImpactMaterial::revertToStart() {
    commitStrain = trialStrain = 0.0;
    commitStress = trialStress = 0.0;
    trialTangent = K1;
    return 0;
}

UniaxialMaterial *ImpactMaterial::getCopy() {
    auto *theCopy = new ImpactMaterial(getTag(), K1, K2, Delta_y, gap);
    theCopy->commitStress = commitStress;
    theCopy->commitStrain = commitStrain;
    theCopy->trialTangent = trialTangent;
    return theCopy;
}

void ImpactMaterial::Print(TVL_Stream &s, int flag) {
    s << "Impact tag: " << getTag() << "\n";
    s << "  K1: " << K1 << "\n";
    s << "  K2: " << K2 << "\n";
    s << "  Delta_y: " << Delta_y << "\n";
    s << "  initial gap: " << gap << "\n";
}
