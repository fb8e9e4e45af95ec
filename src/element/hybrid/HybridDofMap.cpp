/*
 * Turns a hybrid element's node tags and chosen dofs into Node pointers and global dof numbers in
 * two passes, the second starting once every node is known to exist. The arrays are filled by
 * index and not sized here, so the caller provides the room; after a false return they can be
 * partly filled.
 */
#include "element/hybrid/HybridDofMap.h"
#include "core/InputRefusal.h"

#include <cstddef>

#include "core/ID.h"
#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "domain/Node.h"

bool mapHybridNodeDofs(const char *className, int eleTag, Domain &theDomain, const ID &nodeTags,
                       const std::vector<ID> &dofLists, std::vector<Node *> &theNodes, ID &basicDofMap,
                       int &numDOF) {
    const int numNodes = nodeTags.Size();
    for (int i = 0; i < numNodes; i++) {
        theNodes[static_cast<size_t>(i)] = theDomain.getNode(nodeTags(i));
        if (theNodes[static_cast<size_t>(i)] == nullptr) {
            InputRefusal::missing(className, eleTag, "node", nodeTags(i));
            return false;
        }
    }
    numDOF = 0;
    int k = 0;
    for (int i = 0; i < numNodes; i++) {
        int ndf = theNodes[static_cast<size_t>(i)]->getDofCount();
        const ID &list = dofLists[static_cast<size_t>(i)];
        for (int j = 0; j < list.Size(); j++) {
            if (list(j) < 0 || list(j) >= ndf) {
                errorStream << className << "::setDomain() - dof " << list(j) + 1 << " of node " << nodeTags(i)
                            << " is beyond its " << ndf << " dofs, " << className << " ele: " << eleTag << "\n";
                return false;
            }
            // Two nodes of 3 dofs with lists {0, 2} and {1} give 0, 2 and 3 + 1 = 4, and numDOF
            // ends at 6.
            basicDofMap(k++) = numDOF + list(j);
        }
        numDOF += ndf;
    }
    return true;
}
