#include "domain/ImposedMotionSP.h"

#include "core/StandardStream.h"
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
    if (dofNumber < 0 || numNodeDOF <= dofNumber) {
        errorStream << "ImposedMotionSP::applyConstraint() - dof number " << dofNumber << " at node "
                    << nodeTag << " not valid\n";
        return -2;
    }
    if (theNodeResponse == nullptr || theNodeResponse->Size() != numNodeDOF) {
        delete theNodeResponse;
        theNodeResponse = new Vector(numNodeDOF);
    }
    LoadPattern *thePattern = theDomain->getLoadPattern(patternTag);
    if (thePattern == nullptr) return -3;
    GroundMotion *theGroundMotion = thePattern->getMotion(groundMotionTag);
    if (theGroundMotion == nullptr) return -4;

    const Vector &response = theGroundMotion->getDispVelAccel(time);
    groundDisp = response(0);
    *theNodeResponse = theNode->getTrialVel();
    (*theNodeResponse)(dofNumber) = response(1);
    theNode->setTrialVel(*theNodeResponse);
    *theNodeResponse = theNode->getTrialAccel();
    (*theNodeResponse)(dofNumber) = response(2);
    theNode->setTrialAccel(*theNodeResponse);
    return 0;
}

double ImposedMotionSP::getCurrentValue() { return groundDisp; }

bool ImposedMotionSP::hasZeroValue() { return false; }

int ImposedMotionSP::sendSelf(int, Channel &) { return -1; }

int ImposedMotionSP::recvSelf(int, Channel &, FEM_ObjectBroker &) { return -1; }

void ImposedMotionSP::Print(TVL_Stream &s, int) {
    s << "ImposedMotionSP: " << getTag();
    s << "\t Node: " << nodeTag << " DOF: " << dofNumber << "\n";
}
