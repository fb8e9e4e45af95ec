/*
 * Supplies elmt02 with a two-node bar: the constructor sizes fElement for three data values, two
 * nodes and no history, and checkSetDomain rejects bad geometry once the base checks pass.
 */
#include "element/routine/fElmt02.h"

#include <cmath>

#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "domain/Node.h"

fElmt02::fElmt02(int tag, int Nd1, int Nd2, double A, double E, double rho) : fElement(tag, 2, 2, 3, 2, 2, 2, 0, 0) {
    data[0] = A;
    data[1] = E;
    data[2] = rho;
    connectedNodes(0) = Nd1;
    connectedNodes(1) = Nd2;
}

fElmt02::~fElmt02() = default;

int fElmt02::checkSetDomain(Domain *theDomain) {
    if (fElement::checkSetDomain(theDomain) != 0)
        return -1;
    Node *end1 = theDomain->getNode(connectedNodes(0));
    Node *end2 = theDomain->getNode(connectedNodes(1));
    if (end1 == nullptr || end2 == nullptr)
        return 0;  // the Domain reports missing nodes itself
    const Vector &X1 = end1->getCoordinates();
    const Vector &X2 = end2->getCoordinates();
    // Size is tested first because X(1) is read next. The axial stiffness E A / L divides by this
    // length, so coincident ends must stop here.
    if (X1.Size() < 2 || X2.Size() < 2 || std::hypot(X2(0) - X1(0), X2(1) - X1(1)) == 0.0) {
        errorStream << "WARNING fElmt02 " << getTag() << " - the bar has zero length\n";
        return -1;
    }
    return 0;
}
