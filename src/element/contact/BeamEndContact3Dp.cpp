/*
 * Resists the penetration of a slave node into the end face of a beam with a spring of stiffness
 * penalty along the face normal. setDomain attaches the nodes and starts the face from their
 * coordinates; update then measures the gap at the trial displacements and sets the contact flag
 * and normal force, from which the tangent and resisting force are formed. The bounds test lags
 * behind: update reads inBounds as the last commit, the start or a received record left it.
 * Sending, checking and taking a record all walk the list in stateItems, so its order is the
 * layout of the record.
 */
#include "element/contact/BeamEndContact3Dp.h"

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
#include "element/contact/BeamContactOutput.h"
#include "element/contact/BeamEndContactOutput.h"
#include "element/contact/ContactRecords.h"

BeamEndContact3Dp::BeamEndContact3Dp(int tag, int iNode, int jNode, int slaveNode, double radius, double penalty,
                                     int cFlag)
    : Element(tag, 26), nodeTags(2), theNodes{}, farNode(nullptr), jNode(jNode), penalty(penalty), cFlag(cFlag),
      inContact(cFlag == 0), wasInContact(cFlag == 0), inBounds(true), face(radius), gap(0.0), normalForce(0.0),
      stiff(9, 9), resid(9), response3(3), response6(6) {
    // The far node stays out of nodeTags: only its coordinates are used, to fix the beam axis, so
    // it brings no DOFs into the 9 by 9 matrix.
    nodeTags(0) = iNode;
    nodeTags(1) = slaveNode;
}

BeamEndContact3Dp::BeamEndContact3Dp()
    : Element(0, 26), nodeTags(2), theNodes{}, farNode(nullptr), jNode(0), penalty(0.0), cFlag(0), inContact(true),
      wasInContact(true), inBounds(true), face(0.0), gap(0.0), normalForce(0.0), stiff(9, 9), resid(9),
      response3(3), response6(6) {}

int BeamEndContact3Dp::checkSetDomain(Domain *theDomain) {
    return BeamEndFace::check(theDomain, nodeTags, 2, jNode, getTag(), "BeamEndContact3Dp");
}

void BeamEndContact3Dp::startGeometry() {
    face.start(theNodes[0]->getCoordinates(), farNode->getCoordinates(), theNodes[1]->getCoordinates());
    // The gap and force start at zero whatever the distance of the slave. With cFlag 0 and the
    // slave projecting inside the face, the first tangent therefore already carries the penalty
    // stiffness, at zero force.
    wasInContact = cFlag == 0;
    inBounds = face.inBounds();
    inContact = wasInContact && inBounds;
    gap = normalForce = 0.0;
}

void BeamEndContact3Dp::setDomain(Domain *theDomain) {
    if (theDomain == nullptr || checkSetDomain(theDomain) != 0) {
        // Null nodes mark the element as unattached: update then answers -1, and revertToStart
        // resets the flags without touching the geometry.
        for (auto &node : theNodes)
            node = nullptr;
        farNode = nullptr;
        return;
    }
    for (int k = 0; k < 2; k++)
        theNodes[k] = theDomain->getNode(nodeTags(k));
    farNode = theDomain->getNode(jNode);
    if (keepReceivedState) {
        // a received element goes on from the contact state and end face of its record
        keepReceivedState = false;
        DomainComponent::setDomain(theDomain);
        return;
    }
    startGeometry();
    DomainComponent::setDomain(theDomain);
}

int BeamEndContact3Dp::update() {
    if (theNodes[0] == nullptr)
        return -1;
    if (replayReceived && face.sameAsLast(theNodes[0]->getTrialDisp(), theNodes[1]->getTrialDisp()))
        return 0;
    // The first differing displacements end the replay, since measure now overwrites the recorded
    // face.
    replayReceived = false;
    gap = face.measure(theNodes[0]->getTrialDisp(), theNodes[1]->getTrialDisp());
    // contact is decided here: a penetration within the face carries penalty * gap at once
    if (gap < 1.0e-6 * face.radius && inBounds) {
        inContact = true;
    } else {
        inContact = false;
        // With a zero gap, project returns the slave position itself, so the bounds test at the
        // commit sees the slave's full distance from the beam end, not only the part along the
        // face.
        gap = 0.0;
    }
    // The gap is negative in penetration and the force takes its sign: penalty 1000 and gap -0.01
    // give -10.
    normalForce = inContact ? penalty * gap : 0.0;
    face.project(gap);
    return 0;
}

int BeamEndContact3Dp::commitState() {
    replayReceived = false;
    wasInContact = gap < 1.0e-6 * face.radius;
    // This tests the point that the last update projected, and the result gates contact in the
    // next updates. A slave found outside the face loses its force in getResistingForce at once,
    // although normalForce keeps its value.
    inBounds = face.inBounds();
    inContact = wasInContact && inBounds;
    if (Element::commitState() != 0)
        errorStream << "BeamEndContact3Dp::commitState() - failed in base class";
    return 0;
}

int BeamEndContact3Dp::revertToStart() {
    if (theNodes[0] != nullptr) {
        startGeometry();
    } else {
        inContact = wasInContact = cFlag == 0;
        inBounds = true;
    }
    return 0;
}

const Matrix &BeamEndContact3Dp::getTangentStiff() {
    stiff.Zero();
    if (inContact)
        for (int r = 0; r < 3; r++)
            for (int c = 0; c < 3; c++) {
                // With penalty 1000 and normal (0, 0, 1), entries (2,2) and (8,8) become 1000, and
                // (2,8) and (8,2) become -1000. Rows and columns 3 to 5, the beam-end rotations,
                // stay zero.
                const double k = penalty * face.normal[r] * face.normal[c];
                stiff(r, c) = stiff(6 + r, 6 + c) = k;
                stiff(r, 6 + c) = stiff(6 + r, c) = -k;
            }
    return stiff;
}

const Vector &BeamEndContact3Dp::getResistingForce() {
    resid.Zero();
    if (inContact)
        for (int r = 0; r < 3; r++) {
            // For normal (0, 0, 1) and normalForce -10, the beam end gets +10 and the slave -10 in
            // z, an equal and opposite pair.
            resid(r) = -face.normal[r] * normalForce;
            resid(6 + r) = face.normal[r] * normalForce;
        }
    return resid;
}

Response *BeamEndContact3Dp::setResponse(const char **argv, int argc, TVL_Stream &) {
    return BeamEndContactOutput::setResponse(this, "BeamEndContact3Dp", argv, argc);
}

int BeamEndContact3Dp::getResponse(int responseID, Information &eleInfo) {
    // the forces of the element's state now (a restored element has formed none yet)
    return BeamEndContactOutput::getResponse("BeamEndContact3Dp", responseID, getResistingForce(), response3, response6,
                                             eleInfo);
}

namespace {
const int dataSize = 5;
// The five entries before the face are the force, the gap and three flags, so entry 5 is the
// face's radius, and recvSelf relies on that position. The total is 5 + 31 = 36.
const int stateSize = 5 + BeamEndFace::stateSize;
}  // namespace

// The normal force and gap of the last update, the three contact flags and the end face (normal,
// projected point, positions).
template <class Cursor> void BeamEndContact3Dp::stateItems(Cursor &c) {
    c.item(normalForce);
    c.item(gap);
    c.flag(inContact);
    c.flag(wasInContact);
    c.flag(inBounds);
    face.stateItems(c);
}

// Record: a Vector of 5 (tag, radius, penalty, the beam's far node, cFlag), the node tags, then the
// state the element goes on from (stateItems).
int BeamEndContact3Dp::sendSelf(int commitTag, Channel &theChannel) {
    // The buffers are shared by all elements of this class and refilled on every call, so their
    // contents belong to the current call only.
    static Vector data(dataSize), state(stateSize);
    data(0) = getTag();
    data(1) = face.radius;
    data(2) = penalty;
    data(3) = jNode;
    data(4) = cFlag;
    StatePut put(state);
    stateItems(put);
    return sendContactRecord({theChannel, getDbTag(), commitTag, "BeamEndContact3Dp", getTag()}, data, nodeTags,
                             nullptr, state);
}

// The whole record is read and checked before the element changes: a refused record leaves it as
// it was.
int BeamEndContact3Dp::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static Vector data(dataSize), state(stateSize);
    static ID nodes(2);
    const int dbTag = getDbTag();
    if (theChannel.recvVector(dbTag, commitTag, data) < 0) {
        errorStream << "WARNING BeamEndContact3Dp::recvSelf() - failed to receive Vector\n";
        return -1;
    }
    using IntegerConversion::stored;
    int tag, far, flag;
    // The tag is converted first because the checks after it pass it on for their messages.
    if (!stored(data(0), tag) || !RecordChecks::checkedDouble(data(1), "BeamEndContact3Dp", tag, "radius") ||
        !RecordChecks::checkedDouble(data(2), "BeamEndContact3Dp", tag, "penalty") || !stored(data(3), far) ||
        !stored(data(4), flag)) {
        errorStream << "WARNING BeamEndContact3Dp::recvSelf() - the record's tag, radius, penalty, far node or "
                       "contact flag are not those of a BeamEndContact3Dp\n";
        return -1;
    }
    const ContactRecord record{theChannel, dbTag, commitTag, "BeamEndContact3Dp", tag};
    const int result = recvContactRecord(record, nodes, state);
    if (result < 0)
        return result;
    StateCheck check(state, "BeamEndContact3Dp", tag);
    stateItems(check);
    // sendSelf writes the radius twice, in data(1) and as the first value of the face, both from
    // face.radius, so the two must agree exactly.
    if (!check.ok() || state(5) != data(1))
        return refuseContactState(record);
    setTag(tag);
    penalty = data(2);
    jNode = far;
    cFlag = flag;
    nodeTags = nodes;
    // Taking the state also sets face.radius, which is why data(1) is not assigned above.
    StateTake take(state);
    stateItems(take);
    // Only an element without a domain waits for a setDomain to attach its nodes; one already in a
    // domain goes on with the nodes it has.
    keepReceivedState = getDomain() == nullptr;
    replayReceived = true;
    return 0;
}

void BeamEndContact3Dp::Print(TVL_Stream &s, int) {
    BeamContactOutput::print(s, "BeamEndContact3Dp", getTag(), nodeTags);
}
