/*
 * Loads a model with the effective forces of a free-field motion along a layer of bricks. The
 * boundary nodes and bricks are collected once at construction and kept as tags. Each load
 * application then takes one brick at a time through shared work vectors: the input handler fills
 * in the motion and the layer object turns it into forces on the nodes. The pattern owns the
 * handler and deletes it.
 */
#include "domain/pattern/drm/DRMLoadPattern.h"

#include "channel/Channel.h"
#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/pattern/drm/DRMInputHandler.h"

DRMLoadPattern::DRMLoadPattern(int tag, double theFactor, DRMInputHandler *handler, Domain *theDomain)
    : LoadPattern(tag, 11), inputHandler(handler), factor(theFactor), U(24), V(24), A(24), F(24) {
    setMaps(theDomain);
}

DRMLoadPattern::~DRMLoadPattern() { delete inputHandler; }

int DRMLoadPattern::sendSelf(int, Channel &theChannel) {
    return theChannel.refuseRecord("pattern", getTag(), "DRMLoadPattern",
                                   "its free field is read from its input files, which no record holds");
}

// Clearing first lets the search be repeated without keeping old tags. Returns the number of
// boundary-layer bricks, or 0 without a handler. The layer keeps a pointer to the member set, so
// it sees the contents of the latest search.
int DRMLoadPattern::setMaps(Domain *theDomain) {
    boundaryNodes.clear();
    boundaryElements.clear();
    if (inputHandler == nullptr) return 0;
    inputHandler->getBoundaryNodes(boundaryNodes);
    inputHandler->getBoundaryElements(boundaryElements);
    layer.setDomain(theDomain);
    layer.setBoundaryNodes(&boundaryNodes);
    return static_cast<int>(boundaryElements.size());
}

void DRMLoadPattern::applyLoad(double pseudoTime) {
    Domain *theDomain = getOwningDomain();
    if (theDomain == nullptr || inputHandler == nullptr) return;
    // The factor is constant; the variation in time comes from the motions alone.
    loadFactor = factor;
    for (int tag : boundaryElements) {
        // Looked up by tag at every application: a brick removed from the domain is skipped.
        Element *theBrick = theDomain->getElement(tag);
        if (theBrick == nullptr) continue;
        // The handler leaves the vectors untouched beyond the end of the record, so without this
        // reset a brick would be loaded with the motion of the one before it.
        U.Zero();
        V.Zero();
        A.Zero();
        inputHandler->getBoundaryMotions(theBrick, pseudoTime, U, V, A);
        layer.setElement(theBrick);
        layer.applyEffectiveForces(factor, F, U, V, A);
    }
}

// The forces are linear in the motion, so applying the difference of two motions gives the change
// in load: a displacement of 0.02 now and 0.05 after the increment is applied as 0.03. If only the
// later time lies beyond the record, the difference is minus the present motion, which takes the
// present load away.
void DRMLoadPattern::applyNodalLoadIncrement(double pseudoTime, double increment) {
    Domain *theDomain = getOwningDomain();
    if (theDomain == nullptr || inputHandler == nullptr) return;
    Vector U0(24), V0(24), A0(24);
    for (int tag : boundaryElements) {
        Element *theBrick = theDomain->getElement(tag);
        if (theBrick == nullptr) continue;
        U0.Zero();
        V0.Zero();
        A0.Zero();
        inputHandler->getBoundaryMotions(theBrick, pseudoTime, U0, V0, A0);
        U.Zero();
        V.Zero();
        A.Zero();
        inputHandler->getBoundaryMotions(theBrick, pseudoTime + increment, U, V, A);
        U.addVector(1.0, U0, -1.0);
        V.addVector(1.0, V0, -1.0);
        A.addVector(1.0, A0, -1.0);
        layer.setElement(theBrick);
        layer.applyEffectiveForces(factor, F, U, V, A);
    }
}

// This and the two methods below refuse their argument without storing or deleting it.
bool DRMLoadPattern::addSP_Constraint(SP_Constraint *) {
    errorStream << "WARNING DRMLoadPattern " << getTag() << " takes no single-point constraints\n";
    return false;
}

bool DRMLoadPattern::addNodalLoad(NodalLoad *) {
    errorStream << "WARNING DRMLoadPattern " << getTag() << " takes no nodal loads\n";
    return false;
}

bool DRMLoadPattern::addElementalLoad(ElementalLoad *) {
    errorStream << "WARNING DRMLoadPattern " << getTag() << " takes no elemental loads\n";
    return false;
}

void DRMLoadPattern::Print(TVL_Stream &s, int) {
    s << "DRMLoadPattern " << getTag() << ": factor " << factor << ", " << static_cast<int>(boundaryNodes.size())
      << " boundary nodes, " << static_cast<int>(boundaryElements.size()) << " boundary-layer bricks\n";
}
