/*
 * Wraps a private copy of another uniaxial material and adds a constant strain to whatever strain
 * is passed in, so the inner law answers from a shifted origin. The inner object holds the whole
 * mechanical state, and response, commit, revert and sensitivity calls go straight to it.
 * Construction and revertToStart both end with that object committed at epsInit. The record
 * carries epsInit ahead of the inner material's own data.
 */
#include "material/uniaxial/InitStrainMaterial.h"

#include "core/SensitivityAudit.h"
#include "core/TVL_Stream.h"
#include "channel/Channel.h"
#include "material/WrappedMaterialRecord.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "material/MaterialRecordChecks.h"

// The wrapper owns the object returned by getCopy and deletes it in the destructor; the caller
// keeps its own material.
InitStrainMaterial::InitStrainMaterial(int tag, UniaxialMaterial &material, double eps0)
    : UniaxialMaterial(tag, 47), theMaterial(material.getCopy()), epsInit(eps0) {
    // The commit matters: without it, revertToLastCommit before the first step would take the
    // inner law back to a state without the initial strain.
    theMaterial->setTrialStrain(epsInit, 0.0);
    theMaterial->commitState();
}

InitStrainMaterial::~InitStrainMaterial() { delete theMaterial; }

int InitStrainMaterial::setTrialStrain(double strain, double strainRate) {
    // With epsInit = 0.002, a strain of 0.001 reaches the inner law as 0.003. The shift is
    // constant, so tangents and strain gradients need no correction on their way through.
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
    // The inner law's own start state lacks the shift, so it is applied and committed again. The
    // three results are added, so -1 from two of them returns -2.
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

// theMaterial stays null until recvSelf supplies one; the forwarding methods dereference it
// without a test.
InitStrainMaterial::InitStrainMaterial() : UniaxialMaterial(0, 47), theMaterial(nullptr), epsInit(0.0) {}

static const WrappedMaterialRecord::Texts &recordTexts() {
    static const WrappedMaterialRecord::NamedTexts texts("InitStrainMaterial", WrappedMaterialRecord::TheID);
    return texts.get();
}

// Record: an ID of 3 (tag, inner class tag, inner database tag), a Vector of 1 (the initial
// strain), then the inner material's own, which already stands at the initial strain.
int InitStrainMaterial::sendSelf(int commitTag, Channel &theChannel) {
    static Vector values(1);
    values(0) = epsInit;
    int result = 0;
    return -WrappedMaterialRecord::send(*this, theMaterial, &values, commitTag, theChannel, recordTexts(), result);
}

int InitStrainMaterial::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector values(1);
    int result = 0;
    const int failed = WrappedMaterialRecord::recv(*this, theMaterial, &values, commitTag, theChannel, theBroker,
                                                   recordTexts(), result);
    // A refused value returns before the assignment below, so epsInit keeps its former value.
    if (failed == 0 && !MaterialRecordChecks::stored(values, "InitStrainMaterial", getTag(), {{0, "eps0"}}))
        return -1;
    if (failed == 0 || failed == 4) {
        epsInit = values(0);
    }
    // The helper's result changes sign on the way out: 4 is returned as -4, and 0 stays 0.
    return -failed;
}

void InitStrainMaterial::auditSensitivity(SensitivityAudit &audit) {
    audit.reach(this);
    theMaterial->auditSensitivity(audit);
}
