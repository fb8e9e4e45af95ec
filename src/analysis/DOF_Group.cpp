/*
 * Links one node's degrees of freedom to equation numbers and moves data between node order and
 * global order. An integrator asks for a tangent or unbalance, and the group fills it from the
 * node's mass, damping and loads; solutions come back through the ID and are written to the node's
 * trial state. Groups with equal DOF counts share one work matrix and one work vector, so a
 * returned reference must be used before another such group, or another call on the same group,
 * overwrites it. This sharing also rules out filling two such groups at the same time from
 * different threads.
 */
#include "analysis/DOF_Group.h"

#include <typeinfo>

#include "analysis/ZeroEntries.h"
#include "analysis/integrator/Integrator.h"
#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Node.h"

namespace {
// Groups of up to 256 DOFs share work objects; larger ones get their own.
const int MAX_SHARED_DOF = 256;

// The write-backs and unbalance of a group without a node, one step after the other with their
// messages; out of line, so that the paths of a group with a node need no frame of their own.
__attribute__((noinline)) void setResponseWithoutNode(DOF_Group &group, const Vector &u, const Vector &udot,
                                                      const Vector &udotdot) {
    group.setNodeDisp(u);
    group.setNodeVel(udot);
    group.setNodeAccel(udotdot);
}

__attribute__((noinline)) void setVelAccelWithoutNode(DOF_Group &group, const Vector &udot, const Vector &udotdot) {
    group.setNodeVel(udot);
    group.setNodeAccel(udotdot);
}

__attribute__((noinline)) void formUnbalanceWithoutNode(DOF_Group &group) {
    group.zeroUnbalance();
    group.addPIncInertiaToUnbalance(1.0);
}
}  // namespace

// Counts the living groups, not their DOFs. The first group creates the shared tables and the last
// one frees them.
int DOF_Group::numDOFs = 0;
Matrix **DOF_Group::theMatrices = nullptr;
Vector **DOF_Group::theVectors = nullptr;
Vector DOF_Group::errVect(1);

// The node must not be null, because its DOF count is read in the initializer list before any
// check could run.
DOF_Group::DOF_Group(int tag, Node *node)
    : TaggedObject(tag), myNode(node), myID(node->getDofCount()), numDOF(node->getDofCount()) {
    if (numDOF <= 0) {
        errorStream << "DOF_Group::DOF_Group(Node *) "
                    << " node must have at least 1 dof " << *node;
        numDOF = 0;
    }
    for (int i = 0; i < numDOF; i++)
        myID(i) = DOF_FREE_UNNUMBERED;
    // Comes after numDOF has been corrected, because the size and ownership of the work objects
    // depend on it.
    takeWorkObjects("DOF_Group::DOF_Group(Node *) ");
}

DOF_Group::DOF_Group(int tag, int ndof) : TaggedObject(tag), myID(ndof), numDOF(ndof) {
    if (numDOF <= 0) {
        errorStream << "DOF_Group::DOF_Group(int, int ndof) " << ndof
                    << " ndof specified, there must be at least 1\n";
        numDOF = 0;
    }
    for (int i = 0; i < numDOF; i++)
        myID(i) = DOF_FREE_UNNUMBERED;
    takeWorkObjects("DOF_Group::DOF_Group(int, int ndof) ");
}

// Finds or creates the tangent and unbalance for this group's size. A size from 1 to 256 uses the
// slot with that index, so all 6-DOF groups work in slot 6. A larger group owns its pair, and a
// group with no DOFs owns a pair of size 1 so that both pointers stay valid.
void DOF_Group::takeWorkObjects(const char *who) {
    if (numDOFs == 0) {
        // One slot more than the limit lets the DOF count serve directly as index; slot 0 stays
        // null.
        theMatrices = new Matrix *[MAX_SHARED_DOF + 1];
        theVectors = new Vector *[MAX_SHARED_DOF + 1];
        for (int i = 0; i <= MAX_SHARED_DOF; i++) {
            theMatrices[i] = nullptr;
            theVectors[i] = nullptr;
        }
    }
    int n = numDOF;
    if (n > 0 && n <= MAX_SHARED_DOF) {
        // Vector and matrix are created together, so checking the vector covers both.
        if (theVectors[n] == nullptr) {
            theVectors[n] = new Vector(n);
            theMatrices[n] = new Matrix(n, n);
        }
        unbalance = theVectors[n];
        tangent = theMatrices[n];
    } else if (n > MAX_SHARED_DOF) {
        unbalance = new Vector(n);
        tangent = new Matrix(n, n);
    } else {
        unbalance = new Vector(1);
        tangent = new Matrix(1, 1);
    }
    numDOFs++;
}

DOF_Group::~DOF_Group() {
    numDOFs--;
    // Node and group know each other: a node that goes first resets this pointer (resetNodePtr).
    if (myNode != nullptr)
        myNode->setDofGroup(nullptr);
    // This condition mirrors takeWorkObjects(): only oversized and empty groups own their pair.
    // Deleting a shared pair here would leave other groups with dangling pointers.
    if (numDOF > MAX_SHARED_DOF || numDOF <= 0) {
        delete tangent;
        delete unbalance;
    }
    // The last group frees the shared objects and resets the tables to null; the next group built
    // then starts over with new tables.
    if (numDOFs == 0) {
        for (int i = 0; i <= MAX_SHARED_DOF; i++) {
            delete theMatrices[i];
            delete theVectors[i];
        }
        delete[] theMatrices;
        delete[] theVectors;
        theMatrices = nullptr;
        theVectors = nullptr;
    }
}

void DOF_Group::Print(TVL_Stream &, int) {}

// Must be called on a finished object: during a base class constructor typeid would still report
// DOF_Group for a subclass. Only an exact DOF_Group counts as plain.
void DOF_Group::classify() {
    plainGroup = typeid(*this) == typeid(DOF_Group);
    noteOneDOF();
}

void DOF_Group::setID(int index, int value) {
    if (index >= 0 && index < numDOF) {
        myID(index) = value;
    } else {
        errorStream << "WARNING DOF_Group::setID - invalid location " << index << " in ID of size "
                    << numDOF << "\n";
    }
}

void DOF_Group::setID(const ID &copy) {
    myID = copy;
    noteOneDOF();
}

const ID &DOF_Group::getID() const { return myID; }

int DOF_Group::doneID() { return 0; }

int DOF_Group::getNodeTag() const { return myNode != nullptr ? myNode->getTag() : -1; }

int DOF_Group::getNumDOF() const { return numDOF; }

// Everything except fixed and tied DOFs is free, so DOFs still waiting for a number (-2 or -3) are
// included.
int DOF_Group::getNumFreeDOF() const {
    int numFreeDOF = numDOF;
    for (int i = 0; i < numDOF; i++)
        if (myID(i) == DOF_FIXED || myID(i) == DOF_TIED)
            numFreeDOF--;
    return numFreeDOF;
}

// Counts each negative mark. DOFs at -2 or -3 are therefore counted here as well as in
// getNumFreeDOF() until they receive equation numbers.
int DOF_Group::getNumConstrainedDOF() const {
    int numConstr = 0;
    for (int i = 0; i < numDOF; i++)
        if (myID(i) < 0)
            numConstr++;
    return numConstr;
}

// The integrator is handed this group and decides what goes into the tangent. With a null
// integrator the matrix is returned as it stands, which may be the values of another group of the
// same size.
const Matrix &DOF_Group::getTangent(Integrator *theIntegrator) {
    if (theIntegrator != nullptr)
        theIntegrator->formNodTangent(this);
    return *tangent;
}

void DOF_Group::zeroTangent() { tangent->Zero(); }

void DOF_Group::addMtoTang(double fact) {
    if (myNode == nullptr) {
        errorStream << "DOF_Group::addMtoTang(void) - no Node associated"
                    << " subclass should provide the method \n";
        return;
    }
    // The factor 1.0 keeps what the tangent already holds, so mass and damping can be added one
    // after the other once zeroTangent() has cleared it.
    if (tangent->addMatrix(1.0, myNode->getMass(), fact) < 0) {
        errorStream << "DOF_Group::addMtoTang(void) "
                    << " invoking addMatrix() on the tangent failed\n";
    }
}

void DOF_Group::addCtoTang(double fact) {
    if (myNode == nullptr) {
        errorStream << "DOF_Group::addCtoTang(void) - no Node associated"
                    << " subclass should provide the method \n";
        return;
    }
    if (tangent->addMatrix(1.0, myNode->getDampMatrix(), fact) < 0) {
        errorStream << "DOF_Group::addCtoTang(void) "
                    << " invoking addMatrix() on the tangent failed\n";
    }
}

// Works like getTangent(): the integrator fills the vector through this group, and a null
// integrator returns the current contents unchanged.
const Vector &DOF_Group::getUnbalance(Integrator *theIntegrator) {
    if (theIntegrator != nullptr)
        theIntegrator->formNodUnbalance(this);
    return *unbalance;
}

void DOF_Group::zeroUnbalance() { zeroEntries(*unbalance); }

void DOF_Group::addPtoUnbalance(double fact) {
    if (myNode == nullptr) {
        errorStream << "DOF_Group::addPtoUnbalance() - no Node associated"
                    << " subclass should provide the method \n";
        return;
    }
    if (addToUnbalance(myNode->getunbalLoad(), fact) < 0) {
        errorStream << "DOF_Group::addPtoUnbalance() - "
                    << " invoking addVector() on the unbalance failed\n";
    }
}

void DOF_Group::addPIncInertiaToUnbalance(double fact) {
    if (myNode == nullptr) {
        errorStream << "DOF_Group::addPIncInertiaToUnbalance() - no Node associated"
                    << " subclass should provide the method \n";
        return;
    }
    if (addToUnbalance(myNode->getunbalLoadWithInertia(), fact) < 0) {
        errorStream << "DOF_Group::addPIncInertiaToUnbalance() - "
                    << " invoking addVector() on the unbalance failed\n";
    }
}

// Does the work of zeroUnbalance() followed by addPIncInertiaToUnbalance(1.0). Without a node
// those two steps really run, so the vector is still zeroed and the usual message appears.
void DOF_Group::formUnbalanceIncInertia() {
    if (myNode == nullptr) {  // the messages of the two steps
        formUnbalanceWithoutNode(*this);
        return;
    }
    formNodeUnbalanceIncInertia();
}

// Replaces zeroing and adding with a single pass. On a size mismatch it leaves zeros and the
// message of the two-step form, so callers see the same outcome either way.
void DOF_Group::copyUnbalance(const Vector &load) {
    Vector &unbal = *unbalance;
    const int n = unbal.Size();
    if (load.Size() != n) {
        zeroEntries(unbal);
        errorStream << "DOF_Group::addPIncInertiaToUnbalance() - "
                    << " invoking addVector() on the unbalance failed\n";
        return;
    }
    // Taking the address of entry 0 below needs at least one entry.
    if (n == 0)
        return;
    double *u = &unbal(0);
    // 0.0 + load as the zeroed entry plus the load: a load of -0.0 gives +0.0
    for (int i = 0; i < n; i++)
        u[i] = 0.0 + load(i);
}

// unbalance += fact load, entry by entry (fact times load is load itself for fact 1 and its
// negation for fact -1, so this is Vector::addVector to the bit); -1 when the sizes differ.
int DOF_Group::addToUnbalance(const Vector &load, double fact) {
    Vector &unbal = *unbalance;
    const int n = unbal.Size();
    if (load.Size() != n)
        return -1;
    // A zero factor skips the loop, so infinite or NaN loads cannot turn the unbalance into NaN
    // through 0 * load.
    if (fact != 0.0)
        for (int i = 0; i < n; i++)
            unbal(i) += fact * load(i);
    return 0;
}

// Picks this group's entries out of a global vector. DOFs without an equation, or with a number
// beyond the vector, get 0. With ID (3, -1, 0) and x = (5, 6, 7, 8) the result is (8, 0, 5). The
// target v needs at least numDOF entries.
void DOF_Group::gatherGlobal(const Vector &x, Vector &v) const {
    int n = x.Size();
    for (int i = 0; i < numDOF; i++) {
        int loc = myID(i);
        v(i) = (loc >= 0 && loc < n) ? x(loc) : 0.0;
    }
}

// The force operations gather into a local vector of the DOF count (they are not on the
// per-iteration road of the integrators).
void DOF_Group::addM_Force(const Vector &Udotdot, double fact) {
    if (myNode == nullptr) {
        errorStream << "DOF_Group::addM_Force() - no Node associated"
                    << " subclass should not call this method \n";
        return;
    }
    // The gathered values cannot go into the unbalance as in setNodeIncrDisp(), because the
    // unbalance is the sum being added to here.
    Vector accel(numDOF);
    gatherGlobal(Udotdot, accel);
    if (unbalance->addMatrixVector(1.0, myNode->getMass(), accel, fact) < 0)
        errorStream << "DOF_Group::addM_Force() "
                    << " invoking addMatrixVector() on the unbalance failed\n";
}

void DOF_Group::addD_Force(const Vector &Udot, double fact) {
    if (myNode == nullptr) {
        errorStream << "DOF_Group::addD_Force() - no Node associated"
                    << " subclass should not call this method \n";
        return;
    }
    Vector vel(numDOF);
    gatherGlobal(Udot, vel);
    if (unbalance->addMatrixVector(1.0, myNode->getDampMatrix(), vel, fact) < 0)
        errorStream << "DOF_Group::addD_Force() "
                    << " invoking addMatrixVector() on the unbalance failed\n";
}

// Takes accelerations already in the group's own DOF order, so there is no gathering through the
// ID.
void DOF_Group::addLocalM_Force(const Vector &accel, double fact) {
    if (myNode == nullptr) {
        errorStream << "DOF_Group::addLocalM_Force() - no Node associated"
                    << " subclass should not call this method \n";
        return;
    }
    if (unbalance->addMatrixVector(1.0, myNode->getMass(), accel, fact) < 0)
        errorStream << "DOF_Group::addLocalM_Force() "
                    << " invoking addMatrixVector() on the unbalance failed\n";
}

const Vector &DOF_Group::getTangForce(const Vector &, double) {
    errorStream << "DOF_Group::getTangForce() - not yet implemented";
    return *unbalance;
}

// Unlike addD_Force(), this overwrites the unbalance: the factor 0.0 drops the old contents. The
// result lives in the work vector, so copy it before asking for another force or another group of
// this size.
const Vector &DOF_Group::getC_Force(const Vector &Udot, double fact) {
    if (myNode == nullptr) {
        errorStream << "DOF_Group::getC_Force() - no Node associated"
                    << " subclass should not call this method \n";
        return *unbalance;
    }
    Vector vel(numDOF);
    gatherGlobal(Udot, vel);
    if (unbalance->addMatrixVector(0.0, myNode->getDampMatrix(), vel, fact) < 0)
        errorStream << "DOF_Group::getC_Force() "
                    << " invoking addMatrixVector() on the unbalance failed\n";
    return *unbalance;
}

// The mass counterpart of getC_Force(), with the same overwriting of the unbalance. Without a node
// the old contents are returned after the message.
const Vector &DOF_Group::getM_Force(const Vector &Udotdot, double fact) {
    if (myNode == nullptr) {
        errorStream << "DOF_Group::getM_Force() - no Node associated"
                    << " subclass should not call this method \n";
        return *unbalance;
    }
    Vector accel(numDOF);
    gatherGlobal(Udotdot, accel);
    if (unbalance->addMatrixVector(0.0, myNode->getMass(), accel, fact) < 0)
        errorStream << "DOF_Group::getM_Force() "
                    << " invoking addMatrixVector() on the unbalance failed\n";
    return *unbalance;
}

// Without a node the result is the one-entry error vector, so callers should not assume numDOF
// entries.
const Vector &DOF_Group::getCommittedDisp() {
    if (myNode == nullptr) {
        errorStream << "DOF_Group::getCommittedDisp: no associated Node "
                    << " returning the error Vector\n";
        return errVect;
    }
    return myNode->getDisp();
}

const Vector &DOF_Group::getCommittedVel() {
    if (myNode == nullptr) {
        errorStream << "DOF_Group::getCommittedVel: no associated Node "
                    << " returning the error Vector\n";
        return errVect;
    }
    return myNode->getVel();
}

const Vector &DOF_Group::getCommittedAccel() {
    if (myNode == nullptr) {
        errorStream << "DOF_Group::getCommittedAccel: no associated Node "
                    << " returning the error Vector\n";
        return errVect;
    }
    return myNode->getAccel();
}

// Trial value at the numbered DOFs from the global vector; constrained DOFs keep the node's value.
void DOF_Group::setNodeDisp(const Vector &u) {
    if (myNode == nullptr) {
        errorStream << "DOF_Group::setNodeDisp: no associated Node\n";
        return;
    }
    myNode->mergeTrialDisp(u, myID);
}

void DOF_Group::setNodeVel(const Vector &udot) {
    if (myNode == nullptr) {
        errorStream << "DOF_Group::setNodeVel: 0 Node Pointer\n";
        return;
    }
    myNode->mergeTrialVel(udot, myID);
}

// Hands all three vectors to the node in one merge. Without a node it falls back to the three
// separate setters, which only print their messages.
void DOF_Group::setNodeResponse(const Vector &u, const Vector &udot, const Vector &udotdot) {
    if (myNode == nullptr) {
        setResponseWithoutNode(*this, u, udot, udotdot);
        return;
    }
    myNode->mergeTrialResponse(u, udot, udotdot, myID);
}

void DOF_Group::setNodeVelAccel(const Vector &udot, const Vector &udotdot) {
    if (myNode == nullptr) {
        setVelAccelWithoutNode(*this, udot, udotdot);
        return;
    }
    myNode->mergeTrialVelAccel(udot, udotdot, myID);
}

void DOF_Group::setNodeAccel(const Vector &udotdot) {
    if (myNode == nullptr) {
        errorStream << "DOF_Group::setNodeAccel: 0 Node Pointer\n";
        return;
    }
    myNode->mergeTrialAccel(udotdot, myID);
}

// A group without a node (the multiplier groups) has no trial state to increment: the
// increment is refused with a message instead of ending the program.
void DOF_Group::setNodeIncrDisp(const Vector &u) {
    if (myNode == nullptr) {
        errorStream << "DOF_Group::setNodeIncrDisp: 0 Node Pointer\n";
        return;
    }
    if (unbalance->Size() == 0) {
        errorStream << "DOF_Group::setNodeIncrDisp - out of space\n";
        return;
    }
    // Uses the unbalance as scratch space, so any unbalance formed earlier is lost. DOFs without
    // an equation get an increment of 0 and keep their trial value.
    gatherGlobal(u, *unbalance);
    myNode->incrTrialDisp(*unbalance);
}

// Overwrites the unbalance with the gathered increments, as setNodeIncrDisp() does, so form the
// unbalance after the update and not before.
void DOF_Group::setNodeIncrVel(const Vector &udot) {
    if (myNode == nullptr) {
        errorStream << "DOF_Group::setNodeIncrVel: 0 Node Pointer\n";
        return;
    }
    gatherGlobal(udot, *unbalance);
    myNode->incrTrialVel(*unbalance);
}

void DOF_Group::setNodeIncrAccel(const Vector &udotdot) {
    if (myNode == nullptr) {
        errorStream << "DOF_Group::setNodeIncrAccel: 0 Node Pointer\n";
        return;
    }
    gatherGlobal(udotdot, *unbalance);
    myNode->incrTrialAccel(*unbalance);
}

// DOFs without an equation get 0 in the stored mode shape. The unbalance serves as scratch here
// too.
void DOF_Group::setEigenvector(int mode, const Vector &theVector) {
    if (myNode == nullptr) {
        errorStream << "DOF_Group::setEigenvector: 0 Node Pointer\n";
        return;
    }
    gatherGlobal(theVector, *unbalance);
    myNode->setEigenvectors(mode, *unbalance);
}

Matrix *DOF_Group::getTransformation() { return nullptr; }

// Same steps as addM_Force(), but with the derivative of the mass matrix in place of the mass.
void DOF_Group::addM_ForceSensitivity(const Vector &Udotdot, double fact) {
    if (myNode == nullptr) {
        errorStream << "DOF_Group::addM_ForceSensitivity() - no Node associated"
                    << " subclass should not call this method \n";
        return;
    }
    Vector accel(numDOF);
    gatherGlobal(Udotdot, accel);
    if (unbalance->addMatrixVector(1.0, myNode->getMassSensitivity(), accel, fact) < 0)
        errorStream << "DOF_Group::addM_ForceSensitivity() "
                    << " invoking addMatrixVector() on the unbalance failed\n";
}

void DOF_Group::addD_ForceSensitivity(const Vector &Udot, double fact) {
    if (myNode == nullptr) {
        errorStream << "DOF_Group::addD_ForceSensitivity() - no Node associated"
                    << " subclass should not call this method \n";
        return;
    }
    Vector vel(numDOF);
    gatherGlobal(Udot, vel);
    if (unbalance->addMatrixVector(1.0, myNode->getDampSensitivity(), vel, fact) < 0)
        errorStream << "DOF_Group::addD_ForceSensitivity() "
                    << " invoking addMatrixVector() on the unbalance failed\n";
}

// Returns the values in the shared unbalance, which is zeroed first, so a group without a node
// gives zeros instead of old contents.
const Vector &DOF_Group::getDispSensitivity(int gradNumber) {
    unbalance->Zero();
    if (myNode != nullptr)
        for (int i = 0; i < numDOF; i++)
            (*unbalance)(i) = myNode->getDispSensitivity(i + 1, gradNumber);
    return *unbalance;
}

const Vector &DOF_Group::getVelSensitivity(int gradNumber) {
    unbalance->Zero();
    if (myNode != nullptr)
        for (int i = 0; i < numDOF; i++)
            (*unbalance)(i) = myNode->getVelSensitivity(i + 1, gradNumber);
    return *unbalance;
}

const Vector &DOF_Group::getAccSensitivity(int gradNumber) {
    unbalance->Zero();
    if (myNode != nullptr)
        for (int i = 0; i < numDOF; i++)
            (*unbalance)(i) = myNode->getAccelSensitivity(i + 1, gradNumber);
    return *unbalance;
}

// Gathers from global order into the work vector before passing it on, so DOFs without an equation
// are saved as 0. A missing node gives -1 without a message.
int DOF_Group::saveDispSensitivity(const Vector &v, int gradNum, int numGrads) {
    if (myNode == nullptr)
        return -1;
    gatherGlobal(v, *unbalance);
    return myNode->saveDispSensitivity(*unbalance, gradNum, numGrads);
}

int DOF_Group::saveVelSensitivity(const Vector &vdot, int gradNum, int numGrads) {
    if (myNode == nullptr)
        return -1;
    gatherGlobal(vdot, *unbalance);
    return myNode->saveVelSensitivity(*unbalance, gradNum, numGrads);
}

int DOF_Group::saveAccSensitivity(const Vector &vdotdot, int gradNum, int numGrads) {
    if (myNode == nullptr)
        return -1;
    gatherGlobal(vdotdot, *unbalance);
    return myNode->saveAccelSensitivity(*unbalance, gradNum, numGrads);
}

// All three saves run even if an earlier one fails, and their codes are added: a group without a
// node returns -3. Each save hands its values to the node before the next one reuses the work
// vector.
int DOF_Group::saveSensitivity(const Vector &v, const Vector &vdot, const Vector &vdotdot, int gradNum,
                               int numGrads) {
    int res = saveDispSensitivity(v, gradNum, numGrads);
    res += saveVelSensitivity(vdot, gradNum, numGrads);
    res += saveAccSensitivity(vdotdot, gradNum, numGrads);
    return res;
}

// Pointer and flag are cleared together so that they cannot disagree. Afterwards getNodeTag()
// gives -1 and the destructor leaves the former node alone.
void DOF_Group::resetNodePtr() {
    myNode = nullptr;
    oneDOFNodeGroup = false;
}
