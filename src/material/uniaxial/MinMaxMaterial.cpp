#include "material/uniaxial/MinMaxMaterial.h"

#include "core/TVL_Stream.h"

MinMaxMaterial::MinMaxMaterial(int tag, UniaxialMaterial &material, double min, double max)
    : UniaxialMaterial(tag, 16), theMaterial(material.getCopy()), minStrain(min), maxStrain(max), Tfailed(false),
      Cfailed(false) {}

MinMaxMaterial::MinMaxMaterial()
    : UniaxialMaterial(0, 16), theMaterial(nullptr), minStrain(0.0), maxStrain(0.0), Tfailed(false),
      Cfailed(false) {}

MinMaxMaterial::~MinMaxMaterial() { delete theMaterial; }

int MinMaxMaterial::setTrialStrain(double strain, double strainRate) {
    if (Cfailed)
        return 0;
    if (strain >= maxStrain || strain <= minStrain) {
        Tfailed = true;
        return 0;
    }
    Tfailed = false;
    return theMaterial->setTrialStrain(strain, strainRate);
}

double MinMaxMaterial::getStrain() { return theMaterial->getStrain(); }
double MinMaxMaterial::getStrainRate() { return theMaterial->getStrainRate(); }
double MinMaxMaterial::getInitialTangent() { return theMaterial->getInitialTangent(); }

double MinMaxMaterial::getStress() { return Tfailed ? 0.0 : theMaterial->getStress(); }

double MinMaxMaterial::getTangent() {
    return Tfailed ? 1.0e-8 * theMaterial->getInitialTangent() : theMaterial->getTangent();
}

double MinMaxMaterial::getDampingTangent() { return Tfailed ? 0.0 : theMaterial->getDampingTangent(); }

int MinMaxMaterial::commitState() {
    Cfailed = Tfailed;
    if (Cfailed)
        return 0;
    return theMaterial->commitState();
}

// A revert undoes the last trial, its failure included.
int MinMaxMaterial::revertToLastCommit() {
    Tfailed = Cfailed;
    if (Cfailed)
        return 0;
    return theMaterial->revertToLastCommit();
}

int MinMaxMaterial::revertToStart() {
    Cfailed = false;
    Tfailed = false;
    return theMaterial->revertToStart();
}

UniaxialMaterial *MinMaxMaterial::getCopy() {
    auto *theCopy = new MinMaxMaterial(getTag(), *theMaterial, minStrain, maxStrain);
    theCopy->Cfailed = Cfailed;
    theCopy->Tfailed = Tfailed;
    return theCopy;
}

void MinMaxMaterial::Print(TVL_Stream &s, int flag) {
    s << "MinMaxMaterial tag: " << getTag() << "\n";
    s << "\tMaterial: " << theMaterial->getTag() << "\n";
    s << "\tMin strain: " << minStrain << "\n";
    s << "\tMax strain: " << maxStrain << "\n";
}
