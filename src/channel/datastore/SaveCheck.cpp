#include "channel/datastore/SaveCheck.h"

#include <cstring>

#include "channel/Channel.h"
#include "core/MovableObject.h"
#include "core/StandardStream.h"
#include "core/TaggedObject.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/ElementIter.h"
#include "domain/ElementalLoad.h"
#include "domain/ElementalLoadIter.h"
#include "domain/MP_Constraint.h"
#include "domain/LoadPatternIter.h"
#include "domain/MP_ConstraintIter.h"
#include "domain/NodalLoad.h"
#include "domain/NodalLoadIter.h"
#include "domain/SP_Constraint.h"
#include "domain/SP_ConstraintIter.h"
#include "domain/pattern/LoadPattern.h"

namespace {

// A datastore that keeps nothing: every send succeeds and is dropped, no database tag is handed out
// (an object keeps the tags it has), and nothing can be received.
class DryRunChannel : public Channel {
  public:
    char *getAddressText() override { return nullptr; }
    int setUpConnection() override { return 0; }
    int setNextAddress(const ChannelAddress &) override { return 0; }
    ChannelAddress *getLastSendersAddress() override { return nullptr; }
    int isDatastore() override { return 1; }
    int getDbTag() override { return 0; }
    int sendObj(int commitTag, MovableObject &theObject, ChannelAddress *) override {
        return theObject.sendSelf(commitTag, *this);
    }
    int recvObj(int, MovableObject &, FEM_ObjectBroker &, ChannelAddress *) override { return -1; }
    int sendMsg(int, int, const Message &, ChannelAddress *) override { return 0; }
    int recvMsg(int, int, Message &, ChannelAddress *) override { return -1; }
    int recvMsgUnknownSize(int, int, Message &, ChannelAddress *) override { return -1; }
    int sendMatrix(int, int, const Matrix &, ChannelAddress *) override { return 0; }
    int recvMatrix(int, int, Matrix &, ChannelAddress *) override { return -1; }
    int sendVector(int, int, const Vector &, ChannelAddress *) override { return 0; }
    int recvVector(int, int, Vector &, ChannelAddress *) override { return -1; }
    int sendID(int, int, const ID &, ChannelAddress *) override { return 0; }
    int recvID(int, int, ID &, ChannelAddress *) override { return -1; }
};

// The component's class as its record names it, or its class tag where it gives no name.
void nameClass(MovableObject &object) {
    const char *name = object.classTypeName();
    if (std::strcmp(name, "UnknownMovableObject") == 0)
        errorStream << "class tag " << object.getClassTag();
    else
        errorStream << name;
}

int refuse(const char *kind, TaggedObject &component, MovableObject &object) {
    errorStream << "WARNING save - " << kind << " " << component.getTag() << " (";
    nameClass(object);
    errorStream << ") cannot be saved: its record cannot be sent; nothing was written\n";
    return -1;
}

template <class Iter, class T> int checkAll(Iter &iter, const char *kind, DryRunChannel &dry) {
    T *component;
    while ((component = iter()) != nullptr)
        if (component->sendSelf(0, dry) < 0)
            return refuse(kind, *component, *component);
    return 0;
}

}  // namespace

int checkDomainCanBeSaved(Domain &theDomain) {
    static DryRunChannel dry;
    // The classes a model holds change only when its components do, which gives it a new change
    // stamp: a model that passed at its present stamp is not walked again.
    static const Domain *passedDomain = nullptr;
    static int passedStamp = 0;
    const int stamp = theDomain.updateChangeStamp();
    if (passedDomain == &theDomain && passedStamp == stamp)
        return 0;
    passedDomain = nullptr;
    if (checkAll<ElementIter, Element>(theDomain.getElements(), "element", dry) < 0 ||
        checkAll<SP_ConstraintIter, SP_Constraint>(theDomain.getSPs(), "SP_Constraint", dry) < 0 ||
        checkAll<MP_ConstraintIter, MP_Constraint>(theDomain.getMPs(), "MP_Constraint", dry) < 0)
        return -1;
    LoadPatternIter &patterns = theDomain.getLoadPatterns();
    LoadPattern *pattern;
    while ((pattern = patterns()) != nullptr) {
        if (checkAll<NodalLoadIter, NodalLoad>(pattern->getNodalLoads(), "nodal load", dry) < 0 ||
            checkAll<ElementalLoadIter, ElementalLoad>(pattern->getElementalLoads(), "elemental load", dry) < 0 ||
            checkAll<SP_ConstraintIter, SP_Constraint>(pattern->getSPs(), "SP_Constraint", dry) < 0)
            return -1;
    }
    passedDomain = &theDomain;
    passedStamp = stamp;
    return 0;
}
