/*
 * Ties a slave node to a straight two-node segment by a multiplier held in a fourth node, and
 * gives the solver the residual and tangent of that constraint. setDomain fixes the length,
 * tangent and normal from the undeformed coordinates; from then on update measures gap and slip at
 * the trial displacements and hands them to the material. The assembly methods do not measure
 * anything themselves: they combine the rows Bn and Bs left by update with the material's stress
 * and tangent, so update has to run first. The open or closed branch follows the contact flags,
 * which take their new state in commitState, together with the contact point that the next step
 * counts its slip from.
 */
#include "element/contact/SimpleContact2D.h"
#include "core/InputRefusal.h"

#include <cmath>
#include <cstring>

#include "channel/Channel.h"
#include "core/IntegerConversion.h"
#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "domain/Parameter.h"
#include "element/contact/ContactRecords.h"
#include "material/nd/soil/ContactMaterial2D.h"
#include "recorder/ElementResponse.h"

SimpleContact2D::SimpleContact2D(int tag, int iNode, int jNode, int slaveNode, int lambdaNode,
                                 NDMaterial &material, double tolGap, double tolForce)
    : Element(tag, 11), nodeTags(4), theNodes{nullptr, nullptr, nullptr, nullptr}, contactMaterial(nullptr),
      stiff(8, 8), zeroMatrix(8, 8), resid(8), tolGap(tolGap), tolForce(tolForce), gap(0.0), slip(0.0),
      lambda(0.0), startsClosed(true), xiCommitted(0.0), xiTrial(0.0), xiStart(0.0), L(0.0), e{1.0, 0.0},
      n{0.0, 1.0}, Bn{}, Bs{}, xi_{}, xj_{}, xs_{}, responseVector(2), keepReceivedState(false) {
    // The order is fixed: entries 0 and 1 are the segment ends, 2 the slave, 3 the multiplier
    // node. The degrees of freedom follow it, so 0 to 5 are displacements and 6 and 7 belong to
    // the multiplier node.
    nodeTags(0) = iNode;
    nodeTags(1) = jNode;
    nodeTags(2) = slaveNode;
    nodeTags(3) = lambdaNode;
    NDMaterial *copy = material.getCopy("ContactMaterial2D");
    contactMaterial = dynamic_cast<ContactMaterial2D *>(copy);
    // A copy of another type is deleted here because the failed cast leaves no other pointer to
    // it. contactMaterial then stays null, which is what hasMaterial reports to the creator of the
    // element.
    if (contactMaterial == nullptr) {
        delete copy;
        errorStream << "SimpleContact2D::SimpleContact2D - material needs to be of type Contact2D for ele: " << tag
                    << "\n";
        errorStream << "SimpleContact2D::SimpleContact2D - failed allocate material model pointer\n";
    }
    // Provisional: setDomain replaces it once the initial gap is known.
    flags.start(true);
}

SimpleContact2D::SimpleContact2D()
    : Element(0, 11), nodeTags(4), theNodes{nullptr, nullptr, nullptr, nullptr}, contactMaterial(nullptr),
      stiff(8, 8), zeroMatrix(8, 8), resid(8), tolGap(0.0), tolForce(0.0), gap(0.0), slip(0.0), lambda(0.0),
      startsClosed(true), xiCommitted(0.0), xiTrial(0.0), xiStart(0.0), L(0.0), e{1.0, 0.0}, n{0.0, 1.0}, Bn{},
      Bs{}, xi_{}, xj_{}, xs_{}, responseVector(2), keepReceivedState(false) {
    flags.start(true);
}

// The element owns the copy made in the constructor or received by recvSelf; for an empty element
// the pointer is null and the delete does nothing.
SimpleContact2D::~SimpleContact2D() { delete contactMaterial; }

int SimpleContact2D::checkSetDomain(Domain *theDomain) {
    // The nodes go into a local array, so a refusal at any of them leaves theNodes as it was.
    Node *nodes[4];
    for (int k = 0; k < 4; k++) {
        nodes[k] = theDomain->getNode(nodeTags(k));
        if (nodes[k] == nullptr) {
            InputRefusal::missing("SimpleContact2D", getTag(), "node", nodeTags(k));
            return -1;
        }
        // The multiplier node needs two as well: its first carries lambda, its second has no role
        // and is held by a unit diagonal in the tangent. Four nodes of 2 give the 8 rows of the
        // element.
        if (nodes[k]->getDofCount() != 2) {
            errorStream << "SimpleContact2D::setDomain() - element " << getTag() << " node " << nodeTags(k)
                        << " needs 2 dof, has " << nodes[k]->getDofCount() << "\n";
            return -1;
        }
        if (nodes[k]->getCoordinates().Size() != 2) {
            errorStream << "SimpleContact2D::setDomain() - element " << getTag() << " node " << nodeTags(k)
                        << " needs 2 coordinates\n";
            return -1;
        }
    }
    const Vector &x1 = nodes[0]->getCoordinates();
    const Vector &x2 = nodes[1]->getCoordinates();
    const double length = std::hypot(x2(0) - x1(0), x2(1) - x1(1));
    // setDomain divides by the length, so zero must not pass. A segment shorter than tolGap is
    // refused with the same message: with tolGap = 0.1, a length of 0.05 fails and 0.2 passes.
    if (length == 0.0 || tolGap > length) {
        errorStream << "SimpleContact2D::SimpleContact2D - node 1 and node 2 share same coordinates\n";
        return -1;
    }
    return 0;
}

// Geometry from the undeformed coordinates; a new element is closed when its initial gap is within
// tolGap and the slave projects onto the segment.
void SimpleContact2D::setDomain(Domain *theDomain) {
    // The null test comes first because checkSetDomain dereferences the domain. On refusal all
    // four pointers are cleared together, and update recognises the unattached element by the
    // first of them.
    if (theDomain == nullptr || checkSetDomain(theDomain) != 0) {
        for (auto &node : theNodes)
            node = nullptr;
        return;
    }
    for (int k = 0; k < 4; k++)
        theNodes[k] = theDomain->getNode(nodeTags(k));
    if (keepReceivedState) {
        // a received element goes on from the contact state and geometry of its record
        keepReceivedState = false;
        DomainComponent::setDomain(theDomain);
        return;
    }
    const Vector &x1 = theNodes[0]->getCoordinates();
    const Vector &x2 = theNodes[1]->getCoordinates();
    const Vector &xs = theNodes[2]->getCoordinates();
    const double d[2] = {x2(0) - x1(0), x2(1) - x1(1)};
    L = std::hypot(d[0], d[1]);
    e[0] = d[0] / L;
    e[1] = d[1] / L;
    // The normal is the tangent turned a quarter turn counter-clockwise, so the gap is positive
    // for a slave to the left of the direction iNode to jNode. Swapping the two ends flips the
    // sign of the gap.
    n[0] = -e[1];
    n[1] = e[0];
    // Projects the slave onto the segment, -1 at iNode and +1 at jNode. With ends (0,0) and (2,0)
    // and the slave at (1.5, 0.1): (3 - 0 - 2) / 2 = 0.5, hence N1 = 0.25, N2 = 0.75 and gap0 =
    // 0.1.
    xiStart = ((2.0 * xs(0) - x1(0) - x2(0)) * e[0] + (2.0 * xs(1) - x1(1) - x2(1)) * e[1]) / L;
    xiCommitted = xiTrial = xiStart;
    const double N1 = 0.5 * (1.0 - xiStart), N2 = 0.5 * (1.0 + xiStart);
    const double gap0 = n[0] * (xs(0) - N1 * x1(0) - N2 * x2(0)) + n[1] * (xs(1) - N1 * x1(1) - N2 * x2(1));
    // A negative gap also counts as closed, since the test has no lower bound. The result is kept
    // because revertToStart needs it again.
    startsClosed = gap0 < tolGap && std::fabs(xiStart) <= 1.0;
    flags.start(startsClosed);
    gap = gap0;
    slip = lambda = 0.0;
    // Makes the first update measure even if the positions happen to equal those already held.
    measured = false;
    DomainComponent::setDomain(theDomain);
}

// Stores the positions as well as comparing them, so a second call at the same displacements
// returns false. The multiplier node is left out: its displacement is a force, which update
// compares separately.
bool SimpleContact2D::currentPositions() {
    Node *nodes[3] = {theNodes[0], theNodes[1], theNodes[2]};
    double *x[3] = {xi_, xj_, xs_};
    bool moved = false;
    for (int k = 0; k < 3; k++) {
        const Vector &c = nodes[k]->getCoordinates();
        const Vector &u = nodes[k]->getTrialDisp();
        for (int i = 0; i < 2; i++) {
            const double p = c(i) + u(i);
            // The comparison is exact, without a tolerance, so even the smallest change of
            // displacement leads to a new measure.
            moved = moved || p != x[k][i];
            x[k][i] = p;
        }
    }
    return moved;
}

int SimpleContact2D::update() {
    if (theNodes[0] == nullptr)
        return -1;
    // at the displacements of the last measure (after a commit, which moves the contact point on,
    // or at a restored record) the state stays as it is: measuring there anew would change it
    const bool moved = currentPositions();
    // Example for a commit, with L = 2: committed point 0.2 and trial point 0.3 gave a slip of
    // 0.1. After the commit both are 0.3, and measuring again would hand the material a slip of 0
    // at unchanged displacements.
    if (measured && !moved && theNodes[3]->getTrialDisp()(0) == lambda)
        return 0;
    measured = true;
    // The weights are taken at the committed point, not the trial one, so Bn and Bs stay constant
    // through the iterations of a step and are the exact derivatives of gap and slip.
    const double N1 = 0.5 * (1.0 - xiCommitted), N2 = 0.5 * (1.0 + xiCommitted);
    gap = n[0] * (xs_[0] - N1 * xi_[0] - N2 * xj_[0]) + n[1] * (xs_[1] - N1 * xi_[1] - N2 * xj_[1]);
    xiTrial = ((2.0 * xs_[0] - xi_[0] - xj_[0]) * e[0] + (2.0 * xs_[1] - xi_[1] - xj_[1]) * e[1]) / L;
    // The weights -N1, -N2 and 1 add up to zero: moving all three nodes by the same amount changes
    // neither gap nor slip, and the nodal forces built from these rows balance.
    for (int i = 0; i < 2; i++) {
        Bn[i] = -N1 * n[i];
        Bn[2 + i] = -N2 * n[i];
        Bn[4 + i] = n[i];
        Bs[i] = -N1 * e[i];
        Bs[2 + i] = -N2 * e[i];
        Bs[4 + i] = e[i];
    }
    lambda = theNodes[3]->getTrialDisp()(0);
    slip = 0.0;
    // A positive multiplier presses, a negative one pulls. With a tensile strength of 0 and
    // tolForce = 0.01, lambda = -0.02 asks for release and -0.005 does not. The branches below do
    // not look at this flag, so the request does not change the equations of the current
    // iteration.
    flags.shouldBeReleased = lambda <= -(contactMaterial->getTensileStrength() + tolForce);
    static Vector strain(3);  // shared work vector, no allocation per call
    if (flags.inContact) {
        // The natural coordinate runs over 2 along the length L, so half of L turns its change
        // into a distance.
        slip = 0.5 * (xiTrial - xiCommitted) * L;
        strain(0) = gap;
        strain(1) = slip;
        strain(2) = lambda;
        contactMaterial->setTrialStrain(strain);
    } else if (flags.toBeReleased) {
        // A contact being released still passes its gap and multiplier to the material, but no
        // slip. When neither flag is set the material gets no new strain and keeps its last trial.
        strain(0) = gap;
        strain(1) = 0.0;
        strain(2) = lambda;
        contactMaterial->setTrialStrain(strain);
    }
    return 0;
}

int SimpleContact2D::commitState() {
    // Moved on first, because the range test in the next line is on the new point: a slave that
    // slid to 1.2 is reported as off the segment. The gap is the one measured by the last update.
    xiCommitted = xiTrial;
    flags.commit(gap < tolGap, std::fabs(xiCommitted) <= 1.0);
    // A failure of the base class is only printed; the return value is that of the material.
    if (Element::commitState() != 0)
        errorStream << "SimpleContact2D::commitState () - failed in base class";
    return contactMaterial->commitState();
}

// update does not write xiCommitted, so the contact point of the last commit is still in place and
// only the material is asked to step back.
int SimpleContact2D::revertToLastCommit() { return contactMaterial->revertToLastCommit(); }

// Back to the construction state: the flags of the initial gap, the contact point where it started.
int SimpleContact2D::revertToStart() {
    // Without this, an update at the positions and multiplier held would return early and leave
    // the material without a trial strain after its restart.
    measured = false;
    flags.start(startsClosed);
    xiCommitted = xiTrial = xiStart;
    slip = lambda = 0.0;
    return contactMaterial->revertToStart();
}

const Matrix &SimpleContact2D::getTangentStiff() {
    stiff.Zero();
    if (flags.inContact) {
        const Matrix &C = contactMaterial->getTangent();
        const double Cnl = C(0, 2), Css = C(1, 1), Csl = C(1, 2);
        // The coupling entry acts as a switch, not as a factor: when it is nonzero, Bn enters with
        // unit weight. The diagonal entry (6, 6) stays zero, which makes the matrix indefinite.
        if (Cnl != 0.0) {
            for (int a = 0; a < 6; a++) {
                stiff(a, 6) -= Bn[a];
                stiff(6, a) -= Bn[a];
            }
            // The second degree of freedom of the multiplier node has no equation; a unit diagonal
            // with a zero residual keeps the matrix regular and the value where it is.
            stiff(7, 7) = 1.0;
        }
        if (Css != 0.0)
            for (int a = 0; a < 6; a++)
                for (int b = 0; b < 6; b++)
                    stiff(a, b) += Css * Bs[a] * Bs[b];
        // Only the column of lambda gets this term: friction depends on the multiplier, but the
        // gap equation does not depend on friction. The solver must therefore accept an
        // unsymmetric matrix.
        if (Csl != 0.0)
            for (int a = 0; a < 6; a++)
                stiff(a, 6) += Csl * Bs[a];
    } else {
        // Matches the open residual, which is lambda itself: at lambda = 5 the correction is -5,
        // so one iteration brings it to 0.
        stiff(6, 6) = 1.0;
        stiff(7, 7) = 1.0;
    }
    return stiff;
}

// A multiplier row takes no damping: Rayleigh terms would turn gap = 0 into gap + betaK gap' = 0.
const Matrix &SimpleContact2D::getDampMatrix() {
    zeroMatrix.Zero();
    return zeroMatrix;
}

const Matrix &SimpleContact2D::getMass() {
    // The same matrix object serves mass and damping.
    zeroMatrix.Zero();
    return zeroMatrix;
}

const Vector &SimpleContact2D::getResistingForce() {
    resid.Zero();
    if (flags.inContact) {
        const Vector &s = contactMaterial->getStress();
        // With s(0) = 10, n = (0, 1) and the slave at mid-segment, the slave's entry along n is
        // -10 and each end gets +5. Entry 7 stays zero.
        for (int a = 0; a < 6; a++)
            resid(a) = s(1) * Bs[a] - s(0) * Bn[a];
        // The derivative of this entry is -Bn, which is row 6 of the tangent; the signs of the two
        // must be changed together.
        resid(6) = -gap;
    } else {
        resid(6) = lambda;
    }
    return resid;
}

Response *SimpleContact2D::setResponse(const char **argv, int argc, TVL_Stream &) {
    if (argc < 1)
        return nullptr;
    // 0 means not recognised; the other values are the cases of getResponse. Each request is
    // accepted in singular and plural.
    int id = 0;
    if (std::strcmp(argv[0], "force") == 0 || std::strcmp(argv[0], "forces") == 0)
        id = 1;
    else if (std::strcmp(argv[0], "frictionforce") == 0 || std::strcmp(argv[0], "frictionforces") == 0)
        id = 2;
    else if (std::strcmp(argv[0], "forcescalar") == 0 || std::strcmp(argv[0], "forcescalars") == 0)
        id = 3;
    if (id == 0) {
        errorStream << "SimpleContact2D::setResponse(const char **argv, int argc, TVL_Stream &eleInfo): " << argv[0]
                    << " unknown request" << "\n";
        return nullptr;
    }
    return new ElementResponse(this, id, Vector(2));
}

// 1 the contact force s0 n + s1 e, 2 its frictional part s1 e, 3 (s0, s1).
int SimpleContact2D::getResponse(int responseID, Information &eleInfo) {
    // The directions n and e used below are those of the undeformed segment, so the reported
    // forces do not turn with it.
    const Vector &s = contactMaterial->getStress();
    switch (responseID) {
    case 1:
        responseVector(0) = s(0) * n[0] + s(1) * e[0];
        responseVector(1) = s(0) * n[1] + s(1) * e[1];
        return eleInfo.setVector(responseVector);
    case 2:
        responseVector(0) = s(1) * e[0];
        responseVector(1) = s(1) * e[1];
        return eleInfo.setVector(responseVector);
    case 3:
        responseVector(0) = s(0);
        responseVector(1) = s(1);
        return eleInfo.setVector(responseVector);
    default:
        return -1;
    }
}

int SimpleContact2D::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc < 1 || std::strcmp(argv[0], "friction") != 0)
        return -1;
    // The element registers itself, not the material, so a new value arrives in updateParameter
    // with the id 1 and is passed on from there.
    return param.addTarget(1, this);
}

int SimpleContact2D::updateParameter(int parameterID, Information &info) {
    return contactMaterial->updateParameter(parameterID, info);
}

namespace {
const int dataSize = 6;
// Must equal the number of values stateItems visits: 5 flags, 1 for startsClosed, 3 coordinates, 3
// for gap, slip and lambda, 1 for L, 4 for e and n, 12 for the rows, 6 positions and 1 for
// measured make 36.
const int stateSize = 36;
bool isContact2D(NDMaterial *m) { return dynamic_cast<ContactMaterial2D *>(m) != nullptr; }
}  // namespace

// The five contact flags, whether the element started closed, the natural coordinates (committed,
// trial and at the start), gap, slip, multiplier, the undeformed segment (length, tangent,
// normal), then the rows and positions of the last update and whether it measured them.
template <class Cursor> void SimpleContact2D::stateItems(Cursor &c) {
    // This one list serves writing, checking and reading, depending on the cursor passed in. Its
    // order is the record's layout, so a changed order makes records written before unreadable.
    c.item(flags);
    c.flag(startsClosed);
    c.item(xiCommitted);
    c.item(xiTrial);
    c.item(xiStart);
    c.item(gap);
    c.item(slip);
    c.item(lambda);
    c.item(L);
    c.item(e, 2);
    c.item(n, 2);
    c.item(Bn, 6);
    c.item(Bs, 6);
    c.item(xi_, 2);
    c.item(xj_, 2);
    c.item(xs_, 2);
    c.flag(measured);
}

// Record: a Vector of 6 (tag, the DOF count 8, tolGap, tolForce, the material's class and database
// tags), the node tags, the material's own record, then the state the element goes on from
// (stateItems).
int SimpleContact2D::sendSelf(int commitTag, Channel &theChannel) {
    // Static, hence shared by all elements of the class and overwritten by the next call.
    static Vector data(dataSize), state(stateSize);
    if (contactMaterial == nullptr) {
        errorStream << "WARNING SimpleContact2D::sendSelf() - " << getTag() << " failed to send its Material\n";
        return -3;
    }
    data(0) = getTag();
    data(1) = 8;
    data(2) = tolGap;
    data(3) = tolForce;
    fillContactMaterialTags(theChannel, *contactMaterial, data(4), data(5));
    StatePut put(state);
    stateItems(put);
    return sendContactRecord({theChannel, getDbTag(), commitTag, "SimpleContact2D", getTag()}, data, nodeTags,
                             contactMaterial, state);
}

// The whole record is read and checked before the element changes: a refused record leaves it as
// it was. The material always arrives in a new object, which replaces the held one on success.
int SimpleContact2D::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(dataSize), state(stateSize);
    static ID nodes(4);
    const int dbTag = getDbTag();
    if (theChannel.recvVector(dbTag, commitTag, data) < 0) {
        errorStream << "WARNING SimpleContact2D::recvSelf() - failed to receive Vector\n";
        return -1;
    }
    using IntegerConversion::stored;
    int tag, matClass, matDb;
    // The tag is converted first because the messages of the later checks quote it. Integers
    // travel as doubles in this Vector and have to be converted back.
    if (!stored(data(0), tag) || !RecordChecks::checkedDouble(data(2), "SimpleContact2D", tag, "tolGap") ||
        !RecordChecks::checkedDouble(data(3), "SimpleContact2D", tag, "tolForce") || !stored(data(4), matClass) ||
        !stored(data(5), matDb, 0)) {
        errorStream << "WARNING SimpleContact2D::recvSelf() - the record's tag, tolerances or material tags are not "
                       "those of a SimpleContact2D\n";
        return -1;
    }
    const ContactRecord record{theChannel, dbTag, commitTag, "SimpleContact2D", tag};
    int result;
    NDMaterial *made = recvContactRecord(record, theBroker, {matClass, matDb, isContact2D}, nodes, state, result);
    // A null pointer means the receipt failed, and result then holds the code to return.
    if (made == nullptr)
        return result;
    // A first pass over the state only checks it; the second pass, with StateTake, assigns the
    // members after nothing can be refused any more.
    StateCheck check(state, "SimpleContact2D", tag);
    stateItems(check);
    if (!check.ok())
        return refuseContactState(record, made);
    setTag(tag);
    tolGap = data(2);
    tolForce = data(3);
    nodeTags = nodes;
    delete contactMaterial;
    // The static cast relies on isContact2D, given to recvContactRecord above as the test for the
    // material's type.
    contactMaterial = static_cast<ContactMaterial2D *>(made);
    StateTake take(state);
    stateItems(take);
    // Outside a domain, setDomain is still to come and must not reset what was just read. Inside
    // one there is no such call to wait for.
    keepReceivedState = getDomain() == nullptr;
    return 0;
}

void SimpleContact2D::Print(TVL_Stream &s, int) {
    s << "SimpleContact2D, element id:  " << getTag() << "\n";
    s << "   Connected external nodes:  ";
    for (int k = 0; k < 4; k++)
        s << nodeTags(k) << " ";
}
