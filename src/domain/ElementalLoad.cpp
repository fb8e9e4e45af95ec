/*
 * Ties an element load to its element by tag. setDomain checks that the element exists, applyLoad
 * finds it in the owning domain and hands it the load and the factor, and auditSensitivity asks it
 * whether it differentiates such loads.
 */
#include "domain/ElementalLoad.h"

#include "core/SensitivityAudit.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Element.h"

ElementalLoad::ElementalLoad(int tag, int classTag, int theEleTag)
    : Load(tag, classTag), eleTag(theEleTag), theElement(nullptr) {}

// The element tag stays 0 here, so a derived class has to set eleTag before a lookup can find the
// intended element.
ElementalLoad::ElementalLoad(int classTag) : Load(0, classTag), eleTag(0), theElement(nullptr) {}

ElementalLoad::~ElementalLoad() = default;

void ElementalLoad::setDomain(Domain *theDomain) {
    DomainComponent::setDomain(theDomain);
    theElement = nullptr;
    if (theDomain == nullptr) return;
    theElement = theDomain->getElement(eleTag);
    // A missing element only draws a warning; the load keeps its domain, and applyLoad looks the
    // tag up again.
    if (theElement == nullptr)
        errorStream << "WARNING - ElementalLoad::setDomain - no ele with tag " << eleTag
                    << " exists in the domain\n";
}

// The element is looked up again at each application, so a load whose element has left the
// domain applies nothing instead of reaching a deleted element.
void ElementalLoad::applyLoad(double loadFactor) {
    Domain *theDomain = getOwningDomain();
    if (theDomain == nullptr) return;
    theElement = theDomain->getElement(eleTag);
    if (theElement != nullptr) theElement->addLoad(this, loadFactor);
}

const Vector &ElementalLoad::getSensitivityData(int) {
    static Vector zeros(10);
    zeros.Zero();
    return zeros;
}

int ElementalLoad::getElementTag() const { return eleTag; }

void ElementalLoad::auditSensitivity(SensitivityAudit &audit) {
    if (!audit.registered(this))
        return;
    // The reach is noted before the checks, so a load refused below still counts as reached.
    audit.reach(this);
    Domain *theDomain = getDomain();
    Element *theEle = theDomain != nullptr ? theDomain->getElement(eleTag) : nullptr;
    if (theEle == nullptr)
        audit.refuse(SensitivityAudit::name(this) + " loads no element of the model");
    else if (!theEle->differentiatesElementLoads())
        audit.refuse(SensitivityAudit::name(theEle) + " does not differentiate the element loads it takes");
}
