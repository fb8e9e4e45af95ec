#include "domain/MaterialStageParameter.h"

#include <cstdio>
#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/ElementIter.h"

MaterialStageParameter::MaterialStageParameter(int tag, int materialTag)
    : Parameter(tag, 2), theMaterialTag(materialTag) {}

MaterialStageParameter::MaterialStageParameter() : Parameter(0, 2), theMaterialTag(0) {}

MaterialStageParameter::~MaterialStageParameter() = default;

void MaterialStageParameter::Print(TVL_Stream &s, int) {
    s << "MaterialStageParameter, tag = " << getTag() << "\n";
}

// The first element in tag order that knows the material answers for all its copies.
void MaterialStageParameter::setDomain(Domain *theDomain) {
    if (theDomain == nullptr) return;
    char materialTag[32];
    std::snprintf(materialTag, sizeof(materialTag), "%d", theMaterialTag);
    const char *words[2] = {"updateMaterialStage", materialTag};
    ElementIter &theEles = theDomain->getElements();
    Element *theEle;
    while ((theEle = theEles()) != nullptr)
        if (offer(theEle, words, 2) != -1) return;
    errorStream
        << "WARNING: updateMaterialStage - MaterialStageParameter::setDomain() - no effect with material tag "
        << theMaterialTag << "\n";
}

int MaterialStageParameter::sendSelf(int, Channel &) { return -1; }

int MaterialStageParameter::recvSelf(int, Channel &, FEM_ObjectBroker &) { return -1; }
