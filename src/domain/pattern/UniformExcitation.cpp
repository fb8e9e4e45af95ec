/*
 * Applies one ground motion to a whole model as inertia load in a single direction. Before the
 * base pattern computes its loads, each node that has the excited direction gets a one-column
 * influence matrix with a 1 in that row. theMotion and the first entry of the inherited motion
 * list stand for the same object, so code that replaces one must replace the other. Sending writes
 * a short vector and then the motion, and receiving reads them in the same order.
 */
#include "domain/pattern/UniformExcitation.h"

#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/RecordChecks.h"
#include "core/SensitivityAudit.h"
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

// Node velocities stay untouched when vel0 is 0 or the domain is null. Otherwise the new velocity
// is set as trial and committed at once, so the analysis starts from it as the last committed
// state.
void UniformExcitation::setDomain(Domain *theDomain) {
    LoadPattern::setDomain(theDomain);
    if (vel0 == 0.0 || theDomain == nullptr) return;
    Node *theNode;
    NodeIter &theNodes = theDomain->getNodes();
    while ((theNode = theNodes()) != nullptr) {
        int ndf = theNode->getDofCount();
        // A node without the excited DOF keeps its velocity.
        if (theDof < 0 || theDof >= ndf) continue;
        // The whole vector is copied so that the other components keep their values: with
        // direction 0 and vel0 2, a velocity (0, 1, 0) becomes (2, 1, 0).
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
        // a node without the excited dof (in a model of mixed dof counts) takes no inertia load
        if (theDof < theNode->getDofCount()) theNode->setR(theDof, 0, 1.0);
    }
    // The base call comes last because the inertia loads depend on the influence matrices set
    // above. For direction 2, a node of three dofs gets row 2, while a node of two dofs fails 2 <
    // 2 and is skipped.
    EarthquakePattern::applyLoad(time);
}

void UniformExcitation::applyLoadSensitivity(double time) {
    Domain *theDomain = getOwningDomain();
    if (theDomain == nullptr) return;
    Node *theNode;
    NodeIter &theNodes = theDomain->getNodes();
    while ((theNode = theNodes()) != nullptr) {
        theNode->setNumColR(1);
        if (theDof < theNode->getDofCount()) theNode->setR(theDof, 0, 1.0);
    }
    // R is set again above, so this call does not rely on an earlier applyLoad.
    EarthquakePattern::applyLoadSensitivity(time);
}

LoadPattern *UniformExcitation::getCopy() {
    if (theMotion == nullptr) return new UniformExcitation();
    // Passing 0.0 as vel0 makes setDomain return early for the copy, so joining a domain does not
    // overwrite velocities already reached.
    UniformExcitation *copy = new UniformExcitation(*theMotion, theDof, getTag(), 0.0);
    // Both patterns now point at one motion, which must outlive the copy.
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
// Record: a Vector of 5 (tag, direction, initial velocity, the motion's class and database
// tags), then the motion.
int UniformExcitation::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(5);
    if (theMotion == nullptr) {
        errorStream << "UniformExcitation::sendSelf() - ground motion to send self\n";
        return -1;
    }
    // The motion needs its database tag before the vector is packed, since entry 4 carries that
    // tag to the receiver, which sets it on its own motion before reading it.
    if (theMotion->getDbTag() == 0) theMotion->setDbTag(theChannel.getDbTag());
    data(0) = getTag();
    data(1) = theDof;
    data(2) = vel0;
    data(3) = theMotion->getClassTag();
    data(4) = theMotion->getDbTag();
    int result = theChannel.sendVector(getDbTag(), commitTag, data);
    if (result < 0) {
        errorStream << "UniformExcitation::sendSelf() - channel failed to send data\n";
        return result;
    }
    result = theMotion->sendSelf(commitTag, theChannel);
    if (result < 0) {
        errorStream << "UniformExcitation::sendSelf() - ground motion to send self\n";
        return result;
    }
    return 0;
}

int UniformExcitation::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(5);
    int result = theChannel.recvVector(getDbTag(), commitTag, data);
    if (result < 0) {
        errorStream << "UniformExcitation::recvSelf() - channel failed to recv data\n";
        return result;
    }
    // a direction counts from 0 (the Domain checks it against its nodes)
    int tag, dof, motionClass, motionDbTag;
    // The integers are decoded into locals, so a bad one returns before the tag, the direction or
    // the motion changes.
    if (!RecordChecks::storedInt(data, 0, tag) || !RecordChecks::storedInt(data, 1, dof, 0, 63) ||
        !RecordChecks::storedInts(data, 3, {&motionClass, &motionDbTag})) {
        errorStream << "UniformExcitation::recvSelf() - channel failed to recv data\n";
        return -1;
    }
    if (!RecordChecks::storedDoubles(data, "UniformExcitation", tag, {{2, &vel0, "vel0"}}))
        return -1;
    setTag(tag);
    theDof = dof;
    // A motion of the right class is kept and refilled in place. Otherwise the broker makes one
    // from the class tag, and it takes over slot 0 of the list instead of being added behind the
    // old one.
    if (theMotion == nullptr || theMotion->getClassTag() != motionClass) {
        GroundMotion *fresh = theBroker.getPtrGroundMotion(motionClass);
        if (fresh == nullptr) {
            errorStream << "UniformExcitation::recvSelf() - could not create a grond motion\n";
            return -3;
        }
        if (!theMotions.empty()) {
            if (ownsMotions) delete theMotions[0];
            theMotions[0] = fresh;
        } else {
            addMotion(*fresh);
        }
        theMotion = fresh;
    }
    theMotion->setDbTag(motionDbTag);
    result = theMotion->recvSelf(commitTag, theChannel, theBroker);
    if (result < 0) {
        errorStream << "UniformExcitation::recvSelf() - motion could not receive itself \n";
        return result;
    }
    return 0;
}

void UniformExcitation::auditSensitivity(SensitivityAudit &audit) {
    EarthquakePattern::auditSensitivity(audit);
    if (theMotion != nullptr) theMotion->auditSensitivity(audit);
}
