/*
 * Passes the constructor arguments on to NodeToSegmentContact and supplies the warning for an
 * unsuitable DOF count; the empty form starts with no nodes and zero stiffnesses.
 */
#include "element/contact/ZeroLengthContactNTS2D.h"

#include "core/ID.h"
#include "core/StandardStream.h"

ZeroLengthContactNTS2D::ZeroLengthContactNTS2D(int tag, int nS, int nM, const ID &nodes, double Kn, double Kt,
                                               double phi)
    : NodeToSegmentContact(tag, 5005, nS, nM, nodes, Kn, Kt, phi) {}

ZeroLengthContactNTS2D::ZeroLengthContactNTS2D() : NodeToSegmentContact(0, 5005, 0, 0, ID(0), 0.0, 0.0, 0.0) {}

void ZeroLengthContactNTS2D::reportDofs(int k, int dofs) {
    errorStream << "WARNING ZeroLengthContactNTS2D::setDomain cannot handle " << dofs << "dofs\n";
}
