#include "element/hybrid/Adapter.h"

#include <cstdio>
#include <cstring>

#include "channel/Channel.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "element/LineElementDrawing.h"
#include "element/hybrid/HybridDofMap.h"
#include "element/hybrid/HybridServerChannel.h"
#include "recorder/ElementResponse.h"

Adapter::Adapter(int tag, const ID &nodes, const std::vector<ID> &lists, const Matrix &theKb, int port,
                 const Matrix *theMb)
    : Element(tag, 9909), nodeTags(nodes), dofLists(lists), numNodes(nodes.Size()), numDOF(0), numBasicDOF(0),
      kb(theKb), ipPort(port), lastExchangeTime(0.0), domainProblem(false),
      theNodes(static_cast<size_t>(nodes.Size()), nullptr) {
    for (const ID &l : dofLists) numBasicDOF += l.Size();
    if (theMb != nullptr)
        mb.reset(new Matrix(*theMb));
    basicDofMap = ID(numBasicDOF);
    db = Vector(numBasicDOF);
    q = Vector(numBasicDOF);
    ctrlDisp = Vector(numBasicDOF);
    daqDisp = Vector(numBasicDOF);
}

Adapter::~Adapter() = default;

bool Adapter::isRunning() const { return theChannel && theChannel->isRunning(); }

void Adapter::setDomain(Domain *theDomain) {
    domainProblem = false;
    if (theDomain == nullptr) {
        for (Node *&n : theNodes) n = nullptr;
        return;
    }
    if (!mapHybridNodeDofs("Adapter", getTag(), *theDomain, nodeTags, dofLists, theNodes, basicDofMap, numDOF)) {
        domainProblem = true;
        return;
    }
    theMatrix = Matrix(numDOF, numDOF);
    theForce = Vector(numDOF);
    theLoad = Vector(numDOF);
    work = Vector(numDOF);
    DomainComponent::setDomain(theDomain);
}

int Adapter::setupConnection() {
    theChannel.reset(new HybridServerChannel("Adapter", getTag(), ipPort, numBasicDOF));
    return theChannel->setup();
}

int Adapter::update() {
    if (getDomain() == nullptr)
        return -1;
    if (!theChannel && setupConnection() != 0)
        errorStream << "Adapter::update() - " << "failed to setup connection\n";
    if (!isRunning())
        return -1;
    int k = 0;
    for (int i = 0; i < numNodes; i++) {
        const Vector &u = theNodes[static_cast<size_t>(i)]->getTrialDisp();
        const ID &list = dofLists[static_cast<size_t>(i)];
        for (int j = 0; j < list.Size(); j++) db(k++) = u(list(j));
    }
    return 0;
}

int Adapter::commitState() { return isRunning() ? 0 : -1; }

int Adapter::revertToLastCommit() {
    errorStream << "Adapter::revertToLastCommit() - " << "Element: " << getTag() << "\n"
                << "Can't revert to last commit. This element " << "is connected to an external process." << "\n";
    return -1;
}

int Adapter::revertToStart() {
    errorStream << "Adapter::revertToStart() - " << "Element: " << getTag() << "\n"
                << "Can't revert to start. This element " << "is connected to an external process." << "\n";
    return -1;
}

// q = kb (db - d_target); the controller reads db and -q at its next action 10.
const Vector &Adapter::getResistingForce() {
    theForce.Zero();
    if (getDomain() == nullptr || !isRunning())
        return theForce;
    double t = getDomain()->getCurrentTime();
    if (t > lastExchangeTime) {
        if (theChannel->exchange() != 0)
            return theForce;
        lastExchangeTime = t;
    }
    for (int k = 0; k < numBasicDOF; k++) ctrlDisp(k) = theChannel->target(k);
    work.Zero();
    for (int r = 0; r < numBasicDOF; r++) {
        double sum = 0.0;
        for (int c = 0; c < numBasicDOF; c++) sum += kb(r, c) * (db(c) - ctrlDisp(c));
        q(r) = sum;
    }
    for (int k = 0; k < numBasicDOF; k++) {
        daqDisp(k) = db(k);
        theChannel->setMeasured(k, db(k), -q(k));
        theForce(basicDofMap(k)) += q(k);
    }
    theForce.addVector(1.0, theLoad, -1.0);
    return theForce;
}

const Matrix &Adapter::getTangentStiff() {
    theMatrix.Zero();
    for (int r = 0; r < numBasicDOF; r++)
        for (int c = 0; c < numBasicDOF; c++) theMatrix(basicDofMap(r), basicDofMap(c)) += kb(r, c);
    return theMatrix;
}

const Matrix &Adapter::getInitialStiff() { return getTangentStiff(); }

const Matrix &Adapter::getMass() {
    theMatrix.Zero();
    if (mb)
        for (int r = 0; r < numBasicDOF; r++)
            for (int c = 0; c < numBasicDOF; c++) theMatrix(basicDofMap(r), basicDofMap(c)) += (*mb)(r, c);
    return theMatrix;
}

void Adapter::clearLoads() { theLoad.Zero(); }

int Adapter::addLoad(ElementalLoad *, double) {
    errorStream << "Adapter::addLoad() - " << "load type unknown for element: " << getTag() << "\n";
    return -1;
}

int Adapter::addInertiaLoadToUnbalance(const Vector &accel) {
    if (!mb || getDomain() == nullptr)
        return 0;
    Vector shares(numDOF);
    int k = 0;
    for (Node *node : theNodes) {
        const Vector &share = node->getRV(accel);
        for (int j = 0; j < share.Size(); j++) shares(k++) = share(j);
    }
    theLoad.addMatrixVector(1.0, getMass(), shares, -1.0);
    return 0;
}

const Vector &Adapter::getResistingForceIncInertia() {
    getResistingForce();
    if (getDomain() == nullptr)
        return theForce;
    if (alphaM != 0.0 || betaK != 0.0 || betaK0 != 0.0 || betaKc != 0.0)
        theForce.addVector(1.0, getDampingForces(), 1.0);
    if (mb) {
        gatherNodeAccelerations(work);
        theForce.addMatrixVector(1.0, getMass(), work, 1.0);
    }
    return theForce;
}

Response *Adapter::setResponse(const char **argv, int argc, TVL_Stream &output) {
    output.tag("ElementOutput");
    output.attr("eleType", "Adapter");
    output.attr("eleTag", getTag());
    for (int i = 0; i < numNodes; i++) {
        char name[32];
        snprintf(name, sizeof name, "node%d", i + 1);
        output.attr(name, nodeTags(i));
    }
    auto is = [&](std::initializer_list<const char *> words) {
        if (argc < 1) return false;
        for (const char *w : words)
            if (strcmp(argv[0], w) == 0) return true;
        return false;
    };
    int id = 0, count = 0;
    const char *format = nullptr;
    if (is({"force", "forces", "globalForce", "globalForces"})) {
        id = 2, count = numDOF, format = "P%d";
    } else if (is({"localForce", "localForces"})) {
        id = 3, count = numDOF, format = "p%d";
    } else if (is({"basicForce", "basicForces", "daqForce", "daqForces"})) {
        id = 4, count = numBasicDOF, format = "q%d";
    } else if (is({"defo", "deformation", "deformations", "basicDefo", "basicDeformation", "basicDeformations",
                   "ctrlDisp", "ctrlDisplacement", "ctrlDisplacements"})) {
        id = 5, count = numBasicDOF, format = "db%d";
    } else if (is({"daqDisp", "daqDisplacement", "daqDisplacements"})) {
        id = 6, count = numBasicDOF, format = "dbm%d";
    }
    Response *theResponse = nullptr;
    if (id != 0) {
        for (int i = 1; i <= count; i++) {
            char text[32];
            snprintf(text, sizeof text, format, i);
            output.tag("ResponseType", text);
        }
        theResponse = new ElementResponse(this, id, Vector(count));
    }
    output.endTag();
    return theResponse;
}

int Adapter::getResponse(int responseID, Information &info) {
    switch (responseID) {
    case 1: return info.setMatrix(getTangentStiff());
    case 2:
    case 3: return info.setVector(getResistingForce());
    case 4: return info.setVector(q);
    case 5: return info.setVector(ctrlDisp);
    case 6: return info.setVector(daqDisp);
    default: return -1;
    }
}

void Adapter::Print(TVL_Stream &s, int flag) {
    if (flag != 0)
        return;
    s << "Element: " << getTag() << "\n";
    s << "  type: Adapter";
    for (int i = 0; i < numNodes; i++) s << ", Node" << i + 1 << ": " << nodeTags(i);
    s << "\n";
    s << "  kb: " << kb << "\n";
    s << "  ipPort: " << ipPort << "\n";
    if (mb)
        s << "  mb: " << *mb << "\n";
}

int Adapter::sendSelf(int, Channel &) {
    errorStream << "Adapter::sendSelf() - an element connected to an external process cannot be sent\n";
    return -1;
}

int Adapter::recvSelf(int, Channel &, FEM_ObjectBroker &) {
    errorStream << "Adapter::recvSelf() - an element connected to an external process cannot be received\n";
    return -1;
}

// Lines between consecutive nodes at X + fact u_committed (mode >= 0) or X + fact phi_(m-1)
// (mode -m, per node; X where a node lacks that mode); the sum of the lines' results.
int Adapter::drawSelf(Renderer &theRenderer, int displayMode, float fact) {
    if (numNodes < 2 || static_cast<int>(theNodes.size()) < numNodes) return 0;
    return LineElementDrawing::drawChain(theRenderer, theNodes.data(), numNodes, displayMode, fact, 3);
}
