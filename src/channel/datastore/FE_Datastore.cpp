#include "channel/datastore/FE_Datastore.h"

#include <memory>

#include "core/ID.h"
#include "core/MovableObject.h"
#include "core/StandardStream.h"
#include "domain/Domain.h"

namespace {
int lastDbTag = 0;
}

FE_Datastore::FE_Datastore(Domain &domain, FEM_ObjectBroker &broker) : theDomain(&domain), theBroker(&broker) {}

int FE_Datastore::getDbTag() { return ++lastDbTag; }

int FE_Datastore::getLastDbTag() { return lastDbTag; }

void FE_Datastore::raiseLastDbTag(int tag) {
    if (tag > lastDbTag)
        lastDbTag = tag;
}

int FE_Datastore::sendObj(int commitTag, MovableObject &theObject, ChannelAddress *) {
    return theObject.sendSelf(commitTag, *this);
}

int FE_Datastore::recvObj(int commitTag, MovableObject &theObject, FEM_ObjectBroker &broker, ChannelAddress *) {
    return theObject.recvSelf(commitTag, *this, broker);
}

int FE_Datastore::commitState(int commitTag) {
    if (theDomain == nullptr)
        return 0;
    int rc = theDomain->sendSelf(commitTag, *this);
    if (rc < 0) {
        errorStream << "FE_Datastore::commitState - domain failed to sendSelf\n";
        return rc;
    }
    ID last(1);
    last(0) = lastDbTag;
    if (sendID(0, 0, last) < 0) {
        // without it a later run would hand out tags that are already in the store
        errorStream << "FE_Datastore::commitState - failed to get max lastDbTag data from database - problems may ariise\n";
        return -1;
    }
    return rc;
}

// A failed restore leaves the live model as it was. A model that is to be built anew (the usual
// case: a restore after wipe, in a new run, or into a changed model) is received once: the live
// model is first set aside in a holding Domain, the records are received into the emptied live
// one, and on a failure the half-built model is deleted and the held one swapped back; on success
// the held one is deleted. Every component is thus made and attached once. A model that receives
// in place (a rollback to a save of the model as it stands) would change its own components as
// the records arrive, so the records are first received into a scratch Domain, and only when
// that succeeds into the live one.
int FE_Datastore::restoreState(int commitTag) {
    if (theDomain == nullptr)
        return 0;
    ID last(1);
    rebuilt = !theDomain->receivesInPlace(commitTag, *this);
    if (!rebuilt) {
        std::unique_ptr<Domain> scratch(theDomain->newScratchDomain());
        int rc = scratch->recvSelf(commitTag, *this, *theBroker);
        if (rc < 0) {
            errorStream << "FE_Datastore::restoreState - domain failed to recvSelf\n";
            return rc;
        }
        if (recvID(0, 0, last) < 0) {
            errorStream << "FE_Datastore::restoreState - failed to get max lastDbTag data from database - problems may ariise\n";
            return -1;
        }
        rc = theDomain->recvSelf(commitTag, *this, *theBroker);
        if (rc < 0)
            errorStream << "FE_Datastore::restoreState - domain failed to recvSelf\n";
        raiseLastDbTag(last(0));  // the counter never moves back, so tags handed out since stay unique
        return rc;
    }
    std::unique_ptr<Domain> held(theDomain->newScratchDomain());
    theDomain->swapModel(*held);
    int rc = theDomain->recvSelf(commitTag, *this, *theBroker);
    if (rc < 0)
        errorStream << "FE_Datastore::restoreState - domain failed to recvSelf\n";
    else if (recvID(0, 0, last) < 0) {
        errorStream << "FE_Datastore::restoreState - failed to get max lastDbTag data from database - problems may ariise\n";
        rc = -1;
    }
    if (rc < 0) {
        theDomain->clearAll();
        theDomain->swapModel(*held);
        return rc;
    }
    raiseLastDbTag(last(0));
    return rc;  // the held model goes with its holder
}

int FE_Datastore::createTable(const char *, int, char *[]) {
    errorStream << "FE_Datastore::createTable - not yet implemented\n";
    return -1;
}

int FE_Datastore::insertData(const char *, char *[], int, const Vector &) {
    errorStream << "FE_Datastore::insertData - not yet implemented\n";
    return -1;
}

int FE_Datastore::getData(const char *, Vector &) {
    errorStream << "FE_Datastore::getData - not yet implemented\n";
    return -1;
}
