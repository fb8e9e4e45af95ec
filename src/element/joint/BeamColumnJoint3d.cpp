/*
 * Places the plane joint in space: nodal displacements of 24 dofs are projected on the panel's own
 * axes, the core solves the resulting 12-dof problem, and force and stiffness are turned back to
 * global directions. setDomain builds the axes and the core's geometry, and the projection and
 * both back-transformations depend on them. Trial and committed displacements are stored in global
 * directions and projected at each update, while the four internal ones belong to the core and
 * need no transformation.
 */
#include "element/joint/BeamColumnJoint3d.h"
#include "core/InputRefusal.h"

#include <cmath>
#include <cstring>

#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "element/joint/BeamColumnJoint2d.h"
#include "material/uniaxial/UniaxialMaterial.h"
#include "recorder/ElementResponse.h"

namespace {
double length3(const double v[3]) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }
}  // namespace

BeamColumnJoint3d::BeamColumnJoint3d(int tag, int n1, int n2, int n3, int n4, UniaxialMaterial *const mats[13],
                                     double hFactor, double wFactor)
    : Element(tag, 4445), nodeTags(4), nodePointers{nullptr, nullptr, nullptr, nullptr}, e1{}, e2{}, normal{},
      panelHeight(0), panelWidth(0), heightFactor(hFactor), widthFactor(wFactor), committedExt{}, committedInt{},
      trialExt{}, trialInt{}, condensedStiffness(24, 24), initialStiffness(24, 24), resistingForce(24),
      responseVector(4), valid(true), ready(false) {
    nodeTags(0) = n1;
    nodeTags(1) = n2;
    nodeTags(2) = n3;
    nodeTags(3) = n4;
    valid = core.setMaterials(mats);
}

BeamColumnJoint3d::~BeamColumnJoint3d() = default;

// Looks at the nodes and the two panel lengths without changing the element. The factors are not
// part of the test, as setDomain divides by the lengths alone.
int BeamColumnJoint3d::checkSetDomain(Domain *theDomain) {
    if (!valid)
        return -1;
    for (int i = 0; i < 4; i++) {
        Node *node = theDomain->getNode(nodeTags(i));
        if (node == nullptr) {
            InputRefusal::missing("BeamColumnJoint3d", getTag(), "node", nodeTags(i));
            return -1;
        }
        if (node->getDofCount() != 6 || node->getCoordinates().Size() != 3) {
            errorStream << "ERROR : BeamColumnJoint::setDomain -- number of DOF associated with the node incorrect\n";
            return -1;
        }
    }
    double a[3], b[3];
    const Vector &X1 = theDomain->getNode(nodeTags(0))->getCoordinates();
    const Vector &X2 = theDomain->getNode(nodeTags(1))->getCoordinates();
    const Vector &X3 = theDomain->getNode(nodeTags(2))->getCoordinates();
    const Vector &X4 = theDomain->getNode(nodeTags(3))->getCoordinates();
    for (int i = 0; i < 3; i++) {
        a[i] = X2(i) - X4(i);
        b[i] = X3(i) - X1(i);
    }
    if (length3(b) <= 1e-12 || length3(a) <= 1e-12) {
        errorStream << "ERROR : BeamColumnJoint::setDomain -- length or width not correct, division by zero occurs\n";
        return -1;
    }
    return 0;
}

void BeamColumnJoint3d::setDomain(Domain *theDomain) {
    // Stays false on every early return, so update and getInitialStiff leave the core alone until
    // the geometry is set.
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
    double a[3], b[3];
    for (int i = 0; i < 3; i++) {
        a[i] = X2(i) - X4(i);
        b[i] = X3(i) - X1(i);
    }
    panelWidth = length3(a);
    panelHeight = length3(b);
    for (int i = 0; i < 3; i++) {
        // The division needs the nonzero lengths that checkSetDomain has just confirmed. e1 points
        // from node 4 to node 2 and e2 from node 1 to node 3.
        e1[i] = a[i] / panelWidth;
        e2[i] = b[i] / panelHeight;
    }
    normal[0] = e1[1] * e2[2] - e1[2] * e2[1];
    normal[1] = e1[2] * e2[0] - e1[0] * e2[2];
    normal[2] = e1[0] * e2[1] - e1[1] * e2[0];
    const double b1 = widthFactor, a1 = heightFactor;
    // The order is the component order of beamColumnJointComponent: the bar slips of nodes 1 and 3
    // take the width factor, those of nodes 2 and 4 the height factor, and the interface shears
    // and the panel take 1. A change in the component order has to be made here too.
    const double scale[13] = {b1, b1, 1, a1, a1, 1, b1, b1, 1, a1, a1, 1, 1};
    // Full lengths and factors of 1 are passed because the scale array already carries the
    // factors; passing them in both places would apply them twice.
    core.setGeometry(panelHeight, panelWidth, panelHeight, panelWidth, 1.0, 1.0, scale);
    ready = true;
}

// Reduces the six dofs of each node to two translations in the panel and the rotation about its
// normal. With e1 = (1, 0, 0) and e2 = (0, 0, 1) the normal is (0, -1, 0), so displacements (a, b,
// c, ra, rb, rc) become (a, c, -rb); b, ra and rc do not strain the joint.
void BeamColumnJoint3d::toPlane(const double *g, double *p) const {
    for (int n = 0; n < 4; n++) {
        const double *u = g + 6 * n;
        p[3 * n] = e1[0] * u[0] + e1[1] * u[1] + e1[2] * u[2];
        p[3 * n + 1] = e2[0] * u[0] + e2[1] * u[1] + e2[2] * u[2];
        p[3 * n + 2] = normal[0] * u[3] + normal[1] * u[4] + normal[2] * u[5];
    }
}

// R = T^T R_in (each 3 x 6 node block of T has two translation rows and one rotation row).
void BeamColumnJoint3d::toGlobalForce(const double *R12) {
    // The rows are those of toPlane and must stay the same, or force and displacement would no
    // longer do the same work in both systems. The offset 3 sends the moment to the rotational
    // dofs. With the axes of the example in toPlane, a plane force (5, 7, 2) becomes 5 in x, 7 in
    // z and a moment of -2 about y.
    const double *rows[3] = {e1, e2, normal};
    const int offset[3] = {0, 0, 3};
    resistingForce.Zero();
    for (int n = 0; n < 4; n++)
        for (int r = 0; r < 3; r++)
            for (int c = 0; c < 3; c++)
                resistingForce(6 * n + offset[r] + c) += rows[r][c] * R12[3 * n + r];
}

// K = T^T Kc T, node block by node block.
void BeamColumnJoint3d::toGlobalStiffness(const double *Kc, Matrix &K) const {
    // Motions that toPlane drops get no stiffness from this element, so the model has to hold them
    // by other means.
    const double *rows[3] = {e1, e2, normal};
    const int offset[3] = {0, 0, 3};
    K.Zero();
    for (int m = 0; m < 4; m++)
        for (int r = 0; r < 3; r++)
            for (int n = 0; n < 4; n++)
                for (int s = 0; s < 3; s++) {
                    // Kc is stored column by column. For m = 1, r = 0, n = 2, s = 2 the row is 3
                    // and the column 8, so the index is 3 + 12 * 8 = 99, and the term spreads over
                    // rows 6 to 8 and columns 15 to 17 of K.
                    const double k = Kc[(3 * m + r) + 12 * (3 * n + s)];
                    if (k == 0.0)
                        continue;
                    for (int i = 0; i < 3; i++)
                        for (int j = 0; j < 3; j++)
                            K(6 * m + offset[r] + i, 6 * n + offset[s] + j) += rows[r][i] * k * rows[s][j];
                }
}

// Projects the committed displacements and the increment separately; the projection is linear, so
// their sum is the projected trial state.
int BeamColumnJoint3d::update() {
    if (!ready)
        return 0;
    for (int n = 0; n < 4; n++) {
        const Vector &u = nodePointers[n]->getTrialDisp();
        for (int i = 0; i < 6; i++)
            trialExt[6 * n + i] = u(i);
    }
    double increment[24], uExt[12], dExt[12], Kc[144], R[12];
    for (int i = 0; i < 24; i++)
        increment[i] = trialExt[i] - committedExt[i];
    toPlane(committedExt, uExt);
    toPlane(increment, dExt);
    // The internal displacements restart from the commit at each update, unlike the 2d joint,
    // which goes on from its last trial. Earlier trials of the step therefore do not affect the
    // starting guess.
    for (int i = 0; i < 4; i++)
        trialInt[i] = committedInt[i];
    const BeamColumnJointCore::Options options{true, true, true};
    const int result = core.solve(uExt, dExt, trialInt, options, Kc, R);
    // Done before the result is tested, so after a failed solve the getters return the values of
    // the last attempt.
    toGlobalForce(R);
    toGlobalStiffness(Kc, condensedStiffness);
    if (result != 0) {
        errorStream << "WARNING BeamColumnJoint3d::update() - element " << getTag()
                    << ": the internal displacements did not reach equilibrium in 1000 evaluations\n";
        return -1;
    }
    return 0;
}

const Matrix &BeamColumnJoint3d::getInitialStiff() {
    if (ready) {
        double Kc[144];
        // The core fills a 12 x 12 array, which needs the same transformation as the tangent; the
        // result is built anew at each call.
        core.initialStiffness(Kc);
        toGlobalStiffness(Kc, initialStiffness);
    }
    return initialStiffness;
}

const Matrix &BeamColumnJoint3d::getMass() {
    Matrix &m = poolMatrix();
    m.Zero();
    return m;
}

// Stores the global displacements that the next increment is measured from, and commits the core
// with them so that both describe the same state.
int BeamColumnJoint3d::commitState() {
    for (int i = 0; i < 24; i++)
        committedExt[i] = trialExt[i];
    for (int i = 0; i < 4; i++)
        committedInt[i] = trialInt[i];
    return core.commitState();
}

// The core goes back before update solves again, because the solve starts from the core's state.
// As update reads the nodes anew, they have to be reverted before this call. The value returned is
// the core's.
int BeamColumnJoint3d::revertToLastCommit() {
    const int result = core.revertToLastCommit();
    for (int i = 0; i < 24; i++)
        trialExt[i] = committedExt[i];
    for (int i = 0; i < 4; i++)
        trialInt[i] = committedInt[i];
    update();
    return result;
}

int BeamColumnJoint3d::revertToStart() {
    const int result = core.revertToStart();
    // Trial and committed values are cleared together, so the next increment is the full nodal
    // displacement.
    for (int i = 0; i < 24; i++)
        trialExt[i] = committedExt[i] = 0.0;
    for (int i = 0; i < 4; i++)
        trialInt[i] = committedInt[i] = 0.0;
    return result;
}

Response *BeamColumnJoint3d::setResponse(const char **argv, int argc, TVL_Stream &output) {
    if (argc < 1)
        return nullptr;
    const char *w = argv[0];
    // The words and component numbers are those of the 2d joint, so a recorder request reads the
    // same for both.
    const int component = beamColumnJointComponent(w);
    if (component >= 0)
        return core.material(component)->setResponse(argv + 1, argc - 1, output);
    // The external response has 24 entries, the global dofs of the four nodes and not their
    // projections.
    if (std::strcmp(w, "externalDisplacement") == 0 || std::strcmp(w, "externaldisplacement") == 0)
        return new ElementResponse(this, 1, Vector(24));
    if (std::strcmp(w, "internalDisplacement") == 0 || std::strcmp(w, "internaldisplacement") == 0)
        return new ElementResponse(this, 2, Vector(4));
    if (std::strcmp(w, "deformation") == 0 || std::strcmp(w, "Deformation") == 0)
        return new ElementResponse(this, 3, Vector(4));
    return nullptr;
}

int BeamColumnJoint3d::getResponse(int responseID, Information &eleInfo) {
    switch (responseID) {
    case 1:
        if (eleInfo.theVector != nullptr)
            for (int i = 0; i < 24; i++)
                (*eleInfo.theVector)(i) = trialExt[i];
        return 0;
    case 2:
        if (eleInfo.theVector != nullptr)
            for (int i = 0; i < 4; i++)
                (*eleInfo.theVector)(i) = trialInt[i];
        return 0;
    case 3: {
        // d starts at zero, which is what is reported while the element has no geometry. toPlane
        // fills the first 12 entries of u, and the internal displacements follow from index 12.
        double u[16], d[4] = {0, 0, 0, 0};
        toPlane(trialExt, u);
        for (int i = 0; i < 4; i++)
            u[12 + i] = trialInt[i];
        if (ready)
            core.jointDeformations(u, d);
        for (int i = 0; i < 4; i++)
            responseVector(i) = d[i];
        return eleInfo.setVector(responseVector);
    }
    default:
        return -1;
    }
}

void BeamColumnJoint3d::Print(TVL_Stream &s, int flag) {
    s << "Element: " << getTag() << " Type: Beam Column Joint " << "\n";
    for (int i = 0; i < 4; i++) {
        s << "Node :" << nodeTags(i);
        // A node pointer is null until setDomain has succeeded, and 0 dofs are printed for it.
        s << "DOF :" << (nodePointers[i] != nullptr ? nodePointers[i]->getDofCount() : 0);
    }
    s << "\nResisting Forces :" << resistingForce;
}

// The joint in a space model is not drawn: nothing, and -1.
int BeamColumnJoint3d::drawSelf(Renderer &, int, float) { return -1; }
