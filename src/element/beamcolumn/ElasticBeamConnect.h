#ifndef ElasticBeamConnect_h
#define ElasticBeamConnect_h

#include "core/ID.h"
#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "domain/DomainComponent.h"
#include "domain/Node.h"
#include "element/crdtransf/CrdTransf.h"

// Joins a two-node elastic beam to the domain: both end nodes found with ndf DOFs each, the element
// registered with the domain, the coordinate transformation initialized on a nonzero length. Each
// failure writes "<className>::setDomain -- ..." and gives false (a null domain also clears the nodes).
inline bool connectElasticBeam(DomainComponent &element, Domain *theDomain, const ID &nodeTags,
                               Node *theNodes[2], int ndf, CrdTransf *crdTransf, const char *className) {
    if (theDomain == nullptr) {
        errorStream << className << "::setDomain -- Domain is null\n";
        theNodes[0] = theNodes[1] = nullptr;
        return false;
    }
    for (int k = 0; k < 2; k++) {
        theNodes[k] = theDomain->getNode(nodeTags(k));
        if (theNodes[k] == nullptr) {
            errorStream << className << "::setDomain -- Node " << k + 1 << ": " << nodeTags(k)
                        << " does not exist\n";
            return false;
        }
        if (theNodes[k]->getDofCount() != ndf) {
            errorStream << className << "::setDomain -- Node " << k + 1 << ": " << nodeTags(k)
                        << " has incorrect number of DOF\n";
            return false;
        }
    }
    element.DomainComponent::setDomain(theDomain);
    if (crdTransf == nullptr || crdTransf->initialize(theNodes[0], theNodes[1]) != 0) {
        errorStream << className << "::setDomain -- Error initializing coordinate transformation\n";
        return false;
    }
    if (crdTransf->getUndeformedLength() == 0.0) {
        errorStream << className << "::setDomain -- Element has zero length\n";
        return false;
    }
    return true;
}

#endif
