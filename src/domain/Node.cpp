/*
 * Holds the state of one mesh point: coordinates, trial and committed motion, mass, loads,
 * reactions, eigenvectors and sensitivities. Motion and loads share one array of ten blocks, each
 * ndf long and made at first need; disp, vel and accel point into it, and views show the same
 * memory as Vectors. Trial setters leave the committed blocks alone, so revertToLastCommit can go
 * back to them. Loads gather in one block, from which formUnbalLoadWithInertia derives another.
 * sendSelf and recvSelf carry the committed state over a Channel, and the parameter methods share
 * one set of integer codes.
 */
#include "domain/Node.h"
#include "renderer/Renderer.h"
#include <cstdio>
#include <cstring>

#include <cstdlib>
#include <cstring>
#include "analysis/DOF_Group.h"
#include "channel/Channel.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/RecordChecks.h"
#include "core/SensitivityAudit.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/ElementalLoad.h"
#include "domain/ElementalLoadIter.h"
#include "domain/ElementIter.h"
#include "domain/Information.h"
#include "domain/LoadPatternIter.h"
#include "domain/Parameter.h"
#include "domain/pattern/LoadPattern.h"

// The table is shared by all nodes. A node keeps its position in it and not a pointer to the
// table, because the table is reallocated when it grows.
Matrix **Node::theMatrices = nullptr;
int Node::numMatrices = 0;

namespace {
// Returned where a node has nothing of its own to hand out (no coordinates, no eigenvectors).
const Vector &emptyVector() {
    static Vector empty;
    return empty;
}
}  // namespace

// Delegating to the classTag constructor makes every pointer start as null. numberDOF has to be
// set before lookupScratchMatrix, which searches by it.
Node::Node(int tag, int ndf, double crd1) : Node(0) {
    setTag(tag);
    numberDOF = ndf;
    Crd = new Vector(1);
    (*Crd)(0) = crd1;
    lookupScratchMatrix();
}

Node::Node(int tag, int ndf, double crd1, double crd2) : Node(0) {
    setTag(tag);
    numberDOF = ndf;
    Crd = new Vector(2);
    (*Crd)(0) = crd1;
    (*Crd)(1) = crd2;
    lookupScratchMatrix();
}

Node::Node(int tag, int ndf, double crd1, double crd2, double crd3) : Node(0) {
    setTag(tag);
    numberDOF = ndf;
    Crd = new Vector(3);
    (*Crd)(0) = crd1;
    (*Crd)(1) = crd2;
    (*Crd)(2) = crd3;
    lookupScratchMatrix();
}

// Starts a node with no dofs, no storage and index -1; recvSelf or one of the other constructors
// fills it in. A classTag of 0 becomes 1. The scratch matrix can be used only after
// lookupScratchMatrix has replaced the -1.
Node::Node(int classTag)
    : DomainComponent(0, classTag == 0 ? 1 : classTag), numberDOF(0), hasUnbalLoad(false),
      hasUnbalLoadWithInertia(false), disp(nullptr), vel(nullptr), accel(nullptr), mass(nullptr),
      massEntry0(0.0), alphaM(0.0),
      theStorage(nullptr), theDOF_GroupPtr(nullptr), Crd(nullptr), dbTag1(0), dbTag2(0), dbTag3(0), dbTag4(0),
      R(nullptr), theEigenvectors(nullptr), dispSensitivity(nullptr), velSensitivity(nullptr),
      accSensitivity(nullptr), parameterID(0), index(-1), reaction(nullptr) {}

Node::~Node() {
    // disp, vel and accel are not deleted, as they point into theStorage. The scratch matrices
    // stay as well, since other nodes use them.
    delete Crd;
    delete[] theStorage;
    delete R;
    delete mass;
    delete theEigenvectors;
    delete dispSensitivity;
    delete velSensitivity;
    delete accSensitivity;
    delete reaction;
    // The DOF group points back to this node and is told to drop that pointer.
    if (theDOF_GroupPtr != nullptr) theDOF_GroupPtr->resetNodePtr();
}

// One ndf x ndf scratch matrix per distinct ndf, shared by all nodes of that ndf.
void Node::lookupScratchMatrix() {
    // Nodes made with ndf 3, 6 and 3 get the positions 0, 1 and 0: the third finds the matrix made
    // for the first.
    for (int i = 0; i < numMatrices; i++)
        if (theMatrices[i]->noRows() == numberDOF) {
            index = i;
            return;
        }
    // Only the table of pointers is replaced. The matrices keep their addresses and their order,
    // so positions held by other nodes and references already handed out stay valid.
    Matrix **grown = new Matrix *[numMatrices + 1];
    for (int i = 0; i < numMatrices; i++) grown[i] = theMatrices[i];
    grown[numMatrices] = new Matrix(numberDOF, numberDOF);
    delete[] theMatrices;
    theMatrices = grown;
    index = numMatrices++;
}

const Vector &Node::getCoordinates() { return Crd != nullptr ? *Crd : emptyVector(); }

// The storage array with every view set on its part; the parts are still zero.
double *Node::storage() {
    if (theStorage == nullptr) {
        // The blocks lie in this order: trial displacement, committed displacement, step
        // increment, iteration increment, trial and committed velocity, trial and committed
        // acceleration, unbalanced load, unbalanced load with inertia. With ndf 3 the trial
        // velocity has offset 4 and covers entries 12 to 14.
        static const int offset[NUM_VIEWS] = {0, 4, 6, 8, 9, 1, 5, 7, 2, 3};  // in ndf, by view
        const int n = numberDOF;
        // The trailing parentheses zero the array. Callers rely on this: a committed block that
        // was never written reads as zero, so the first increments come out right.
        theStorage = new double[10 * n]();
        if (n > 0)
            for (int v = 0; v < NUM_VIEWS; v++) views[v].setData(theStorage + offset[v] * n, n);
    }
    return theStorage;
}

// A non-null disp is the mark that this node has displacements; Print, sendSelf and the revert
// methods test it. The array may already exist for another part, and then only the pointer is set.
int Node::createDisp() {
    disp = storage();
    noteParts();
    return 0;
}

int Node::createVel() {
    // Velocity follows the four displacement blocks, with its committed values ndf entries further
    // on.
    vel = storage() + 4 * numberDOF;
    noteParts();
    return 0;
}

int Node::createAccel() {
    accel = storage() + 6 * numberDOF;
    noteParts();
    return 0;
}

// The flag tells whether there is a load. The array alone cannot, since it may have been made for
// motion only.
void Node::createUnbalLoad() {
    storage();
    hasUnbalLoad = true;
    noteParts();
}

// step increment = new trial - committed; iteration increment = new trial - old trial
int Node::setTrialDisp(const Vector &newTrialDisp) {
    int n = numberDOF;
    // The size is checked before anything is created, so a refused vector leaves the node as it
    // was.
    if (newTrialDisp.Size() != n) {
        errorStream << "WARNING Node::setTrialDisp() - incompatable sizes\n";
        return -2;
    }
    if (disp == nullptr) createDisp();
    for (int i = 0; i < n; i++) {
        double value = newTrialDisp(i);
        // disp[i] is written last because the iteration increment still needs the old trial value.
        // With committed 1, old trial 3 and new trial 4 the step increment is 4 - 1 = 3 and the
        // iteration increment 4 - 3 = 1.
        disp[2 * n + i] = value - disp[n + i];
        disp[3 * n + i] = value - disp[i];
        disp[i] = value;
    }
    return 0;
}

// Sets a single 0-based dof. The other dofs keep both of their increments, also the iteration
// increment left from their own last change.
int Node::setTrialDisp(double value, int dof) {
    int n = numberDOF;
    if (dof < 0 || dof >= n) {
        errorStream << "WARNING Node::setTrialDisp() - incompatable sizes\n";
        return -2;
    }
    if (disp == nullptr) createDisp();
    disp[2 * n + dof] = value - disp[n + dof];
    disp[3 * n + dof] = value - disp[dof];
    disp[dof] = value;
    return 0;
}

// Velocity has no increment blocks, so the trial values are all that changes.
int Node::setTrialVel(const Vector &newTrialVel) {
    if (newTrialVel.Size() != numberDOF) {
        errorStream << "WARNING Node::setTrialVel() - incompatable sizes\n";
        return -2;
    }
    if (vel == nullptr) createVel();
    for (int i = 0; i < numberDOF; i++) vel[i] = newTrialVel(i);
    return 0;
}

int Node::setTrialAccel(const Vector &newTrialAccel) {
    if (newTrialAccel.Size() != numberDOF) {
        errorStream << "WARNING Node::setTrialAccel() - incompatable sizes\n";
        return -2;
    }
    if (accel == nullptr) createAccel();
    for (int i = 0; i < numberDOF; i++) accel[i] = newTrialAccel(i);
    return 0;
}

int Node::incrTrialDisp(const Vector &incrDispl) {
    int n = numberDOF;
    if (incrDispl.Size() != n) {
        errorStream << "WARNING Node::incrTrialDisp() - incompatable sizes\n";
        return -2;
    }
    // In a new block the committed and old trial values are zero, so the trial value and both
    // increments all equal the given increment.
    if (disp == nullptr) {
        createDisp();
        for (int i = 0; i < n; i++) {
            double incr = incrDispl(i);
            disp[i] = incr;
            disp[2 * n + i] = incr;
            disp[3 * n + i] = incr;
        }
        return 0;
    }
    // the increments are the differences of the displacements, as when the trial displacements
    // are set: a node brought to the same displacements either way holds the same state
    for (int i = 0; i < n; i++) {
        // With committed 1, trial 3 and an increment of 0.5 the value is 3.5, the step increment
        // 2.5 and the iteration increment 3.5 - 3 = 0.5. The last one is the rounded difference
        // and can differ from the given increment in its final bits.
        const double value = disp[i] + incrDispl(i);
        disp[2 * n + i] = value - disp[n + i];
        disp[3 * n + i] = value - disp[i];
        disp[i] = value;
    }
    return 0;
}

int Node::incrTrialVel(const Vector &incrVel) {
    if (incrVel.Size() != numberDOF) {
        errorStream << "WARNING Node::incrTrialVel() - incompatable sizes\n";
        return -2;
    }
    if (vel == nullptr) createVel();
    for (int i = 0; i < numberDOF; i++) vel[i] += incrVel(i);
    return 0;
}

int Node::incrTrialAccel(const Vector &incrAccel) {
    if (incrAccel.Size() != numberDOF) {
        errorStream << "WARNING Node::incrTrialAccel() - incompatable sizes\n";
        return -2;
    }
    if (accel == nullptr) createAccel();
    for (int i = 0; i < numberDOF; i++) accel[i] += incrAccel(i);
    return 0;
}

// Renews the increments of the dofs from the given one on, whose trial displacement stays as it
// is, as if each had been set to its present value again. disp must already exist, since it is
// read without a test.
void Node::keepTrialDisp(int from) {
    const int n = numberDOF;
    double *__restrict d = disp;
    for (int i = from; i < n; i++) {
        const double value = d[i];
        d[2 * n + i] = value - d[n + i];
        // The difference is 0 for a finite displacement and NaN for an infinite or NaN one, just
        // as when a trial value is set to itself. A literal 0 would lose that.
        d[3 * n + i] = value - value;
    }
}

// Merges one quantity after the other. The combined loops below fall back on this kind of merge
// when their conditions do not hold.
void Node::mergeTrialVelAccelSeparately(const Vector &udot, const Vector &udotdot, const ID &eqn) {
    mergeTrialVel(udot, eqn);
    mergeTrialAccel(udotdot, eqn);
}

void Node::mergeTrialResponseSeparately(const Vector &u, const Vector &udot, const Vector &udotdot,
                                        const ID &eqn) {
    mergeTrialDisp(u, eqn);
    mergeTrialVel(udot, eqn);
    mergeTrialAccel(udotdot, eqn);
}

void Node::mergeTrialVelAccelAnyDOF(const Vector &udot, const Vector &udotdot, const ID &eqn) {
    // The single loop writes straight into both blocks and uses one bound for both vectors. It
    // therefore needs the blocks to exist, the vectors to be equally long and one equation number
    // per dof.
    if (vel == nullptr || accel == nullptr || udotdot.Size() != udot.Size() || eqn.Size() != numberDOF) {
        mergeTrialVelAccelSeparately(udot, udotdot, eqn);
        return;
    }
    const int n = numberDOF, numEqn = udot.Size();
    double *__restrict v = vel;
    double *__restrict a = accel;
    for (int i = 0; i < n; i++) {
        // The equation number picks the entry. With eqn (2, -1) dof 0 takes entry 2, and dof 1,
        // having no equation, keeps its trial velocity and acceleration.
        const int loc = eqn(i);
        if (loc >= 0 && loc < numEqn) {
            v[i] = udot(loc);
            a[i] = udotdot(loc);
        }
    }
}

void Node::mergeTrialResponseAnyDOF(const Vector &u, const Vector &udot, const Vector &udotdot, const ID &eqn) {
    // All three blocks must exist and all three vectors must have the length of u, because numEqn
    // is the only bound tested in the loop.
    if (disp == nullptr || vel == nullptr || accel == nullptr || udot.Size() != u.Size() ||
        udotdot.Size() != u.Size() || eqn.Size() != numberDOF) {
        mergeTrialResponseSeparately(u, udot, udotdot, eqn);
        return;
    }
    const int n = numberDOF, numEqn = u.Size();
    double *__restrict d = disp;
    double *__restrict v = vel;
    double *__restrict a = accel;
    for (int i = 0; i < n; i++) {
        const int loc = eqn(i);
        if (loc >= 0 && loc < numEqn) {
            const double value = u(loc);
            // Both increments are formed before d[i] is overwritten, in the same order as in
            // setTrialDisp.
            d[2 * n + i] = value - d[n + i];
            d[3 * n + i] = value - d[i];
            d[i] = value;
            v[i] = udot(loc);
            a[i] = udotdot(loc);
        } else {
            // A dof without an equation keeps its displacement, but its iteration increment must
            // not stay from the iteration before. With trial 3 and committed 1 the step increment
            // becomes 2 and the iteration increment 0, as in keepTrialDisp.
            const double value = d[i];
            d[2 * n + i] = value - d[n + i];
            d[3 * n + i] = value - value;
        }
    }
}

int Node::addunbalLoad(const Vector &add, double fact) {
    if (add.Size() != numberDOF) {
        errorStream << "Node::addunbalLoad - load to add of incorrect size " << add.Size() << " should be "
                    << numberDOF << "\n";
        return -1;
    }
    // The reference may be taken before the storage exists: createUnbalLoad points this same
    // Vector at its block and does not replace the object.
    Vector &load = views[UNBAL_LOAD];
    if (!hasUnbalLoad) {
        createUnbalLoad();
        // The first load is copied and then scaled, which saves adding to a block of zeros. Later
        // loads are added to what is there.
        load = add;
        if (fact != 1.0) load *= fact;
        return 0;
    }
    load.addVector(1.0, add, fact);
    return 0;
}

// P -= fact * M R a_g, formed entry by entry so that nothing is allocated.
int Node::addInertiaLoadToUnbalance(const Vector &accelG, double fact) {
    // Without R or mass there is no inertia load; this counts as success and creates no load
    // block.
    if (R == nullptr || mass == nullptr) return 0;
    int nCols = R->noCols();
    if (accelG.Size() != nCols) {
        errorStream << "Node::addInertiaLoadToUnbalance - accelG not of correct dimension";
        return -1;
    }
    if (!hasUnbalLoad) createUnbalLoad();
    int n = numberDOF;
    for (int j = 0; j < n; j++) {
        // (R a_g)_j
        double rag = 0.0;
        for (int c = 0; c < nCols; c++) rag += (*R)(j, c) * accelG(c);
        // A zero acceleration at dof j adds nothing through column j of the mass, so the column is
        // skipped.
        if (rag == 0.0) continue;
        // With one dof, mass 2, R 1, ground acceleration 3 and fact 1 the load drops by 1 * 2 * 3
        // = 6.
        for (int i = 0; i < n; i++) views[UNBAL_LOAD](i) -= fact * (*mass)(i, j) * rag;
    }
    return 0;
}

// Hands out the block that formUnbalLoadWithInertia and getRV both write. It may still hold the
// other's last result, so a caller has to set every entry, and a result is good only until the
// next of these calls on this node.
Vector &Node::unbalLoadHolder() {
    if (!hasUnbalLoadWithInertia) {
        storage();
        hasUnbalLoadWithInertia = true;
        noteParts();
    }
    return views[UNBAL_LOAD_INERTIA];
}

// P - M a - alphaM M v. Each entry subtracts the products of M a and then adds those of
// (-alphaM v) and M, column after column: the operations of P.addMatrixVector(1.0, M, a, -1.0)
// followed by P.addMatrixVector(1.0, M, v, -alphaM), in their order, so the result is the same to
// the bit; the entry is carried in a register through all of them.
const Vector &Node::formUnbalLoadWithInertia() {
    // These calls come before the addresses below are taken, because theStorage can be null until
    // one of them has run.
    if (!hasUnbalLoadWithInertia) unbalLoadHolder();
    if (!hasUnbalLoad) createUnbalLoad();
    const int n = numberDOF;
    const double *__restrict P = theStorage + 8 * n;
    double *__restrict H = theStorage + 9 * n;
    // With no mass both the inertia and the damping term vanish, and the result is a copy of P.
    if (mass == nullptr) {
        for (int i = 0; i < n; i++) H[i] = P[i];
        return views[UNBAL_LOAD_INERTIA];
    }
    if (accel == nullptr) createAccel();
    // The velocity block is made only when mass damping needs it. Otherwise v may be null, and the
    // tests of c below keep it from being read.
    if (alphaM != 0.0 && vel == nullptr) createVel();
    // The entries are read column by column from the first one: (i, j) lies at M[j * n + i], so
    // with n 2 the entry (0, 1) is M[2].
    const double *__restrict M = &(*mass)(0, 0);
    const double *__restrict a = accel;
    const double *__restrict v = vel;
    const double c = -alphaM;
    // One dof needs no loops but takes the same operations in the same order. With P 10, M 2, a 3,
    // alphaM 0.5 and v 1: 10 - 6 = 4, then 4 - 0.5 * 2 = 3.
    if (n == 1) {
        double h = P[0] - a[0] * M[0];
        if (c != 0.0) h += (c * v[0]) * M[0];
        H[0] = h;
        return views[UNBAL_LOAD_INERTIA];
    }
    for (int i = 0; i < n; i++) {
        double h = P[i];
        for (int j = 0; j < n; j++) h -= a[j] * M[j * n + i];
        if (c != 0.0)
            for (int j = 0; j < n; j++) h += (c * v[j]) * M[j * n + i];
        H[i] = h;
    }
    return views[UNBAL_LOAD_INERTIA];
}

// Each trial block is overwritten by its committed block, and both displacement increments become
// zero because trial and committed are then equal. Blocks that were never made are skipped; loads
// and reactions are not touched.
int Node::revertToLastCommit() {
    int n = numberDOF;
    if (disp != nullptr)
        for (int i = 0; i < n; i++) {
            disp[i] = disp[n + i];
            disp[2 * n + i] = 0.0;
            disp[3 * n + i] = 0.0;
        }
    if (vel != nullptr)
        for (int i = 0; i < n; i++) vel[i] = vel[n + i];
    if (accel != nullptr)
        for (int i = 0; i < n; i++) accel[i] = accel[n + i];
    return 0;
}

// Zeroes trial and committed motion alike: four displacement blocks, then two each for velocity
// and acceleration. The storage stays allocated, so pointers and views remain valid. Mass, R,
// coordinates, eigenvectors and the reaction are kept.
int Node::revertToStart() {
    int n = numberDOF;
    if (disp != nullptr)
        for (int i = 0; i < 4 * n; i++) disp[i] = 0.0;
    if (vel != nullptr)
        for (int i = 0; i < 2 * n; i++) vel[i] = 0.0;
    if (accel != nullptr)
        for (int i = 0; i < 2 * n; i++) accel[i] = 0.0;
    if (hasUnbalLoad) views[UNBAL_LOAD] *= 0.0;
    if (dispSensitivity != nullptr) dispSensitivity->Zero();
    if (velSensitivity != nullptr) velSensitivity->Zero();
    if (accSensitivity != nullptr) accSensitivity->Zero();
    return 0;
}

const Matrix &Node::getMass() {
    if (mass != nullptr) return *mass;
    // A node without mass answers with the scratch matrix shared by all nodes of its ndf. The
    // reference holds zeros only until another node of that ndf, or getDampMatrix on this one,
    // uses the scratch again.
    Matrix &scratch = *theMatrices[index];
    scratch.Zero();
    return scratch;
}

int Node::setMass(const Matrix &newMass) {
    if (newMass.noRows() != numberDOF || newMass.noCols() != numberDOF) {
        errorStream << "Node::setMass - incompatable matrices\n";
        return -1;
    }
    if (mass == nullptr)
        mass = new Matrix(newMass);
    else
        *mass = newMass;
    // massEntry0 repeats the (0, 0) entry and has to be renewed wherever the mass changes, as
    // recvSelf and updateParameter also do.
    if (numberDOF > 0) massEntry0 = (*mass)(0, 0);
    noteParts();
    return 0;
}

// Prepares R with one row per dof and one column per excitation. The entries are zeroed even when
// the matrix is reused, so setR has to be called again for each nonzero entry after this.
int Node::setNumColR(int numCol) {
    if (R != nullptr && R->noCols() != numCol) {
        delete R;
        R = nullptr;
    }
    if (R == nullptr) R = new Matrix(numberDOF, numCol);
    R->Zero();
    return 0;
}

int Node::setR(int row, int col, double value) {
    // setNumColR must come first, since it fixes the number of columns that the range test uses.
    if (R == nullptr) {
        errorStream << "Node:setR() - R has not been initialised\n";
        return -1;
    }
    if (row < 0 || row >= numberDOF || col < 0 || col >= R->noCols()) {
        errorStream << "Node:setR() - row, col index out of range\n";
        return -1;
    }
    (*R)(row, col) = value;
    return 0;
}

// Returns R V in the block shared with the unbalanced load with inertia, so it overwrites what
// formUnbalLoadWithInertia left there. A missing R, or one that does not fit V, gives zeros.
const Vector &Node::getRV(const Vector &V) {
    Vector &holder = unbalLoadHolder();
    if (R == nullptr) {
        holder.Zero();
    } else if (R->noCols() != V.Size()) {
        errorStream << "WARNING Node::getRV() - R and V of incompatable dimesions\n";
        errorStream << "R: " << *R << "V: " << V;
        holder.Zero();
    } else if (V.Size() == 1 && holder.Size() == R->noRows()) {
        // one excitation (a uniform ground motion): entry i is 0 + V(0) R(i, 0), the product's sum
        const double v0 = V(0);
        // Adding to 0.0 matters for the sign of zero: a product of -0.0 becomes +0.0, as it would
        // in a sum started at zero.
        for (int i = 0; i < holder.Size(); i++) holder(i) = 0.0 + v0 * (*R)(i, 0);
    } else {
        holder.addMatrixVector(0.0, *R, V, 1.0);
    }
    return holder;
}

int Node::setRayleighDampingFactor(double alpham) {
    setMassDamping(alpham);
    return 0;
}

// Returns alphaM M, or zeros without damping or mass. The result lies in the shared scratch
// matrix, so a caller that needs it longer has to copy it before another node of the same ndf is
// asked.
const Matrix &Node::getDampMatrix() {
    Matrix &scratch = *theMatrices[index];
    scratch.Zero();
    if (alphaM != 0.0 && mass != nullptr) scratch.addMatrix(0.0, *mass, alphaM);
    return scratch;
}

const Matrix &Node::getDampSensitivity() {
    Matrix &scratch = *theMatrices[index];
    scratch.Zero();
    return scratch;
}

// Called before setEigenvectors, to make one column per mode. A matrix that already has the right
// shape is zeroed and kept, so references from getEigenvectors stay valid; any other shape
// replaces it.
int Node::setNumEigenvectors(int numVectorsToStore) {
    if (numVectorsToStore <= 0) {
        errorStream << "Node::setNumEigenvectors() - " << numVectorsToStore << " < 0\n";
        return -1;
    }
    if (theEigenvectors != nullptr && theEigenvectors->noCols() == numVectorsToStore &&
        theEigenvectors->noRows() == numberDOF) {
        theEigenvectors->Zero();
        return 0;
    }
    delete theEigenvectors;
    theEigenvectors = new Matrix(numberDOF, numVectorsToStore);
    return 0;
}

int Node::setEigenvectors(int mode, const Vector &eigenVector) {
    if (theEigenvectors == nullptr || mode < 1 || mode > theEigenvectors->noCols()) {
        errorStream << "Node::setEigenvectors() - mode " << mode << " invalid\n";
        return -1;
    }
    if (eigenVector.Size() != numberDOF) {
        errorStream << "Node::setEigenvectors() - eigenvector of incorrect size\n";
        return -2;
    }
    // Modes count from 1 and columns from 0, so mode 1 fills column 0.
    for (int i = 0; i < numberDOF; i++) (*theEigenvectors)(i, mode - 1) = eigenVector(i);
    return 0;
}

// Asked before any eigen analysis: the message, and an empty matrix for the caller to refuse
// (callers check hasEigenvectors); the program goes on.
const Matrix &Node::getEigenvectors() {
    if (theEigenvectors == nullptr) {
        errorStream << "Node::getEigenvectors() - eigenvectors have not been set\n";
        static Matrix none;
        return none;
    }
    return *theEigenvectors;
}

const Vector &Node::getReaction() {
    // The vector is made at the first request, so a node that never received a reaction still
    // answers with one of length ndf.
    if (reaction == nullptr) reaction = new Vector(numberDOF);
    return *reaction;
}

// Adds factor times the vector to what is already there; resetReaction starts a new sum.
int Node::addReactionForce(const Vector &add, double factor) {
    if (reaction == nullptr) reaction = new Vector(numberDOF);
    if (add.Size() != numberDOF) {
        errorStream << "WARNING Node::addReactionForce() - vector not of correct size\n";
        return -1;
    }
    reaction->addVector(1.0, add, factor);
    return 0;
}

// flag 0: R = -P; flag 1: R = -(P - M a - alphaM M v); otherwise R = alphaM M v.
int Node::resetReaction(int flag) {
    if (reaction == nullptr) reaction = new Vector(numberDOF);
    reaction->Zero();
    if (flag == 0) {
        // The factor 0.0 drops the old contents, so the reaction starts as the negative of the
        // applied load. Forces added later through addReactionForce then leave what the support
        // must supply.
        reaction->addVector(0.0, getunbalLoad(), -1.0);
    } else if (flag == 1) {
        reaction->addVector(0.0, getunbalLoadWithInertia(), -1.0);
    } else if (mass != nullptr && alphaM != 0.0) {
        reaction->addMatrixVector(0.0, *mass, getTrialVel(), alphaM);
    }
    return 0;
}

// Codes 1 to 6 each give a pointer to the node's own vector, which follows later changes of state
// and must not be deleted. An unknown code gives null, so the caller has to test for it.
const Vector *Node::getResponse(int responseType) {
    switch (responseType) {
    case 1:
        return &getDisp();
    case 2:
        return &getVel();
    case 3:
        return &getAccel();
    case 4:
        return &getStepDispIncrement();
    case 5:
        return &getIterationDispIncrement();
    case 6:
        return &getReaction();
    default:
        return nullptr;
    }
}

// Record: a 14-int header, then coordinates, committed displacement, velocity and acceleration,
// mass, R and the unbalanced load, each only when the node has it. R travels under the
// unbalanced-load tag: at ndf 1 the mass and R are both 1 x 1, and one key holds one record.
int Node::sendSelf(int commitTag, Channel &theChannel) {
    int dbTag = getDbTag();
    // Each tag is fetched from the channel once and kept, so repeated sends use the same keys.
    // Displacement, velocity and acceleration have equal length and need separate tags to stay
    // apart.
    if (dbTag1 == 0) dbTag1 = theChannel.getDbTag();
    if (dbTag2 == 0) dbTag2 = theChannel.getDbTag();
    if (dbTag3 == 0) dbTag3 = theChannel.getDbTag();
    if (dbTag4 == 0) dbTag4 = theChannel.getDbTag();
    static ID data(14);
    data(0) = getTag();
    data(1) = numberDOF;
    // In these flags 1 means absent and 0 present; recvSelf reads them the same way.
    data(2) = disp == nullptr ? 1 : 0;
    data(3) = vel == nullptr ? 1 : 0;
    data(4) = accel == nullptr ? 1 : 0;
    data(5) = mass == nullptr ? 1 : 0;
    data(6) = hasUnbalLoad ? 0 : 1;
    data(7) = Crd != nullptr ? Crd->Size() : 0;
    data(8) = dbTag1;
    data(9) = dbTag2;
    data(10) = dbTag3;
    data(11) = dbTag4;
    data(12) = R == nullptr ? 1 : 0;
    data(13) = R == nullptr ? 0 : R->noCols();
    int res = theChannel.sendID(dbTag, commitTag, data);
    if (res < 0) {
        errorStream << " Node::sendSelf() - failed to send ID data\n";
        return res;
    }
    if (Crd != nullptr && (res = theChannel.sendVector(dbTag, commitTag, *Crd)) < 0) {
        errorStream << " Node::sendSelf() - failed to send Vecor data\n";
        return res;
    }
    // Only committed motion is sent. Trial values and increments are lost, and the receiver starts
    // at the committed state.
    if (disp != nullptr && (res = theChannel.sendVector(dbTag1, commitTag, views[COMMIT_DISP])) < 0) {
        errorStream << " Node::sendSelf() - failed to send Disp data\n";
        return res;
    }
    if (vel != nullptr && (res = theChannel.sendVector(dbTag2, commitTag, views[COMMIT_VEL])) < 0) {
        errorStream << " Node::sendSelf() - failed to send Vel data\n";
        return res;
    }
    if (accel != nullptr && (res = theChannel.sendVector(dbTag3, commitTag, views[COMMIT_ACCEL])) < 0) {
        errorStream << " Node::sendSelf() - failed to send Accel data\n";
        return res;
    }
    if (mass != nullptr && (res = theChannel.sendMatrix(dbTag, commitTag, *mass)) < 0) {
        errorStream << " Node::sendSelf() - failed to send Mass data\n";
        return res;
    }
    if (R != nullptr && (res = theChannel.sendMatrix(dbTag4, commitTag, *R)) < 0) {
        errorStream << " Node::sendSelf() - failed to send R data\n";
        return res;
    }
    if (hasUnbalLoad && (res = theChannel.sendVector(dbTag4, commitTag, views[UNBAL_LOAD])) < 0) {
        errorStream << " Node::sendSelf() - failed to send Load data\n";
        return res;
    }
    return 0;
}

int Node::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    int dbTag = getDbTag();
    static ID data(14);
    int res = theChannel.recvID(dbTag, commitTag, data);
    if (res < 0) {
        errorStream << "Node::recvSelf() - failed to receive ID data\n";
        return res;
    }
    int ndf = data(1), numCrd = data(7), numColR = data(13);
    // as the node command makes them: 1 to 3 coordinates and at least one dof; the parts are
    // each there (0) or not (1)
    if (ndf < 1 || ndf > 64 || numCrd < 1 || numCrd > 3 || numColR < 0 || numColR > 64 ||
        !RecordChecks::allWithin(data, 0, 1, 2, 7) || !RecordChecks::within(data(12), 0, 1)) {
        errorStream << "Node::recvSelf() - failed to receive ID data\n";
        return -1;
    }
    if (theStorage != nullptr && numberDOF != ndf) {
        // the motion blocks are laid out for the node's own ndf
        errorStream << "Node::recvSelf() - failed to receive ID data\n";
        return -1;
    }
    // Every part is read and checked before the node takes any of it: coordinates, committed
    // motion, mass, the load distribution and the unbalanced load must all be finite.
    const int tag = data(0), n = ndf;
    // A buffer for an absent mass, R or load has no rows or entries, and absent motion stays a
    // zero vector, so the checks below can run over all of them without looking at the flags.
    Vector crd(numCrd), motion[3] = {Vector(n), Vector(n), Vector(n)}, load(data(6) == 0 ? n : 0);
    Matrix newMass(data(5) == 0 ? n : 0, data(5) == 0 ? n : 0), newR(data(12) == 0 ? n : 0, numColR);
    // The parts must be read in the order in which sendSelf writes them, with the tags taken from
    // the received header and not from this node.
    if (theChannel.recvVector(dbTag, commitTag, crd) < 0) {
        errorStream << "Node::recvSelf() - failed to receive the Coordinate vector\n";
        return -2;
    }
    static const char *const motionNames[3] = {"Disp", "Velocity", "Acceleration"};
    const int motionTags[3] = {data(8), data(9), data(10)};
    for (int k = 0; k < 3; k++)
        if (data(2 + k) == 0 && (res = theChannel.recvVector(motionTags[k], commitTag, motion[k])) < 0) {
            errorStream << "Node::recvSelf - failed to receive " << motionNames[k] << " data\n";
            // A displacement failure passes on the channel's result; velocity gives -3 and
            // acceleration -4.
            return k == 0 ? res : -2 - k;
        }
    if (data(5) == 0 && theChannel.recvMatrix(dbTag, commitTag, newMass) < 0) {
        errorStream << "Node::recvSelf() - failed to receive Mass data\n";
        return -6;
    }
    if (data(12) == 0 && (res = theChannel.recvMatrix(data(11), commitTag, newR)) < 0) {
        errorStream << "Node::recvSelf() - failed to receive R data\n";
        return res;
    }
    if (data(6) == 0 && (res = theChannel.recvVector(data(11), commitTag, load)) < 0) {
        errorStream << "Node::recvSelf() - failed to receive Load data\n";
        return res;
    }
    using RecordChecks::finiteEntries;
    if (!finiteEntries(crd, "Node", tag, "coordinate") || !finiteEntries(motion[0], "Node", tag, "displacement") ||
        !finiteEntries(motion[1], "Node", tag, "velocity") || !finiteEntries(motion[2], "Node", tag, "acceleration") ||
        !finiteEntries(newMass, "Node", tag, "mass") || !finiteEntries(newR, "Node", tag, "R") ||
        !finiteEntries(load, "Node", tag, "unbalanced load"))
        return -1;

    // The whole record has passed its checks by now. numberDOF is set before any block is made, as
    // the block offsets and matrix sizes depend on it.
    setTag(tag);
    numberDOF = ndf;
    noteParts();
    dbTag1 = data(8);
    dbTag2 = data(9);
    dbTag3 = data(10);
    dbTag4 = data(11);
    if (Crd != nullptr && Crd->Size() != numCrd) {
        delete Crd;
        Crd = nullptr;
    }
    if (Crd == nullptr) Crd = new Vector(numCrd);
    *Crd = crd;
    if (data(2) == 0) {
        if (disp == nullptr) createDisp();
        for (int i = 0; i < n; i++) {
            // Trial and committed values start equal, so both increments are zero.
            disp[n + i] = disp[i] = motion[0](i);
            disp[2 * n + i] = 0.0;
            disp[3 * n + i] = 0.0;
        }
    } else if (disp != nullptr) {
        for (int i = 0; i < 4 * n; i++) disp[i] = 0.0;
    }
    if (data(3) == 0) {
        if (vel == nullptr) createVel();
        for (int i = 0; i < n; i++) vel[n + i] = vel[i] = motion[1](i);
    }
    if (data(4) == 0) {
        if (accel == nullptr) createAccel();
        for (int i = 0; i < n; i++) accel[n + i] = accel[i] = motion[2](i);
    }
    if (data(5) == 0) {
        // A mass of the wrong shape is replaced before the copy, while one that fits is reused at
        // its present address.
        if (mass != nullptr && (mass->noRows() != n || mass->noCols() != n)) {
            delete mass;
            mass = nullptr;
        }
        if (mass == nullptr) mass = new Matrix(n, n);
        noteParts();
        *mass = newMass;
        if (n > 0) massEntry0 = (*mass)(0, 0);
    }
    if (data(12) == 0) {
        if (R != nullptr && (R->noRows() != n || R->noCols() != numColR)) {
            delete R;
            R = nullptr;
        }
        if (R == nullptr) R = new Matrix(n, numColR);
        *R = newR;
    }
    if (data(6) == 0) {
        if (!hasUnbalLoad) createUnbalLoad();
        // The entries are copied one by one into the block, so the view keeps pointing into
        // theStorage.
        for (int i = 0; i < n; i++) views[UNBAL_LOAD](i) = load(i);
    }
    // Comes last but is required: the node may have been made with index -1, or its ndf may have
    // changed.
    lookupScratchMatrix();
    return 0;
}

// Flag 0 prints the parts that exist, with trial values for the motion; flag 1 prints one line
// with the tag and committed displacement. Other flags print nothing.
void Node::Print(TVL_Stream &s, int flag) {
    if (flag == 0) {
        s << "\n Node: " << getTag() << "\n";
        s << "\tCoordinates  : " << getCoordinates();
        if (disp != nullptr) s << "\tDisps: " << views[TRIAL_DISP];
        if (vel != nullptr) s << "\tVelocities   : " << views[TRIAL_VEL];
        if (accel != nullptr) s << "\tcommitAccels: " << views[TRIAL_ACCEL];
        if (hasUnbalLoad) s << "\t unbalanced Load: " << views[UNBAL_LOAD];
        if (reaction != nullptr) s << "\t reaction: " << *reaction;
        if (mass != nullptr) {
            s << "\tMass : " << *mass;
            s << "\t Rayleigh Factor: alphaM: " << alphaM << "\n";
        }
        if (theEigenvectors != nullptr) s << "\t Eigenvectors: " << *theEigenvectors;
        if (theDOF_GroupPtr != nullptr) s << "\tID : " << theDOF_GroupPtr->getID();
        s << "\n";
    } else if (flag == 1) {
        s << getTag() << "  ";
        if (disp != nullptr) s << views[COMMIT_DISP];
    }
}

// Mode > 0: a point of that size at X + fact u (coloured by the value 0); mode -1: the tag as
// text at that point; mode 0 and other negative modes draw nothing.
int Node::drawSelf(Renderer &theRenderer, int displayMode, float fact) {
    if (displayMode == 0 || displayMode < -1) return 0;
    static Vector point(3);
    static char tagText[16];  // any int in decimal, with its sign and the terminator
    point.Zero();
    const Vector &x = getCoordinates();
    const Vector &u = getDisp();
    // Coordinates and displacements may differ in number. A node with x = (2, 5), u = (0.1) and
    // fact 10 is drawn at (3, 5, 0): the second coordinate has no displacement, and the third
    // keeps its zero.
    for (int i = 0; i < 3 && i < x.Size(); i++) point(i) = x(i) + (i < u.Size() ? fact * u(i) : 0.0);
    if (displayMode > 0) return theRenderer.drawPoint(point, 0.0f, displayMode);
    // The longest int, -2147483648, takes 11 characters and a terminator, which fits in the 16.
    std::snprintf(tagText, sizeof(tagText), "%d", getTag());
    return theRenderer.drawText(point, tagText, static_cast<int>(std::strlen(tagText)), 'l', 'b');
}

// Parameter codes: 1-3 mass (0,0),(1,1),(2,2); 4-6 coordinate 0-2; 7 mass xy; 8 mass xyz.
int Node::setParameter(const char **argv, int argc, Parameter &param) {
    // Two words are needed: the quantity, then the direction. The first matches when it merely
    // contains "mass" or "coord"; the second must match in full.
    if (argc < 2) return -1;
    if (std::strstr(argv[0], "mass") != nullptr) {
        static const struct {
            const char *word;
            int code;
        } massWords[] = {{"x", 1}, {"X", 1}, {"1", 1},  {"y", 2},  {"Y", 2},   {"2", 2},  {"z", 3},
                         {"Z", 3}, {"3", 3}, {"xy", 7}, {"XY", 7}, {"xyz", 8}, {"XYZ", 8}};
        for (const auto &m : massWords)
            if (std::strcmp(argv[1], m.word) == 0) return param.addTarget(m.code, this);
        return -1;
    }
    if (std::strstr(argv[0], "coord") != nullptr) {
        char *end = nullptr;
        long direction = std::strtol(argv[1], &end, 10);
        // The whole word has to be a number from 1 to 3, so "2x" and an empty word are refused.
        if (end == argv[1] || *end != '\0' || direction < 1 || direction > 3) return -1;
        // Direction 2 becomes code 5, which updateParameter turns back into coordinate index 1.
        return param.addTarget(static_cast<int>(direction) + 3, this);
    }
    errorStream << "WARNING: Could not set parameter in Node. "
                << "\n";
    return -1;
}

// Known codes answer 0 (the value taken), unknown ones -1.
int Node::updateParameter(int pparameterID, Information &info) {
    double value = info.theDouble;
    // Writes one diagonal mass entry and leaves the rest. An entry beyond ndf, or a node without
    // mass, is passed over: code 8 on a node with two dofs sets (0, 0) and (1, 1) only.
    auto setMassEntry = [this, value](int i) {
        if (mass != nullptr && i < numberDOF) {
            (*mass)(i, i) = value;
            massEntry0 = (*mass)(0, 0);
        }
    };
    switch (pparameterID) {
    case 1:
    case 2:
    case 3:
        setMassEntry(pparameterID - 1);
        return 0;
    case 7:
        setMassEntry(0);
        setMassEntry(1);
        return 0;
    case 8:
        setMassEntry(0);
        setMassEntry(1);
        setMassEntry(2);
        return 0;
    case 4:
    case 5:
    case 6: {
        int direction = pparameterID - 4;
        if (Crd == nullptr || direction >= Crd->Size()) return 0;
        // Only a real change of the coordinate resets the elements of the domain, since this
        // reaches far beyond the node and would be wasted on an equal value.
        if ((*Crd)(direction) != value) {
            (*Crd)(direction) = value;
            Domain *theDomain = getOwningDomain();
            if (theDomain != nullptr) theDomain->resetElementDomains();
        }
        return 0;
    }
    default:
        return -1;
    }
}

// Remembers the code by which getMassSensitivity and getCoordinateSensitivity differentiate; 0
// makes both answer zero.
int Node::activateParameter(int passedParameterID) {
    parameterID = passedParameterID;
    return 0;
}

int Node::saveDispSensitivity(const Vector &v, int gradIndex, int numGrads) {
    // One column per gradient. A changed number of gradients replaces the matrix and drops the
    // columns stored before, so all gradients of one analysis must pass the same numGrads.
    if (dispSensitivity == nullptr || dispSensitivity->noRows() != numberDOF ||
        dispSensitivity->noCols() != numGrads) {
        delete dispSensitivity;
        dispSensitivity = new Matrix(numberDOF, numGrads);
    }
    for (int i = 0; i < numberDOF && i < v.Size(); i++) (*dispSensitivity)(i, gradIndex) = v(i);
    return 0;
}

int Node::saveVelSensitivity(const Vector &vdot, int gradIndex, int numGrads) {
    if (velSensitivity == nullptr) velSensitivity = new Matrix(numberDOF, numGrads);
    // The column has to exist in the matrix made by the first call; an index outside it stores
    // nothing and still returns 0.
    if (gradIndex >= 0 && gradIndex < velSensitivity->noCols())
        for (int i = 0; i < numberDOF && i < vdot.Size(); i++) (*velSensitivity)(i, gradIndex) = vdot(i);
    return 0;
}

int Node::saveAccelSensitivity(const Vector &vdot, int gradIndex, int numGrads) {
    if (accSensitivity == nullptr) accSensitivity = new Matrix(numberDOF, numGrads);
    if (gradIndex >= 0 && gradIndex < accSensitivity->noCols())
        for (int i = 0; i < numberDOF && i < vdot.Size(); i++) (*accSensitivity)(i, gradIndex) = vdot(i);
    return 0;
}

static double storedGradient(Matrix *m, int dof, int gradIndex) {
    // dof counts from 1 and gradIndex from 0. Whatever was not stored reads as 0.0, including the
    // case where no sensitivity was ever saved.
    if (m == nullptr || dof < 1 || dof > m->noRows() || gradIndex < 0 || gradIndex >= m->noCols()) return 0.0;
    return (*m)(dof - 1, gradIndex);
}

double Node::getDispSensitivity(int dof, int gradIndex) {
    return storedGradient(dispSensitivity, dof, gradIndex);
}

double Node::getVelSensitivity(int dof, int gradIndex) {
    return storedGradient(velSensitivity, dof, gradIndex);
}

double Node::getAccelSensitivity(int dof, int gradIndex) {
    return storedGradient(accSensitivity, dof, gradIndex);
}

Matrix Node::getMassSensitivity() {
    Matrix massSens(numberDOF, numberDOF);
    if (mass == nullptr)
        return massSens;
    // codes 1-3 one translational mass, 7 the x and y masses together, 8 x, y and z
    const int first = parameterID >= 7 ? 1 : parameterID;
    // Code 7 gives the range 1 to 2, code 8 gives 1 to 3, and codes 1 to 3 give a range of one.
    const int last = parameterID == 7 ? 2 : parameterID == 8 ? 3 : parameterID;
    // The test leaves out code 0, whose range starts at 0, and the coordinate codes 4 to 6, whose
    // range ends above 3. For these the derivative of the mass is zero.
    if (first >= 1 && last <= 3)
        for (int i = first - 1; i < last && i < numberDOF; i++) massSens(i, i) = 1.0;
    return massSens;
}

// Gives the direction of the active coordinate, counted from 1, so code 5 answers 2. The answer 0
// means that no coordinate of this node is active.
int Node::getCoordinateSensitivity() {
    if (parameterID >= 4 && parameterID <= 6) return parameterID - 3;
    return 0;
}

int Node::addInertiaLoadSensitivity(const Vector &accelG, double fact, bool useMass) {
    if (R == nullptr || mass == nullptr) return 0;
    if (accelG.Size() != R->noCols()) {
        errorStream << "Node::addInertiaLoadSensitivity - accelG not of correct dimension";
        return -1;
    }
    if (!hasUnbalLoad) createUnbalLoad();
    Vector &load = views[UNBAL_LOAD];
    // The load changes by -fact G R a_g. G is the mass itself when useMass is set, and otherwise
    // the derivative of the mass by the active parameter, with ones on the diagonal entries it
    // names.
    Matrix G = useMass ? *mass : getMassSensitivity();
    Matrix GR(numberDOF, R->noCols());
    GR.addMatrixProduct(0.0, G, *R, 1.0);
    load.addMatrixVector(1.0, GR, accelG, -fact);
    return 0;
}

bool Node::givesSensitivity(int code) { return (code >= 1 && code <= 8); }

void Node::auditSensitivity(SensitivityAudit &audit) {
    audit.reach(this);
    bool moved = false;
    // Only the coordinate codes 4 to 6 matter for the checks below, since moving a node changes
    // the geometry of the elements attached to it. The search stops at the first code found
    // registered.
    for (int code = 4; code <= 6 && !moved; code++) moved = audit.registered(this, code);
    Domain *theDomain = getOwningDomain();
    if (!moved || theDomain == nullptr)
        return;
    Element *theEle;
    ElementIter &theElements = theDomain->getElements();
    // Every element of the domain is visited, and those that do not list this node's tag are
    // passed over.
    while ((theEle = theElements()) != nullptr) {
        const ID &nodes = theEle->getNodeTags();
        bool onNode = false;
        for (int i = 0; i < nodes.Size() && !onNode; i++) onNode = nodes(i) == getTag();
        if (!onNode)
            continue;
        // One refusal is enough for an element: the damping is looked at only when the element
        // does differentiate by its coordinates.
        if (!theEle->differentiatesNodeCoordinates())
            audit.refuse(SensitivityAudit::name(theEle) + " does not differentiate by the coordinates of its node " +
                         std::to_string(getTag()));
        else if (theEle->stiffnessDamped())
            audit.refuse(SensitivityAudit::name(theEle) +
                         " has stiffness-proportional damping, whose derivative is not formed");
    }
    // the fixed-end forces of an element load follow the length: only an element that
    // differentiates its loads forms that derivative
    LoadPatternIter &thePatterns = theDomain->getLoadPatterns();
    LoadPattern *thePattern;
    while ((thePattern = thePatterns()) != nullptr) {
        ElementalLoadIter &eleLoads = thePattern->getElementalLoads();
        ElementalLoad *eleLoad;
        while ((eleLoad = eleLoads()) != nullptr) {
            // A load whose element is not in the domain is passed over, as is one on an element
            // that differentiates its own loads. What remains is refused only when this node
            // belongs to the element.
            Element *loaded = theDomain->getElement(eleLoad->getElementTag());
            if (loaded == nullptr || loaded->differentiatesElementLoads())
                continue;
            const ID &nodes = loaded->getNodeTags();
            for (int i = 0; i < nodes.Size(); i++)
                if (nodes(i) == getTag())
                    audit.refuse(SensitivityAudit::name(loaded) + " takes an element load, whose derivative by the "
                                                                  "coordinates of node " +
                                 std::to_string(getTag()) + " is not formed");
        }
    }
}
