#include "domain/ImposedMotionSP1.h"

#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/pattern/GroundMotion.h"
#include "domain/pattern/LoadPattern.h"

ImposedMotionSP1::ImposedMotionSP1(int node, int ndof, int pattern, int motion)
    : SP_Constraint(node, ndof, 4), groundMotionTag(motion), patternTag(pattern), groundDisp(0.0) {}

ImposedMotionSP1::ImposedMotionSP1() : SP_Constraint(4), groundMotionTag(0), patternTag(0), groundDisp(0.0) {}

ImposedMotionSP1::~ImposedMotionSP1() = default;

// u = u_g(t); velocity and acceleration are left to the integrator.
int ImposedMotionSP1::applyConstraint(double time) {
    Domain *theDomain = getOwningDomain();
    if (theDomain == nullptr || theDomain->getNode(nodeTag) == nullptr) return -1;
    LoadPattern *thePattern = theDomain->getLoadPattern(patternTag);
    if (thePattern == nullptr) return -3;
    GroundMotion *theGroundMotion = thePattern->getMotion(groundMotionTag);
    if (theGroundMotion == nullptr) return -4;
    groundDisp = theGroundMotion->getDispVelAccel(time)(0);
    return 0;
}

double ImposedMotionSP1::getCurrentValue() { return groundDisp; }

bool ImposedMotionSP1::hasZeroValue() { return false; }

int ImposedMotionSP1::sendSelf(int, Channel &) { return -1; }

int ImposedMotionSP1::recvSelf(int, Channel &, FEM_ObjectBroker &) { return -1; }

void ImposedMotionSP1::Print(TVL_Stream &s, int) {
    s << "ImposedMotionSP1: " << getTag();
    s << "\t Node: " << nodeTag << " DOF: " << dofNumber << "\n";
}
