/*
 * Keeps ground motions and their tags in two parallel vectors and lets the pattern's
 * imposed-motion constraints look a motion up by tag. Motions enter through addMotion or recvSelf,
 * and the constraints live in the base class, reached through getSPs. Applying the pattern walks
 * those constraints with the pseudo-time, and checkForTransient walks the same list to see that
 * each motion found can supply a velocity. Sending and receiving put the base record first, then
 * the motion lists, then the motions, and both sides must keep that order.
 */
#include "domain/pattern/MultiSupportPattern.h"

#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/ID.h"
#include "core/StandardStream.h"
#include "domain/ImposedMotionSP.h"
#include "domain/SP_Constraint.h"
#include "domain/SP_ConstraintIter.h"
#include "domain/pattern/GroundMotion.h"

// A dbMotions of 0 means no database tag has been drawn yet; sendSelf draws one on first use. The
// reserve of 16 only saves reallocations and sets no limit.
MultiSupportPattern::MultiSupportPattern(int tag) : LoadPattern(tag, 3), dbMotions(0) { motionTags.reserve(16); }

MultiSupportPattern::MultiSupportPattern() : MultiSupportPattern(0) {}

MultiSupportPattern::~MultiSupportPattern() {
    // The motions go before the base destructor runs, so constraints released there must not reach
    // for their motion any more.
    for (GroundMotion *m : motions) delete m;
}

void MultiSupportPattern::Print(TVL_Stream &s, int flag) {
    s << "MultiSupportPattern  tag: " << getTag() << "\n";
    SP_Constraint *sp;
    // getSPs resets and returns the pattern's one shared iterator, so nothing called inside the
    // loop may start another walk over the constraints.
    SP_ConstraintIter &sps = getSPs();
    while ((sp = sps()) != nullptr) sp->Print(s, flag);
}

// Returning false leaves the load with the caller, who still has to delete it.
bool MultiSupportPattern::addNodalLoad(NodalLoad *) {
    errorStream << "MultiSupportPattern::addNodalLoad() - cannot add NodalLoad to EQ pattern\n";
    return false;
}

bool MultiSupportPattern::addElementalLoad(ElementalLoad *) {
    errorStream << "MultiSupportPattern::addElementalLoad() - cannot add ElementalLoad to EQ pattern\n";
    return false;
}

// Replaces the base application altogether: no series is evaluated, and neither isVariable nor
// loadFactor is read.
void MultiSupportPattern::applyLoad(double pseudoTime) {
    SP_Constraint *sp;
    SP_ConstraintIter &sps = getSPs();
    while ((sp = sps()) != nullptr) sp->applyConstraint(pseudoTime);
}

// Only the tag is carried over; the new pattern starts with no motions or constraints.
LoadPattern *MultiSupportPattern::getCopy() { return new MultiSupportPattern(getTag()); }

int MultiSupportPattern::addMotion(GroundMotion *theMotion, int tag) {
    // Tags must stay unique because getMotion returns the first match, so a second motion under a
    // used tag could not be found.
    for (int t : motionTags)
        if (t == tag) {
            errorStream << "MultiSupportPattern::addMotion - could not add new, motion wih same tag exists\n";
            return -1;
        }
    // A null motion is refused without a message; past this point every stored pointer can be
    // dereferenced unchecked.
    if (theMotion == nullptr) return -1;
    // Both vectors grow together, since index i must name the same motion in each.
    motions.push_back(theMotion);
    motionTags.push_back(tag);
    contentChanged();
    return 0;
}

// The pattern still owns the motion returned. An unknown tag gives null, which callers must
// expect.
GroundMotion *MultiSupportPattern::getMotion(int tag) {
    for (size_t i = 0; i < motionTags.size(); i++)
        if (motionTags[i] == tag) return motions[i];
    return nullptr;
}

int MultiSupportPattern::checkForTransient(const char *who) {
    SP_Constraint *sp;
    SP_ConstraintIter &sps = getSPs();
    while ((sp = sps()) != nullptr) {
        // Ordinary constraints share the list with imposed motions; the cast picks out the latter
        // and the rest are skipped.
        ImposedMotionSP *imposed = dynamic_cast<ImposedMotionSP *>(sp);
        if (imposed == nullptr) continue;
        GroundMotion *motion = getMotion(imposed->getGroundMotionTag());
        // A tag that finds no motion is passed over here, so this check reports only motions that
        // exist but lack a velocity. It stops at the first one.
        if (motion == nullptr || motion->hasVelocity()) continue;
        errorStream << "WARNING " << who << " - groundMotion " << imposed->getGroundMotionTag() << " of pattern "
                    << getTag() << ", imposed at node " << imposed->getNodeTag() << " dof "
                    << imposed->getDof() + 1
                    << ", has neither -accel nor -vel: a transient analysis takes the support's velocity and "
                    << "acceleration from its motion, and none is differentiated from -disp; give -accel "
                    << "(the velocity and displacement are integrated from it)\n";
        return -1;
    }
    return 0;
}

// Record: the LoadPattern record (its imposed-motion constraints among its SPs); an ID
// [numMotions, dbMotions, 0]; under dbMotions an ID of (class tag, database tag) per motion, then
// an ID of the motions' tags (the constraints find their motion by tag, so a received pattern
// needs them); then each motion's own record.
int MultiSupportPattern::sendSelf(int commitTag, Channel &theChannel) {
    if (LoadPattern::sendSelf(commitTag, theChannel) < 0) {
        errorStream << "MultiSupportPattern::sendSelf() - LoadPattern class failed in sendSelf()";
        return -1;
    }
    const int n = static_cast<int>(motions.size());
    // The tag is kept for later sends, so repeated commits go under the same one.
    if (dbMotions == 0)
        dbMotions = theChannel.getDbTag();
    ID head(3);
    head(0) = n;
    head(1) = dbMotions;
    head(2) = 0;
    if (theChannel.sendID(getDbTag(), commitTag, head) < 0) {
        errorStream << "MultiSupportPattern::sendSelf - channel failed to send the initial ID\n";
        return -1;
    }
    // With no motions the record ends at the head; recvSelf stops at the same point.
    if (n == 0)
        return 0;
    // For two motions, list holds four entries (class, database, class, database) and tags holds
    // two.
    ID list(2 * n), tags(n);
    for (int i = 0; i < n; i++) {
        GroundMotion *m = motions[i];
        list(2 * i) = m->getClassTag();
        int db = m->getDbTag();
        // A motion gets a database tag only when the pattern has one itself, and keeps it
        // afterwards. This must happen before the list goes out, because the receiver sets each
        // motion's tag from it.
        if (db == 0 && getDbTag() != 0) {
            db = theChannel.getDbTag();
            m->setDbTag(db);
        }
        list(2 * i + 1) = db;
        tags(i) = motionTags[i];
    }
    if (theChannel.sendID(dbMotions, commitTag, list) < 0 || theChannel.sendID(dbMotions, commitTag, tags) < 0) {
        errorStream << "MultiSupportPattern::sendSelf - channel failed to send the NodalLoads ID\n";
        return -4;
    }
    // Every motion is asked before the first one is sent, so a refusal leaves no motion record
    // written.
    for (size_t i = 0; i < motions.size(); i++)
        if (const char *why = motions[i]->recordRefusal())
            return theChannel.refuseRecord("groundMotion", motionTags[i], motions[i]->classTypeName(), why);
    for (GroundMotion *m : motions)
        if (m->sendSelf(commitTag, theChannel) < 0) {
            errorStream << "MultiSupportPattern::sendSelf - ground motion  failed in sendSelf\n";
            return -7;
        }
    return 0;
}

int MultiSupportPattern::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    if (LoadPattern::recvSelf(commitTag, theChannel, theBroker) < 0) {
        errorStream << "MultiSupportPattern::recvSelf() - LoadPattern class failed in sendSelf()";
        return -1;
    }
    // The old motions are dropped before anything is read, so a failure further down leaves the
    // pattern without them.
    for (GroundMotion *m : motions)
        delete m;
    motions.clear();
    motionTags.clear();
    ID head(3);
    if (theChannel.recvID(getDbTag(), commitTag, head) < 0) {
        errorStream << "MultiSupportPattern::sendSelf - channel failed to send the initial ID\n";
        return -1;
    }
    const int n = head(0);
    dbMotions = head(1);
    if (n == 0)
        return 0;
    // The count comes from the channel, so it is bounded before it sizes an allocation. The limit
    // is 1048576, which also keeps 2 * n within an int.
    if (n < 0 || n > (1 << 20)) {
        errorStream << "MultiSupportPattern::recvSelf() - out of memory\n";
        return -1;
    }
    ID list(2 * n), tags(n);
    if (theChannel.recvID(dbMotions, commitTag, list) < 0 || theChannel.recvID(dbMotions, commitTag, tags) < 0) {
        errorStream << "MultiSupportPattern::sendSelf - channel failed to send the NodalLoads ID\n";
        return -4;
    }
    for (int i = 0; i < n; i++) {
        GroundMotion *m = theBroker.getPtrGroundMotion(list(2 * i));
        if (m == nullptr)
            return -1;
        // The database tag has to be set before the motion reads its own record, which may be
        // stored under it.
        m->setDbTag(list(2 * i + 1));
        if (m->recvSelf(commitTag, theChannel, theBroker) < 0) {
            errorStream << "MultiSupportPattern::sendSelf - ground motion failed in sendSelf\n";
            // This motion is not in the vector yet, so it must be deleted here; those received
            // earlier stay owned by the pattern.
            delete m;
            return -7;
        }
        motions.push_back(m);
        motionTags.push_back(tags(i));
    }
    return 0;
}
