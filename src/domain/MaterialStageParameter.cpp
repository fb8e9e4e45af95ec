#include "domain/MaterialStageParameter.h"

#include <cstdio>
#include "channel/Channel.h"
#include "core/ID.h"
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

// Record: ID (tag, material tag) under the parameter's own database tag. The targets are not sent:
// the Domain's addParameter calls setDomain on the rebuilt parameter, which finds the material
// copies again, and the stage itself travels in the materials' own records.
int MaterialStageParameter::sendSelf(int commitTag, Channel &theChannel) {
    int dbTag = getDbTag();
    if (dbTag == 0) {
        dbTag = theChannel.getDbTag();
        setDbTag(dbTag);
    }
    ID data(2);
    data(0) = getTag();
    data(1) = theMaterialTag;
    if (theChannel.sendID(dbTag, commitTag, data) < 0) {
        errorStream << "MaterialStageParameter::sendSelf - failed to send ID\n";
        return -1;
    }
    return 0;
}

int MaterialStageParameter::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    ID data(2);
    if (theChannel.recvID(getDbTag(), commitTag, data) < 0) {
        errorStream << "MaterialStageParameter::recvSelf - failed to receive ID\n";
        return -1;
    }
    setTag(data(0));
    theMaterialTag = data(1);
    return 0;
}

std::string MaterialStageParameter::describe() const {
    return "the stage of material " + std::to_string(theMaterialTag);
}

bool MaterialStageParameter::isDifferentiable(std::string &why, Reach) {
    why = "a material stage switches between models and has no derivative";
    return false;
}
