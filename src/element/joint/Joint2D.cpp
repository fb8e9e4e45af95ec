/*
 * Models a plane beam-column joint as five rotational springs between four member ends and a
 * centre node of four DOFs. The constructor checks the geometry, copies the springs and adds the
 * centre node and four constraints to the Domain; a joint filled by recvSelf() takes on existing
 * ones when setDomain() runs. In an analysis update() turns nodal rotations into spring strains,
 * formStiffness() and formForce() gather tangents and moments back onto the 16 element DOFs, and
 * commitState() feeds the damage models. The valid flag tells whether the joint is complete, and
 * element matrices and forces are returned from one shared work area.
 */
#include "element/joint/Joint2D.h"
#include "core/InputRefusal.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/IntegerConversion.h"
#include "core/Matrix.h"
#include "core/SensitivityAudit.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "element/LineElementDrawing.h"
#include "element/joint/MP_Joint2D.h"
#include "material/damage/DamageModel.h"
#include "material/uniaxial/UniaxialMaterial.h"
#include "recorder/ElementResponse.h"
#include "renderer/Renderer.h"

namespace {
// One K and one P serve all Joint2D elements, so a returned reference holds its values just until
// the next call that fills the same member, on this joint or another. A caller that needs two such
// results at once has to copy the first.
struct Joint2DWork {
    Matrix K{16, 16};
    Vector P{16};
};
Joint2DWork &work() {
    static Joint2DWork w;
    return w;
}

// element DOF of each spring's external rotation and of the internal rotation it is measured against
const int springDOF[5] = {2, 5, 8, 11, 15};
const int internalDOF[5] = {15, 14, 15, 14, 14};

// Whether the external nodes I, J, K, L span a panel: plane nodes of three DOFs whose axes I-K and
// J-L have a length and a common midpoint (within 1e-6). Writes the reason when they do not.
bool panelFits(Node *const nodes[4]) {
    // Dimension and DOF count are tested first because the lines below read coordinates 0 and 1,
    // and the element takes the third DOF of an external node as its rotation.
    for (int i = 0; i < 4; i++)
        if (nodes[i]->getCoordinates().Size() != 2) {
            errorStream << "WARNING Joint2D::setDomain(): has incorrect space dimension \n"
                        << "                                    space dimension not supported by Joint2D";
            return false;
        }
    for (int i = 0; i < 4; i++)
        if (nodes[i]->getDofCount() != 3) {
            errorStream << "WARNING Joint2D::Joint2D: has incorrect degrees of freedom \n"
                        << "                                    DOF not supported by Joint2D";
            return false;
        }
    const Vector &XI = nodes[0]->getCoordinates();
    const Vector &XJ = nodes[1]->getCoordinates();
    const Vector &XK = nodes[2]->getCoordinates();
    const Vector &XL = nodes[3]->getCoordinates();
    // Lengths are tested before midpoints: two coincident nodes have a midpoint too, so a
    // collapsed axis could pass the second test.
    if (std::hypot(XK(0) - XI(0), XK(1) - XI(1)) < 1e-12 || std::hypot(XL(0) - XJ(0), XL(1) - XJ(1)) < 1e-12) {
        errorStream << "WARNING Joint2D::(): zero length\n";
        return false;
    }
    // With I (0, 0), K (4, 0), J (2, -1) and L (2, 1) both midpoints are (2, 0) and the panel is
    // accepted. Moving L to (2.2, 1) puts the second at (2.1, 0), 0.1 away, and the panel is
    // refused. The axes need not be perpendicular or equally long.
    const double mIK[2] = {0.5 * (XI(0) + XK(0)), 0.5 * (XI(1) + XK(1))};
    const double mJL[2] = {0.5 * (XJ(0) + XL(0)), 0.5 * (XJ(1) + XL(1))};
    if (std::hypot(mIK[0] - mJL[0], mIK[1] - mJL[1]) > 1e-6) {
        errorStream << "WARNING Joint2D::(): can not construct a paralelogram over external nodes\n";
        return false;
    }
    return true;
}
}  // namespace

// Stops at the first problem with valid still false, so the caller has to ask isValid(). The
// checks on nodes and springs run before anything is added to the Domain, and a refusal there
// leaves the Domain unchanged. The joint keeps copies of the given springs and does not take over
// the originals.
Joint2D::Joint2D(int tag, int nI, int nJ, int nK, int nL, int nC, UniaxialMaterial *given[5], Domain *theDomain,
                 int largeDisp)
    : Element(tag, 9902), springs{nullptr, nullptr, nullptr, nullptr, nullptr},
      damageModels{nullptr, nullptr, nullptr, nullptr, nullptr}, damageTrial(3), externalNodes(5),
      internalConstraints(4), fixedEnd{1, 1, 1, 1, 0}, nodes{nullptr, nullptr, nullptr, nullptr, nullptr},
      numDOF(16), loadSensitivity(16), valid(false), nodeDbTag(0), constraintDbTag(0), adoptInternals(false) {
    const int tags[5] = {nI, nJ, nK, nL, nC};
    for (int i = 0; i < 5; i++)
        externalNodes(i) = tags[i];
    // -1 marks a constraint that has not been made; the loop at the end replaces it with the value
    // addConstraint() returns.
    for (int i = 0; i < 4; i++)
        internalConstraints(i) = -1;
    if (theDomain == nullptr) {
        errorStream << "WARNING Joint2D(): Specified domain does not exist , Domain = 0\n";
        return;
    }
    for (int i = 0; i < 4; i++) {
        nodes[i] = theDomain->getNode(tags[i]);
        if (nodes[i] == nullptr) {
            InputRefusal::missing("Joint2D", getTag(), "node", tags[i]);
            return;
        }
    }
    if (!panelFits(nodes))
        return;
    // The centre node goes at the midpoint of I-K, which panelFits() has shown to agree with that
    // of J-L within 1e-6.
    const Vector &XI = nodes[0]->getCoordinates();
    const Vector &XK = nodes[2]->getCoordinates();
    const double mIK[2] = {0.5 * (XI(0) + XK(0)), 0.5 * (XI(1) + XK(1))};
    // The panel spring is required: it is the one term of this element that couples the two
    // rotations of C directly. fixedEnd[4] starts at 0 to match.
    if (given[4] == nullptr) {
        errorStream << "ERROR Joint2D::Joint2D(): The central node does not exist ";
        return;
    }
    // A null entry leaves its flag at 1, which is later handed to MP_Joint2D so that the end's
    // rotation is tied as well. With just the spring at J absent the flags become {0, 1, 0, 0, 0}.
    for (int i = 0; i < 5; i++) {
        if (given[i] == nullptr)
            continue;
        springs[i] = given[i]->getCopy();
        if (springs[i] == nullptr) {
            errorStream << "ERROR Joint2D::Joint2D(): Can not make copy of uniaxial materials, out of memory ";
            return;
        }
        fixedEnd[i] = 0;
    }
    // The node has to be in the Domain before the constraints are built, because they are given C
    // by its tag.
    if (!internals.addInternalNode(theDomain, new Node(nC, 4, mIK[0], mIK[1]))) {
        errorStream << "Joint2D::Joint2D - unable to add internal nodeto domain\n";
        return;
    }
    nodes[4] = theDomain->getNode(nC);
    const int mainDOF[4] = {2, 3, 2, 3};
    for (int i = 0; i < 4; i++) {
        MP_Joint2D *mp = new MP_Joint2D(theDomain, nC, tags[i], mainDOF[i], fixedEnd[i], largeDisp);
        int result;
        // An invalid constraint has not been handed to internals, so it is deleted here. A
        // negative result from either branch ends the construction.
        if (!mp->isValid()) {
            delete mp;
            result = -1;
        } else {
            result = internals.addConstraint(theDomain, mp);
            if (result == -2)
                errorStream << "Joint2D::addMP_Joint - WARNING could not add equalDOF MP_Constraint to domain ";
        }
        if (result < 0) {
            errorStream << "WARNING Joint2D::Joint2D(): can not generate ForJoint MP at node " << i + 1 << "\n";
            return;
        }
        internalConstraints(i) = result;
    }
    // Set last, so that update(), setResponse() and checkSetDomain() turn away a joint that is
    // only partly built.
    valid = true;
}

// The delegated constructor has finished when this body runs, so valid tells whether there are
// springs to attach damage models to. The copies are reset, so history held by a model passed in
// does not carry over.
Joint2D::Joint2D(int tag, int nI, int nJ, int nK, int nL, int nC, UniaxialMaterial *given[5], Domain *theDomain,
                 int largeDisp, DamageModel *damage[5])
    : Joint2D(tag, nI, nJ, nK, nL, nC, given, theDomain, largeDisp) {
    if (!valid)
        return;
    for (int i = 0; i < 5; i++) {
        if (damage[i] == nullptr || springs[i] == nullptr)
            continue;
        damageModels[i] = damage[i]->getCopy();
        damageModels[i]->revertToStart();
    }
}

// Leaves the joint invalid with numDOF 0 until recvSelf() fills it. All five ends start as fixed,
// in step with the five null springs.
Joint2D::Joint2D()
    : Element(0, 9902), springs{nullptr, nullptr, nullptr, nullptr, nullptr},
      damageModels{nullptr, nullptr, nullptr, nullptr, nullptr}, damageTrial(3), externalNodes(5),
      internalConstraints(4), fixedEnd{1, 1, 1, 1, 1}, nodes{nullptr, nullptr, nullptr, nullptr, nullptr}, numDOF(0),
      loadSensitivity(16), valid(false), nodeDbTag(0), constraintDbTag(0), adoptInternals(false) {}

// Deleting a null pointer does nothing, so absent springs and damage models need no test.
Joint2D::~Joint2D() {
    internals.release();
    for (UniaxialMaterial *s : springs)
        delete s;
    for (DamageModel *d : damageModels)
        delete d;
}

// A received joint makes the command's checks on the nodes of the Domain it is to join.
int Joint2D::checkSetDomain(Domain *theDomain) {
    if (!valid || theDomain == nullptr)
        return -1;
    // The nodes are looked up into a local array, so a refusal leaves the joint's own pointers as
    // they were. C is not part of this check.
    Node *panel[4];
    for (int i = 0; i < 4; i++) {
        panel[i] = theDomain->getNode(externalNodes(i));
        if (panel[i] == nullptr) {
            InputRefusal::missing("Joint2D", getTag(), "node", externalNodes(i));
            return -1;
        }
    }
    return panelFits(panel) ? 0 : -1;
}

void Joint2D::setDomain(Domain *theDomain) {
    if (theDomain == nullptr) {
        for (int i = 0; i < 4; i++)
            nodes[i] = nullptr;
        return;
    }
    DomainComponent::setDomain(theDomain);
    // Fills just the pointers that are null: a joint built by the main constructor already holds
    // its nodes, while one filled from a record after the empty constructor looks up all five by
    // tag.
    for (int i = 0; i < 5; i++)
        if (nodes[i] == nullptr)
            nodes[i] = theDomain->getNode(externalNodes(i));
    // The adoption waits until here because a received joint had no Domain to look in. The flag is
    // cleared first, so a later setDomain() does not adopt a second time.
    if (adoptInternals) {
        adoptInternals = false;
        int tags[4];
        for (int i = 0; i < 4; i++)
            tags[i] = internalConstraints(i);
        internals.adopt(theDomain, externalNodes(4), 4, tags, 4, 5);
    }
}

// Works from total trial rotations, not increments, and needs the node pointers to be set. With
// th_I = 0.010, uC(2) = 0.002 and uC(3) = 0.007, spring 0 gets 0.010 - 0.007 = 0.003 and the panel
// gets 0.007 - 0.002 = 0.005.
double Joint2D::deformation(int i) {
    const int node = i < 4 ? i : 4;
    const double external = i < 4 ? nodes[node]->getTrialDisp()(2) : 0.0;
    const Vector &uC = nodes[4]->getTrialDisp();
    switch (i) {
    case 0:
    case 2:
        return external - uC(3);
    case 1:
    case 3:
        return external - uC(2);
    default:
        return uC(3) - uC(2);
    }
}

int Joint2D::update() {
    // An invalid joint, or one without its centre node, reports success and leaves its springs
    // alone. Otherwise the first spring that fails ends the loop, and the springs after it keep
    // their former trial strain.
    if (!valid || nodes[4] == nullptr)
        return 0;
    for (int i = 0; i < 5; i++)
        if (springs[i] != nullptr) {
            const int result = springs[i]->setTrialStrain(deformation(i), 0.0);
            if (result != 0)
                return result;
        }
    return 0;
}

// Each spring commits, then its damage model takes the committed (deformation, moment, initial
// tangent) and commits too: damage only grows at commits.
int Joint2D::commitState() {
    int result = 0;
    for (int i = 0; i < 5; i++) {
        UniaxialMaterial *s = springs[i];
        if (s == nullptr)
            continue;
        // A non-zero code ends the loop at once: springs at lower indices have then committed and
        // those after this one have not.
        if ((result = s->commitState()) != 0)
            return result;
        DamageModel *d = damageModels[i];
        if (d == nullptr)
            continue;
        damageTrial(0) = s->getStrain();
        damageTrial(1) = s->getStress();
        damageTrial(2) = s->getInitialTangent();
        // The short circuit keeps a damage model from committing a trial it refused, and result
        // holds the code of the step that failed.
        if ((result = d->setTrial(damageTrial)) != 0 || (result = d->commitState()) != 0)
            return result;
    }
    return result;
}

// A damage model is reverted after the spring at its position and skipped if that spring fails.
// The first non-zero code is returned.
int Joint2D::revertToLastCommit() {
    for (int i = 0; i < 5; i++) {
        int result = springs[i] != nullptr ? springs[i]->revertToLastCommit() : 0;
        if (result == 0 && damageModels[i] != nullptr)
            result = damageModels[i]->revertToLastCommit();
        if (result != 0)
            return result;
    }
    return 0;
}

int Joint2D::revertToStart() {
    for (int i = 0; i < 5; i++) {
        int result = springs[i] != nullptr ? springs[i]->revertToStart() : 0;
        if (result == 0 && damageModels[i] != nullptr)
            result = damageModels[i]->revertToStart();
        if (result != 0)
            return result;
    }
    return 0;
}

// K = sum k_s b_s b_s^T with b_s the spring's two-entry deformation row (external rotation, internal).
const Matrix &Joint2D::formStiffness() {
    Matrix &K = work().K;
    K.Zero();
    for (int i = 0; i < 5; i++) {
        if (springs[i] == nullptr)
            continue;
        const double k = springs[i]->getTangent();
        const int a = springDOF[i], b = internalDOF[i];
        // For k = 100 at I, K(2, 2) and K(15, 15) gain 100 while K(2, 15) and K(15, 2) lose 100.
        // Rows therefore sum to zero, and an equal rotation of all ends and of C produces no
        // moment. The terms are added, not assigned, because DOFs 14 and 15 each collect up to
        // three springs.
        K(a, a) += k;
        K(b, b) += k;
        K(a, b) -= k;
        K(b, a) -= k;
    }
    return K;
}

const Matrix &Joint2D::getTangentStiff() { return formStiffness(); }

// The same matrix as the tangent, from the springs' current tangents: a yielded spring enters with
// its yielded stiffness.
const Matrix &Joint2D::getInitialStiff() { return formStiffness(); }

// Clears the same K that formStiffness() returns, so a tangent still held by reference reads as
// zero after this call. The same goes for getMass() and getMassGradient().
const Matrix &Joint2D::getDampMatrix() {
    work().K.Zero();
    return work().K;
}

const Matrix &Joint2D::getMass() {
    work().K.Zero();
    return work().K;
}

// Transpose of deformation(): an end moment acts with a plus on its external rotation and a minus
// on the rotation of C it is measured against. For m = {10, 20, 30, 40, 5}, P(14) = -5 - 20 - 40 =
// -65 and P(15) = 5 - 10 - 30 = -35, which balance the 100 of the four ends. Translational entries
// stay zero because the springs act on rotations alone.
void Joint2D::formForce(const double m[5]) {
    Vector &P = work().P;
    P.Zero();
    P(2) = m[0];
    P(5) = m[1];
    P(8) = m[2];
    P(11) = m[3];
    P(14) = -m[4] - m[1] - m[3];
    P(15) = m[4] - m[0] - m[2];
}

const Vector &Joint2D::getResistingForce() {
    // An absent spring enters as zero moment. A fixed end is held by its constraint, and that
    // constraint's force is not part of this vector.
    double m[5];
    for (int i = 0; i < 5; i++)
        m[i] = springs[i] != nullptr ? springs[i]->getStress() : 0.0;
    formForce(m);
    return work().P;
}

// The element has no mass, so an acceleration contributes nothing to the load gradient and the
// vector is just reset.
int Joint2D::addInertiaLoadGradient(const Vector &, bool) {
    loadSensitivity.Zero();
    return 0;
}

// The conditional derivative of the resisting force at fixed displacements.
const Vector &Joint2D::getResistingForceSensitivity(int gradIndex) {
    // Brings the springs to the current trial displacements first, since their stress derivatives
    // are taken at the state they hold.
    update();
    double dm[5];
    for (int i = 0; i < 5; i++)
        dm[i] = springs[i] != nullptr ? springs[i]->getStressSensitivity(gradIndex, true) : 0.0;
    // formForce() is linear in its argument, so it maps moment derivatives exactly as it maps
    // moments. The result overwrites any resisting force still held in the shared P.
    formForce(dm);
    return work().P;
}

const Matrix &Joint2D::getMassGradient(int) {
    work().K.Zero();
    return work().K;
}

// Deformation gradient of a spring from the nodes' displacement gradients (DOFs counted from 1).
double Joint2D::deformationSensitivity(int i, int gradIndex) {
    // Has to mirror deformation() term by term. DOF 3 of an external node is its rotation at index
    // 2, and DOFs 3 and 4 of C are uC(2) and uC(3).
    Node *C = nodes[4];
    switch (i) {
    case 0:
    case 2:
        return nodes[i]->getDispSensitivity(3, gradIndex) - C->getDispSensitivity(4, gradIndex);
    case 1:
    case 3:
        return nodes[i]->getDispSensitivity(3, gradIndex) - C->getDispSensitivity(3, gradIndex);
    default:
        return C->getDispSensitivity(4, gradIndex) - C->getDispSensitivity(3, gradIndex);
    }
}

// The displacement gradients for gradIndex have to be stored in the nodes before this call, since
// the springs' deformation gradients are built from them.
int Joint2D::commitGradient(int gradIndex, int numGrads) {
    for (int i = 0; i < 5; i++)
        if (springs[i] != nullptr)
            springs[i]->commitSensitivity(deformationSensitivity(i, gradIndex), gradIndex, numGrads);
    return 0;
}

// "material n ..." (n from 0 to 4) addresses spring n.
int Joint2D::setParameter(const char **argv, int argc, Parameter &param) {
    // Three words are the least: the keyword, the spring number and one word for the material
    // itself. The strstr test accepts a first word that merely contains "material".
    if (argc < 3 || std::strstr(argv[0], "material") == nullptr)
        return -1;
    char *end = nullptr;
    const long n = std::strtol(argv[1], &end, 10);
    if (end == argv[1] || *end != '\0' || n < 0 || n > 4 || springs[n] == nullptr)
        return -1;
    return springs[n]->setParameter(argv + 2, argc - 2, param);
}

// Record: an ID of 19 (tag, the DOF count, the database tags of the node and constraint lists, the
// five fixed-end flags, the springs' class tags and database tags, 0 where a spring is absent) under
// the element's database tag, the five node tags, the four constraint tags, then each spring present
// in position order. The damage models are not sent: a joint from the broker has none, and a joint
// that receives in place keeps its own.
int Joint2D::sendSelf(int commitTag, Channel &theChannel) {
    // the record holds no damage models: a joint with one would come back without it
    for (DamageModel *damage : damageModels)
        if (damage != nullptr && damage->sendSelf(commitTag, theChannel) < 0) {
            errorStream << "WARNING Joint2D::sendSelf() - " << getTag() << " cannot send its damage models\n";
            return -1;
        }
    static ID data(19);
    // The tags of the two lists are asked for while they are 0 and then kept, so later sends go
    // under the same tags.
    if (nodeDbTag == 0)
        nodeDbTag = theChannel.getDbTag();
    if (constraintDbTag == 0)
        constraintDbTag = theChannel.getDbTag();
    data(0) = getTag();
    data(1) = numDOF;
    data(2) = nodeDbTag;
    data(3) = constraintDbTag;
    for (int i = 0; i < 5; i++) {
        data(4 + i) = fixedEnd[i];
        // Zeros mark an absent spring. With just the spring at J missing, data(5) is 1 and
        // data(10) and data(15) are 0; recvSelf() checks that the flag and the class tag agree in
        // this way.
        data(9 + i) = data(14 + i) = 0;
        if (springs[i] == nullptr)
            continue;
        int dbTag = springs[i]->getDbTag();
        // A tag of 0 means none has been assigned. If the channel answers 0 as well, the spring is
        // left as it is.
        if (dbTag == 0) {
            dbTag = theChannel.getDbTag();
            if (dbTag != 0)
                springs[i]->setDbTag(dbTag);
        }
        data(9 + i) = springs[i]->getClassTag();
        data(14 + i) = dbTag;
    }
    // This ID has to go first: the receiver finds both lists and the springs through the tags it
    // carries.
    if (theChannel.sendID(getDbTag(), commitTag, data) < 0) {
        errorStream << "WARNING Joint2D::sendSelf() - " << getTag() << " failed to send ID\n";
        return -1;
    }
    if (theChannel.sendID(nodeDbTag, commitTag, externalNodes) < 0 ||
        theChannel.sendID(constraintDbTag, commitTag, internalConstraints) < 0) {
        errorStream << "WARNING Joint2D::sendSelf() - " << getTag() << " failed to send Vector\n";
        return -2;
    }
    for (int i = 0; i < 5; i++)
        if (springs[i] != nullptr && springs[i]->sendSelf(commitTag, theChannel) < 0) {
            errorStream << "WARNING Joint2D::sendSelf() - " << getTag() << " failed to send its Spring " << i + 1
                        << " material\n";
            return -3;
        }
    return 0;
}

// The parts are read in the order they were sent (lists, then springs), and the whole record is
// checked before the joint changes: a refused record leaves it as it was.
int Joint2D::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    // These buffers are shared by all joints, so their contents are copied into members once the
    // record is accepted.
    static ID data(19), nodeTags(5), constraintTags(4);
    if (theChannel.recvID(getDbTag(), commitTag, data) < 0) {
        errorStream << "WARNING Joint2D::recvSelf() - failed to receive Vector\n";
        return -1;
    }
    const int tag = data(0);
    // Position 8 is the panel's fixed flag and 13 its class tag, so the panel must be free and
    // have a material. The loop then asks of each position that the flag is 1 exactly when the
    // class tag is 0: flag 0 with class tag 0 is refused.
    bool ok = data(1) == 16 && data(2) >= 0 && data(3) >= 0 && data(8) == 0 && data(13) != 0;
    for (int i = 0; i < 5 && ok; i++)
        ok = (data(4 + i) == 0 || data(4 + i) == 1) && (data(4 + i) == 1) == (data(9 + i) == 0) && data(14 + i) >= 0;
    if (!ok) {
        errorStream << "WARNING Joint2D::recvSelf() - " << tag
                    << " the record's DOF count, fixed ends or springs are not those of a Joint2D\n";
        return -1;
    }
    if (theChannel.recvID(data(2), commitTag, nodeTags) < 0) {
        errorStream << "WARNING Joint2D::recvSelf() - " << tag << " failed to receive external nodes\n";
        return -2;
    }
    if (theChannel.recvID(data(3), commitTag, constraintTags) < 0) {
        errorStream << "WARNING Joint2D::recvSelf() - " << tag << " failed to receive internal constraints\n";
        return -2;
    }
    // New springs belong to this method until the whole record has arrived; dropMade deletes them
    // when a later part fails.
    UniaxialMaterial *made[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    auto dropMade = [&] {
        for (UniaxialMaterial *&m : made) {
            delete m;
            m = nullptr;
        }
    };
    for (int i = 0; i < 5; i++) {
        // sendSelf() sent nothing for a fixed end, so reading here would put the receiver out of
        // step with the sender.
        if (data(4 + i) == 1)
            continue;
        made[i] = theBroker.getNewUniaxialMaterial(data(9 + i));
        if (made[i] == nullptr) {
            errorStream << "WARNING Joint2D::recvSelf() - " << tag << " failed to get a blank Material of type "
                        << data(9 + i) << " for Spring " << i + 1 << "\n";
            dropMade();
            return -3;
        }
        // Set before recvSelf(), so that the material can look for its data under the tag it was
        // sent with.
        made[i]->setDbTag(data(14 + i));
        if (made[i]->recvSelf(commitTag, theChannel, theBroker) < 0) {
            errorStream << "WARNING Joint2D::recvSelf() - " << tag << " failed to receive its Material for Spring "
                        << i + 1 << "\n";
            dropMade();
            return -3;
        }
    }
    // No step from here on returns an error, so the joint changes as a whole or not at all.
    setTag(tag);
    numDOF = data(1);
    nodeDbTag = data(2);
    constraintDbTag = data(3);
    for (int i = 0; i < 5; i++) {
        fixedEnd[i] = data(4 + i);
        // Ownership of the new spring passes from made to the joint. A fixed end receives null, in
        // line with its flag.
        delete springs[i];
        springs[i] = made[i];
    }
    externalNodes = nodeTags;
    internalConstraints = constraintTags;
    valid = true;
    // A joint already in a Domain keeps its internals; one that is not has to adopt them when it
    // joins.
    adoptInternals = getDomain() == nullptr;
    return 0;
}

void Joint2D::Print(TVL_Stream &s, int flag) {
    s << "\nElement: " << getTag() << " type: Joint2D iNode: " << externalNodes(0) << " jNode: " << externalNodes(1)
      << "\n";
    s << " kNode: " << externalNodes(2) << " lNode: " << externalNodes(3) << "\n";
    s << " Internal node: " << externalNodes(4) << "\n";
}

// The number given to ElementResponse is the responseID that getResponse() switches on, and the
// Vector or Matrix beside it sets the size that method fills, so the two have to change together.
// Unknown names return nullptr.
Response *Joint2D::setResponse(const char **argv, int argc, TVL_Stream &output) {
    if (argc < 1 || !valid)
        return nullptr;
    auto is = [&](const char *w) { return std::strcmp(argv[0], w) == 0; };
    if (is("node") || is("internalNode"))
        return new ElementResponse(this, 1, Vector(4));
    if (is("size") || is("jointSize"))
        return new ElementResponse(this, 2, Vector(2));
    if (is("moment") || is("-moment") || is("force") || is("-force"))
        return new ElementResponse(this, 3, Vector(5));
    if (is("defo") || is("deformations") || is("deformation"))
        return new ElementResponse(this, 4, Vector(5));
    if (is("defoANDforce") || is("deformationANDforce") || is("deformationsANDforces"))
        return new ElementResponse(this, 5, Vector(10));
    if (is("stiff") || is("stiffness"))
        return new ElementResponse(this, 6, Matrix(16, 16));
    if (is("plasticRotation") || is("plasticDeformation"))
        return new ElementResponse(this, 7, Vector(5));
    if (is("damage") || is("damages") || is("-damage") || is("-damages"))
        return new ElementResponse(this, 8, Vector(5));
    // Springs are numbered 1 to 5 here. The first two words are used up and the rest goes to the
    // material, which makes its own response object.
    if ((is("spring") || is("-spring") || is("material") || is("-material")) && argc >= 2) {
        char *end = nullptr;
        const long n = std::strtol(argv[1], &end, 10);
        if (end == argv[1] || *end != '\0' || n < 1 || n > 5 || springs[n - 1] == nullptr)
            return nullptr;
        return springs[n - 1]->setResponse(argv + 2, argc - 2, output);
    }
    return nullptr;
}

int Joint2D::getResponse(int responseID, Information &eleInfo) {
    // Handled ahead of the vector test because the stiffness is stored through setMatrix() and
    // does not need theVector.
    if (responseID == 6)
        return eleInfo.setMatrix(getTangentStiff());
    if (responseID < 1 || responseID > 8 || eleInfo.theVector == nullptr)
        return -1;
    Vector &out = *eleInfo.theVector;
    switch (responseID) {
    case 1: {
        const Vector &uC = nodes[4]->getTrialDisp();
        for (int i = 0; i < 4; i++)
            out(i) = uC(i);
        return 0;
    }
    case 2: {
        for (int k = 0; k < 2; k++) {
            Node *a = nodes[k], *b = nodes[k + 2];
            const Vector &Xa = a->getCoordinates(), &Xb = b->getCoordinates();
            const Vector &ua = a->getDisp(), &ub = b->getDisp();
            out(k) = std::hypot(Xb(0) + ub(0) - Xa(0) - ua(0), Xb(1) + ub(1) - Xa(1) - ua(1));
        }
        return 0;
    }
    default:
        break;
    }
    // The remaining IDs report by spring position; an absent spring gives 0, so the other entries
    // keep their places.
    for (int i = 0; i < 5; i++) {
        UniaxialMaterial *s = springs[i];
        const double strain = s != nullptr ? s->getStrain() : 0.0;
        const double stress = s != nullptr ? s->getStress() : 0.0;
        switch (responseID) {
        case 3:
            out(i) = stress;
            break;
        case 4:
            out(i) = strain;
            break;
        case 5:
            // Deformations fill entries 0 to 4 and moments 5 to 9, hence the Vector(10) in
            // setResponse().
            out(i) = strain;
            out(i + 5) = stress;
            break;
        case 7: {
            // Total deformation less its elastic part at the initial tangent: strain 0.01, moment
            // 50 and k0 = 10000 leave 0.01 - 0.005 = 0.005. A zero tangent or an absent spring
            // gives 0 and avoids the division.
            const double k0 = s != nullptr ? s->getInitialTangent() : 0.0;
            out(i) = k0 != 0.0 ? strain - stress / k0 : 0.0;
            break;
        }
        default:  // 8
            out(i) = damageModels[i] != nullptr ? damageModels[i]->getDamage() : 0.0;
        }
    }
    return 0;
}

// The deformed panel: P = X + fact u_committed (x, y) of I, J, K, L, whatever the mode; the axes
// I-K and J-L, then the parallelogram they span, with a = P_I - P_K and b = P_J - P_L:
//   c1 = P_K - b/2, c2 = c1 + a, c3 = c2 + b, c4 = c1 + b.
int Joint2D::drawSelf(Renderer &theRenderer, int, float fact) {
    static Vector P[4] = {Vector(3), Vector(3), Vector(3), Vector(3)};
    static Vector c[4] = {Vector(3), Vector(3), Vector(3), Vector(3)};
    for (int n = 0; n < 4; n++) {
        // Returns before the first line is drawn, so a joint without its nodes shows nothing and
        // still reports success.
        if (nodes[n] == nullptr) return 0;
        LineElementDrawing::place(nodes[n], 0, fact, 2, P[n]);
    }
    theRenderer.drawLine(P[0], P[2], 1.0f, 1.0f, 1, 1);
    theRenderer.drawLine(P[1], P[3], 1.0f, 1.0f, 1, 1);
    for (int k = 0; k < 3; k++) {
        // With I (0, 0), K (2, 0), J (1, -1) and L (1, 1), a = (-2, 0) and b = (0, -2), so the
        // corners are (2, 1), (0, 1), (0, -1) and (2, -1).
        const double a = P[0](k) - P[2](k), b = P[1](k) - P[3](k);
        c[0](k) = P[2](k) - 0.5 * b;
        c[1](k) = c[0](k) + a;
        c[2](k) = c[1](k) + b;
        c[3](k) = c[0](k) + b;
    }
    // The modulus joins the fourth corner back to the first and closes the outline.
    for (int n = 0; n < 4; n++) theRenderer.drawLine(c[n], c[(n + 1) % 4], 1.0f, 1.0f, 1, 1);
    return 0;
}

void Joint2D::auditSensitivity(SensitivityAudit &audit) {
    audit.reach(this);
    for (int i = 0; i < 5; i++)
        if (springs[i] != nullptr) springs[i]->auditSensitivity(audit);
}
