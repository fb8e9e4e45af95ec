/*
 * Joins the domain's own constraints and those of its load patterns into one walk. reset() must
 * come first, because it fetches the iterators and already draws the first pattern; operator()
 * then drains the domain's list and goes from pattern to pattern.
 */
#include "domain/SingleDomAllSP_Iter.h"

#include "domain/Domain.h"
#include "domain/LoadPatternIter.h"
#include "domain/SP_Constraint.h"
#include "domain/pattern/LoadPattern.h"

SingleDomAllSP_Iter::SingleDomAllSP_Iter(Domain &domain)
    : theDomain(&domain), doneDomainSPs(false), domainSPs(nullptr), theLoadPatterns(nullptr),
      currentPattern(nullptr), currentPatternSPs(nullptr) {}

SingleDomAllSP_Iter::~SingleDomAllSP_Iter() = default;

void SingleDomAllSP_Iter::reset() {
    domainSPs = &theDomain->getSPs();
    theLoadPatterns = &theDomain->getLoadPatterns();
    currentPattern = (*theLoadPatterns)();
    currentPatternSPs = currentPattern != nullptr ? &currentPattern->getSPs() : nullptr;
    doneDomainSPs = false;
}

SP_Constraint *SingleDomAllSP_Iter::operator()() {
    if (domainSPs == nullptr) return nullptr;  // never reset
    while (!doneDomainSPs) {
        SP_Constraint *next = (*domainSPs)();
        if (next != nullptr) return next;
        // Remembered so that later calls go straight to the patterns and do not call the exhausted
        // iterator again.
        doneDomainSPs = true;
    }
    // A pattern without constraints yields null at once and the loop moves on, so it does not end
    // the walk.
    while (currentPattern != nullptr) {
        SP_Constraint *next = (*currentPatternSPs)();
        if (next != nullptr) return next;
        currentPattern = (*theLoadPatterns)();
        currentPatternSPs = currentPattern != nullptr ? &currentPattern->getSPs() : nullptr;
    }
    return nullptr;
}
