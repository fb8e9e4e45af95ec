#include "element/contact/ContactRecords.h"

#include <cmath>

#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/IntegerConversion.h"
#include "core/StandardStream.h"
#include "element/contact/ContactFlags.h"
#include "material/nd/NDMaterial.h"

void StatePut::item(ContactFlags &f) {
    flag(f.inContact);
    flag(f.wasInContact);
    flag(f.toBeReleased);
    flag(f.shouldBeReleased);
    flag(f.inBounds);
}

void StateCheck::item(double &) {
    if (!std::isfinite(next()))
        good = false;
}

void StateCheck::item(double *, int n) {
    double dummy;
    for (int i = 0; i < n; i++)
        item(dummy);
}

void StateCheck::flag(bool &) {
    const double v = next();
    if (v != 0.0 && v != 1.0)
        good = false;
}

void StateCheck::item(ContactFlags &) {
    bool dummy;
    for (int i = 0; i < 5; i++)
        flag(dummy);
}

void StateCheck::integer(int &, int lo, int hi) {
    int n;
    if (!IntegerConversion::stored(next(), n, lo, hi))
        good = false;
}

void StateTake::item(ContactFlags &f) {
    flag(f.inContact);
    flag(f.wasInContact);
    flag(f.toBeReleased);
    flag(f.shouldBeReleased);
    flag(f.inBounds);
}

void fillContactMaterialTags(Channel &theChannel, NDMaterial &material, double &classTag, double &dbTag) {
    int matDbTag = material.getDbTag();
    if (matDbTag == 0) {
        matDbTag = theChannel.getDbTag();
        if (matDbTag != 0)
            material.setDbTag(matDbTag);
    }
    classTag = material.getClassTag();
    dbTag = matDbTag;
}

NDMaterial *recvContactMaterial(int classTag, int dbTag, bool (*isContact)(NDMaterial *), int commitTag,
                                Channel &theChannel, FEM_ObjectBroker &theBroker, const char *className, int tag,
                                const char *sep) {
    NDMaterial *made = theBroker.getNewNDMaterial(classTag);
    if (made == nullptr || !isContact(made)) {
        delete made;
        errorStream << "WARNING " << className << "::recvSelf() - " << tag << " failed to get a blank Material of type "
                    << classTag << "\n";
        return nullptr;
    }
    made->setDbTag(dbTag);
    if (made->recvSelf(commitTag, theChannel, theBroker) < 0) {
        delete made;
        errorStream << "WARNING " << className << "::recvSelf() - " << tag << sep << "failed to receive its Material\n";
        return nullptr;
    }
    return made;
}
