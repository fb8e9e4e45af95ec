/*
 * Moves a contact element's record through a channel and checks the state in it before any member
 * changes. The cursors walk one list of items, so writing, checking and taking must each use up
 * the same number of entries per item. The send and receive functions keep one order, nodes,
 * material if there is one, then state, after the data Vector. Until a receive succeeds, the
 * material it made belongs to the function here, which deletes it on failure.
 */
#include "element/contact/ContactRecords.h"

#include <cmath>
#include <string>

#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/ID.h"
#include "core/IntegerConversion.h"
#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "element/contact/ContactFlags.h"
#include "material/nd/NDMaterial.h"

// StateTake reads the flags back by position, so both lists must keep this order; a new flag also
// needs the count in StateCheck raised.
void StatePut::item(ContactFlags &f) {
    flag(f.inContact);
    flag(f.wasInContact);
    flag(f.toBeReleased);
    flag(f.shouldBeReleased);
    flag(f.inBounds);
}

// A value without a name is named by its place in the state, a name formed only for the refusal.
void StateCheck::item(double &) {
    // Taken before next() moves on, so the name carries the index of the value just read.
    const int k = at;
    const double v = next();
    // After a first refusal nothing more is reported. Running past the end also clears good, so
    // the 0.0 that next() then returns is not named.
    if (good && !std::isfinite(v)) {
        const std::string name = "state(" + std::to_string(k) + ")";
        RecordChecks::checkedDouble(v, className, tag, name.c_str());
        good = false;
    }
}

void StateCheck::item(double &, const char *name) {
    // only the first refusal is named: the record is refused whole
    const double v = next();
    if (good && !RecordChecks::checkedDouble(v, className, tag, name))
        good = false;
}

// Entries are checked one by one, so a bad value is named by its own place: the third entry of an
// array that begins at 10 is state(12).
void StateCheck::item(double *, int n) {
    double dummy;
    for (int i = 0; i < n; i++)
        item(dummy);
}

void StateCheck::flag(bool &) {
    const double v = next();
    // A NaN differs from both numbers and is refused too. No message is written here; the caller
    // learns of it through ok().
    if (v != 0.0 && v != 1.0)
        good = false;
}

void StateCheck::item(ContactFlags &) {
    bool dummy;
    for (int i = 0; i < 5; i++)
        flag(dummy);
}

// The converted number is dropped, as only the verdict counts. StateTake casts without a test, so
// this check has to come first.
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

// Has to run before the data Vector is sent, since both tags travel in it.
void fillContactMaterialTags(Channel &theChannel, NDMaterial &material, double &classTag, double &dbTag) {
    int matDbTag = material.getDbTag();
    // Zero stands for no tag yet. If the channel also answers zero, the material is left as it is
    // and zero is recorded.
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
        // The broker may have returned null or a material of another class; delete accepts both.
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

int sendContactRecord(const ContactRecord &r, const Vector &data, const ID &nodes, NDMaterial *material,
                      const Vector &state) {
    auto fail = [&r](const char *what, int code) {
        errorStream << "WARNING " << r.className << "::sendSelf() - " << r.tag << " failed to send " << what << "\n";
        return code;
    };
    // Stops at the first failure, so later parts are not sent. The receiver reads the parts in
    // this same order.
    if (r.channel.sendVector(r.dbTag, r.commitTag, data) < 0)
        return fail("Vector", -1);
    if (r.channel.sendID(r.dbTag, r.commitTag, nodes) < 0)
        return fail("ID", -2);
    if (material != nullptr && material->sendSelf(r.commitTag, r.channel) < 0)
        return fail("its Material", -3);
    if (r.channel.sendVector(r.dbTag, r.commitTag, state) < 0)
        return fail("its contact state", material != nullptr ? -4 : -3);
    return 0;
}

namespace {
int failedToReceive(const ContactRecord &r, const char *what, int code) {
    errorStream << "WARNING " << r.className << "::recvSelf() - " << r.tag << " failed to receive " << what << "\n";
    return code;
}
}  // namespace

// The codes begin at -2 because the data Vector, part 1, has been read by the element itself.
int recvContactRecord(const ContactRecord &r, ID &nodes, Vector &state) {
    if (r.channel.recvID(r.dbTag, r.commitTag, nodes) < 0)
        return failedToReceive(r, "ID", -2);
    if (r.channel.recvVector(r.dbTag, r.commitTag, state) < 0)
        return failedToReceive(r, "its contact state", -3);
    return 0;
}

NDMaterial *recvContactRecord(const ContactRecord &r, FEM_ObjectBroker &theBroker, const ContactMaterialTags &tags,
                              ID &nodes, Vector &state, int &result) {
    if (r.channel.recvID(r.dbTag, r.commitTag, nodes) < 0) {
        result = failedToReceive(r, "ID", -2);
        return nullptr;
    }
    // The material comes between the node tags and the state, as it was sent. Its own failures are
    // already reported inside, so only the code is set here.
    NDMaterial *made = recvContactMaterial(tags.classTag, tags.dbTag, tags.isContact, r.commitTag, r.channel, theBroker,
                                           r.className, r.tag, tags.sep);
    if (made == nullptr) {
        result = -3;
        return nullptr;
    }
    if (r.channel.recvVector(r.dbTag, r.commitTag, state) < 0) {
        // The caller gets null and could not free the material, so it goes here.
        delete made;
        result = failedToReceive(r, "its contact state", -4);
        return nullptr;
    }
    result = 0;
    return made;
}

// Takes ownership of made: the caller must not use it afterwards. Null is fine for an element
// without a material.
int refuseContactState(const ContactRecord &r, NDMaterial *made) {
    delete made;
    errorStream << "WARNING " << r.className << "::recvSelf() - " << r.tag
                << " the record's contact state is not that of a " << r.className << "\n";
    return -1;
}
