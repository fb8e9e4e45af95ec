/*
 * Cuts a wrapped material out of the response once the strain leaves an open interval, and
 * otherwise passes calls on to it. Two flags steer this: setTrialStrain sets the trial flag
 * Tfailed, which the stress and tangent getters read, and commitState copies it to Cfailed, which
 * blocks further trials. A failed trial can thus be undone by a revert or a later trial inside the
 * limits, while a committed failure lasts until revertToStart clears it.
 */
#include "material/uniaxial/MinMaxMaterial.h"

#include "core/TVL_Stream.h"
#include "channel/Channel.h"
#include "material/WrappedMaterialRecord.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "material/MaterialRecordChecks.h"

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
    // The limits themselves count as failure: with limits -0.002 and 0.01, a strain of 0.01 fails
    // and 0.0099 goes to the inner material.
    if (strain >= maxStrain || strain <= minStrain) {
        Tfailed = true;
        return 0;
    }
    // An earlier trial of the same step may have failed; clearing the flag lets an iteration come
    // back inside the limits.
    Tfailed = false;
    return theMaterial->setTrialStrain(strain, strainRate);
}

double MinMaxMaterial::getStrain() { return theMaterial->getStrain(); }
double MinMaxMaterial::getStrainRate() { return theMaterial->getStrainRate(); }
double MinMaxMaterial::getInitialTangent() { return theMaterial->getInitialTangent(); }

double MinMaxMaterial::getStress() { return Tfailed ? 0.0 : theMaterial->getStress(); }

double MinMaxMaterial::getTangent() {
    // With an inner initial tangent of 200000 the failed material still answers 0.002, so its
    // stiffness is small but not zero.
    return Tfailed ? 1.0e-8 * theMaterial->getInitialTangent() : theMaterial->getTangent();
}

double MinMaxMaterial::getDampingTangent() { return Tfailed ? 0.0 : theMaterial->getDampingTangent(); }

int MinMaxMaterial::commitState() {
    Cfailed = Tfailed;
    // The inner material is not committed on failure, so its committed state remains that of the
    // last step within the limits.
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
    // The constructor starts both flags at false; without these two lines the copy of a failed
    // material would carry load again.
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

static const WrappedMaterialRecord::Texts &recordTexts() {
    static const WrappedMaterialRecord::NamedTexts texts("MinMaxMaterial", WrappedMaterialRecord::TheID);
    return texts.get();
}

// Record: an ID of 3 (tag, inner class tag, inner database tag), a Vector of 3 (the limits and
// the committed failure flag), then the inner material's own.
int MinMaxMaterial::sendSelf(int commitTag, Channel &theChannel) {
    static Vector values(3);
    values(0) = minStrain;
    values(1) = maxStrain;
    values(2) = Cfailed ? 1.0 : 0.0;
    int result = 0;
    return -WrappedMaterialRecord::send(*this, theMaterial, &values, commitTag, theChannel, recordTexts(), result);
}

int MinMaxMaterial::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector values(3);
    int result = 0;
    const int failed = WrappedMaterialRecord::recv(*this, theMaterial, &values, commitTag, theChannel, theBroker,
                                                   recordTexts(), result);
    if (failed == 0) {
        // The checks come before the members are assigned, so a refused record leaves the limits
        // and flags as they were.
        if (!MaterialRecordChecks::stored(values, "MinMaxMaterial", getTag(), {{0, "minStrain"}, {1, "maxStrain"}}))
            return -1;
        bool failedState;
        if (!RecordChecks::storedFlag(values, 2, failedState)) {
            errorStream << "WARNING MinMaxMaterial::recvSelf() - " << getTag() << ": stored failed flag " << values(2)
                        << " is not 0 or 1; record refused\n";
            return -1;
        }
    }
    if (failed == 0 || failed == 4) {
        minStrain = values(0);
        maxStrain = values(1);
        Tfailed = Cfailed = values(2) == 1.0;
    }
    return -failed;
}
