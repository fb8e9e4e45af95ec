#include "element/ssp/SingleMaterialRecords.h"

#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/ID.h"
#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Element.h"
#include "material/nd/NDMaterial.h"

int sendSingleMaterialRecord(Element &element, const char *className, NDMaterial *material, Vector &data, int classAt,
                             const ID &nodeTags, int commitTag, Channel &theChannel) {
    const int tag = element.getTag();
    if (material == nullptr) {
        errorStream << "WARNING " << className << "::sendSelf() - " << tag << " failed to send its Material\n";
        return -3;
    }
    if (material->getDbTag() == 0) {
        const int dbTag = theChannel.getDbTag();
        if (dbTag != 0)
            material->setDbTag(dbTag);
    }
    data(classAt) = material->getClassTag();
    data(classAt + 1) = material->getDbTag();
    const int n = data.Size();
    data(n - 4) = element.getAlphaM();
    data(n - 3) = element.getBetaK();
    data(n - 2) = element.getBetaK0();
    data(n - 1) = element.getBetaKc();
    const int dbTag = element.getDbTag();
    int res = theChannel.sendVector(dbTag, commitTag, data);
    if (res < 0) {
        errorStream << "WARNING " << className << "::sendSelf() - " << tag << " failed to send Vector\n";
        return res;
    }
    res += theChannel.sendID(dbTag, commitTag, nodeTags);
    if (res < 0) {
        errorStream << "WARNING " << className << "::sendSelf() - " << tag << " failed to send ID\n";
        return res;
    }
    if (material->sendSelf(commitTag, theChannel) < 0) {
        errorStream << "WARNING " << className << "::sendSelf() - " << tag << " failed to send its Material\n";
        return -3;
    }
    return 0;
}

int recvSingleMaterialRecord(Element &element, const char *className, NDMaterial *&material, int order,
                             Vector &data, int classAt, ID &nodeTags, int commitTag, Channel &theChannel,
                             FEM_ObjectBroker &theBroker) {
    const int dbTag = element.getDbTag();
    int res = theChannel.recvVector(dbTag, commitTag, data);
    int tag, classTag, materialDbTag;
    if (res < 0 || !RecordChecks::storedInt(data, 0, tag) ||
        !RecordChecks::storedInts(data, classAt, {&classTag, &materialDbTag})) {
        errorStream << "WARNING " << className << "::recvSelf() - failed to receive Vector\n";
        return res < 0 ? res : -1;
    }
    element.setTag(tag);
    res += theChannel.recvID(dbTag, commitTag, nodeTags);
    if (res < 0) {
        errorStream << "WARNING " << className << "::recvSelf() - " << tag << " failed to receive ID\n";
        return res;
    }
    if (material == nullptr || material->getClassTag() != classTag) {
        delete material;
        material = theBroker.getNewNDMaterial(classTag);
        if (material == nullptr) {
            errorStream << "WARNING " << className << "::recvSelf() - " << tag
                        << " failed to get a blank Material of type " << classTag << "\n";
            return -3;
        }
    }
    material->setDbTag(materialDbTag);
    if (material->recvSelf(commitTag, theChannel, theBroker) < 0 || material->getOrder() != order) {
        errorStream << "WARNING " << className << "::recvSelf() - " << tag << " failed to receive its Material\n";
        return -3;
    }
    return 0;
}
