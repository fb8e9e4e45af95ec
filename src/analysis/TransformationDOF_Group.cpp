/*
 * Maps one node's DOFs to the unknowns the solver sees when single-point or multi-point
 * constraints act on the node. With an MP constraint the group keeps a second, reduced ID and a
 * matrix T: matrices and forces formed at node size are reduced with T on the way out, and
 * solution vectors are gathered by ID and expanded with T on the way back to the node. Without
 * one, theMP is null and nearly all the work falls through to DOF_Group. The order of calls
 * matters: registerSP marks fixed DOFs, equations are numbered, then doneID copies the retained
 * node's numbers, and the response methods rely on that layout. Small reduced work objects are
 * pooled across groups, so a returned reference holds until another group of the same reduced size
 * does its work.
 */
#include "analysis/TransformationDOF_Group.h"

#include "analysis/integrator/Integrator.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/MP_Constraint.h"
#include "domain/Node.h"
#include "domain/SP_Constraint.h"
#include "domain/SP_ConstraintIter.h"

namespace {
// Largest reduced size served from the pool. The pool arrays have one slot more so that a size can
// be used directly as the index: size 16 is shared, size 17 gets objects owned by the group.
const int MAX_SHARED = 16;
}

// Counts the live groups. The constructor that finds 0 creates the pool and the destructor that
// brings it back to 0 frees it, so each constructor must increment it exactly once.
int TransformationDOF_Group::numTransDOFs = 0;
Matrix **TransformationDOF_Group::sharedMatrices = nullptr;
Vector **TransformationDOF_Group::sharedVectors = nullptr;

// Creates the slots empty; takeReducedWork reads a null slot as "this size has not been needed
// yet" and fills it.
static void createShared(Matrix **&mats, Vector **&vecs) {
    mats = new Matrix *[MAX_SHARED + 1];
    vecs = new Vector *[MAX_SHARED + 1];
    for (int i = 0; i <= MAX_SHARED; i++) {
        mats[i] = nullptr;
        vecs[i] = nullptr;
    }
}

// Lays out the reduced unknowns as own free DOFs first, retained DOFs after them. For a 3-DOF node
// with DOF 1 constrained to two retained DOFs, numFreeNodeDOF is 2, numReducedDOF is 4, and the
// first two sources are the node's DOFs 0 and 2.
TransformationDOF_Group::TransformationDOF_Group(int tag, Node *node, MP_Constraint *mp)
    : DOF_Group(tag, node), theMP(mp) {
    numNodeDOF = node->getDofCount();
    const ID &constrainedDOF = mp->getConstrainedDOF();
    const ID &retainedDOF = mp->getRetainedDOFs();
    numFreeNodeDOF = numNodeDOF - constrainedDOF.Size();
    numReducedDOF = numFreeNodeDOF + retainedDOF.Size();
    theSPs.assign(numNodeDOF, nullptr);
    // Sizes are raised to at least 1, so a group without reduced unknowns still has valid objects
    // to hand out.
    reducedID = new ID(numReducedDOF > 0 ? numReducedDOF : 1);
    theTransformation = new Matrix(numNodeDOF, numReducedDOF > 0 ? numReducedDOF : 1);
    // The own free DOFs wait for an equation number. The retained part stays DOF_FIXED until
    // doneID fills it, because those numbers belong to another node's group.
    for (int i = 0; i < numReducedDOF; i++)
        (*reducedID)(i) = i < numFreeNodeDOF ? DOF_FREE_UNNUMBERED : DOF_FIXED;
    // The retained sources stay null with DOF -1 until doneID; nodeValue reads such a source as 0.
    sourceNodes.assign(numReducedDOF, nullptr);
    sourceDOFs.assign(numReducedDOF, -1);
    for (int i = 0, pos = 0; i < numNodeDOF; i++)
        if (constrainedDOF.getLocation(i) < 0 && pos < numFreeNodeDOF) {
            sourceNodes[pos] = node;
            sourceDOFs[pos++] = i;
        }
    expanded = new Vector(numNodeDOF);
    if (numTransDOFs == 0)
        createShared(sharedMatrices, sharedVectors);
    // Must follow createShared, since it indexes the pool arrays, and needs numReducedDOF to be
    // set already.
    takeReducedWork();
    numTransDOFs++;
}

// Leaves theMP, reducedID, theTransformation and the reduced work objects null. The other methods
// test theMP or reducedID to tell this kind of group, whose unknowns are simply the node's DOFs,
// from an MP-constrained one.
TransformationDOF_Group::TransformationDOF_Group(int tag, Node *node) : DOF_Group(tag, node) {
    numNodeDOF = node->getDofCount();
    numReducedDOF = numNodeDOF;
    numFreeNodeDOF = numNodeDOF;
    // The node's SP constraints are entered by the handler through registerSP (its index by node
    // holds them all), so the Domain's list is not scanned once per node.
    theSPs.assign(numNodeDOF, nullptr);
    if (numTransDOFs == 0)
        createShared(sharedMatrices, sharedVectors);
    numTransDOFs++;
}

// Does nothing while work objects are held, so a change of size has to go through
// releaseReducedWork first or the old size would stay in use.
void TransformationDOF_Group::takeReducedWork() {
    if (reducedVector != nullptr)
        return;
    int n = numReducedDOF > 0 ? numReducedDOF : 1;
    if (n <= MAX_SHARED) {
        // Vector and matrix of a size are created together, so testing the vector covers both.
        if (sharedVectors[n] == nullptr) {
            sharedVectors[n] = new Vector(n);
            sharedMatrices[n] = new Matrix(n, n);
        }
        reducedVector = sharedVectors[n];
        reducedTangent = sharedMatrices[n];
    } else {
        reducedVector = new Vector(n);
        reducedTangent = new Matrix(n, n);
    }
}

// The group's own reduced work objects (above the shared sizes) go; the shared ones stay pooled.
void TransformationDOF_Group::releaseReducedWork() {
    // Whether the objects are owned or pooled is decided from numReducedDOF, so this must run
    // while that still holds the size they were taken for. Otherwise a pooled object could be
    // deleted or an owned one leaked.
    int n = numReducedDOF > 0 ? numReducedDOF : 1;
    if (reducedVector != nullptr && n > MAX_SHARED) {
        delete reducedVector;
        delete reducedTangent;
    }
    reducedVector = nullptr;
    reducedTangent = nullptr;
}

// A chained group's reduced set grows to its own free DOFs plus the retained group's reduced
// set: the numbered entries of its own DOFs are kept, the rest is filled by doneID.
void TransformationDOF_Group::resizeReduced(int numReduced) {
    if (numReduced == numReducedDOF)
        return;
    // Release comes before numReducedDOF changes and takeReducedWork after it, as both read the
    // size from that member.
    releaseReducedWork();
    ID *newID = new ID(numReduced > 0 ? numReduced : 1);
    for (int i = 0; i < numReduced; i++)
        (*newID)(i) = i < numFreeNodeDOF ? (*reducedID)(i) : DOF_FIXED;
    delete reducedID;
    reducedID = newID;
    delete theTransformation;
    // The new T is not filled here. doneID builds it at once if it is constant, and
    // getTransformation builds it on each call if it varies.
    theTransformation = new Matrix(numNodeDOF, numReduced > 0 ? numReduced : 1);
    sourceNodes.resize(numReduced, nullptr);
    sourceDOFs.resize(numReduced, -1);
    numReducedDOF = numReduced;
    takeReducedWork();
}

TransformationDOF_Group::~TransformationDOF_Group() {
    numTransDOFs--;
    // Runs before the pool is torn down below; it deletes just the objects above the shared size.
    if (theMP != nullptr)
        releaseReducedWork();
    delete reducedID;
    delete theTransformation;
    delete constraintTransformation;
    delete expanded;
    // The last group frees the pool and nulls the pointers; a group constructed later finds the
    // count at 0 and creates it afresh.
    if (numTransDOFs == 0) {
        for (int i = 0; i <= MAX_SHARED; i++) {
            delete sharedMatrices[i];
            delete sharedVectors[i];
        }
        delete[] sharedMatrices;
        delete[] sharedVectors;
        sharedMatrices = nullptr;
        sharedVectors = nullptr;
    }
}

// For an MP-constrained node the index is a position among the reduced unknowns, not a node DOF;
// registerSP converts with reducedPosition before calling it.
void TransformationDOF_Group::setID(int index, int value) {
    if (theMP == nullptr) {
        DOF_Group::setID(index, value);
        return;
    }
    if (index >= 0 && index < numReducedDOF)
        (*reducedID)(index) = value;
    else
        errorStream << "WARNING DOF_Group::setID - invalid location " << index << " in ID of size "
                    << numReducedDOF << "\n";
}

// The ID has numReducedDOF entries in reduced order for an MP-constrained node, and node DOF order
// otherwise. Code that looks up a node DOF in it must know which of the two it has, as doneID
// does.
const ID &TransformationDOF_Group::getID() const { return reducedID != nullptr ? *reducedID : DOF_Group::getID(); }

int TransformationDOF_Group::getNumDOF() const { return numReducedDOF; }

int TransformationDOF_Group::getNumFreeDOF() const {
    if (reducedID == nullptr)
        return DOF_Group::getNumFreeDOF();
    // Entries still waiting for a number count as free here, because just DOF_FIXED is subtracted.
    int numFreeDOF = numReducedDOF;
    for (int i = 0; i < numReducedDOF; i++)
        if ((*reducedID)(i) == DOF_FIXED)
            numFreeDOF--;
    return numFreeDOF;
}

int TransformationDOF_Group::getNumConstrainedDOF() const {
    if (reducedID == nullptr)
        return DOF_Group::getNumConstrainedDOF();
    // Counts every negative entry, a wider test than the one in getNumFreeDOF, so the result
    // depends on whether numbering has been done.
    int numConstr = 0;
    for (int i = 0; i < numReducedDOF; i++)
        if ((*reducedID)(i) < 0)
            numConstr++;
    return numConstr;
}

// Position of a node DOF among the reduced unknowns: the number of unconstrained DOFs below it.
int TransformationDOF_Group::reducedPosition(int dof) const {
    // With DOF 1 constrained, node DOF 2 has one unconstrained DOF below it and gets position 1.
    // The order must match the one used for sourceDOFs and for the columns of T.
    const ID &constrainedDOF = theMP->getConstrainedDOF();
    int pos = 0;
    for (int i = 0; i < dof; i++)
        if (constrainedDOF.getLocation(i) < 0)
            pos++;
    return pos;
}

// T(i, c) = 1 for the c-th unconstrained DOF i; T(i, free + j) = Ccr(r, j) for the r-th constrained.
void TransformationDOF_Group::buildConstraintTransformation(Matrix &L) {
    const Matrix &Ccr = theMP->getConstraint();
    const ID &constrainedDOF = theMP->getConstrainedDOF();
    int numRetained = theMP->getRetainedDOFs().Size();
    // Example: 3 DOFs, DOF 1 constrained, two retained DOFs, Ccr = [0.5 0.5]. The rows become [1 0
    // 0 0], [0 0 0.5 0.5] and [0 1 0 0].
    L.Zero();
    int c = 0;
    for (int i = 0; i < numNodeDOF; i++) {
        int r = constrainedDOF.getLocation(i);
        if (r < 0) {
            L(i, c++) = 1.0;
        } else {
            // Bounded by the size of Ccr as well as by the retained DOFs; coefficients that the
            // matrix does not supply stay 0 from L.Zero().
            for (int j = 0; j < numRetained && r < Ccr.noRows() && j < Ccr.noCols(); j++)
                L(i, numFreeNodeDOF + j) = Ccr(r, j);
        }
    }
}

// Unchained, T is the constraint's own; chained, T = [L_free | L_ret T_r(retained DOFs, :)].
void TransformationDOF_Group::buildTransformation() {
    if (chainedTo == nullptr) {
        buildConstraintTransformation(*theTransformation);
        return;
    }
    Matrix &L = *constraintTransformation;
    buildConstraintTransformation(L);
    // Recurses up the chain: a retained group whose own T varies rebuilds it inside this call, so
    // the product below uses its current state.
    const Matrix *Tr = chainedTo->getTransformation();
    const ID &retainedDOF = theMP->getRetainedDOFs();
    int numRetained = retainedDOF.Size();
    // Number of columns taken from the retained group's reduced set, which can differ from
    // numRetained.
    int numChained = numReducedDOF - numFreeNodeDOF;
    Matrix &T = *theTransformation;
    T.Zero();
    for (int i = 0; i < numNodeDOF; i++) {
        for (int c = 0; c < numFreeNodeDOF; c++)
            T(i, c) = L(i, c);
        for (int j = 0; j < numRetained; j++) {
            // Each retained DOF is replaced by its row of Tr, scaled by its coefficient. With lij
            // = 2 and a Tr row of [0 1 3], the columns after the free ones gain [0 2 6];
            // contributions of several retained DOFs add up.
            double lij = L(i, numFreeNodeDOF + j);
            int dof = retainedDOF(j);
            if (lij == 0.0 || Tr == nullptr || dof < 0 || dof >= Tr->noRows())
                continue;
            for (int k = 0; k < numChained && k < Tr->noCols(); k++)
                T(i, numFreeNodeDOF + k) += lij * (*Tr)(dof, k);
        }
    }
}

// Completes the retained part of the layout. It must run after equation numbering and after SP
// constraints are registered on the retained node, because the retained group's ID entries are
// copied by value and later changes there do not reach this group.
int TransformationDOF_Group::doneID() {
    if (theMP == nullptr)
        return 0;
    Node *node = getNode();
    Domain *theDomain = node != nullptr ? node->getDomain() : nullptr;
    Node *retainedNode = theDomain != nullptr ? theDomain->getNode(theMP->getRetainedNode()) : nullptr;
    DOF_Group *retainedGroup = retainedNode != nullptr ? retainedNode->getDofGroup() : nullptr;
    const ID &retainedDOF = theMP->getRetainedDOFs();
    // The cast gives null for a plain DOF_Group as well as for a missing group; both then take the
    // unchained path.
    chainedTo = dynamic_cast<TransformationDOF_Group *>(retainedGroup);
    if (chainedTo != nullptr && chainedTo->theMP == nullptr)
        chainedTo = nullptr;  // SP constraints only: the retained group is numbered by node DOF
    // Size, ID entries and sources are about to be copied from the retained group, so its own
    // doneID has to come first. If it has not, the pointers are cleared and the unchained branch
    // marks the retained unknowns DOF_FIXED with null sources.
    if (chainedTo != nullptr && !chainedTo->completed) {
        errorStream << "WARNING TransformationDOF_Group::doneID() - retained node " << theMP->getRetainedNode()
                    << " of the constraint on node " << getNodeTag()
                    << " is not complete; its own constraint must be completed first\n";
        chainedTo = nullptr;
        retainedGroup = nullptr;
        retainedNode = nullptr;
    } else if (retainedGroup == nullptr) {
        errorStream << "WARNING TransformationDOF_Group::doneID() - retained node " << theMP->getRetainedNode()
                    << " of the constraint on node " << getNodeTag() << " has no DOF_Group\n";
    }
    if (chainedTo != nullptr) {
        int numChained = chainedTo->numReducedDOF;
        // With 2 own free DOFs and a retained group of 4 reduced unknowns the size becomes 6,
        // however many DOFs the constraint itself retains.
        resizeReduced(numFreeNodeDOF + numChained);
        if (constraintTransformation == nullptr)
            constraintTransformation = new Matrix(numNodeDOF, numFreeNodeDOF + retainedDOF.Size());
        const ID &otherID = *chainedTo->reducedID;
        for (int k = 0; k < numChained; k++) {
            (*reducedID)(numFreeNodeDOF + k) = otherID(k);
            // Copying the sources carries them down the chain, so each refers straight to the node
            // where the unknown lives and no chain has to be walked when values are read.
            sourceNodes[numFreeNodeDOF + k] = chainedTo->sourceNodes[k];
            sourceDOFs[numFreeNodeDOF + k] = chainedTo->sourceDOFs[k];
        }
        // One time-dependent constraint further up is enough to make this T vary, since T is a
        // product of the links.
        transformationVaries = theMP->isTimeDependent() || chainedTo->transformationVaries;
    } else {
        // Restores the unchained size in case an earlier call had chained this group.
        resizeReduced(numFreeNodeDOF + retainedDOF.Size());
        delete constraintTransformation;
        constraintTransformation = nullptr;
        // The retained group is not MP-constrained here, so its ID is in node DOF order and can be
        // indexed with the retained DOF. A DOF outside it becomes DOF_FIXED.
        const ID *otherID = retainedGroup != nullptr ? &retainedGroup->getID() : nullptr;
        for (int j = 0; j < retainedDOF.Size(); j++) {
            int dof = retainedDOF(j);
            (*reducedID)(numFreeNodeDOF + j) =
                (otherID != nullptr && dof >= 0 && dof < otherID->Size()) ? (*otherID)(dof) : DOF_FIXED;
            sourceNodes[numFreeNodeDOF + j] = retainedNode;
            sourceDOFs[numFreeNodeDOF + j] = dof;
        }
        transformationVaries = theMP->isTimeDependent();
    }
    if (!transformationVaries)
        buildTransformation();
    takeReducedWork();
    // Stays -1 when no retained unknown is DOF_FIXED. A 0 tells writeNodeResponse and
    // setConstrainedDisp that some retained values are absent from the solution vector and must be
    // read from their source nodes.
    retainedValuesNeeded = -1;
    for (int k = numFreeNodeDOF; k < numReducedDOF; k++)
        if ((*reducedID)(k) == DOF_FIXED)
            retainedValuesNeeded = 0;
    completed = true;
    return 0;
}

Matrix *TransformationDOF_Group::getTransformation() {
    if (theMP == nullptr)
        return nullptr;
    // A varying T is rebuilt on each call, so the matrix behind the returned pointer may change
    // with the next call.
    if (transformationVaries)
        buildTransformation();
    return theTransformation;
}

const Matrix &TransformationDOF_Group::getTangent(Integrator *theIntegrator) {
    const Matrix &unmodTangent = DOF_Group::getTangent(theIntegrator);
    Matrix *T = getTransformation();
    if (T == nullptr)
        return unmodTangent;
    // Computes T^T K T: the node-sized matrix is turned into one over the reduced unknowns. The
    // factor 0.0 discards what another group left in the pooled matrix.
    reducedTangent->addMatrixTripleProduct(0.0, *T, unmodTangent, 1.0);
    return *reducedTangent;
}

const Vector &TransformationDOF_Group::getUnbalance(Integrator *theIntegrator) {
    const Vector &unmodUnbalance = DOF_Group::getUnbalance(theIntegrator);
    Matrix *T = getTransformation();
    if (T == nullptr)
        return unmodUnbalance;
    // Forces reduce with T^T, so a load on a constrained DOF is passed to its retained DOFs in
    // proportion to the constraint coefficients.
    reducedVector->addMatrixTransposeVector(0.0, *T, unmodUnbalance, 1.0);
    return *reducedVector;
}

// An unknown without an equation, or with a number beyond x, gets 0. IDs 4, 7 and DOF_FIXED give
// [x(4), x(7), 0].
void TransformationDOF_Group::gatherReduced(const Vector &x) {
    int n = x.Size();
    for (int i = 0; i < numReducedDOF; i++) {
        int loc = (*reducedID)(i);
        (*reducedVector)(i) = (loc >= 0 && loc < n) ? x(loc) : 0.0;
    }
}

// Uses the reducedVector filled just before, normally by gatherReduced. No other group's work may
// come in between, because the vector may be pooled. The result goes to a vector the group owns.
const Vector &TransformationDOF_Group::expand() {
    expanded->addMatrixVector(0.0, *theTransformation, *reducedVector, 1.0);
    return *expanded;
}

namespace {
// The committed or trial value of one kind at one DOF of a node; 0 where there is none.
double nodeValue(Node *node, int dof, int kind, bool trial) {
    if (node == nullptr)
        return 0.0;
    const Vector &v = trial ? (kind == 0 ? node->getTrialDisp() : kind == 1 ? node->getTrialVel() : node->getTrialAccel())
                            : (kind == 0 ? node->getDisp() : kind == 1 ? node->getVel() : node->getAccel());
    return (dof >= 0 && dof < v.Size()) ? v(dof) : 0.0;
}
}  // namespace

// Collects the reduced unknowns from the nodes where they live, so T need not be inverted. The
// constrained DOFs are left out because they follow from the others.
const Vector &TransformationDOF_Group::committedResponse(Kind kind) {
    Node *node = getNode();
    const Vector &own = kind == DISP ? node->getDisp() : kind == VEL ? node->getVel() : node->getAccel();
    if (theMP == nullptr)
        return own;
    const ID &constrainedDOF = theMP->getConstrainedDOF();
    int pos = 0;
    for (int i = 0; i < numNodeDOF; i++)
        if (constrainedDOF.getLocation(i) < 0)
            (*reducedVector)(pos++) = own(i);
    for (int k = numFreeNodeDOF; k < numReducedDOF; k++)
        (*reducedVector)(k) = nodeValue(sourceNodes[k], sourceDOFs[k], kind, false);
    return *reducedVector;
}

const Vector &TransformationDOF_Group::getCommittedDisp() { return committedResponse(DISP); }
const Vector &TransformationDOF_Group::getCommittedVel() { return committedResponse(VEL); }
const Vector &TransformationDOF_Group::getCommittedAccel() { return committedResponse(ACCEL); }

// u(node) = T u(reduced); retained DOFs without an equation take the retained node's trial
// value, and SP-constrained DOFs keep the node's own value.
void TransformationDOF_Group::writeNodeResponse(const Vector &x, Kind kind) {
    Node *node = getNode();
    gatherReduced(x);
    // gatherReduced put 0 at unknowns without an equation. That would drop the imposed motion of
    // the retained node from the constrained DOFs, so its trial value is filled in before T is
    // applied.
    if (retainedValuesNeeded == 0) {
        for (int k = numFreeNodeDOF; k < numReducedDOF; k++)
            if ((*reducedID)(k) < 0)
                (*reducedVector)(k) = nodeValue(sourceNodes[k], sourceDOFs[k], kind, true);
    }
    Matrix *T = getTransformation();
    // unbalance serves as node-sized scratch here, so any force assembled in it is lost.
    unbalance->addMatrixVector(0.0, *T, *reducedVector, 1.0);
    const Vector &trial = kind == DISP ? node->getTrialDisp() : kind == VEL ? node->getTrialVel() : node->getTrialAccel();
    // The SP DOF was gathered as 0; without this step the imposed value in the node's trial state
    // would be overwritten.
    for (int i = 0; i < numNodeDOF; i++)
        if (theSPs[i] != nullptr)
            (*unbalance)(i) = trial(i);
    if (kind == DISP)
        node->setTrialDisp(*unbalance);
    else if (kind == VEL)
        node->setTrialVel(*unbalance);
    else
        node->setTrialAccel(*unbalance);
}

// Unlike writeNodeResponse, this leaves unknowns without an equation at 0: the solution increment
// holds no change for them. It also overwrites unbalance.
void TransformationDOF_Group::incrNodeResponse(const Vector &x, Kind kind) {
    Node *node = getNode();
    gatherReduced(x);
    Matrix *T = getTransformation();
    unbalance->addMatrixVector(0.0, *T, *reducedVector, 1.0);
    // Keeps solution increments away from the values that setConstrainedDisp wrote for the SP
    // constraints.
    for (int i = 0; i < numNodeDOF; i++)
        if (theSPs[i] != nullptr)
            (*unbalance)(i) = 0.0;
    if (kind == DISP)
        node->incrTrialDisp(*unbalance);
    else if (kind == VEL)
        node->incrTrialVel(*unbalance);
    else
        node->incrTrialAccel(*unbalance);
}

// Without an MP constraint the base class handles the node DOFs directly. The same split is used
// in the velocity, acceleration and increment setters below.
void TransformationDOF_Group::setNodeDisp(const Vector &u) {
    if (theMP == nullptr) {
        DOF_Group::setNodeDisp(u);
        return;
    }
    writeNodeResponse(u, DISP);
}

void TransformationDOF_Group::setNodeVel(const Vector &u) {
    if (theMP == nullptr) {
        DOF_Group::setNodeVel(u);
        return;
    }
    writeNodeResponse(u, VEL);
}

void TransformationDOF_Group::setNodeAccel(const Vector &u) {
    if (theMP == nullptr) {
        DOF_Group::setNodeAccel(u);
        return;
    }
    writeNodeResponse(u, ACCEL);
}

void TransformationDOF_Group::setNodeResponse(const Vector &u, const Vector &udot, const Vector &udotdot) {
    // Each setter makes its own choice between base class and T, so none is made here.
    setNodeDisp(u);
    setNodeVel(udot);
    setNodeAccel(udotdot);
}

void TransformationDOF_Group::setNodeVelAccel(const Vector &udot, const Vector &udotdot) {
    setNodeVel(udot);
    setNodeAccel(udotdot);
}

void TransformationDOF_Group::setNodeIncrDisp(const Vector &u) {
    if (theMP == nullptr) {
        DOF_Group::setNodeIncrDisp(u);
        return;
    }
    incrNodeResponse(u, DISP);
}

void TransformationDOF_Group::setNodeIncrVel(const Vector &u) {
    if (theMP == nullptr) {
        DOF_Group::setNodeIncrVel(u);
        return;
    }
    incrNodeResponse(u, VEL);
}

void TransformationDOF_Group::setNodeIncrAccel(const Vector &u) {
    if (theMP == nullptr) {
        DOF_Group::setNodeIncrAccel(u);
        return;
    }
    incrNodeResponse(u, ACCEL);
}

void TransformationDOF_Group::setEigenvector(int mode, const Vector &theVector) {
    if (theMP == nullptr) {
        DOF_Group::setEigenvector(mode, theVector);
        return;
    }
    gatherReduced(theVector);
    // Refreshes a varying T before expand reads it. Unknowns without an equation remain 0 in the
    // mode shape; no trial values are filled in, as they are for a response.
    Matrix *T = getTransformation();
    if (T != nullptr) {
        getNode()->setEigenvectors(mode, expand());
    } else {
        getNode()->setEigenvectors(mode, *reducedVector);
    }
}

// Returns -1 and leaves the group unchanged if the DOF is out of range or already taken by the MP
// constraint. The pointer is stored without ownership, and a second constraint on the same DOF
// replaces the first.
int TransformationDOF_Group::registerSP(SP_Constraint &theSP) {
    int dof = theSP.getDof();
    if (dof < 0 || dof >= numNodeDOF) {
        errorStream << "WARNING TransformationDOF_Group::registerSP() - constraint at dof " << dof
                    << " outside the " << numNodeDOF << " dofs of node " << getNodeTag() << ", ignored\n";
        return -1;
    }
    // A DOF named by the MP constraint has no position among the reduced unknowns, so there is no
    // entry that could be marked fixed.
    if (theMP != nullptr && theMP->getConstrainedDOF().getLocation(dof) >= 0) {
        errorStream << "WARNING TransformationDOF_Group::registerSP() - dof " << dof << " of node "
                    << getNodeTag() << " is also constrained by a multi-point constraint;"
                    << " the single-point constraint is ignored\n";
        return -1;
    }
    theSPs[dof] = &theSP;
    // Example: with DOF 0 constrained by the MP constraint, an SP on node DOF 2 marks reduced
    // entry 1.
    if (theMP != nullptr)
        setID(reducedPosition(dof), DOF_FIXED);
    else
        DOF_Group::setID(dof, DOF_FIXED);
    return 0;
}

// Pass 1 has to be run on all groups before the later pass, which reads trial displacements that
// pass 1 of other groups may just have written.
int TransformationDOF_Group::setConstrainedDisp(int pass) {
    Node *node = getNode();
    if (pass == 1) {
        for (int i = 0; i < numNodeDOF; i++)
            if (theSPs[i] != nullptr)
                node->setTrialDisp(theSPs[i]->getCurrentValue(), i);
        return 0;
    }
    // If each retained unknown has an equation, the constrained DOFs get their motion through the
    // solution vector and nothing is done here.
    if (theMP == nullptr || retainedValuesNeeded != 0)
        return 0;
    // The own free part can stay 0, because T has zeros in those columns for the constrained rows
    // evaluated below.
    reducedVector->Zero();
    // u_c = T u_r over every retained unknown: the ones with an equation stand in their nodes'
    // trial state as well, and leaving them out would drop the motion they reached before the SP
    // constraint arrived (the increments that follow carry only changes). The unknowns' nodes are
    // never MP-constrained at those DOFs, so the order in which the groups do this is free.
    for (int k = numFreeNodeDOF; k < numReducedDOF; k++)
        (*reducedVector)(k) = nodeValue(sourceNodes[k], sourceDOFs[k], DISP, true);
    Matrix *T = getTransformation();
    if (T != nullptr) {
        unbalance->addMatrixVector(0.0, *T, *reducedVector, 1.0);
        const ID &constrainedDOF = theMP->getConstrainedDOF();
        // Writes back the constrained DOFs alone; the other rows of the product come from the
        // zeroed free part and would erase the node's own trial values. With coefficients 0.5 and
        // 0.5 and retained values 0.02 and 0.04, the constrained DOF gets 0.03.
        for (int i = 0; i < constrainedDOF.Size(); i++) {
            int cdof = constrainedDOF(i);
            if (cdof >= 0 && cdof < numNodeDOF)
                node->setTrialDisp((*unbalance)(cdof), cdof);
        }
    }
    return 0;
}

void TransformationDOF_Group::addM_Force(const Vector &Udotdot, double fact) {
    if (theMP == nullptr || reducedID == nullptr) {
        DOF_Group::addM_Force(Udotdot, fact);
        return;
    }
    // The acceleration is expanded to node size because the force is accumulated there;
    // getUnbalance applies T^T later.
    gatherReduced(Udotdot);
    addLocalM_Force(expand(), fact);
}

void TransformationDOF_Group::addD_Force(const Vector &Udot, double fact) {
    if (theMP == nullptr || reducedID == nullptr) {
        DOF_Group::addD_Force(Udot, fact);
        return;
    }
    gatherReduced(Udot);
    // The factor 1.0 keeps what unbalance already holds, so this adds to the forces assembled
    // before.
    unbalance->addMatrixVector(1.0, getNode()->getDampMatrix(), expand(), fact);
}

void TransformationDOF_Group::addD_ForceSensitivity(const Vector &Udot, double fact) {
    if (theMP == nullptr || reducedID == nullptr) {
        DOF_Group::addD_ForceSensitivity(Udot, fact);
        return;
    }
    gatherReduced(Udot);
    unbalance->addMatrixVector(1.0, getNode()->getDampSensitivity(), expand(), fact);
}

void TransformationDOF_Group::addM_ForceSensitivity(const Vector &Udotdot, double fact) {
    if (theMP == nullptr || reducedID == nullptr) {
        DOF_Group::addM_ForceSensitivity(Udotdot, fact);
        return;
    }
    gatherReduced(Udotdot);
    unbalance->addMatrixVector(1.0, getNode()->getMassSensitivity(), expand(), fact);
}

const Vector &TransformationDOF_Group::getM_Force(const Vector &Udotdot, double fact) {
    if (theMP == nullptr || reducedID == nullptr)
        return DOF_Group::getM_Force(Udotdot, fact);
    // tangent is used as scratch for the node's mass, so its former contents are lost.
    DOF_Group::zeroTangent();
    DOF_Group::addMtoTang(1.0);
    // A separate vector is needed because reducedVector receives the product below and cannot be
    // its input at the same time.
    Vector accel(numReducedDOF);
    int n = Udotdot.Size();
    for (int i = 0; i < numReducedDOF; i++) {
        int loc = (*reducedID)(i);
        accel(i) = (loc >= 0 && loc < n) ? Udotdot(loc) : 0.0;
    }
    Matrix *T = getTransformation();
    if (T != nullptr) {
        reducedTangent->addMatrixTripleProduct(0.0, *T, *tangent, 1.0);
        reducedVector->addMatrixVector(0.0, *reducedTangent, accel, 1.0);
    } else {
        reducedVector->addMatrixVector(0.0, *tangent, accel, 1.0);
    }
    return *reducedVector;
}

const Vector &TransformationDOF_Group::getTangForce(const Vector &, double) {
    errorStream << "TransformationDOF_Group::getTangForce() - not yet implemented\n";
    if (reducedVector == nullptr) {
        unbalance->Zero();
        return *unbalance;
    }
    reducedVector->Zero();
    return *reducedVector;
}

const Vector &TransformationDOF_Group::getC_Force(const Vector &, double) {
    errorStream << "TransformationDOF_Group::getC_Force() - not yet implemented\n";
    if (reducedVector == nullptr) {
        unbalance->Zero();
        return *unbalance;
    }
    reducedVector->Zero();
    return *reducedVector;
}

const Vector &TransformationDOF_Group::getDispSensitivity(int gradNumber) {
    const Vector &result = DOF_Group::getDispSensitivity(gradNumber);
    Matrix *T = getTransformation();
    if (T == nullptr)
        return result;
    reducedVector->addMatrixTransposeVector(0.0, *T, result, 1.0);
    return *reducedVector;
}

const Vector &TransformationDOF_Group::getVelSensitivity(int gradNumber) {
    const Vector &result = DOF_Group::getVelSensitivity(gradNumber);
    Matrix *T = getTransformation();
    if (T == nullptr)
        return result;
    reducedVector->addMatrixTransposeVector(0.0, *T, result, 1.0);
    return *reducedVector;
}

const Vector &TransformationDOF_Group::getAccSensitivity(int gradNumber) {
    const Vector &result = DOF_Group::getAccSensitivity(gradNumber);
    Matrix *T = getTransformation();
    if (T == nullptr)
        return result;
    reducedVector->addMatrixTransposeVector(0.0, *T, result, 1.0);
    return *reducedVector;
}

// The solver's sensitivity vector covers equations only, so it is gathered and expanded with T to
// give the node a value at each of its DOFs, the constrained ones included. The velocity and
// acceleration versions work alike.
int TransformationDOF_Group::saveDispSensitivity(const Vector &v, int gradNum, int numGrads) {
    if (theMP == nullptr)
        return DOF_Group::saveDispSensitivity(v, gradNum, numGrads);
    gatherReduced(v);
    return getNode()->saveDispSensitivity(expand(), gradNum, numGrads);
}

int TransformationDOF_Group::saveVelSensitivity(const Vector &v, int gradNum, int numGrads) {
    if (theMP == nullptr)
        return DOF_Group::saveVelSensitivity(v, gradNum, numGrads);
    gatherReduced(v);
    return getNode()->saveVelSensitivity(expand(), gradNum, numGrads);
}

int TransformationDOF_Group::saveAccSensitivity(const Vector &v, int gradNum, int numGrads) {
    if (theMP == nullptr)
        return DOF_Group::saveAccSensitivity(v, gradNum, numGrads);
    gatherReduced(v);
    return getNode()->saveAccelSensitivity(expand(), gradNum, numGrads);
}

int TransformationDOF_Group::saveSensitivity(const Vector &v, const Vector &vdot, const Vector &vdotdot,
                                             int gradNum, int numGrads) {
    if (theMP == nullptr)
        return DOF_Group::saveSensitivity(v, vdot, vdotdot, gradNum, numGrads);
    // All three parts are saved even if an earlier one reports an error; the return codes are
    // summed.
    int res = saveDispSensitivity(v, gradNum, numGrads);
    res += saveVelSensitivity(vdot, gradNum, numGrads);
    res += saveAccSensitivity(vdotdot, gradNum, numGrads);
    return res;
}
