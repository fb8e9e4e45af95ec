/*
 * Models an element of uniaxial springs between two nodes, each spring acting along or about one
 * local axis. Linking to a domain builds one transformation row per spring; an update multiplies
 * the rows with the relative nodal motion to get strains and rates, and forces and stiffness
 * return through the same rows. The element's first link records the motion already present as its
 * unstrained reference. A single spring between one-DOF nodes takes a short path through cached
 * pointers, which must be set up again whenever the nodes, offsets or materials change. Results
 * lie in storage shared by elements with the same DOF count and hold until the next one is formed
 * there.
 */
#include "element/truss_zerolength_joint/ZeroLength.h"
#include "core/InputRefusal.h"
#include "element/LineElementDrawing.h"
#include "renderer/Renderer.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <typeinfo>

#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/RecordChecks.h"
#include "core/SensitivityAudit.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "element/truss_zerolength_joint/ZeroLengthGeometry.h"
#include "material/uniaxial/ElasticMaterial.h"
#include "material/uniaxial/UniaxialMaterial.h"
#include "recorder/ElementResponse.h"

namespace {
// One matrix and one vector per DOF count serve the class; the elements keep pointers into this
// object and never delete them.
struct ZeroLengthWork {
    Matrix K2{2, 2}, K4{4, 4}, K6{6, 6}, K12{12, 12};
    Vector P2{2}, P4{4}, P6{6}, P12{12};
    // Any n other than 2, 4 or 6 ends at the 12 by 12 matrix, so the count must have come from
    // dofCase or be the fallback of 2.
    Matrix &matrix(int n) { return n == 2 ? K2 : n == 4 ? K4 : n == 6 ? K6 : K12; }
    Vector &vector(int n) { return n == 2 ? P2 : n == 4 ? P4 : n == 6 ? P6 : P12; }
};
ZeroLengthWork &work() {
    static ZeroLengthWork w;
    return w;
}

// DOF case and element DOF count for (dimension, node ndf); case -1 when unsupported
int dofCase(int dimension, int ndf, int &numDOF) {
    // The case number selects the column layout in setTran1d, while numDOF selects the work
    // storage and the loop sizes.
    if (dimension == 1 && ndf == 1) {
        numDOF = 2;
        return 0;
    }
    if (dimension == 2 && ndf == 2) {
        numDOF = 4;
        return 1;
    }
    if (dimension == 2 && ndf == 3) {
        numDOF = 6;
        return 2;
    }
    // Same DOF count as the case above but another layout: the third DOF here is a translation,
    // there a rotation. setTran1d needs the case number to tell them apart.
    if (dimension == 3 && ndf == 3) {
        numDOF = 6;
        return 3;
    }
    if (dimension == 3 && ndf == 6) {
        numDOF = 12;
        return 4;
    }
    // numDOF is left unset on this path, so a caller must test the result before using it.
    return -1;
}
}  // namespace

ZeroLength::ZeroLength(int tag, int dim, int Nd1, int Nd2, const Vector &x, const Vector &yp, int n1dMat,
                       UniaxialMaterial **theMat, const ID &direction, int doRayleigh)
    : Element(tag, 5000), elemType(0), connectedExternalNodes(2), dimension(dim), numDOF(0), transformation(3, 3),
      useRayleighDamping(doRayleigh), theMatrix(nullptr), theVector(nullptr), numMaterials1d(n1dMat),
      theMaterial1d(nullptr), dir1d(nullptr), t1d(nullptr), tran1d(nullptr), d0(nullptr), v0(nullptr), startStateRead(false), valid(true) {
    theNodes[0] = theNodes[1] = nullptr;
    keepNoLoads();
    theMaterial1d = new UniaxialMaterial *[numMaterials1d];
    dir1d = new ID(numMaterials1d);
    // The directions are copied before they are checked, because checkDirection overwrites bad
    // entries and must not alter the caller's ID.
    for (int i = 0; i < numMaterials1d; i++)
        (*dir1d)(i) = direction(i);
    checkDirection(*dir1d);
    for (int i = 0; i < numMaterials1d; i++) {
        // Each spring gets its own material copy, so a material object used for two springs does
        // not share its state between them.
        theMaterial1d[i] = theMat[i]->getCopy();
        if (theMaterial1d[i] == nullptr) {
            errorStream << "FATAL ZeroLength::ZeroLength - failed to get a copy of material " << theMat[i]->getTag()
                        << "\n";
            // Construction goes on after a failed copy, leaving a null entry in the array; the
            // flag records that the element is not usable.
            valid = false;
        }
    }
    setUp(Nd1, Nd2, x, yp);
}

// Builds an empty element for the broker. The arrays stay null until recvSelf learns the number of
// springs.
ZeroLength::ZeroLength()
    : Element(0, 5000), elemType(0), connectedExternalNodes(2), dimension(0), numDOF(0), transformation(3, 3),
      useRayleighDamping(0), theMatrix(nullptr), theVector(nullptr), numMaterials1d(0), theMaterial1d(nullptr),
      dir1d(nullptr), t1d(nullptr), tran1d(nullptr), d0(nullptr), v0(nullptr), startStateRead(false), valid(true) {
    theNodes[0] = theNodes[1] = nullptr;
    keepNoLoads();
}

// tran1d points into t1d and elasticSpring at the first material, so neither is deleted
// separately.
ZeroLength::~ZeroLength() {
    if (theMaterial1d != nullptr) {
        for (int i = 0; i < numMaterials1d; i++)
            delete theMaterial1d[i];
        delete[] theMaterial1d;
    }
    delete t1d;
    delete dir1d;
    delete[] d0;
    delete[] v0;
}

void ZeroLength::setUp(int Nd1, int Nd2, const Vector &x, const Vector &yp) {
    connectedExternalNodes(0) = Nd1;
    connectedExternalNodes(1) = Nd2;
    theNodes[0] = theNodes[1] = nullptr;
    // Fills transformation with the local axes, one per row. A negative result is reported and
    // recorded in valid, since a constructor has no return code.
    const int result = ZeroLengthGeometry::orientation(x, yp, transformation);
    if (result == -1) {
        errorStream << "FATAL ZeroLength::setUp - incorrect dimension of orientation vectors\n";
        valid = false;
    } else if (result == -2) {
        errorStream << "FATAL ZeroLength::setUp - invalid vectors to constructor\n";
        valid = false;
    }
}

void ZeroLength::checkDirection(ID &dir) {
    // Directions 0 to 2 are translations along the local axes and 3 to 5 rotations about them, so
    // an index outside this range has no row in the transformation.
    for (int i = 0; i < dir.Size(); i++)
        if (dir(i) < 0 || dir(i) > 5) {
            errorStream << "WARNING ZeroLength::checkDirection - incorrect direction " << dir(i) << " is set to 0\n";
            dir(i) = 0;
            valid = false;  // refused by the parser: a mistyped direction never acts along local x silently
        }
}

int ZeroLength::checkSetDomain(Domain *theDomain) {
    Node *end1 = theDomain->getNode(connectedExternalNodes(0));
    Node *end2 = theDomain->getNode(connectedExternalNodes(1));
    if (end1 == nullptr || end2 == nullptr) {
        // One missing node is named per call: the second if the first exists, otherwise the first.
        InputRefusal::missing("ZeroLength", getTag(), "node", end1 != nullptr ? connectedExternalNodes(1) : connectedExternalNodes(0));
        return -1;
    }
    const int dofNd1 = end1->getDofCount();
    const int dofNd2 = end2->getDofCount();
    if (dofNd1 != dofNd2) {
        errorStream << "WARNING ZeroLength::setDomain(): nodes " << connectedExternalNodes(0) << " and "
                    << connectedExternalNodes(1) << "have differing dof at ends for ZeroLength " << getTag() << "\n";
        return -1;
    }
    // Nodes apart are only reported: the spring still acts between them as if of zero length.
    double L;
    if (ZeroLengthGeometry::apartBeyondTolerance(end1, end2, L))
        errorStream << "WARNING ZeroLength::setDomain(): Element " << getTag() << " has L= " << L
                    << ", which is greater than the tolerance\n";
    // dofCase needs a place for the DOF count; here just its return value matters.
    int n;
    if (dofCase(dimension, dofNd1, n) < 0) {
        errorStream << "WARNING ZeroLength::setDomain cannot handle " << dofNd1 << "dofs at nodes in " << dimension
                    << " d problem\n";
        return -1;
    }
    return 0;
}

void ZeroLength::setDomain(Domain *theDomain) {
    // The link comes first because noteOneSpring reads the nodes, the transformation and the
    // offsets it leaves. After a failed link the nodes are null, so the second call also switches
    // the short path off.
    linkDomain(theDomain);
    noteOneSpring();
}

// The nodes' motion blocks, once made, stay for the life of the node.
void ZeroLength::noteOneSpring() {
    bool kept = false;  // the element's own commit is its materials' (the committed stiffness aside)
    // One material that keeps a committed state, or a null entry, is enough to mark the element as
    // having state of its own to commit.
    for (int i = 0; i < numMaterials1d; i++)
        if (theMaterial1d[i] == nullptr || theMaterial1d[i]->keepsCommittedState())
            kept = true;
    noteOwnCommittedState(kept);
    // The short path leaves out the offsets and the loop over springs, so it is allowed only where
    // those would change nothing: one material, one DOF per node and no d0 or v0. The nodal arrays
    // must exist as well, since their addresses are cached.
    oneSpring = numDOF == 2 && numMaterials1d == 1 && t1d != nullptr && d0 == nullptr && v0 == nullptr &&
                theNodes[0] != nullptr && theNodes[1] != nullptr && theNodes[0]->trialDispEntries() != nullptr &&
                theNodes[1]->trialDispEntries() != nullptr && theNodes[0]->trialVelEntries() != nullptr &&
                theNodes[1]->trialVelEntries() != nullptr && theMaterial1d[0] != nullptr;
    // Cleared before the early return, so that an element which no longer qualifies keeps no
    // pointer from an earlier link.
    elasticSpring = nullptr;
    elasticSpringForce = false;
    if (!oneSpring)
        return;
    // The order is displacement of node 1, displacement of node 2, then the two velocities; update
    // relies on these positions.
    springEntries[0] = theNodes[0]->trialDispEntries();
    springEntries[1] = theNodes[1]->trialDispEntries();
    springEntries[2] = theNodes[0]->trialVelEntries();
    springEntries[3] = theNodes[1]->trialVelEntries();
    // With one material the transformation has a single row of two entries, the coefficients of
    // the first and second node. They are copied as values, so update does not go through the
    // matrix.
    springTran[0] = tran1d[0];
    springTran[1] = tran1d[1];
    // The exact type is compared because the short path calls ElasticMaterial's own methods
    // without virtual dispatch; a derived class with its own law would be bypassed.
    if (typeid(*theMaterial1d[0]) == typeid(ElasticMaterial))
        elasticSpring = static_cast<ElasticMaterial *>(theMaterial1d[0]);
    // Rayleigh damping adds forces that the short force path does not form, so it rules that path
    // out while the strain path stays in use.
    elasticSpringForce = elasticSpring != nullptr && useRayleighDamping != 1;
}

void ZeroLength::linkDomain(Domain *theDomain) {
    if (theDomain == nullptr) {
        theNodes[0] = theNodes[1] = nullptr;
        return;
    }
    // The fallback is set before any test, so each early return below leaves 2 DOFs, usable work
    // storage and a null t1d. The force and stiffness methods take that null to mean zero results.
    numDOF = 2;
    theMatrix = &work().matrix(2);
    theVector = &work().vector(2);
    delete t1d;
    t1d = nullptr;
    // tran1d pointed into the matrix just deleted and must be dropped together with it.
    tran1d = nullptr;

    theNodes[0] = theDomain->getNode(connectedExternalNodes(0));
    theNodes[1] = theDomain->getNode(connectedExternalNodes(1));
    if (theNodes[0] == nullptr || theNodes[1] == nullptr) {
        InputRefusal::missing("ZeroLength", getTag(), "node",
                              theNodes[0] != nullptr ? connectedExternalNodes(1) : connectedExternalNodes(0));
        // Both pointers are cleared even if one node was found, so later tests of the first node
        // alone are enough.
        theNodes[0] = theNodes[1] = nullptr;
        return;
    }
    const int dofNd1 = theNodes[0]->getDofCount();
    const int dofNd2 = theNodes[1]->getDofCount();
    if (dofNd1 != dofNd2) {
        errorStream << "WARNING ZeroLength::setDomain(): nodes " << connectedExternalNodes(0) << " and "
                    << connectedExternalNodes(1) << "have differing dof at ends for ZeroLength " << getTag() << "\n";
        theNodes[0] = theNodes[1] = nullptr;
        return;
    }
    DomainComponent::setDomain(theDomain);
    int n = 0;
    const int type = dofCase(dimension, dofNd1, n);
    if (type < 0) {
        errorStream << "WARNING ZeroLength::setDomain cannot handle " << dofNd1 << "dofs at nodes in " << dimension
                    << " d problem\n";
        theNodes[0] = theNodes[1] = nullptr;
        return;
    }
    elemType = type;
    numDOF = n;
    theMatrix = &work().matrix(n);
    theVector = &work().vector(n);
    // Must follow the assignments above: setTran1d sizes the matrix from numDOF and lays out its
    // columns by elemType.
    if (numMaterials1d > 0)
        setTran1d(elemType, numMaterials1d);

    // The nodes' response when the element first joins the domain is its unstrained state. A later
    // call (the domain re-linking its elements after a node coordinate changed) keeps the offsets,
    // so the response of an analysis never becomes a new reference.
    if (startStateRead)
        return;
    startStateRead = true;
    // Trial values are read, not committed ones, so motion already imposed on the nodes at this
    // moment counts as part of the unstrained state.
    const Vector &disp1 = theNodes[0]->getTrialDisp();
    const Vector &disp2 = theNodes[1]->getTrialDisp();
    const Vector &vel1 = theNodes[0]->getTrialVel();
    const Vector &vel2 = theNodes[1]->getTrialVel();
    bool du = false, dv = false;
    for (int i = 0; i < dofNd1; i++) {
        du = du || disp2(i) - disp1(i) != 0.0;
        dv = dv || vel2(i) - vel1(i) != 0.0;
    }
    // The offsets are stored only when some DOF differs. The null pointer otherwise saves the
    // subtraction in each update and keeps the one-spring path open. If the nodes start at 0.01
    // and 0.03, d0 is 0.02 and the first strain is zero.
    if (du) {
        delete[] d0;
        d0 = new double[dofNd1];
        for (int i = 0; i < dofNd1; i++)
            d0[i] = disp2(i) - disp1(i);
    }
    if (dv) {
        delete[] v0;
        v0 = new double[dofNd1];
        for (int i = 0; i < dofNd1; i++)
            v0[i] = vel2(i) - vel1(i);
    }
}

// Builds one row per spring so that strain = row times nodal displacements. The columns hold the
// DOFs of the first node, then those of the second.
void ZeroLength::setTran1d(int type, int numMat) {
    t1d = new Matrix(numMat, numDOF);
    // The address of the first entry lets the strain and force loops walk the matrix as a plain
    // array stored column by column.
    tran1d = &(*t1d)(0, 0);
    Matrix &tran = *t1d;
    tran.Zero();
    const int n = numDOF / 2;
    for (int i = 0; i < numMat; i++) {
        const int d = (*dir1d)(i);
        // Splits the direction into a local axis and a kind: direction 4 gives r = 1 and
        // translation = false, a rotation about local y.
        const int r = d % 3;
        const bool translation = d < 3;
        switch (type) {
        case 0:
            // A node with one translation has no rotation to act on, so a rotational direction
            // leaves the row zero and the spring adds no force or stiffness. Cases 1 and 3 treat
            // it the same way.
            if (translation)
                tran(i, n) = transformation(r, 0);
            break;
        case 1:
            if (translation) {
                tran(i, n) = transformation(r, 0);
                tran(i, n + 1) = transformation(r, 1);
            }
            break;
        case 2:
            if (translation) {
                tran(i, n) = transformation(r, 0);
                tran(i, n + 1) = transformation(r, 1);
            } else {
                // The single rotation of a plane node is about global z, so just the z component
                // of the local axis enters. With local axes along the global ones, direction 5
                // gives 1 in column 5 and, from the loop below, -1 in column 2.
                tran(i, n + 2) = transformation(r, 2);
            }
            break;
        case 3:
            if (translation)
                for (int j = 0; j < 3; j++)
                    tran(i, n + j) = transformation(r, j);
            break;
        case 4:
            for (int j = 0; j < 3; j++)
                tran(i, n + (translation ? 0 : 3) + j) = transformation(r, j);
            break;
        }
        // The half of the first node is the exact negative of the second, so equal motion of both
        // nodes strains no spring. updateStrains uses this and reads the second half only.
        for (int j = 0; j < n; j++)
            tran(i, j) = -tran(i, n + j);
    }
}

int ZeroLength::commitState() {
    // Kc is null when no committed stiffness is kept, and then the base class has nothing to do
    // here.
    if (Kc == nullptr && numMaterials1d == 1)  // the common case, without this path's frame
        return theMaterial1d[0]->commitState();
    return commitAnyState();
}

int ZeroLength::commitAnyState() {
    // the base class only keeps the committed stiffness, present for betaKc damping
    int code = Kc != nullptr ? Element::commitState() : 0;
    if (code != 0)
        errorStream << "ZeroLength::commitState () - failed in base class";
    if (numMaterials1d == 1)
        return code + theMaterial1d[0]->commitState();
    // The codes are added up and the loop does not stop at a failure, so the remaining springs
    // still commit.
    for (int i = 0; i < numMaterials1d; i++)
        code += theMaterial1d[i]->commitState();
    return code;
}

int ZeroLength::revertToLastCommit() {
    int code = 0;
    // Only the materials carry history; the transformation and the start offsets are not touched.
    for (int i = 0; i < numMaterials1d; i++)
        code += theMaterial1d[i]->revertToLastCommit();
    return code;
}

int ZeroLength::revertToStart() {
    int code = 0;
    // The offsets d0 and v0 stay as well, so the reference taken at the first link still holds
    // after a restart.
    for (int i = 0; i < numMaterials1d; i++)
        code += theMaterial1d[i]->revertToStart();
    return code;
}

// e_i = t_i (u2 - u1 - u0) and its rate from the node velocities, read straight from the nodes'
// trial arrays; the sums run in the order of the full row product, so each strain is the same
// to the bit. N, the DOFs of a node, is fixed at compile time so that the short loops unroll.
template <int N>
inline int ZeroLength::updateStrains() {
    const int m = numMaterials1d;
    // Takes the address of the first entry and then indexes up to N - 1, so the node must have N
    // DOFs; updateAnyStrains picks N to match numDOF.
    const double *u1 = &theNodes[0]->getTrialDisp()(0);
    const double *u2 = &theNodes[1]->getTrialDisp()(0);
    const double *v1 = &theNodes[0]->getTrialVel()(0);
    const double *v2 = &theNodes[1]->getTrialVel()(0);
    double diff[N], diffv[N];
    for (int i = 0; i < N; i++) {
        diff[i] = u2[i] - u1[i];
        diffv[i] = v2[i] - v1[i];
    }
    // Removes the motion the nodes had when the element joined, so that state gives zero strain
    // and zero rate.
    if (d0 != nullptr)
        for (int i = 0; i < N; i++)
            diff[i] -= d0[i];
    if (v0 != nullptr)
        for (int i = 0; i < N; i++)
            diffv[i] -= v0[i];
    // the second-node half of the transformation, column-major with one row per material
    const double *t = tran1d + N * m;
    if (m == 1) {  // one spring: no loop around the material's call
        double strain = 0.0, rate = 0.0;
        for (int j = 0; j < N; j++) {
            strain += t[j] * diff[j];
            rate += t[j] * diffv[j];
        }
        return theMaterial1d[0]->setTrialStrain(strain, rate);
    }
    int ret = 0;
    for (int mat = 0; mat < m; mat++) {
        double strain = 0.0, rate = 0.0;
        for (int j = 0; j < N; j++) {
            strain += t[j * m + mat] * diff[j];
            rate += t[j * m + mat] * diffv[j];
        }
        // Later springs are still updated after one reports an error; the sum of the codes tells
        // the caller.
        ret += theMaterial1d[mat]->setTrialStrain(strain, rate);
    }
    return ret;
}

int ZeroLength::update() {
    // The tests run from the narrowest case to the general one. This one also implies oneSpring,
    // since noteOneSpring sets the pointer only after that test has passed.
    if (elasticSpring != nullptr) {
        // One elastic spring between two nodes of one DOF: e = t (u2 - u1), the sums of updateStrains<1>.
        const double *const *e = springEntries;
        const double t = springTran[1];
        // Adding 0.0 mirrors the general loop, which starts its sum at 0.0: a product of -0.0
        // becomes +0.0 in both, so the two paths agree to the bit.
        return elasticSpring->ElasticMaterial::setTrialStrain(0.0 + t * (e[1][0] - e[0][0]),
                                                              0.0 + t * (e[3][0] - e[2][0]));
    }
    if (oneSpring) {  // one spring of any law
        const double *const *e = springEntries;
        const double t = springTran[1];
        return theMaterial1d[0]->setTrialStrain(0.0 + t * (e[1][0] - e[0][0]), 0.0 + t * (e[3][0] - e[2][0]));
    }
    // An element that is not linked has no strain to set, and this is not treated as an error.
    if (t1d == nullptr || theNodes[0] == nullptr)
        return 0;
    return updateAnyStrains();
}

// Out of line, so that the one-spring path above runs without this path's frame.
int ZeroLength::updateAnyStrains() {
    // Turns the run-time DOF count into the compile-time N of one node, half of numDOF. The
    // default serves 12, the one remaining supported count.
    switch (numDOF) {
    case 2: return updateStrains<1>();
    case 4: return updateStrains<2>();
    case 6: return updateStrains<3>();
    default: return updateStrains<6>();
    }
}

void ZeroLength::addSymmetric(Matrix &K, int mat, double k) const {
    // Adds k times the outer product of the spring's row with itself, on and above the diagonal
    // only. The caller must mirror the result once the springs are summed.
    const Matrix &tran = *t1d;
    for (int j = 0; j < numDOF; j++)
        for (int i = 0; i <= j; i++)
            K(i, j) += tran(mat, i) * tran(mat, j) * k;
}

const Matrix &ZeroLength::getTangentStiff() {
    Matrix &stiff = *theMatrix;
    stiff.Zero();
    if (t1d == nullptr)
        return stiff;
    // Each spring adds its tangent through its own row. One spring of tangent 50 between two
    // one-DOF nodes has the row (-1, 1) and gives [50 -50; -50 50].
    for (int mat = 0; mat < numMaterials1d; mat++)
        addSymmetric(stiff, mat, theMaterial1d[mat]->getTangent());
    // Copies the upper triangle below the diagonal, once for all springs and not once per spring.
    for (int j = 0; j < numDOF; j++)
        for (int i = j + 1; i < numDOF; i++)
            stiff(i, j) = stiff(j, i);
    return stiff;
}

const Matrix &ZeroLength::getInitialStiff() {
    Matrix &stiff = *theMatrix;
    stiff.Zero();
    if (t1d == nullptr)
        return stiff;
    // Same sum as the tangent but with the initial moduli. It fills the same shared matrix, so an
    // earlier tangent result is overwritten.
    for (int mat = 0; mat < numMaterials1d; mat++)
        addSymmetric(stiff, mat, theMaterial1d[mat]->getInitialTangent());
    for (int j = 0; j < numDOF; j++)
        for (int i = j + 1; i < numDOF; i++)
            stiff(i, j) = stiff(j, i);
    return stiff;
}

const Matrix &ZeroLength::getDampMatrix() {
    Matrix &damp = *theMatrix;
    if (t1d == nullptr) {
        damp.Zero();
        return damp;
    }
    if (useRayleighDamping == 1) {
        // The base result is formed completely before it is copied into the work matrix, which the
        // base class may also reach through this element's own stiffness methods.
        const Matrix &rayleigh = Element::getDampMatrix();
        damp = rayleigh;
        // keep only the upper triangle to add into, then mirror
    } else {
        damp.Zero();
    }
    // The materials' damping tangents are added whether or not Rayleigh damping is on.
    for (int mat = 0; mat < numMaterials1d; mat++)
        addSymmetric(damp, mat, theMaterial1d[mat]->getDampingTangent());
    // The mirror also replaces the lower half of a copied Rayleigh matrix, which relies on that
    // matrix being symmetric.
    for (int j = 0; j < numDOF; j++)
        for (int i = j + 1; i < numDOF; i++)
            damp(i, j) = damp(j, i);
    return damp;
}

const Matrix &ZeroLength::getMass() {
    // The element has no mass, so the shared matrix is cleared of whatever was last formed in it.
    theMatrix->Zero();
    return *theMatrix;
}

// No element loads: nothing to clear (the constructors say so with keepNoLoads).
void ZeroLength::clearLoads() {}

int ZeroLength::addLoad(ElementalLoad *, double) {
    errorStream << "ZeroLength::addLoad - load type unknown for truss with tag: " << getTag() << "\n";
    return -1;
}

// Without mass there is no inertia load, so this succeeds and does nothing.
int ZeroLength::addInertiaLoadToUnbalance(const Vector &) { return 0; }

// P = sum s_i t_i^T, material after material onto zero
template <int NDOF>
inline void ZeroLength::sumForces(double *p) {
    const int m = numMaterials1d;
    if (m == 1) {  // one spring: the same sums onto zero, in one pass
        const double force = theMaterial1d[0]->getStress();
        // With one material each column has one entry, so entry i of the array is the coefficient
        // of DOF i. The added 0.0 gives a zero product the same sign as in the general sum.
        for (int i = 0; i < NDOF; i++)
            p[i] = 0.0 + tran1d[i] * force;
        return;
    }
    for (int i = 0; i < NDOF; i++)
        p[i] = 0.0;
    for (int mat = 0; mat < m; mat++) {
        const double force = theMaterial1d[mat]->getStress();
        // The entries of one row lie m apart. With m = 2, spring 1 reads entries 1, 3, 5 and so
        // on, one per DOF.
        for (int i = 0; i < NDOF; i++)
            p[i] += tran1d[i * m + mat] * force;
    }
}

const Vector &ZeroLength::getResistingForce() {
    Vector &P = *theVector;
    if (t1d == nullptr) {
        P.Zero();
        return P;
    }
    // Hands over the address of the first entry; formResistingForce writes exactly numDOF values
    // from there, the size of the vector chosen in linkDomain.
    formResistingForce(&P(0));
    return P;
}

void ZeroLength::formResistingForce(double *p) {
    // Here the template argument counts the DOFs of the whole element, while updateStrains is
    // given those of a single node.
    switch (numDOF) {
    case 2: sumForces<2>(p); break;
    case 4: sumForces<4>(p); break;
    case 6: sumForces<6>(p); break;
    default: sumForces<12>(p); break;
    }
}

const Vector &ZeroLength::getResistingForceIncInertia() {
    // The flag is set by noteOneSpring, which guarantees one elastic spring, linked nodes, no
    // start offsets and no Rayleigh damping.
    if (elasticSpringForce) {
        // One elastic spring between two nodes of one DOF, no damping forces: the sums of sumForces<2>.
        const double force = elasticSpring->ElasticMaterial::getStress();
        Vector &P = *theVector;
        P(0) = 0.0 + springTran[0] * force;
        P(1) = 0.0 + springTran[1] * force;
        return P;
    }
    return formAnyResistingForceIncInertia();
}

// Out of line, so that the elastic one-spring path above runs without this path's frame.
const Vector &ZeroLength::formAnyResistingForceIncInertia() {
    Vector &P = *theVector;
    // Comes before the test of t1d because oneSpring already implies that the transformation
    // exists.
    if (oneSpring && useRayleighDamping != 1) {  // one spring of any law
        const double force = theMaterial1d[0]->getStress();
        P(0) = 0.0 + springTran[0] * force;
        P(1) = 0.0 + springTran[1] * force;
        return P;
    }
    if (t1d == nullptr)
        P.Zero();
    else
        formResistingForce(&P(0));
    // The damping forces are skipped when every factor is zero. There is no inertia term to add,
    // since the element has no mass.
    if (useRayleighDamping == 1 && (alphaM != 0.0 || betaK != 0.0 || betaK0 != 0.0 || betaKc != 0.0)) {
        const Vector &damp = getDampingForces();
        P.addVector(1.0, damp, 1.0);
    }
    return P;
}

// Record: an ID of 7 (tag, dimension, DOF count, material count, the nodes, the Rayleigh flag), the
// orientation matrix, an ID of the materials' database tags, class tags and directions, each
// material's own record, and then the initial offsets the element took when it joined its domain
// (a Vector of two flags and the displacement and velocity offsets), without which a received
// element would take the nodes' current response as its unstrained state.
int ZeroLength::sendSelf(int commitTag, Channel &theChannel) {
    // The buffer is shared between calls, and every one of its seven entries is written each time,
    // so nothing is left over from another element.
    static ID data(7);
    data(0) = getTag();
    data(1) = dimension;
    data(2) = numDOF;
    data(3) = numMaterials1d;
    data(4) = connectedExternalNodes(0);
    data(5) = connectedExternalNodes(1);
    data(6) = useRayleighDamping;
    int res = theChannel.sendID(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "ZeroLength::sendSelf -- failed to send ID data\n";
        return res;
    }
    // The codes accumulate in res, and each negative sum ends the transfer, so later parts are not
    // sent after a failure.
    res += theChannel.sendMatrix(getDbTag(), commitTag, transformation);
    if (res < 0) {
        errorStream << "ZeroLength::sendSelf -- failed to send transformation Matrix\n";
        return res;
    }
    const int m = numMaterials1d;
    if (m > 0) {
        // Three blocks of m entries: database tags, class tags, directions. With m = 2 they occupy
        // entries 0 to 1, 2 to 3 and 4 to 5.
        ID classTags(3 * m);
        for (int i = 0; i < m; i++) {
            int dbTag = theMaterial1d[i]->getDbTag();
            // A material without a database tag gets one from the channel; a channel that returns
            // 0 leaves the material unchanged.
            if (dbTag == 0) {
                dbTag = theChannel.getDbTag();
                if (dbTag != 0)
                    theMaterial1d[i]->setDbTag(dbTag);
            }
            classTags(i) = dbTag;
            classTags(m + i) = theMaterial1d[i]->getClassTag();
            classTags(2 * m + i) = (*dir1d)(i);
        }
        res += theChannel.sendID(getDbTag(), commitTag, classTags);
        if (res < 0) {
            errorStream << " ZeroLength::sendSelf -- failed to send classTags ID\n";
            return res;
        }
        for (int i = 0; i < m; i++) {
            res += theMaterial1d[i]->sendSelf(commitTag, theChannel);
            if (res < 0) {
                errorStream << "ZeroLength::sendSelf -- failed to send Material1d " << i << "\n";
                return res;
            }
        }
    }
    const int nodeDOF = numDOF / 2;
    // The size follows from the DOF count already sent, so the receiver can allocate the same
    // length. With 6 DOFs there are 8 entries: two flags, displacements in 2 to 4 and velocities
    // in 5 to 7.
    Vector offsets(2 + 2 * nodeDOF);
    // The flags let the receiver restore a null pointer as null, which decides whether the
    // one-spring path stays available.
    offsets(0) = d0 != nullptr ? 1.0 : 0.0;
    offsets(1) = v0 != nullptr ? 1.0 : 0.0;
    for (int i = 0; i < nodeDOF; i++) {
        offsets(2 + i) = d0 != nullptr ? d0[i] : 0.0;
        offsets(2 + nodeDOF + i) = v0 != nullptr ? v0[i] : 0.0;
    }
    res += theChannel.sendVector(getDbTag(), commitTag, offsets);
    if (res < 0)
        errorStream << "ZeroLength::sendSelf -- failed to send ID data\n";
    return res;
}

int ZeroLength::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    // The cached pointers may refer to materials deleted below, so the short paths are switched
    // off before anything can fail and return.
    oneSpring = elasticSpringForce = false;  // set again once the whole record is in
    elasticSpring = nullptr;
    noteOwnCommittedState(true);
    static ID data(7);
    int res = theChannel.recvID(getDbTag(), commitTag, data);
    // counts are checked before they size anything, and all against what the element command
    // builds: 1 to 3 dimensions, up to 12 dofs, at least one spring, damping on or off
    if (res < 0 || data(1) < 1 || data(1) > 3 || data(2) < 0 || data(2) > 12 || data(3) < 1 || data(3) > 6 * 12 ||
        data(6) < 0 || data(6) > 1) {
        errorStream << "ZeroLength::recvSelf -- failed to receive ID data\n";
        return res < 0 ? res : -1;
    }
    Matrix orientation(3, 3);
    res += theChannel.recvMatrix(getDbTag(), commitTag, orientation);
    if (res < 0) {
        errorStream << "ZeroLength::recvSelf -- failed to receive transformation Matrix\n";
        return res;
    }
    // The matrix is received into a local and checked first, so a rejected orientation does not
    // replace the one in use. Rows that are not orthonormal would scale the strains and forces.
    if (!RecordChecks::orthonormalRows(orientation, "ZeroLength", data(0), "orientation"))
        return -1;
    transformation = orientation;
    setTag(data(0));
    dimension = data(1);
    numDOF = data(2);
    connectedExternalNodes(0) = data(4);
    connectedExternalNodes(1) = data(5);
    useRayleighDamping = data(6);
    const int m = data(3);
    // The arrays are rebuilt only when the number of springs changes. Their entries start as null,
    // which makes the loop below ask the broker for each material.
    if (m != numMaterials1d) {
        for (int i = 0; i < numMaterials1d; i++)
            delete theMaterial1d[i];
        delete[] theMaterial1d;
        delete dir1d;
        theMaterial1d = m > 0 ? new UniaxialMaterial *[m] : nullptr;
        for (int i = 0; i < m; i++)
            theMaterial1d[i] = nullptr;
        dir1d = m > 0 ? new ID(m) : nullptr;
        numMaterials1d = m;
    }
    if (m > 0) {
        ID classTags(3 * m);
        res += theChannel.recvID(getDbTag(), commitTag, classTags);
        // each spring acts along a local direction 1 to 6 (stored from 0)
        if (res < 0 || !RecordChecks::allWithin(classTags, 0, 5, 2 * m)) {
            errorStream << "ZeroLength::recvSelf -- failed to receive classTags ID\n";
            return res < 0 ? res : -1;
        }
        for (int i = 0; i < m; i++) {
            // A material of the same class is kept and overwritten by its record; another class,
            // or a null entry, calls for a new object.
            if (theMaterial1d[i] == nullptr || theMaterial1d[i]->getClassTag() != classTags(m + i)) {
                delete theMaterial1d[i];
                theMaterial1d[i] = theBroker.getNewUniaxialMaterial(classTags(m + i));
                if (theMaterial1d[i] == nullptr) {
                    errorStream << "ZeroLength::recvSelf  -- failed to allocate new Material1d " << i << "\n";
                    return -1;
                }
            }
            theMaterial1d[i]->setDbTag(classTags(i));
            res += theMaterial1d[i]->recvSelf(commitTag, theChannel, theBroker);
            if (res < 0) {
                errorStream << "ZeroLength::recvSelf  -- failed to receive new Material1d " << i << "\n";
                return res;
            }
            (*dir1d)(i) = classTags(2 * m + i);
        }
    }
    const int nodeDOF = numDOF / 2;
    Vector offsets(2 + 2 * nodeDOF);
    res += theChannel.recvVector(getDbTag(), commitTag, offsets);
    // A flag must be exactly 0 or 1, since it decides whether an offset array is made.
    if (res < 0 || (offsets(0) != 0.0 && offsets(0) != 1.0) || (offsets(1) != 0.0 && offsets(1) != 1.0)) {
        errorStream << "ZeroLength::recvSelf -- failed to receive ID data\n";
        return res < 0 ? res : -1;
    }
    if (!RecordChecks::finiteEntries(offsets, "ZeroLength", getTag(), "initial state", 2))
        return -1;
    // Old offsets are dropped before the new ones are read, so an element received a second time
    // does not keep a reference the record no longer has.
    delete[] d0;
    delete[] v0;
    d0 = v0 = nullptr;
    if (offsets(0) == 1.0) {
        d0 = new double[nodeDOF];
        for (int i = 0; i < nodeDOF; i++)
            d0[i] = offsets(2 + i);
    }
    if (offsets(1) == 1.0) {
        v0 = new double[nodeDOF];
        for (int i = 0; i < nodeDOF; i++)
            v0[i] = offsets(2 + nodeDOF + i);
    }
    // The received offsets are the reference, so a later setDomain must not take a new one from
    // the current nodal motion.
    startStateRead = true;
    // Decides the short path again from the received materials and offsets. A new element has no
    // nodes yet, so the path stays off until setDomain links it.
    noteOneSpring();
    return res;
}

void ZeroLength::Print(TVL_Stream &s, int flag) {
    if (flag == 0) {
        s << "Element: " << getTag();
        s << " type: ZeroLength  iNode: " << connectedExternalNodes(0);
        s << " jNode: " << connectedExternalNodes(1) << "\n";
        for (int i = 0; i < numMaterials1d; i++) {
            s << "\tMaterial1d, tag: " << theMaterial1d[i]->getTag() << ", dir: " << (*dir1d)(i) << "\n";
            theMaterial1d[i]->Print(s, 0);
        }
    } else if (flag == 1) {
        s << getTag() << "  " << 0.0 << "  ";
    }
}

Response *ZeroLength::setResponse(const char **argv, int argc, TVL_Stream &output) {
    Response *theResponse = nullptr;
    output.tag("ElementOutput");
    output.attr("eleType", "ZeroLength");
    output.attr("eleTag", getTag());
    output.attr("node1", connectedExternalNodes(0));
    output.attr("node2", connectedExternalNodes(1));
    char text[32];
    const int m = numMaterials1d;
    if (argc > 0) {
        const char *w = argv[0];
        if (strcmp(w, "force") == 0 || strcmp(w, "forces") == 0 || strcmp(w, "globalForces") == 0 ||
            strcmp(w, "globalforces") == 0) {
            const int n = numDOF / 2;
            for (int i = 1; i <= n; i++) {
                snprintf(text, sizeof(text), "P1_%d", i);
                output.tag("ResponseType", text);
            }
            for (int i = 1; i <= n; i++) {
                snprintf(text, sizeof(text), "P2_%d", i);
                output.tag("ResponseType", text);
            }
            // The number 1 is the case that getResponse will serve, as 2, 3 and 4 are below, and
            // the vector given here sets the size of the result. The column labels above must
            // follow the order of its entries.
            theResponse = new ElementResponse(this, 1, Vector(numDOF));
        } else if (strcmp(w, "basicForce") == 0 || strcmp(w, "basicForces") == 0 || strcmp(w, "localForce") == 0 ||
                   strcmp(w, "localForces") == 0) {
            for (int i = 1; i <= m; i++) {
                snprintf(text, sizeof(text), "P%d", i);
                output.tag("ResponseType", text);
            }
            theResponse = new ElementResponse(this, 2, Vector(m));
        } else if (strcmp(w, "defo") == 0 || strcmp(w, "deformations") == 0 || strcmp(w, "deformation") == 0) {
            for (int i = 1; i <= m; i++) {
                snprintf(text, sizeof(text), "e%d", i);
                output.tag("ResponseType", text);
            }
            theResponse = new ElementResponse(this, 3, Vector(m));
        } else if (strcmp(w, "defoANDforce") == 0 || strcmp(w, "deformationANDforces") == 0 ||
                   strcmp(w, "deformationsANDforces") == 0) {
            for (int i = 1; i <= m; i++) {
                snprintf(text, sizeof(text), "e%d", i);
                output.tag("ResponseType", text);
            }
            for (int i = 1; i <= m; i++) {
                snprintf(text, sizeof(text), "P%d", i);
                output.tag("ResponseType", text);
            }
            // Holds the deformations of all springs first and then the forces, matching the labels
            // written above and case 4 of getResponse.
            theResponse = new ElementResponse(this, 4, Vector(2 * m));
        } else if (strcmp(w, "material") == 0 && argc > 2) {
            // Springs are counted from 1 here. A word that is not a number gives 0 and, like a
            // number that is too large, yields no response.
            const int k = atoi(argv[1]);
            if (k >= 1 && k <= m)
                theResponse = theMaterial1d[k - 1]->setResponse(argv + 2, argc - 2, output);
        }
    }
    output.endTag();
    return theResponse;
}

int ZeroLength::getResponse(int responseID, Information &eleInfo) {
    const int m = numMaterials1d;
    switch (responseID) {
    case 1:
        return eleInfo.setVector(getResistingForce());
    case 2:
        // The values go straight into the vector made by setResponse; the loop stops at the
        // shorter of the two sizes.
        if (eleInfo.theVector != nullptr)
            for (int i = 0; i < m && i < eleInfo.theVector->Size(); i++)
                (*eleInfo.theVector)(i) = theMaterial1d[i]->getStress();
        return 0;
    case 3:
        if (eleInfo.theVector != nullptr)
            for (int i = 0; i < m && i < eleInfo.theVector->Size(); i++)
                (*eleInfo.theVector)(i) = theMaterial1d[i]->getStrain();
        return 0;
    case 4:
        // The second half starts at m, so the vector must hold both halves or nothing is written.
        // With m = 2 the order is strain 1, strain 2, stress 1, stress 2.
        if (eleInfo.theVector != nullptr && eleInfo.theVector->Size() >= 2 * m)
            for (int i = 0; i < m; i++) {
                (*eleInfo.theVector)(i) = theMaterial1d[i]->getStrain();
                (*eleInfo.theVector)(i + m) = theMaterial1d[i]->getStress();
            }
        return 0;
    default:
        return -1;
    }
}

int ZeroLength::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc < 1)
        return -1;
    if (strcmp(argv[0], "material") == 0) {
        if (argc < 3)
            return -1;
        const int k = atoi(argv[1]);
        // A valid spring number sends the remaining words to that material alone. A number out of
        // range goes on to the loop below, with the words unchanged.
        if (k >= 1 && k <= numMaterials1d)
            return theMaterial1d[k - 1]->setParameter(argv + 2, argc - 2, param);
    }
    // Without a spring number the request is offered to every material. The result is the last
    // answer other than -1, or -1 if no material took the parameter.
    int result = -1;
    for (int i = 0; i < numMaterials1d; i++) {
        const int r = theMaterial1d[i]->setParameter(argv, argc, param);
        if (r != -1)
            result = r;
    }
    return result;
}

const Vector &ZeroLength::getResistingForceSensitivity(int gradIndex) {
    Vector &P = *theVector;
    P.Zero();
    if (t1d == nullptr)
        return P;
    const Matrix &tran = *t1d;
    for (int mat = 0; mat < numMaterials1d; mat++) {
        // The stress derivative is taken at fixed strain. It passes through the same row as the
        // stress itself, so P is the derivative of the resisting force at fixed displacements.
        const double ds = theMaterial1d[mat]->getStressSensitivity(gradIndex, true);
        if (ds != 0.0)
            for (int i = 0; i < numDOF; i++)
                P(i) += tran(mat, i) * ds;
    }
    return P;
}

int ZeroLength::commitGradient(int gradIndex, int numGrads) {
    if (t1d == nullptr || theNodes[0] == nullptr || theNodes[1] == nullptr)
        return -1;
    const Matrix &tran = *t1d;
    const int n = numDOF / 2;
    for (int mat = 0; mat < numMaterials1d; mat++) {
        double de = 0.0;
        // The full row is used, and the negative first half turns the sum into a difference: with
        // the row (-1, 1) and nodal derivatives 0.2 and 0.5, de is 0.3. getDispSensitivity counts
        // DOFs from 1.
        for (int j = 0; j < n; j++)
            de += tran(mat, j) * theNodes[0]->getDispSensitivity(j + 1, gradIndex) +
                  tran(mat, n + j) * theNodes[1]->getDispSensitivity(j + 1, gradIndex);
        // a law without a history of derivatives has nothing to commit
        theMaterial1d[mat]->commitSensitivity(de, gradIndex, numGrads);
    }
    return 0;
}

void ZeroLength::auditSensitivity(SensitivityAudit &audit) {
    audit.reach(this);
    for (int i = 0; i < numMaterials1d; i++)
        if (theMaterial1d[i] != nullptr)
            theMaterial1d[i]->auditSensitivity(audit);
    // commitGradient forms no derivative of d0 or v0, so an element that took offsets is reported
    // to the audit.
    if (d0 != nullptr || v0 != nullptr)
        audit.refuse(SensitivityAudit::name(this) +
                     " joined displaced nodes: the derivative of the offsets it took is not formed");
}

// Modes 1 and 2: one line between the displaced end points, value 0; nothing otherwise.
int ZeroLength::drawSelf(Renderer &theRenderer, int displayMode, float fact) {
    if (theNodes[0] == nullptr || theNodes[1] == nullptr || (displayMode != 1 && displayMode != 2)) return 0;
    // Computes the displaced ends that endI and endJ return in the next statement, so the order of
    // the two matters.
    LineElementDrawing::endPoints(theNodes[0], theNodes[1], displayMode, fact, dimension);
    return theRenderer.drawLine(LineElementDrawing::endI(), LineElementDrawing::endJ(), 0.0f, 0.0f, 1, 1);
}
