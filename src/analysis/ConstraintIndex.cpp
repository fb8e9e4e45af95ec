/*
 * Scans the domain's constraints once and files the pointers under node tags for quick lookup. It
 * is a snapshot: constraints added or removed later are not noticed, and the constraints
 * themselves are not owned here.
 */
#include "analysis/ConstraintIndex.h"

#include "domain/Domain.h"
#include "domain/MP_Constraint.h"
#include "domain/MP_ConstraintIter.h"
#include "domain/SP_Constraint.h"
#include "domain/SP_ConstraintIter.h"

ConstraintIndex::ConstraintIndex(Domain &theDomain, bool allSPs) {
    SP_ConstraintIter &theSPs = allSPs ? theDomain.getAllSPs() : theDomain.getSPs();
    SP_Constraint *sp;
    while ((sp = theSPs()) != nullptr) {
        sps[sp->getNodeTag()].push_back(sp);
        numSP++;
    }
    MP_ConstraintIter &theMPs = theDomain.getMPs();
    MP_Constraint *mp;
    while ((mp = theMPs()) != nullptr) {
        mps[mp->getConstrainedNode()].push_back(mp);
        numMP++;
    }
}

const std::vector<SP_Constraint *> &ConstraintIndex::spsOf(int nodeTag) const {
    // The lookup returns a reference, so a node without constraints needs an empty list that
    // outlives the call.
    static const std::vector<SP_Constraint *> none;
    auto it = sps.find(nodeTag);
    return it == sps.end() ? none : it->second;
}

const std::vector<MP_Constraint *> &ConstraintIndex::mpsOf(int nodeTag) const {
    static const std::vector<MP_Constraint *> none;
    auto it = mps.find(nodeTag);
    return it == mps.end() ? none : it->second;
}
