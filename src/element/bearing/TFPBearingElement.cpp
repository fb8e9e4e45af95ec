/*
 * Places a pendulum model between two nodes. setDomain() checks the nodes and sizes the matrix and
 * vector; update() then feeds the pendulum the horizontal displacement increments, spreads its
 * tangent and forces over the nodal freedoms and adds a vertical spring. The stiffness and force
 * getters return what the last update() stored and compute nothing. Commit and revert go to the
 * pendulum alone, so the stored matrix and vector stay as they are until the next update().
 */
#include "element/bearing/TFPBearingElement.h"
#include "core/InputRefusal.h"

#include <cstring>

#include "channel/Channel.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "recorder/ElementResponse.h"

TFPBearingElement::TFPBearingElement(int tag, int classTag, int Nd1, int Nd2, const double R[4], const double dOut[4],
                                     const double dIn[4], const double mu[4], const double h[4], double H0, double a,
                                     double kv, double K, bool plane)
    : Element(tag, classTag), connectedExternalNodes(2), theNodes{nullptr, nullptr}, numDOF(0), planar(plane),
      pendulum(R, dOut, dIn, mu, h, H0, a, K, kv, plane), theMatrix(nullptr), theVector(nullptr), surfaceVector(8) {
    connectedExternalNodes(0) = Nd1;
    connectedExternalNodes(1) = Nd2;
}

TFPBearingElement::~TFPBearingElement() {
    delete theMatrix;
    delete theVector;
}

// In the plane freedom 0 is horizontal and 1 vertical; in space 0 and 1 are horizontal and 2
// vertical. Rotations are accepted but get no stiffness or force from update().
bool TFPBearingElement::acceptsDofCount(int ndf) const {
    return planar ? (ndf == 2 || ndf == 3) : (ndf == 3 || ndf == 6);
}

int TFPBearingElement::checkSetDomain(Domain *theDomain) {
    Node *n[2];
    for (int k = 0; k < 2; k++) {
        n[k] = theDomain->getNode(connectedExternalNodes(k));
        if (n[k] == nullptr) {
            InputRefusal::missing(formName(), getTag(), "node", connectedExternalNodes(k));
            return -1;
        }
    }
    const int ndf = n[0]->getDofCount();
    // Equal counts are required because numDOF is twice that of the first node, and the second
    // node's entries start at half of it.
    if (ndf != n[1]->getDofCount() || !acceptsDofCount(ndf)) {
        errorStream << formName() << "::setDomain(): " << (planar ? "2 or 3" : "3 or 6") << " dof required at nodes\n";
        return -1;
    }
    return 0;
}

void TFPBearingElement::setDomain(Domain *theDomain) {
    if (theDomain == nullptr) {
        theNodes[0] = theNodes[1] = nullptr;
        return;
    }
    // A refusal leaves the element as it was: node pointers, matrix and base class are not
    // touched.
    if (checkSetDomain(theDomain) != 0)
        return;
    theNodes[0] = theDomain->getNode(connectedExternalNodes(0));
    theNodes[1] = theDomain->getNode(connectedExternalNodes(1));
    DomainComponent::setDomain(theDomain);
    numDOF = 2 * theNodes[0]->getDofCount();
    // The element may be given a domain more than once, so the old storage goes before the new
    // size is allocated.
    delete theMatrix;
    delete theVector;
    theMatrix = new Matrix(numDOF, numDOF);
    theVector = new Vector(numDOF);
    update();
}

int TFPBearingElement::update() {
    // No storage means that setDomain() has not succeeded yet, and the node pointers used below
    // may be null.
    if (theMatrix == nullptr)
        return -1;
    const int m = numDOF / 2;
    const Vector &dI = theNodes[0]->getTrialDisp(), &cI = theNodes[0]->getDisp();
    const Vector &dJ = theNodes[1]->getTrialDisp(), &cJ = theNodes[1]->getDisp();
    // horizontal increments since the last commit
    double dd[4];
    // Measured from the committed displacement, not from the last iteration: committed 0.10 and
    // trial 0.13 give 0.03, however many trials came before.
    dd[0] = dI(0) - cI(0);
    dd[2] = dJ(0) - cJ(0);
    dd[1] = planar ? 0.0 : dI(1) - cI(1);
    dd[3] = planar ? 0.0 : dJ(1) - cJ(1);
    // Leaving before the matrix and vector are cleared keeps their last good values.
    if (pendulum.update(dd) != 0)
        return -1;

    Matrix &K = *theMatrix;
    Vector &P = *theVector;
    K.Zero();
    P.Zero();
    const double(&Kc)[4][4] = pendulum.getTangent();
    const double *F = pendulum.getForce();
    if (planar) {
        // The pendulum orders its four coordinates as x and y of node I, then x and y of node J.
        // The plane form picks the two x entries, 0 and 2, and with three freedoms per node puts
        // them at 0 and 3.
        const int dof[2] = {0, m}, coord[2] = {0, 2};
        for (int r = 0; r < 2; r++) {
            P(dof[r]) = F[coord[r]];
            for (int c = 0; c < 2; c++)
                K(dof[r], dof[c]) = Kc[coord[r]][coord[c]];
        }
    } else {
        // With six freedoms per node the entries go to 0, 1, 6 and 7.
        const int dof[4] = {0, 1, m, m + 1};
        for (int r = 0; r < 4; r++) {
            P(dof[r]) = F[r];
            for (int c = 0; c < 4; c++)
                K(dof[r], dof[c]) = Kc[r][c];
        }
    }
    // vertical spring, compression only
    const int v = planar ? 1 : 2;
    double kVertical, force;
    pendulum.updateVertical(dI(v) - dJ(v), kVertical, force);
    K(v, v) += kVertical;
    K(m + v, m + v) += kVertical;
    K(v, m + v) -= kVertical;
    K(m + v, v) -= kVertical;
    P(v) = force;
    P(m + v) = -force;
    return 0;
}

int TFPBearingElement::commitState() { return pendulum.commitState(); }
int TFPBearingElement::revertToLastCommit() { return pendulum.revertToLastCommit(); }
int TFPBearingElement::revertToStart() { return pendulum.revertToStart(); }

const Matrix &TFPBearingElement::getTangentStiff() {
    if (theMatrix == nullptr)
        theMatrix = new Matrix(numDOF, numDOF);
    return *theMatrix;
}

// There is no separate initial stiffness: the caller gets the current tangent.
const Matrix &TFPBearingElement::getInitialStiff() { return getTangentStiff(); }

const Vector &TFPBearingElement::getResistingForce() {
    if (theVector == nullptr)
        theVector = new Vector(numDOF);
    return *theVector;
}

// The triple pendulum bearings have no record: they cannot be sent, nor rebuilt on the other side.
int TFPBearingElement::sendSelf(int, Channel &theChannel) {
    return theChannel.refuseRecord("element", getTag(), formName(), "it has no record");
}

int TFPBearingElement::recvSelf(int, Channel &, FEM_ObjectBroker &) { return -1; }

void TFPBearingElement::Print(TVL_Stream &s, int) {
    s << "Element: " << getTag() << " type: " << formName() << "  iNode: " << connectedExternalNodes(0)
      << " jNode: " << connectedExternalNodes(1) << "\n";
}

Response *TFPBearingElement::setResponse(const char **argv, int argc, TVL_Stream &output) {
    Response *theResponse = nullptr;
    output.tag("ElementOutput");
    output.attr("eleType", classTypeName());
    output.attr("eleTag", getTag());
    output.attr("node1", connectedExternalNodes(0));
    output.attr("node2", connectedExternalNodes(1));
    char label[16];
    if (argc > 0) {
        const char *w = argv[0];
        if (std::strcmp(w, "force") == 0 || std::strcmp(w, "forces") == 0 || std::strcmp(w, "globalForce") == 0 ||
            std::strcmp(w, "globalForces") == 0) {
            // numDOF is zero before setDomain(), so labels and vector have their proper size only
            // afterwards.
            for (int k = 1; k <= numDOF; k++) {
                std::snprintf(label, sizeof(label), "P%d", k);
                output.tag("ResponseType", label);
            }
            theResponse = new ElementResponse(this, 1, Vector(numDOF));
        } else if (isSurfaceDispWord(w)) {
            for (int k = 1; k <= 8; k++) {
                std::snprintf(label, sizeof(label), "V%d", k);
                output.tag("ResponseType", label);
            }
            theResponse = new ElementResponse(this, 2, Vector(8));
        } else if (isPlasticDispWord(w)) {
            for (int k = 1; k <= 8; k++) {
                std::snprintf(label, sizeof(label), "Vp%d", k);
                output.tag("ResponseType", label);
            }
            theResponse = new ElementResponse(this, 3, Vector(8));
        }
    }
    // Closes the tag opened above even when no word matched; the caller then gets a null pointer.
    output.endTag();
    return theResponse;
}

int TFPBearingElement::getResponse(int responseID, Information &eleInfo) {
    switch (responseID) {
    case 1:
        return eleInfo.setVector(getResistingForce());
    case 2:
    case 3: {
        // The numbers 2 and 3 must agree with those given out in setResponse(). Both kinds have
        // eight values and share surfaceVector, so a later request overwrites the earlier one
        // there.
        const double *src = responseID == 2 ? pendulum.getSurfaceDisp() : pendulum.getPlasticDisp();
        for (int i = 0; i < 8; i++)
            surfaceVector(i) = src[i];
        return eleInfo.setVector(surfaceVector);
    }
    case -1:
        return -1;
    default:
        return 0;
    }
}
