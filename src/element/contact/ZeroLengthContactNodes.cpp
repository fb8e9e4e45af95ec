/*
 * Looks up the two nodes of a zero-length contact and warns when they lie apart. find has to
 * succeed before checkLength, which reads both nodes without testing them.
 */
#include "element/contact/ZeroLengthContactNodes.h"
#include "core/InputRefusal.h"

#include <cmath>

#include "core/ID.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"

bool ZeroLengthContactNodes::find(Domain *theDomain, const ID &tags, Node *nodes[2], const char *className,
                                  int tag) {
    if (theDomain == nullptr) {
        nodes[0] = nodes[1] = nullptr;
        return false;
    }
    nodes[0] = theDomain->getNode(tags(0));
    nodes[1] = theDomain->getNode(tags(1));
    for (int k = 0; k < 2; k++)
        if (nodes[k] == nullptr) {
            InputRefusal::missing(className, tag, "node", tags(k));
            // Both pointers are cleared even if one node was found, so callers see a full pair or
            // none.
            nodes[0] = nodes[1] = nullptr;
            return false;
        }
    return true;
}

void ZeroLengthContactNodes::checkLength(Node *const nodes[2], int ndm, const char *className, int tag) {
    const Vector &X1 = nodes[0]->getCoordinates();
    const Vector &X2 = nodes[1]->getCoordinates();
    double L2 = 0.0, v1 = 0.0, v2 = 0.0;
    for (int i = 0; i < ndm; i++) {
        L2 += (X1(i) - X2(i)) * (X1(i) - X2(i));
        v1 += X1(i) * X1(i);
        v2 += X2(i) * X2(i);
    }
    // The tolerance is relative: at x = 100 and 100.001, L = 0.001 exceeds about 0.0001 and warns.
    // Two nodes at the origin give 0 > 0 and stay quiet.
    const double L = std::sqrt(L2);
    if (L > 1e-6 * std::sqrt(v1 > v2 ? v1 : v2))
        errorStream << "WARNING " << className << "::setDomain(): Element " << tag << " has L= " << L
                    << ", which is greater than the tolerance\n";
}
