#include "material/uniaxial/PathIndependentMaterial.h"

#include "core/TVL_Stream.h"

PathIndependentMaterial::PathIndependentMaterial(int tag, UniaxialMaterial &material)
    : UniaxialMaterial(tag, 11), theMaterial(material.getCopy()) {}

PathIndependentMaterial::PathIndependentMaterial() : UniaxialMaterial(0, 11), theMaterial(nullptr) {}

PathIndependentMaterial::~PathIndependentMaterial() { delete theMaterial; }

int PathIndependentMaterial::setTrialStrain(double strain, double strainRate) {
    return theMaterial->setTrialStrain(strain, strainRate);
}
double PathIndependentMaterial::getStrain() { return theMaterial->getStrain(); }
double PathIndependentMaterial::getStrainRate() { return theMaterial->getStrainRate(); }
double PathIndependentMaterial::getStress() { return theMaterial->getStress(); }
double PathIndependentMaterial::getTangent() { return theMaterial->getTangent(); }
double PathIndependentMaterial::getInitialTangent() { return theMaterial->getInitialTangent(); }
double PathIndependentMaterial::getDampingTangent() { return theMaterial->getDampingTangent(); }
int PathIndependentMaterial::revertToStart() { return theMaterial->revertToStart(); }

double PathIndependentMaterial::getStressSensitivity(int gradNumber, bool conditional) {
    return theMaterial->getStressSensitivity(gradNumber, conditional);
}
double PathIndependentMaterial::getStrainSensitivity(int gradNumber) {
    return theMaterial->getStrainSensitivity(gradNumber);
}
double PathIndependentMaterial::getInitialTangentSensitivity(int gradNumber) {
    return theMaterial->getInitialTangentSensitivity(gradNumber);
}
double PathIndependentMaterial::getAuxSensitivityA(int gradNumber) { return theMaterial->getAuxSensitivityA(gradNumber); }
double PathIndependentMaterial::getAuxSensitivityB(int gradNumber) { return theMaterial->getAuxSensitivityB(gradNumber); }

UniaxialMaterial *PathIndependentMaterial::getCopy() { return new PathIndependentMaterial(getTag(), *theMaterial); }

void PathIndependentMaterial::Print(TVL_Stream &s, int flag) {
    s << "PathIndependentMaterial tag: " << getTag() << "\n";
    s << "\tmaterial: " << theMaterial->getTag() << "\n";
}
