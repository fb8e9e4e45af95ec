/*
 * Turns the motion of two nodes into one axial deformation, takes a target from an outside
 * controller through a HybridServerChannel and returns the elastic force of the difference.
 * setDomain binds the nodes and sizes the arrays; it has to succeed before update, which opens the
 * connection if there is none and stores db. getResistingForce then exchanges with the controller
 * once the domain time has advanced, and forms q from db. The virtual form methods hold the
 * geometry, so a subclass can replace it and keep the exchange. Results are references to the
 * shared theMatrix and theForce, which later calls overwrite.
 */
#include "element/hybrid/Actuator.h"
#include "core/InputRefusal.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "channel/Channel.h"
#include "core/IntegerConversion.h"
#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "element/LineElementDrawing.h"
#include "element/hybrid/HybridServerChannel.h"
#include "recorder/ElementResponse.h"

Actuator::Actuator(int tag, int dim, int iNode, int jNode, double theEA, int port, double theRho)
    : Actuator(tag, 9908, "Actuator", dim, iNode, jNode, theEA, port, theRho) {}

// Keeps the name as a bare pointer, so it must outlive the element; a string literal does. The
// sizes 2 and 1 are placeholders until setDomain knows the DOFs per node, and the dimension is not
// checked before then either.
Actuator::Actuator(int tag, int classTag, const char *name, int dim, int iNode, int jNode, double theEA, int port,
                   double theRho)
    : Element(tag, classTag), className(name), numDIM(dim), numDOF(2), ndf(1), nodeTags(2), EA(theEA),
      ipPort(port), rho(theRho), L(0.0), lastExchangeTime(0.0), db(1), q(1), ctrlDisp(1), daqDisp(1),
      domainProblem(false), theMatrix(2, 2), theForce(2), theLoad(2) {
    nodeTags(0) = iNode;
    nodeTags(1) = jNode;
    cosX[0] = cosX[1] = cosX[2] = 0.0;
    theNodes[0] = theNodes[1] = nullptr;
}

// Defined here because the header only forward declares HybridServerChannel, and unique_ptr needs
// the complete type to delete it.
Actuator::~Actuator() = default;

bool Actuator::isRunning() const { return theChannel && theChannel->isRunning(); }

// Binds the element to its nodes. Each early return leaves domainProblem set and L at zero or the
// geometry unformed; L == 0 is what the stiffness, mass and inertia methods test to return zeros
// or do nothing.
void Actuator::setDomain(Domain *theDomain) {
    // Set before the checks and cleared after the last one, so no failure path has to set it.
    domainProblem = true;
    L = 0.0;
    if (theDomain == nullptr) {
        theNodes[0] = theNodes[1] = nullptr;
        return;
    }
    numDOF = 2;
    theNodes[0] = theDomain->getNode(nodeTags(0));
    theNodes[1] = theDomain->getNode(nodeTags(1));
    if (theNodes[0] == nullptr || theNodes[1] == nullptr) {
        InputRefusal::missing(className, getTag(), "node", theNodes[0] == nullptr ? nodeTags(0) : nodeTags(1));
        return;
    }
    int dof1 = theNodes[0]->getDofCount(), dof2 = theNodes[1]->getDofCount();
    if (dof1 != dof2) {
        errorStream << className << "::setDomain(): nodes " << nodeTags(0) << " and " << nodeTags(1)
                    << "have differing dof at ends for element: " << getTag() << "\n";
        return;
    }
    // Accepted DOFs per node are 1 in 1D, 2 or 3 in 2D, and 3 or 6 in 3D. The first numDIM of them
    // are used as translations; any rotations get no force or stiffness.
    bool accepted = (numDIM == 1 && dof1 == 1) || (numDIM == 2 && (dof1 == 2 || dof1 == 3)) ||
                    (numDIM == 3 && (dof1 == 3 || dof1 == 6));
    if (!accepted) {
        errorStream << className << "::setDomain() - can not handle " << numDIM << " dofs at nodes in " << dof1
                    << " d problem\n";
        return;
    }
    const Vector &x1 = theNodes[0]->getCoordinates(), &x2 = theNodes[1]->getCoordinates();
    if (x1.Size() < numDIM || x2.Size() < numDIM) {
        errorStream << className << "::setDomain() - can not handle " << numDIM << " dofs at nodes in " << dof1
                    << " d problem\n";
        return;
    }
    // From here the storage follows the node: a 2D element on nodes of 3 DOFs has ndf = 3 and
    // numDOF = 6, with node 2 starting at index 3.
    ndf = dof1;
    numDOF = 2 * ndf;
    theMatrix = Matrix(numDOF, numDOF);
    theForce = Vector(numDOF);
    theLoad = Vector(numDOF);
    // Three long in every dimension, with the unused entries zero, so formGeometry need not know
    // numDIM.
    Vector dx(3);
    for (int i = 0; i < numDIM; i++) dx(i) = x2(i) - x1(i);
    L = dx.Norm();
    // The form methods divide by L, so coincident nodes are refused before formGeometry runs.
    if (L == 0.0) {
        errorStream << className << "::setDomain() - element: " << getTag() << " has zero length\n";
        return;
    }
    if (!formGeometry(dx))
        return;
    domainProblem = false;
    // Comes last because update and getResistingForce take a non-null getDomain() as the sign that
    // nodes, sizes and geometry are ready.
    DomainComponent::setDomain(theDomain);
}

bool Actuator::formGeometry(const Vector &dx) {
    for (int i = 0; i < 3; i++) cosX[i] = dx(i) / L;
    return true;
}

// Node 2 minus node 1 over the translations. du must have at least numDIM entries; those beyond
// numDIM stay zero.
void Actuator::gatherTrialDifference(Vector &du) {
    du.Zero();
    const Vector &u1 = theNodes[0]->getTrialDisp(), &u2 = theNodes[1]->getTrialDisp();
    for (int i = 0; i < numDIM; i++) du(i) = u2(i) - u1(i);
}

// Projects the relative displacement on the undeformed axis, positive when the element lengthens.
// With direction cosines (0.6, 0.8) and du = (0.01, 0.02), db is 0.006 + 0.016 = 0.022. Motion
// across the axis adds nothing.
void Actuator::formDeformation(const Vector &du) {
    double d = 0.0;
    for (int i = 0; i < numDIM; i++) d += du(i) * cosX[i];
    db(0) = d;
}

// Replaces any earlier channel. The pointer is set before setup() runs, so theChannel is non-null
// even when the setup fails.
int Actuator::setupConnection() {
    theChannel.reset(new HybridServerChannel(className, getTag(), ipPort, 1));
    return theChannel->setup();
}

// Stores the deformation of the trial state and does not talk to the controller beyond opening the
// connection; the exchange waits for getResistingForce.
int Actuator::update() {
    if (getDomain() == nullptr)
        return -1;
    // Tried while no channel exists. After a failed setup, or once the controller has stopped,
    // later calls skip this and return -1 through isRunning.
    if (!theChannel && setupConnection() != 0)
        errorStream << className << "::update() - " << "failed to setup connection\n";
    if (!isRunning())
        return -1;
    Vector du(3);
    gatherTrialDifference(du);
    formDeformation(du);
    return 0;
}

// There is no committed copy of the state to update, so the result just tells whether the
// controller is still connected.
int Actuator::commitState() { return isRunning() ? 0 : -1; }

int Actuator::revertToLastCommit() {
    errorStream << className << "::revertToLastCommit() - " << "Element: " << getTag() << "\n"
                << "Can't revert to last commit. This element " << "is connected to an external process." << "\n";
    return -1;
}

int Actuator::revertToStart() {
    errorStream << className << "::revertToStart() - " << "Element: " << getTag() << "\n"
                << "Can't revert to start. This element " << "is connected to an external process." << "\n";
    return -1;
}

void Actuator::formForces() {
    for (int i = 0; i < numDIM; i++) {
        theForce(i) = -q(0) * cosX[i];
        theForce(ndf + i) = q(0) * cosX[i];
    }
}

// Computes the basic force from the db of the last update, so update has to run first for a new
// trial state. Without a domain or a running channel the result is a zero vector.
const Vector &Actuator::getResistingForce() {
    theForce.Zero();
    if (getDomain() == nullptr || !isRunning())
        return theForce;
    double t = getDomain()->getCurrentTime();
    // One successful exchange per advance of domain time: further iterations at the same time
    // reuse the target. As lastExchangeTime starts at 0, no exchange happens at time 0.
    if (t > lastExchangeTime) {
        // On failure the force stays zero and lastExchangeTime is left alone, so a later call at
        // the same time may try again.
        if (theChannel->exchange() != 0)
            return theForce;
        lastExchangeTime = t;
    }
    ctrlDisp(0) = theChannel->target(0);
    // With EA = 100, L = 2, db = 0.03 and a target of 0.01, q is 0.02 * 50 = 1, a tension.
    q(0) = (db(0) - ctrlDisp(0)) * EA / L;
    daqDisp(0) = db(0);
    // Stored after the exchange above, so the controller sees these values at a later one. The
    // force goes out with its sign reversed.
    theChannel->setMeasured(0, db(0), -q(0));
    formForces();
    // theLoad is subtracted because the result is resisting force minus applied load;
    // addInertiaLoadToUnbalance builds theLoad with that sign in mind.
    theForce.addVector(1.0, theLoad, -1.0);
    return theForce;
}

// The flag is ignored: on the undeformed geometry the tangent does not depend on the displacement,
// so tangent and initial stiffness are equal.
void Actuator::formStiffness(bool) {
    theMatrix.Zero();
    if (L == 0.0)
        return;
    for (int i = 0; i < numDIM; i++)
        for (int j = 0; j < numDIM; j++) {
            double k = cosX[i] * cosX[j] * EA / L;
            theMatrix(i, j) = k;
            theMatrix(i, ndf + j) = -k;
            theMatrix(ndf + i, j) = -k;
            theMatrix(ndf + i, ndf + j) = k;
        }
}

const Matrix &Actuator::getTangentStiff() {
    formStiffness(false);
    return theMatrix;
}

const Matrix &Actuator::getInitialStiff() {
    formStiffness(true);
    return theMatrix;
}

// Lumped mass, half of rho * L on each translation of each node: rho = 2 and L = 3 give 3 per
// entry. Rotations get none. This overwrites a stiffness returned earlier, since both use
// theMatrix.
const Matrix &Actuator::getMass() {
    theMatrix.Zero();
    if (L != 0.0 && rho != 0.0)
        for (int i = 0; i < numDIM; i++) {
            theMatrix(i, i) = rho * L / 2.0;
            theMatrix(ndf + i, ndf + i) = rho * L / 2.0;
        }
    return theMatrix;
}

void Actuator::clearLoads() { theLoad.Zero(); }

int Actuator::addLoad(ElementalLoad *, double) {
    errorStream << className << "::addLoad() - " << "load type unknown for element: " << getTag() << "\n";
    return -1;
}

// Subtracts mass times the node's share of the ground acceleration from theLoad. getResistingForce
// subtracts theLoad in turn, so the term ends up added to the resisting force. The loads add up
// until clearLoads.
int Actuator::addInertiaLoadToUnbalance(const Vector &accel) {
    if (L == 0.0 || rho == 0.0)
        return 0;
    const Vector &r1 = theNodes[0]->getRV(accel);
    const Vector &r2 = theNodes[1]->getRV(accel);
    // Checked before theLoad is touched, so a refused call leaves it as it was.
    if (r1.Size() != ndf || r2.Size() != ndf) {
        errorStream << className << "::addInertiaLoadToUnbalance() - " << "matrix and vector sizes are incompatible\n";
        return -1;
    }
    double m = rho * L / 2.0;
    for (int i = 0; i < numDIM; i++) {
        theLoad(i) -= m * r1(i);
        theLoad(ndf + i) -= m * r2(i);
    }
    return 0;
}

// Adds damping and inertia on top of theForce, which getResistingForce has just filled; its
// returned reference is that same vector and can be dropped.
const Vector &Actuator::getResistingForceIncInertia() {
    getResistingForce();
    if (getDomain() == nullptr)
        return theForce;
    if (alphaM != 0.0 || betaK != 0.0 || betaK0 != 0.0 || betaKc != 0.0)
        theForce.addVector(1.0, getDampingForces(), 1.0);
    if (L != 0.0 && rho != 0.0) {
        double m = rho * L / 2.0;
        const Vector &a1 = theNodes[0]->getTrialAccel(), &a2 = theNodes[1]->getTrialAccel();
        for (int i = 0; i < numDIM; i++) {
            theForce(i) += m * a1(i);
            theForce(ndf + i) += m * a2(i);
        }
    }
    return theForce;
}

// Matches the first word to an id that getResponse serves and writes the column headings. An
// unknown or absent word gives nullptr, with the output tag still closed.
Response *Actuator::setResponse(const char **argv, int argc, TVL_Stream &output) {
    output.tag("ElementOutput");
    output.attr("eleType", className);
    output.attr("eleTag", getTag());
    output.attr("node1", nodeTags(0));
    output.attr("node2", nodeTags(1));
    auto is = [&](std::initializer_list<const char *> words) {
        if (argc < 1) return false;
        for (const char *w : words)
            if (strcmp(argv[0], w) == 0) return true;
        return false;
    };
    Response *theResponse = nullptr;
    auto columns = [&](const char *format, int count) {
        for (int i = 1; i <= count; i++) {
            char text[32];
            snprintf(text, sizeof text, format, i);
            output.tag("ResponseType", text);
        }
    };
    if (is({"force", "forces", "globalForce", "globalForces"})) {
        columns("P%d", numDOF);
        theResponse = new ElementResponse(this, 2, Vector(numDOF));
    } else if (is({"localForce", "localForces"})) {
        columns("p%d", numDOF);
        theResponse = new ElementResponse(this, 3, Vector(numDOF));
    } else if (is({"basicForce", "basicForces", "daqForce", "daqForces"})) {
        output.tag("ResponseType", "q1");
        theResponse = new ElementResponse(this, 4, Vector(1));
    } else if (is({"defo", "deformation", "deformations", "basicDefo", "basicDeformation", "basicDeformations",
                   "ctrlDisp", "ctrlDisplacement", "ctrlDisplacements"})) {
        output.tag("ResponseType", "db1");
        theResponse = new ElementResponse(this, 5, Vector(1));
    } else if (is({"daqDisp", "daqDisplacement", "daqDisplacements"})) {
        output.tag("ResponseType", "dbm1");
        theResponse = new ElementResponse(this, 6, Vector(1));
    }
    output.endTag();
    return theResponse;
}

// Id 2 computes the force afresh and may trigger an exchange; ids 3 to 6 report what the last
// force computation left behind.
int Actuator::getResponse(int responseID, Information &info) {
    switch (responseID) {
    case 1: return info.setMatrix(getTangentStiff());
    case 2: return info.setVector(getResistingForce());
    case 3:
        // The local axis runs along the element, so the two end forces sit at the first DOF of
        // each node. theForce serves as scratch space here and loses its global values.
        theForce.Zero();
        theForce(0) = -q(0);
        theForce(ndf) = q(0);
        return info.setVector(theForce);
    case 4: return info.setVector(q);
    case 5: return info.setVector(ctrlDisp);
    case 6: return info.setVector(daqDisp);
    default: return -1;  // an unknown id is refused
    }
}

void Actuator::Print(TVL_Stream &s, int flag) {
    if (flag != 0)
        return;
    s << "Element: " << getTag() << "\n";
    s << "  type: " << className << ", iNode: " << nodeTags(0) << ", jNode: " << nodeTags(1) << "\n";
    s << "  EA: " << EA << ", L: " << L << "\n";
    s << "  ipPort: " << ipPort << "\n";
    s << "  mass per unit length: " << rho << "\n";
}

// Record: a Vector of 6 (tag, numDIM, numDOF, EA, ipPort, the mass per unit length), then the node
// tags, both under the element's database tag.
int Actuator::sendSelf(int commitTag, Channel &channel) {
    static Vector data(6);
    data(0) = getTag();
    data(1) = numDIM;
    data(2) = numDOF;
    data(3) = EA;
    data(4) = ipPort;
    data(5) = rho;
    if (channel.sendVector(getDbTag(), commitTag, data) < 0 || channel.sendID(getDbTag(), commitTag, nodeTags) < 0) {
        errorStream << className << "::sendSelf() - element " << getTag() << " failed to send its record\n";
        return -1;
    }
    return 0;
}

// The record is received into the element as it stands: integers that are not integral, values
// that are not finite, or (for an element in its Domain, whose storage and connection are sized)
// another dimension, DOF count or other nodes are refused and leave the element as it was.
int Actuator::recvSelf(int commitTag, Channel &channel, FEM_ObjectBroker &) {
    static Vector data(6);
    static ID nodes(2);
    if (channel.recvVector(getDbTag(), commitTag, data) < 0 || channel.recvID(getDbTag(), commitTag, nodes) < 0) {
        errorStream << className << "::recvSelf() - element " << getTag() << " failed to receive its record\n";
        return -1;
    }
    using IntegerConversion::stored;
    int tag, dim, dofs, port;
    const bool attached = getDomain() != nullptr;
    // The tag is converted first because the later checks name it in their messages. The DOF range
    // 2 to 12 spans two nodes of 1 to 6 DOFs.
    if (!stored(data(0), tag) || !stored(data(1), dim, 1, 3) || !stored(data(2), dofs, 2, 12) ||
        !RecordChecks::checkedDouble(data(3), className, tag, "EA") || !stored(data(4), port) ||
        !RecordChecks::checkedDouble(data(5), className, tag, "rho") ||
        (attached && (dim != numDIM || dofs != numDOF || nodes(0) != nodeTags(0) || nodes(1) != nodeTags(1)))) {
        errorStream << className << "::recvSelf() - element " << getTag()
                    << ": the record is not that of the element it is received into\n";
        return -1;
    }
    setTag(tag);
    numDIM = dim;
    numDOF = dofs;
    EA = data(3);
    ipPort = port;
    rho = data(5);
    nodeTags = nodes;
    return 0;
}

// One line between the two nodes over the first numDIM coordinates, placed as by GenericClient.
int Actuator::drawSelf(Renderer &theRenderer, int displayMode, float fact) {
    return LineElementDrawing::drawChain(theRenderer, theNodes, 2, displayMode, fact, numDIM);
}
