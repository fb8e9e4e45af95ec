/*
 * Turns one element's matrices and forces into the tangent and residual that an integrator asks
 * for, and maps element entries to equation numbers. An integrator passed to getTangent or
 * getResidual is recorded and called back with this object, which it fills through the zero and
 * add methods. The force queries gather an element's share of a global vector through myID, so
 * setID must have run before them. Results live in work objects shared by all elements of the same
 * DOF count, created on first need and freed with the last FE_Element. Without an element, most
 * operations warn and return a size 1 error object or do nothing.
 */
#include "analysis/FE_Element.h"

#include <typeinfo>

#include "analysis/AnalysisModel.h"
#include "analysis/DOF_Group.h"
#include "analysis/ZeroEntries.h"
#include "analysis/integrator/Integrator.h"
#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/Node.h"

namespace {
// Largest DOF count whose work objects are shared; larger elements own theirs. The pointer arrays
// have one slot more, so that the DOF count itself is the index.
const int MAX_SHARED_DOF = 64;
Matrix &errMatrix() {
    static Matrix m(1, 1);
    return m;
}
Vector &errVector() {
    static Vector v(1);
    return v;
}
}  // namespace

// Counts the live objects from both constructors. The shared arrays exist exactly while it is
// above zero, which makes construction and destruction unsuitable for concurrent threads without a
// lock.
int FE_Element::numFEs = 0;
Matrix **FE_Element::theMatrices = nullptr;
Vector **FE_Element::theVectors = nullptr;
Vector **FE_Element::theGathers = nullptr;

// Allocates only the pointer tables. The null entries tell takeWorkObjects which sizes still have
// to be built, and let the destructor delete every slot, used or not.
static void createSharedArrays(Matrix **&mats, Vector **&vecs, Vector **&gathers) {
    mats = new Matrix *[MAX_SHARED_DOF + 1];
    vecs = new Vector *[MAX_SHARED_DOF + 1];
    gathers = new Vector *[MAX_SHARED_DOF + 1];
    for (int i = 0; i <= MAX_SHARED_DOF; i++) {
        mats[i] = nullptr;
        vecs[i] = nullptr;
        gathers[i] = nullptr;
    }
}

// Looks up the DOF groups through the element's domain and nodes, so the element must already be
// in a domain and its nodes must have their groups. Problems are reported but do not stop
// construction. The equation numbers are filled later by setID.
FE_Element::FE_Element(int tag, Element *ele)
    : TaggedObject(tag), myDOF_Groups(ele->getNodeCount()), myID(ele->getDofCount()),
      numDOF(ele->getDofCount()), myEle(ele) {
    if (numDOF <= 0) {
        errorStream << "FE_Element::FE_Element(Element *) "
                    << " element must have 1 dof " << *ele;
        // A negative count is brought to 0, so that later loops over numDOF do nothing and
        // takeWorkObjects picks the error objects.
        numDOF = 0;
    }
    Domain *theDomain = ele->getOwningDomain();
    if (theDomain == nullptr) {
        errorStream << "FATAL FE_Element::FE_Element() - element has no domain " << *ele;
    } else {
        const ID &nodes = ele->getNodeTags();
        for (int i = 0; i < nodes.Size(); i++) {
            Node *nodePtr = theDomain->getNode(nodes(i));
            if (nodePtr == nullptr) {
                errorStream << "FATAL FE_Element::FE_Element() - Node: " << nodes(i)
                            << "does not exist in the Domain\n"
                            << *ele;
                // The -1 marks a node without a usable group. The loop goes on, so one pass
                // reports every bad node and later groups keep their positions.
                myDOF_Groups(i) = -1;
                continue;
            }
            DOF_Group *dofGrpPtr = nodePtr->getDofGroup();
            if (dofGrpPtr == nullptr) {
                errorStream << "FATAL FE_Element::FE_Element() - Node: " << *nodePtr
                            << " has no DOF_Group associated with it\n";
                myDOF_Groups(i) = -1;
                continue;
            }
            myDOF_Groups(i) = dofGrpPtr->getTag();
        }
    }
    // The tables must exist before takeWorkObjects indexes them, and the count is still the one
    // without this object.
    if (numFEs == 0)
        createSharedArrays(theMatrices, theVectors, theGathers);
    takeWorkObjects();
    numFEs++;
}

// Constructor for subclasses that have no Element: myEle and the work pointers stay null, so a
// subclass must supply its own tangent and residual operations. It still counts in numFEs and
// therefore keeps the shared tables alive.
FE_Element::FE_Element(int tag, int numDOF_Group, int ndof)
    : TaggedObject(tag), myDOF_Groups(numDOF_Group), myID(ndof), numDOF(ndof) {
    if (numFEs == 0)
        createSharedArrays(theMatrices, theVectors, theGathers);
    numFEs++;
}

// Chooses among three cases by size: error objects for no DOF, shared objects up to the limit, and
// private ones above it. With 12 DOF, for example, every such element points to slot 12; with 70
// DOF each gets its own set.
void FE_Element::takeWorkObjects() {
    int n = numDOF;
    if (n <= 0) {
        theTangent = &errMatrix();
        theResidual = &errVector();
        theGather = &errVector();
        return;
    }
    if (n <= MAX_SHARED_DOF) {
        // The three objects of a size are always created together, so testing the vector is enough
        // for all of them.
        if (theVectors[n] == nullptr) {
            theVectors[n] = new Vector(n);
            theMatrices[n] = new Matrix(n, n);
            theGathers[n] = new Vector(n);
        }
        theResidual = theVectors[n];
        theTangent = theMatrices[n];
        theGather = theGathers[n];
    } else {
        theResidual = new Vector(n);
        theTangent = new Matrix(n, n);
        theGather = new Vector(n);
    }
}

FE_Element::~FE_Element() {
    numFEs--;
    // Only private objects are deleted here. The shared ones may still be in use by other
    // elements, and the error objects, taken for 0 DOF, are statics that must not be deleted.
    if (myEle != nullptr && numDOF > MAX_SHARED_DOF) {
        delete theTangent;
        delete theResidual;
        delete theGather;
    }
    // The last object frees the shared sets and their tables. Nulling the pointers returns the
    // class to its starting state, and the next constructor builds the tables again.
    if (numFEs == 0) {
        for (int i = 0; i <= MAX_SHARED_DOF; i++) {
            delete theVectors[i];
            delete theMatrices[i];
            delete theGathers[i];
        }
        delete[] theMatrices;
        delete[] theVectors;
        delete[] theGathers;
        theMatrices = nullptr;
        theVectors = nullptr;
        theGathers = nullptr;
    }
}

void FE_Element::Print(TVL_Stream &, int) {}

const ID &FE_Element::getDOFtags() const { return myDOF_Groups; }

const ID &FE_Element::getID() const { return myID; }

void FE_Element::setAnalysisModel(AnalysisModel &theAnalysisModel) {
    theModel = &theAnalysisModel;
    // The exact type is compared, because a subclass could override the operations that the
    // non-virtual fast paths bypass. This cannot be settled in the constructor, where typeid would
    // give FE_Element even for a subclass.
    elementImage = typeid(*this) == typeid(FE_Element) && myEle != nullptr;
    // The sizes are checked here once, so that the two-entry pass can write residual entries 0 and
    // 1 without looking again.
    twoEntryImage = elementImage && numDOF == 2 && myID.Size() == 2 && theResidual != nullptr &&
                    theResidual->Size() == 2;
}

// The equation numbers are the concatenation of the node groups' IDs in node order.
int FE_Element::setID() {
    if (theModel == nullptr) {
        errorStream << "WARNING FE_Element::setID() - no AnalysisModel set\n";
        return -1;
    }
    // Runs on across the groups. Two nodes with IDs (0, 1, 2) and (3, -1, 4), for example, give
    // myID = (0, 1, 2, 3, -1, 4); a negative number is copied like any other and is treated as
    // absent by gatherGlobal.
    int current = 0;
    int numGrps = myDOF_Groups.Size();
    for (int i = 0; i < numGrps; i++) {
        int tag = myDOF_Groups(i);
        DOF_Group *dofPtr = theModel->getDOF_GroupPtr(tag);
        if (dofPtr == nullptr) {
            errorStream << "WARNING FE_Element::setID: 0 DOF_Group Pointer\n";
            // Also reached for a group tag of -1 left by the constructor, if the model has no
            // group under it. Entries already written to myID stay.
            return -2;
        }
        const ID &theDOFid = dofPtr->getID();
        for (int j = 0; j < theDOFid.Size(); j++) {
            // Guards myID against groups that together have more DOFs than the element. With
            // numDOF 4 and two groups of 3, the fifth number is refused and -3 is returned.
            if (current < numDOF) {
                myID(current++) = theDOFid(j);
            } else {
                errorStream << "WARNING FE_Element::setID() - numDOF and"
                            << " number of dof at the DOF_Groups\n";
                return -3;
            }
        }
    }
    return 0;
}

// The integrator decides which matrices enter and with which factors, by calling back into this
// object. A null integrator forms nothing and returns the work tangent as it stands, which may
// hold the values of another element of that size. It is also recorded, so getTangForce then has
// no integrator to use.
const Matrix &FE_Element::getTangent(Integrator *theNewIntegrator) {
    theIntegrator = theNewIntegrator;
    if (myEle == nullptr) {
        errorStream << "FATAL FE_Element::getTangent() - no Element *given "
                    << "- subclasses must provide implementation - "
                    << " - a 1x1 error matrix will be returned.\n";
        return errMatrix();
    }
    if (theNewIntegrator != nullptr)
        theNewIntegrator->formEleTangent(this);
    return *theTangent;
}

const Vector &FE_Element::getResidual(Integrator *theNewIntegrator) {
    theIntegrator = theNewIntegrator;
    // A null integrator means no new formation: the current contents are returned, or the error
    // vector when there is no element.
    if (theIntegrator == nullptr)
        return myEle != nullptr ? *theResidual : errVector();
    if (myEle == nullptr) {
        errorStream << "FATAL FE_Element::getResidual() - no Element *given "
                    << "- subclasses must provide implementation - "
                    << " - an error Vector of order 1 will be returned.\n";
        return errVector();
    }
    theNewIntegrator->formEleResidual(this);
    return *theResidual;
}

// Must come before the add methods when a tangent is formed, because they accumulate and the
// shared matrix may still hold another element's values.
void FE_Element::zeroTangent() {
    if (myEle != nullptr)
        theTangent->Zero();
}

// A factor of 0.0 skips the element call altogether, so a matrix that does not enter the tangent
// is not formed. The other add methods for the tangent do the same.
void FE_Element::addKToTang(double fact) {
    if (myEle != nullptr && fact != 0.0)
        theTangent->addMatrix(1.0, myEle->getTangentStiff(), fact);
}

// Adds the initial stiffness in place of the current one, for integrators that iterate with an
// unchanged stiffness.
void FE_Element::addKiToTang(double fact) {
    if (myEle != nullptr && fact != 0.0)
        theTangent->addMatrix(1.0, myEle->getInitialStiff(), fact);
}

void FE_Element::addCToTang(double fact) {
    if (myEle != nullptr && fact != 0.0)
        theTangent->addMatrix(1.0, myEle->getDampMatrix(), fact);
}

void FE_Element::addMToTang(double fact) {
    if (myEle != nullptr && fact != 0.0)
        theTangent->addMatrix(1.0, myEle->getMass(), fact);
}

void FE_Element::zeroResidual() {
    if (myEle != nullptr) {
        zeroEntries(*theResidual);
    } else {
        errorStream << "WARNING FE_Element::zeroResidual() - no Element *given "
                    << "- subclasses must provide implementation\n";
    }
}

// The residual takes resisting forces with a minus sign: with fact 1.0, an entry of 5.0 and a
// force of 3.0 leave 2.0.
void FE_Element::addRtoResidual(double fact) {
    if (myEle != nullptr) {
        if (fact != 0.0)
            subtractFromResidual(myEle->getResistingForce(), fact);
    } else {
        errorStream << "WARNING FE_Element::addRtoResidual() - no Element *given "
                    << "- subclasses must provide implementation\n";
    }
}

// Same sign rule as addRtoResidual. This force already includes the inertia part, so adding the
// mass term separately as well would count it twice.
void FE_Element::addRIncInertiaToResidual(double fact) {
    if (myEle != nullptr) {
        if (fact != 0.0)
            subtractFromResidual(myEle->getResistingForceIncInertia(), fact);
    } else {
        errorStream << "WARNING FE_Element::addRIncInertiaToResidual() - no Element *given "
                    << "- subclasses must provide implementation\n";
    }
}

void FE_Element::formResidualIncInertia() {
    if (myEle == nullptr) {  // the messages of the two steps
        zeroResidual();
        addRIncInertiaToResidual(1.0);
        return;
    }
    // Passing the recorded integrator back keeps it unchanged, as the overload stores its
    // argument.
    formResidualIncInertia(theIntegrator);
}

void FE_Element::subtractForceAnySize(const Vector &force) {
    Vector &residual = *theResidual;
    const int size = residual.Size();
    const int n = size < force.Size() ? size : force.Size();
    // Must come before the address of entry 0 is taken, since an empty vector has no such entry.
    if (size == 0)
        return;
    double *r = &residual(0);
    const double b = -1.0;
    // 0.0 + b f as the zeroed entry plus the subtracted force: a force of -0.0 gives +0.0
    for (int i = 0; i < n; i++)
        r[i] = 0.0 + b * force(i);
    // The shared residual may hold old values past the end of a shorter force, so they are cleared
    // here instead of by a separate zeroing pass.
    for (int i = n; i < size; i++)
        r[i] = 0.0;
}

// residual -= fact force, entry by entry: (-fact) force is the force itself or its negation
// for fact -1 or 1, so this is Vector::addVector to the bit.
void FE_Element::subtractFromResidual(const Vector &force, double fact) {
    Vector &residual = *theResidual;
    const double b = -fact;
    // Only the entries both vectors have are changed; the rest of the residual keeps its values.
    const int n = residual.Size() < force.Size() ? residual.Size() : force.Size();
    for (int i = 0; i < n; i++)
        residual(i) += b * force(i);
}

// For example, myID = (3, -1) and an x of size 5 give local = (x(3), 0.0). The upper bound also
// makes a number beyond the end of x read as zero. The caller supplies a local with at least
// numDOF entries.
void FE_Element::gatherGlobal(const Vector &x, Vector &local) const {
    int n = x.Size();
    for (int i = 0; i < numDOF; i++) {
        int loc = myID(i);
        local(i) = (loc >= 0 && loc < n) ? x(loc) : 0.0;
    }
}

// Gives fact times the tangent times the element's share of disp, overwriting both the shared
// residual and the shared tangent.
const Vector &FE_Element::getTangForce(const Vector &disp, double fact) {
    if (myEle == nullptr) {
        errorStream << "WARNING FE_Element::addTangForce() - no Element *given "
                    << "- subclasses must provide implementation\n";
        return errVector();
    }
    theResidual->Zero();
    if (fact == 0.0)
        return *theResidual;
    if (theIntegrator == nullptr) {
        // No integrator has formed a tangent yet: there is nothing to multiply.
        return *theResidual;
    }
    gatherGlobal(disp, *theGather);
    // The tangent is formed anew because another element of the same size may have used the shared
    // matrix since this one's last formation.
    theIntegrator->formEleTangent(this);
    theResidual->addMatrixVector(1.0, *theTangent, *theGather, fact);
    return *theResidual;
}

// Common body of the K, Ki, D and M queries, which differ only in the member function passed in.
// With fact 2.0, a matrix diag(3, 3) and a gathered vector (1, 0), the result is (6, 0). It
// replaces the residual, so a residual being accumulated for this size is lost.
const Vector &FE_Element::matrixForce(const char *who, const Matrix &(Element::*matrix)(), const Vector &x,
                                      double fact) {
    if (myEle == nullptr) {
        errorStream << "WARNING FE_Element::" << who << "() - no Element *given "
                    << "- subclasses must provide implementation\n";
        return errVector();
    }
    theResidual->Zero();
    if (fact == 0.0)
        return *theResidual;
    // The gathered values go into their own vector, because the residual receives the product and
    // cannot also be its input.
    gatherGlobal(x, *theGather);
    theResidual->addMatrixVector(1.0, (myEle->*matrix)(), *theGather, fact);
    return *theResidual;
}

// Unlike matrixForce, it keeps what the residual already holds, so the caller must have zeroed or
// formed it for this element first.
void FE_Element::addMatrixForce(const char *who, const Matrix &(Element::*matrix)(), const Vector &x,
                                double fact) {
    if (myEle == nullptr) {
        errorStream << "WARNING FE_Element::" << who << "() - no Element *given "
                    << "- subclasses must provide implementation\n";
        return;
    }
    if (fact == 0.0)
        return;
    gatherGlobal(x, *theGather);
    theResidual->addMatrixVector(1.0, (myEle->*matrix)(), *theGather, fact);
}

const Vector &FE_Element::getKForce(const Vector &disp, double fact) {
    return matrixForce("getKForce", &Element::getTangentStiff, disp, fact);
}

const Vector &FE_Element::getKiForce(const Vector &disp, double fact) {
    return matrixForce("getKiForce", &Element::getInitialStiff, disp, fact);
}

const Vector &FE_Element::getDForce(const Vector &vel, double fact) {
    return matrixForce("getDForce", &Element::getDampMatrix, vel, fact);
}

const Vector &FE_Element::getMForce(const Vector &accel, double fact) {
    return matrixForce("getMForce", &Element::getMass, accel, fact);
}

void FE_Element::addM_Force(const Vector &accel, double fact) {
    addMatrixForce("addM_Force", &Element::getMass, accel, fact);
}

void FE_Element::addD_Force(const Vector &vel, double fact) {
    addMatrixForce("addD_Force", &Element::getDampMatrix, vel, fact);
}

// The vector is already in the element's own DOF order, so nothing is gathered through myID.
// Passing a global vector here would pair entries with the wrong DOFs; addM_Force is the one for
// those.
void FE_Element::addLocalM_Force(const Vector &accel, double fact) {
    if (myEle == nullptr) {
        errorStream << "WARNING FE_Element::addLocalM_Force() - no Element *given "
                    << "- subclasses must provide implementation\n";
        return;
    }
    if (fact != 0.0)
        theResidual->addMatrixVector(1.0, myEle->getMass(), accel, fact);
}

void FE_Element::addLocalD_Force(const Vector &vel, double fact) {
    if (myEle == nullptr) {
        errorStream << "WARNING FE_Element::addLocalD_Force() - no Element *given "
                    << "- subclasses must provide implementation\n";
        return;
    }
    if (fact != 0.0)
        theResidual->addMatrixVector(1.0, myEle->getDampMatrix(), vel, fact);
}

// An object without an element has no state to update and reports success.
int FE_Element::updateElement() {
    if (myEle != nullptr)
        return myEle->update();
    return 0;
}

Integrator *FE_Element::getLastIntegrator() { return theIntegrator; }

const Vector &FE_Element::getLastResponse() {
    if (myEle == nullptr) {
        errorStream << "WARNING  FE_Element::getLastResponse()"
                    << " No Element passed in constructor\n";
        return errVector();
    }
    if (theIntegrator != nullptr) {
        // The integrator writes into the shared residual, using myID to pick this element's
        // entries. A negative code only causes a warning, and the vector is returned all the same.
        if (theIntegrator->getLastResponse(*theResidual, myID) < 0) {
            errorStream << "WARNING FE_Element::getLastResponse(void)"
                        << " - the Integrator had problems with getLastResponse()\n";
        }
    } else {
        // Zeroed so that the caller does not receive values left by another element of this size.
        theResidual->Zero();
        errorStream << "WARNING  FE_Element::getLastResponse()"
                    << " No Integrator yet passed\n";
    }
    return *theResidual;
}

int FE_Element::addResistingForceSensitivity(int gradNumber, double fact) {
    if (myEle == nullptr)
        return -1;
    // The factor is negated to match addRtoResidual: the derivative of the resisting force enters
    // with the same minus sign as the force.
    theResidual->addVector(1.0, myEle->getResistingForceSensitivity(gradNumber), -fact);
    return 0;
}

// Takes a global acceleration and multiplies it by the derivative of the mass matrix for parameter
// gradNumber, adding to the residual.
void FE_Element::addM_ForceSensitivity(int gradNumber, const Vector &accel, double fact) {
    if (myEle == nullptr)
        return;
    gatherGlobal(accel, *theGather);
    theResidual->addMatrixVector(1.0, myEle->getMassGradient(gradNumber), *theGather, fact);
}

// Damping counterpart of addM_ForceSensitivity, again for a global vector;
// addLocalD_ForceSensitivity takes one in element order.
void FE_Element::addD_ForceSensitivity(int gradNumber, const Vector &vel, double fact) {
    if (myEle == nullptr) {
        errorStream << "WARNING FE_Element::addD_ForceSensitivity() - no Element *given "
                    << "- subclasses must provide implementation\n";
        return;
    }
    if (fact == 0.0)
        return;
    gatherGlobal(vel, *theGather);
    theResidual->addMatrixVector(1.0, myEle->getDampGradient(gradNumber), *theGather, fact);
}

void FE_Element::addLocalD_ForceSensitivity(int gradNumber, const Vector &vel, double fact) {
    if (myEle == nullptr) {
        errorStream << "WARNING FE_Element::addLocalD_ForceSensitivity() - no Element *given "
                    << "- subclasses must provide implementation\n";
        return;
    }
    if (fact != 0.0)
        theResidual->addMatrixVector(1.0, myEle->getDampGradient(gradNumber), vel, fact);
}

// Here accel is in element order and goes straight into the product, without the gather vector.
void FE_Element::addLocalM_ForceSensitivity(int gradNumber, const Vector &accel, double fact) {
    if (myEle == nullptr) {
        errorStream << "WARNING FE_Element::addLocalM_ForceSensitivity() - no Element *given "
                    << "- subclasses must provide implementation\n";
        return;
    }
    if (fact != 0.0)
        theResidual->addMatrixVector(1.0, myEle->getMassGradient(gradNumber), accel, fact);
}

// Returns -1 only when there is no element to store the sensitivities.
int FE_Element::commitSensitivity(int gradNumber, int numGrads) {
    if (myEle == nullptr)
        return -1;
    myEle->commitGradient(gradNumber, numGrads);
    return 0;
}

// Static, so the parameter myID is the caller's array and not the member. The node must already
// have a DOF group. The result is written only on failure, so the caller sets it beforehand, and
// with several failures the last one's code remains.
void FE_Element::mapNodeDOFs(const char *owner, Node &node, const ID &dofs, ID &myID, int offset,
                             int &result) {
    const ID &groupID = node.getDofGroup()->getID();
    for (int i = 0; i < dofs.Size(); i++) {
        int dof = dofs(i);
        // Checked against the node first, then against its group. For a node with 3 DOFs and a
        // group ID of 2 entries, dof 3 gives -3 and dof 2 gives -4.
        if (dof < 0 || dof >= node.getDofCount()) {
            errorStream << "WARNING " << owner << "::setID(void) - unknown DOF " << dof << " at Node\n";
            // The entry is set to -1 and the loop goes on, so the positions of the remaining DOFs
            // after offset do not shift.
            myID(offset + i) = -1;
            result = -3;
        } else if (dof >= groupID.Size()) {
            errorStream << "WARNING " << owner << "::setID(void) - "
                        << " Nodes DOF_Group too small\n";
            myID(offset + i) = -1;
            result = -4;
        } else {
            myID(offset + i) = groupID(dof);
        }
    }
}
