#include "element/contact/BeamAttachment3D.h"
#include "core/InputRefusal.h"

#include "core/ID.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/contact/BeamSurface3D.h"
#include "element/crdtransf/CrdTransf.h"

int BeamAttachment3D::attach(Domain *theDomain, const ID &nodeTags, int numNodes, CrdTransf &transf, double radius,
                             double tol, int tag, const char *type, Node **nodes, double Q0[3][3]) {
    const int wanted[4] = {6, 6, 3, 3};
    for (int k = 0; k < numNodes; k++) {
        nodes[k] = theDomain->getNode(nodeTags(k));
        if (nodes[k] == nullptr) {
            InputRefusal::missing(type, tag, "node", nodeTags(k));
            return -1;
        }
        if (nodes[k]->getDofCount() != wanted[k]) {
            errorStream << type << "::setDomain() - element " << tag << " node " << nodeTags(k) << " needs "
                        << wanted[k] << " dof, has " << nodes[k]->getDofCount() << "\n";
            return -1;
        }
        if (nodes[k]->getCoordinates().Size() != 3) {
            errorStream << type << "::setDomain() - element " << tag << " node " << nodeTags(k)
                        << " needs 3 coordinates\n";
            return -1;
        }
    }
    const Vector &a = nodes[0]->getCoordinates();
    const Vector &b = nodes[1]->getCoordinates();
    if (a(0) == b(0) && a(1) == b(1) && a(2) == b(2)) {
        errorStream << type << "::setDomain() - element " << tag << ": the beam ends " << nodeTags(0) << " and "
                    << nodeTags(1) << " share the same coordinates\n";
        return -1;
    }
    if (!(radius > 0.0)) {
        errorStream << type << "::setDomain() - element " << tag << ": the radius " << radius
                    << " must be positive\n";
        return -1;
    }
    Vector x(3), y(3), z(3);
    if (transf.initialize(nodes[0], nodes[1]) != 0 || transf.getLocalAxes(x, y, z) != 0) {
        errorStream << type << "::setDomain(): Error initializing coordinate transformation\n";
        return -1;
    }
    for (int i = 0; i < 3; i++) {
        Q0[i][0] = x(i);
        Q0[i][1] = y(i);
        Q0[i][2] = z(i);
    }
    BeamSurface3D trial(radius);
    const int status = trial.start(a, b, nodes[2]->getCoordinates(), Q0, tol, tag, type);
    if (status == BeamSurface3D::SlaveOnCentreline) {
        errorStream << type << "::setDomain() - element " << tag << ": the slave node " << nodeTags(2)
                    << " lies on the beam centreline\n";
        return -1;
    }
    if (status == BeamSurface3D::SingularMetric) {
        errorStream << type << "::setDomain() - element " << tag
                    << ": the surface metric at the slave's projection is singular\n";
        return -1;
    }
    return 0;
}
