/*
 * Sends and receives an element's scalars, node tags and single material, in that order on both
 * sides. The caller owns the Vector and fills or reads its scalars; these functions handle the
 * material's entries and, when sending, the Rayleigh factors. Receiving first reads and checks
 * everything in temporaries, then changes the element in steps that have no failure exit.
 */
#include "element/ssp/SingleMaterialRecords.h"

#include <cmath>

#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/ID.h"
#include "core/IntegerConversion.h"
#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Element.h"
#include "material/nd/NDMaterial.h"

// In the 16-entry record of SSPquadUP, classAt is 9: the material's tags go to entries 9 and 10
// and the Rayleigh factors to 12 to 15, since n - 4 is 12. The caller's scalars must stay clear of
// these six entries.
int sendSingleMaterialRecord(Element &element, const char *className, NDMaterial *material, Vector &data, int classAt,
                             const ID &nodeTags, int commitTag, Channel &theChannel) {
    const int tag = element.getTag();
    if (material == nullptr) {
        errorStream << "WARNING " << className << "::sendSelf() - " << tag << " failed to send its Material\n";
        return -3;
    }
    // This must precede the writing of the tags to data, because the receiver gives its new
    // material the database tag found there.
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
                             FEM_ObjectBroker &theBroker, std::initializer_list<RecordChecks::DoubleSlot> values) {
    const int dbTag = element.getDbTag();
    int res = theChannel.recvVector(dbTag, commitTag, data);
    if (res < 0) {
        errorStream << "WARNING " << className << "::recvSelf() - failed to receive Vector\n";
        return res;
    }
    int tag = 0, classTag, matDbTag;
    const bool tagged = RecordChecks::storedInt(data, 0, tag);
    const int last = data.Size() - 4;
    // The chain stops at the first refusal. The two finiteEntries calls leave out classAt and
    // classAt + 1, which are tested as integers below.
    const bool finite = tagged && RecordChecks::storedDoubles(data, className, tag, values) &&
                        RecordChecks::storedDoubles(data, className, tag,
                                                    {{last, nullptr, "alphaM"},
                                                     {last + 1, nullptr, "betaK"},
                                                     {last + 2, nullptr, "betaK0"},
                                                     {last + 3, nullptr, "betaKc"}}) &&
                        RecordChecks::finiteEntries(data, className, tag, "value", 1, classAt) &&
                        RecordChecks::finiteEntries(data, className, tag, "value", classAt + 2, last);
    if (!finite || !RecordChecks::storedInt(data, classAt, classTag) ||
        !IntegerConversion::stored(data(classAt + 1), matDbTag, 0)) {
        errorStream << "WARNING " << className << "::recvSelf() - the record's tag, values or material tags are not "
                    << "those of a " << className << "\n";
        return -1;
    }
    // The tags go into a local buffer, since a later failure must leave nodeTags untouched. The
    // buffer is shared by elements of different node counts, hence the resize.
    static ID nodes(8);
    nodes.resize(nodeTags.Size());
    res += theChannel.recvID(dbTag, commitTag, nodes);
    if (res < 0) {
        errorStream << "WARNING " << className << "::recvSelf() - " << tag << " failed to receive ID\n";
        return res;
    }
    // the material arrives in a new object, which replaces the held one once it came whole and is
    // of the element's order (6 in space, 3 in the plane)
    NDMaterial *made = theBroker.getNewNDMaterial(classTag);
    if (made == nullptr) {
        errorStream << "WARNING " << className << "::recvSelf() - " << tag << " failed to get a blank Material of type "
                    << classTag << "\n";
        return -3;
    }
    made->setDbTag(matDbTag);
    // The order is asked only after a successful receive. The element does not hold the new object
    // yet, so a refusal has to delete it.
    if (made->recvSelf(commitTag, theChannel, theBroker) < 0 || made->getOrder() != order) {
        delete made;
        errorStream << "WARNING " << className << "::recvSelf() - " << tag << " failed to receive its Material\n";
        return -3;
    }
    element.setTag(tag);
    for (int k = 0; k < nodeTags.Size(); k++)
        nodeTags(k) = nodes(k);
    // material refers to the caller's own pointer, so the assignment updates the element, and
    // pointers to the old material kept elsewhere dangle from here on. Deleting null does nothing,
    // which covers an empty element.
    delete material;
    material = made;
    return 0;
}
