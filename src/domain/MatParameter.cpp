#include "domain/MatParameter.h"

#include <cstdio>
#include <cstring>
#include "channel/Channel.h"
#include "channel/Message.h"
#include "core/ID.h"
#include "core/StandardStream.h"
#include "core/TaggedObject.h"
#include "domain/Domain.h"
#include "domain/DomainComponent.h"
#include "domain/Element.h"
#include "domain/ElementIter.h"

MatParameter::MatParameter(int tag, int materialTag, const char *name)
    : Parameter(tag, 3), theParameterName(nullptr), theMaterialTag(materialTag) {
    if (name != nullptr) {
        theParameterName = new char[std::strlen(name) + 1];
        std::strcpy(theParameterName, name);
    }
}

MatParameter::MatParameter() : Parameter(0, 3), theParameterName(nullptr), theMaterialTag(0) {}

MatParameter::~MatParameter() { delete[] theParameterName; }

void MatParameter::Print(TVL_Stream &s, int) { s << "MaterialParameter, tag = " << getTag() << "\n"; }

// Every element is offered (name, materialTag): each copy of the material registers itself.
void MatParameter::setDomain(Domain *theDomain) {
    if (theDomain == nullptr) return;
    char materialTag[32];
    std::snprintf(materialTag, sizeof(materialTag), "%d", theMaterialTag);
    const char *words[2] = {theParameterName != nullptr ? theParameterName : "", materialTag};
    ElementIter &theEles = theDomain->getElements();
    Element *theEle;
    bool anyAnswer = false;
    while ((theEle = theEles()) != nullptr)
        if (offer(theEle, words, 2) != -1) anyAnswer = true;
    if (!anyAnswer) errorStream << "MatParameter::setDomain(Domain *theDomain) - NO RESULT\n";
}

// Elements check the material tag word themselves; a material copy that answers for its name
// alone is taken only when it carries the named material tag, so that another material used by
// the same element keeps its constant.
int MatParameter::addTarget(int parameterID, MovableObject *theObject) {
    if (dynamic_cast<DomainComponent *>(theObject) == nullptr) {
        TaggedObject *tagged = dynamic_cast<TaggedObject *>(theObject);
        if (tagged != nullptr && tagged->getTag() != theMaterialTag) return -1;
    }
    return Parameter::addTarget(parameterID, theObject);
}

// Record: ID (tag, material tag, name length), then the name with its terminating zero as a
// message when there is one, both under the parameter's own database tag. The targets are found
// again by setDomain when the Domain adds the rebuilt parameter.
int MatParameter::sendSelf(int commitTag, Channel &theChannel) {
    int dbTag = getDbTag();
    if (dbTag == 0) {
        dbTag = theChannel.getDbTag();
        setDbTag(dbTag);
    }
    const int length = theParameterName != nullptr ? static_cast<int>(std::strlen(theParameterName)) : 0;
    ID data(3);
    data(0) = getTag();
    data(1) = theMaterialTag;
    data(2) = length;
    if (theChannel.sendID(dbTag, commitTag, data) < 0) {
        errorStream << "MatParameter::sendSelf - failed to send ID\n";
        return -1;
    }
    if (length != 0) {
        Message name(theParameterName, length + 1);
        if (theChannel.sendMsg(dbTag, commitTag, name) < 0) {
            errorStream << "MatParameter::sendSelf - failed to send the parameter name\n";
            return -1;
        }
    }
    return 0;
}

namespace {
// A parameter name is a word of a command: anything beyond this is a damaged record.
constexpr int maxNameLength = 1 << 20;
}  // namespace

// Nothing changes unless the whole record arrives: the name is received into a buffer of its own
// and must end in its terminating zero.
int MatParameter::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    const int dbTag = getDbTag();
    ID data(3);
    if (theChannel.recvID(dbTag, commitTag, data) < 0) {
        errorStream << "MatParameter::recvSelf - failed to receive ID\n";
        return -1;
    }
    const int length = data(2);
    if (length < 0 || length > maxNameLength) {
        errorStream << "MatParameter::recvSelf - received name length " << length << " is not possible\n";
        return -1;
    }
    char *name = nullptr;
    if (length != 0) {
        name = new char[static_cast<size_t>(length) + 1];
        Message message(name, length + 1);
        if (theChannel.recvMsg(dbTag, commitTag, message) < 0) {
            errorStream << "MatParameter::recvSelf - failed to receive the parameter name\n";
            delete[] name;
            return -1;
        }
        if (name[length] != '\0' || std::strlen(name) != static_cast<size_t>(length)) {
            errorStream << "MatParameter::recvSelf - received parameter name is not a text of length " << length
                        << "\n";
            delete[] name;
            return -1;
        }
    }
    delete[] theParameterName;
    theParameterName = name;
    setTag(data(0));
    theMaterialTag = data(1);
    return 0;
}

std::string MatParameter::describe() const {
    return std::string(theParameterName != nullptr ? theParameterName : "") + " of every material " +
           std::to_string(theMaterialTag);
}
