#include "element/bearing/SimpleBearing3d.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "material/uniaxial/UniaxialMaterial.h"
#include "recorder/ElementResponse.h"

namespace {
const double machineEps = 2.220446049250313e-16;

// One row of the local-to-basic transformation A (6x12): at most four entries.
struct BasicRow {
    int n;
    int col[4];
    double val[4];
};

// The rows of A for shear-point distances a = s L and b = (1 - s) L from the two nodes.
void basicRows(double a, double b, BasicRow rows[6]) {
    rows[0] = {2, {0, 6, 0, 0}, {-1.0, 1.0, 0.0, 0.0}};
    rows[1] = {4, {1, 7, 5, 11}, {-1.0, 1.0, -a, -b}};
    rows[2] = {4, {2, 8, 4, 10}, {-1.0, 1.0, a, b}};
    rows[3] = {2, {3, 9, 0, 0}, {-1.0, 1.0, 0.0, 0.0}};
    rows[4] = {2, {4, 10, 0, 0}, {-1.0, 1.0, 0.0, 0.0}};
    rows[5] = {2, {5, 11, 0, 0}, {-1.0, 1.0, 0.0, 0.0}};
}
}  // namespace

SimpleBearing3d::SimpleBearing3d(int tag, int classTag, int Nd1, int Nd2, UniaxialMaterial **mats, const Vector &x,
                                 const Vector &y, double sDI, double m)
    : Element(tag, classTag), connectedExternalNodes(2), theNodes{nullptr, nullptr},
      theMaterials{mats[0]->getCopy(), mats[1]->getCopy(), mats[2]->getCopy(), mats[3]->getCopy()}, orientX(x),
      orientY(y), shearDistI(sDI), mass(m), length(0.0), elementLoad(12), theMatrix(12, 12), theVector(12),
      basicVector(6), localVector(12) {
    connectedExternalNodes(0) = Nd1;
    connectedExternalNodes(1) = Nd2;
    std::memset(rot, 0, sizeof(rot));
    std::memset(kb, 0, sizeof(kb));
    std::memset(kbInit, 0, sizeof(kbInit));
    for (int i = 0; i < 3; i++)
        rot[i][i] = 1.0;
    for (int i = 0; i < 6; i++)
        ub[i] = ubdot[i] = qb[i] = 0.0;
    for (double &v : uLocal)
        v = 0.0;
}

SimpleBearing3d::~SimpleBearing3d() {
    for (UniaxialMaterial *m : theMaterials)
        delete m;
}

// Local x along the bearing (node I to J unless given), y made orthogonal to x, z = x cross y.
bool SimpleBearing3d::orient(Node *nodeI, Node *nodeJ, double xl[3], double yl[3], double zl[3], double &len,
                             bool report) {
    const Vector &cI = nodeI->getCoordinates();
    const Vector &cJ = nodeJ->getCoordinates();
    double d[3];
    for (int i = 0; i < 3; i++)
        d[i] = (i < cJ.Size() ? cJ(i) : 0.0) - (i < cI.Size() ? cI(i) : 0.0);
    len = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    bool fromNodes = false;
    if (len > machineEps) {
        if (orientX.Size() == 0)
            fromNodes = true;
        else if (report)
            errorStream << "WARNING " << classTypeName() << "::setUp() - element: " << getTag() << "\n"
                        << "ignoring nodes and using specified local x vector to determine orientation\n";
    }
    if ((!fromNodes && orientX.Size() != 3) || orientY.Size() != 3) {
        errorStream << classTypeName() << "::setUp() - element: " << getTag() << "\n"
                    << "incorrect dimension of orientation vectors\n";
        return false;
    }
    for (int i = 0; i < 3; i++) {
        xl[i] = fromNodes ? d[i] : orientX(i);
        yl[i] = orientY(i);
    }
    // z = x cross y, y = z cross x
    zl[0] = xl[1] * yl[2] - xl[2] * yl[1];
    zl[1] = xl[2] * yl[0] - xl[0] * yl[2];
    zl[2] = xl[0] * yl[1] - xl[1] * yl[0];
    yl[0] = zl[1] * xl[2] - zl[2] * xl[1];
    yl[1] = zl[2] * xl[0] - zl[0] * xl[2];
    yl[2] = zl[0] * xl[1] - zl[1] * xl[0];
    const double nx = std::sqrt(xl[0] * xl[0] + xl[1] * xl[1] + xl[2] * xl[2]);
    const double ny = std::sqrt(yl[0] * yl[0] + yl[1] * yl[1] + yl[2] * yl[2]);
    const double nz = std::sqrt(zl[0] * zl[0] + zl[1] * zl[1] + zl[2] * zl[2]);
    if (!(nx > 0.0 && ny > 0.0 && nz > 0.0) || !std::isfinite(nx * ny * nz)) {
        errorStream << classTypeName() << "::setUp() - element: " << getTag() << "\n"
                    << "invalid orientation vectors\n";
        return false;
    }
    for (int i = 0; i < 3; i++) {
        xl[i] /= nx;
        yl[i] /= ny;
        zl[i] /= nz;
    }
    return true;
}

int SimpleBearing3d::checkSetDomain(Domain *theDomain) {
    Node *nI = theDomain->getNode(connectedExternalNodes(0));
    Node *nJ = theDomain->getNode(connectedExternalNodes(1));
    if (nI == nullptr || nJ == nullptr) {
        errorStream << "WARNING " << classTypeName() << "::setDomain() - Nd" << (nI == nullptr ? 1 : 2) << ": "
                    << connectedExternalNodes(nI == nullptr ? 0 : 1) << " does not exist in the model for "
                    << classTypeName() << " ele: " << getTag() << "\n";
        return -1;
    }
    for (int k = 0; k < 2; k++) {
        Node *n = k == 0 ? nI : nJ;
        if (n->getDofCount() != 6) {
            errorStream << classTypeName() << "::setDomain() - node " << k + 1 << ": " << connectedExternalNodes(k)
                        << " has incorrect number of DOF (not 6)\n";
            return -1;
        }
    }
    double xl[3], yl[3], zl[3], len;
    return orient(nI, nJ, xl, yl, zl, len, false) ? 0 : -1;
}

void SimpleBearing3d::setDomain(Domain *theDomain) {
    if (theDomain == nullptr) {
        theNodes[0] = theNodes[1] = nullptr;
        return;
    }
    if (checkSetDomain(theDomain) != 0)
        return;
    theNodes[0] = theDomain->getNode(connectedExternalNodes(0));
    theNodes[1] = theDomain->getNode(connectedExternalNodes(1));
    DomainComponent::setDomain(theDomain);
    setUp();
}

void SimpleBearing3d::setUp() {
    double xl[3], yl[3], zl[3];
    if (!orient(theNodes[0], theNodes[1], xl, yl, zl, length, true))
        return;
    if (orientX.Size() == 0) {
        // the axis taken from the nodes becomes the element's local x
        const Vector &cI = theNodes[0]->getCoordinates();
        const Vector &cJ = theNodes[1]->getCoordinates();
        orientX.resize(3);
        for (int i = 0; i < 3; i++)
            orientX(i) = cJ(i) - cI(i);
    }
    for (int i = 0; i < 3; i++) {
        orientY(i) = yl[i];
        rot[0][i] = xl[i];
        rot[1][i] = yl[i];
        rot[2][i] = zl[i];
    }
}

void SimpleBearing3d::formBasic() {
    // nodal trial values to local (the rotation per 3-block) and basic coordinates
    double vLocal[12];
    for (int n = 0; n < 2; n++) {
        const Vector &d = theNodes[n]->getTrialDisp();
        const Vector &v = theNodes[n]->getTrialVel();
        for (int b = 0; b < 6; b += 3)
            for (int i = 0; i < 3; i++) {
                uLocal[6 * n + b + i] = rot[i][0] * d(b) + rot[i][1] * d(b + 1) + rot[i][2] * d(b + 2);
                vLocal[6 * n + b + i] = rot[i][0] * v(b) + rot[i][1] * v(b + 1) + rot[i][2] * v(b + 2);
            }
    }
    const double a = shearDistI * length, b = (1.0 - shearDistI) * length;
    for (int k = 0; k < 6; k++) {
        ub[k] = uLocal[k + 6] - uLocal[k];
        ubdot[k] = vLocal[k + 6] - vLocal[k];
    }
    ub[1] += -a * uLocal[5] - b * uLocal[11];
    ub[2] += a * uLocal[4] + b * uLocal[10];
    ubdot[1] += -a * vLocal[5] - b * vLocal[11];
    ubdot[2] += a * vLocal[4] + b * vLocal[10];
}

void SimpleBearing3d::updateRocking() {
    for (int k = 3; k < 6; k++) {
        UniaxialMaterial *m = theMaterials[k - 2];
        m->setTrialStrain(ub[k], ubdot[k]);
        qb[k] = m->getStress();
        kb[k][k] = m->getTangent();
    }
}

// kl = A^T k A, visiting only the non-zero entries of A and k.
void SimpleBearing3d::basicToLocal(const double k[6][6], double kl[12][12]) {
    BasicRow rows[6];
    basicRows(shearDistI * length, (1.0 - shearDistI) * length, rows);
    std::memset(kl, 0, sizeof(double) * 144);
    for (int r = 0; r < 6; r++)
        for (int c = 0; c < 6; c++) {
            const double krc = k[r][c];
            if (krc == 0.0)
                continue;
            const BasicRow &R = rows[r], &C = rows[c];
            for (int i = 0; i < R.n; i++) {
                const double ak = R.val[i] * krc;
                double *row = kl[R.col[i]];
                for (int j = 0; j < C.n; j++)
                    row[C.col[j]] += ak * C.val[j];
            }
        }
}

// K = T^T kl T, T block-diagonal of four copies of the node rotation.
void SimpleBearing3d::localToGlobal(const double kl[12][12], Matrix &K) {
    double tmp[12][12];
    for (int i = 0; i < 12; i++)
        for (int nb = 0; nb < 12; nb += 3)
            for (int c = 0; c < 3; c++)
                tmp[i][nb + c] = kl[i][nb] * rot[0][c] + kl[i][nb + 1] * rot[1][c] + kl[i][nb + 2] * rot[2][c];
    for (int nb = 0; nb < 12; nb += 3)
        for (int r = 0; r < 3; r++)
            for (int J = 0; J < 12; J++)
                K(nb + r, J) = rot[0][r] * tmp[nb][J] + rot[1][r] * tmp[nb + 1][J] + rot[2][r] * tmp[nb + 2][J];
}

const Matrix &SimpleBearing3d::getTangentStiff() {
    double kl[12][12];
    basicToLocal(kb, kl);
    addGeometricTangent(kl);
    localToGlobal(kl, theMatrix);
    return theMatrix;
}

const Matrix &SimpleBearing3d::getInitialStiff() {
    double kl[12][12];
    basicToLocal(kbInit, kl);
    localToGlobal(kl, theMatrix);
    return theMatrix;
}

void SimpleBearing3d::basicDamping(const double cb[6], Matrix &C) {
    double c[6][6];
    std::memset(c, 0, sizeof(c));
    for (int i = 0; i < 6; i++)
        c[i][i] = cb[i];
    double cl[12][12];
    basicToLocal(c, cl);
    localToGlobal(cl, C);
}

const Matrix &SimpleBearing3d::getMass() {
    theMatrix.Zero();
    if (mass != 0.0) {
        const double m = 0.5 * mass;
        for (int i : {0, 1, 2, 6, 7, 8})
            theMatrix(i, i) = m;
    }
    return theMatrix;
}

void SimpleBearing3d::clearLoads() { elementLoad.Zero(); }

int SimpleBearing3d::addLoad(ElementalLoad *, double) {
    errorStream << classTypeName() << "::addLoad() - load type unknown for element: " << getTag() << "\n";
    return -1;
}

int SimpleBearing3d::addInertiaLoadToUnbalance(const Vector &accel) {
    if (mass == 0.0)
        return 0;
    const Vector &Raccel1 = theNodes[0]->getRV(accel);
    const Vector &Raccel2 = theNodes[1]->getRV(accel);
    if (Raccel1.Size() != 6 || Raccel2.Size() != 6) {
        errorStream << classTypeName() << "::addInertiaLoadToUnbalance() - "
                    << "matrix and vector sizes are incompatible\n";
        return -1;
    }
    const double m = 0.5 * mass;
    for (int j = 0; j < 3; j++) {
        elementLoad(j) -= m * Raccel1(j);
        elementLoad(j + 6) -= m * Raccel2(j);
    }
    return 0;
}

// ql = A^T qb plus the class's second-order terms.
void SimpleBearing3d::localForce(double ql[12]) {
    const double a = shearDistI * length, b = (1.0 - shearDistI) * length;
    for (int k = 0; k < 6; k++) {
        ql[k] = -qb[k];
        ql[k + 6] = qb[k];
    }
    ql[5] -= a * qb[1];
    ql[11] -= b * qb[1];
    ql[4] += a * qb[2];
    ql[10] += b * qb[2];
    addGeometricForce(ql);
}

const Vector &SimpleBearing3d::getResistingForce() {
    double ql[12];
    localForce(ql);
    for (int nb = 0; nb < 12; nb += 3)
        for (int i = 0; i < 3; i++)
            theVector(nb + i) =
                rot[0][i] * ql[nb] + rot[1][i] * ql[nb + 1] + rot[2][i] * ql[nb + 2] - elementLoad(nb + i);
    return theVector;
}

const Vector &SimpleBearing3d::getResistingForceIncInertia() {
    getResistingForce();
    if (addsRayleighForces() && (alphaM != 0.0 || betaK != 0.0 || betaK0 != 0.0 || betaKc != 0.0))
        theVector += getDampingForces();
    if (mass != 0.0) {
        const Vector &a1 = theNodes[0]->getTrialAccel();
        const Vector &a2 = theNodes[1]->getTrialAccel();
        const double m = 0.5 * mass;
        for (int j = 0; j < 3; j++) {
            theVector(j) += m * a1(j);
            theVector(j + 6) += m * a2(j);
        }
    }
    return theVector;
}

// This program has no channel layer: nothing can be sent or received.
int SimpleBearing3d::sendSelf(int, Channel &) {
    errorStream << classTypeName() << "::sendSelf() - failed to send data\n";
    return -1;
}

int SimpleBearing3d::recvSelf(int, Channel &, FEM_ObjectBroker &) {
    errorStream << classTypeName() << "::recvSelf() - failed to receive data\n";
    return -1;
}

void SimpleBearing3d::printMaterials(TVL_Stream &s) {
    s << "  Material ux: " << theMaterials[0]->getTag() << "\n";
    s << "  Material rx: " << theMaterials[1]->getTag() << "\n";
    s << "  Material ry: " << theMaterials[2]->getTag() << "\n";
    s << "  Material rz: " << theMaterials[3]->getTag() << "\n";
}

void SimpleBearing3d::Print(TVL_Stream &s, int flag) {
    if (flag != 0)
        return;
    s << "Element: " << getTag() << "  type: " << classTypeName() << "  iNode: " << connectedExternalNodes(0)
      << "  jNode: " << connectedExternalNodes(1) << "\n";
    printOwn(s);
    if (theNodes[0] != nullptr)
        s << "  resisting force: " << getResistingForce() << "\n";
}

Response *SimpleBearing3d::setResponse(const char **argv, int argc, TVL_Stream &output) {
    Response *theResponse = nullptr;
    output.tag("ElementOutput");
    output.attr("eleType", classTypeName());
    output.attr("eleTag", getTag());
    output.attr("node1", connectedExternalNodes(0));
    output.attr("node2", connectedExternalNodes(1));
    auto is = [&](const char *w) { return std::strcmp(argv[0], w) == 0; };
    auto labels = [&](std::initializer_list<const char *> names) {
        for (const char *n : names)
            output.tag("ResponseType", n);
    };
    if (argc > 0) {
        if (is("force") || is("forces") || is("globalForce") || is("globalForces")) {
            labels({"Px_1", "Py_1", "Pz_1", "Mx_1", "My_1", "Mz_1", "Px_2", "Py_2", "Pz_2", "Mx_2", "My_2", "Mz_2"});
            theResponse = new ElementResponse(this, 1, Vector(12));
        } else if (is("localForce") || is("localForces")) {
            labels({"N_ 1", "Vy_1", "Vz_1", "T_1", "My_1", "Tz_1", "N_2", "Py_2", "Pz_2", "T_2", "My_2", "Mz_2"});
            theResponse = new ElementResponse(this, 2, Vector(12));
        } else if (is("basicForce") || is("basicForces")) {
            labels({"qb1", "qb2", "qb3", "qb4", "qb5", "qb6"});
            theResponse = new ElementResponse(this, 3, Vector(6));
        } else if (is("localDisplacement") || is("localDisplacements")) {
            labels({"ux_1", "uy_1", "uz_1", "rx_1", "ry_1", "rz_1", "ux_2", "uy_2", "uz_2", "rx_2", "ry_2", "rz_2"});
            theResponse = new ElementResponse(this, 4, Vector(12));
        } else if (is("deformation") || is("deformations") || is("basicDeformation") || is("basicDeformations") ||
                   is("basicDisplacement") || is("basicDisplacements")) {
            labels({"ub1", "ub2", "ub3", "ub4", "ub5", "ub6"});
            theResponse = new ElementResponse(this, 5, Vector(6));
        } else if (is("material") && argc > 2) {
            const int n = std::atoi(argv[1]);
            if (n >= 1 && n <= 4)
                theResponse = theMaterials[n - 1]->setResponse(argv + 2, argc - 2, output);
        }
    }
    output.endTag();
    return theResponse;
}

int SimpleBearing3d::getResponse(int responseID, Information &eleInfo) {
    switch (responseID) {
    case 1:
        return eleInfo.setVector(getResistingForce());
    case 2: {
        double ql[12];
        localForce(ql);
        for (int i = 0; i < 12; i++)
            localVector(i) = ql[i];
        return eleInfo.setVector(localVector);
    }
    case 3:
        for (int i = 0; i < 6; i++)
            basicVector(i) = qb[i];
        return eleInfo.setVector(basicVector);
    case 4:
        for (int i = 0; i < 12; i++)
            localVector(i) = uLocal[i];
        return eleInfo.setVector(localVector);
    case 5:
        for (int i = 0; i < 6; i++)
            basicVector(i) = ub[i];
        return eleInfo.setVector(basicVector);
    default:
        return -1;
    }
}
