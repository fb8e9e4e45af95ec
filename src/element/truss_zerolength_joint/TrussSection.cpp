/*
 * Models a two-node axial bar whose force and stiffness come from a section object that the bar
 * copies and owns. Linking to a domain finds the nodes, fixes the length and direction cosines and
 * selects work storage for the DOF count. After that, an update turns the nodal trial
 * displacements into one axial strain for the section, and the force and stiffness methods read
 * the section back and spread the result over both ends. L == 0 marks a bar that is not linked,
 * and the strain, force and stiffness methods test it before touching nodes or section. Returned
 * matrices and vectors lie in storage shared by bars with the same DOF count, so a caller must use
 * or copy one before asking another bar.
 */
#include "element/truss_zerolength_joint/TrussSection.h"
#include "core/InputRefusal.h"
#include "element/LineElementDrawing.h"
#include "renderer/Renderer.h"
#include "element/truss_zerolength_joint/BarElementSupport.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/RecordChecks.h"
#include "core/SensitivityAudit.h"
#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "material/section/SectionForceDeformation.h"

namespace {
// Class-wide work objects by element DOF count 2, 4, 6, 12.
struct TrussSectionWork {
    // One matrix and one vector per size serve the whole class, so an element holds pointers to
    // them and no matrix of its own.
    Matrix K2{2, 2}, K4{4, 4}, K6{6, 6}, K12{12, 12};
    Vector P2{2}, P4{4}, P6{6}, P12{12};
    // The last branch takes any other n, so a caller must pass one of the four supported counts:
    // matrix(0) would return the 12 by 12 object.
    Matrix &matrix(int n) { return n == 2 ? K2 : n == 4 ? K4 : n == 6 ? K6 : K12; }
    Vector &vector(int n) { return n == 2 ? P2 : n == 4 ? P4 : n == 6 ? P6 : P12; }
};
// A function-local static is built on the first call, so its use does not depend on the order in
// which static objects of other source files are built.
TrussSectionWork &work() {
    static TrussSectionWork w;
    return w;
}

// element DOF count for (dimension, node ndf), 0 when unsupported
int dofCountFor(int dimension, int ndf) {
    if (dimension == 1 && ndf == 1)
        return 2;
    if (dimension == 2 && ndf == 2)
        return 4;
    // A plane node with a rotation and a spatial node without one both give 6 DOFs, so the count
    // alone does not tell where the translations lie. This is why the bar helpers below receive
    // the dimension as well as numDOF.
    if ((dimension == 2 && ndf == 3) || (dimension == 3 && ndf == 3))
        return 6;
    if (dimension == 3 && ndf == 6)
        return 12;
    return 0;
}

// One axial code among the section's responses is enough; its position does not matter, since the
// order of the codes is the section's choice.
bool hasAxialCode(SectionForceDeformation &s) {
    const ID &code = s.getType();
    for (int i = 0; i < code.Size(); i++)
        if (code(i) == SECTION_RESPONSE_P)
            return true;
    return false;
}
}  // namespace

// The nodes are known by tag alone at this stage. L stays 0 and the work pointers stay null until
// setDomain has run.
TrussSection::TrussSection(int tag, int dim, int Nd1, int Nd2, SectionForceDeformation &section, double r,
                           int damp)
    : Element(tag, 4005), connectedExternalNodes(2), dimension(dim), numDOF(0), theLoad(nullptr),
      theMatrix(nullptr), theVector(nullptr), L(0.0), rho(r), doRayleighDamping(damp), initialDisp(nullptr), startDispRead(false),
      theSection(nullptr) {
    connectedExternalNodes(0) = Nd1;
    connectedExternalNodes(1) = Nd2;
    theNodes[0] = theNodes[1] = nullptr;
    cosX[0] = cosX[1] = cosX[2] = 0.0;
    // The bar works on its own copy, so bars built from the same section object do not share one
    // trial state. The destructor deletes the copy.
    theSection = section.getCopy();
    if (theSection == nullptr) {
        // The tag is read from the caller's section because there is no copy to ask. The early
        // return leaves sectionDeformation unsized, and setDomain later takes its fallback when it
        // sees the null section.
        errorStream << "FATAL TrussSection::TrussSection - failed to get a copy of material " << section.getTag()
                    << "\n";
        return;
    }
    sectionDeformation.resize(theSection->getOrder());
    sectionDeformation.Zero();
    if (!hasAxialCode(*theSection))
        errorStream << "TrussSection::TrussSection - section does not provide axial response\n";
}

// Builds an empty bar for the broker; recvSelf then supplies tag, dimension, nodes and section.
TrussSection::TrussSection()
    : Element(0, 4005), connectedExternalNodes(2), dimension(0), numDOF(0), theLoad(nullptr), theMatrix(nullptr),
      theVector(nullptr), L(0.0), rho(0.0), doRayleighDamping(0), initialDisp(nullptr), startDispRead(false), theSection(nullptr) {
    theNodes[0] = theNodes[1] = nullptr;
    cosX[0] = cosX[1] = cosX[2] = 0.0;
}

// theMatrix and theVector are not deleted here because they point into the shared work object.
TrussSection::~TrussSection() {
    delete theSection;
    delete theLoad;
    delete[] initialDisp;
}

// Runs the same tests that setDomain relies on but stores nothing, so it can be asked before the
// bar is added to the model.
int TrussSection::checkSetDomain(Domain *theDomain) {
    Node *end1 = theDomain->getNode(connectedExternalNodes(0));
    Node *end2 = theDomain->getNode(connectedExternalNodes(1));
    if (end1 == nullptr || end2 == nullptr) {
        // Names one missing node per call: the second if the first was found, otherwise the first,
        // also when both are missing.
        InputRefusal::missing("TrussSection", getTag(), "node", end1 != nullptr ? connectedExternalNodes(1) : connectedExternalNodes(0));
        return -1;
    }
    const int dofNd1 = end1->getDofCount();
    const int dofNd2 = end2->getDofCount();
    if (dofNd1 != dofNd2) {
        errorStream << "WARNING TrussSection::setDomain(): nodes " << connectedExternalNodes(0) << " and "
                    << connectedExternalNodes(1) << "have differing dof at ends for truss " << getTag() << "\n";
        return -1;
    }
    if (dofCountFor(dimension, dofNd1) == 0) {
        errorStream << "WARNING TrussSection::setDomain cannot handle " << dofNd1 << " dofs at nodes in "
                    << dimension << " d problem\n";
        return -1;
    }
    const Vector &x1 = end1->getCoordinates();
    const Vector &x2 = end2->getCoordinates();
    const Vector &d1 = end1->getDisp();
    const Vector &d2 = end2->getDisp();
    double sum = 0.0;
    for (int i = 0; i < dimension; i++) {
        // The length tested includes the current nodal displacements, so two nodes at the same
        // coordinates pass once they are displaced apart. With equal coordinates and d2 - d1 = 0.5
        // along x, sum is 0.25.
        const double dx = x2(i) - x1(i) + d2(i) - d1(i);
        sum += dx * dx;
    }
    if (sum == 0.0) {
        errorStream << "WARNING TrussSection::setDomain() - truss " << getTag() << " has zero length\n";
        return -1;
    }
    return 0;
}

void TrussSection::setDomain(Domain *theDomain) {
    // Unlinking clears the nodes and the length but keeps the DOF count, the work pointers and the
    // start offsets.
    if (theDomain == nullptr) {
        theNodes[0] = theNodes[1] = nullptr;
        L = 0.0;
        return;
    }
    // every failure below leaves 2 DOFs, zero matrices and L = 0 (the parser refuses such bars first)
    auto fallback = [this]() {
        // The work pointers must be set even on failure, because the stiffness, mass and force
        // methods dereference them before or while handling L == 0.
        numDOF = 2;
        theMatrix = &work().matrix(2);
        theVector = &work().vector(2);
        L = 0.0;
    };
    if (theSection == nullptr) {
        fallback();
        return;
    }
    theNodes[0] = theDomain->getNode(connectedExternalNodes(0));
    theNodes[1] = theDomain->getNode(connectedExternalNodes(1));
    if (checkSetDomain(theDomain) != 0) {
        // The nodes go back to null as a pair, so no method sees a bar with one end.
        theNodes[0] = theNodes[1] = nullptr;
        fallback();
        return;
    }
    DomainComponent::setDomain(theDomain);
    // Reading one node is enough, since checkSetDomain has just confirmed that both have the same
    // DOF count and that it is supported.
    numDOF = dofCountFor(dimension, theNodes[0]->getDofCount());
    theMatrix = &work().matrix(numDOF);
    theVector = &work().vector(numDOF);

    const Vector &end1Crd = theNodes[0]->getCoordinates();
    const Vector &end2Crd = theNodes[1]->getCoordinates();
    // Components beyond the dimension stay zero, which lets one formula give the length in 1, 2
    // and 3 dimensions.
    double dx[3] = {0.0, 0.0, 0.0};
    for (int i = 0; i < dimension; i++)
        dx[i] = end2Crd(i) - end1Crd(i);
    if (!startDispRead) {
        // the displaced position when the bar joins the model is its unstrained state; a later
        // re-link (a node-coordinate parameter update) redoes only the geometry
        startDispRead = true;
        const Vector &d1 = theNodes[0]->getDisp();
        const Vector &d2 = theNodes[1]->getDisp();
        bool moved = false;
        for (int i = 0; i < dimension; i++)
            moved = moved || d2(i) - d1(i) != 0.0;
        if (moved) {
            // The array is made only when some component differs. A null pointer therefore means
            // no offset, and the strain, the record and the sensitivity audit all test it that
            // way.
            initialDisp = new double[dimension];
            for (int i = 0; i < dimension; i++)
                initialDisp[i] = d2(i) - d1(i);
        }
    }
    // The offsets enter the geometry on every link, not just the first, so a re-link measures the
    // bar from the same displaced reference. Nodes 3 apart along x with a start offset of (0, 4)
    // give dx = (3, 4), L = 5 and cosines 0.6 and 0.8.
    if (initialDisp != nullptr)
        for (int i = 0; i < dimension; i++)
            dx[i] += initialDisp[i];
    L = std::sqrt(dx[0] * dx[0] + dx[1] * dx[1] + dx[2] * dx[2]);
    for (int i = 0; i < dimension; i++)
        cosX[i] = dx[i] / L;
    // A re-link with the same DOF count keeps the vector and the loads already summed in it; a
    // change of size starts again with a new one.
    if (theLoad == nullptr || theLoad->Size() != numDOF) {
        delete theLoad;
        theLoad = new Vector(numDOF);
    }
    // Runs last because it needs L, cosX and the offsets that were just set.
    update();
}

// Projects the relative end displacement on the fixed direction cosines, so the strain is linear
// in the displacements and the bar's rotation does not enter. With cosines (0.6, 0.8), L = 5 and
// du = (0.05, 0), the elongation is 0.03 and the strain 0.006.
double TrussSection::computeStrain() const {
    if (L == 0.0)
        return 0.0;
    const Vector &disp1 = theNodes[0]->getTrialDisp();
    const Vector &disp2 = theNodes[1]->getTrialDisp();
    double dLength = 0.0;
    for (int i = 0; i < dimension; i++) {
        double du = disp2(i) - disp1(i);
        // Taking the start offset away makes the strain zero in the position in which the bar
        // joined the model.
        if (initialDisp != nullptr)
            du -= initialDisp[i];
        dLength += du * cosX[i];
    }
    return dLength / L;
}

// Reads the section in its present trial state and sets no strain, so the force is as recent as
// the last update.
double TrussSection::axialForce() {
    if (L == 0.0)
        return 0.0;
    return sectionAxialSum(*theSection, theSection->getStressResultant());
}

int TrussSection::commitState() {
    int retVal = Element::commitState();
    if (retVal != 0)
        errorStream << "TrussSection::commitState () - failed in base class";
    return theSection->commitState();
}

// The section carries the history, so it alone is reverted; the geometry and the start offsets
// stay as they are.
int TrussSection::revertToLastCommit() { return theSection->revertToLastCommit(); }

int TrussSection::revertToStart() { return theSection->revertToStart(); }

// The section must see the new strain before force or tangent are asked for, since those methods
// do not recompute it.
int TrussSection::update() {
    if (L == 0.0)
        return -1;
    setSectionAxialDeformation(*theSection, computeStrain(), sectionDeformation);
    return theSection->setTrialSectionDeformation(sectionDeformation);
}

// k is already EA / L. The matrix still holds whatever was last formed in the shared storage, so
// it is cleared before the bar's terms are added.
void TrussSection::fillStiffness(Matrix &K, double k) const {
    K.Zero();
    addBarStiffness(K, cosX, k, dimension, numDOF);
}

const Matrix &TrussSection::getTangentStiff() {
    if (L == 0.0) {
        theMatrix->Zero();
        return *theMatrix;
    }
    // With EA = 1000, L = 5 and cosines (0.6, 0.8), k is 200 and the block of the first node is
    // [72 96; 96 128].
    fillStiffness(*theMatrix, sectionAxialStiffness(*theSection, theSection->getSectionTangent()) / L);
    return *theMatrix;
}

const Matrix &TrussSection::getInitialStiff() {
    if (L == 0.0) {
        theMatrix->Zero();
        return *theMatrix;
    }
    // Overwrites the same matrix that getTangentStiff returns, so the two results of one bar
    // cannot be held by reference at the same time.
    fillStiffness(*theMatrix, sectionAxialStiffness(*theSection, theSection->getInitialTangent()) / L);
    return *theMatrix;
}

const Matrix &TrussSection::getDampMatrix() {
    if (doRayleighDamping == 1)
        return Element::getDampMatrix();
    theMatrix->Zero();
    return *theMatrix;
}

const Matrix &TrussSection::getMass() {
    // Passing a zero end mass covers both the unlinked bar and the massless one. With rho = 2 per
    // length and L = 5, each end gets a mass of 5.
    formBarLumpedMass(*theMatrix, L != 0.0 && rho != 0.0 ? 0.5 * rho * L : 0.0, dimension, numDOF);
    return *theMatrix;
}

void TrussSection::clearLoads() {
    // theLoad does not exist before the first successful setDomain.
    if (theLoad != nullptr)
        theLoad->Zero();
}

int TrussSection::addLoad(ElementalLoad *, double) {
    errorStream << "TrussSection::addLoad - load type unknown for truss with tag: " << getTag() << "\n";
    return -1;
}

int TrussSection::addInertiaLoadToUnbalance(const Vector &accel) {
    if (L == 0.0 || rho == 0.0)
        return 0;
    // theLoad needs no null test here: L differs from zero only after setDomain has run to its
    // end, and that allocates the vector.
    addBarInertiaLoad(*theLoad, theNodes, accel, 0.5 * rho * L, dimension, numDOF);
    return 0;
}

const Vector &TrussSection::getResistingForce() {
    Vector &P = *theVector;
    P.Zero();
    if (L == 0.0)
        return P;
    const double N = axialForce();
    setBarEndForces(P, cosX, N, dimension, numDOF);
    // Subtracts the loads gathered by addInertiaLoadToUnbalance, so the result is the internal
    // force minus the applied load.
    P.addVector(1.0, *theLoad, -1.0);
    return P;
}

const Vector &TrussSection::getResistingForceIncInertia() {
    // The call fills the shared vector and its return value is not needed; the inertia and damping
    // terms below are added onto the same vector.
    getResistingForce();
    Vector &P = *theVector;
    if (L == 0.0)
        return P;
    if (rho != 0.0)
        addBarInertiaForces(P, theNodes, 0.5 * rho * L, dimension, numDOF);
    if (doRayleighDamping == 1 && (alphaM != 0.0 || betaK != 0.0 || betaK0 != 0.0 || betaKc != 0.0)) {
        const Vector &damp = getDampingForces();  // formed in the base pools
        P.addVector(1.0, damp, 1.0);
    }
    return P;
}

// Record: a Vector of 9 (tag, dimension, DOF count, rho, the section's class and database tags, the
// initial displacements) with the Rayleigh flag appended, the node tags, then the section's own.
int TrussSection::sendSelf(int commitTag, Channel &theChannel) {
    // The buffer is shared between calls, so it is cleared first; otherwise a bar without offsets
    // would send those of the bar before it.
    static Vector data(10);
    data.Zero();
    data(0) = getTag();
    data(1) = dimension;
    data(2) = numDOF;
    data(3) = rho;
    data(4) = theSection->getClassTag();
    int secDbTag = theSection->getDbTag();
    // A section without a database tag gets one from the channel, and it is kept for later
    // commits. A channel that returns 0 leaves the section as it was.
    if (secDbTag == 0) {
        secDbTag = theChannel.getDbTag();
        if (secDbTag != 0)
            theSection->setDbTag(secDbTag);
    }
    data(5) = secDbTag;
    if (initialDisp != nullptr)
        for (int i = 0; i < dimension && i < 3; i++)
            data(6 + i) = initialDisp[i];
    data(9) = doRayleighDamping;
    // The receiver reads in this same order: the vector, the node tags, then the section.
    if (theChannel.sendVector(getDbTag(), commitTag, data) < 0) {
        errorStream << "WARNING TrussSection::sendSelf() - " << getTag() << " failed to send Vector\n";
        return -1;
    }
    if (theChannel.sendID(getDbTag(), commitTag, connectedExternalNodes) < 0) {
        errorStream << "WARNING TrussSection::sendSelf() - " << getTag() << " failed to send ID\n";
        return -2;
    }
    if (theSection->sendSelf(commitTag, theChannel) < 0) {
        errorStream << "WARNING TrussSection::sendSelf() - " << getTag() << " failed to send its Section\n";
        return -3;
    }
    return 0;
}

// As for the Truss, the received reference state is final: the next setDomain reads none.
int TrussSection::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(10);
    if (theChannel.recvVector(getDbTag(), commitTag, data) < 0) {
        errorStream << "WARNING TrussSection::recvSelf() - failed to receive Vector\n";
        return -1;
    }
    int tag, dim, dofs, secClass, secDbTag;
    bool damped;
    // Everything is read into locals and checked before a member changes, so a rejected vector
    // leaves the bar as it was. The range 1 to 3 for the dimension also keeps the offset entries 6
    // to 6 + dim within the ten stored values.
    if (!RecordChecks::storedInt(data, 0, tag) || !RecordChecks::storedInt(data, 1, dim, 1, 3) ||
        !RecordChecks::storedInt(data, 2, dofs, 0, 12) || !RecordChecks::storedInts(data, 4, {&secClass, &secDbTag}) ||
        !RecordChecks::storedFlag(data, 9, damped)) {
        errorStream << "WARNING TrussSection::recvSelf() - failed to receive Vector\n";
        return -1;
    }
    double density;
    if (!RecordChecks::storedDoubles(data, "TrussSection", tag, {{3, &density, "rho"}}) ||
        !RecordChecks::finiteEntries(data, "TrussSection", tag, "initial displacement", 6, 6 + dim))
        return -1;
    setTag(tag);
    dimension = dim;
    numDOF = dofs;
    rho = density;
    doRayleighDamping = damped ? 1 : 0;
    delete[] initialDisp;
    initialDisp = nullptr;
    bool moved = false;
    // Zeros in the record stand for no offset, so the pointer stays null in that case, just as
    // setDomain would have left it.
    for (int i = 0; i < dimension; i++)
        moved = moved || data(6 + i) != 0.0;
    if (moved) {
        initialDisp = new double[dimension];
        for (int i = 0; i < dimension; i++)
            initialDisp[i] = data(6 + i);
    }
    startDispRead = true;
    if (theChannel.recvID(getDbTag(), commitTag, connectedExternalNodes) < 0) {
        errorStream << "WARNING TrussSection::recvSelf() - " << getTag() << " failed to receive ID\n";
        return -2;
    }
    // A section of the right class is reused and overwritten by its record; a different class
    // needs a blank one from the broker.
    if (theSection == nullptr || theSection->getClassTag() != secClass) {
        delete theSection;
        theSection = theBroker.getNewSection(secClass);
        if (theSection == nullptr) {
            errorStream << "WARNING TrussSection::recvSelf() - " << getTag() << " failed to get a blank Section of type "
                        << secClass << "\n";
            return -3;
        }
    }
    theSection->setDbTag(secDbTag);
    // the constructor's demand: a section with an axial response
    if (theSection->recvSelf(commitTag, theChannel, theBroker) < 0 || !hasAxialCode(*theSection)) {
        errorStream << "WARNING TrussSection::recvSelf() - " << getTag() << " failed to receive its Section\n";
        return -3;
    }
    // The section just received may have another order than the one before, so the deformation
    // vector is sized again.
    sectionDeformation.resize(theSection->getOrder());
    sectionDeformation.Zero();
    return 0;
}

void TrussSection::Print(TVL_Stream &s, int flag) {
    // the section is first brought to the strain of the current trial displacements, as update does
    double strain = 0.0, N = 0.0;
    if (L != 0.0 && theSection != nullptr) {
        update();
        strain = computeStrain();
        N = axialForce();
    }
    if (flag == 0) {
        s << "Element: " << getTag();
        s << " type: TrussSection  iNode: " << connectedExternalNodes(0);
        s << " jNode: " << connectedExternalNodes(1);
        s << " Mass density/length: " << rho;
        s << " \n\t strain: " << strain;
        s << " axial load: " << N;
        // theVector is null until setDomain has run. The printed end forces are rebuilt from N
        // alone, without subtracting theLoad, and they overwrite the shared vector.
        if (theVector != nullptr) {
            Vector &P = *theVector;
            P.Zero();
            setBarEndForces(P, cosX, N, dimension, numDOF);
            s << " \n\t unbalanced load: " << P;
        }
        s << " \t Section: ";
        if (theSection != nullptr)
            theSection->Print(s, 0);
        s << "\n";
    } else if (flag == 1) {
        s << getTag() << "  " << strain << "  " << N << "\n";
    }
}

Response *TrussSection::setResponse(const char **argv, int argc, TVL_Stream &output) {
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
        // The common bar words are tried first; the section is asked only if none of them matched.
        theResponse = setBarResponse(this, w, output, numDOF, axialWords);
        // atoi gives 0 for a word that is not a number, which separates the two forms: "section 1
        // force" passes on "force" from argv[2], and "section force" passes it on from argv[1].
        if (theResponse == nullptr && strcmp(w, "section") == 0 && theSection != nullptr) {
            // "section k words..." with a non-zero number k, or "section words..."
            if (argc > 1 && atoi(argv[1]) != 0)
                theResponse = theSection->setResponse(argv + 2, argc - 2, output);
            else
                theResponse = theSection->setResponse(argv + 1, argc - 1, output);
        }
    }
    output.endTag();
    return theResponse;
}

int TrussSection::getResponse(int responseID, Information &eleInfo) {
    switch (responseID) {
    case 1:
        return eleInfo.setVector(getResistingForce());
    case 2:
        return eleInfo.setDouble(axialForce());
    case 3:
        // The elongation is the strain times the length: a strain of 0.006 at L = 5 gives 0.03.
        return eleInfo.setDouble(L == 0.0 ? 0.0 : L * computeStrain());
    default:
        return -1;
    }
}

int TrussSection::setParameter(const char **argv, int argc, Parameter &param) {
    // At least one word must follow the first, because the rest is handed to the section. Any
    // first word that contains "section" is accepted.
    if (argc < 2 || strstr(argv[0], "section") == nullptr || theSection == nullptr)
        return -1;
    return theSection->setParameter(argv + 1, argc - 1, param);
}

// Mode 1 colours the bar by its axial force N, mode 2 by its strain (the current state, not
// updated); a negative mode draws that mode shape.
int TrussSection::drawSelf(Renderer &theRenderer, int displayMode, float fact) {
    if (L == 0.0 || theNodes[0] == nullptr || theNodes[1] == nullptr) return 0;
    if (displayMode == 1 || displayMode == 2) {
        // endPoints computes the two displaced ends that endI and endJ return below, so it has to
        // be called first.
        LineElementDrawing::endPoints(theNodes[0], theNodes[1], displayMode, fact, dimension);
        const double strain = theSection != nullptr ? computeStrain() : 0.0;
        const double N = theSection != nullptr ? axialForce() : 0.0;
        const float value = static_cast<float>(displayMode == 2 ? strain : N);
        return theRenderer.drawLine(LineElementDrawing::endI(), LineElementDrawing::endJ(), value, value, 1, 1);
    }
    if (displayMode < 0) return LineElementDrawing::draw(theRenderer, theNodes[0], theNodes[1], displayMode, fact, dimension);
    return 0;
}

const Vector &TrussSection::getResistingForceSensitivity(int gradIndex) {
    Vector &P = *theVector;
    P.Zero();
    if (L == 0.0 || theSection == nullptr)
        return P;
    // The derivative is taken with the strain held fixed; the part that comes through the
    // displacements is handed over later by commitGradient.
    const double dN = sectionAxialSum(*theSection, theSection->getStressResultantSensitivity(gradIndex, true));
    setBarEndForces(P, cosX, dN, dimension, numDOF);
    return P;
}

int TrussSection::commitGradient(int gradIndex, int numGrads) {
    if (L == 0.0 || theSection == nullptr)
        return -1;
    // L and cosX count as constants here, so this is the derivative of the strain through the
    // displacements alone. Nodal DOFs are numbered from 1 in getDispSensitivity but from 0 in
    // cosX.
    double de = 0.0;
    for (int i = 0; i < dimension; i++)
        de += (theNodes[1]->getDispSensitivity(i + 1, gradIndex) - theNodes[0]->getDispSensitivity(i + 1, gradIndex)) *
              cosX[i];
    de /= L;
    commitSectionAxialSensitivity(*theSection, de, gradIndex, numGrads);
    return 0;
}

void TrussSection::auditSensitivity(SensitivityAudit &audit) {
    audit.reach(this);
    if (theSection != nullptr)
        theSection->auditSensitivity(audit);
    // commitGradient has no term for the offsets, so a bar that took some is reported to the
    // audit.
    if (initialDisp != nullptr)
        audit.refuse(SensitivityAudit::name(this) +
                     " joined displaced nodes: the derivative of the offsets it took is not formed");
}
