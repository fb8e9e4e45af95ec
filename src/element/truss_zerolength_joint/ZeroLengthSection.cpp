#include "element/truss_zerolength_joint/ZeroLengthSection.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "material/section/SectionForceDeformation.h"
#include "recorder/ElementResponse.h"

namespace {
struct ZeroLengthSectionWork {
    Matrix K6{6, 6}, K12{12, 12};
    Vector P6{6}, P12{12};
};
ZeroLengthSectionWork &work() {
    static ZeroLengthSectionWork w;
    return w;
}
}  // namespace

ZeroLengthSection::ZeroLengthSection(int tag, int dim, int Nd1, int Nd2, const Vector &x, const Vector &yp,
                                     SectionForceDeformation &section, int doRayleigh)
    : Element(tag, 5001), connectedExternalNodes(2), dimension(dim), numDOF(0), transformation(3, 3),
      useRayleighDamping(doRayleigh), A(nullptr), v(nullptr), theMatrix(nullptr), theVector(nullptr),
      theSection(nullptr), order(0), valid(true) {
    theNodes[0] = theNodes[1] = nullptr;
    theSection = section.getCopy();
    if (theSection == nullptr) {
        errorStream << "ZeroLengthSection::ZeroLengthSection -- failed to get copy of section\n";
        valid = false;
    } else {
        order = theSection->getOrder();
    }
    setUp(Nd1, Nd2, x, yp);
}

ZeroLengthSection::ZeroLengthSection()
    : Element(0, 5001), connectedExternalNodes(2), dimension(0), numDOF(0), transformation(3, 3),
      useRayleighDamping(1), A(nullptr), v(nullptr), theMatrix(nullptr), theVector(nullptr), theSection(nullptr),
      order(0), valid(true) {
    theNodes[0] = theNodes[1] = nullptr;
}

ZeroLengthSection::~ZeroLengthSection() {
    delete theSection;
    delete A;
    delete v;
}

void ZeroLengthSection::setUp(int Nd1, int Nd2, const Vector &x, const Vector &yp) {
    connectedExternalNodes(0) = Nd1;
    connectedExternalNodes(1) = Nd2;
    if (x.Size() != 3 || yp.Size() != 3) {
        errorStream << "ZeroLengthSection::setUp -- incorrect dimension of orientation vectors\n";
        valid = false;
        return;
    }
    const double xv[3] = {x(0), x(1), x(2)};
    const double yv[3] = {yp(0), yp(1), yp(2)};
    const double z[3] = {xv[1] * yv[2] - xv[2] * yv[1], xv[2] * yv[0] - xv[0] * yv[2],
                         xv[0] * yv[1] - xv[1] * yv[0]};
    const double y[3] = {z[1] * xv[2] - z[2] * xv[1], z[2] * xv[0] - z[0] * xv[2], z[0] * xv[1] - z[1] * xv[0]};
    const double xn = std::sqrt(xv[0] * xv[0] + xv[1] * xv[1] + xv[2] * xv[2]);
    const double yn = std::sqrt(y[0] * y[0] + y[1] * y[1] + y[2] * y[2]);
    const double zn = std::sqrt(z[0] * z[0] + z[1] * z[1] + z[2] * z[2]);
    if (xn == 0.0 || yn == 0.0 || zn == 0.0) {
        errorStream << "ZeroLengthSection::setUp -- invalid vectors to constructor\n";
        valid = false;
        return;
    }
    for (int i = 0; i < 3; i++) {
        transformation(0, i) = xv[i] / xn;
        transformation(1, i) = y[i] / yn;
        transformation(2, i) = z[i] / zn;
    }
}

int ZeroLengthSection::checkSetDomain(Domain *theDomain) {
    Node *end1 = theDomain->getNode(connectedExternalNodes(0));
    Node *end2 = theDomain->getNode(connectedExternalNodes(1));
    if (end1 == nullptr || end2 == nullptr) {
        if (end2 == nullptr)
            errorStream << "ZeroLengthSection::setDomain() -- Nd2: " << connectedExternalNodes(1) << " does not exist in ";
        else
            errorStream << "ZeroLengthSection::setDomain() -- Nd1: " << connectedExternalNodes(0) << " does not exist in ";
        errorStream << "model for ZeroLengthSection with id " << getTag() << "\n";
        return -1;
    }
    const int dofNd1 = end1->getDofCount();
    const int dofNd2 = end2->getDofCount();
    if (dofNd1 != dofNd2) {
        errorStream << "ZeroLengthSection::setDomain() -- nodes " << connectedExternalNodes(0) << " and "
                    << connectedExternalNodes(1) << "have differing dof at ends for ZeroLengthSection " << getTag()
                    << "\n";
        return -1;
    }
    if (2 * dofNd1 != 6 && 2 * dofNd1 != 12) {
        errorStream << "ZeroLengthSection::setDomain() -- element only works for 3 (2d) or 6 (3d) dof per node\n";
        return -1;
    }
    return 0;
}

void ZeroLengthSection::setDomain(Domain *theDomain) {
    if (theDomain == nullptr) {
        theNodes[0] = theNodes[1] = nullptr;
        return;
    }
    theNodes[0] = theNodes[1] = nullptr;
    if (!valid || checkSetDomain(theDomain) != 0) {
        // unusable: zero matrices of the last DOF count (the parser refuses such elements first)
        delete A;
        A = nullptr;
        if (theMatrix == nullptr) {
            numDOF = 6;
            theMatrix = &work().K6;
            theVector = &work().P6;
        }
        return;
    }
    theNodes[0] = theDomain->getNode(connectedExternalNodes(0));
    theNodes[1] = theDomain->getNode(connectedExternalNodes(1));
    numDOF = 2 * theNodes[0]->getDofCount();
    theMatrix = numDOF == 6 ? &work().K6 : &work().K12;
    theVector = numDOF == 6 ? &work().P6 : &work().P12;

    // the nodes should coincide; a distance beyond the tolerance is only reported
    const Vector &x1 = theNodes[0]->getCoordinates();
    const Vector &x2 = theNodes[1]->getCoordinates();
    double L2 = 0.0, n1 = 0.0, n2 = 0.0;
    for (int i = 0; i < x1.Size() && i < x2.Size(); i++) {
        L2 += (x2(i) - x1(i)) * (x2(i) - x1(i));
        n1 += x1(i) * x1(i);
        n2 += x2(i) * x2(i);
    }
    const double L = std::sqrt(L2);
    if (L > 1e-6 * std::sqrt(n1 > n2 ? n1 : n2))
        errorStream << "ZeroLengthSection::setDomain() -- Element " << getTag() << "has L= " << L
                    << ", which is greater than the tolerance\n";
    DomainComponent::setDomain(theDomain);
    setTransformation();
}

void ZeroLengthSection::setTransformation() {
    delete A;
    delete v;
    A = new Matrix(order, numDOF);
    v = new Vector(order);
    Matrix &a = *A;
    a.Zero();
    const Matrix &T = transformation;
    const ID &code = theSection->getType();
    const int n = numDOF / 2;
    for (int i = 0; i < order; i++) {
        if (numDOF == 6) {
            switch (code(i)) {
            case SECTION_RESPONSE_MZ:
                a(i, 5) = T(2, 2);
                break;
            case SECTION_RESPONSE_P:
                a(i, 3) = T(0, 0);
                a(i, 4) = T(0, 1);
                break;
            case SECTION_RESPONSE_VY:
                a(i, 3) = T(1, 0);
                a(i, 4) = T(1, 1);
                break;
            default:
                break;  // My, Vz, T and unknown codes: no plane counterpart
            }
        } else {
            int row = -1, first = 0;
            switch (code(i)) {
            case SECTION_RESPONSE_MZ: row = 2; first = 9; break;
            case SECTION_RESPONSE_P: row = 0; first = 6; break;
            case SECTION_RESPONSE_VY: row = 1; first = 6; break;
            case SECTION_RESPONSE_MY: row = 1; first = 9; break;
            case SECTION_RESPONSE_VZ: row = 2; first = 6; break;
            case SECTION_RESPONSE_T: row = 0; first = 9; break;
            default: break;
            }
            if (row >= 0)
                for (int j = 0; j < 3; j++)
                    a(i, first + j) = T(row, j);
        }
        for (int j = 0; j < n; j++)
            a(i, j) = -a(i, n + j);
    }
}

void ZeroLengthSection::computeSectionDeformation() {
    const Vector &u1 = theNodes[0]->getTrialDisp();
    const Vector &u2 = theNodes[1]->getTrialDisp();
    const int n = numDOF / 2;
    const Matrix &a = *A;
    for (int i = 0; i < order; i++) {
        double sum = 0.0;
        for (int j = 0; j < n; j++)
            sum += a(i, n + j) * (u2(j) - u1(j));
        (*v)(i) = sum;
    }
}

int ZeroLengthSection::commitState() {
    int retVal = Element::commitState();
    if (retVal != 0)
        errorStream << "ZeroLength::commitState () - failed in base class\n";
    return retVal + theSection->commitState();
}

int ZeroLengthSection::revertToLastCommit() { return theSection->revertToLastCommit(); }

int ZeroLengthSection::revertToStart() { return theSection->revertToStart(); }

// The section's trial state is set by getTangentStiff and getResistingForce.
int ZeroLengthSection::update() { return 0; }

const Matrix &ZeroLengthSection::getTangentStiff() {
    Matrix &K = *theMatrix;
    if (A == nullptr) {
        K.Zero();
        return K;
    }
    computeSectionDeformation();
    theSection->setTrialSectionDeformation(*v);
    K.Zero();
    K.addMatrixTripleProduct(1.0, *A, theSection->getSectionTangent(), 1.0);
    return K;
}

const Matrix &ZeroLengthSection::getInitialStiff() {
    Matrix &K = *theMatrix;
    if (A == nullptr) {
        K.Zero();
        return K;
    }
    K.Zero();
    K.addMatrixTripleProduct(1.0, *A, theSection->getInitialTangent(), 1.0);
    return K;
}

const Matrix &ZeroLengthSection::getDampMatrix() {
    if (useRayleighDamping == 1)
        return Element::getDampMatrix();
    theMatrix->Zero();
    return *theMatrix;
}

int ZeroLengthSection::addLoad(ElementalLoad *, double) {
    errorStream << "ZeroLengthSection::addLoad - load type unknown for truss with tag: " << getTag() << "\n";
    return -1;
}

const Vector &ZeroLengthSection::getResistingForce() {
    Vector &P = *theVector;
    if (A == nullptr) {
        P.Zero();
        return P;
    }
    computeSectionDeformation();
    theSection->setTrialSectionDeformation(*v);
    P.Zero();
    P.addMatrixTransposeVector(1.0, *A, theSection->getStressResultant(), 1.0);
    return P;
}

const Vector &ZeroLengthSection::getResistingForceIncInertia() {
    getResistingForce();
    Vector &P = *theVector;
    if (useRayleighDamping == 1 && (alphaM != 0.0 || betaK != 0.0 || betaK0 != 0.0 || betaKc != 0.0)) {
        const Vector &damp = getDampingForces();  // formed in the base pools
        P.addVector(1.0, damp, 1.0);
    }
    return P;
}

int ZeroLengthSection::sendSelf(int, Channel &) { return -1; }

int ZeroLengthSection::recvSelf(int, Channel &, FEM_ObjectBroker &) { return -1; }

void ZeroLengthSection::Print(TVL_Stream &s, int) {
    s << "ZeroLengthSection, tag: " << getTag() << "\n";
    s << "\tConnected Nodes: " << connectedExternalNodes << "\n";
    s << "\tSection, tag: " << (theSection != nullptr ? theSection->getTag() : 0) << "\n";
}

Response *ZeroLengthSection::setResponse(const char **argv, int argc, TVL_Stream &output) {
    Response *theResponse = nullptr;
    output.tag("ElementOutput");
    output.attr("eleType", "ZeroLengthSection");
    output.attr("eleTag", getTag());
    output.attr("node1", connectedExternalNodes(0));
    output.attr("node2", connectedExternalNodes(1));
    char text[32];
    if (argc > 0 && theSection != nullptr) {
        const char *w = argv[0];
        if (strcmp(w, "force") == 0 || strcmp(w, "forces") == 0 || strcmp(w, "globalForces") == 0 ||
            strcmp(w, "globalforces") == 0) {
            for (int i = 1; i <= numDOF; i++) {
                snprintf(text, sizeof(text), "P%d", i);
                output.tag("ResponseType", text);
            }
            theResponse = new ElementResponse(this, 1, Vector(numDOF));
        } else if (strcmp(w, "basicForce") == 0 || strcmp(w, "basicForces") == 0 || strcmp(w, "localForce") == 0 ||
                   strcmp(w, "localForces") == 0) {
            for (int i = 1; i <= order; i++) {
                snprintf(text, sizeof(text), "P%d", i);
                output.tag("ResponseType", text);
            }
            theResponse = new ElementResponse(this, 2, Vector(order));
        } else if (strcmp(w, "defo") == 0 || strcmp(w, "deformations") == 0 || strcmp(w, "deformation") == 0) {
            for (int i = 1; i <= order; i++) {
                snprintf(text, sizeof(text), "e%d", i);
                output.tag("ResponseType", text);
            }
            theResponse = new ElementResponse(this, 3, Vector(order));
        } else if (strcmp(w, "section") == 0) {
            theResponse = theSection->setResponse(argv + 1, argc - 1, output);
        }
    }
    output.endTag();
    return theResponse;
}

int ZeroLengthSection::getResponse(int responseID, Information &eleInfo) {
    switch (responseID) {
    case 1:
        return eleInfo.setVector(getResistingForce());
    case 2:
        return eleInfo.setVector(theSection->getStressResultant());
    case 3:
        if (A == nullptr)
            return -1;
        computeSectionDeformation();
        return eleInfo.setVector(*v);
    default:
        return -1;
    }
}
