/*
 * Maps an element's tangent and residual from its own DOFs to the reduced DOFs of its nodes' DOF
 * groups, and maps reduced accelerations and velocities back the other way. setID collects the
 * groups' equation numbers and picks the result matrix and vector that the other methods write
 * into. Up to MAX_SHARED reduced DOFs, these are static buffers shared by size, so a returned
 * reference holds only until another element of equal size computes. Two running offsets walk the
 * node blocks, fi in element numbering and ri in reduced numbering.
 */
#include "analysis/TransformationFE.h"

#include <vector>

#include "analysis/DOF_Group.h"
#include "analysis/integrator/Integrator.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/Node.h"

namespace {
// Largest reduced size served from the shared buffers. The arrays get one entry more so that a
// size from 1 to 64 indexes them directly; entry 0 stays null.
const int MAX_SHARED = 64;
// Scratch for one transformed block (K_ij T_j); grows to the largest block seen.
std::vector<double> &blockScratch() {
    static std::vector<double> scratch;
    return scratch;
}
}  // namespace

// Count of live instances: the first constructor allocates the shared arrays and the last
// destructor frees them.
int TransformationFE::numTransFE = 0;
Matrix **TransformationFE::sharedMatrices = nullptr;
Vector **TransformationFE::sharedVectors = nullptr;

// A missing node or DOF group is reported but does not stop construction; its entry stays null and
// counts as zero DOFs in the loops below. The reduced ID, tangent and residual stay null until
// setID runs.
TransformationFE::TransformationFE(int tag, Element *ele)
    : FE_Element(tag, ele), numElementDOF(ele->getDofCount()) {
    const ID &nodes = ele->getNodeTags();
    int numNodes = nodes.Size();
    theDOFs.assign(numNodes, nullptr);
    theTransforms.assign(numNodes, nullptr);
    Domain *theDomain = ele->getOwningDomain();
    for (int i = 0; i < numNodes; i++) {
        Node *nodePtr = theDomain != nullptr ? theDomain->getNode(nodes(i)) : nullptr;
        if (nodePtr == nullptr) {
            errorStream << "FATAL TransformationFE::TransformationFE() - no Node with tag: " << nodes(i)
                        << " in the domain\n";
            continue;
        }
        DOF_Group *dofGrpPtr = nodePtr->getDofGroup();
        if (dofGrpPtr == nullptr) {
            errorStream << "FATAL TransformationFE::TransformationFE() - no DOF_Group : "
                        << " associated with node: " << nodes(i) << " in the domain\n";
            continue;
        }
        theDOFs[i] = dofGrpPtr;
    }
    if (numTransFE == 0) {
        sharedMatrices = new Matrix *[MAX_SHARED + 1];
        sharedVectors = new Vector *[MAX_SHARED + 1];
        for (int i = 0; i <= MAX_SHARED; i++) {
            sharedMatrices[i] = nullptr;
            sharedVectors[i] = nullptr;
        }
    }
    expandedVector = new Vector(numElementDOF > 0 ? numElementDOF : 1);
    numTransFE++;
}

TransformationFE::~TransformationFE() {
    numTransFE--;
    delete reducedID;
    delete expandedVector;
    // Above MAX_SHARED the pair belongs to this object; otherwise it lies in the shared arrays,
    // where other elements may still be using it, and must not be deleted here.
    if (numReducedDOF > MAX_SHARED) {
        delete reducedTangent;
        delete reducedResidual;
    }
    if (numTransFE == 0) {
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

const ID &TransformationFE::getDOFtags() const { return FE_Element::getDOFtags(); }

const ID &TransformationFE::getID() const {
    if (reducedID == nullptr) {
        errorStream << "WARNING TransformationFE::getID() called before setID()\n";
        return FE_Element::getID();
    }
    return *reducedID;
}

// Must run again whenever the groups' equation numbers change, because reducedID holds a copy of
// them. Returns 0, or -3 when the groups' IDs hold more entries than their getNumDOF values add up
// to.
int TransformationFE::setID() {
    int numGroups = static_cast<int>(theDOFs.size());
    int size = 0;
    for (int i = 0; i < numGroups; i++)
        if (theDOFs[i] != nullptr)
            size += theDOFs[i]->getNumDOF();

    if (reducedID == nullptr || reducedID->Size() != size) {
        // numReducedDOF still holds the old size here and so tells who owns the old pair; it may
        // be updated only after this block. Going from 70 to 40 DOFs, 70 > 64 deletes the own pair
        // and 40 then takes the shared one.
        if (numReducedDOF > MAX_SHARED) {
            delete reducedTangent;
            delete reducedResidual;
        }
        reducedTangent = nullptr;
        reducedResidual = nullptr;
        delete reducedID;
        reducedID = new ID(size > 0 ? size : 1);
    }
    numReducedDOF = size;

    int current = 0;
    for (int i = 0; i < numGroups; i++) {
        if (theDOFs[i] == nullptr)
            continue;
        const ID &theDOFid = theDOFs[i]->getID();
        for (int j = 0; j < theDOFid.Size(); j++) {
            if (current < size) {
                (*reducedID)(current++) = theDOFid(j);
            } else {
                errorStream << "WARNING TransformationFE::setID() - numDOF and"
                            << " number of dof at the DOF_Groups\n";
                return -3;
            }
        }
    }

    if (reducedTangent == nullptr) {
        int n = size > 0 ? size : 1;
        if (n <= MAX_SHARED) {
            // Matrix and vector of a size are created together by the first element that needs
            // them, so testing the matrix covers both.
            if (sharedMatrices[n] == nullptr) {
                sharedMatrices[n] = new Matrix(n, n);
                sharedVectors[n] = new Vector(n);
            }
            reducedTangent = sharedMatrices[n];
            reducedResidual = sharedVectors[n];
        } else {
            reducedTangent = new Matrix(n, n);
            reducedResidual = new Vector(n);
        }
    }
    return 0;
}

// Block by block: R_ij = Ti^T K_ij Tj (T the identity for a group without transformation).
const Matrix &TransformationFE::transformTangent(const Matrix &K) {
    // Example with one group, K with rows (2, -1) and (-1, 3), and T the 2x1 column (1, 1): W is
    // (1, 2) and R the single value 3. setID must have run, since the result goes into
    // reducedTangent.
    int numGroups = static_cast<int>(theDOFs.size());
    Matrix &R = *reducedTangent;
    std::vector<double> &W = blockScratch();
    // Each T once per call (a time-dependent constraint rebuilds it on every request).
    for (int i = 0; i < numGroups; i++)
        theTransforms[i] = theDOFs[i] != nullptr ? theDOFs[i]->getTransformation() : nullptr;
    int fi = 0, ri = 0;
    for (int i = 0; i < numGroups; i++) {
        Matrix *Ti = theTransforms[i];
        // T has a row per element DOF of the node and a column per reduced DOF, so ni advances fi
        // and mi advances ri. R was sized from getNumDOF, so the column count has to agree with
        // it.
        int ni = Ti != nullptr ? Ti->noRows() : (theDOFs[i] != nullptr ? theDOFs[i]->getNumDOF() : 0);
        int mi = Ti != nullptr ? Ti->noCols() : ni;
        int fj = 0, rj = 0;
        for (int j = 0; j < numGroups; j++) {
            Matrix *Tj = theTransforms[j];
            int nj = Tj != nullptr ? Tj->noRows() : (theDOFs[j] != nullptr ? theDOFs[j]->getNumDOF() : 0);
            int mj = Tj != nullptr ? Tj->noCols() : nj;
            // W = K_ij Tj (ni x mj)
            if (static_cast<int>(W.size()) < ni * mj)
                W.resize(ni * mj);
            // W is packed row by row with stride mj. The scratch never shrinks, so entries past ni
            // * mj are leftovers of larger blocks and are not read.
            for (int a = 0; a < ni; a++)
                for (int b = 0; b < mj; b++) {
                    double sum = 0.0;
                    if (Tj == nullptr) {
                        sum = K(fi + a, fj + b);
                    } else {
                        for (int l = 0; l < nj; l++)
                            sum += K(fi + a, fj + l) * (*Tj)(l, b);
                    }
                    W[a * mj + b] = sum;
                }
            // R_ij = Ti^T W
            for (int a = 0; a < mi; a++)
                for (int b = 0; b < mj; b++) {
                    double sum = 0.0;
                    if (Ti == nullptr) {
                        sum = W[a * mj + b];
                    } else {
                        for (int k = 0; k < ni; k++)
                            sum += (*Ti)(k, a) * W[k * mj + b];
                    }
                    // Plain assignment overwrites whatever another element left in the shared
                    // matrix, so no zeroing is needed first.
                    R(ri + a, rj + b) = sum;
                }
            fj += nj;
            rj += mj;
        }
        fi += ni;
        ri += mi;
    }
    return R;
}

const Matrix &TransformationFE::getTangent(Integrator *theNewIntegrator) {
    const Matrix &theTangent = FE_Element::getTangent(theNewIntegrator);
    if (reducedTangent == nullptr)
        setID();
    return transformTangent(theTangent);
}

// A residual block (4, 5) with T the column (1, 1) gives the single entry 9. The result shares its
// buffer with gatherReduced and getLastResponse, so a call that uses either replaces it.
const Vector &TransformationFE::getResidual(Integrator *theNewIntegrator) {
    const Vector &theResidual = FE_Element::getResidual(theNewIntegrator);
    if (reducedResidual == nullptr)
        setID();
    int numGroups = static_cast<int>(theDOFs.size());
    int fi = 0, ri = 0;
    for (int i = 0; i < numGroups; i++) {
        Matrix *Ti = theDOFs[i] != nullptr ? theDOFs[i]->getTransformation() : nullptr;
        if (Ti != nullptr) {
            int ni = Ti->noRows();
            int mi = Ti->noCols();
            for (int j = 0; j < mi; j++) {
                double sum = 0.0;
                for (int k = 0; k < ni; k++)
                    sum += (*Ti)(k, j) * theResidual(fi + k);
                (*reducedResidual)(ri + j) = sum;
            }
            fi += ni;
            ri += mi;
        } else {
            int ni = theDOFs[i] != nullptr ? theDOFs[i]->getNumDOF() : 0;
            for (int j = 0; j < ni; j++)
                (*reducedResidual)(ri + j) = theResidual(fi + j);
            fi += ni;
            ri += ni;
        }
    }
    return *reducedResidual;
}

// Picks this element's entries out of x by equation number; a number that is negative or past the
// end of x gives 0.0. The values land in reducedResidual.
void TransformationFE::gatherReduced(const Vector &x) {
    int n = x.Size();
    for (int i = 0; i < numReducedDOF; i++) {
        int loc = (*reducedID)(i);
        (*reducedResidual)(i) = (loc >= 0 && loc < n) ? x(loc) : 0.0;
    }
}

// f = (T^T M T) x for the matrix just added to the full tangent (the factor is applied).
const Vector &TransformationFE::forceFromMatrix(const Vector &x) {
    const Matrix &full = getFullTangent();
    const Matrix &R = transformTangent(full);
    // The gathered x needs storage apart from reducedResidual, which receives the product while x
    // is still being read. The reduced size can exceed the element's own DOF count, so this vector
    // may have to grow.
    Vector &gathered = *expandedVector;
    if (gathered.Size() < numReducedDOF)
        gathered.resize(numReducedDOF);
    int n = x.Size();
    for (int i = 0; i < numReducedDOF; i++) {
        int loc = (*reducedID)(i);
        gathered(i) = (loc >= 0 && loc < n) ? x(loc) : 0.0;
    }
    for (int i = 0; i < numReducedDOF; i++) {
        double sum = 0.0;
        for (int j = 0; j < numReducedDOF; j++)
            sum += R(i, j) * gathered(j);
        (*reducedResidual)(i) = sum;
    }
    return *reducedResidual;
}

// Clearing first leaves only K in the full tangent for forceFromMatrix to read. The tangent
// accumulated before the call is not restored.
const Vector &TransformationFE::getKForce(const Vector &x, double) {
    this->zeroTangent();
    this->addKToTang(1.0);
    return forceFromMatrix(x);
}

const Vector &TransformationFE::getKiForce(const Vector &x, double) {
    this->zeroTangent();
    this->addKiToTang(1.0);
    return forceFromMatrix(x);
}

const Vector &TransformationFE::getDForce(const Vector &x, double) {
    this->zeroTangent();
    this->addCToTang(1.0);
    return forceFromMatrix(x);
}

const Vector &TransformationFE::getMForce(const Vector &x, double) {
    this->zeroTangent();
    this->addMToTang(1.0);
    return forceFromMatrix(x);
}

const Vector &TransformationFE::getTangForce(const Vector &, double) {
    errorStream << "TransformationFE::getTangForce() - not yet implemented\n";
    reducedResidual->Zero();
    return *reducedResidual;
}

// Goes the other way from getResidual: each element block is Ti times its reduced block, so the
// reduced value 0.5 with T the column (1, 1) becomes (0.5, 0.5). The vector full must already have
// the element's size and be distinct from reduced, which is still being read.
int TransformationFE::expandToElement(const Vector &reduced, Vector &full) {
    int numGroups = static_cast<int>(theDOFs.size());
    int fi = 0, ri = 0;
    for (int i = 0; i < numGroups; i++) {
        Matrix *Ti = theDOFs[i] != nullptr ? theDOFs[i]->getTransformation() : nullptr;
        if (Ti != nullptr) {
            int ni = Ti->noRows();
            int mi = Ti->noCols();
            for (int j = 0; j < ni; j++) {
                double sum = 0.0;
                for (int k = 0; k < mi; k++)
                    sum += (*Ti)(j, k) * reduced(ri + k);
                full(fi + j) = sum;
            }
            fi += ni;
            ri += mi;
        } else {
            int ni = theDOFs[i] != nullptr ? theDOFs[i]->getNumDOF() : 0;
            for (int j = 0; j < ni; j++)
                full(fi + j) = reduced(ri + j);
            fi += ni;
            ri += ni;
        }
    }
    return 0;
}

// reducedResidual carries the gathered acceleration here, so a residual obtained earlier must be
// used or copied before this call. A zero factor returns before anything is touched.
void TransformationFE::addM_Force(const Vector &accel, double fact) {
    if (fact == 0.0)
        return;
    gatherReduced(accel);
    Vector full(numElementDOF);
    expandToElement(*reducedResidual, full);
    addLocalM_Force(full, fact);
}

void TransformationFE::addD_Force(const Vector &vel, double fact) {
    if (fact == 0.0)
        return;
    gatherReduced(vel);
    Vector full(numElementDOF);
    expandToElement(*reducedResidual, full);
    addLocalD_Force(full, fact);
}

void TransformationFE::addM_ForceSensitivity(int gradNumber, const Vector &accel, double fact) {
    if (fact == 0.0)
        return;
    gatherReduced(accel);
    Vector full(numElementDOF);
    expandToElement(*reducedResidual, full);
    addLocalM_ForceSensitivity(gradNumber, full, fact);
}

void TransformationFE::addD_ForceSensitivity(int gradNumber, const Vector &vel, double fact) {
    if (fact == 0.0)
        return;
    gatherReduced(vel);
    Vector full(numElementDOF);
    expandToElement(*reducedResidual, full);
    addLocalD_ForceSensitivity(gradNumber, full, fact);
}

// Needs setID to have run, as the integrator fills reducedResidual using reducedID. A failure
// there is reported and the vector still returned; without an integrator it is zeroed.
const Vector &TransformationFE::getLastResponse() {
    Integrator *theLastIntegrator = getLastIntegrator();
    if (theLastIntegrator != nullptr) {
        if (theLastIntegrator->getLastResponse(*reducedResidual, *reducedID) < 0) {
            errorStream << "WARNING TransformationFE::getLastResponse(void)"
                        << " - the Integrator had problems with getLastResponse()\n";
        }
    } else {
        reducedResidual->Zero();
        errorStream << "WARNING  TransformationFE::getLastResponse()"
                    << " No Integrator yet passed\n";
    }
    return *reducedResidual;
}
