/*
 * Enforces contact between the end face of a beam and a slave node with a multiplier carried by a
 * third node. setDomain builds the face from the node coordinates, update reads the multiplier and
 * measures the gap, and the matrix and force are formed from these and the contact flag. That flag
 * is settled at commits, so the equations keep one form while a step iterates. After a record is
 * received, the marks keepReceivedState and replayReceived keep setDomain and update from
 * overwriting the restored state.
 */
#include "element/contact/BeamEndContact3D.h"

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

// The 12 entries are six for the beam end node, three for the slave and three for the multiplier
// node. The far node jNode only serves the starting geometry, so it stays out of nodeTags and adds
// no equations.
BeamEndContact3D::BeamEndContact3D(int tag, int iNode, int jNode, int slaveNode, int lambdaNode, double radius,
                                   double gapTol, double forceTol, int cFlag)
    : Element(tag, 16), nodeTags(3), theNodes{}, farNode(nullptr), jNode(jNode), gapTol(gapTol), forceTol(forceTol),
      cFlag(cFlag), face(radius), gap(0.0), lambda(0.0), stiff(12, 12), zeroMatrix(12, 12), resid(12),
      response3(3), response6(6), stepForceView(stepForce, 9) {
    nodeTags(0) = iNode;
    nodeTags(1) = slaveNode;
    nodeTags(2) = lambdaNode;
    flags.start(cFlag == 0);
    flags.inBounds = true;
}

BeamEndContact3D::BeamEndContact3D()
    : Element(0, 16), nodeTags(3), theNodes{}, farNode(nullptr), jNode(0), gapTol(0.0), forceTol(0.0), cFlag(0),
      face(0.0), gap(0.0), lambda(0.0), stiff(12, 12), zeroMatrix(12, 12), resid(12), response3(3), response6(6),
      stepForceView(stepForce, 9) {
    flags.start(true);
}

int BeamEndContact3D::checkSetDomain(Domain *theDomain) {
    return BeamEndFace::check(theDomain, nodeTags, 3, jNode, getTag(), "BeamEndContact3D");
}

// The initial face and projection, with the start flags from cFlag.
void BeamEndContact3D::startGeometry() {
    face.start(theNodes[0]->getCoordinates(), farNode->getCoordinates(), theNodes[1]->getCoordinates());
    flags.start(cFlag == 0);
    flags.inBounds = face.inBounds();
    flags.inContact = flags.wasInContact && flags.inBounds;
    gap = lambda = 0.0;
    // The force recorders read this array, so they report zero until an update fills it.
    for (double &f : stepForce)
        f = 0.0;
}

void BeamEndContact3D::setDomain(Domain *theDomain) {
    if (theDomain == nullptr || checkSetDomain(theDomain) != 0) {
        // Cleared pointers mark the element as unattached: update then returns -1 and
        // revertToStart leaves the geometry alone.
        for (auto &node : theNodes)
            node = nullptr;
        farNode = nullptr;
        return;
    }
    for (int k = 0; k < 3; k++)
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

int BeamEndContact3D::update() {
    if (theNodes[0] == nullptr)
        return -1;
    const double trialLambda = theNodes[2]->getTrialDisp()(0);
    // A restored state is measured anew only when the displacements differ from the recorded ones.
    // With equal displacements but another multiplier, the recorded gap is kept and only lambda
    // and what follows from it change.
    if (!replayReceived || !face.sameAsLast(theNodes[0]->getTrialDisp(), theNodes[1]->getTrialDisp())) {
        replayReceived = false;
        gap = face.measure(theNodes[0]->getTrialDisp(), theNodes[1]->getTrialDisp());
        face.project(gap);
    } else if (trialLambda == lambda) {
        // the recorded state, its force included
        return 0;
    }
    lambda = trialLambda;
    // With forceTol = 0.1, a multiplier of -0.1 asks for release and -0.05 does not. inContact is
    // not changed here.
    flags.shouldBeReleased = lambda <= -forceTol;
    keepStepForce();
    return 0;
}

// Copies the values because getResistingForce returns resid, which the next call overwrites. The
// multiplier rows 9 to 11 are left out.
void BeamEndContact3D::keepStepForce() {
    const Vector &F = getResistingForce();
    for (int i = 0; i < 9; i++)
        stepForce[i] = F(i);
}

int BeamEndContact3D::commitState() {
    // From the next update on, the face is measured even at unchanged displacements.
    replayReceived = false;
    flags.commit(gap < gapTol, face.inBounds());
    if (Element::commitState() != 0)
        errorStream << "BeamEndContact3D::commitState() - failed in base class";
    return 0;
}

int BeamEndContact3D::revertToStart() {
    if (theNodes[0] != nullptr) {
        startGeometry();
    } else {
        flags.start(cFlag == 0);
        flags.inBounds = true;
    }
    return 0;
}

const Matrix &BeamEndContact3D::getTangentStiff() {
    stiff.Zero();
    // In contact, row 9 is the gap equation and column 9 the multiplier's push on both bodies,
    // which leaves a zero at (9, 9). When open, the 1 there together with the residual lambda
    // drives the multiplier to zero.
    if (flags.inContact) {
        for (int r = 0; r < 3; r++) {
            stiff(r, 9) = stiff(9, r) = face.normal[r];
            stiff(6 + r, 9) = stiff(9, 6 + r) = -face.normal[r];
        }
    } else {
        stiff(9, 9) = 1.0;
    }
    // The multiplier node's other two freedoms carry nothing; a unit diagonal with zero residual
    // keeps these rows from making the matrix singular.
    stiff(10, 10) = stiff(11, 11) = 1.0;
    return stiff;
}

// A multiplier row takes no damping.
const Matrix &BeamEndContact3D::getDampMatrix() {
    zeroMatrix.Zero();
    return zeroMatrix;
}

const Vector &BeamEndContact3D::getResistingForce() {
    resid.Zero();
    if (flags.inContact) {
        // With lambda = 5 and normal (0, 0, 1), entry 2 is 5 and entry 8 is -5: equal and
        // opposite, with no moment on the beam end.
        for (int r = 0; r < 3; r++) {
            resid(r) = lambda * face.normal[r];
            resid(6 + r) = -lambda * face.normal[r];
        }
        resid(9) = -gap;
    } else {
        resid(9) = lambda;
    }
    return resid;
}

Response *BeamEndContact3D::setResponse(const char **argv, int argc, TVL_Stream &) {
    return BeamEndContactOutput::setResponse(this, "BeamEndContact3D", argv, argc);
}

// Reports the force kept by update, since a commit may switch the contact and so change what
// getResistingForce gives.
int BeamEndContact3D::getResponse(int responseID, Information &eleInfo) {
    return BeamEndContactOutput::getResponse("BeamEndContact3D", responseID, stepForceView, response3, response6,
                                             eleInfo);
}

namespace {
const int dataSize = 6;
// The leading 9 are jNode, cFlag, gap, lambda and five flags; the closing 9 are the step force. A
// change in stateItems has to be matched here.
const int stateSize = 9 + BeamEndFace::stateSize + 9;
const int intMin = std::numeric_limits<int>::min(), intMax = std::numeric_limits<int>::max();
}  // namespace

// The beam's far node, cFlag as given (the record's entry says only whether it is 0), gap,
// multiplier, the five contact flags, the end face (normal, projected point, positions) and the
// force of the last measure (9).
template <class Cursor> void BeamEndContact3D::stateItems(Cursor &c) {
    c.integer(jNode, intMin, intMax);
    c.integer(cFlag, intMin, intMax);
    c.item(gap);
    c.item(lambda);
    c.item(flags);
    face.stateItems(c);
    c.item(stepForce, 9);
}

// Record: a Vector of 6 (tag, the DOF count 12, radius, gapTol, forceTol, 1 when cFlag is not 0 and
// 0 when it is), the node tags, then the state the element goes on from (stateItems).
int BeamEndContact3D::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(dataSize), state(stateSize);
    data(0) = getTag();
    data(1) = 12.0;
    data(2) = face.radius;
    data(3) = gapTol;
    data(4) = forceTol;
    data(5) = cFlag != 0 ? 1.0 : 0.0;
    StatePut put(state);
    stateItems(put);
    return sendContactRecord({theChannel, getDbTag(), commitTag, "BeamEndContact3D", getTag()}, data, nodeTags, nullptr,
                             state);
}

// The whole record is read and checked before the element changes: a refused record leaves it as
// it was.
int BeamEndContact3D::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static Vector data(dataSize), state(stateSize);
    static ID nodes(3);
    const int dbTag = getDbTag();
    if (theChannel.recvVector(dbTag, commitTag, data) < 0) {
        errorStream << "WARNING BeamEndContact3D::recvSelf() - failed to receive Vector\n";
        return -1;
    }
    int tag = 0;
    const bool tagged = IntegerConversion::stored(data(0), tag);
    const bool finite = tagged && RecordChecks::checkedDouble(data(2), "BeamEndContact3D", tag, "radius") &&
                        RecordChecks::checkedDouble(data(3), "BeamEndContact3D", tag, "gapTol") &&
                        RecordChecks::checkedDouble(data(4), "BeamEndContact3D", tag, "forceTol");
    if (!tagged || !finite || (data(5) != 0.0 && data(5) != 1.0)) {
        errorStream << "WARNING BeamEndContact3D::recvSelf() - the record's tag, radius, tolerances or contact flag "
                       "are not those of a BeamEndContact3D\n";
        return -1;
    }
    const ContactRecord record{theChannel, dbTag, commitTag, "BeamEndContact3D", tag};
    const int result = recvContactRecord(record, nodes, state);
    if (result < 0)
        return result;
    StateCheck check(state, "BeamEndContact3D", tag);
    stateItems(check);
    // the state's cFlag and face radius are those of the record's entries
    if (!check.ok() || (state(1) != 0.0) != (data(5) != 0.0) || state(9) != data(2))
        return refuseContactState(record);
    setTag(tag);
    gapTol = data(3);
    forceTol = data(4);
    nodeTags = nodes;
    StateTake take(state);
    stateItems(take);
    // Without a domain, setDomain is still to come and must not start the geometry anew. An
    // element already in a domain has its nodes, so it needs no such mark.
    keepReceivedState = getDomain() == nullptr;
    replayReceived = true;
    return 0;
}

void BeamEndContact3D::Print(TVL_Stream &s, int) {
    BeamContactOutput::print(s, "BeamEndContact3D", getTag(), nodeTags);
}
