#include "domain/pattern/UniformExcitation.h"

#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/NodeIter.h"
#include "domain/pattern/GroundMotion.h"

UniformExcitation::UniformExcitation(GroundMotion &motion, int direction, int tag, double velocity0)
    : EarthquakePattern(tag, 2), theMotion(&motion), theDof(direction), vel0(velocity0) {
    addMotion(motion);
}

UniformExcitation::UniformExcitation() : EarthquakePattern(0, 2), theMotion(nullptr), theDof(0), vel0(0.0) {}

UniformExcitation::~UniformExcitation() = default;

void UniformExcitation::setDomain(Domain *theDomain) {
    LoadPattern::setDomain(theDomain);
    if (vel0 == 0.0 || theDomain == nullptr) return;
    Node *theNode;
    NodeIter &theNodes = theDomain->getNodes();
    while ((theNode = theNodes()) != nullptr) {
        int ndf = theNode->getDofCount();
        // A node without the excited DOF keeps its velocity.
        if (theDof < 0 || theDof >= ndf) continue;
        Vector v(theNode->getVel());
        v(theDof) = vel0;
        theNode->setTrialVel(v);
        theNode->commitState();
    }
}

void UniformExcitation::applyLoad(double time) {
    Domain *theDomain = getOwningDomain();
    if (theDomain == nullptr) return;
    Node *theNode;
    NodeIter &theNodes = theDomain->getNodes();
    while ((theNode = theNodes()) != nullptr) {
        theNode->setNumColR(1);
        theNode->setR(theDof, 0, 1.0);
    }
    EarthquakePattern::applyLoad(time);
}

void UniformExcitation::applyLoadSensitivity(double time) {
    Domain *theDomain = getOwningDomain();
    if (theDomain == nullptr) return;
    Node *theNode;
    NodeIter &theNodes = theDomain->getNodes();
    while ((theNode = theNodes()) != nullptr) {
        theNode->setNumColR(1);
        theNode->setR(theDof, 0, 1.0);
    }
    EarthquakePattern::applyLoadSensitivity(time);
}

LoadPattern *UniformExcitation::getCopy() {
    if (theMotion == nullptr) return new UniformExcitation();
    UniformExcitation *copy = new UniformExcitation(*theMotion, theDof, getTag(), 0.0);
    copy->ownsMotions = false;
    return copy;
}

int UniformExcitation::setParameter(const char **argv, int argc, Parameter &param) {
    if (theMotion == nullptr) return -1;
    return theMotion->setParameter(argv, argc, param);
}

void UniformExcitation::Print(TVL_Stream &s, int) {
    s << "UniformExcitation  " << getTag() << " - Not Printing the GroundMotion\n";
}

// Channels arrive with a later issue.
int UniformExcitation::sendSelf(int, Channel &) { return -1; }
int UniformExcitation::recvSelf(int, Channel &, FEM_ObjectBroker &) { return -1; }
