#include "element/truss_zerolength_joint/TrussSection.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "material/section/SectionForceDeformation.h"
#include "recorder/ElementResponse.h"

TrussSection::TrussSection(int tag, int dim, int nd1, int nd2, SectionForceDeformation &sec, double r,
                           int doRayleigh)
    : Element(tag, 4005), connectedExternalNodes(2), dimension(dim), numDOF(0), L(0.0), rho(r),
      doRayleighDamping(doRayleigh), initialDisp(nullptr), theSection(sec.getCopy()), valid(true) {
    connectedExternalNodes(0) = nd1;
    connectedExternalNodes(1) = nd2;
    theNodes[0] = theNodes[1] = nullptr;
    cosX[0] = cosX[1] = cosX[2] = 0.0;
    if (theSection == nullptr) {
        errorStream << "FATAL TrussSection::TrussSection - failed to get a copy of material " << sec.getTag() << "\n";
        valid = false;
        return;
    }
    deformation = Vector(theSection->getOrder());
    const ID &code = theSection->getType();
    bool axial = false;
    for (int i = 0; i < code.Size(); i++)
        axial = axial || code(i) == SECTION_RESPONSE_P;
    if (!axial)
        errorStream << "TrussSection::TrussSection - section does not provide axial response\n";
}

TrussSection::TrussSection()
    : Element(0, 4005), connectedExternalNodes(2), dimension(0), numDOF(0), L(0.0), rho(0.0), doRayleighDamping(0),
      initialDisp(nullptr), theSection(nullptr), valid(false) {
    theNodes[0] = theNodes[1] = nullptr;
    cosX[0] = cosX[1] = cosX[2] = 0.0;
}

TrussSection::~TrussSection() {
    delete theSection;
    delete[] initialDisp;
}

int TrussSection::setNodes(Domain *theDomain, bool join) {
    Node *nodes[2] = {theDomain->getNode(connectedExternalNodes(0)), theDomain->getNode(connectedExternalNodes(1))};
    for (int k = 0; k < 2; k++)
        if (nodes[k] == nullptr) {
            errorStream << "TrussSection::setDomain() - Nd1: " << connectedExternalNodes(k)
                        << " does not exist in Domain\n" << " for truss with id " << getTag() << "\n";
            return -1;
        }
    const int ndf = nodes[0]->getDofCount();
    if (ndf != nodes[1]->getDofCount()) {
        errorStream << "WARNING TrussSection::setDomain(): nodes " << connectedExternalNodes(0) << " and "
                    << connectedExternalNodes(1) << "have differing dof at ends for truss " << getTag() << "\n";
        return -1;
    }
    const bool ok = (dimension == 1 && ndf == 1) || (dimension == 2 && (ndf == 2 || ndf == 3)) ||
                    (dimension == 3 && (ndf == 3 || ndf == 6));
    if (!ok) {
        errorStream << "WARNING TrussSection::setDomain cannot handle " << ndf << " dofs at nodes in " << dimension
                    << " d problem\n";
        return -1;
    }
    const Vector &x1 = nodes[0]->getCoordinates();
    const Vector &x2 = nodes[1]->getCoordinates();
    const Vector &u1 = nodes[0]->getTrialDisp();
    const Vector &u2 = nodes[1]->getTrialDisp();
    double dx[3] = {0.0, 0.0, 0.0};
    bool displaced = false;
    for (int i = 0; i < dimension; i++) {
        dx[i] = x2(i) - x1(i);
        displaced = displaced || u2(i) - u1(i) != 0.0;
    }
    const double length = std::sqrt(dx[0] * dx[0] + dx[1] * dx[1] + dx[2] * dx[2]);
    if (length == 0.0) {
        errorStream << "WARNING TrussSection::setDomain() - truss " << getTag() << " has zero length\n";
        return -1;
    }
    if (!join)
        return 0;
    theNodes[0] = nodes[0];
    theNodes[1] = nodes[1];
    numDOF = 2 * ndf;
    theMatrix = Matrix(numDOF, numDOF);
    theVector = Vector(numDOF);
    theLoad = Vector(numDOF);
    L = length;
    for (int i = 0; i < 3; i++)
        cosX[i] = dx[i] / L;
    // the nodes' displacements when the bar joins are its unstrained state
    delete[] initialDisp;
    initialDisp = nullptr;
    if (displaced) {
        initialDisp = new double[dimension];
        for (int i = 0; i < dimension; i++)
            initialDisp[i] = u2(i) - u1(i);
    }
    DomainComponent::setDomain(theDomain);
    update();
    return 0;
}

int TrussSection::checkSetDomain(Domain *theDomain) { return valid ? setNodes(theDomain, false) : -1; }

void TrussSection::setDomain(Domain *theDomain) {
    if (theDomain == nullptr) {
        theNodes[0] = theNodes[1] = nullptr;
        L = 0.0;
        return;
    }
    if (!valid || setNodes(theDomain, true) != 0) {
        numDOF = 0;
        L = 0.0;
    }
}

double TrussSection::computeStrain() const {
    const Vector &u1 = theNodes[0]->getTrialDisp();
    const Vector &u2 = theNodes[1]->getTrialDisp();
    double dLength = 0.0;
    for (int i = 0; i < dimension; i++)
        dLength += (u2(i) - u1(i) - (initialDisp != nullptr ? initialDisp[i] : 0.0)) * cosX[i];
    return dLength / L;
}

int TrussSection::commitState() {
    if (Element::commitState() != 0)
        errorStream << "TrussSection::commitState () - failed in base class";
    return theSection != nullptr ? theSection->commitState() : 0;
}

int TrussSection::revertToLastCommit() { return theSection != nullptr ? theSection->revertToLastCommit() : 0; }

int TrussSection::revertToStart() { return theSection != nullptr ? theSection->revertToStart() : 0; }

int TrussSection::update() {
    if (L == 0.0)
        return -1;
    const double e = computeStrain();
    const ID &code = theSection->getType();
    for (int i = 0; i < code.Size(); i++)
        deformation(i) = code(i) == SECTION_RESPONSE_P ? e : 0.0;
    return theSection->setTrialSectionDeformation(deformation);
}

double TrussSection::axialSum(bool tangent, bool initial) {
    const ID &code = theSection->getType();
    double sum = 0.0;
    if (tangent) {
        const Matrix &k = initial ? theSection->getInitialTangent() : theSection->getSectionTangent();
        for (int i = 0; i < code.Size(); i++)
            if (code(i) == SECTION_RESPONSE_P)
                sum += k(i, i);
    } else {
        const Vector &s = theSection->getStressResultant();
        for (int i = 0; i < code.Size(); i++)
            if (code(i) == SECTION_RESPONSE_P)
                sum += s(i);
    }
    return sum;
}

void TrussSection::fillStiffness(double EA) {
    theMatrix.Zero();
    const double k = EA / L;
    const int n = numDOF / 2;
    for (int i = 0; i < dimension; i++)
        for (int j = 0; j < dimension; j++) {
            const double t = k * cosX[i] * cosX[j];
            theMatrix(i, j) = theMatrix(n + i, n + j) = t;
            theMatrix(i, n + j) = theMatrix(n + i, j) = -t;
        }
}

const Matrix &TrussSection::getTangentStiff() {
    if (L == 0.0) {
        theMatrix.Zero();
        return theMatrix;
    }
    fillStiffness(axialSum(true, false));
    return theMatrix;
}

const Matrix &TrussSection::getInitialStiff() {
    if (L == 0.0) {
        theMatrix.Zero();
        return theMatrix;
    }
    fillStiffness(axialSum(true, true));
    return theMatrix;
}

const Matrix &TrussSection::getDampMatrix() {
    if (doRayleighDamping == 1)
        return Element::getDampMatrix();
    theMatrix.Zero();
    return theMatrix;
}

const Matrix &TrussSection::getMass() {
    theMatrix.Zero();
    if (L == 0.0 || rho == 0.0)
        return theMatrix;
    const double m = 0.5 * rho * L;
    const int n = numDOF / 2;
    for (int i = 0; i < dimension; i++)
        theMatrix(i, i) = theMatrix(n + i, n + i) = m;
    return theMatrix;
}

void TrussSection::clearLoads() {
    if (theLoad.Size() > 0)
        theLoad.Zero();
}

int TrussSection::addLoad(ElementalLoad *, double) {
    errorStream << "TrussSection::addLoad - load type unknown for truss with tag: " << getTag() << "\n";
    return -1;
}

int TrussSection::addInertiaLoadToUnbalance(const Vector &accel) {
    if (L == 0.0 || rho == 0.0)
        return 0;
    const int n = numDOF / 2;
    double r1[6];
    const Vector &Raccel1 = theNodes[0]->getRV(accel);
    if (Raccel1.Size() != n) {
        errorStream << "TrussSection::addInertiaLoadToUnbalance matrix and vector sizes are incompatable\n";
        return -1;
    }
    for (int i = 0; i < n; i++)
        r1[i] = Raccel1(i);
    const Vector &Raccel2 = theNodes[1]->getRV(accel);
    if (Raccel2.Size() != n) {
        errorStream << "TrussSection::addInertiaLoadToUnbalance matrix and vector sizes are incompatable\n";
        return -1;
    }
    const double m = 0.5 * rho * L;
    for (int i = 0; i < dimension; i++) {
        theLoad(i) -= m * r1[i];
        theLoad(n + i) -= m * Raccel2(i);
    }
    return 0;
}

const Vector &TrussSection::getResistingForce() {
    if (L == 0.0) {
        theVector.Zero();
        return theVector;
    }
    const double N = axialSum(false, false);
    theVector.Zero();
    const int n = numDOF / 2;
    for (int i = 0; i < dimension; i++) {
        theVector(i) = -cosX[i] * N;
        theVector(n + i) = cosX[i] * N;
    }
    theVector.addVector(1.0, theLoad, -1.0);
    return theVector;
}

const Vector &TrussSection::getResistingForceIncInertia() {
    getResistingForce();
    if (L == 0.0)
        return theVector;
    if (rho != 0.0) {
        const Vector &a1 = theNodes[0]->getTrialAccel();
        const Vector &a2 = theNodes[1]->getTrialAccel();
        const double m = 0.5 * rho * L;
        const int n = numDOF / 2;
        for (int i = 0; i < dimension; i++) {
            theVector(i) += m * a1(i);
            theVector(n + i) += m * a2(i);
        }
    }
    if (doRayleighDamping == 1 && (alphaM != 0.0 || betaK != 0.0 || betaK0 != 0.0 || betaKc != 0.0))
        theVector.addVector(1.0, getDampingForces(), 1.0);
    return theVector;
}

Response *TrussSection::setResponse(const char **argv, int argc, TVL_Stream &output) {
    Response *theResponse = nullptr;
    output.tag("ElementOutput");
    output.attr("eleType", "Truss");
    output.attr("eleTag", getTag());
    output.attr("node1", connectedExternalNodes(0));
    output.attr("node2", connectedExternalNodes(1));
    if (argc > 0 && numDOF != 0) {
        const char *w = argv[0];
        if (strcmp(w, "force") == 0 || strcmp(w, "forces") == 0 || strcmp(w, "globalForce") == 0 ||
            strcmp(w, "globalForces") == 0) {
            theResponse = new ElementResponse(this, 1, Vector(numDOF));
        } else if (strcmp(w, "axialForce") == 0 || strcmp(w, "basicForce") == 0 || strcmp(w, "localForce") == 0 ||
                   strcmp(w, "basicForces") == 0) {
            output.tag("ResponseType", "N");
            theResponse = new ElementResponse(this, 2, 0.0);
        } else if (strcmp(w, "defo") == 0 || strcmp(w, "deformations") == 0 || strcmp(w, "deformation") == 0 ||
                   strcmp(w, "basicDefo") == 0 || strcmp(w, "basicDeformation") == 0 ||
                   strcmp(w, "basicDeformations") == 0) {
            output.tag("ResponseType", "U");
            theResponse = new ElementResponse(this, 3, 0.0);
        } else if (strcmp(w, "section") == 0) {
            char *end = nullptr;
            const long n = argc > 1 ? strtol(argv[1], &end, 10) : 0;
            if (argc > 1 && end != argv[1] && *end == '\0' && n != 0)
                theResponse = theSection->setResponse(&argv[2], argc - 2, output);
            else
                theResponse = theSection->setResponse(&argv[1], argc - 1, output);
        }
    }
    output.endTag();
    return theResponse;
}

int TrussSection::getResponse(int responseID, Information &info) {
    switch (responseID) {
    case 1:
        return info.setVector(getResistingForce());
    case 2:
        return info.setDouble(L == 0.0 ? 0.0 : axialSum(false, false));
    case 3:
        return info.setDouble(L == 0.0 ? 0.0 : L * computeStrain());
    default:
        return -1;
    }
}

int TrussSection::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc < 2 || theSection == nullptr || strstr(argv[0], "section") == nullptr)
        return -1;
    return theSection->setParameter(&argv[1], argc - 1, param);
}

int TrussSection::sendSelf(int, Channel &) { return -1; }

int TrussSection::recvSelf(int, Channel &, FEM_ObjectBroker &) { return -1; }

void TrussSection::Print(TVL_Stream &s, int flag) {
    double strain = 0.0, N = 0.0;
    if (L != 0.0) {
        update();
        strain = computeStrain();
        N = axialSum(false, false);
    }
    if (flag == 0) {
        s << "Element: " << getTag() << " type: TrussSection  iNode: " << connectedExternalNodes(0)
          << " jNode: " << connectedExternalNodes(1) << " Mass density/length: " << rho;
        s << " \n\t strain: " << strain << " axial load: " << N;
        if (L != 0.0)
            s << " \n\t unbalanced load: " << getResistingForce();
        s << " \t Section: ";
        if (theSection != nullptr)
            theSection->Print(s, 0);
        s << "\n";
    } else if (flag == 1) {
        s << getTag() << "  " << strain << "  " << N << "\n";
    }
}
