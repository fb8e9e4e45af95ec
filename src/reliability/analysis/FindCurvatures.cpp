/*
 * Holds what curvature finders share: the formula for one curvature and the checks that come
 * before it. A finder gets a search with a result for the active limit state, makes sure it took
 * at least one step, and then passes its last two iterates to curvature().
 */
#include "reliability/analysis/FindCurvatures.h"

#include <cmath>

#include "core/StandardStream.h"
#include "reliability/analysis/FindDesignPointAlgorithm.h"
#include "reliability/domain/ReliabilityDomain.h"

double FindCurvatures::curvature(const Vector &u1, const Vector &u2, const Vector &a1, const Vector &a2) {
    double d = 0.0, c = 0.0, h = 0.0;
    for (int i = 0; i < u1.Size(); i++) {
        d += a2(i) * (u1(i) - u2(i));
        c += a2(i) * a1(i);
        h += (u1(i) - u2(i)) * (u1(i) - u2(i));
    }
    // Rounding can push the dot product of two unit normals just past 1 or -1, where acos returns
    // NaN.
    if (c > 1.0)
        c = 1.0;
    if (c < -1.0)
        c = -1.0;
    double k = std::acos(c) / std::sqrt(h);
    // The test is true for d = 0 too, which therefore gets the plus sign. Normals 0.1 rad apart at
    // iterates 0.5 apart give 0.1 / 0.5 = 0.2.
    return std::fabs(d) == d ? k : -k;
}

std::shared_ptr<FindDesignPointAlgorithm> FindCurvatures::searchAtActiveLimitState(const SearchProvider &provider,
                                                                                   ReliabilityDomain *rd) {
    std::shared_ptr<FindDesignPointAlgorithm> search = provider ? provider() : nullptr;
    if (!search) {
        errorStream << "FindCurvatures::computeCurvatures() - there is no design-point search to take the "
                       "curvatures from\n";
        return nullptr;
    }
    int active = rd->getTagOfActiveLimitStateFunction();
    // A result already held for the active limit state is reused without a new search.
    if (search->getLimitStateTag() != active && search->findDesignPoint() < 0) {
        errorStream << "FindCurvatures::computeCurvatures() - the design-point search of limit-state function "
                    << active << " failed\n";
        return nullptr;
    }
    return search;
}

bool FindCurvatures::endedAtStart(FindDesignPointAlgorithm &search) {
    if (search.getNumberOfSteps() > 0)
        return false;
    errorStream << "FindCurvatures::computeCurvatures() - the design-point search ended at its start point, so "
                   "it has no pair of iterates to take a curvature from\n";
    return true;
}
