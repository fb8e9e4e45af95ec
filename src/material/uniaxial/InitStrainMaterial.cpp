#include "material/uniaxial/InitStrainMaterial.h"

#include "core/TVL_Stream.h"

InitStrainMaterial::InitStrainMaterial(int tag, UniaxialMaterial &material, double eps0)
    : UniaxialMaterial(tag, 47), theMaterial(material.getCopy()), epsInit(eps0) {
    theMaterial->setTrialStrain(epsInit, 0.0);
    theMaterial->commitState();
}

InitStrainMaterial::~InitStrainMaterial() { delete theMaterial; }

int InitStrainMaterial::setTrialStrain(double strain, double strainRate) {
    return theMaterial->setTrialStrain(strain + epsInit, strainRate);
}
double InitStrainMaterial::getStrain() { return theMaterial->getStrain(); }
double InitStrainMaterial::getStrainRate() { return theMaterial->getStrainRate(); }
double InitStrainMaterial::getStress() { return theMaterial->getStress(); }
double InitStrainMaterial::getTangent() { return theMaterial->getTangent(); }
double InitStrainMaterial::getInitialTangent() { return theMaterial->getInitialTangent(); }
double InitStrainMaterial::getDampingTangent() { return theMaterial->getDampingTangent(); }
int InitStrainMaterial::commitState() { return theMaterial->commitState(); }
int InitStrainMaterial::revertToLastCommit() { return theMaterial->revertToLastCommit(); }

int InitStrainMaterial::revertToStart() {
    int res = theMaterial->revertToStart();
    res += theMaterial->setTrialStrain(epsInit, 0.0);
    res += theMaterial->commitState();
    return res;
}

int InitStrainMaterial::setParameter(const char **argv, int argc, Parameter &param) {
    return theMaterial->setParameter(argv, argc, param);
}
double InitStrainMaterial::getStressSensitivity(int gradNumber, bool conditional) {
    return theMaterial->getStressSensitivity(gradNumber, conditional);
}
double InitStrainMaterial::getInitialTangentSensitivity(int gradNumber) {
    return theMaterial->getInitialTangentSensitivity(gradNumber);
}
int InitStrainMaterial::commitSensitivity(double strainGradient, int gradNumber, int numGrads) {
    return theMaterial->commitSensitivity(strainGradient, gradNumber, numGrads);
}

UniaxialMaterial *InitStrainMaterial::getCopy() { return new InitStrainMaterial(getTag(), *theMaterial, epsInit); }

void InitStrainMaterial::Print(TVL_Stream &s, int flag) {
    s << "InitStrainMaterial tag: " << getTag() << "\n";
    s << "\tMaterial: " << theMaterial->getTag() << "\n";
    s << "\tinitital strain: " << epsInit << "\n";
}
