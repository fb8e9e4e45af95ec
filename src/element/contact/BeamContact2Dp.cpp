/*
 * Computes the forces and tangent of a penalty contact between a slave node and a two-node beam in
 * the plane, and saves and restores that state. setDomain checks the nodes and starts the beam
 * surface; update then measures gap and slip, decides contact and hands the strain to the contact
 * material. getTangentStiff and getResistingForce only combine what update left in the flags, the
 * surface, normalForce and the material, so update has to run first. commitState moves the contact
 * point on for the next step. sendSelf and recvSelf run the same state through stateItems, so a
 * restored element can continue where the sent one stood.
 */
#include "element/contact/BeamContact2Dp.h"
#include "core/InputRefusal.h"

#include <cmath>
#include <limits>

#include "channel/Channel.h"
#include "core/IntegerConversion.h"
#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "domain/Parameter.h"
#include "element/contact/BeamContactOutput.h"
#include "element/contact/ContactRecords.h"
#include "material/nd/soil/ContactMaterial2D.h"

// The surface takes half of width: a width of 0.4 gives a half-width of 0.2. A material that
// yields no ContactMaterial2D copy leaves contactMaterial null after the messages, which
// hasMaterial reports; update, commitState and the reverts use the pointer without a test, so such
// an element must not be put to work.
BeamContact2Dp::BeamContact2Dp(int tag, int iNode, int jNode, int slaveNode, NDMaterial &material, double width,
                               double penalty, int cSwitch)
    : Element(tag, 24), nodeTags(3), theNodes{}, contactMaterial(nullptr), stiff(8, 8), zeroMatrix(8, 8),
      resid(8), penalty(penalty), normalForce(0.0), cSwitch(cSwitch), surface(0.5 * width), gap(0.0),
      strainWork(3), response2(2), response6(6) {
    nodeTags(0) = iNode;
    nodeTags(1) = jNode;
    nodeTags(2) = slaveNode;
    NDMaterial *copy = material.getCopy("ContactMaterial2D");
    contactMaterial = dynamic_cast<ContactMaterial2D *>(copy);
    if (contactMaterial == nullptr) {
        delete copy;
        errorStream << "BeamContact2Dp::BeamContact2Dp - material needs to be of type ContactMaterial2D for ele: "
                    << tag << "\n";
        errorStream << "BeamContact2Dp::BeamContact2Dp - failed allocate material model pointer\n";
    }
    flags.start(cSwitch == 0);
}

BeamContact2Dp::BeamContact2Dp()
    : Element(0, 24), nodeTags(3), theNodes{}, contactMaterial(nullptr), stiff(8, 8), zeroMatrix(8, 8), resid(8),
      penalty(0.0), normalForce(0.0), cSwitch(0), surface(0.0), gap(0.0), strainWork(3), response2(2),
      response6(6) {
    flags.start(true);
}

BeamContact2Dp::~BeamContact2Dp() { delete contactMaterial; }

// Nodes are taken in the order beam end, beam end, slave, and their 3 + 3 + 2 = 8 degrees of
// freedom are the size of stiff and resid. The first check that fails ends the search after its
// message.
int BeamContact2Dp::checkSetDomain(Domain *theDomain) {
    const int wanted[3] = {3, 3, 2};
    Node *nodes[3];
    for (int k = 0; k < 3; k++) {
        nodes[k] = theDomain->getNode(nodeTags(k));
        if (nodes[k] == nullptr) {
            InputRefusal::missing("BeamContact2Dp", getTag(), "node", nodeTags(k));
            return -1;
        }
        if (nodes[k]->getDofCount() != wanted[k]) {
            errorStream << "BeamContact2Dp::setDomain() - element " << getTag() << " node " << nodeTags(k)
                        << " needs " << wanted[k] << " dof, has " << nodes[k]->getDofCount() << "\n";
            return -1;
        }
        if (nodes[k]->getCoordinates().Size() != 2) {
            errorStream << "BeamContact2Dp::setDomain() - element " << getTag() << " node " << nodeTags(k)
                        << " needs 2 coordinates\n";
            return -1;
        }
    }
    const Vector &a = nodes[0]->getCoordinates();
    const Vector &b = nodes[1]->getCoordinates();
    const Vector &s = nodes[2]->getCoordinates();
    // len2 and cross are compared with exact zero. With a = (0, 0), b = (2, 0) and s = (1, 0.5),
    // len2 is 4 and cross is 2 * 0.5 - 0 * 1 = 1, so the slave is accepted; at s = (1, 0) cross is
    // 0 and the element is refused. A slave on the other side gives a negative cross and passes as
    // well.
    const double dx = b(0) - a(0), dy = b(1) - a(1), len2 = dx * dx + dy * dy;
    if (len2 == 0.0) {
        errorStream << "BeamContact2Dp::setDomain() - element " << getTag() << ": the beam ends " << nodeTags(0)
                    << " and " << nodeTags(1) << " share the same coordinates\n";
        return -1;
    }
    // the undeformed beam is straight: the slave must lie off its axis
    const double cross = dx * (s(1) - a(1)) - dy * (s(0) - a(0));
    if (cross == 0.0) {
        errorStream << "BeamContact2Dp::setDomain() - element " << getTag() << ": the slave node " << nodeTags(2)
                    << " lies on the beam axis\n";
        return -1;
    }
    return 0;
}

// The undeformed straight beam, the projection from xi0 = (x_s - x1) . (x2 - x1) / L^2 and the start
// flags from cSwitch.
void BeamContact2Dp::startGeometry() {
    // The surface starts first because the bounds test below reads its xi. A xi of exactly 0 or 1,
    // a projection onto a beam end, counts as out of bounds.
    surface.start(theNodes[0]->getCoordinates(), theNodes[1]->getCoordinates(), theNodes[2]->getCoordinates(),
                  theNodes[0]->getTrialDisp(), theNodes[1]->getTrialDisp(), 1.0e-10, getTag(), "BeamContact2Dp");
    flags.start(cSwitch == 0);
    flags.inBounds = surface.xi > 0.0 && surface.xi < 1.0;
    flags.inContact = flags.wasInContact && flags.inBounds;
}

// A null domain or a failed check clears all three node pointers and skips the base class call,
// which leaves the element detached: update then returns -1.
void BeamContact2Dp::setDomain(Domain *theDomain) {
    if (theDomain == nullptr || checkSetDomain(theDomain) != 0) {
        for (auto &node : theNodes)
            node = nullptr;
        return;
    }
    for (int k = 0; k < 3; k++)
        theNodes[k] = theDomain->getNode(nodeTags(k));
    if (keepReceivedState) {
        // a received element goes on from the contact state and beam surface of its record
        keepReceivedState = false;
        DomainComponent::setDomain(theDomain);
        return;
    }
    startGeometry();
    // Clearing measured makes the next update measure, even if the displacements have not moved
    // since the start.
    gap = normalForce = 0.0;
    measured = false;
    DomainComponent::setDomain(theDomain);
}

int BeamContact2Dp::update() {
    // setDomain fills all three pointers or clears them all, so testing the first one covers the
    // set.
    if (theNodes[0] == nullptr)
        return -1;
    // at the displacements of the last measure (after a commit, which moves the contact point on,
    // or at a restored record) the state stays as it is: measuring there anew would change it
    if (measured &&
        surface.sameAsLast(theNodes[0]->getTrialDisp(), theNodes[1]->getTrialDisp(), theNodes[2]->getTrialDisp()))
        return 0;
    measured = true;
    double slip = 0.0;
    gap = surface.measure(theNodes[0]->getTrialDisp(), theNodes[1]->getTrialDisp(), theNodes[2]->getTrialDisp(),
                          slip);
    // contact is decided here: a penetration within the beam carries penalty * gap at once
    if (gap < 0.0 && flags.inBounds) {
        flags.inContact = true;
    } else {
        // Zeroing an open or out-of-bounds gap lets commitState read contact back from gap < 0
        // alone: a measured gap of -0.01 beyond the beam end becomes 0 and is not committed as
        // contact.
        gap = 0.0;
        flags.inContact = false;
    }
    // With penalty = 1000 and gap = -0.01 the normal force is -10, and the material receives +10
    // as its third strain entry. The sign change made here returns as the minus sign of the last
    // term in getTangentStiff.
    normalForce = flags.inContact ? penalty * gap : 0.0;
    strainWork(0) = gap;
    strainWork(1) = flags.inContact ? slip : 0.0;
    strainWork(2) = -normalForce;
    contactMaterial->setTrialStrain(strainWork);
    return 0;
}

int BeamContact2Dp::commitState() {
    // The refresh comes before the flags because it moves the contact point, and inBounds has to
    // be judged at the new xi. A failed refresh is only reported; the commit goes on.
    if (!surface.refresh(theNodes[0]->getTrialDisp(), theNodes[1]->getTrialDisp(), 1.0e-10, getTag(),
                         "BeamContact2Dp"))
        errorStream << "WARNING BeamContact2Dp::commitState() - element " << getTag()
                    << ": the slave node lies on the centreline, the last normal is kept\n";
    // gap is still that of the last update, so contact is carried over from the converged state
    // while the bounds belong to the refreshed surface. A point that has left the beam therefore
    // ends with inContact false although wasInContact is true.
    flags.wasInContact = gap < 0.0;
    flags.inBounds = surface.xi > 0.0 && surface.xi < 1.0;
    flags.inContact = flags.wasInContact && flags.inBounds;
    // A base class failure is reported but does not stop the commit; the material's result is what
    // the caller gets.
    if (Element::commitState() != 0)
        errorStream << "BeamContact2Dp::commitState() - failed in base class";
    return contactMaterial->commitState();
}

int BeamContact2Dp::revertToLastCommit() { return contactMaterial->revertToLastCommit(); }

int BeamContact2Dp::revertToStart() {
    // Without this, an update at unchanged displacements would return early and keep the flags
    // that the restart has just set.
    measured = false;
    if (theNodes[0] != nullptr)
        startGeometry();
    else
        flags.start(cSwitch == 0);
    return contactMaterial->revertToStart();
}

// Returns a reference to the member matrix, which the next call overwrites; the same holds for the
// force vector. An open contact adds no stiffness.
const Matrix &BeamContact2Dp::getTangentStiff() {
    stiff.Zero();
    if (flags.inContact) {
        const Matrix &C = contactMaterial->getTangent();
        // The material's third strain entry is -penalty * gap, so by the chain rule the tangential
        // stress changes with the gap by -penalty * Csl: with penalty = 1000 and Csl = 0.3 the
        // factor is -300. That term has Bs in the rows and Bn in the columns, so the matrix is
        // unsymmetric whenever Csl is not zero.
        const double Css = C(1, 1), Csl = C(1, 2);
        for (int i = 0; i < 8; i++)
            for (int j = 0; j < 8; j++)
                stiff(i, j) = Css * surface.Bs[i] * surface.Bs[j] + penalty * surface.Bn[i] * surface.Bn[j] - penalty * Csl * surface.Bs[i] * surface.Bn[j];
    }
    return stiff;
}

const Matrix &BeamContact2Dp::getMass() {
    zeroMatrix.Zero();
    return zeroMatrix;
}

const Vector &BeamContact2Dp::getResistingForce() {
    resid.Zero();
    if (flags.inContact) {
        const Vector &s = contactMaterial->getStress();
        for (int i = 0; i < 8; i++)
            resid(i) = normalForce * surface.Bn[i] + s(1) * surface.Bs[i];
    }
    return resid;
}

Response *BeamContact2Dp::setResponse(const char **argv, int argc, TVL_Stream &) {
    return BeamContactOutput::setResponse(this, "BeamContact2Dp", argv, argc, " unknown recorder request");
}

int BeamContact2Dp::getResponse(int responseID, Information &eleInfo) {
    return BeamContactOutput::getResponse(this, "BeamContact2Dp", responseID, *contactMaterial, surface, response2, response6,
                                          eleInfo);
}

int BeamContact2Dp::setParameter(const char **argv, int argc, Parameter &param) {
    return BeamContactOutput::setParameter(this, argv, argc, param);
}

int BeamContact2Dp::updateParameter(int parameterID, Information &info) {
    return contactMaterial->updateParameter(parameterID, info);
}

namespace {
const int dataSize = 6;
// The 8 entries beside the surface's own are normalForce, gap, five contact flags and measured.
// Adding an item to stateItems means raising this count too.
const int stateSize = 8 + BeamSurface2D::stateSize;
bool isContact2D(NDMaterial *m) { return dynamic_cast<ContactMaterial2D *>(m) != nullptr; }
}  // namespace

// The normal force and gap of the last update, the contact flags, the beam surface (contact
// point, end tangents, rows) and whether update measured it.
template <class Cursor> void BeamContact2Dp::stateItems(Cursor &c) {
    // One list serves writing, checking and reading, since sendSelf and recvSelf pass in different
    // cursors. The order here is the record layout, so changing it makes earlier records
    // unreadable.
    c.item(normalForce);
    c.item(gap);
    c.item(flags);
    surface.stateItems(c);
    c.flag(measured);
}

// Record: a Vector of 6 (tag, half-width, penalty, cSwitch, the material's class and database tags),
// the node tags, the material's own record, then the state the element goes on from (stateItems).
int BeamContact2Dp::sendSelf(int commitTag, Channel &theChannel) {
    // The static buffers are shared by all elements of this class and refilled on each call, so
    // nothing in them may be relied on after the call.
    static Vector data(dataSize), state(stateSize);
    if (contactMaterial == nullptr) {
        errorStream << "WARNING BeamContact2Dp::sendSelf() - " << getTag() << " failed to send its Material\n";
        return -3;
    }
    data(0) = getTag();
    data(1) = surface.radius;
    data(2) = penalty;
    data(3) = cSwitch;
    fillContactMaterialTags(theChannel, *contactMaterial, data(4), data(5));
    StatePut put(state);
    stateItems(put);
    return sendContactRecord({theChannel, getDbTag(), commitTag, "BeamContact2Dp", getTag()}, data, nodeTags,
                             contactMaterial, state);
}

// The whole record is read and checked before the element changes: a refused record leaves it as
// it was. The material always arrives in a new object, which replaces the held one on success.
int BeamContact2Dp::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(dataSize), state(stateSize);
    static ID nodes(3);
    const int dbTag = getDbTag();
    if (theChannel.recvVector(dbTag, commitTag, data) < 0) {
        errorStream << "WARNING BeamContact2Dp::recvSelf() - failed to receive Vector\n";
        return -1;
    }
    using IntegerConversion::stored;
    int tag, cSw, matClass, matDb;
    // The tag is converted first because the later checks name it in their messages; the
    // short-circuit stops at the first entry that does not fit.
    if (!stored(data(0), tag) || !RecordChecks::checkedDouble(data(1), "BeamContact2Dp", tag, "radius") ||
        !RecordChecks::checkedDouble(data(2), "BeamContact2Dp", tag, "penalty") || !stored(data(3), cSw) ||
        !stored(data(4), matClass) || !stored(data(5), matDb, 0)) {
        errorStream << "WARNING BeamContact2Dp::recvSelf() - the record's tag, width, penalty, contact flag or "
                       "material tags are not those of a BeamContact2Dp\n";
        return -1;
    }
    const ContactRecord record{theChannel, dbTag, commitTag, "BeamContact2Dp", tag};
    int result;
    NDMaterial *made = recvContactRecord(record, theBroker, {matClass, matDb, isContact2D}, nodes, state, result);
    if (made == nullptr)
        return result;
    // This pass only tests the entries. Entry 7 is compared below because normalForce, gap and the
    // five flags take 0 to 6, which makes 7 the first entry of the surface.
    StateCheck check(state, "BeamContact2Dp", tag);
    stateItems(check);
    // the surface's half-width (first of its entries) is the record's
    if (!check.ok() || state(7) != data(1))
        return refuseContactState(record, made);
    setTag(tag);
    penalty = data(2);
    cSwitch = cSw;
    nodeTags = nodes;
    // The held material is deleted only now that no check can fail any more. The cast below relies
    // on isContact2D, handed to recvContactRecord, having accepted the new object.
    delete contactMaterial;
    contactMaterial = static_cast<ContactMaterial2D *>(made);
    StateTake take(state);
    stateItems(take);
    // Only an element outside a domain needs the mark, as its setDomain is still to come and would
    // otherwise restart the geometry and wipe the received state.
    keepReceivedState = getDomain() == nullptr;
    return 0;
}

void BeamContact2Dp::Print(TVL_Stream &s, int) {
    BeamContactOutput::print(s, "BeamContact2Dp", getTag(), nodeTags);
}
