/*
 * Saves an element's uniaxial materials to a channel and rebuilds them from it. The sender first
 * fills the element's ID with class and database tags, sends that ID itself, and then has the
 * materials send themselves. The receiver reads the same positions of the ID, so classAt, dbAt and
 * n must agree on both sides.
 */
#include "element/UniaxialRecords.h"

#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/ID.h"
#include "core/StandardStream.h"
#include "material/uniaxial/UniaxialMaterial.h"

void takeDbTag(Channel &theChannel, int &dbTag) {
    if (dbTag == 0)
        dbTag = theChannel.getDbTag();
}

void fillUniaxialTags(Channel &theChannel, UniaxialMaterial *const *materials, int n, ID &id, int classAt, int dbAt) {
    for (int k = 0; k < n; k++) {
        int dbTag = materials[k]->getDbTag();
        if (dbTag == 0) {
            takeDbTag(theChannel, dbTag);
            // A channel that gives 0 leaves the material unchanged, and 0 goes into the ID.
            if (dbTag != 0)
                materials[k]->setDbTag(dbTag);
        }
        // With classAt = 2, dbAt = 5 and n = 3, material 1 fills id(3) and id(6). The two blocks
        // must not overlap, and id must already be long enough.
        id(classAt + k) = materials[k]->getClassTag();
        id(dbAt + k) = dbTag;
    }
}

int sendUniaxials(UniaxialMaterial *const *materials, int n, int commitTag, Channel &theChannel,
                  const char *className, int tag) {
    for (int k = 0; k < n; k++) {
        const int res = materials[k]->sendSelf(commitTag, theChannel);
        if (res < 0) {
            errorStream << className << "::sendSelf() - element " << tag << " failed to send uniaxial material " << k
                        << "\n";
            return res;
        }
    }
    return 0;
}

int recvUniaxials(UniaxialMaterial **made, int n, const ID &id, int classAt, int dbAt, int commitTag,
                  Channel &theChannel, FEM_ObjectBroker &theBroker, const char *className, int tag,
                  const char *blankMessage, int blankCode) {
    // Nulling each slot first lets dropAll run over the whole array after a failure at any k. Old
    // pointers in made are overwritten without being deleted, so the caller must not pass in
    // materials it still owns there.
    for (int k = 0; k < n; k++)
        made[k] = nullptr;
    auto dropAll = [&] {
        for (int k = 0; k < n; k++) {
            delete made[k];
            made[k] = nullptr;
        }
    };
    for (int k = 0; k < n; k++) {
        // A negative tag is refused before the broker is asked for anything; 0 is accepted, as a
        // channel without tags leaves it.
        if (id(dbAt + k) < 0) {
            errorStream << className << "::recvSelf() - element " << tag << " record gives uniaxial material " << k
                        << " the database tag " << id(dbAt + k) << "\n";
            dropAll();
            return -1;
        }
        made[k] = theBroker.getNewUniaxialMaterial(id(classAt + k));
        if (made[k] == nullptr) {
            errorStream << className << "::recvSelf() - " << blankMessage;
            dropAll();
            return blankCode;
        }
        // The tag must be set before recvSelf, because the material's record is kept under it.
        made[k]->setDbTag(id(dbAt + k));
        const int res = made[k]->recvSelf(commitTag, theChannel, theBroker);
        if (res < 0) {
            errorStream << className << "::recvSelf() - element " << tag << " failed to receive uniaxial material "
                        << k << "\n";
            dropAll();
            return res;
        }
    }
    return 0;
}
