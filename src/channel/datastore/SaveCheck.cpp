#include "channel/datastore/SaveCheck.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/MovableObject.h"
#include "core/StandardStream.h"
#include "core/TaggedObject.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/ElementIter.h"
#include "domain/ElementalLoad.h"
#include "domain/ElementalLoadIter.h"
#include "domain/LoadPatternIter.h"
#include "domain/MP_Constraint.h"
#include "domain/MP_ConstraintIter.h"
#include "domain/NodalLoad.h"
#include "domain/NodalLoadIter.h"
#include "domain/Parameter.h"
#include "domain/ParameterIter.h"
#include "domain/SP_Constraint.h"
#include "domain/SP_ConstraintIter.h"
#include "domain/pattern/LoadPattern.h"

namespace {

// A datastore that keeps nothing: every send succeeds and is dropped, no database tag is handed out
// (an object keeps the tags it has), and nothing can be received. It keeps the first refusal of
// the send under way.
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

    // the innermost refusal of the last send, if there was one
    struct Refusal {
        bool given = false;
        std::string family, className, reason;
        int tag = 0;
        bool tagged = false;
    } refusal;

  protected:
    int noteRefusal(const char *family, int tag, bool tagged, const char *className, const char *reason) override {
        if (!refusal.given)
            refusal = Refusal{true, family, className, reason, tag, tagged};
        return -1;
    }
};

// The component's class as it names itself, else as the broker names its tag, else its class tag.
template <class Table> std::string classOf(MovableObject &object, const Table &table) {
    const char *name = object.classTypeName();
    if (std::strcmp(name, "UnknownMovableObject") != 0)
        return name;
    if (const char *named = table.className(object.getClassTag()))
        return named;
    return "class tag " + std::to_string(object.getClassTag());
}

// The refusal of a component of the given class, naming the innermost object that refused first
// when that is not the component itself, and the pattern that holds the component (a load or a
// constraint of a pattern: patternTag >= 0).
int refuse(const char *kind, TaggedObject &component, const std::string &className,
           const DryRunChannel::Refusal &inner, const char *reason, int patternTag) {
    const bool itself = inner.given && inner.family == kind && inner.tagged && inner.tag == component.getTag();
    errorStream << "WARNING save - ";
    if (inner.given && !itself) {
        errorStream << inner.family.c_str();
        if (inner.tagged)
            errorStream << " " << inner.tag;
        errorStream << " (" << inner.className.c_str() << ") of ";
    }
    errorStream << kind << " " << component.getTag() << " (" << (itself ? inner.className : className).c_str() << ")";
    if (patternTag >= 0)
        errorStream << " of pattern " << patternTag;
    errorStream << " cannot be saved: " << (inner.given ? inner.reason.c_str() : reason) << "; nothing was written\n";
    return -1;
}

const char *const unmadeClass = "a restore cannot make its class from a record";

// Each component sent dry; its class must be one the broker makes.
template <class Iter, class T, class Table>
int checkAll(Iter &iter, const char *kind, const Table &table, DryRunChannel &dry, int patternTag = -1) {
    T *component;
    while ((component = iter()) != nullptr) {
        dry.refusal = DryRunChannel::Refusal();
        if (component->sendSelf(0, dry) < 0)
            return refuse(kind, *component, classOf(*component, table), dry.refusal, "its record cannot be sent",
                          patternTag);
        if (!table.knows(component->getClassTag()))
            return refuse(kind, *component, classOf(*component, table), dry.refusal, unmadeClass, patternTag);
    }
    return 0;
}

// What the classes of a model's records depend on: the Domain and its change stamp (a component
// added or removed), each pattern and the stamp of its contents (a ground motion added to a pattern
// leaves the Domain's stamp as it is), each parameter and its reach (a parameter comes and goes, or
// reaches further, under the same stamp).
std::vector<std::intptr_t> recordFingerprint(Domain &theDomain) {
    std::vector<std::intptr_t> key{reinterpret_cast<std::intptr_t>(&theDomain), theDomain.updateChangeStamp()};
    LoadPatternIter &patterns = theDomain.getLoadPatterns();
    for (LoadPattern *pattern = patterns(); pattern != nullptr; pattern = patterns()) {
        key.push_back(reinterpret_cast<std::intptr_t>(pattern));
        key.push_back(pattern->getTag());
        key.push_back(pattern->getClassTag());
        key.push_back(pattern->getContentStamp());
    }
    ParameterIter &parameters = theDomain.getParameters();
    for (Parameter *parameter = parameters(); parameter != nullptr; parameter = parameters()) {
        const Parameter::Reach reach = parameter->reachMark();
        key.push_back(reinterpret_cast<std::intptr_t>(parameter));
        key.push_back(parameter->getTag());
        key.push_back(parameter->getClassTag());
        key.push_back(reach.components);
        key.push_back(reach.targets);
    }
    return key;
}

}  // namespace

int checkDomainCanBeSaved(Domain &theDomain, const FEM_ObjectBrokerAllClasses &broker) {
    static DryRunChannel dry;
    // A model that passed is not walked again while its fingerprint stays: every change that
    // could bring in a class without a record moves it.
    static std::vector<std::intptr_t> passed;
    std::vector<std::intptr_t> fingerprint = recordFingerprint(theDomain);
    if (fingerprint == passed)
        return 0;
    passed.clear();
    if (checkAll<ElementIter, Element>(theDomain.getElements(), "element", broker.elements, dry) < 0 ||
        checkAll<SP_ConstraintIter, SP_Constraint>(theDomain.getSPs(), "SP_Constraint", broker.spConstraints, dry) < 0 ||
        checkAll<MP_ConstraintIter, MP_Constraint>(theDomain.getMPs(), "MP_Constraint", broker.mpConstraints, dry) < 0)
        return -1;
    LoadPatternIter &patterns = theDomain.getLoadPatterns();
    LoadPattern *pattern;
    while ((pattern = patterns()) != nullptr) {
        const int tag = pattern->getTag();
        if (checkAll<NodalLoadIter, NodalLoad>(pattern->getNodalLoads(), "nodal load", broker.nodalLoads, dry, tag) < 0 ||
            checkAll<ElementalLoadIter, ElementalLoad>(pattern->getElementalLoads(), "elemental load",
                                                       broker.elementalLoads, dry, tag) < 0 ||
            checkAll<SP_ConstraintIter, SP_Constraint>(pattern->getSPs(), "SP_Constraint", broker.spConstraints, dry,
                                                       tag) < 0)
            return -1;
    }
    // then each pattern whole: its series, ground motions and own record (its loads again)
    if (checkAll<LoadPatternIter, LoadPattern>(theDomain.getLoadPatterns(), "pattern", broker.loadPatterns, dry) < 0)
        return -1;
    if (checkAll<ParameterIter, Parameter>(theDomain.getParameters(), "parameter", broker.parameters, dry) < 0)
        return -1;
    passed = std::move(fingerprint);
    return 0;
}
