/*
 * Models a spatial joint as a block over six external nodes, with three springs acting on the last
 * three DOFs of a nine-DOF centre node. The constructor checks the nodes, copies the springs, adds
 * the centre node and ties the external nodes to it with six constraints; valid turns true just
 * when all of that succeeded. After that update() hands the centre node's DOFs 6 to 8 to the
 * springs as strains, and their tangents and stresses come back on element DOFs 42 to 44. Element
 * matrices and forces are returned from one shared work area.
 */
#include "element/joint/Joint3D.h"
#include "core/InputRefusal.h"

#include <cmath>
#include <cstring>

#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "element/LineElementDrawing.h"
#include "element/joint/MP_Joint3D.h"
#include "material/uniaxial/UniaxialMaterial.h"
#include "recorder/ElementResponse.h"
#include "renderer/Renderer.h"

namespace {
// Size 45 is six external nodes of 6 DOFs plus the 9 of the centre node, whose DOFs are therefore
// 36 to 44. All Joint3D elements share this storage, so a result has to be used or copied before
// the next call that fills the same member.
struct Joint3DWork {
    Matrix K{45, 45};
    Vector P{45};
};
Joint3DWork &work() {
    static Joint3DWork w;
    return w;
}

// Reads three coordinates of both points, which the constructor has checked by the time it calls
// this.
double distance(const Vector &a, const Vector &b) {
    return std::sqrt((a(0) - b(0)) * (a(0) - b(0)) + (a(1) - b(1)) * (a(1) - b(1)) + (a(2) - b(2)) * (a(2) - b(2)));
}
}  // namespace

// Each early return leaves valid false, so the caller has to ask isValid(). Node and geometry
// checks and the spring copies come before the first change to the Domain. The springs arrive by
// reference, so unlike in Joint2D none of them can be left out.
Joint3D::Joint3D(int tag, int nI, int nJ, int nK, int nL, int nM, int nN, int nC, UniaxialMaterial &springX,
                 UniaxialMaterial &springY, UniaxialMaterial &springZ, Domain *theDomain, int largeDisp)
    : Element(tag, 9903), springs{nullptr, nullptr, nullptr}, externalNodes(7), internalConstraints(6),
      nodes{nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}, valid(false) {
    const int tags[7] = {nI, nJ, nK, nL, nM, nN, nC};
    for (int i = 0; i < 7; i++)
        externalNodes(i) = tags[i];
    for (int i = 0; i < 6; i++)
        internalConstraints(i) = -1;
    if (theDomain == nullptr) {
        errorStream << "WARNING Joint3D(): Specified domain does not exist , Domain = 0\n";
        return;
    }
    for (int i = 0; i < 6; i++) {
        nodes[i] = theDomain->getNode(tags[i]);
        if (nodes[i] == nullptr) {
            InputRefusal::missing("Joint3D", getTag(), "node", tags[i]);
            return;
        }
    }
    for (int i = 0; i < 6; i++)
        if (nodes[i]->getCoordinates().Size() != 3) {
            errorStream << "WARNING Joint3D::setDomain(): has incorrect space dimension \n"
                        << "                                    space dimension not supported by Joint3D";
            return;
        }
    for (int i = 0; i < 6; i++)
        if (nodes[i]->getDofCount() != 6) {
            errorStream << "WARNING Joint3D::Joint3D: has incorrect degrees of freedom \n"
                        << "                                    DOF not supported by Joint3D";
            return;
        }
    double mid[3][3];
    for (int p = 0; p < 3; p++) {
        const Vector &Xa = nodes[2 * p]->getCoordinates();
        const Vector &Xb = nodes[2 * p + 1]->getCoordinates();
        if (distance(Xa, Xb) < 1e-12) {
            errorStream << "WARNING Joint3D::(): zero length\n";
            return;
        }
        for (int i = 0; i < 3; i++)
            mid[p][i] = 0.5 * (Xa(i) + Xb(i));
    }
    // The second and third midpoints are compared with the first. Midpoints (0, 0, 0) and (0, 0,
    // 0.01) are 0.01 apart, above the limit of 1e-6, so such a block is refused.
    for (int p = 1; p < 3; p++) {
        const double d = std::sqrt((mid[p][0] - mid[0][0]) * (mid[p][0] - mid[0][0]) +
                                   (mid[p][1] - mid[0][1]) * (mid[p][1] - mid[0][1]) +
                                   (mid[p][2] - mid[0][2]) * (mid[p][2] - mid[0][2]));
        if (d > 1e-6) {
            errorStream << "WARNING Joint3D::(): can not construct a shear block over external nodes\n"
                        << "check the coordinates\n";
            return;
        }
    }
    UniaxialMaterial *given[3] = {&springX, &springY, &springZ};
    for (int i = 0; i < 3; i++) {
        springs[i] = given[i]->getCopy();
        if (springs[i] == nullptr) {
            errorStream << "ERROR Joint3D::Joint3D(): Can not make copy of uniaxial materials, out of memory ";
            return;
        }
    }
    // Placed at the midpoint of I-J, which the test above has matched with the other two. The node
    // is added first because the constraints are given its tag.
    if (!internals.addInternalNode(theDomain, new Node(nC, 9, mid[0][0], mid[0][1], mid[0][2]))) {
        errorStream << "Joint3D::Joint3D - unable to add internal nodeto domain\n";
        return;
    }
    nodes[6] = theDomain->getNode(nC);
    // (rotation node, rotDOF, displacement node, dispDOF) of each external node
    const int rotNode[6] = {nN, nN, nJ, nJ, nL, nL};
    // Through both pairs of tables J goes with DOF 6 of C, L with DOF 7 and N with DOF 8, and a
    // node pair uses the two axes other than its own. For K and L that is J with DOF 6 for the
    // rotation and N with DOF 8 for the displacement. The four arrays are read at the same index,
    // so they have to be changed together.
    const int rotDOF[6] = {8, 8, 6, 6, 7, 7};
    const int dispNode[6] = {nL, nL, nN, nN, nJ, nJ};
    const int dispDOF[6] = {7, 7, 8, 8, 6, 6};
    for (int i = 0; i < 6; i++) {
        MP_Joint3D *mp = new MP_Joint3D(theDomain, nC, tags[i], rotNode[i], rotDOF[i], dispNode[i], dispDOF[i], largeDisp);
        int result;
        // A constraint that is not valid never reaches internals and is deleted here; the negative
        // result then stops the construction.
        if (!mp->isValid()) {
            delete mp;
            result = -1;
        } else {
            result = internals.addConstraint(theDomain, mp);
            if (result == -2)
                errorStream << "Joint3D::addMP_Joint - WARNING could not add equalDOF MP_Constraint to domain ";
        }
        if (result < 0) {
            errorStream << "WARNING Joint3D::Joint3D(): can not generate ForJoint MP at node " << i + 1 << "\n";
            return;
        }
        internalConstraints(i) = result;
    }
    valid = true;
}

Joint3D::~Joint3D() {
    internals.release();
    for (UniaxialMaterial *s : springs)
        delete s;
}

void Joint3D::setDomain(Domain *theDomain) {
    if (theDomain == nullptr) {
        // All seven pointers are dropped, so a later setDomain() looks the nodes up again by tag.
        for (Node *&n : nodes)
            n = nullptr;
        return;
    }
    DomainComponent::setDomain(theDomain);
    for (int i = 0; i < 7; i++)
        if (nodes[i] == nullptr)
            nodes[i] = theDomain->getNode(externalNodes(i));
}

int Joint3D::update() {
    // An incomplete joint returns success with its springs untouched. Past this test the three
    // springs exist, which is why the loop has no null check.
    if (!valid || nodes[6] == nullptr)
        return 0;
    const Vector &uC = nodes[6]->getTrialDisp();
    for (int i = 0; i < 3; i++) {
        // Spring i takes DOF 6 + i of C directly as its strain, not a difference of two rotations
        // as in Joint2D.
        const int result = springs[i]->setTrialStrain(uC(6 + i), 0.0);
        if (result != 0)
            return result;
    }
    return 0;
}

// The null test is for a joint whose construction stopped before its springs were copied. The
// first non-zero code ends the loop, with the springs before it already committed.
int Joint3D::commitState() {
    for (UniaxialMaterial *s : springs)
        if (s != nullptr) {
            const int result = s->commitState();
            if (result != 0)
                return result;
        }
    return 0;
}

int Joint3D::revertToLastCommit() {
    for (UniaxialMaterial *s : springs)
        if (s != nullptr) {
            const int result = s->revertToLastCommit();
            if (result != 0)
                return result;
        }
    return 0;
}

int Joint3D::revertToStart() {
    for (UniaxialMaterial *s : springs)
        if (s != nullptr) {
            const int result = s->revertToStart();
            if (result != 0)
                return result;
        }
    return 0;
}

const Matrix &Joint3D::formStiffness() {
    Matrix &K = work().K;
    K.Zero();
    // C starts at 36 and its spring DOFs at 36 + 6 = 42. Each spring has a diagonal entry of its
    // own and is coupled to no other, so the value is assigned instead of added.
    for (int i = 0; i < 3; i++)
        if (springs[i] != nullptr)
            K(42 + i, 42 + i) = springs[i]->getTangent();
    return K;
}

const Matrix &Joint3D::getTangentStiff() { return formStiffness(); }

// The same matrix as the tangent, from the springs' current tangents: a yielded spring enters with
// its yielded stiffness.
const Matrix &Joint3D::getInitialStiff() { return formStiffness(); }

// Clears the K that formStiffness() also uses, so a tangent still held by reference reads as zero
// afterwards; getMass() does the same.
const Matrix &Joint3D::getDampMatrix() {
    work().K.Zero();
    return work().K;
}

const Matrix &Joint3D::getMass() {
    work().K.Zero();
    return work().K;
}

const Vector &Joint3D::getResistingForce() {
    Vector &P = work().P;
    P.Zero();
    // The positions match those in formStiffness(). The other 42 entries stay zero, because the
    // external nodes are tied in through the constraints and not through this vector.
    for (int i = 0; i < 3; i++)
        if (springs[i] != nullptr)
            P(42 + i) = springs[i]->getStress();
    return P;
}

void Joint3D::Print(TVL_Stream &s, int flag) {
    s << "\nElement: " << getTag() << " type: Joint3D iNode: " << externalNodes(0) << " jNode: " << externalNodes(1)
      << "\n";
    s << " kNode: " << externalNodes(2) << " lNode: " << externalNodes(3) << "\n";
    s << " mNode: " << externalNodes(4) << " nNode: " << externalNodes(5) << "\n";
    s << " Internal node: " << externalNodes(6) << "\n";
}

// The numbers have to match the cases of getResponse(), and the sizes what it writes: 6 for
// deformations followed by stresses, 9 for the DOFs of C. An invalid joint gets nullptr, so no
// response object is made for one that lacks springs or nodes.
Response *Joint3D::setResponse(const char **argv, int argc, TVL_Stream &output) {
    if (argc < 1 || !valid)
        return nullptr;
    auto is = [&](const char *w) { return std::strcmp(argv[0], w) == 0; };
    if (is("node") || is("internalNode"))
        return new ElementResponse(this, 1, Vector(9));
    if (is("size") || is("jointSize"))
        return new ElementResponse(this, 2, Vector(3));
    if (is("moment") || is("moments") || is("force") || is("forces"))
        return new ElementResponse(this, 3, Vector(3));
    if (is("defo") || is("deformations") || is("deformation"))
        return new ElementResponse(this, 4, Vector(3));
    if (is("defoANDforce") || is("deformationANDforce") || is("deformationsANDforces"))
        return new ElementResponse(this, 5, Vector(6));
    if (is("stiff") || is("stiffness"))
        return new ElementResponse(this, 6, Matrix(45, 45));
    if (is("plasticRotation") || is("plasticDeformation"))
        return new ElementResponse(this, 7, Vector(3));
    return nullptr;
}

int Joint3D::getResponse(int responseID, Information &eleInfo) {
    // The stiffness is stored through setMatrix() and so comes before the test on theVector.
    if (responseID == 6)
        return eleInfo.setMatrix(getTangentStiff());
    if (responseID < 1 || responseID > 7 || eleInfo.theVector == nullptr)
        return -1;
    Vector &out = *eleInfo.theVector;
    if (responseID == 1) {
        const Vector &uC = nodes[6]->getTrialDisp();
        for (int i = 0; i < 9; i++)
            out(i) = uC(i);
        return 0;
    }
    // Lengths of the axes I-J, K-L and M-N from committed displacements, whereas response 1
    // reports trial values.
    if (responseID == 2) {
        for (int p = 0; p < 3; p++) {
            Node *a = nodes[2 * p], *b = nodes[2 * p + 1];
            const Vector &Xa = a->getCoordinates(), &Xb = b->getCoordinates();
            const Vector &ua = a->getDisp(), &ub = b->getDisp();
            double sum = 0.0;
            for (int i = 0; i < 3; i++)
                sum += (Xb(i) + ub(i) - Xa(i) - ua(i)) * (Xb(i) + ub(i) - Xa(i) - ua(i));
            out(p) = std::sqrt(sum);
        }
        return 0;
    }
    // Springs are read without a null test, which relies on setResponse() having refused an
    // invalid joint.
    for (int i = 0; i < 3; i++) {
        const double strain = springs[i]->getStrain(), stress = springs[i]->getStress();
        switch (responseID) {
        case 3:
            out(i) = stress;
            break;
        case 4:
            out(i) = strain;
            break;
        case 5:
            out(i) = strain;
            out(i + 3) = stress;
            break;
        default: {
            const double k0 = springs[i]->getInitialTangent();
            // Strain less its elastic part: strain 0.02, stress 30 and k0 = 6000 give 0.02 - 0.005
            // = 0.015. A zero initial tangent yields 0 instead of a division by zero.
            out(i) = k0 != 0.0 ? strain - stress / k0 : 0.0;
        }
        }
    }
    return 0;
}

// The deformed block: P = X + fact u_committed of I to N, whatever the mode; the axes I-J, K-L
// and M-N, then the twelve edges of the box with the corners P_I +- b/2 +- c/2 and
// P_J +- b/2 +- c/2 (b = P_L - P_K, c = P_N - P_M): the face around I, the face around J and the
// four edges between them.
int Joint3D::drawSelf(Renderer &theRenderer, int, float fact) {
    static Vector P[6] = {Vector(3), Vector(3), Vector(3), Vector(3), Vector(3), Vector(3)};
    static Vector corner[8] = {Vector(3), Vector(3), Vector(3), Vector(3),
                               Vector(3), Vector(3), Vector(3), Vector(3)};
    for (int n = 0; n < 6; n++) {
        // Returns before the first line is drawn, so a joint without its nodes shows nothing and
        // still reports success.
        if (nodes[n] == nullptr) return 0;
        LineElementDrawing::place(nodes[n], 0, fact, 3, P[n]);
    }
    for (int n = 0; n < 6; n += 2) theRenderer.drawLine(P[n], P[n + 1], 1.0f, 1.0f, 1, 1);
    // corner 4 e + q of end e (0 at I, 1 at J) takes the signs (sb, sc) of q = 0..3 around the face
    static const double sb[4] = {-0.5, 0.5, 0.5, -0.5}, sc[4] = {-0.5, -0.5, 0.5, 0.5};
    // With I (-1, 0, 0), K (0, -1, 0), L (0, 1, 0), M (0, 0, -1) and N (0, 0, 1), b = (0, 2, 0)
    // and c = (0, 0, 2), so corner 0 is (-1, -1, -1) and corner 2 is (-1, 1, 1). The sign order
    // goes round the face, so consecutive corners share an edge.
    for (int e = 0; e < 2; e++)
        for (int q = 0; q < 4; q++)
            for (int k = 0; k < 3; k++)
                corner[4 * e + q](k) = P[e](k) + sb[q] * (P[3](k) - P[2](k)) + sc[q] * (P[5](k) - P[4](k));
    // A pass draws one edge of the face at I, the matching edge at J and the edge between the two
    // faces, which makes 4 x 3 = 12 without repeats.
    for (int q = 0; q < 4; q++) {
        theRenderer.drawLine(corner[q], corner[(q + 1) % 4], 1.0f, 1.0f, 1, 1);
        theRenderer.drawLine(corner[4 + q], corner[4 + (q + 1) % 4], 1.0f, 1.0f, 1, 1);
        theRenderer.drawLine(corner[q], corner[4 + q], 1.0f, 1.0f, 1, 1);
    }
    return 0;
}
