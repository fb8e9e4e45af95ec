#include "element/truss_zerolength_joint/CoupledZeroLength.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "material/uniaxial/UniaxialMaterial.h"
#include "recorder/ElementResponse.h"

namespace {
struct CoupledZeroLengthWork {
    Matrix K2{2, 2}, K4{4, 4}, K6{6, 6}, K12{12, 12};
    Vector P2{2}, P4{4}, P6{6}, P12{12};
    Matrix &matrix(int n) { return n == 2 ? K2 : n == 4 ? K4 : n == 6 ? K6 : K12; }
    Vector &vector(int n) { return n == 2 ? P2 : n == 4 ? P4 : n == 6 ? P6 : P12; }
};
CoupledZeroLengthWork &work() {
    static CoupledZeroLengthWork w;
    return w;
}

// element DOF count for (dimension, node ndf), 0 when unsupported
int dofCountFor(int dimension, int ndf) {
    if (dimension == 1 && ndf == 1)
        return 2;
    if (dimension == 2 && ndf == 2)
        return 4;
    if ((dimension == 2 && ndf == 3) || (dimension == 3 && ndf == 3))
        return 6;
    if (dimension == 3 && ndf == 6)
        return 12;
    return 0;
}
}  // namespace

CoupledZeroLength::CoupledZeroLength(int tag, int Nd1, int Nd2, UniaxialMaterial &material, int direction1,
                                     int direction2, int doRayleigh)
    : Element(tag, 5007), connectedExternalNodes(2), dimension(0), numDOF(0), useRayleighDamping(doRayleigh),
      theMatrix(nullptr), theVector(nullptr), theMaterial(nullptr), dirn1(direction1), dirn2(direction2), dX(0.0),
      dY(0.0), fX(0.0), fY(0.0), d0(nullptr), v0(nullptr), valid(true) {
    theNodes[0] = theNodes[1] = nullptr;
    connectedExternalNodes(0) = Nd1;
    connectedExternalNodes(1) = Nd2;
    theMaterial = material.getCopy();
    if (theMaterial == nullptr) {
        errorStream << "FATAL CoupledZeroLength::CoupledZeroLength - failed to create a 1d  material\n";
        valid = false;
    }
    if (dirn1 < 0 || dirn1 > 5 || dirn2 < 0 || dirn2 > 5) {
        errorStream << "FATAL: CoupledZeroLength::CoupledZeroLength - invalid diection\n";
        valid = false;
    }
}

CoupledZeroLength::CoupledZeroLength()
    : Element(0, 5007), connectedExternalNodes(2), dimension(0), numDOF(0), useRayleighDamping(0), theMatrix(nullptr),
      theVector(nullptr), theMaterial(nullptr), dirn1(0), dirn2(0), dX(0.0), dY(0.0), fX(0.0), fY(0.0), d0(nullptr),
      v0(nullptr), valid(false) {
    theNodes[0] = theNodes[1] = nullptr;
}

CoupledZeroLength::~CoupledZeroLength() {
    delete theMaterial;
    delete[] d0;
    delete[] v0;
}

int CoupledZeroLength::checkSetDomain(Domain *theDomain) {
    Node *end1 = theDomain->getNode(connectedExternalNodes(0));
    Node *end2 = theDomain->getNode(connectedExternalNodes(1));
    if (end1 == nullptr || end2 == nullptr) {
        if (end1 != nullptr)
            errorStream << "WARNING CoupledZeroLength::setDomain() - Nd2: " << connectedExternalNodes(1);
        else
            errorStream << "WARNING CoupledZeroLength::setDomain() - Nd1: " << connectedExternalNodes(0);
        errorStream << " does not exist in ";
        errorStream << "model for CoupledZeroLength ele: " << getTag() << "\n";
        return -1;
    }
    const int dofNd1 = end1->getDofCount();
    if (dofNd1 != end2->getDofCount()) {
        errorStream << "WARNING CoupledZeroLength::setDomain(): nodes " << connectedExternalNodes(0) << " and "
                    << connectedExternalNodes(1) << "have differing dof at ends for CoupledZeroLength " << getTag()
                    << "\n";
        return -1;
    }
    const Vector &x1 = end1->getCoordinates();
    const Vector &x2 = end2->getCoordinates();
    const int dim = x1.Size();
    double L2 = 0.0, n1 = 0.0, n2 = 0.0;
    for (int i = 0; i < x1.Size() && i < x2.Size(); i++) {
        L2 += (x2(i) - x1(i)) * (x2(i) - x1(i));
        n1 += x1(i) * x1(i);
        n2 += x2(i) * x2(i);
    }
    const double L = std::sqrt(L2);
    if (L > 1e-6 * std::sqrt(n1 > n2 ? n1 : n2)) {
        errorStream << "WARNING CoupledZeroLength::setDomain(): Element " << getTag() << " has L= " << L
                    << ", which is greater than the tolerance\n";
        return -1;
    }
    if (dofCountFor(dim, dofNd1) == 0) {
        errorStream << "WARNING CoupledZeroLength::setDomain cannot handle " << dofNd1 << "dofs at nodes in " << dim
                    << " d problem\n";
        return -1;
    }
    if (dirn1 >= dofNd1 || dirn2 >= dofNd1) {
        errorStream << "WARNING CoupledZeroLength::setDomain(): direction " << (dirn1 >= dofNd1 ? dirn1 : dirn2) + 1
                    << " beyond the " << dofNd1 << " dofs of the nodes of CoupledZeroLength " << getTag() << "\n";
        return -1;
    }
    return 0;
}

void CoupledZeroLength::setDomain(Domain *theDomain) {
    if (theDomain == nullptr) {
        theNodes[0] = theNodes[1] = nullptr;
        return;
    }
    theNodes[0] = theNodes[1] = nullptr;
    if (!valid || checkSetDomain(theDomain) != 0) {
        // unusable: zero matrices (the parser refuses such elements first)
        numDOF = 2;
        theMatrix = &work().matrix(2);
        theVector = &work().vector(2);
        return;
    }
    theNodes[0] = theDomain->getNode(connectedExternalNodes(0));
    theNodes[1] = theDomain->getNode(connectedExternalNodes(1));
    const int ndf = theNodes[0]->getDofCount();
    dimension = theNodes[0]->getCoordinates().Size();
    numDOF = dofCountFor(dimension, ndf);
    theMatrix = &work().matrix(numDOF);
    theVector = &work().vector(numDOF);
    DomainComponent::setDomain(theDomain);

    // the nodes' response when the element joins is its unstrained state
    const Vector &disp1 = theNodes[0]->getTrialDisp();
    const Vector &disp2 = theNodes[1]->getTrialDisp();
    const Vector &vel1 = theNodes[0]->getTrialVel();
    const Vector &vel2 = theNodes[1]->getTrialVel();
    bool du = false, dv = false;
    for (int i = 0; i < ndf; i++) {
        du = du || disp2(i) - disp1(i) != 0.0;
        dv = dv || vel2(i) - vel1(i) != 0.0;
    }
    if (du) {
        delete[] d0;
        d0 = new double[ndf];
        for (int i = 0; i < ndf; i++)
            d0[i] = disp2(i) - disp1(i);
    }
    if (dv) {
        delete[] v0;
        v0 = new double[ndf];
        for (int i = 0; i < ndf; i++)
            v0[i] = vel2(i) - vel1(i);
    }
}

int CoupledZeroLength::commitState() {
    int retVal = Element::commitState();
    if (retVal != 0)
        errorStream << "CoupledZeroLength::commitState () - failed in base class";
    retVal += theMaterial->commitState();
    const double e = theMaterial->getStrain();
    const double s = theMaterial->getStress();
    if (e != 0.0 && s != 0.0) {
        fX = s * dX / e;
        fY = s * dY / e;
    }
    return retVal;
}

int CoupledZeroLength::revertToLastCommit() { return theMaterial->revertToLastCommit(); }

int CoupledZeroLength::revertToStart() {
    fX = fY = 0.0;
    return theMaterial->revertToStart();
}

int CoupledZeroLength::update() {
    if (theNodes[0] == nullptr)
        return 0;
    const Vector &disp1 = theNodes[0]->getTrialDisp();
    const Vector &disp2 = theNodes[1]->getTrialDisp();
    const Vector &vel1 = theNodes[0]->getTrialVel();
    const Vector &vel2 = theNodes[1]->getTrialVel();
    const double du1 = disp2(dirn1) - disp1(dirn1) - (d0 != nullptr ? d0[dirn1] : 0.0);
    const double du2 = disp2(dirn2) - disp1(dirn2) - (d0 != nullptr ? d0[dirn2] : 0.0);
    const double dv1 = vel2(dirn1) - vel1(dirn1) - (v0 != nullptr ? v0[dirn1] : 0.0);
    const double dv2 = vel2(dirn2) - vel1(dirn2) - (v0 != nullptr ? v0[dirn2] : 0.0);
    const double rate = std::sqrt(dv1 * dv1 + dv2 * dv2);
    dX = du1;
    dY = du2;
    double strain = std::sqrt(dX * dX + dY * dY);
    if ((dX < 0.0 || dY < 0.0) && dX + dY < 0.0)
        strain = -strain;
    return theMaterial->setTrialStrain(strain, rate);
}

void CoupledZeroLength::fillDirections(Matrix &K, double k) const {
    const int n = numDOF / 2;
    for (int d : {dirn1, dirn2}) {
        K(d, d) = k;
        K(n + d, n + d) = k;
        K(d, n + d) = -k;
        K(n + d, d) = -k;
    }
}

const Matrix &CoupledZeroLength::getTangentStiff() {
    Matrix &K = *theMatrix;
    K.Zero();
    if (theNodes[0] != nullptr)
        fillDirections(K, theMaterial->getTangent());
    return K;
}

const Matrix &CoupledZeroLength::getInitialStiff() {
    Matrix &K = *theMatrix;
    K.Zero();
    if (theNodes[0] != nullptr)
        fillDirections(K, theMaterial->getInitialTangent());
    return K;
}

const Matrix &CoupledZeroLength::getDampMatrix() {
    Matrix &C = *theMatrix;
    C.Zero();
    if (theNodes[0] == nullptr)
        return C;
    if (useRayleighDamping == 1) {
        const Matrix &rayleigh = Element::getDampMatrix();  // formed in the base pool
        C = rayleigh;
    }
    const double eta = theMaterial->getDampingTangent();
    const int n = numDOF / 2;
    for (int d : {dirn1, dirn2}) {
        C(d, d) += eta;
        C(n + d, n + d) += eta;
        C(d, n + d) -= eta;
        C(n + d, d) -= eta;
    }
    return C;
}

const Matrix &CoupledZeroLength::getMass() {
    theMatrix->Zero();
    return *theMatrix;
}

int CoupledZeroLength::addLoad(ElementalLoad *, double) {
    errorStream << "CoupledZeroLength::addLoad - load type unknown for truss with tag: " << getTag() << "\n";
    return -1;
}

const Vector &CoupledZeroLength::getResistingForce() {
    Vector &P = *theVector;
    P.Zero();
    if (theNodes[0] == nullptr)
        return P;
    const double s = theMaterial->getStress();
    const double e = theMaterial->getStrain();
    double fx, fy;
    if (e != 0.0) {
        fx = dX / e * s;
        fy = dY / e * s;
    } else {
        const double g = std::sqrt(fX * fX + fY * fY);
        if (g != 0.0) {
            fx = fX / g * s;
            fy = fY / g * s;
        } else {
            fx = fy = s;
        }
    }
    const int n = numDOF / 2;
    P(dirn1) = -fx;
    P(n + dirn1) = fx;
    P(dirn2) = -fy;
    P(n + dirn2) = fy;
    return P;
}

const Vector &CoupledZeroLength::getResistingForceIncInertia() {
    getResistingForce();
    Vector &P = *theVector;
    if (useRayleighDamping == 1 && (alphaM != 0.0 || betaK != 0.0 || betaK0 != 0.0 || betaKc != 0.0)) {
        const Vector &damp = getDampingForces();  // formed in the base pools
        P.addVector(1.0, damp, 1.0);
    }
    return P;
}

int CoupledZeroLength::sendSelf(int, Channel &) { return -1; }

int CoupledZeroLength::recvSelf(int, Channel &, FEM_ObjectBroker &) { return -1; }

void CoupledZeroLength::Print(TVL_Stream &s, int flag) {
    if (flag == 0) {
        s << "Element: " << getTag();
        s << " type: CoupledZeroLength  iNode: " << connectedExternalNodes(0);
        s << " jNode: " << connectedExternalNodes(1) << "\n";
        if (theMaterial != nullptr) {
            s << "\tMaterial1d, tag: " << theMaterial->getTag();
            theMaterial->Print(s, 0);
        }
    } else if (flag == 1) {
        s << getTag() << "  " << (theMaterial != nullptr ? theMaterial->getStrain() : 0.0) << "  ";
    }
}

Response *CoupledZeroLength::setResponse(const char **argv, int argc, TVL_Stream &output) {
    Response *theResponse = nullptr;
    output.tag("ElementOutput");
    output.attr("eleType", "CoupledZeroLength");
    output.attr("eleTag", getTag());
    output.attr("node1", connectedExternalNodes(0));
    output.attr("node2", connectedExternalNodes(1));
    if (argc > 0 && theMaterial != nullptr) {
        const char *w = argv[0];
        if (strcmp(w, "force") == 0 || strcmp(w, "forces") == 0 || strcmp(w, "globalForces") == 0 ||
            strcmp(w, "globalforces") == 0) {
            const int n = numDOF / 2;
            char text[32];
            for (int i = 1; i <= n; i++) {
                snprintf(text, sizeof(text), "P1_%d", i);
                output.tag("ResponseType", text);
            }
            for (int i = 1; i <= n; i++) {
                snprintf(text, sizeof(text), "P2_%d", i);
                output.tag("ResponseType", text);
            }
            theResponse = new ElementResponse(this, 1, Vector(numDOF));
        } else if (strcmp(w, "material") == 0 && argc > 1) {
            theResponse = theMaterial->setResponse(argv + 1, argc - 1, output);
        }
    }
    output.endTag();
    return theResponse;
}

int CoupledZeroLength::getResponse(int responseID, Information &eleInfo) {
    if (responseID == 1)
        return eleInfo.setVector(getResistingForce());
    return -1;
}

int CoupledZeroLength::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc <= 0 || theMaterial == nullptr)
        return -1;
    if (strcmp(argv[0], "material") != 0)
        return theMaterial->setParameter(argv, argc, param);
    if (argc <= 1)
        return -1;
    return theMaterial->setParameter(argv + 1, argc - 1, param);
}
