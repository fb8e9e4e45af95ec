/*
 * Moves the materials or sections of an element's integration points through a channel, with one
 * set of templates serving both kinds. The sender calls fillPointMaterialTags before its ID goes
 * out, then sendPointMaterials; the receiver needs the ID before recvPointMaterials and can check
 * the outcome with pointMaterialsOfOrder. Both sides must agree on n, classAt and dbAt, since the
 * ID tells the receiver which classes to build. Failures are written to errorStream and returned
 * as a negative sum or false.
 */
#include "element/PointMaterialRecords.h"

#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/StandardStream.h"
#include "core/ID.h"
#include "material/nd/NDMaterial.h"
#include "material/section/SectionForceDeformation.h"

namespace {

// The unnamed last argument carries no value; its type alone lets recvAll reach the right broker
// call for M.
NDMaterial *makeLike(FEM_ObjectBroker &broker, int classTag, NDMaterial *) { return broker.getNewNDMaterial(classTag); }
SectionForceDeformation *makeLike(FEM_ObjectBroker &broker, int classTag, SectionForceDeformation *) {
    return broker.getNewSection(classTag);
}

// Entries must not be null. With n = 4, classAt = 0 and dbAt = 4, material 2 fills id(2) and
// id(6), so both ranges must fit in id without overlapping.
template <class M> void fillTags(Channel &theChannel, M *const *materials, int n, ID &id, int classAt, int dbAt) {
    for (int k = 0; k < n; k++) {
        if (materials[k]->getDbTag() == 0) {
            const int dbTag = theChannel.getDbTag();
            // When the channel answers 0, the material keeps tag 0 and that 0 goes into id.
            if (dbTag != 0)
                materials[k]->setDbTag(dbTag);
        }
        id(classAt + k) = materials[k]->getClassTag();
        id(dbAt + k) = materials[k]->getDbTag();
    }
}

template <class M>
int sendAll(M *const *materials, int n, int commitTag, Channel &theChannel, int res, const char *className, int tag) {
    // The sum starts from the caller's earlier results, and stopping at a negative sum leaves the
    // later materials unsent.
    for (int k = 0; k < n; k++) {
        res += materials[k]->sendSelf(commitTag, theChannel);
        if (res < 0) {
            errorStream << "WARNING " << className << "::sendSelf() - " << tag << " failed to send its Material\n";
            return res;
        }
    }
    return res;
}

template <class M>
int recvAll(M **materials, int n, const ID &id, int classAt, int dbAt, int commitTag, Channel &theChannel,
            FEM_ObjectBroker &theBroker, int res, const char *className) {
    for (int k = 0; k < n; k++) {
        const int classTag = id(classAt + k);
        // A material of the right class is kept and receives into itself; any other is replaced,
        // and deleting a null entry does nothing.
        if (materials[k] == nullptr || materials[k]->getClassTag() != classTag) {
            delete materials[k];
            materials[k] = makeLike(theBroker, classTag, static_cast<M *>(nullptr));
            if (materials[k] == nullptr) {
                errorStream << className << "::recvSelf() - Broker could not create NDMaterial of class type "
                            << classTag << "\n";
                // Materials already received are deleted too, and nulling the entries keeps a
                // later delete by the owner harmless.
                for (int j = 0; j < n; j++) {
                    delete materials[j];
                    materials[j] = nullptr;
                }
                return -1;
            }
        }
        materials[k]->setDbTag(id(dbAt + k));
        res += materials[k]->recvSelf(commitTag, theChannel, theBroker);
        // Unlike the broker failure above, this return leaves the array filled, with later entries
        // not yet received.
        if (res < 0) {
            errorStream << className << "::recvSelf() - material " << k << " failed to recv itself\n";
            return res;
        }
    }
    return res;
}

template <class M> bool ofOrder(M *const *materials, int n, int order, const char *className) {
    // The null test comes first so that getOrder is not called on a missing entry, which is
    // reported as order 0.
    for (int k = 0; k < n; k++)
        if (materials[k] == nullptr || materials[k]->getOrder() != order) {
            errorStream << className << "::recvSelf() - material " << k << " is of order "
                        << (materials[k] == nullptr ? 0 : materials[k]->getOrder()) << ", not " << order << "\n";
            return false;
        }
    return true;
}

}  // namespace

// Each public pair from here on only forwards, the array's type selecting the template instance.
bool pointMaterialsOfOrder(NDMaterial *const *materials, int n, int order, const char *className) {
    return ofOrder(materials, n, order, className);
}
bool pointMaterialsOfOrder(SectionForceDeformation *const *sections, int n, int order, const char *className) {
    return ofOrder(sections, n, order, className);
}

void fillPointMaterialTags(Channel &theChannel, NDMaterial *const *materials, int n, ID &id, int classAt, int dbAt) {
    fillTags(theChannel, materials, n, id, classAt, dbAt);
}
void fillPointMaterialTags(Channel &theChannel, SectionForceDeformation *const *sections, int n, ID &id, int classAt,
                           int dbAt) {
    fillTags(theChannel, sections, n, id, classAt, dbAt);
}

int sendPointMaterials(NDMaterial *const *materials, int n, int commitTag, Channel &theChannel, int res,
                       const char *className, int tag) {
    return sendAll(materials, n, commitTag, theChannel, res, className, tag);
}
int sendPointMaterials(SectionForceDeformation *const *sections, int n, int commitTag, Channel &theChannel, int res,
                       const char *className, int tag) {
    return sendAll(sections, n, commitTag, theChannel, res, className, tag);
}

int recvPointMaterials(NDMaterial **materials, int n, const ID &id, int classAt, int dbAt, int commitTag,
                       Channel &theChannel, FEM_ObjectBroker &theBroker, int res, const char *className) {
    return recvAll(materials, n, id, classAt, dbAt, commitTag, theChannel, theBroker, res, className);
}
int recvPointMaterials(SectionForceDeformation **sections, int n, const ID &id, int classAt, int dbAt, int commitTag,
                       Channel &theChannel, FEM_ObjectBroker &theBroker, int res, const char *className) {
    return recvAll(sections, n, id, classAt, dbAt, commitTag, theChannel, theBroker, res, className);
}
