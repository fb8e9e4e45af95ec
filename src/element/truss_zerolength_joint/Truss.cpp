/*
 * Computes the response of a two-node axial bar. setDomain fixes the length, the cosines and the
 * unstrained reference; update turns nodal trial motion into a strain for the material; the
 * stiffness and force methods then read the material back and spread the result over the end
 * translations. Results live in work objects shared by trusses of equal DOF count, so a returned
 * reference must be used or copied before the next call. A zero L marks a bar without usable
 * geometry, for which these methods give zeros. The sensitivity methods differentiate the same
 * formulas for the parameter last activated.
 */
#include "element/truss_zerolength_joint/Truss.h"
#include "core/InputRefusal.h"
#include "element/truss_zerolength_joint/BarElementSupport.h"
#include "element/LineElementDrawing.h"
#include "renderer/Renderer.h"

#include <cmath>
#include <cstdio>
#include <cstring>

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
#include "domain/Parameter.h"
#include "material/uniaxial/UniaxialMaterial.h"

namespace {
// Class-wide work objects by element DOF count 2, 4, 6, 12.
struct TrussWork {
    Matrix K2{2, 2}, K4{4, 4}, K6{6, 6}, K12{12, 12};
    Vector P2{2}, P4{4}, P6{6}, P12{12};
    // Any count other than 2, 4 or 6 selects the 12-DOF object, so callers pass only a nonzero
    // result of dofCountFor or the literal 2.
    Matrix &matrix(int n) { return n == 2 ? K2 : n == 4 ? K4 : n == 6 ? K6 : K12; }
    Vector &vector(int n) { return n == 2 ? P2 : n == 4 ? P4 : n == 6 ? P6 : P12; }
};
TrussWork &work() {
    // Built on the first call, so the pool does not depend on the order in which static objects of
    // different files are constructed.
    static TrussWork w;
    return w;
}

// element DOF count for (dimension, node ndf), 0 when unsupported
int dofCountFor(int dimension, int ndf) {
    // Six DOFs can mean planar nodes with a rotation or spatial nodes without one, so the count
    // alone does not locate the translations. Loops therefore run over dimension and reach the
    // second end at numDOF / 2: for dimension 2 and ndf 3 these are entries 0, 1 and 3, 4.
    if (dimension == 1 && ndf == 1)
        return 2;
    if (dimension == 2 && ndf == 2)
        return 4;
    if (dimension == 2 && ndf == 3)
        return 6;
    if (dimension == 3 && ndf == 3)
        return 6;
    if (dimension == 3 && ndf == 6)
        return 12;
    return 0;
}
}  // namespace

Truss::Truss(int tag, int dim, int Nd1, int Nd2, UniaxialMaterial &material, double a, double r, int damp)
    : Element(tag, 4001), theMaterial(nullptr), connectedExternalNodes(2), dimension(dim), numDOF(0),
      theLoad(nullptr), theMatrix(nullptr), theVector(nullptr), L(0.0), A(a), rho(r), doRayleighDamping(damp),
      initialDisp(nullptr), startDispRead(false), parameterID(0), theLoadSens(nullptr) {
    // The bar owns this copy and deletes it in the destructor, so its strain history is its own.
    // After a failed copy the pointer stays null, which hasMaterial reports.
    theMaterial = material.getCopy();
    if (theMaterial == nullptr)
        errorStream << "FATAL Truss::Truss - " << tag << " failed to get a copy of material with tag "
                    << material.getTag() << "\n";
    connectedExternalNodes(0) = Nd1;
    connectedExternalNodes(1) = Nd2;
    theNodes[0] = theNodes[1] = nullptr;
    cosX[0] = cosX[1] = cosX[2] = 0.0;
}

// Blank element for recvSelf to fill: with no material present, recvSelf asks the broker for one
// of the received class.
Truss::Truss()
    : Element(0, 4001), theMaterial(nullptr), connectedExternalNodes(2), dimension(0), numDOF(0), theLoad(nullptr),
      theMatrix(nullptr), theVector(nullptr), L(0.0), A(0.0), rho(0.0), doRayleighDamping(0),
      initialDisp(nullptr), startDispRead(false), parameterID(0), theLoadSens(nullptr) {
    theNodes[0] = theNodes[1] = nullptr;
    cosX[0] = cosX[1] = cosX[2] = 0.0;
}

Truss::~Truss() {
    // Only owned objects are released. The work matrix and vector belong to the static pool, and
    // the nodes were obtained from the domain.
    delete theMaterial;
    delete theLoad;
    delete theLoadSens;
    delete[] initialDisp;
}

int Truss::checkSetDomain(Domain *theDomain) {
    Node *end1 = theDomain->getNode(connectedExternalNodes(0));
    Node *end2 = theDomain->getNode(connectedExternalNodes(1));
    if (end1 == nullptr || end2 == nullptr) {
        InputRefusal::missing("Truss", getTag(), "node", end1 != nullptr ? connectedExternalNodes(1) : connectedExternalNodes(0));
        return -1;
    }
    const int dofNd1 = end1->getDofCount();
    const int dofNd2 = end2->getDofCount();
    if (dofNd1 != dofNd2) {
        errorStream << "WARNING Truss::setDomain(): nodes " << connectedExternalNodes(0) << " and "
                    << connectedExternalNodes(1) << "have differing dof at ends for truss " << getTag() << "\n";
        return -1;
    }
    if (dofCountFor(dimension, dofNd1) == 0) {
        errorStream << "WARNING Truss::setDomain cannot handle " << dofNd1 << " dofs at nodes in " << dimension
                    << " problem\n";
        return -1;
    }
    const Vector &x1 = end1->getCoordinates();
    const Vector &x2 = end2->getCoordinates();
    const Vector &d1 = end1->getDisp();
    const Vector &d2 = end2->getDisp();
    // The squared length is enough here, since it is tested only against zero.
    double sum = 0.0;
    for (int i = 0; i < dimension; i++) {
        double dx = x2(i) - x1(i);
        // The length is measured as setDomain would measure it: with the stored offset if there is
        // one, with the current nodal displacements if they were never read, and from the
        // coordinates alone if they were read and gave no offset.
        if (initialDisp != nullptr)
            dx += initialDisp[i];
        else if (!startDispRead)
            dx += d2(i) - d1(i);
        sum += dx * dx;
    }
    if (sum == 0.0) {
        errorStream << "WARNING Truss::setDomain() - truss " << getTag() << " has zero length\n";
        return -1;
    }
    return 0;
}

void Truss::setDomain(Domain *theDomain) {
    if (theDomain == nullptr) {
        // Leaving the domain clears the links and the length but keeps initialDisp and
        // startDispRead, so a bar that joins again still measures strain from its first reference.
        theNodes[0] = theNodes[1] = nullptr;
        L = 0.0;
        return;
    }
    // fallback of every failure below: 2 DOFs with zero matrices
    auto fallback = [this]() {
        // The work pointers must be valid even after a failure, because the matrix and force
        // methods dereference them before or while returning zeros. L = 0 is what sends those
        // methods down the zero path.
        numDOF = 2;
        theMatrix = &work().matrix(2);
        theVector = &work().vector(2);
        L = 0.0;
    };
    theNodes[0] = theDomain->getNode(connectedExternalNodes(0));
    theNodes[1] = theDomain->getNode(connectedExternalNodes(1));
    if (theNodes[0] == nullptr || theNodes[1] == nullptr) {
        errorStream << "Truss::setDomain() - truss" << getTag() << " node "
                    << (theNodes[0] != nullptr ? connectedExternalNodes(1) : connectedExternalNodes(0))
                    << "does not exist in the model\n";
        // One of the two may have been found; both are cleared so that the bar is never linked at
        // one end only.
        theNodes[0] = theNodes[1] = nullptr;
        fallback();
        return;
    }
    const int dofNd1 = theNodes[0]->getDofCount();
    const int dofNd2 = theNodes[1]->getDofCount();
    if (dofNd1 != dofNd2) {
        errorStream << "WARNING Truss::setDomain(): nodes " << connectedExternalNodes(0) << " and "
                    << connectedExternalNodes(1) << "have differing dof at ends for truss " << getTag() << "\n";
        fallback();
        return;
    }
    DomainComponent::setDomain(theDomain);
    const int n = dofCountFor(dimension, dofNd1);
    if (n == 0) {
        errorStream << "WARNING Truss::setDomain cannot handle " << dofNd1 << " dofs at nodes in " << dimension
                    << " problem\n";
        fallback();
        return;
    }
    numDOF = n;
    theMatrix = &work().matrix(n);
    theVector = &work().vector(n);
    // An existing load vector of the right size is kept with its contents, so re-linking does not
    // drop loads already gathered.
    if (theLoad == nullptr || theLoad->Size() != numDOF) {
        delete theLoad;
        theLoad = new Vector(numDOF);
    }

    const Vector &end1Crd = theNodes[0]->getCoordinates();
    const Vector &end2Crd = theNodes[1]->getCoordinates();
    double dx[3] = {0.0, 0.0, 0.0};
    for (int i = 0; i < dimension; i++)
        dx[i] = end2Crd(i) - end1Crd(i);
    // The nodes' displacements are read once, when the element first joins the domain: a structure
    // already displaced then is the bar's unstrained reference. A later call (the domain re-linking
    // its elements after a node coordinate changed) only redoes the geometry, so the response of an
    // analysis never becomes a new reference.
    if (!startDispRead && initialDisp == nullptr) {
        const Vector &d1 = theNodes[0]->getDisp();
        const Vector &d2 = theNodes[1]->getDisp();
        double du[3] = {0.0, 0.0, 0.0};
        // Only a relative displacement counts, so two nodes moved by the same amount give no
        // offset. In 1-D, coordinates 0 and 5 with displacements 0.1 and 0.3 give an offset of 0.2
        // and a reference length of 5.2.
        bool moved = false;
        for (int i = 0; i < dimension; i++) {
            du[i] = d2(i) - d1(i);
            moved = moved || du[i] != 0.0;
        }
        // initialDisp stays null when there is no offset, and other methods take null to mean
        // exactly that.
        if (moved) {
            initialDisp = new double[dimension];
            for (int i = 0; i < dimension; i++)
                initialDisp[i] = du[i];
        }
    }
    startDispRead = true;
    if (initialDisp != nullptr)
        for (int i = 0; i < dimension; i++)
            dx[i] += initialDisp[i];
    // Components beyond dimension were set to zero above, so one formula serves 1-D, 2-D and 3-D.
    L = std::sqrt(dx[0] * dx[0] + dx[1] * dx[1] + dx[2] * dx[2]);
    if (L == 0.0) {
        errorStream << "WARNING Truss::setDomain() - truss " << getTag() << " has zero length\n";
        return;
    }
    // in 1-D too the cosine carries the sign of x2 - x1, so that a bar defined from its far node
    // back to the near one still sees elongation as positive strain
    for (int i = 0; i < dimension; i++)
        cosX[i] = dx[i] / L;
}

// Projects the relative trial displacement, less the initial offset, on the bar axis and divides
// by the reference length. With L = 5, cosines (0.6, 0.8) and a relative displacement of (0.01,
// 0), the elongation is 0.006 and the strain 0.0012. The cosines stay fixed, so rotation of the
// bar is not followed.
double Truss::computeStrain() const {
    if (L == 0.0)
        return 0.0;  // a bar without length has no strain (not 0/0)
    const Vector &disp1 = theNodes[0]->getTrialDisp();
    const Vector &disp2 = theNodes[1]->getTrialDisp();
    double dLength = 0.0;
    for (int i = 0; i < dimension; i++) {
        double du = disp2(i) - disp1(i);
        if (initialDisp != nullptr)
            du -= initialDisp[i];
        dLength += du * cosX[i];
    }
    return dLength / L;
}

// The initial offset is constant in time and so has no part in the rate.
double Truss::computeStrainRate() const {
    if (L == 0.0)
        return 0.0;
    const Vector &vel1 = theNodes[0]->getTrialVel();
    const Vector &vel2 = theNodes[1]->getTrialVel();
    double dLength = 0.0;
    for (int i = 0; i < dimension; i++)
        dLength += (vel2(i) - vel1(i)) * cosX[i];
    return dLength / L;
}

int Truss::commitState() {
    int retVal = Element::commitState();
    if (retVal != 0)
        errorStream << "Truss::commitState () - failed in base class";
    return theMaterial->commitState();
}

int Truss::revertToLastCommit() { return theMaterial->revertToLastCommit(); }

int Truss::revertToStart() { return theMaterial->revertToStart(); }

int Truss::update() {
    // This test also keeps computeStrain away from the nodes, which are null when the bar is not
    // linked.
    if (L == 0.0)
        return 0;
    return theMaterial->setTrialStrain(computeStrain(), computeStrainRate());
}

void Truss::fillStiffness(Matrix &K, double k) const {
    // The shared matrix may hold the result of another bar or another method, and addBarStiffness
    // adds to what is there.
    K.Zero();
    addBarStiffness(K, cosX, k, dimension, numDOF);
}

const Matrix &Truss::getTangentStiff() {
    if (L == 0.0) {
        theMatrix->Zero();
        return *theMatrix;
    }
    // The axial stiffness is tangent times A over L: a tangent of 200 with A = 3 and L = 5 gives
    // 120.
    fillStiffness(*theMatrix, theMaterial->getTangent() * A / L);
    return *theMatrix;
}

const Matrix &Truss::getInitialStiff() {
    if (L == 0.0) {
        theMatrix->Zero();
        return *theMatrix;
    }
    // Same assembly as the current tangent, but with the material's initial tangent, so the result
    // does not follow the strain reached.
    fillStiffness(*theMatrix, theMaterial->getInitialTangent() * A / L);
    return *theMatrix;
}

const Matrix &Truss::getDampMatrix() {
    Matrix &damp = *theMatrix;
    if (L == 0.0) {
        damp.Zero();
        return damp;
    }
    if (doRayleighDamping == 1) {
        // The assignment replaces the whole content of the work matrix, so no earlier result has
        // to be cleared on this branch.
        const Matrix &rayleigh = Element::getDampMatrix();  // formed in the base pool
        damp = rayleigh;
    } else {
        damp.Zero();
    }
    // Viscous damping of the material is added whether or not the Rayleigh flag is set; the flag
    // governs only the base class part.
    const double k = theMaterial->getDampingTangent() * A / L;
    if (k != 0.0) {
        addBarStiffness(damp, cosX, k, dimension, numDOF);
    }
    return damp;
}

const Matrix &Truss::getMass() {
    // Half of the bar's mass goes to each end: rho = 4 per unit length and L = 5 give 10. A bar
    // without length or mass passes 0 through the same helper.
    formBarLumpedMass(*theMatrix, L != 0.0 && rho != 0.0 ? 0.5 * rho * L : 0.0, dimension, numDOF);
    return *theMatrix;
}

void Truss::clearLoads() {
    // The load vector does not exist until setDomain has succeeded in finding a DOF count.
    if (theLoad != nullptr)
        theLoad->Zero();
}

// No elemental load type is accepted, so the call always reports an error and leaves theLoad as it
// was.
int Truss::addLoad(ElementalLoad *, double) {
    errorStream << "Truss::addLoad - load type unknown for truss with tag: " << getTag() << "\n";
    return -1;
}

int Truss::addInertiaLoadToUnbalance(const Vector &accel) {
    // Returning first matters for a bar in the fallback state, where theLoad may still be null.
    if (L == 0.0 || rho == 0.0)
        return 0;
    addBarInertiaLoad(*theLoad, theNodes, accel, 0.5 * rho * L, dimension, numDOF);
    return 0;
}

const Vector &Truss::getResistingForce() {
    Vector &P = *theVector;
    P.Zero();
    // Must come before theLoad is used below, since a failed set-up can leave that pointer null.
    if (L == 0.0)
        return P;
    const double force = A * theMaterial->getStress();
    setBarEndForces(P, cosX, force, dimension, numDOF);
    // The result is the internal force minus the applied load, so loads gathered in theLoad reduce
    // the unbalance.
    P.addVector(1.0, *theLoad, -1.0);
    return P;
}

const Vector &Truss::getResistingForceIncInertia() {
    // The returned reference can be ignored because the call leaves its result in theVector, which
    // P names on the next line.
    getResistingForce();
    Vector &P = *theVector;
    if (L == 0.0)
        return P;
    if (rho != 0.0)
        addBarInertiaForces(P, theNodes, 0.5 * rho * L, dimension, numDOF);
    // With the four Rayleigh factors all zero the damping forces would vanish, so forming them is
    // skipped.
    if (doRayleighDamping == 1 && (alphaM != 0.0 || betaK != 0.0 || betaK0 != 0.0 || betaKc != 0.0)) {
        // the damping forces are formed in the base pools; P is recomputed by the stiffness calls only
        // through getTangentStiff/getMass, which do not touch the force work vector
        const Vector &damp = getDampingForces();
        P.addVector(1.0, damp, 1.0);
    }
    return P;
}

// Record: a Vector of 11 (tag, dimension, DOF count, A, the material's class and database tags,
// rho, the Rayleigh flag, the initial displacements), the node tags, then the material's own.
int Truss::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(11);
    // The vector is static and shared by successive sends; clearing it keeps the offsets of
    // another bar out of slots 8 to 10.
    data.Zero();
    data(0) = getTag();
    data(1) = dimension;
    data(2) = numDOF;
    data(3) = A;
    data(4) = theMaterial->getClassTag();
    int matDbTag = theMaterial->getDbTag();
    // Zero means that the material has no database tag yet. One is requested from the channel and
    // stored in the material, so later sends use the same tag.
    if (matDbTag == 0) {
        matDbTag = theChannel.getDbTag();
        if (matDbTag != 0)
            theMaterial->setDbTag(matDbTag);
    }
    data(5) = matDbTag;
    data(6) = rho;
    data(7) = doRayleighDamping != 0 ? 1.0 : 0.0;
    // The offsets start at slot 8: a 2-D bar fills 8 and 9 and leaves 10 at zero. No offset is
    // sent as three zeros, which recvSelf turns back into a null pointer.
    if (initialDisp != nullptr)
        for (int i = 0; i < dimension && i < 3; i++)
            data(8 + i) = initialDisp[i];
    if (theChannel.sendVector(getDbTag(), commitTag, data) < 0) {
        errorStream << "WARNING Truss::sendSelf() - " << getTag() << " failed to send Vector\n";
        return -1;
    }
    if (theChannel.sendID(getDbTag(), commitTag, connectedExternalNodes) < 0) {
        errorStream << "WARNING Truss::sendSelf() - " << getTag() << " failed to send Vector\n";
        return -2;
    }
    if (theMaterial->sendSelf(commitTag, theChannel) < 0) {
        errorStream << "WARNING Truss::sendSelf() - " << getTag() << " failed to send its Material\n";
        return -3;
    }
    return 0;
}

// The received element has been set up before: its unstrained reference is the received one (none
// when every initial displacement is zero), and the next setDomain does not read a new one from the
// nodes' current displacements.
int Truss::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(11);
    if (theChannel.recvVector(getDbTag(), commitTag, data) < 0) {
        errorStream << "WARNING Truss::recvSelf() - failed to receive Vector\n";
        return -1;
    }
    int tag, dim, dofs, matClass, matDbTag;
    bool damped;
    // The dimension is limited to 1 to 3 because it later bounds the reads from slot 8 on: 8 + 3 =
    // 11 is the size of the record. These checks and the ones below run before any member is
    // assigned, so a rejected record leaves the element as it was.
    if (!RecordChecks::storedInt(data, 0, tag) || !RecordChecks::storedInt(data, 1, dim, 1, 3) ||
        !RecordChecks::storedInt(data, 2, dofs, 0, 12) || !RecordChecks::storedInts(data, 4, {&matClass, &matDbTag}) ||
        !RecordChecks::storedFlag(data, 7, damped)) {
        errorStream << "WARNING Truss::recvSelf() - failed to receive Vector\n";
        return -1;
    }
    double area, density;
    if (!RecordChecks::storedDoubles(data, "Truss", tag, {{3, &area, "A"}, {6, &density, "rho"}}) ||
        !RecordChecks::finiteEntries(data, "Truss", tag, "initial displacement", 8, 8 + dim))
        return -1;
    setTag(tag);
    dimension = dim;
    numDOF = dofs;
    A = area;
    rho = density;
    doRayleighDamping = damped ? 1 : 0;
    // The old offset array is dropped first, because the received dimension may differ from the
    // one it was sized for.
    delete[] initialDisp;
    initialDisp = nullptr;
    bool moved = false;
    for (int i = 0; i < dimension; i++)
        moved = moved || data(8 + i) != 0.0;
    if (moved) {
        initialDisp = new double[dimension];
        for (int i = 0; i < dimension; i++)
            initialDisp[i] = data(8 + i);
    }
    startDispRead = true;
    if (theChannel.recvID(getDbTag(), commitTag, connectedExternalNodes) < 0) {
        errorStream << "WARNING Truss::recvSelf() - " << getTag() << " failed to receive ID\n";
        return -2;
    }
    // A material of the same class is kept and only its state is received; otherwise it is
    // replaced by a blank one from the broker.
    if (theMaterial == nullptr || theMaterial->getClassTag() != matClass) {
        delete theMaterial;
        theMaterial = theBroker.getNewUniaxialMaterial(matClass);
        if (theMaterial == nullptr) {
            errorStream << "WARNING Truss::recvSelf() - " << getTag() << " failed to get a blank Material of type "
                        << matClass << "\n";
            return -3;
        }
    }
    // The tag is set before the material receives, so that its own record is looked up under the
    // tag that sendSelf stored.
    theMaterial->setDbTag(matDbTag);
    if (theMaterial->recvSelf(commitTag, theChannel, theBroker) < 0) {
        errorStream << "WARNING Truss::recvSelf() - " << getTag() << " failed to receive its Material\n";
        return -3;
    }
    return 0;
}

void Truss::Print(TVL_Stream &s, int flag) {
    // reads the material's current state; printing never changes it
    const double strain = theMaterial != nullptr ? theMaterial->getStrain() : 0.0;
    const double force = theMaterial != nullptr ? A * theMaterial->getStress() : 0.0;
    if (flag == 0) {
        s << "Element: " << getTag();
        s << " type: Truss  iNode: " << connectedExternalNodes(0);
        s << " jNode: " << connectedExternalNodes(1);
        s << " Area: " << A << " Mass/Length: " << rho;
        s << " \n\t strain: " << strain;
        if (initialDisp != nullptr) {
            s << " initialDisplacements: ";
            for (int i = 0; i < dimension; i++)
                s << initialDisp[i] << " ";
        }
        s << " axial load: " << force;
        // The test also protects theVector, which is null until the first setDomain. The forces
        // printed here come from the axial force alone, without subtracting theLoad.
        if (L != 0.0) {
            Vector &P = *theVector;
            P.Zero();
            setBarEndForces(P, cosX, force, dimension, numDOF);
            s << " \n\t unbalanced load: " << P;
        }
        s << " \t Material: ";
        if (theMaterial != nullptr)
            theMaterial->Print(s, 0);
        s << "\n";
    } else if (flag == 1) {
        s << getTag() << "  " << strain << "  " << force << "\n";
    }
}

Response *Truss::setResponse(const char **argv, int argc, TVL_Stream &output) {
    Response *theResponse = nullptr;
    output.tag("ElementOutput");
    output.attr("eleType", "Truss");
    output.attr("eleTag", getTag());
    output.attr("node1", connectedExternalNodes(0));
    output.attr("node2", connectedExternalNodes(1));
    if (argc > 0) {
        const char *w = argv[0];
        static const char *const axialWords[] = {"axialForce", "basicForce", "localForce", "basicForces",
                                                 nullptr};
        // The bar's own words are tried first. Only if none matches does a material word pass the
        // remaining arguments, without that word, to the material.
        theResponse = setBarResponse(this, w, output, numDOF, axialWords);
        if (theResponse == nullptr && (strcmp(w, "material") == 0 || strcmp(w, "-material") == 0)) {
            theResponse = theMaterial->setResponse(argv + 1, argc - 1, output);
        }
    }
    output.endTag();
    return theResponse;
}

// Codes 1, 2 and 3 give the end forces, the axial force and the elongation. The last is L times
// the material's strain: 5 times 0.002 is 0.01.
int Truss::getResponse(int responseID, Information &eleInfo) {
    switch (responseID) {
    case 1:
        return eleInfo.setVector(getResistingForce());
    case 2:
        return eleInfo.setDouble(A * theMaterial->getStress());
    case 3:
        return eleInfo.setDouble(L == 0.0 ? 0.0 : L * theMaterial->getStrain());
    default:
        return -1;
    }
}

int Truss::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc < 1)
        return -1;
    if (strcmp(argv[0], "A") == 0)
        return param.addTarget(1, this);
    if (strcmp(argv[0], "rho") == 0)
        return param.addTarget(2, this);
    // Any first word containing "material" matches, so "-material" works too. That word is
    // stripped here, whereas the last line hands an unrecognised name to the material with its
    // arguments complete.
    if (strstr(argv[0], "material") != nullptr) {
        if (argc < 2)
            return -1;
        return theMaterial->setParameter(argv + 1, argc - 1, param);
    }
    return theMaterial->setParameter(argv, argc, param);
}

// The new value takes effect at the next matrix or force call, since nothing derived from A or rho
// is stored.
int Truss::updateParameter(int id, Information &info) {
    if (id == 1) {
        A = info.theDouble;
        return 0;
    }
    if (id == 2) {
        rho = info.theDouble;
        return 0;
    }
    return -1;
}

int Truss::activateParameter(int id) {
    // The sensitivity methods compare this number with the targets of setParameter: 1 for A and 2
    // for rho.
    parameterID = id;
    return 0;
}

const Matrix &Truss::getMassGradient(int) {
    Matrix &mass = *theMatrix;
    mass.Zero();
    // The lumped mass 0.5 rho L is linear in rho, so its derivative is L / 2 at each translation;
    // for another parameter the matrix stays zero.
    if (parameterID == 2) {
        const int n = numDOF / 2;
        for (int i = 0; i < dimension; i++) {
            mass(i, i) = L / 2.0;
            mass(i + n, i + n) = L / 2.0;
        }
    }
    return mass;
}

int Truss::addInertiaLoadGradient(const Vector &accel, bool somethingRandomInMotions) {
    // Old contents are cleared even when the method returns early, so getResistingForceSensitivity
    // never subtracts the term of a previous call.
    if (theLoadSens == nullptr)
        theLoadSens = new Vector(numDOF);
    else
        theLoadSens->Zero();
    if (L == 0.0 || rho == 0.0)
        return 0;
    const int n = numDOF / 2;
    // If the motion itself is varied, the full nodal mass multiplies accel. If rho is varied, the
    // mass is replaced by its derivative 0.5 L. Otherwise the factor stays 0.
    double m = 0.0;
    if (somethingRandomInMotions)
        m = 0.5 * rho * L;
    else if (parameterID == 2)
        m = 0.5 * L;
    const Vector &Raccel1 = theNodes[0]->getRV(accel);
    for (int i = 0; i < dimension; i++)
        (*theLoadSens)(i) = m * Raccel1(i);
    const Vector &Raccel2 = theNodes[1]->getRV(accel);
    for (int i = 0; i < dimension; i++)
        (*theLoadSens)(i + n) = m * Raccel2(i);
    return 0;
}

// Differentiates dx / L and dy / L for one moving end coordinate. With dx = 3, dy = 4, L = 5 and
// the first node moving in x, dc is (-0.128, 0.096): its product with the cosines (0.6, 0.8) is
// zero, as it must be for a vector of constant length. Both nodes must be linked and L nonzero.
int Truss::cosineDerivatives(double dc[3], double &dx, double &dy) const {
    dc[0] = dc[1] = dc[2] = 0.0;
    dx = L * cosX[0];
    dy = L * cosX[1];
    const int k1 = theNodes[0]->getCoordinateSensitivity();
    const int k2 = theNodes[1]->getCoordinateSensitivity();
    if (k1 == 0 && k2 == 0)
        return 0;
    // A move along one axis changes the other cosine only through L, which gives this shared
    // product; its sign flips between the two ends.
    const double q = dx * dy / (L * L * L);
    const double L2 = L * L;
    int code = 0;
    if (k1 == 1) {
        dc[0] = (dx * dx / L - L) / L2;
        dc[1] = q;
        // The code's first digit is the end and the second the axis, so 12 stands for the first
        // node's y coordinate.
        code = 11;
    } else if (k1 == 2) {
        dc[0] = q;
        dc[1] = (dy * dy / L - L) / L2;
        code = 12;
    }
    if (k2 == 1) {
        dc[0] = (L - dx * dx / L) / L2;
        dc[1] = -q;
        code = 21;
    } else if (k2 == 2) {
        dc[0] = -q;
        dc[1] = (L - dy * dy / L) / L2;
        code = 22;
    }
    return code;
}

const Vector &Truss::getResistingForceSensitivity(int gradNumber) {
    Vector &P = *theVector;
    P.Zero();
    if (L == 0.0)
        return P;
    const double strain = computeStrain();
    // The material is brought to the current trial state first, because the stress, its
    // sensitivity and the tangent read below all depend on that state.
    theMaterial->setTrialStrain(strain, computeStrainRate());
    double dSigma = theMaterial->getStressSensitivity(gradNumber, true);
    double dc[3], dx, dy;
    const int code = cosineDerivatives(dc, dx, dy);
    if (code != 0) {
        const Vector &disp1 = theNodes[0]->getTrialDisp();
        const Vector &disp2 = theNodes[1]->getTrialDisp();
        double S = 0.0;
        for (int i = 0; i < dimension; i++)
            S += (disp2(i) - disp1(i)) * dc[i];
        // v is the strain's derivative at fixed displacements: S / L from the turning axis plus a
        // term from the changing length. Moving the first node in x shortens a bar with dx = 3 and
        // L = 5 at the rate 0.6, so a strain of 0.01 adds 0.01 * 3 / 25 = 0.0012; at the second
        // node the sign is reversed.
        double v = 0.0;
        if (code == 11)
            v = (L * S + dx * strain) / (L * L);
        else if (code == 12)
            v = (L * S + dy * strain) / (L * L);
        else if (code == 21)
            v = (L * S - dx * strain) / (L * L);
        else if (code == 22)
            v = (L * S - dy * strain) / (L * L);
        dSigma += v * theMaterial->getTangent();
    }
    const double s = theMaterial->getStress();
    const int n = numDOF / 2;
    for (int i = 0; i < dimension; i++) {
        // Product rule on A times stress times cosine. For A the stress itself appears and the
        // cosine is constant; otherwise A is constant and the cosine may vary through dc, which is
        // zero unless a coordinate is active.
        const double f = parameterID == 1 ? (dSigma * A + s) * cosX[i] : (s * dc[i] + dSigma * cosX[i]) * A;
        P(i) = -f;
        P(i + n) = f;
    }
    // Created on demand, so the subtraction also works when no inertia load gradient was formed
    // before.
    if (theLoadSens == nullptr)
        theLoadSens = new Vector(numDOF);
    P.addVector(1.0, *theLoadSens, -1.0);
    return P;
}

// Completes the strain derivative once the nodal displacement sensitivities are known and passes
// it to the material, which needs it for its history. getResistingForceSensitivity leaves these
// displacement terms out.
int Truss::commitGradient(int gradNumber, int numGrads) {
    if (L == 0.0)
        return 0;
    const double strain = computeStrain();
    double de = 0.0;
    // getDispSensitivity takes DOF numbers counted from 1, hence i + 1 beside the zero-based
    // cosines.
    for (int i = 0; i < dimension; i++)
        de += (theNodes[1]->getDispSensitivity(i + 1, gradNumber) - theNodes[0]->getDispSensitivity(i + 1, gradNumber)) *
              cosX[i];
    de /= L;
    const int k1 = theNodes[0]->getCoordinateSensitivity();
    const int k2 = theNodes[1]->getCoordinateSensitivity();
    if (k1 != 0 || k2 != 0) {
        double dc[3], dx, dy;
        cosineDerivatives(dc, dx, dy);
        const Vector &disp1 = theNodes[0]->getTrialDisp();
        const Vector &disp2 = theNodes[1]->getTrialDisp();
        double S = 0.0;
        for (int i = 0; i < dimension; i++)
            S += (disp2(i) - disp1(i)) * dc[i];
        // These are the terms called v in getResistingForceSensitivity, added here to the part
        // that comes from the displacement sensitivities.
        de += S / L;
        const double L2 = L * L;
        if (k1 == 1)
            de += strain * dx / L2;
        else if (k1 == 2)
            de += strain * dy / L2;
        if (k2 == 1)
            de -= strain * dx / L2;
        else if (k2 == 2)
            de -= strain * dy / L2;
    }
    theMaterial->commitSensitivity(de, gradNumber, numGrads);
    return 0;
}

// Mode 1 colours the bar by its axial force A sigma, mode 2 by its strain (the committed state,
// as Print reads it); a negative mode draws that mode shape.
int Truss::drawSelf(Renderer &theRenderer, int displayMode, float fact) {
    if (L == 0.0 || theNodes[0] == nullptr || theNodes[1] == nullptr) return 0;
    if (displayMode == 1 || displayMode == 2) {
        LineElementDrawing::endPoints(theNodes[0], theNodes[1], displayMode, fact, dimension);
        const double strain = theMaterial != nullptr ? theMaterial->getStrain() : 0.0;
        const double force = theMaterial != nullptr ? A * theMaterial->getStress() : 0.0;
        // The same value is passed for both ends, as strain and axial force are constant along the
        // bar.
        const float value = static_cast<float>(displayMode == 2 ? strain : force);
        return theRenderer.drawLine(LineElementDrawing::endI(), LineElementDrawing::endJ(), value, value, 1, 1);
    }
    if (displayMode < 0) return LineElementDrawing::draw(theRenderer, theNodes[0], theNodes[1], displayMode, fact, dimension);
    return 0;
}

void Truss::auditSensitivity(SensitivityAudit &audit) {
    // The bar registers itself first and then passes the audit on to its material, if it has one.
    audit.reach(this);
    if (theMaterial != nullptr)
        theMaterial->auditSensitivity(audit);
}
