/*
 * Adds up the responses of several materials that share one strain. setTrialStrain hands the
 * strain to the components, and the stress and tangent getters then sum what the components answer
 * at that moment, with no sum cached. The object owns its components: the constructor copies those
 * it is given, release deletes them, and recvSelf refills them in place or gets new ones from the
 * broker. sendSelf and recvSelf must keep the same message order: the header with the count, the
 * tags sized by that count, then the components.
 */
#include "material/uniaxial/ParallelMaterial.h"

#include "material/uniaxial/ComponentResponses.h"

#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "domain/Information.h"
#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/ID.h"

// The trailing () sets the slots to null. If the third of four copies throws, release can
// therefore delete two copies and two null pointers.
ParallelMaterial::ParallelMaterial(int tag, int num, UniaxialMaterial **theMaterials)
    : UniaxialMaterial(tag, 3), trialStrain(0.0), trialStrainRate(0.0), numMaterials(num),
      theModels(new UniaxialMaterial *[num]()) {
    // a copy that cannot be made (out of memory) takes the copies made before it along
    try {
        for (int i = 0; i < numMaterials; i++)
            theModels[i] = theMaterials[i]->getCopy();
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the cleanup has
        // to happen here.
        release();
        throw;
    }
}

ParallelMaterial::ParallelMaterial()
    : UniaxialMaterial(0, 3), trialStrain(0.0), trialStrainRate(0.0), numMaterials(0), theModels(nullptr) {}

ParallelMaterial::~ParallelMaterial() { release(); }

// Leaves an empty object with count 0, so a second call, or the destructor after it, finds nothing
// to delete. The count is cleared last because the loop needs it.
void ParallelMaterial::release() {
    for (int i = 0; i < numMaterials; i++)
        delete theModels[i];
    delete[] theModels;
    theModels = nullptr;
    numMaterials = 0;
}

int ParallelMaterial::setTrialStrain(double strain, double strainRate) {
    trialStrain = strain;
    trialStrainRate = strainRate;
    for (int i = 0; i < numMaterials; i++)
        theModels[i]->setTrialStrain(strain, strainRate);
    return 0;
}

double ParallelMaterial::getStress() {
    double stress = 0.0;
    for (int i = 0; i < numMaterials; i++)
        stress += theModels[i]->getStress();
    return stress;
}

double ParallelMaterial::getTangent() {
    double E = 0.0;
    for (int i = 0; i < numMaterials; i++)
        E += theModels[i]->getTangent();
    return E;
}

double ParallelMaterial::getInitialTangent() {
    double E = 0.0;
    for (int i = 0; i < numMaterials; i++)
        E += theModels[i]->getInitialTangent();
    return E;
}

double ParallelMaterial::getDampingTangent() {
    double eta = 0.0;
    for (int i = 0; i < numMaterials; i++)
        eta += theModels[i]->getDampingTangent();
    return eta;
}

int ParallelMaterial::commitState() {
    for (int i = 0; i < numMaterials; i++) {
        if (theModels[i]->commitState() != 0) {
            errorStream << "WARNING ParallelMaterial::commitState() " << "MaterialModel failed to commitState():";
            theModels[i]->Print(errorStream, 0);
        }
    }
    return 0;
}

int ParallelMaterial::revertToLastCommit() {
    for (int i = 0; i < numMaterials; i++) {
        if (theModels[i]->revertToLastCommit() != 0) {
            errorStream << "WARNING ParallelMaterial::revertToLastCommit() "
                        << "MaterialModel failed to revertToLastCommit():";
            theModels[i]->Print(errorStream, 0);
        }
    }
    return 0;
}

int ParallelMaterial::revertToStart() {
    // The strain is kept here as well as in the components, so it has to be zeroed along with
    // them.
    trialStrain = 0.0;
    trialStrainRate = 0.0;
    for (int i = 0; i < numMaterials; i++) {
        if (theModels[i]->revertToStart() != 0) {
            errorStream << "WARNING ParallelMaterial::revertToStart() " << "MaterialModel failed to revertToStart():";
            theModels[i]->Print(errorStream, 0);
        }
    }
    return 0;
}

UniaxialMaterial *ParallelMaterial::getCopy() {
    // The constructor copies the components again and starts the trial strain at 0, so the strain
    // and its rate are carried over afterwards.
    auto *theCopy = new ParallelMaterial(getTag(), numMaterials, theModels);
    theCopy->trialStrain = trialStrain;
    theCopy->trialStrainRate = trialStrainRate;
    return theCopy;
}

void ParallelMaterial::Print(TVL_Stream &s, int flag) {
    s << "Parallel tag: " << getTag() << "\n";
    for (int i = 0; i < numMaterials; i++) {
        s << " ";
        theModels[i]->Print(s, flag);
    }
}

Response *ParallelMaterial::setResponse(const char **argv, int argc, TVL_Stream &output) {
    return setComponentMaterialResponse(*this, theModels, numMaterials, "stresses", "sigma11", argv, argc,
                                        output);
}

int ParallelMaterial::getResponse(int responseID, Information &info) {
    if (responseID != 100)
        return UniaxialMaterial::getResponse(responseID, info);
    // This vector is shared by the instances of the class, so it may still have the size left by
    // one with another component count.
    static Vector values(0);
    if (values.Size() != numMaterials)
        values.resize(numMaterials);  // sized once per component count
    for (int i = 0; i < numMaterials; i++)
        values(i) = theModels[i]->getStress();
    return info.setVector(values);
}

// Record: an ID of 3 (tag, count, 0), an ID of the components' class tags then database tags,
// then each component's own record. A component that fails fails the transfer.
int ParallelMaterial::sendSelf(int commitTag, Channel &theChannel) {
    static ID data(3);
    data(0) = getTag();
    data(1) = numMaterials;
    data(2) = 0;
    int res = theChannel.sendID(getDbTag(), commitTag, data);
    // Two components give the layout class 0, class 1, database 0, database 1, which recvSelf
    // reads back as classTags(i) and classTags(i + n).
    ID classTags(2 * numMaterials);
    if (res >= 0) {
        for (int i = 0; i < numMaterials; i++) {
            classTags(i) = theModels[i]->getClassTag();
            int dbTag = theModels[i]->getDbTag();
            // A database tag of 0 counts as not yet assigned and is replaced from the channel
            // before the component sends itself. A nonzero tag is kept, so a later send uses the
            // same one.
            if (dbTag == 0) {
                dbTag = theChannel.getDbTag();
                if (dbTag != 0)
                    theModels[i]->setDbTag(dbTag);
            }
            classTags(i + numMaterials) = dbTag;
        }
        res = theChannel.sendID(getDbTag(), commitTag, classTags);
    }
    if (res < 0) {
        errorStream << "ParallelMaterial::sendSelf() - failed to send data\n";
        return res;
    }
    for (int i = 0; i < numMaterials; i++) {
        res = theModels[i]->sendSelf(commitTag, theChannel);
        if (res < 0) {
            errorStream << "ParallelMaterial::sendSelf() - failed to send data\n";
            return res;
        }
    }
    return 0;
}

int ParallelMaterial::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static ID data(3);
    int res = theChannel.recvID(getDbTag(), commitTag, data);
    // a count is checked before it sizes anything
    if (res < 0 || data(1) < 0 || data(1) > (1 << 20)) {
        errorStream << "ParallelMaterial::recvSelf() - failed to send data\n";
        return res < 0 ? res : -1;
    }
    // At most 1048576, so doubling it for the tag list stays within an int.
    const int n = data(1);
    ID classTags(2 * n);
    res = theChannel.recvID(getDbTag(), commitTag, classTags);
    if (res < 0) {
        errorStream << "ParallelMaterial::recvSelf() - failed to send data\n";
        return res;
    }
    // Up to here nothing in this object has changed; a transfer that failed earlier left it as it
    // was.
    setTag(data(0));
    if (n != numMaterials) {
        release();
        theModels = new UniaxialMaterial *[n];
        numMaterials = n;
        // The null slots tell the loop below to ask the broker; without them it would read a class
        // tag through an unset pointer.
        for (int i = 0; i < n; i++)
            theModels[i] = nullptr;
    }
    for (int i = 0; i < n; i++) {
        // A component of the right class is kept and overwritten by its own recvSelf; one of
        // another class is deleted and replaced.
        if (theModels[i] == nullptr || theModels[i]->getClassTag() != classTags(i)) {
            delete theModels[i];
            theModels[i] = theBroker.getNewUniaxialMaterial(classTags(i));
            if (theModels[i] == nullptr) {
                errorStream << "FATAL ParallelMaterial::recvSelf() " << " could not get a UniaxialMaterial \n";
                return -1;
            }
        }
        theModels[i]->setDbTag(classTags(i + n));
        res = theModels[i]->recvSelf(commitTag, theChannel, theBroker);
        if (res < 0)
            return res;
    }
    return 0;
}
