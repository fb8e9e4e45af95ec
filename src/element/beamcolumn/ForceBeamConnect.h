#ifndef ForceBeamConnect_h
#define ForceBeamConnect_h

#include "core/ID.h"
#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "domain/DomainComponent.h"
#include "domain/Node.h"
#include "element/crdtransf/CrdTransf.h"

// Joins a force-based beam-column to the domain: a completely constructed element (valid), both end
// nodes found with ndf DOFs each, the element registered with the domain, the coordinate transformation
// initialized on a nonzero length. Each failure writes "<className>::setDomain..." and gives false
// (a null domain clears the nodes and writes nothing).
inline bool connectForceBeam(DomainComponent &element, Domain *theDomain, bool valid, const ID &nodeTags,
                             Node *theNodes[2], int ndf, CrdTransf *crdTransf, const char *className) {
    if (theDomain == nullptr) {
        theNodes[0] = theNodes[1] = nullptr;
        return false;
    }
    if (!valid) {
        errorStream << className << "::setDomain -- element " << element.getTag()
                    << " was not constructed completely and cannot be used\n";
        return false;
    }
    for (int k = 0; k < 2; k++) {
        theNodes[k] = theDomain->getNode(nodeTags(k));
        if (theNodes[k] == nullptr) {
            errorStream << className << "::setDomain: Nd" << k + 1 << ": " << nodeTags(k)
                        << "does not exist in model\n";
            return false;
        }
    }
    element.DomainComponent::setDomain(theDomain);
    if (theNodes[0]->getDofCount() != ndf || theNodes[1]->getDofCount() != ndf) {
        errorStream << className << "::setDomain(): Nd2 or Nd1 incorrect dof \n";
        return false;
    }
    if (crdTransf->initialize(theNodes[0], theNodes[1]) != 0) {
        errorStream << className << "::setDomain(): Error initializing coordinate transformation\n";
        return false;
    }
    if (crdTransf->getUndeformedLength() == 0.0) {
        errorStream << className << "::setDomain(): Zero element length:" << element.getTag() << "\n";
        return false;
    }
    return true;
}

#endif
