/*
 * Prescribes one nodal displacement from a ground motion that is looked up by tag at every
 * application. applyConstraint goes from the domain to the load pattern to the motion and keeps
 * the displacement it finds, which getCurrentValue then returns, so it has to run first for the
 * time in question. Of the data added to the base class only the two tags are sent; the
 * displacement is worked out again on the receiving side.
 */
#include "domain/ImposedMotionSP1.h"

#include "core/TVL_Stream.h"
#include "channel/Channel.h"
#include "core/ID.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/pattern/GroundMotion.h"
#include "domain/pattern/LoadPattern.h"

ImposedMotionSP1::ImposedMotionSP1(int node, int ndof, int pattern, int motion)
    : SP_Constraint(node, ndof, 4), groundMotionTag(motion), patternTag(pattern), groundDisp(0.0) {}

// Leaves both tags at 0 for recvSelf to replace.
ImposedMotionSP1::ImposedMotionSP1() : SP_Constraint(4), groundMotionTag(0), patternTag(0), groundDisp(0.0) {}

ImposedMotionSP1::~ImposedMotionSP1() = default;

// u = u_g(t); velocity and acceleration are left to the integrator.
int ImposedMotionSP1::applyConstraint(double time) {
    Domain *theDomain = getOwningDomain();
    // The node is only checked for existence, nothing is written to it. A failed lookup returns a
    // negative code and leaves groundDisp at its last value.
    if (theDomain == nullptr || theDomain->getNode(nodeTag) == nullptr) return -1;
    LoadPattern *thePattern = theDomain->getLoadPattern(patternTag);
    if (thePattern == nullptr) return -3;
    GroundMotion *theGroundMotion = thePattern->getMotion(groundMotionTag);
    if (theGroundMotion == nullptr) return -4;
    groundDisp = theGroundMotion->getDispVelAccel(time)(0);
    return 0;
}

double ImposedMotionSP1::getCurrentValue() { return groundDisp; }

// The value changes with time, so it must not be taken for a fixed support, even while groundDisp
// is 0.0 as it is before the first application.
bool ImposedMotionSP1::hasZeroValue() { return false; }

// Record: the SP_Constraint record, then an ID [ground-motion tag, the motion's pattern tag];
// the node and the motion are found again at the next application.
int ImposedMotionSP1::sendSelf(int commitTag, Channel &theChannel) {
    if (SP_Constraint::sendSelf(commitTag, theChannel) < 0) {
        errorStream << "ImposedMotionSP1::sendSelf() - base SP_Constraint class failed\n";
        return -1;
    }
    static ID data(2);
    // recvSelf reads by position: motion 3 of pattern 7 travels as [3, 7], the reverse of the
    // constructor's argument order.
    data(0) = groundMotionTag;
    data(1) = patternTag;
    if (theChannel.sendID(getDbTag(), commitTag, data) < 0) {
        errorStream << "ImposedMotionSP1::sendSelf() - failed to send extra data\n";
        return -1;
    }
    return 0;
}

int ImposedMotionSP1::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    if (SP_Constraint::recvSelf(commitTag, theChannel, theBroker) < 0) {
        errorStream << "ImposedMotionSP1::recvSelf() - base SP_Constraint class failed\n";
        return -1;
    }
    static ID data(2);
    if (theChannel.recvID(getDbTag(), commitTag, data) < 0) {
        errorStream << "WARNING ImposedMotionSP1::recvSelf() - failed to receive extra data\n";
        return -1;
    }
    // Both tags change only after the two receives have succeeded.
    groundMotionTag = data(0);
    patternTag = data(1);
    return 0;
}

void ImposedMotionSP1::Print(TVL_Stream &s, int) {
    s << "ImposedMotionSP1: " << getTag();
    s << "\t Node: " << nodeTag << " DOF: " << dofNumber << "\n";
}
