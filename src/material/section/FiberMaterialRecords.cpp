/*
 * Moves a fiber section's material list through a channel in two steps, so that the receiving side
 * knows each class before it reads a material's own data. The tag step passes pairs through the
 * caller's work ID, and the material step then walks the list in the same order. Receiving needs
 * the ID that recvTags filled and a list already sized to the number of fibers. A negative result
 * from the channel or a material ends the step and is handed back.
 */
#include "material/section/FiberMaterialRecords.h"

#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/ID.h"
#include "core/StandardStream.h"
#include "material/uniaxial/UniaxialMaterial.h"

int FiberMaterialRecords::sendTags(const char *className, const std::vector<UniaxialMaterial *> &materials,
                                   int dbTag, int commitTag, Channel &theChannel, ID &work) {
    const int n = static_cast<int>(materials.size());
    work.resize(2 * n);
    for (int i = 0; i < n; i++) {
        UniaxialMaterial *m = materials[i];
        // Tag 0 means that no database tag has been given yet; a nonzero tag is kept, so a later
        // send uses it again.
        if (m->getDbTag() == 0) {
            int tag = theChannel.getDbTag();
            if (tag != 0) m->setDbTag(tag);
        }
        // Fiber i takes entries 2i and 2i+1: fiber 3 has its class tag at 6 and its database tag
        // at 7.
        work(2 * i) = m->getClassTag();
        work(2 * i + 1) = m->getDbTag();
    }
    int r = theChannel.sendID(dbTag, commitTag, work);
    if (r < 0)
        errorStream << className << "::sendSelf - failed to send material data\n";
    return r;
}

// a material that fails fails the section
int FiberMaterialRecords::sendMaterials(const char *className, const std::vector<UniaxialMaterial *> &materials,
                                        int commitTag, Channel &theChannel) {
    const int n = static_cast<int>(materials.size());
    for (int i = 0; i < n; i++) {
        int r = materials[i]->sendSelf(commitTag, theChannel);
        if (r < 0) {
            errorStream << className << "::sendSelf - material " << i << " failed to send itself\n";
            return r;
        }
    }
    return 0;
}

int FiberMaterialRecords::recvTags(const char *className, int numFibers, int dbTag, int commitTag,
                                   Channel &theChannel, ID &work) {
    work.resize(2 * numFibers);
    int r = theChannel.recvID(dbTag, commitTag, work);
    if (r < 0)
        errorStream << className << "::recvSelf - failed to recv material data\n";
    return r;
}

int FiberMaterialRecords::recvMaterials(const char *className, std::vector<UniaxialMaterial *> &materials,
                                        const ID &work, int commitTag, Channel &theChannel,
                                        FEM_ObjectBroker &theBroker) {
    const int n = static_cast<int>(materials.size());
    for (int i = 0; i < n; i++) {
        // A reference to the list entry, so a re-made material lands in the caller's list.
        UniaxialMaterial *&m = materials[i];
        // A material of the recorded class is reused; a null entry passes this test and is made
        // below.
        if (m != nullptr && m->getClassTag() != work(2 * i)) {
            delete m;
            m = nullptr;
        }
        if (m == nullptr) {
            m = theBroker.getNewUniaxialMaterial(work(2 * i));
            if (m == nullptr) {
                errorStream << className << "::recvSelf -- failed to allocate double array for material data\n";
                return -1;
            }
        }
        // Set before recvSelf, so the material already carries the recorded tag when it reads its
        // own data.
        m->setDbTag(work(2 * i + 1));
        int r = m->recvSelf(commitTag, theChannel, theBroker);
        if (r < 0) {
            errorStream << className << "::recvSelf - material " << i << " failed to recv itself\n";
            return r;
        }
    }
    return 0;
}
