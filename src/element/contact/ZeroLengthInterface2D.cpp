#include "element/contact/ZeroLengthInterface2D.h"

#include "core/StandardStream.h"

ZeroLengthInterface2D::ZeroLengthInterface2D(int tag, int nS, int nM, int sDof, int mDof, const ID &nodes,
                                             double Kn, double Kt, double phi)
    : NodeToSegmentContact(tag, 5006, nS, nM, nodes, Kn, Kt, phi), sdof(sDof), mdof(mDof) {}

void ZeroLengthInterface2D::reportDofs(int k, int dofs) {
    errorStream << "WARNING ZeroLengthInterface2D::setDomain() - node " << nodeTags(k) << " of element " << getTag()
                << " has " << dofs << " dofs, its group ("
                << (k < numSecondary ? "secondary" : "primary") << " nodes) has " << requiredDofs(k) << "\n";
}
