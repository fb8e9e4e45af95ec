/*
 * Keeps a plain pointer to the owning Domain, null until setDomain is called; the destructor
 * leaves that Domain alone.
 */
#include "domain/DomainComponent.h"

DomainComponent::DomainComponent(int tag, int classTag)
    : TaggedObject(tag), MovableObject(classTag), theDomain(nullptr) {}

DomainComponent::~DomainComponent() = default;

void DomainComponent::setDomain(Domain *model) { theDomain = model; }

Domain *DomainComponent::getOwningDomain() const { return theDomain; }

int DomainComponent::drawSelf(Renderer &, int, float) { return 0; }
