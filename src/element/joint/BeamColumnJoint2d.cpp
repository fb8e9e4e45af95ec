/*
 * Connects a plane joint to the analysis: it gathers the 12 nodal displacements, lets the core
 * solve for the four internal ones, and keeps the condensed stiffness and force for the getters.
 * setDomain has to succeed before update does any work, because it sets the geometry of the core
 * and the ready flag. Displacements are kept as a trial and a committed set; commitState and the
 * two revert methods move both sets together with the state of the core, since each solve starts
 * from the committed displacements. Recorder words are turned into component numbers here, and the
 * 3d joint uses the same function.
 */
#include "element/joint/BeamColumnJoint2d.h"
#include "core/InputRefusal.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "element/LineElementDrawing.h"
#include "material/uniaxial/UniaxialMaterial.h"
#include "recorder/ElementResponse.h"
#include "renderer/Renderer.h"

// Rebuilds the accepted spellings for each component and compares them with the word, so the
// position in names is the component number. Components 0 to 11 come three to a node and 12 is the
// shear panel. The match is exact: for c = 4 the node is 4 / 3 + 1 = 2, and node2BarSlipT,
// node2BarslipT and Node2BarSlipT are accepted, while Node2BarslipT gives -1.
int beamColumnJointComponent(const char *word) {
    static const char *const names[13] = {"BarSlipL", "BarSlipR", "InterfaceShear", "BarSlipB", "BarSlipT",
                                          "InterfaceShear", "BarSlipL", "BarSlipR", "InterfaceShear",
                                          "BarSlipB", "BarSlipT", "InterfaceShear", nullptr};
    if (std::strcmp(word, "shearpanel") == 0 || std::strcmp(word, "shearPanel") == 0)
        return 12;
    char text[3][40];
    for (int c = 0; c < 12; c++) {
        const int node = c / 3 + 1;
        // node1BarSlipL, node1BarslipL, Node1BarSlipL (and the same for the interface shear: ...Interfaceshear)
        std::snprintf(text[0], sizeof(text[0]), "node%d%s", node, names[c]);
        std::snprintf(text[2], sizeof(text[2]), "Node%d%s", node, names[c]);
        std::snprintf(text[1], sizeof(text[1]), "node%d%s", node, names[c]);
        // A name holds either Slip or Shear, so one of the two searches finds nothing and the null
        // test skips it.
        char *lower = std::strstr(text[1], "Slip");
        if (lower != nullptr)
            lower[0] = 's';
        lower = std::strstr(text[1], "Shear");
        if (lower != nullptr)
            lower[0] = 's';
        for (auto &t : text)
            if (std::strcmp(word, t) == 0)
                return c;
    }
    return -1;
}

BeamColumnJoint2d::BeamColumnJoint2d(int tag, int n1, int n2, int n3, int n4, UniaxialMaterial *const mats[13],
                                     double hFactor, double wFactor)
    : Element(tag, 4444), nodeTags(4), nodePointers{nullptr, nullptr, nullptr, nullptr}, panelHeight(0),
      panelWidth(0), effectiveWidth(0), effectiveHeight(0), heightFactor(hFactor), widthFactor(wFactor),
      committedExt{}, committedInt{}, trialExt{}, trialInt{}, condensedStiffness(12, 12), initialStiffness(12, 12),
      resistingForce(12), responseVector(4), valid(true), ready(false) {
    nodeTags(0) = n1;
    nodeTags(1) = n2;
    nodeTags(2) = n3;
    nodeTags(3) = n4;
    valid = core.setMaterials(mats);
}

BeamColumnJoint2d::~BeamColumnJoint2d() = default;

// Reads from the Domain and changes no member, so it can be called before setDomain, which runs it
// again. A failed material copy returns -1 without a message because the constructor has reported
// it.
int BeamColumnJoint2d::checkSetDomain(Domain *theDomain) {
    if (!valid)
        return -1;
    for (int i = 0; i < 4; i++) {
        Node *node = theDomain->getNode(nodeTags(i));
        if (node == nullptr) {
            InputRefusal::missing("BeamColumnJoint2d", getTag(), "node", nodeTags(i));
            return -1;
        }
        if (node->getDofCount() != 3 || node->getCoordinates().Size() != 2) {
            errorStream << "ERROR : BeamColumnJoint::setDomain -- number of DOF associated with the node incorrect\n";
            return -1;
        }
    }
    // The loop above has shown that the four nodes exist and have two coordinates, so these
    // lookups and the indices 0 and 1 hold.
    const Vector &X1 = theDomain->getNode(nodeTags(0))->getCoordinates();
    const Vector &X2 = theDomain->getNode(nodeTags(1))->getCoordinates();
    const Vector &X3 = theDomain->getNode(nodeTags(2))->getCoordinates();
    const Vector &X4 = theDomain->getNode(nodeTags(3))->getCoordinates();
    const double H = std::hypot(X3(0) - X1(0), X3(1) - X1(1));
    const double W = std::hypot(X2(0) - X4(0), X2(1) - X4(1));
    // The products are tested as well as the lengths, so a zero or negative factor is refused too.
    // With H = 3 and heightFactor = 0.9 the effective height is 2.7.
    if (heightFactor * H <= 1e-12 || widthFactor * W <= 1e-12 || H <= 1e-12 || W <= 1e-12) {
        errorStream << "ERROR : BeamColumnJoint::setDomain -- length or width not correct, division by zero occurs\n";
        return -1;
    }
    return 0;
}

void BeamColumnJoint2d::setDomain(Domain *theDomain) {
    // Cleared first so that a refused Domain leaves the element inert: update then returns 0
    // without touching the core. The flag is set again after the last step, when pointers and
    // geometry are in place.
    ready = false;
    if (theDomain == nullptr) {
        errorStream << "ERROR : BeamColumnJoint::setDomain -- Domain is null\n";
        return;
    }
    if (checkSetDomain(theDomain) != 0)
        return;
    for (int i = 0; i < 4; i++)
        nodePointers[i] = theDomain->getNode(nodeTags(i));
    DomainComponent::setDomain(theDomain);
    const Vector &X1 = nodePointers[0]->getCoordinates();
    const Vector &X2 = nodePointers[1]->getCoordinates();
    const Vector &X3 = nodePointers[2]->getCoordinates();
    const Vector &X4 = nodePointers[3]->getCoordinates();
    panelHeight = std::hypot(X3(0) - X1(0), X3(1) - X1(1));
    panelWidth = std::hypot(X2(0) - X4(0), X2(1) - X4(1));
    effectiveHeight = heightFactor * panelHeight;
    effectiveWidth = widthFactor * panelWidth;
    // The factors enter here through the effective lengths, so the scale of each component stays
    // 1. The 3d joint does the reverse: it passes the full lengths and puts the factors in this
    // array.
    const double ones[13] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    core.setGeometry(panelHeight, panelWidth, effectiveHeight, effectiveWidth, heightFactor, widthFactor, ones);
    ready = true;
}

// External increment from the committed state, internal DOFs from the last trial.
int BeamColumnJoint2d::update() {
    if (!ready)
        return 0;
    double dExt[12];
    for (int n = 0; n < 4; n++) {
        const Vector &u = nodePointers[n]->getTrialDisp();
        for (int i = 0; i < 3; i++)
            trialExt[3 * n + i] = u(i);
    }
    // The increment runs from the last commit and not from the last trial, so repeated trials
    // within a step do not add up. A committed 0.010 followed by trials 0.012 and 0.011 gives
    // increments 0.002 and then 0.001.
    for (int i = 0; i < 12; i++)
        dExt[i] = trialExt[i] - committedExt[i];
    const BeamColumnJointCore::Options options{false, false, false};
    double R[12];
    // trialInt is both the starting guess and the result. The core writes the 144 stiffness terms
    // straight into the matrix from its first entry, so the matrix must stay 12 x 12 with
    // contiguous storage. Forces and stiffness are stored even when the solve fails; the -1 tells
    // the caller.
    const int result = core.solve(committedExt, dExt, trialInt, options, &condensedStiffness(0, 0), R);
    for (int i = 0; i < 12; i++)
        resistingForce(i) = R[i];
    if (result != 0) {
        errorStream << "WARNING BeamColumnJoint2d::update() - element " << getTag()
                    << ": the internal displacements did not reach equilibrium in 1000 evaluations\n";
        return -1;
    }
    return 0;
}

const Matrix &BeamColumnJoint2d::getInitialStiff() {
    if (ready)
        core.initialStiffness(&initialStiffness(0, 0));
    return initialStiffness;
}

const Matrix &BeamColumnJoint2d::getMass() {
    Matrix &m = poolMatrix();
    m.Zero();
    return m;
}

// Makes the trial displacements the base of the next increment. The core has to be committed in
// the same call, or its components would no longer match that base.
int BeamColumnJoint2d::commitState() {
    for (int i = 0; i < 12; i++)
        committedExt[i] = trialExt[i];
    for (int i = 0; i < 4; i++)
        committedInt[i] = trialInt[i];
    return core.commitState();
}

// Puts the core back first, then the displacements, and solves again so that force and stiffness
// belong to the restored state. When ready, update reads the nodes again and overwrites trialExt,
// so the nodes must be back at their committed displacements before this call.
int BeamColumnJoint2d::revertToLastCommit() {
    const int result = core.revertToLastCommit();
    for (int i = 0; i < 12; i++)
        trialExt[i] = committedExt[i];
    for (int i = 0; i < 4; i++)
        trialInt[i] = committedInt[i];
    update();
    return result;
}

int BeamColumnJoint2d::revertToStart() {
    const int result = core.revertToStart();
    for (int i = 0; i < 12; i++)
        trialExt[i] = committedExt[i] = 0.0;
    for (int i = 0; i < 4; i++)
        trialInt[i] = committedInt[i] = 0.0;
    return result;
}

Response *BeamColumnJoint2d::setResponse(const char **argv, int argc, TVL_Stream &output) {
    if (argc < 1)
        return nullptr;
    const char *w = argv[0];
    const int component = beamColumnJointComponent(w);
    // The component word is used up here; the material receives the remaining words and builds the
    // response itself.
    if (component >= 0)
        return core.material(component)->setResponse(argv + 1, argc - 1, output);
    // The numbers 1, 2 and 3 are the cases of getResponse, and the Vector lengths must match what
    // those cases write.
    if (std::strcmp(w, "externalDisplacement") == 0 || std::strcmp(w, "externaldisplacement") == 0)
        return new ElementResponse(this, 1, Vector(12));
    if (std::strcmp(w, "internalDisplacement") == 0 || std::strcmp(w, "internaldisplacement") == 0)
        return new ElementResponse(this, 2, Vector(4));
    if (std::strcmp(w, "deformation") == 0 || std::strcmp(w, "Deformation") == 0)
        return new ElementResponse(this, 3, Vector(4));
    return nullptr;
}

int BeamColumnJoint2d::getResponse(int responseID, Information &eleInfo) {
    switch (responseID) {
    case 1:
        if (eleInfo.theVector != nullptr)
            for (int i = 0; i < 12; i++)
                (*eleInfo.theVector)(i) = trialExt[i];
        return 0;
    case 2:
        if (eleInfo.theVector != nullptr)
            for (int i = 0; i < 4; i++)
                (*eleInfo.theVector)(i) = trialInt[i];
        return 0;
    case 3: {
        // The core takes the displacements as one array of 16, the 12 external ones first and the
        // 4 internal ones from index 12.
        double u[16], d[4];
        for (int i = 0; i < 12; i++)
            u[i] = trialExt[i];
        for (int i = 0; i < 4; i++)
            u[12 + i] = trialInt[i];
        if (ready)
            core.jointDeformations(u, d);
        // d is filled only when ready, so an element without geometry reports zeros.
        for (int i = 0; i < 4; i++)
            responseVector(i) = ready ? d[i] : 0.0;
        return eleInfo.setVector(responseVector);
    }
    default:
        return -1;
    }
}

void BeamColumnJoint2d::Print(TVL_Stream &s, int flag) {
    s << "Element: " << getTag() << " Type: Beam Column Joint " << "\n";
    for (int i = 0; i < 4; i++) {
        s << "Node :" << nodeTags(i);
        s << "DOF :" << (nodePointers[i] != nullptr ? nodePointers[i]->getDofCount() : 0);
    }
}

// The deformed panel, whatever the mode: p_n = X_n + fact u_committed (x, y); with the width
// V = p2 - p4 and the height U = p1 - p3, the corners c1 = p1 - V/2 and c2 = c1 + V on the side of
// node 1, c3 = p4 - U/2 and c4 = c3 + V on the side of node 3, joined c1-c2, c2-c4, c4-c3, c3-c1.
int BeamColumnJoint2d::drawSelf(Renderer &theRenderer, int, float fact) {
    // These buffers are static and so shared by all joints of this type; each call refills them
    // before drawing.
    static Vector p[4] = {Vector(3), Vector(3), Vector(3), Vector(3)};
    static Vector c[4] = {Vector(3), Vector(3), Vector(3), Vector(3)};
    for (int n = 0; n < 4; n++) {
        if (nodePointers[n] == nullptr) return 0;
        LineElementDrawing::place(nodePointers[n], 0, fact, 2, p[n]);
    }
    for (int k = 0; k < 3; k++) {
        const double V = p[1](k) - p[3](k), U = p[0](k) - p[2](k);
        // With p1 = (0, -1), p2 = (1, 0), p3 = (0, 1) and p4 = (-1, 0), V is (2, 0) and U is (0,
        // -2), which gives the corners (-1, -1), (1, -1), (-1, 1) and (1, 1).
        c[0](k) = p[0](k) - 0.5 * V;
        c[1](k) = c[0](k) + V;
        c[2](k) = p[3](k) - 0.5 * U;
        c[3](k) = c[2](k) + V;
    }
    theRenderer.drawLine(c[0], c[1], 1.0f, 1.0f, 1, 1);
    theRenderer.drawLine(c[1], c[3], 1.0f, 1.0f, 1, 1);
    theRenderer.drawLine(c[3], c[2], 1.0f, 1.0f, 1, 1);
    theRenderer.drawLine(c[2], c[0], 1.0f, 1.0f, 1, 1);
    return 0;
}
