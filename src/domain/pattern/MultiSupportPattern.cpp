#include "domain/pattern/MultiSupportPattern.h"

#include "core/StandardStream.h"
#include "domain/SP_Constraint.h"
#include "domain/SP_ConstraintIter.h"
#include "domain/pattern/GroundMotion.h"

MultiSupportPattern::MultiSupportPattern(int tag) : LoadPattern(tag, 3), dbMotions(0) { motionTags.reserve(16); }

MultiSupportPattern::MultiSupportPattern() : MultiSupportPattern(0) {}

MultiSupportPattern::~MultiSupportPattern() {
    for (GroundMotion *m : motions) delete m;
}

void MultiSupportPattern::Print(TVL_Stream &s, int flag) {
    s << "MultiSupportPattern  tag: " << getTag() << "\n";
    SP_Constraint *sp;
    SP_ConstraintIter &sps = getSPs();
    while ((sp = sps()) != nullptr) sp->Print(s, flag);
}

bool MultiSupportPattern::addNodalLoad(NodalLoad *) {
    errorStream << "MultiSupportPattern::addNodalLoad() - cannot add NodalLoad to EQ pattern\n";
    return false;
}

bool MultiSupportPattern::addElementalLoad(ElementalLoad *) {
    errorStream << "MultiSupportPattern::addElementalLoad() - cannot add ElementalLoad to EQ pattern\n";
    return false;
}

void MultiSupportPattern::applyLoad(double pseudoTime) {
    SP_Constraint *sp;
    SP_ConstraintIter &sps = getSPs();
    while ((sp = sps()) != nullptr) sp->applyConstraint(pseudoTime);
}

LoadPattern *MultiSupportPattern::getCopy() { return new MultiSupportPattern(getTag()); }

int MultiSupportPattern::addMotion(GroundMotion *theMotion, int tag) {
    for (int t : motionTags)
        if (t == tag) {
            errorStream << "MultiSupportPattern::addMotion - could not add new, motion wih same tag exists\n";
            return -1;
        }
    if (theMotion == nullptr) return -1;
    motions.push_back(theMotion);
    motionTags.push_back(tag);
    return 0;
}

GroundMotion *MultiSupportPattern::getMotion(int tag) {
    for (size_t i = 0; i < motionTags.size(); i++)
        if (motionTags[i] == tag) return motions[i];
    return nullptr;
}

// Channels arrive with a later issue.
int MultiSupportPattern::sendSelf(int, Channel &) { return -1; }
int MultiSupportPattern::recvSelf(int, Channel &, FEM_ObjectBroker &) { return -1; }
