/*
 * Lets an element routine with plain array arguments act as an Element. setDomain checks the
 * routine and the nodes and sizes the per-element storage; each query then gathers nodal data into
 * shared arrays, passes scalars and history through the routine block, runs the routine with a
 * task code and returns a view of the shared results. Because these arrays serve all fElements, a
 * returned matrix or vector holds only until the next routine call or fill of the same storage.
 * History is kept per element and moves between its trial and committed parts on commit and
 * revert.
 */
#include "element/routine/fElement.h"

#include "channel/Channel.h"
#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "domain/Node.h"

namespace {
// Results and inputs shared by every fElement, with one Matrix / Vector view per element DOF count.
struct RoutineArrays {
    // The routine writes s and r directly, and the views below read the same memory. Views of
    // different sizes overlap, since each one starts at the first entry.
    double s[65 * 65];
    double r[65];
    double ul[6 * 65];
    double xl[65];
    int ix[65];
    double tl[65];
    Matrix *matrices[65];
    Vector *vectors[65];
    RoutineArrays() : s{}, r{}, ul{}, xl{}, ix{}, tl{} {
        // Slot 0 has storage of its own, apart from s and r. It is what the queries return for an
        // element that has no nodes set up.
        matrices[0] = new Matrix(1, 1);
        vectors[0] = new Vector(1);
        for (int k = 1; k < 65; k++) {
            matrices[k] = nullptr;
            vectors[k] = nullptr;
        }
    }
    ~RoutineArrays() {
        for (int k = 0; k < 65; k++) {
            delete matrices[k];
            delete vectors[k];
        }
    }
    // Views are created on first use and kept by size, so elements with the same DOF count get the
    // same Matrix object. The argument must lie between 0 and 64, which setDomain ensures through
    // checkSetDomain.
    Matrix &matrix(int nst) {
        if (matrices[nst] == nullptr)
            matrices[nst] = new Matrix(s, nst, nst);
        return *matrices[nst];
    }
    Vector &vector(int nst) {
        if (vectors[nst] == nullptr)
            vectors[nst] = new Vector(r, nst);
        return *vectors[nst];
    }
};
RoutineArrays &arrays() {
    static RoutineArrays a;
    return a;
}

// The view tables have 65 slots and are indexed by the DOF count itself, so 64 is the largest
// usable size. Eight nodes of 8 DOFs fit exactly; nine give 72 and are refused.
const int MAX_NST = 64;
const int MAX_COORDS = 65;
}  // namespace

fElement::fElement(int tag, int classTag, int type, int nData, int nNodes, int dim, int dofs, int nCommitted,
                   int nWork)
    : Element(tag, classTag), data(new double[nData > 0 ? nData : 1]()), connectedNodes(nNodes),
      dataView(data, nData > 0 ? nData : 1), history(nullptr), theNodes(nullptr), previousTrial(nullptr),
      dataCount(nData), routineType(type), ndf(dofs), numNodes(nNodes), ndm(dim),
      committedHistory(nCommitted > 0 ? nCommitted : 0), workHistory(nWork > 0 ? nWork : 0), updateCount(0),
      load(nullptr), initialStiff(nullptr) {
    // The history is laid out as committed, trial, work. With 3 committed and 2 work values it has
    // 8 entries, the parts starting at indices 0, 3 and 6. With no values the pointer stays null.
    const int size = 2 * committedHistory + workHistory;
    if (size > 0)
        history = new double[size]();
    arrays();
}

fElement::~fElement() {
    delete[] data;
    delete[] history;
    delete[] theNodes;
    delete[] previousTrial;
    delete load;
    delete initialStiff;
}

// Types 3 and 4 share one routine. An unknown type gives null, which callers test before they call
// through the pointer.
ElementRoutine fElement::routine() const {
    switch (routineType) {
    case 1:
        return elmt01;
    case 2:
        return elmt02;
    case 3:
    case 4:
        return elmt03;
    case 5:
        return elmt05;
    default:
        return nullptr;
    }
}

int fElement::checkSetDomain(Domain *theDomain) {
    ElementRoutine f = routine();
    if (f == nullptr) {
        errorStream << "fElement::invokefRoutine() unknown element type " << routineType << "\n";
        return -1;
    }
    // Single scalars can stand in for the arrays because code -1 only asks a routine to identify
    // itself. nst starts at 1 so that a 0 afterwards can only have come from a placeholder.
    double d = 0.0, ul = 0.0, xl = 0.0, tl = 0.0, s = 0.0, r = 0.0;
    int ix = 0, nd = ndf, nm = ndm, nst = 1, task = -1;
    f(&d, &ul, &xl, &ix, &tl, &s, &r, &nd, &nm, &nst, &task);
    if (nst == 0) {
        const int number = routineType == 1 ? 1 : routineType == 5 ? 5 : 3;
        errorStream << "WARNING: elmt0" << number << "()-dummy subroutine, no elmt0" << number << "() linked\n";
        return -1;
    }
    // invokefRoutine relies on this test, as it does not look at the result of fillCommon.
    const int historySize = 2 * committedHistory + workHistory;
    if (historySize > 10000) {
        errorStream << "WARNING fElement " << getTag() << " - a history of " << historySize
                    << " values does not fit the routine block of 10000\n";
        return -1;
    }
    // The first node sets the dimension and DOF count that the others must match, since the
    // routine receives a single ndf and ndm for the whole element.
    int dim = -1, dofs = -1;
    for (int i = 0; i < connectedNodes.Size(); i++) {
        Node *node = theDomain->getNode(connectedNodes(i));
        if (node == nullptr)
            return 0;  // the Domain reports missing nodes itself
        const int nodeDim = node->getCoordinates().Size();
        if (i == 0) {
            dim = nodeDim;
            dofs = node->getDofCount();
        } else if (nodeDim != dim) {
            errorStream << "WARNING fElement::setDomain(Domain *theDomain) - node: " << connectedNodes(i)
                        << " not in correct dimension " << "for element " << getTag() << "\n";
            return -1;
        } else if (node->getDofCount() != dofs) {
            errorStream << "WARNING fElement::setDomain(Domain *theDomain) - node: " << connectedNodes(i)
                        << " does not have correct #DOF " << "for element " << getTag() << "\n";
            return -1;
        }
    }
    // Checked before any per-element storage is sized or a view is requested, because the shared
    // arrays have fixed lengths and the fill loop does not test bounds.
    if (connectedNodes.Size() * dofs > MAX_NST || connectedNodes.Size() * dim > MAX_COORDS) {
        errorStream << "WARNING fElement " << getTag() << " - " << connectedNodes.Size() << " nodes of " << dofs
                    << " dofs in " << dim << " dimensions exceed the shared routine arrays (64 dofs, 65 coordinates)\n";
        return -1;
    }
    return 0;
}

// On any failure the three sizes become zero, which turns the element inert: the queries then
// return the 1 x 1 fallbacks and the inertia load call does nothing.
void fElement::setDomain(Domain *theDomain) {
    delete[] theNodes;
    theNodes = nullptr;
    if (theDomain == nullptr) {
        ndm = numNodes = ndf = 0;
        return;
    }
    const int n = connectedNodes.Size();
    theNodes = new Node *[n];
    for (int i = 0; i < n; i++) {
        theNodes[i] = theDomain->getNode(connectedNodes(i));
        if (theNodes[i] == nullptr) {
            errorStream << "WARNING fElement::setDomain(Domain *theDomain) - node: " << connectedNodes(i)
                        << " does not exist in domain for ele " << getTag() << "\n";
            ndm = numNodes = ndf = 0;
            return;
        }
    }
    // The check precedes the base class call, so a refused element is not attached to the domain
    // here.
    if (checkSetDomain(theDomain) != 0) {
        ndm = numNodes = ndf = 0;
        return;
    }
    ndm = theNodes[0]->getCoordinates().Size();
    ndf = theNodes[0]->getDofCount();
    DomainComponent::setDomain(theDomain);
    numNodes = n;
    const int nst = numNodes * ndf;
    // Zeroed storage makes the first iteration increment equal to the whole trial displacement.
    // The load vector is replaced as well, because its size follows from the nodes just found.
    delete[] previousTrial;
    previousTrial = new double[nst]();
    delete load;
    load = new Vector(nst);
    arrays().matrix(nst);
    arrays().vector(nst);
}

// Packs node data in the order of connectedNodes and returns the element's DOF count. The six
// response columns lie one after another, nst entries apart: with nst = 4, DOF 1 occupies entries
// 1, 5, 9, 13, 17 and 21.
int fElement::fillRoutineInputs(bool withInertia) {
    RoutineArrays &a = arrays();
    const int nst = numNodes * ndf;
    int dof = 0, pos = 0;
    for (int j = 0; j < numNodes; j++) {
        Node *node = theNodes[j];
        a.ix[j] = node->getTag();
        const Vector &crd = node->getCoordinates();
        for (int k = 0; k < crd.Size(); k++)
            a.xl[pos++] = crd(k);
        const Vector &trial = node->getTrialDisp();
        const Vector &committed = node->getDisp();
        for (int k = 0; k < ndf; k++, dof++) {
            a.ul[dof] = trial(k);
            a.ul[dof + nst] = trial(k) - committed(k);
            // The iteration increment is measured from the last fill, whichever method made it,
            // and the fill then moves that reference. Going from 0.3 to 0.5 gives 0.2, and another
            // fill at 0.5 gives 0. The subtraction must therefore come before the assignment.
            a.ul[dof + 2 * nst] = trial(k) - previousTrial[dof];
            previousTrial[dof] = trial(k);
            if (withInertia) {
                a.ul[dof + 3 * nst] = node->getTrialVel()(k);
                a.ul[dof + 4 * nst] = node->getTrialAccel()(k);
                a.ul[dof + 5 * nst] = node->getVel()(k);
            } else {
                // The columns are cleared rather than skipped, since the shared array may still
                // hold another element's velocities and accelerations.
                a.ul[dof + 3 * nst] = a.ul[dof + 4 * nst] = a.ul[dof + 5 * nst] = 0.0;
            }
        }
    }
    a.matrix(nst);
    a.vector(nst);
    return nst;
}

// Runs one task on inputs that the caller has already gathered. The order is fixed: fill the
// block, call the routine, copy the history back. The return value is nst as the routine left it,
// so that checkNst can compare it with the size that was prepared.
int fElement::invokefRoutine(int inUnit, int outUnit, const double *factors, int taskCode) {
    const int c = committedHistory;
    // Positions are 1-based. With 3 committed values the parts start at 1, 4 and 7; without
    // committed history all three are 1 and the work values begin there.
    const int p1 = 1, p2 = c > 0 ? c + 1 : 1, p3 = c > 0 ? 2 * c + 1 : 1;
    const int historySize = 2 * c + workHistory;
    fillCommon(numNodes, getTag(), inUnit, outUnit, p1, p2, p3, historySize, history, factors, updateCount);
    int nst = numNodes * ndf;
    if (nst == 0)
        return 0;
    ElementRoutine f = routine();
    if (f == nullptr) {
        errorStream << "fElement::invokefRoutine() unknown element type " << routineType << "\n";
    } else {
        RoutineArrays &a = arrays();
        int nd = ndf, nm = ndm, task = taskCode;
        f(data, a.ul, a.xl, a.ix, a.tl, a.s, a.r, &nd, &nm, &nst, &task);
    }
    int q1, q3;
    // Without history there is nothing to copy back, and the pointer is null.
    if (historySize > 0)
        readCommon(&q1, &q3, historySize, history);
    return nst;
}

// Here the position fields carry sizes, not starts: after the call, position 1 is read as the
// committed count and position 3 as the work count. They go in as zero, so a routine that leaves
// them alone, or is not called, yields no history. Negative answers also count as zero.
int fElement::queryHistorySizes(int taskCode, int outUnit) {
    const double factors[3] = {0.0, 0.0, 0.0};
    fillCommon(numNodes, getTag(), 0, outUnit, 0, 0, 0, 0, history, factors, updateCount);
    int nst = numNodes * ndf;
    ElementRoutine f = routine();
    if (nst != 0 && f != nullptr) {
        RoutineArrays &a = arrays();
        int nd = ndf, nm = ndm, task = taskCode;
        f(data, a.ul, a.xl, a.ix, a.tl, a.s, a.r, &nd, &nm, &nst, &task);
    }
    int q1, q3;
    readCommon(&q1, &q3, 0, history);
    committedHistory = q1 > 0 ? q1 : 0;
    workHistory = q3 > 0 ? q3 : 0;
    return 0;
}

// A routine that hands back another size has not filled this element's results: they are zeroed.
bool fElement::checkNst(int ready, int invoked) const {
    if (ready == invoked)
        return true;
    errorStream << "FATAL fElement::getTangentStiff() problems with incompatable nst" << " ready: " << ready
                << " invoke: " << invoked << "\n";
    arrays().matrix(ready).Zero();
    arrays().vector(ready).Zero();
    return false;
}

// Common path of the tangent, damping and mass queries, which differ in factors, task code and
// whether velocities and accelerations are gathered.
const Matrix &fElement::routineMatrix(bool withInertia, const double *factors, int task, bool zeroVector) {
    RoutineArrays &a = arrays();
    if (numNodes == 0 || theNodes == nullptr)
        return *a.matrices[0];
    const int nst = fillRoutineInputs(withInertia);
    Matrix &K = a.matrix(nst);
    // The matrix must be cleared first because a routine may add to it, as elmt02 does in task 3;
    // otherwise the previous element's terms would remain.
    K.Zero();
    if (zeroVector)
        a.vector(nst).Zero();
    // The result of checkNst can be dropped here: on a mismatch it has already zeroed the matrix
    // about to be returned.
    checkNst(nst, invokefRoutine(0, 0, factors, task));
    return K;
}

const Matrix &fElement::getTangentStiff() {
    const double factors[3] = {1.0, 0.0, 0.0};
    return routineMatrix(false, factors, 3, false);
}

const Matrix &fElement::getDampMatrix() {
    const double factors[3] = {0.0, 1.0, 0.0};
    return routineMatrix(true, factors, 3, false);
}

const Matrix &fElement::getMass() {
    const double factors[3] = {0.0, 0.0, 1.0};
    return routineMatrix(true, factors, 5, true);
}

// The tangent found at the first call is copied, since getTangentStiff returns shared storage that
// the next routine call overwrites. Later calls return this copy without running the routine.
const Matrix &fElement::getInitialStiff() {
    if (initialStiff == nullptr)
        initialStiff = new Matrix(getTangentStiff());
    return *initialStiff;
}

// P = -r - load: the load vector holds the inertia loads of a ground excitation.
const Vector &fElement::getResistingForce() {
    RoutineArrays &a = arrays();
    if (numNodes == 0 || theNodes == nullptr)
        return *a.vectors[0];
    const int nst = fillRoutineInputs(false);
    Vector &P = a.vector(nst);
    P.Zero();
    const double factors[3] = {0.0, 0.0, 0.0};
    checkNst(nst, invokefRoutine(0, 0, factors, 6));
    // The routine delivers its residual with the opposite sign. For an elmt02 bar along x with
    // axial force 10, r = (10, 0, -10, 0), so P = (-10, 0, 10, 0) before the load is subtracted.
    P *= -1.0;
    P -= *load;
    return P;
}

const Vector &fElement::getResistingForceIncInertia() {
    RoutineArrays &a = arrays();
    if (numNodes == 0 || theNodes == nullptr)
        return *a.vectors[0];
    const int nst = fillRoutineInputs(true);
    Vector &P = a.vector(nst);
    P.Zero();
    const double factors[3] = {0.0, 0.0, 0.0};
    checkNst(nst, invokefRoutine(0, 0, factors, 6));
    P *= -1.0;
    P -= *load;
    return P;
}

// The load vector does not exist until setDomain has succeeded, hence the null test.
void fElement::clearLoads() {
    if (load != nullptr)
        load->Zero();
}

int fElement::addLoad(ElementalLoad *, double) {
    errorStream << "fElement::addLoad - load type unknown for truss with tag: " << getTag() << "\n";
    return -1;
}

int fElement::addInertiaLoadToUnbalance(const Vector &accel) {
    if (numNodes == 0 || load == nullptr)
        return 0;
    // The mass must be computed before ra is filled, because that call clears and writes r. M
    // itself lives in s, so reusing r for the accelerations does not disturb it.
    const Matrix &M = getMass();
    const int nst = numNodes * ndf;
    Vector &ra = arrays().vector(nst);  // overwritten by the mass call; reused for R a
    for (int i = 0; i < numNodes; i++) {
        const Vector &Ra = theNodes[i]->getRV(accel);
        for (int k = 0; k < ndf; k++)
            ra(i * ndf + k) = Ra(k);
    }
    // Subtracts M R a from the load. A nodal mass of 2 and an acceleration of 3 add -6 to the
    // load, which the resisting force then subtracts, giving +6.
    load->addMatrixVector(1.0, M, ra, -1.0);
    return 0;
}

// Only counts; the routine runs when a matrix or force is requested and sees the count through the
// block.
int fElement::update() {
    updateCount++;
    return 0;
}

int fElement::commitState() {
    const int result = Element::commitState();
    if (result != 0)
        errorStream << "fElement::commitState () - failed in base class";
    // The trial part becomes the committed one: with 3 values, entries 3 to 5 are copied to 0 to
    // 2. The work part is not touched. This copy and the counter reset happen even if the base
    // class reports a failure.
    for (int i = 0; i < committedHistory; i++)
        history[i] = history[i + committedHistory];
    updateCount = 0;
    return result;
}

int fElement::revertToLastCommit() {
    // The reverse copy of commitState: the trial part is overwritten with the last committed
    // values, so the next routine call starts from them.
    for (int i = 0; i < committedHistory; i++)
        history[i + committedHistory] = history[i];
    updateCount = 0;
    return 0;
}

// No record: the element cannot be sent, nor rebuilt on the other side.
int fElement::sendSelf(int, Channel &theChannel) {
    return theChannel.refuseRecord("element", getTag(), "fElement", "a routine element has no record");
}

int fElement::recvSelf(int, Channel &, FEM_ObjectBroker &) {
    errorStream << "fElement::recvSelf() - not yet implemented\n";
    return -1;
}

// The report goes to out unit 1 (the error stream) and, with the in unit -1, to standard output too.
void fElement::Print(TVL_Stream &s, int flag) {
    s << "fElement::Print() - can only print to cerr at present\n";
    // before set-up (a refused command prints the element) there is no nodal data for the routine
    if (numNodes == 0 || theNodes == nullptr) {
        s << "  Element: " << getTag() << " nodes: " << connectedNodes << "\n";
        return;
    }
    // The routine's report uses the shared inputs, so they must be gathered for this element
    // first. The stream s receives only the notice above, as the routine writes through the
    // block's channels.
    fillRoutineInputs(false);
    const double factors[3] = {0.0, 0.0, 0.0};
    invokefRoutine(-1, 1, factors, 4);
}
