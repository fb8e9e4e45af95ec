/*
 * Drives one DOF of a node from a ground motion. applyConstraint finds the node, pattern and
 * motion by tag, keeps the ground displacement in groundDisp and writes the velocity and
 * acceleration straight into the node's trial state. The displacement is handed out by
 * getCurrentValue, so applyConstraint has to run for a time step before that value is read.
 */
#include "domain/ImposedMotionSP.h"

#include "core/StandardStream.h"
#include "channel/Channel.h"
#include "core/ID.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/pattern/GroundMotion.h"
#include "domain/pattern/LoadPattern.h"

ImposedMotionSP::ImposedMotionSP(int node, int ndof, int pattern, int motion)
    : SP_Constraint(node, ndof, 3), groundMotionTag(motion), patternTag(pattern), theNodeResponse(nullptr),
      groundDisp(0.0) {}

ImposedMotionSP::ImposedMotionSP()
    : SP_Constraint(3), groundMotionTag(0), patternTag(0), theNodeResponse(nullptr), groundDisp(0.0) {}

ImposedMotionSP::~ImposedMotionSP() { delete theNodeResponse; }

// At time t: u = u_g(t) (through getCurrentValue), and the node's trial velocity and
// acceleration at the DOF become v_g(t), a_g(t). Node, pattern and motion are looked up at
// every application, so nothing is kept that could leave the domain.
int ImposedMotionSP::applyConstraint(double time) {
    Domain *theDomain = getOwningDomain();
    Node *theNode = theDomain != nullptr ? theDomain->getNode(nodeTag) : nullptr;
    if (theNode == nullptr) {
        errorStream << "ImposedMotionSP::applyConstraint() - node " << nodeTag << " does not exist\n";
        return -1;
    }
    int numNodeDOF = theNode->getDofCount();
    // DOF numbers count from 0: at a node with 3 DOFs, 0 to 2 pass and 3 returns -2.
    if (dofNumber < 0 || numNodeDOF <= dofNumber) {
        errorStream << "ImposedMotionSP::applyConstraint() - dof number " << dofNumber << " at node "
                    << nodeTag << " not valid\n";
        return -2;
    }
    // The work vector is kept between calls and made again only when the node found now has
    // another DOF count.
    if (theNodeResponse == nullptr || theNodeResponse->Size() != numNodeDOF) {
        delete theNodeResponse;
        theNodeResponse = new Vector(numNodeDOF);
    }
    LoadPattern *thePattern = theDomain->getLoadPattern(patternTag);
    // Returns -3 and -4 leave before groundDisp or the node is changed, so getCurrentValue still
    // gives the displacement of the last successful application.
    if (thePattern == nullptr) return -3;
    GroundMotion *theGroundMotion = thePattern->getMotion(groundMotionTag);
    if (theGroundMotion == nullptr) return -4;

    const Vector &response = theGroundMotion->getDispVelAccel(time);
    groundDisp = response(0);
    *theNodeResponse = theNode->getTrialVel();
    (*theNodeResponse)(dofNumber) = response(1);
    // The whole vector is set at once, so the trial values are copied first and one entry
    // replaced: with dofNumber 1 and v_g = 0.2, (5, 6, 7) goes back as (5, 0.2, 7).
    theNode->setTrialVel(*theNodeResponse);
    *theNodeResponse = theNode->getTrialAccel();
    (*theNodeResponse)(dofNumber) = response(2);
    theNode->setTrialAccel(*theNodeResponse);
    return 0;
}

double ImposedMotionSP::getCurrentValue() { return groundDisp; }

// False even while groundDisp is 0, because the imposed value follows the motion and may differ at
// the next time.
bool ImposedMotionSP::hasZeroValue() { return false; }

// Record: the SP_Constraint record, then an ID [ground-motion tag, the motion's pattern tag];
// the node and the motion are found again at the next application.
int ImposedMotionSP::sendSelf(int commitTag, Channel &theChannel) {
    if (SP_Constraint::sendSelf(commitTag, theChannel) < 0) {
        errorStream << "ImposedMotionSP::sendSelf() - base SP_Constraint class failed\n";
        return -1;
    }
    static ID data(2);
    data(0) = groundMotionTag;
    data(1) = patternTag;
    if (theChannel.sendID(getDbTag(), commitTag, data) < 0) {
        errorStream << "ImposedMotionSP::sendSelf() - failed to send extra data\n";
        return -1;
    }
    return 0;
}

int ImposedMotionSP::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    if (SP_Constraint::recvSelf(commitTag, theChannel, theBroker) < 0) {
        errorStream << "ImposedMotionSP::recvSelf() - base SP_Constraint class failed\n";
        return -1;
    }
    static ID data(2);
    if (theChannel.recvID(getDbTag(), commitTag, data) < 0) {
        errorStream << "WARNING ImposedMotionSP::recvSelf() - failed to receive extra data\n";
        return -1;
    }
    // groundDisp is not part of the record: a default-constructed object gives 0 until
    // applyConstraint has succeeded once.
    groundMotionTag = data(0);
    patternTag = data(1);
    return 0;
}

void ImposedMotionSP::Print(TVL_Stream &s, int) {
    s << "ImposedMotionSP: " << getTag();
    s << "\t Node: " << nodeTag << " DOF: " << dofNumber << "\n";
}
