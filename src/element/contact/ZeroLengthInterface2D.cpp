/*
 * Adds separate DOF counts for the secondary and primary nodes to NodeToSegmentContact, and names
 * the group of a node whose count does not fit.
 */
#include "element/contact/ZeroLengthInterface2D.h"

#include "core/ID.h"
#include "core/StandardStream.h"

ZeroLengthInterface2D::ZeroLengthInterface2D(int tag, int nS, int nM, int sDof, int mDof, const ID &nodes,
                                             double Kn, double Kt, double phi)
    : NodeToSegmentContact(tag, 5006, nS, nM, nodes, Kn, Kt, phi), sdof(sDof), mdof(mDof) {}

ZeroLengthInterface2D::ZeroLengthInterface2D()
    : NodeToSegmentContact(0, 5006, 0, 0, ID(0), 0.0, 0.0, 0.0), sdof(2), mdof(2) {}

bool ZeroLengthInterface2D::takeExtras(int a, int b) {
    // Both counts must lie in 2 to 6. They are tested before either is stored, so a refused pair
    // leaves the element unchanged.
    if (a < 2 || b < 2 || a > 6 || b > 6)
        return false;
    sdof = a;
    mdof = b;
    return true;
}

void ZeroLengthInterface2D::reportDofs(int k, int dofs) {
    errorStream << "WARNING ZeroLengthInterface2D::setDomain() - node " << nodeTags(k) << " of element " << getTag()
                << " has " << dofs << " dofs, its group ("
                << (k < numSecondary ? "secondary" : "primary") << " nodes) has " << requiredDofs(k) << "\n";
}
