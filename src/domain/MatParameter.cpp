#include "domain/MatParameter.h"

#include <cstdio>
#include <cstring>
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

int MatParameter::sendSelf(int, Channel &) { return -1; }

int MatParameter::recvSelf(int, Channel &, FEM_ObjectBroker &) { return -1; }
