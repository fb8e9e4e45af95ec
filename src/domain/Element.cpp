/*
 * Supplies the default behaviour of a finite element: Rayleigh damping, inertia and damping
 * forces, nodal reactions, recorder output, and zero or refusing answers for loads and gradients
 * that a derived class may override. Work results go into matrices and vectors shared between
 * elements of equal DOF count, so a returned reference holds only until the next call that writes
 * the same pool entry. The damping setters join the pool and invalidate the kept constant part of
 * the damping; commitState then keeps the committed stiffness current, and the force methods
 * combine these matrices with the nodes' trial velocities and accelerations.
 */
#include "domain/Element.h"

#include <cstdio>
#include <cstring>
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/ElementalLoad.h"
#include "domain/ElementalLoadIter.h"
#include "domain/Information.h"
#include "domain/LoadPatternIter.h"
#include "domain/Node.h"
#include "domain/pattern/EarthquakePattern.h"
#include "domain/pattern/LoadPattern.h"
#include "recorder/ElementResponse.h"

// The three arrays run in parallel under one index. Entries are appended and not reordered, so an
// index an element holds stays valid as the pool grows.
Matrix **Element::theMatrices = nullptr;
Vector **Element::theVectors1 = nullptr;
Vector **Element::theVectors2 = nullptr;
int Element::numMatrices = 0;

// The element starts outside the pool (index -1) and enters it when damping factors are set or a
// pool object is first requested.
Element::Element(int tag, int classTag)
    : DomainComponent(tag, classTag), alphaM(0.0), betaK(0.0), betaK0(0.0), betaKc(0.0), Kc(nullptr),
      index(-1), theFE_Element(nullptr), fixedC(nullptr), fixedDampingReady(false) {}

// The pool objects stay, since other elements may be using them; only the two matrices owned by
// this element go.
Element::~Element() {
    delete Kc;
    delete fixedC;
}

// One pool entry (an n x n matrix and two n-vectors) per distinct element DOF count n.
void Element::enterPools() {
    int n = getDofCount();
    // With entries for 6 and 12 DOFs, another 12-DOF element takes index 1, while the first 24-DOF
    // element falls through, grows the arrays to three and takes index 2.
    for (int i = 0; i < numMatrices; i++)
        if (theMatrices[i]->noRows() == n) {
            index = i;
            return;
        }
    Matrix **newMatrices = new Matrix *[numMatrices + 1];
    Vector **newVectors1 = new Vector *[numMatrices + 1];
    Vector **newVectors2 = new Vector *[numMatrices + 1];
    // Only pointers move to the longer arrays, so references already taken to pool matrices and
    // vectors remain good.
    for (int i = 0; i < numMatrices; i++) {
        newMatrices[i] = theMatrices[i];
        newVectors1[i] = theVectors1[i];
        newVectors2[i] = theVectors2[i];
    }
    newMatrices[numMatrices] = new Matrix(n, n);
    newVectors1[numMatrices] = new Vector(n);
    newVectors2[numMatrices] = new Vector(n);
    delete[] theMatrices;
    delete[] theVectors1;
    delete[] theVectors2;
    theMatrices = newMatrices;
    theVectors1 = newVectors1;
    theVectors2 = newVectors2;
    index = numMatrices++;
}

Matrix &Element::poolMatrix() {
    // Passing the element its own factors leaves them unchanged; the call serves to enter the
    // pool. It may also form Kc when betaKc is nonzero.
    if (index == -1) setRayleighDampingFactors(alphaM, betaK, betaK0, betaKc);
    return *theMatrices[index];
}

Vector &Element::poolVector1() {
    if (index == -1) setRayleighDampingFactors(alphaM, betaK, betaK0, betaKc);
    return *theVectors1[index];
}

Vector &Element::poolVector2() {
    if (index == -1) setRayleighDampingFactors(alphaM, betaK, betaK0, betaKc);
    return *theVectors2[index];
}

int Element::setRayleighDampingFactors(double alpham, double betak, double betak0, double betakc) {
    alphaM = alpham;
    betaK = betak;
    betaK0 = betak0;
    betaKc = betakc;
    fixedDampingReady = false;
    // Comes before Kc is formed: a tangent computed in the pool matrix needs a valid index, or
    // poolMatrix would call back into this method.
    if (index == -1) enterPools();
    // A null Kc means that no committed stiffness is needed, which spares commitState the work. An
    // existing Kc is kept when only the factors change.
    if (betaKc == 0.0) {
        delete Kc;
        Kc = nullptr;
    } else if (Kc == nullptr) {
        formCommittedStiffness(false);
    }
    return 0;
}

// Kc = the tangent now; with onlyWhenChanged, not when the element can tell that it is unchanged.
// The element notes its inputs first in either case.
void Element::formCommittedStiffness(bool onlyWhenChanged) {
    // Asked before the condition, not inside it, so that a forced refresh also lets the element
    // note its inputs; otherwise the next commit would compare with older ones.
    const bool unchanged = tangentUnchangedSinceCommittedStiffness();
    if (onlyWhenChanged && unchanged && Kc != nullptr) return;
    if (Kc == nullptr)
        Kc = new Matrix(getTangentStiff());
    else
        *Kc = getTangentStiff();
}

int Element::commitState() {
    if (Kc != nullptr) formCommittedStiffness(true);
    return 0;
}

// Forms Kc even if it is null, which commitState does not do; needed after factors came from a
// record with a nonzero betaKc.
void Element::refreshCommittedStiffness() {
    if (betaKc == 0.0) return;
    formCommittedStiffness(false);
}

// The factors occupy four consecutive places: with from = 7, alphaM is at 7 and betaKc at 10. If
// the check refuses them, the element keeps its present factors.
bool Element::takeDampingFactorsFromRecord(const Vector &data, int from, const char *className, int tag) {
    double f[4];
    if (!RecordChecks::storedDoubles(data, className, tag,
                                     {{from, &f[0], "alphaM"},
                                      {from + 1, &f[1], "betaK"},
                                      {from + 2, &f[2], "betaK0"},
                                      {from + 3, &f[3], "betaKc"}}))
        return false;
    setDampingFactorsFromRecord(f[0], f[1], f[2], f[3]);
    return true;
}

// Unlike setRayleighDampingFactors, this does not compute a tangent for Kc, so it can run before
// the element's state is ready for one. Until Kc exists, the damping sum omits the betaKc term.
void Element::setDampingFactorsFromRecord(double alpham, double betak, double betak0, double betakc) {
    alphaM = alpham;
    betaK = betak;
    betaK0 = betak0;
    betaKc = betakc;
    fixedDampingReady = false;
    if (index == -1) enterPools();
    if (betaKc == 0.0) {
        delete Kc;
        Kc = nullptr;
    }
}

// The default leaves Kc as it was, so a derived class that returns to its initial state has to
// deal with the committed stiffness itself.
int Element::revertToStart() { return 0; }

int Element::update() { return 0; }

bool Element::isSubdomainElement() { return false; }

// alphaM M + betaK0 K0, formed when first asked for after a change and kept.
const Matrix &Element::fixedDamping() {
    // Only the damping setters clear this flag. A class that answers true to keepsFixedDamping
    // therefore relies on its mass and initial stiffness staying the same between those calls.
    if (!fixedDampingReady) {
        if (fixedC == nullptr) {
            const int n = getDofCount();
            fixedC = new Matrix(n, n);
        }
        // Needed when alphaM is zero: the stiffness term is added with weight 1.0 and would
        // otherwise pile onto the previous sum.
        fixedC->Zero();
        if (alphaM != 0.0) fixedC->addMatrix(0.0, getMass(), alphaM);
        if (betaK0 != 0.0) fixedC->addMatrix(1.0, getInitialStiff(), betaK0);
        fixedDampingReady = true;
    }
    return *fixedC;
}

// C = alphaM M + betaK K + betaK0 K0 + betaKc Kc
// Without the betaK term the sum is formed in the same order from the kept alphaM M + betaK0 K0.
const Matrix &Element::formRayleighDamping() {
    if (betaK == 0.0 && keepsFixedDamping()) {
        const Matrix &C0 = fixedDamping();
        // Returns the kept matrix itself, not a copy. When Kc contributes, the sum goes to the
        // pool matrix instead, so the kept part is not altered.
        if (betaKc == 0.0 || Kc == nullptr) return C0;
        Matrix &C = poolMatrix();
        C.addMatrix(0.0, C0, 1.0);
        C.addMatrix(1.0, *Kc, betaKc);
        return C;
    }
    Matrix &C = poolMatrix();
    C.Zero();
    // Weight 0.0 replaces the contents of C, while the later terms add with 1.0. The mass goes
    // first because getMass may write into this same pool matrix, as the default does, and would
    // wipe out terms already summed.
    if (alphaM != 0.0) C.addMatrix(0.0, getMass(), alphaM);
    if (betaK != 0.0) C.addMatrix(1.0, getTangentStiff(), betaK);
    if (betaK0 != 0.0) C.addMatrix(1.0, getInitialStiff(), betaK0);
    if (betaKc != 0.0 && Kc != nullptr) C.addMatrix(1.0, *Kc, betaKc);
    return C;
}

const Matrix &Element::getDampMatrix() { return formRayleighDamping(); }

const Matrix &Element::getMass() {
    Matrix &M = poolMatrix();
    M.Zero();
    return M;
}

void Element::clearLoads() {}

// The default ignores the load and reports 0; an element that carries elemental loads overrides
// this and clearLoads together.
int Element::addLoad(ElementalLoad *, double) { return 0; }

int Element::addInertiaLoadToUnbalance(const Vector &) { return -1; }

// Packs the velocities node after node: two 3-DOF nodes fill places 0 to 2 and 3 to 5. Copying
// stops at the end of v, even if the nodes have more DOFs.
void Element::gatherNodeVelocities(Vector &v) {
    Node **theNodes = getNodes();
    int numNodes = getNodeCount();
    int pos = 0;
    for (int i = 0; i < numNodes; i++) {
        const Vector &vel = theNodes[i]->getTrialVel();
        for (int j = 0; j < vel.Size() && pos < v.Size(); j++) v(pos++) = vel(j);
    }
}

void Element::gatherNodeAccelerations(Vector &a) {
    Node **theNodes = getNodes();
    int numNodes = getNodeCount();
    int pos = 0;
    for (int i = 0; i < numNodes; i++) {
        const Vector &acc = theNodes[i]->getTrialAccel();
        for (int j = 0; j < acc.Size() && pos < a.Size(); j++) a(pos++) = acc(j);
    }
}

// P + M a + C v
const Vector &Element::getResistingForceIncInertia() {
    Vector &P = poolVector2();
    Vector &w = poolVector1();
    P = getResistingForce();
    gatherNodeAccelerations(w);
    // The mass product is finished before the damping is formed, since both may use the pool
    // matrix. For the same reason w can then be refilled with velocities.
    P.addMatrixVector(1.0, getMass(), w, 1.0);
    gatherNodeVelocities(w);
    P.addMatrixVector(1.0, formRayleighDamping(), w, 1.0);
    return P;
}

const Vector &Element::getDampingForces() {
    Vector &w = poolVector1();
    Vector &F = poolVector2();
    gatherNodeVelocities(w);
    F.addMatrixVector(0.0, formRayleighDamping(), w, 1.0);
    return F;
}

// Writes the element's header whether or not the request is known, and closes it in both cases.
// Only argv[0] is examined; an unknown or empty request returns null.
Response *Element::setResponse(const char **argv, int argc, TVL_Stream &output) {
    Response *theResponse = nullptr;
    output.tag("ElementOutput");
    output.attr("eleType", classTypeName());
    output.attr("eleTag", getTag());
    int numNodes = getNodeCount();
    const ID &nodes = getNodeTags();
    char nodeText[32];
    for (int i = 0; i < numNodes; i++) {
        std::snprintf(nodeText, sizeof(nodeText), "node%d", i + 1);
        output.attr(nodeText, nodes(i));
    }
    if (argc > 0) {
        bool force = std::strcmp(argv[0], "force") == 0 || std::strcmp(argv[0], "forces") == 0 ||
                     std::strcmp(argv[0], "globalForce") == 0 || std::strcmp(argv[0], "globalForces") == 0;
        bool damping =
            std::strcmp(argv[0], "dampingForce") == 0 || std::strcmp(argv[0], "dampingForces") == 0;
        if (force || damping) {
            const Vector &force0 = getResistingForce();
            char pText[32];
            for (int j = 1; j <= force0.Size(); j++) {
                std::snprintf(pText, sizeof(pText), "P%d", j);
                output.tag("ResponseType", pText);
            }
            // The numbers 1 and 2 are what getResponse later receives to choose between resisting
            // and damping forces, so the two methods must agree.
            theResponse = new ElementResponse(this, force ? 1 : 2, getResistingForce());
        }
    }
    output.endTag();
    return theResponse;
}

int Element::getResponse(int responseID, Information &eleInfo) {
    switch (responseID) {
    case 1:
        return eleInfo.setVector(getResistingForce());
    case 2:
        return eleInfo.setVector(getDampingForces());
    default:
        return -1;
    }
}

int Element::getResponseGradient(int, int, Information &) { return -1; }

int Element::addInertiaLoadGradient(const Vector &, bool) { return -1; }

// A zero vector states that the force does not depend directly on the parameter; an element with
// such a dependence overrides this.
const Vector &Element::getResistingForceSensitivity(int) {
    Vector &v = poolVector1();
    v.Zero();
    return v;
}

const Matrix &Element::getInitialStiffGradient(int) {
    Matrix &m = poolMatrix();
    m.Zero();
    return m;
}

const Matrix &Element::getDampGradient(int gradIndex) {
    Matrix &G = poolMatrix();
    G.Zero();
    // the pool matrix is shared with the gradient defaults: accumulate through copies
    if (alphaM != 0.0) {
        Matrix dM(getMassGradient(gradIndex));
        G.Zero();
        G.addMatrix(0.0, dM, alphaM);
    }
    if (betaK0 != 0.0) {
        // The default getInitialStiffGradient zeroes the matrix G refers to, so the mass term is
        // set aside first and restored before the stiffness term is added.
        Matrix saved(G);
        Matrix dK0(getInitialStiffGradient(gradIndex));
        G = saved;
        G.addMatrix(1.0, dK0, betaK0);
    }
    return G;
}

const Matrix &Element::getMassGradient(int) {
    Matrix &m = poolMatrix();
    m.Zero();
    return m;
}

int Element::commitGradient(int, int) { return -1; }

// Applies the chain rule: the derivative at fixed displacements plus the tangent times the
// displacement derivatives. For one DOF with direct part 2, stiffness 10 and displacement
// derivative 0.3, dP becomes 5.
void Element::getResistingForceTotalSensitivity(int gradIndex, Vector &dP) {
    const int n = getDofCount();
    if (dP.Size() != n)
        dP.resize(n);
    dP = getResistingForceSensitivity(gradIndex);
    Vector du(n);
    Node **nodes = getNodes();
    int k = 0;
    for (int a = 0; a < getNodeCount() && k < n; a++) {
        const int ndf = nodes[a] != nullptr ? nodes[a]->getDofCount() : 0;
        for (int j = 0; j < ndf && k < n; j++)
            du(k++) = nodes[a]->getDispSensitivity(j + 1, gradIndex);
    }
    dP.addMatrixVector(1.0, getTangentStiff(), du, 1.0);
}

// Spread the element force over its nodes' reactions, node after node.
int Element::addForceToNodalReactions(int flag) {
    const Vector *theForce;
    switch (flag) {
    case 0:
        theForce = &getResistingForce();
        break;
    case 1:
        theForce = &getResistingForceIncInertia();
        break;
    case 2:
        theForce = &getDampingForces();
        break;
    default:
        return 0;
    }
    static Vector workStore(48);
    Node **theNodes = getNodes();
    int numNodes = getNodeCount();
    int result = 0, pos = 0;
    for (int i = 0; i < numNodes; i++) {
        Node *theNode = theNodes[i];
        int d = theNode->getDofCount();
        // The shared store must grow before the view is made, because resizing can move the data
        // the view points to.
        if (workStore.Size() < d) workStore.resize(d);
        Vector work(&workStore(0), d);  // a view: nothing allocated per node
        // For two 3-DOF nodes, entries 0 to 2 go to the first and 3 to 5 to the second; places
        // past the end of the force count as zero.
        for (int j = 0; j < d; j++) work(j) = (pos + j < theForce->Size()) ? (*theForce)(pos + j) : 0.0;
        pos += d;
        result += theNode->addReactionForce(work, 1.0);
    }
    return result;
}

// True only while the model holds an earthquake pattern. The Domain's pattern iterator is shared
// and reset here, so calling this inside another walk over the patterns disturbs that walk.
bool Element::supportsMove() const {
    Domain *theDomain = getDomain();
    if (theDomain == nullptr)
        return false;
    LoadPatternIter &thePatterns = theDomain->getLoadPatterns();
    LoadPattern *thePattern;
    while ((thePattern = thePatterns()) != nullptr)
        if (dynamic_cast<EarthquakePattern *>(thePattern) != nullptr)
            return true;
    return false;
}

// Compares with exact zero and stops at the first nonzero entry, so even a tiny mass counts. The
// call can overwrite the pool matrix.
bool Element::hasMass() {
    const Matrix &M = getMass();
    for (int i = 0; i < M.noRows(); i++)
        for (int j = 0; j < M.noCols(); j++)
            if (M(i, j) != 0.0)
                return true;
    return false;
}

// Searches the patterns for a load of this type that names this element, returning at the first
// match and false without a Domain. It resets the same shared pattern iterator as supportsMove.
bool Element::takesElementLoad(int type) const {
    Domain *theDomain = getDomain();
    if (theDomain == nullptr)
        return false;
    LoadPatternIter &thePatterns = theDomain->getLoadPatterns();
    LoadPattern *thePattern;
    while ((thePattern = thePatterns()) != nullptr) {
        ElementalLoadIter &theLoads = thePattern->getElementalLoads();
        ElementalLoad *theLoad;
        while ((theLoad = theLoads()) != nullptr) {
            int loadType = 0;
            if (theLoad->getElementTag() == getTag()) {
                // The load's data are requested only once its element tag matches; the call fills
                // loadType through its reference.
                theLoad->getData(loadType);
                if (loadType == type)
                    return true;
            }
        }
    }
    return false;
}
