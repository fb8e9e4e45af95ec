#include "element/truss_zerolength_joint/CorotTruss.h"

#include <cmath>
#include <cstring>

#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "domain/Parameter.h"
#include "material/uniaxial/UniaxialMaterial.h"
#include "recorder/ElementResponse.h"

namespace {
struct CorotTrussWork {
    Matrix kl{3, 3};
    Matrix kg{3, 3};
};
CorotTrussWork &work() {
    static CorotTrussWork w;
    return w;
}
}  // namespace

CorotTruss::CorotTruss(int tag, int classTag, int dim, int nd1, int nd2, double r)
    : Element(tag, classTag), name("CorotTruss"), valid(true), theMaterial(nullptr), connectedExternalNodes(2),
      numDOF(0), dimension(dim), Lo(0.0), Ln(0.0), A(0.0), rho(r), R(3, 3) {
    connectedExternalNodes(0) = nd1;
    connectedExternalNodes(1) = nd2;
    theNodes[0] = theNodes[1] = nullptr;
    for (int i = 0; i < 3; i++)
        d21[i] = r21[i] = 0.0;
}

CorotTruss::CorotTruss(int tag, int dim, int nd1, int nd2, UniaxialMaterial &mat, double a, double r)
    : CorotTruss(tag, 4003, dim, nd1, nd2, r) {
    A = a;
    theMaterial = mat.getCopy();
    if (theMaterial == nullptr) {
        errorStream << "CorotTruss::CorotTruss - " << tag << "failed to get a copy of material with tag "
                    << mat.getTag() << "\n";
        valid = false;
    }
}

CorotTruss::CorotTruss() : CorotTruss(0, 4003, 0, 0, 0, 0.0) { valid = false; }

CorotTruss::~CorotTruss() { delete theMaterial; }

int CorotTruss::setNodes(Domain *theDomain, bool join) {
    Node *nodes[2];
    for (int k = 0; k < 2; k++) {
        nodes[k] = theDomain->getNode(connectedExternalNodes(k));
        if (nodes[k] == nullptr) {
            errorStream << name << "::setDomain() - " << name << " " << getTag() << " node "
                        << connectedExternalNodes(k) << "does not exist in the model \n";
            return -1;
        }
    }
    const int dofNd1 = nodes[0]->getDofCount();
    const int dofNd2 = nodes[1]->getDofCount();
    if (dofNd1 != dofNd2) {
        errorStream << "WARNING " << name << "::setDomain(): nodes " << connectedExternalNodes(0) << " and "
                    << connectedExternalNodes(1) << "have differing dof at ends for " << name << " " << getTag()
                    << "\n";
        return -1;
    }
    // allowed (dimension, ndf) pairs: translations first at each node
    const bool ok = (dimension == 1 && dofNd1 == 1) || (dimension == 2 && (dofNd1 == 2 || dofNd1 == 3)) ||
                    (dimension == 3 && (dofNd1 == 3 || dofNd1 == 6));
    if (!ok) {
        errorStream << " " << name << "::setDomain -- nodal DOF " << dofNd1 << " not compatible with element\n";
        return -1;
    }
    const Vector &x1 = nodes[0]->getCoordinates();
    const Vector &x2 = nodes[1]->getCoordinates();
    double dx[3] = {0.0, 0.0, 0.0};
    for (int i = 0; i < dimension; i++)
        dx[i] = x2(i) - x1(i);
    const double L = std::sqrt(dx[0] * dx[0] + dx[1] * dx[1] + dx[2] * dx[2]);
    if (L == 0.0) {
        errorStream << "WARNING " << name << "::setDomain() - " << name << " " << getTag() << " has zero length\n";
        return -1;
    }
    if (!join)
        return 0;
    theNodes[0] = nodes[0];
    theNodes[1] = nodes[1];
    numDOF = 2 * dofNd1;
    theMatrix = Matrix(numDOF, numDOF);
    theVector = Vector(numDOF);
    appliedLoad = Vector(numDOF);
    DomainComponent::setDomain(theDomain);
    Lo = Ln = L;
    d21[0] = Lo;
    d21[1] = d21[2] = 0.0;
    R.Zero();
    for (int i = 0; i < 3; i++)
        R(0, i) = dx[i] / Lo;
    if (std::fabs(R(0, 0)) > 0.0) {
        R(1, 0) = -R(0, 1);
        R(1, 1) = R(0, 0);
        R(1, 2) = 0.0;
        R(2, 0) = -R(0, 2) * R(0, 0);
        R(2, 1) = -R(0, 2) * R(0, 1);
        R(2, 2) = R(0, 0) * R(0, 0) + R(0, 1) * R(0, 1);
    } else {
        R(1, 0) = 0.0;
        R(1, 1) = -R(0, 2);
        R(1, 2) = R(0, 1);
        R(2, 0) = 1.0;
        R(2, 1) = 0.0;
        R(2, 2) = 0.0;
    }
    for (int row = 1; row < 3; row++) {
        double n = 0.0;
        for (int j = 0; j < 3; j++)
            n += R(row, j) * R(row, j);
        n = std::sqrt(n);
        for (int j = 0; j < 3; j++)
            R(row, j) /= n;
    }
    return 0;
}

int CorotTruss::checkSetDomain(Domain *theDomain) { return valid ? setNodes(theDomain, false) : -1; }

void CorotTruss::setDomain(Domain *theDomain) {
    if (theDomain == nullptr) {
        theNodes[0] = theNodes[1] = nullptr;
        Lo = Ln = 0.0;
        return;
    }
    if (!valid || setNodes(theDomain, true) != 0) {
        numDOF = 0;
        return;
    }
}

int CorotTruss::commitState() {
    if (Element::commitState() != 0)
        errorStream << name << "::commitState () - failed in base class\n";
    return commitLaw();
}

int CorotTruss::revertToLastCommit() { return revertLawToLastCommit(); }

int CorotTruss::revertToStart() { return revertLawToStart(); }

int CorotTruss::update() {
    if (Lo == 0.0)
        return -1;
    const Vector &u1 = theNodes[0]->getTrialDisp();
    const Vector &u2 = theNodes[1]->getTrialDisp();
    const Vector &w1 = theNodes[0]->getTrialVel();
    const Vector &w2 = theNodes[1]->getTrialVel();
    d21[0] = Lo;
    d21[1] = d21[2] = 0.0;
    r21[0] = r21[1] = r21[2] = 0.0;
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < dimension; j++) {
            d21[i] += R(i, j) * (u2(j) - u1(j));
            r21[i] += R(i, j) * (w2(j) - w1(j));
        }
    Ln = std::sqrt(d21[0] * d21[0] + d21[1] * d21[1] + d21[2] * d21[2]);
    if (Ln == 0.0)
        return -1;  // the bar collapsed onto a point: no direction
    const double strain = (Ln - Lo) / Lo;
    const double rate = (d21[0] * r21[0] + d21[1] * r21[1] + d21[2] * r21[2]) / Ln / Lo;
    return setAxialStrain(strain, rate);
}

void CorotTruss::assemble(const Matrix &kl) {
    Matrix &kg = work().kg;
    // kg = R^T kl R
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) {
            double sum = 0.0;
            for (int a = 0; a < 3; a++)
                for (int b = 0; b < 3; b++)
                    sum += R(a, i) * kl(a, b) * R(b, j);
            kg(i, j) = sum;
        }
    theMatrix.Zero();
    const int n = numDOF / 2;
    for (int i = 0; i < dimension; i++)
        for (int j = 0; j < dimension; j++) {
            theMatrix(i, j) = theMatrix(n + i, n + j) = kg(i, j);
            theMatrix(i, n + j) = theMatrix(n + i, j) = -kg(i, j);
        }
}

const Matrix &CorotTruss::getTangentStiff() {
    if (numDOF == 0 || Ln == 0.0) {
        theMatrix.Zero();
        return theMatrix;
    }
    Matrix &kl = work().kl;
    const double q = axialForce();
    const double EA = axialStiffness();
    const double c = EA / (Ln * Ln * Lo);
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            kl(i, j) = c * d21[i] * d21[j] - q / (Ln * Ln * Ln) * d21[i] * d21[j];
    for (int i = 0; i < 3; i++)
        kl(i, i) += q / Ln;
    assemble(kl);
    return theMatrix;
}

const Matrix &CorotTruss::getInitialStiff() {
    if (numDOF == 0) {
        theMatrix.Zero();
        return theMatrix;
    }
    Matrix &kl = work().kl;
    kl.Zero();
    kl(0, 0) = initialAxialStiffness() / Lo;
    assemble(kl);
    return theMatrix;
}

const Matrix &CorotTruss::getMass() {
    theMatrix.Zero();
    if (numDOF == 0 || Lo == 0.0 || rho == 0.0)
        return theMatrix;
    const double m = 0.5 * rho * Lo;
    const int n = numDOF / 2;
    for (int i = 0; i < dimension; i++) {
        theMatrix(i, i) = m;
        theMatrix(n + i, n + i) = m;
    }
    return theMatrix;
}

void CorotTruss::clearLoads() { appliedLoad.Zero(); }

int CorotTruss::addLoad(ElementalLoad *, double) {
    errorStream << name << "::addLoad - load type unknown for truss with tag: " << getTag() << "\n";
    return -1;
}

int CorotTruss::addInertiaLoadToUnbalance(const Vector &accel) {
    if (numDOF == 0 || rho == 0.0)
        return 0;
    const int n = numDOF / 2;
    const double m = 0.5 * rho * Lo;
    double r1[6];
    const Vector &Raccel1 = theNodes[0]->getRV(accel);
    if (Raccel1.Size() != n) {
        errorStream << name << "::addInertiaLoadToUnbalance matrix and vector sizes are incompatable\n";
        return -1;
    }
    for (int i = 0; i < n; i++)
        r1[i] = Raccel1(i);
    const Vector &Raccel2 = theNodes[1]->getRV(accel);
    if (Raccel2.Size() != n) {
        errorStream << name << "::addInertiaLoadToUnbalance matrix and vector sizes are incompatable\n";
        return -1;
    }
    for (int i = 0; i < dimension; i++) {
        appliedLoad(i) -= m * r1[i];
        appliedLoad(n + i) -= m * Raccel2(i);
    }
    return 0;
}

const Vector &CorotTruss::getResistingForce() {
    if (numDOF == 0 || Ln == 0.0) {
        theVector.Zero();
        return theVector;
    }
    const double f = axialForce() / Ln;
    double qg[3];
    for (int i = 0; i < 3; i++) {
        qg[i] = 0.0;
        for (int a = 0; a < 3; a++)
            qg[i] += R(a, i) * f * d21[a];
    }
    theVector.Zero();
    const int n = numDOF / 2;
    for (int i = 0; i < dimension; i++) {
        theVector(i) = -qg[i];
        theVector(n + i) = qg[i];
    }
    theVector.addVector(1.0, appliedLoad, -1.0);
    return theVector;
}

const Vector &CorotTruss::getResistingForceIncInertia() {
    getResistingForce();
    if (numDOF == 0)
        return theVector;
    if (rho != 0.0) {
        const Vector &a1 = theNodes[0]->getTrialAccel();
        const Vector &a2 = theNodes[1]->getTrialAccel();
        const double m = 0.5 * rho * Lo;
        const int n = numDOF / 2;
        for (int i = 0; i < dimension; i++) {
            theVector(i) += m * a1(i);
            theVector(n + i) += m * a2(i);
        }
    }
    if (alphaM != 0.0 || betaK != 0.0 || betaK0 != 0.0 || betaKc != 0.0)
        theVector.addVector(1.0, getDampingForces(), 1.0);
    return theVector;
}

Response *CorotTruss::setResponse(const char **argv, int argc, TVL_Stream &output) {
    Response *theResponse = nullptr;
    output.tag("ElementOutput");
    output.attr("eleType", "Truss");
    output.attr("eleTag", getTag());
    output.attr("node1", connectedExternalNodes(0));
    output.attr("node2", connectedExternalNodes(1));
    if (argc > 0) {
        const char *w = argv[0];
        if (strcmp(w, "force") == 0 || strcmp(w, "forces") == 0 || strcmp(w, "globalForce") == 0 ||
            strcmp(w, "globalForces") == 0) {
            theResponse = new ElementResponse(this, 1, Vector(numDOF));
        } else if (strcmp(w, "axialForce") == 0 || strcmp(w, "basicForce") == 0 || strcmp(w, "localForces") == 0 ||
                   strcmp(w, "basicForces") == 0) {
            output.tag("ResponseType", "N");
            theResponse = new ElementResponse(this, 2, 0.0);
        } else if (strcmp(w, "defo") == 0 || strcmp(w, "deformations") == 0 || strcmp(w, "deformation") == 0 ||
                   strcmp(w, "basicDefo") == 0 || strcmp(w, "basicDeformation") == 0 ||
                   strcmp(w, "basicDeformations") == 0) {
            output.tag("ResponseType", "U");
            theResponse = new ElementResponse(this, 3, 0.0);
        } else if (strstr(w, lawWord()) != nullptr && argc > 1) {
            theResponse = setLawResponse(&argv[1], argc - 1, output);
        }
    }
    output.endTag();
    return theResponse;
}

int CorotTruss::getResponse(int responseID, Information &info) {
    switch (responseID) {
    case 1:
        return info.setVector(getResistingForce());
    case 2:
        return info.setDouble(axialForce());
    case 3:
        return info.setDouble(Lo * axialStrain());
    default:
        return 0;
    }
}

int CorotTruss::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc < 1 || theMaterial == nullptr)
        return -1;
    if (strcmp(argv[0], "A") == 0)
        return param.addTarget(1, this);
    if (strstr(argv[0], "material") != nullptr) {
        if (argc < 2)
            return -1;
        return theMaterial->setParameter(&argv[1], argc - 1, param);
    }
    return theMaterial->setParameter(argv, argc, param);
}

int CorotTruss::updateParameter(int parameterID, Information &info) {
    if (parameterID == 1) {
        A = info.theDouble;
        return 0;
    }
    return -1;
}

int CorotTruss::sendSelf(int, Channel &) { return -1; }

int CorotTruss::recvSelf(int, Channel &, FEM_ObjectBroker &) { return -1; }

void CorotTruss::Print(TVL_Stream &s, int flag) {
    s << "\n" << name << ", tag: " << getTag() << "\n";
    s << "\tConnected Nodes: " << connectedExternalNodes(0) << " " << connectedExternalNodes(1) << " \n";
    s << "\tSection Area: " << A << "\n";
    s << "\tUndeformed Length: " << Lo << "\n";
    s << "\tCurrent Length: " << Ln << "\n";
    s << "\tMass Density/Length: " << rho << "\n";
    s << "\tRotation matrix: " << "\n";
    s << "\tAxial Force: " << axialForce() << "\n";
    printLaw(s, flag);
}

// ---- the uniaxial law: area times material ----

int CorotTruss::setAxialStrain(double strain, double rate) { return theMaterial->setTrialStrain(strain, rate); }
double CorotTruss::axialForce() { return theMaterial != nullptr ? A * theMaterial->getStress() : 0.0; }
double CorotTruss::axialStiffness() { return A * theMaterial->getTangent(); }
double CorotTruss::initialAxialStiffness() { return A * theMaterial->getInitialTangent(); }
double CorotTruss::axialStrain() { return theMaterial != nullptr ? theMaterial->getStrain() : 0.0; }
int CorotTruss::commitLaw() { return theMaterial != nullptr ? theMaterial->commitState() : 0; }
int CorotTruss::revertLawToLastCommit() { return theMaterial != nullptr ? theMaterial->revertToLastCommit() : 0; }
int CorotTruss::revertLawToStart() { return theMaterial != nullptr ? theMaterial->revertToStart() : 0; }
Response *CorotTruss::setLawResponse(const char **argv, int argc, TVL_Stream &output) {
    return theMaterial->setResponse(argv, argc, output);
}
void CorotTruss::printLaw(TVL_Stream &s, int flag) {
    if (theMaterial == nullptr)
        return;
    s << "\tUniaxialMaterial, tag: " << theMaterial->getTag() << "\n";
    theMaterial->Print(s, flag);
}
