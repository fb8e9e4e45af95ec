/*
 * Tests whether a two-node frame element can be placed between its nodes by performing the setup
 * on a throwaway copy of its transformation. frameElementFits handles the missing transformation
 * and converts the bool result of frameGeometryFits to 0 or -1.
 */
#include "element/crdtransf/FrameGeometryCheck.h"

#include "core/ID.h"
#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/crdtransf/CrdTransf.h"

bool frameGeometryFits(Domain *theDomain, int iNode, int jNode, int ndf, CrdTransf &prototype, bool space,
                       const char *className) {
    Node *nodes[2] = {theDomain->getNode(iNode), theDomain->getNode(jNode)};
    if (nodes[0] == nullptr || nodes[1] == nullptr)
        return true;
    const int tags[2] = {iNode, jNode};
    for (int k = 0; k < 2; k++)
        if (nodes[k]->getDofCount() != ndf) {
            errorStream << className << "::setDomain -- Node " << k + 1 << ": " << tags[k]
                        << " has incorrect number of DOF\n";
            return false;
        }
    // The trial uses a copy because initialize binds nodes and stores geometry, which would
    // otherwise stay in the prototype. The base class returns null for a dimension that the
    // concrete class does not offer.
    CrdTransf *trial = space ? prototype.getCopy3d() : prototype.getCopy2d();
    if (trial == nullptr) {
        errorStream << className << "::" << className << " -- failed to get copy of coordinate transformation\n";
        return false;
    }
    bool ok = true;
    // The length is asked for only after initialize has computed it. LinearCrdTransf2d already
    // returns -2 at zero length, so that case ends in the first message.
    if (trial->initialize(nodes[0], nodes[1]) != 0) {
        errorStream << className << "::setDomain -- Error initializing coordinate transformation\n";
        ok = false;
    } else if (trial->getUndeformedLength() == 0.0) {
        errorStream << className << "::setDomain -- Element has zero length\n";
        ok = false;
    }
    delete trial;
    return ok;
}

int frameElementFits(Domain *theDomain, const ID &nodeTags, int ndf, CrdTransf *crdTransf, bool space,
                     const char *className, int tag) {
    if (crdTransf == nullptr) {
        errorStream << className << "::setDomain -- element " << tag << " has no coordinate transformation\n";
        return -1;
    }
    return frameGeometryFits(theDomain, nodeTags(0), nodeTags(1), ndf, *crdTransf, space, className) ? 0 : -1;
}
