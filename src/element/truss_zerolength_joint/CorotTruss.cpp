/*
 * Evaluates a two-node bar in three steps: the geometry object turns nodal displacements into a
 * strain, the element's own material copy turns that into a stress, and the geometry object
 * spreads A times the stress over the nodes. setDomain() must come first, because it builds the
 * geometry and picks the result objects; update() must then run before forces and tangents match
 * the current displacements. Results live in static objects shared by bars of this class, so a
 * caller must use or copy one before asking for the next.
 */
#include "element/truss_zerolength_joint/CorotTruss.h"
#include "core/InputRefusal.h"
#include "element/LineElementDrawing.h"
#include "renderer/Renderer.h"
#include "element/truss_zerolength_joint/BarElementSupport.h"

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
struct CorotTrussWork {
    Matrix K2{2, 2}, K4{4, 4}, K6{6, 6}, K12{12, 12};
    Vector P2{2}, P4{4}, P6{6}, P12{12};
    // Any count other than 2, 4 or 6 falls through to the size 12 object, so callers pass a count
    // from dofCountFor(), or 6 for an unusable bar.
    Matrix &matrix(int n) { return n == 2 ? K2 : n == 4 ? K4 : n == 6 ? K6 : K12; }
    Vector &vector(int n) { return n == 2 ? P2 : n == 4 ? P4 : n == 6 ? P6 : P12; }
};
// The single instance is built on the first call and outlives that call, so elements may keep
// pointers into it but must not delete them.
CorotTrussWork &work() {
    static CorotTrussWork w;
    return w;
}

// Gives the DOF total of both ends, twice ndf, or 0 for an unsupported pair. Plane and space bars
// on 3-DOF nodes both give 6, so the total alone does not tell how many entries per node are
// translations; dimension does.
int dofCountFor(int dimension, int ndf) {
    if (dimension == 1 && ndf == 1)
        return 2;
    if (dimension == 2 && ndf == 2)
        return 4;
    if ((dimension == 2 && ndf == 3) || (dimension == 3 && ndf == 3))
        return 6;
    if (dimension == 3 && ndf == 6)
        return 12;
    return 0;
}
}  // namespace

CorotTruss::CorotTruss(int tag, int dim, int Nd1, int Nd2, UniaxialMaterial &material, double a, double r)
    : Element(tag, 4003), theMaterial(nullptr), connectedExternalNodes(2), numDOF(0), dimension(dim), A(a), rho(r),
      theMatrix(nullptr), theVector(nullptr), theLoad(nullptr) {
    connectedExternalNodes(0) = Nd1;
    connectedExternalNodes(1) = Nd2;
    theNodes[0] = theNodes[1] = nullptr;
    // The element owns this copy. If it is null the object still exists, but setDomain() will put
    // it in the unusable state.
    theMaterial = material.getCopy();
    if (theMaterial == nullptr)
        errorStream << "FATAL CorotTruss::CorotTruss - " << tag << " failed to get a copy of material with tag "
                    << material.getTag() << "\n";
}

// Blank bar for recvSelf() to fill. Its dimension of 0 matches no case of dofCountFor(), so it
// cannot pass checkSetDomain() before that.
CorotTruss::CorotTruss()
    : Element(0, 4003), theMaterial(nullptr), connectedExternalNodes(2), numDOF(0), dimension(0), A(0.0), rho(0.0),
      theMatrix(nullptr), theVector(nullptr), theLoad(nullptr) {
    theNodes[0] = theNodes[1] = nullptr;
}

// theMatrix and theVector point into the static work object, so only the material copy and the
// load vector are freed here.
CorotTruss::~CorotTruss() {
    delete theMaterial;
    delete theLoad;
}

int CorotTruss::checkSetDomain(Domain *theDomain) {
    Node *end1 = theDomain->getNode(connectedExternalNodes(0));
    Node *end2 = theDomain->getNode(connectedExternalNodes(1));
    if (end1 == nullptr || end2 == nullptr) {
        // When both nodes are missing, the first one is named.
        InputRefusal::missing("CorotTruss", getTag(), "node", end1 != nullptr ? connectedExternalNodes(1) : connectedExternalNodes(0));
        return -1;
    }
    const int dofNd1 = end1->getDofCount();
    if (dofNd1 != end2->getDofCount()) {
        errorStream << "WARNING CorotTruss::setDomain(): nodes " << connectedExternalNodes(0) << " and "
                    << connectedExternalNodes(1) << "have differing dof at ends for CorotTruss " << getTag() << "\n";
        return -1;
    }
    if (dofCountFor(dimension, dofNd1) == 0) {
        errorStream << " CorotTruss::setDomain -- nodal DOF " << dofNd1 << " not compatible with element\n";
        return -1;
    }
    // The length test runs on a local geometry, so a bar that is already set up keeps its own one
    // whatever the outcome.
    CorotTrussGeometry trial;
    if (trial.setUp(dimension, end1->getCoordinates(), end2->getCoordinates()) == 0.0) {
        errorStream << "WARNING CorotTruss::setDomain() - CorotTruss " << getTag() << " has zero length\n";
        return -1;
    }
    return 0;
}

// Leaves the bar in one of two states: usable, with nodes, geometry and load vector set, or idle,
// with null nodes and Lo of 0. The other methods test Lo to tell them apart, so nodes and geometry
// have to be reset together.
void CorotTruss::setDomain(Domain *theDomain) {
    if (theDomain == nullptr) {
        theNodes[0] = theNodes[1] = nullptr;
        geometry = CorotTrussGeometry();
        return;
    }
    theNodes[0] = theDomain->getNode(connectedExternalNodes(0));
    theNodes[1] = theDomain->getNode(connectedExternalNodes(1));
    if (theMaterial == nullptr || checkSetDomain(theDomain) != 0) {
        // unusable: 6 DOFs reported, zero matrices and forces (the parser refuses such bars first)
        theNodes[0] = theNodes[1] = nullptr;
        geometry = CorotTrussGeometry();
        // An unusable bar still gets valid result objects, so a caller asking for its stiffness or
        // force receives zeros instead of following a null pointer.
        numDOF = 6;
        theMatrix = &work().matrix(6);
        theVector = &work().vector(6);
        return;
    }
    numDOF = dofCountFor(dimension, theNodes[0]->getDofCount());
    theMatrix = &work().matrix(numDOF);
    theVector = &work().vector(numDOF);
    // Reached only after the checks passed, so an unusable bar is not tied to the domain through
    // this call.
    DomainComponent::setDomain(theDomain);
    geometry.setUp(dimension, theNodes[0]->getCoordinates(), theNodes[1]->getCoordinates());
    // The load vector is kept when its size still fits and replaced only when the DOF count
    // changed, for example from 4 to 6 after the nodes gained a rotation.
    if (theLoad == nullptr || theLoad->Size() != numDOF) {
        delete theLoad;
        theLoad = new Vector(numDOF);
    }
}

int CorotTruss::commitState() {
    int retVal = Element::commitState();
    if (retVal != 0)
        errorStream << "CorotTruss::commitState () - failed in base class\n";
    return theMaterial->commitState();
}

// Only the material is rolled back. The chord held by geometry has no committed copy; the next
// update() recomputes it from the nodes' trial displacements.
int CorotTruss::revertToLastCommit() { return theMaterial->revertToLastCommit(); }

int CorotTruss::revertToStart() { return theMaterial->revertToStart(); }

int CorotTruss::update() {
    // An idle bar has no nodes to read, so it must leave before the trial displacements are
    // fetched.
    if (geometry.getLo() == 0.0)
        return theNodes[0] == nullptr ? -1 : 0;
    // computeChord() stores the current chord, and strainRate() projects the velocities on that
    // stored chord. Swapping the two calls would give a rate for the previous configuration.
    const double strain = geometry.computeChord(theNodes[0]->getTrialDisp(), theNodes[1]->getTrialDisp());
    const double rate = geometry.strainRate(theNodes[0]->getTrialVel(), theNodes[1]->getTrialVel());
    return theMaterial->setTrialStrain(strain, rate);
}

const Matrix &CorotTruss::getTangentStiff() {
    if (geometry.getLo() == 0.0) {
        theMatrix->Zero();
        return *theMatrix;
    }
    // The force is passed along with the stiffness because a stressed bar also resists turning.
    // Both values come from the material state set by the last update(), and they must belong to
    // the same chord.
    geometry.formTangent(*theMatrix, A * theMaterial->getTangent(), A * theMaterial->getStress());
    return *theMatrix;
}

const Matrix &CorotTruss::getInitialStiff() {
    if (geometry.getLo() == 0.0) {
        theMatrix->Zero();
        return *theMatrix;
    }
    // Uses just Lo, the initial axis and the initial material tangent, so the result does not
    // change as the bar moves.
    geometry.formInitial(*theMatrix, A * theMaterial->getInitialTangent());
    return *theMatrix;
}

const Matrix &CorotTruss::getMass() {
    const double Lo = geometry.getLo();
    // Half the bar's mass goes to each end: with rho 2 and Lo 5 that is 0.5 * 2 * 5 = 5 per
    // translation. The helper is called even for a mass of 0, because the shared matrix may still
    // hold an earlier stiffness.
    formBarLumpedMass(*theMatrix, Lo != 0.0 && rho != 0.0 ? 0.5 * rho * Lo : 0.0, dimension, numDOF);
    return *theMatrix;
}

void CorotTruss::clearLoads() {
    if (theLoad != nullptr)
        theLoad->Zero();
}

// Element loads are refused whatever their type, so theLoad receives nothing but the inertia loads
// below.
int CorotTruss::addLoad(ElementalLoad *, double) {
    errorStream << "CorotTruss::addLoad - load type unknown for truss with tag: " << getTag() << "\n";
    return -1;
}

// Contributions go into theLoad, which getResistingForce() subtracts and clearLoads() resets. A
// bar without mass has nothing to add, which counts as success.
int CorotTruss::addInertiaLoadToUnbalance(const Vector &accel) {
    const double Lo = geometry.getLo();
    if (Lo == 0.0 || rho == 0.0 || theLoad == nullptr)
        return 0;
    addBarInertiaLoad(*theLoad, theNodes, accel, 0.5 * rho * Lo, dimension, numDOF);
    return 0;
}

const Vector &CorotTruss::getResistingForce() {
    Vector &P = *theVector;
    if (geometry.getLo() == 0.0) {
        P.Zero();
        return P;
    }
    // formForce() clears P first, so the load must be subtracted after it. An internal end force
    // of 10 with a load entry of 3 leaves 7.
    geometry.formForce(P, A * theMaterial->getStress());
    P.addVector(1.0, *theLoad, -1.0);
    return P;
}

const Vector &CorotTruss::getResistingForceIncInertia() {
    // The call is made for its effect: it fills the shared vector that P refers to, and the
    // inertia and damping terms are then added on top.
    getResistingForce();
    Vector &P = *theVector;
    const double Lo = geometry.getLo();
    if (Lo == 0.0)
        return P;
    if (rho != 0.0)
        addBarInertiaForces(P, theNodes, 0.5 * rho * Lo, dimension, numDOF);
    // Damping forces are formed only if at least one of the four factors is set, which spares that
    // work for undamped bars.
    if (alphaM != 0.0 || betaK != 0.0 || betaK0 != 0.0 || betaKc != 0.0) {
        const Vector &damp = getDampingForces();  // formed in the base pools
        P.addVector(1.0, damp, 1.0);
    }
    return P;
}

// Record: a Vector of 7 (tag, dimension, DOF count, A, the material's class and database tags,
// rho), the node tags, then the material's own. The geometry is rebuilt by the next setDomain.
int CorotTruss::sendSelf(int commitTag, Channel &theChannel) {
    // The three parts go out in a fixed order, which recvSelf() must follow. The return codes -1,
    // -2 and -3 tell which part failed.
    static Vector data(7);
    data(0) = getTag();
    data(1) = dimension;
    data(2) = numDOF;
    data(3) = A;
    data(4) = theMaterial->getClassTag();
    int matDbTag = theMaterial->getDbTag();
    // A database tag of 0 means none has been assigned. The material then gets one from the
    // channel and keeps it, so later sends reuse it; a channel that answers 0 leaves the material
    // unchanged.
    if (matDbTag == 0) {
        matDbTag = theChannel.getDbTag();
        if (matDbTag != 0)
            theMaterial->setDbTag(matDbTag);
    }
    data(5) = matDbTag;
    data(6) = rho;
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

// Reads the parts in the order sendSelf() wrote them. The numbers are checked into local variables
// first, so a bad first record leaves the element's members as they were.
int CorotTruss::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(7);
    if (theChannel.recvVector(getDbTag(), commitTag, data) < 0) {
        errorStream << "WARNING Truss::recvSelf() - failed to receive Vector\n";
        return -1;
    }
    int tag, dim, dofs, matClass, matDbTag;
    // Integers travel as doubles in the vector. The dimension must lie in 1 to 3 and the DOF count
    // in 0 to 12, where 0 belongs to a bar sent before any setDomain(). The last check reads
    // entries 4 and 5.
    if (!RecordChecks::storedInt(data, 0, tag) || !RecordChecks::storedInt(data, 1, dim, 1, 3) ||
        !RecordChecks::storedInt(data, 2, dofs, 0, 12) || !RecordChecks::storedInts(data, 4, {&matClass, &matDbTag})) {
        errorStream << "WARNING Truss::recvSelf() - failed to receive Vector\n";
        return -1;
    }
    double area, density;
    if (!RecordChecks::storedDoubles(data, "CorotTruss", tag, {{3, &area, "A"}, {6, &density, "rho"}}))
        return -1;
    setTag(tag);
    dimension = dim;
    numDOF = dofs;
    A = area;
    rho = density;
    if (theChannel.recvID(getDbTag(), commitTag, connectedExternalNodes) < 0) {
        errorStream << "WARNING Truss::recvSelf() - " << getTag() << " failed to receive ID\n";
        return -2;
    }
    // A material of the right class is reused and simply overwritten by its own receive. Otherwise
    // it is deleted and the broker supplies a blank one; if that fails the pointer is null, which
    // setDomain() handles.
    if (theMaterial == nullptr || theMaterial->getClassTag() != matClass) {
        delete theMaterial;
        theMaterial = theBroker.getNewUniaxialMaterial(matClass);
        if (theMaterial == nullptr) {
            errorStream << "WARNING Truss::recvSelf() - " << getTag() << " failed to get a blank Material of type: "
                        << matClass << "\n";
            return -3;
        }
    }
    // The tag has to be in place before the material receives, to match the one it was sent under.
    theMaterial->setDbTag(matDbTag);
    if (theMaterial->recvSelf(commitTag, theChannel, theBroker) < 0) {
        errorStream << "WARNING Truss::recvSelf() - " << getTag() << " failed to receive its Material\n";
        return -3;
    }
    return 0;
}

void CorotTruss::Print(TVL_Stream &s, int flag) {
    s << "\nCorotTruss, tag: " << getTag() << "\n";
    s << "\tConnected Nodes: " << connectedExternalNodes(0) << " " << connectedExternalNodes(1) << " \n";
    s << "\tSection Area: " << A << "\n";
    s << "\tUndeformed Length: " << geometry.getLo() << "\n";
    s << "\tCurrent Length: " << geometry.getLn() << "\n";
    s << "\tMass Density/Length: " << rho << "\n";
    s << "\tRotation matrix: " << "\n";
    if (theMaterial != nullptr) {
        s << "\tAxial Force: " << A * theMaterial->getStress() << "\n";
        s << "\tUniaxialMaterial, tag: " << theMaterial->getTag() << "\n";
        theMaterial->Print(s, flag);
    }
}

// Words for the bar itself are tried first, then the material. The tag opened here is closed on
// every path, including the one where no word matches and null is returned.
Response *CorotTruss::setResponse(const char **argv, int argc, TVL_Stream &output) {
    Response *theResponse = nullptr;
    output.tag("ElementOutput");
    output.attr("eleType", "Truss");
    output.attr("eleTag", getTag());
    output.attr("node1", connectedExternalNodes(0));
    output.attr("node2", connectedExternalNodes(1));
    if (argc > 0) {
        const char *w = argv[0];
        static const char *const axialWords[] = {"axialForce", "basicForce", "localForces", "basicForces",
                                                 nullptr};
        theResponse = setBarResponse(this, w, output, numDOF, axialWords);
        // The leading word is dropped before forwarding: "material stress" reaches the material as
        // "stress" with a count of 1.
        if (theResponse == nullptr && (strcmp(w, "material") == 0 || strcmp(w, "-material") == 0) &&
            theMaterial != nullptr) {
            theResponse = theMaterial->setResponse(argv + 1, argc - 1, output);
        }
    }
    output.endTag();
    return theResponse;
}

int CorotTruss::getResponse(int responseID, Information &eleInfo) {
    const double Lo = geometry.getLo();
    switch (responseID) {
    case 1:
        return eleInfo.setVector(getResistingForce());
    case 2:
        return eleInfo.setDouble(A * theMaterial->getStress());
    case 3:
        // Strain times Lo recovers the elongation Ln - Lo: a strain of 0.05 on a length of 2 gives
        // 0.1. The strain is the one the material currently holds, not a fresh one from the nodes.
        return eleInfo.setDouble(Lo == 0.0 ? 0.0 : Lo * theMaterial->getStrain());
    default:
        return -1;
    }
}

int CorotTruss::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc < 1 || theMaterial == nullptr)
        return -1;
    // The number 1 registered here is the ID that updateParameter() and activateParameter() later
    // receive, so the three must agree.
    if (strcmp(argv[0], "A") == 0)
        return param.addTarget(1, this);
    // Any word containing "material" is stripped and the rest forwarded. A word that is neither
    // this nor "A" goes to the material whole, so "E" and "material E" arrive there alike.
    if (strstr(argv[0], "material") != nullptr) {
        if (argc < 2)
            return -1;
        return theMaterial->setParameter(argv + 1, argc - 1, param);
    }
    return theMaterial->setParameter(argv, argc, param);
}

int CorotTruss::updateParameter(int parameterID, Information &info) {
    if (parameterID == 1) {
        // The area is multiplied in at each evaluation and never cached, so the new value acts
        // from the next force or stiffness request.
        A = info.theDouble;
        return 0;
    }
    return -1;
}

// Whatever the mode: one line between the displaced end points.
int CorotTruss::drawSelf(Renderer &theRenderer, int, float fact) {
    // Idle bars have an Ln of 0 as well, so this also keeps null nodes away from the drawing call.
    if (geometry.getLn() == 0.0) return 0;
    return LineElementDrawing::draw(theRenderer, theNodes[0], theNodes[1], 0, fact, dimension);
}

const Vector &CorotTruss::getResistingForceSensitivity(int gradIndex) {
    Vector &P = *theVector;
    if (geometry.getLo() == 0.0 || theMaterial == nullptr) {
        P.Zero();
        return P;
    }
    // Product rule for q = A * stress. With A = 2, stress 5 and stress derivative 3, dq is 6, or 6
    // + 5 = 11 when A itself is the active parameter.
    double dq = A * theMaterial->getStressSensitivity(gradIndex, true);
    if (activeParameter == 1)
        dq += theMaterial->getStress();
    geometry.formForce(P, dq);
    return P;
}

// The nodes' displacement derivatives for gradIndex must be available first, since the strain
// derivative is built from them.
int CorotTruss::commitGradient(int gradIndex, int numGrads) {
    if (geometry.getLo() == 0.0 || theMaterial == nullptr)
        return -1;
    theMaterial->commitSensitivity(geometry.strainSensitivity(theNodes, gradIndex), gradIndex, numGrads);
    return 0;
}

// Reports the element and then passes the audit on, so the material is covered too.
void CorotTruss::auditSensitivity(SensitivityAudit &audit) {
    audit.reach(this);
    if (theMaterial != nullptr)
        theMaterial->auditSensitivity(audit);
}
