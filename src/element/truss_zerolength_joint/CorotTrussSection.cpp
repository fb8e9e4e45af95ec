/*
 * Runs the same corotational bar with a section in place of a material and an area. The geometry
 * object supplies one axial strain, helpers spread it into the section's deformation vector, and
 * others reduce the section's resultants and tangent to the single force and stiffness the
 * geometry object needs. setDomain() must precede the rest, and update() must precede force and
 * tangent requests. Result matrices and vectors are static and shared between elements of this
 * class, so a returned reference holds only until the next request that uses the same object.
 */
#include "element/truss_zerolength_joint/CorotTrussSection.h"
#include "core/InputRefusal.h"
#include "channel/Channel.h"
#include "element/LineElementDrawing.h"
#include "renderer/Renderer.h"
#include "element/truss_zerolength_joint/BarElementSupport.h"

#include <cstdio>
#include <cstring>

#include "core/Matrix.h"
#include "core/SensitivityAudit.h"
#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "material/section/SectionForceDeformation.h"

namespace {
// Class-wide work objects by element DOF count 2, 4, 6, 12.
struct CorotTrussSectionWork {
    Matrix K2{2, 2}, K4{4, 4}, K6{6, 6}, K12{12, 12};
    Vector P2{2}, P4{4}, P6{6}, P12{12};
    // Size 12 is the fallback for any count not listed, which is harmless as long as the count
    // comes from dofCountFor() or is the 6 of an unusable bar.
    Matrix &matrix(int n) { return n == 2 ? K2 : n == 4 ? K4 : n == 6 ? K6 : K12; }
    Vector &vector(int n) { return n == 2 ? P2 : n == 4 ? P4 : n == 6 ? P6 : P12; }
};
// This instance is separate from the one used by the material-based bar, because both sit in
// unnamed namespaces of their own source files.
CorotTrussSectionWork &work() {
    static CorotTrussSectionWork w;
    return w;
}

// The result counts both ends: a space bar on 6-DOF nodes gives 12. A 0 is the signal for an
// unsupported pair, which checkSetDomain() turns into a refusal.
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

CorotTrussSection::CorotTrussSection(int tag, int dim, int Nd1, int Nd2, SectionForceDeformation &section,
                                     double r)
    : Element(tag, 4004), theSection(nullptr), connectedExternalNodes(2), numDOF(0), dimension(dim), rho(r),
      theMatrix(nullptr), theVector(nullptr), theLoad(nullptr) {
    connectedExternalNodes(0) = Nd1;
    connectedExternalNodes(1) = Nd2;
    theNodes[0] = theNodes[1] = nullptr;
    theSection = section.getCopy();
    if (theSection == nullptr) {
        errorStream << "FATAL CorotTrussSection::CorotTrussSection - " << tag
                    << "failed to get a copy of material with tag " << section.getTag() << "\n";
        // Without a section there is no order to size the deformation vector by, so the
        // constructor stops here. setDomain() later treats the bar as unusable.
        return;
    }
    // The vector needs one entry per section component, since update() passes it whole to the
    // section.
    sectionDeformation.resize(theSection->getOrder());
    sectionDeformation.Zero();
}

CorotTrussSection::CorotTrussSection()
    : Element(0, 4004), theSection(nullptr), connectedExternalNodes(2), numDOF(0), dimension(0), rho(0.0),
      theMatrix(nullptr), theVector(nullptr), theLoad(nullptr) {
    theNodes[0] = theNodes[1] = nullptr;
}

// The section copy and the load vector belong to the element; the result matrix and vector belong
// to the static work object.
CorotTrussSection::~CorotTrussSection() {
    delete theSection;
    delete theLoad;
}

// Each test relies on the one before: the DOF counts need both nodes, and the length is computed
// only for a dimension that has been accepted.
int CorotTrussSection::checkSetDomain(Domain *theDomain) {
    Node *end1 = theDomain->getNode(connectedExternalNodes(0));
    Node *end2 = theDomain->getNode(connectedExternalNodes(1));
    if (end1 == nullptr || end2 == nullptr) {
        // The first node is named if it is missing, even when the second one is missing too.
        InputRefusal::missing("CorotTrussSection", getTag(), "node", end1 == nullptr ? connectedExternalNodes(0) : connectedExternalNodes(1));
        return -1;
    }
    const int dofNd1 = end1->getDofCount();
    if (dofNd1 != end2->getDofCount()) {
        errorStream << "WARNING CorotTrussSection::setDomain(): nodes have differing dof at ends for "
                       "CorotTrussSection"
                    << getTag() << "\n";
        return -1;
    }
    if (dofCountFor(dimension, dofNd1) == 0) {
        errorStream << "CorotTrussSection::setDomain -- nodal DOF not compatible with element " << getTag() << "\n";
        return -1;
    }
    // Working on a temporary keeps this a pure check that can run before or after the real set-up.
    CorotTrussGeometry trial;
    if (trial.setUp(dimension, end1->getCoordinates(), end2->getCoordinates()) == 0.0) {
        errorStream << "WARNING CorotTrussSection::setDomain() - CorotTrussSection " << getTag()
                    << " has zero length\n";
        return -1;
    }
    return 0;
}

void CorotTrussSection::setDomain(Domain *theDomain) {
    if (theDomain == nullptr) {
        theNodes[0] = theNodes[1] = nullptr;
        // A default geometry has Lo of 0, the mark the other methods look for before they touch
        // nodes or section. Clearing the nodes alone would let them go on with null pointers.
        geometry = CorotTrussGeometry();
        return;
    }
    theNodes[0] = theDomain->getNode(connectedExternalNodes(0));
    theNodes[1] = theDomain->getNode(connectedExternalNodes(1));
    if (theSection == nullptr || checkSetDomain(theDomain) != 0) {
        // unusable: 6 DOFs reported, zero matrices and forces (the parser refuses such bars first)
        theNodes[0] = theNodes[1] = nullptr;
        geometry = CorotTrussGeometry();
        // The count must match the size of the objects chosen next, so that callers sizing their
        // assembly by it get matching zero results.
        numDOF = 6;
        theMatrix = &work().matrix(6);
        theVector = &work().vector(6);
        return;
    }
    numDOF = dofCountFor(dimension, theNodes[0]->getDofCount());
    theMatrix = &work().matrix(numDOF);
    theVector = &work().vector(numDOF);
    DomainComponent::setDomain(theDomain);
    // Taken from the nodes' coordinates, not their displacements, so this length is the reference
    // for later strains.
    geometry.setUp(dimension, theNodes[0]->getCoordinates(), theNodes[1]->getCoordinates());
    // Reallocates only when the size differs; otherwise the vector and its present contents are
    // kept.
    if (theLoad == nullptr || theLoad->Size() != numDOF) {
        delete theLoad;
        theLoad = new Vector(numDOF);
    }
}

// Besides returning the strain, this refreshes the chord stored in geometry, which later tangent
// and force calls use. The nodes must be set, so callers test Lo first.
double CorotTrussSection::computeStrain() {
    return geometry.computeChord(theNodes[0]->getTrialDisp(), theNodes[1]->getTrialDisp());
}

int CorotTrussSection::commitState() {
    int retVal = Element::commitState();
    if (retVal != 0)
        errorStream << "CorotTrussSection::commitState () - failed in base class";
    return theSection->commitState();
}

// Committed history lives in the section alone; the chord follows the nodes again at the next
// update().
int CorotTrussSection::revertToLastCommit() { return theSection->revertToLastCommit(); }

int CorotTrussSection::revertToStart() { return theSection->revertToStart(); }

int CorotTrussSection::update() {
    if (geometry.getLo() == 0.0)
        return -1;
    // The scalar strain is written into the element's deformation vector, and the section then
    // receives that vector as its trial state. No strain rate is passed on in this element.
    setSectionAxialDeformation(*theSection, computeStrain(), sectionDeformation);
    return theSection->setTrialSectionDeformation(sectionDeformation);
}

const Matrix &CorotTrussSection::getTangentStiff() {
    if (geometry.getLo() == 0.0) {
        theMatrix->Zero();
        return *theMatrix;
    }
    // Both numbers come from the same trial state. The resultant is already a force, so no area is
    // multiplied in.
    const double EA = sectionAxialStiffness(*theSection, theSection->getSectionTangent());
    const double q = sectionAxialSum(*theSection, theSection->getStressResultant());
    geometry.formTangent(*theMatrix, EA, q);
    return *theMatrix;
}

const Matrix &CorotTrussSection::getInitialStiff() {
    if (geometry.getLo() == 0.0) {
        theMatrix->Zero();
        return *theMatrix;
    }
    // Only the reference length and axis enter with the initial section tangent, so this matrix
    // stays the same under displacement.
    geometry.formInitial(*theMatrix, sectionAxialStiffness(*theSection, theSection->getInitialTangent()));
    return *theMatrix;
}

const Matrix &CorotTrussSection::getMass() {
    const double Lo = geometry.getLo();
    // A bar with rho 3 and Lo 4 places 0.5 * 3 * 4 = 6 on each translation of each end. Without
    // mass or length a 0 is passed, so stale values in the shared matrix are not returned as mass.
    formBarLumpedMass(*theMatrix, Lo != 0.0 && rho != 0.0 ? 0.5 * rho * Lo : 0.0, dimension, numDOF);
    return *theMatrix;
}

void CorotTrussSection::clearLoads() {
    if (theLoad != nullptr)
        theLoad->Zero();
}

// No element load type is accepted; the caller gets a message and -1.
int CorotTrussSection::addLoad(ElementalLoad *, double) {
    errorStream << "CorotTrussSection::addLoad - load type unknown for truss with tag: " << getTag() << "\n";
    return -1;
}

// Needs the load vector created by setDomain(). A bar without mass or length returns 0 because
// there is nothing to apply, not because something failed.
int CorotTrussSection::addInertiaLoadToUnbalance(const Vector &accel) {
    const double Lo = geometry.getLo();
    if (Lo == 0.0 || rho == 0.0 || theLoad == nullptr)
        return 0;
    addBarInertiaLoad(*theLoad, theNodes, accel, 0.5 * rho * Lo, dimension, numDOF);
    return 0;
}

const Vector &CorotTrussSection::getResistingForce() {
    Vector &P = *theVector;
    if (geometry.getLo() == 0.0) {
        P.Zero();
        return P;
    }
    // The order matters: formForce() zeroes P before writing the end forces, so a load subtracted
    // earlier would be lost.
    geometry.formForce(P, sectionAxialSum(*theSection, theSection->getStressResultant()));
    P.addVector(1.0, *theLoad, -1.0);
    return P;
}

const Vector &CorotTrussSection::getResistingForceIncInertia() {
    // Fills the shared vector with the static part; the terms below are added to it in place,
    // without a second vector for the sum.
    getResistingForce();
    Vector &P = *theVector;
    const double Lo = geometry.getLo();
    // An idle bar returns its zero vector here, before its null nodes could be handed to the
    // inertia helper.
    if (Lo == 0.0)
        return P;
    if (rho != 0.0)
        addBarInertiaForces(P, theNodes, 0.5 * rho * Lo, dimension, numDOF);
    // All four factors at zero means no damping, and the extra evaluation is skipped.
    if (alphaM != 0.0 || betaK != 0.0 || betaK0 != 0.0 || betaKc != 0.0) {
        const Vector &damp = getDampingForces();  // formed in the base pools
        P.addVector(1.0, damp, 1.0);
    }
    return P;
}

// No record: the element cannot be sent, nor rebuilt on the other side.
int CorotTrussSection::sendSelf(int, Channel &theChannel) {
    return theChannel.refuseRecord("element", getTag(), classTypeName(), "it has no record");
}

// The counterpart of the refusal above: it fails at once and leaves the element and channel
// untouched.
int CorotTrussSection::recvSelf(int, Channel &, FEM_ObjectBroker &) { return -1; }

void CorotTrussSection::Print(TVL_Stream &s, int flag) {
    s << "\nCorotTrussSection, tag: " << getTag() << "\n";
    s << "\tConnected Nodes: " << connectedExternalNodes(0) << " " << connectedExternalNodes(1) << " \n";
    s << "\tUndeformed Length: " << geometry.getLo() << "\n";
    s << "\tCurrent Length: " << geometry.getLn() << "\n";
    s << "\tMass Density/Length: " << rho << "\n";
    s << "\tRotation matrix: " << "\n";
    if (theSection != nullptr) {
        s << "\tSection, tag: " << theSection->getTag() << "\n";
        theSection->Print(s, flag);
    }
}

Response *CorotTrussSection::setResponse(const char **argv, int argc, TVL_Stream &output) {
    Response *theResponse = nullptr;
    output.tag("ElementOutput");
    output.attr("eleType", "Truss");
    output.attr("eleTag", getTag());
    output.attr("node1", connectedExternalNodes(0));
    output.attr("node2", connectedExternalNodes(1));
    if (argc > 0) {
        const char *w = argv[0];
        // The null entry ends the list, so a new word has to be inserted before it.
        static const char *const axialWords[] = {"axialForce", "basicForce", "basicForces", nullptr};
        theResponse = setBarResponse(this, w, output, numDOF, axialWords);
        // The section is asked only when no bar word matched. It sees the arguments after
        // "section", so "section force" arrives as "force".
        if (theResponse == nullptr && strcmp(w, "section") == 0 && theSection != nullptr) {
            theResponse = theSection->setResponse(argv + 1, argc - 1, output);
        }
    }
    output.endTag();
    return theResponse;
}

int CorotTrussSection::getResponse(int responseID, Information &eleInfo) {
    const double Lo = geometry.getLo();
    switch (responseID) {
    case 1:
        return eleInfo.setVector(getResistingForce());
    case 2:
        // The length test comes first so that an idle bar, which may have no section, reports 0.
        return eleInfo.setDouble(Lo == 0.0 ? 0.0 : sectionAxialSum(*theSection, theSection->getStressResultant()));
    case 3:
        // Elongation from the nodes' present trial displacements: a strain of 0.02 on a length of
        // 4 gives 0.08. The call also moves the stored chord to those displacements, even if
        // update() has not run for them.
        return eleInfo.setDouble(Lo == 0.0 ? 0.0 : Lo * computeStrain());
    default:
        return -1;
    }
}

// Whatever the mode: one line between the displaced end points.
int CorotTrussSection::drawSelf(Renderer &theRenderer, int, float fact) {
    // Ln is 0 for an idle bar, whose nodes are null, and for a chord shrunk to a point; neither
    // has a line to draw.
    if (geometry.getLn() == 0.0) return 0;
    return LineElementDrawing::draw(theRenderer, theNodes[0], theNodes[1], 0, fact, dimension);
}

int CorotTrussSection::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc < 1 || theSection == nullptr)
        return -1;
    // A word containing "section" is dropped and must be followed by at least one more. Other
    // words are forwarded unchanged; the element registers no parameter of its own.
    if (std::strstr(argv[0], "section") != nullptr)
        return argc < 2 ? -1 : theSection->setParameter(argv + 1, argc - 1, param);
    return theSection->setParameter(argv, argc, param);
}

const Vector &CorotTrussSection::getResistingForceSensitivity(int gradIndex) {
    Vector &P = *theVector;
    if (geometry.getLo() == 0.0 || theSection == nullptr) {
        P.Zero();
        return P;
    }
    // The force derivative comes from the section alone, with no separate area term as in the
    // material-based bar. The applied loads in theLoad are not part of it.
    geometry.formForce(P, sectionAxialSum(*theSection, theSection->getStressResultantSensitivity(gradIndex, true)));
    return P;
}

int CorotTrussSection::commitGradient(int gradIndex, int numGrads) {
    if (geometry.getLo() == 0.0 || theSection == nullptr)
        return -1;
    // The strain derivative is taken on the stored chord, so geometry must still describe the
    // state being committed, and the nodes must already hold their displacement derivatives for
    // gradIndex.
    commitSectionAxialSensitivity(*theSection, geometry.strainSensitivity(theNodes, gradIndex), gradIndex, numGrads);
    return 0;
}

// The element is recorded before its section, and a missing section simply ends the walk.
void CorotTrussSection::auditSensitivity(SensitivityAudit &audit) {
    audit.reach(this);
    if (theSection != nullptr)
        theSection->auditSensitivity(audit);
}
