/*
 * Estimates curvatures of the limit-state surface by repeating the design-point search from
 * shifted starts and comparing the last two points of each run. The starts reach the search
 * through the random variables' start values, which are shared with the rest of the domain and
 * therefore saved before the loop and put back after it.
 */
#include "reliability/analysis/CurvaturesBySearchAlgorithm.h"

#include <cmath>
#include <vector>

#include "core/StandardStream.h"
#include "reliability/analysis/FindDesignPointAlgorithm.h"
#include "reliability/distribution/RandomVariable.h"
#include "reliability/domain/ReliabilityDomain.h"
#include "reliability/transformation/ProbabilityTransformation.h"

CurvaturesBySearchAlgorithm::CurvaturesBySearchAlgorithm(int n, SearchProvider p,
                                                         std::shared_ptr<ProbabilityTransformation> t)
    : numberOfCurvatures(n), provider(std::move(p)), theTransformation(std::move(t)), curvatures(n) {}

int CurvaturesBySearchAlgorithm::computeCurvatures(ReliabilityDomain *rd) {
    auto search = searchAtActiveLimitState(provider, rd);
    if (!search)
        return -1;
    int nrv = rd->getNumberOfRandomVariables();
    // A surface in nrv variables has only nrv - 1 independent directions within it.
    if (numberOfCurvatures > nrv - 1) {
        errorStream << "CurvaturesBySearchAlgorithm::computeCurvatures() - " << numberOfCurvatures
                    << " curvatures asked of a surface in " << nrv << " variables\n";
        return -1;
    }
    // Copies, because the same search object runs again below and moves on.
    Vector alpha = search->get_alpha();
    Vector p = search->get_u();
    // Unit vectors orthogonal to alpha, from the coordinate axes.
    std::vector<Vector> basis{alpha};
    // Kept apart from basis, whose first entry is alpha and not a search direction.
    std::vector<Vector> directions;
    for (int k = 0; k < nrv && static_cast<int>(directions.size()) < numberOfCurvatures; k++) {
        Vector e(nrv);
        e(k) = 1.0;
        for (const Vector &b : basis)
            e.addVector(1.0, b, -e.dot(b));
        double n = e.Norm();
        // An axis already spanned by the basis leaves only rounding, which must not be scaled up
        // to unit length. With alpha = (1, 0) the first axis vanishes and the second gives (0, 1).
        if (n < 1e-8)
            continue;
        e /= n;
        basis.push_back(e);
        directions.push_back(e);
    }
    Vector saved(nrv);
    for (int i = 0; i < nrv; i++)
        saved(i) = rd->getRandomVariablePtrFromIndex(i)->getStartValue();
    int rc = 0;
    Vector x(nrv);
    for (int i = 0; i < numberOfCurvatures && rc == 0; i++) {
        // One unit away from the last point found, in u space; the start values need it in x
        // space.
        Vector start = p + directions[i];
        if (theTransformation->transform_u_to_x(start, x) < 0) {
            errorStream << "CurvaturesBySearchAlgorithm::computeCurvatures() - could not transform the start point\n";
            rc = -1;
            break;
        }
        for (int k = 0; k < nrv; k++)
            rd->getRandomVariablePtrFromIndex(k)->setStartValue(x(k));
        if (search->findDesignPoint() < 0 || endedAtStart(*search)) {
            rc = -1;
            break;
        }
        // Reads the last two iterates, so it must come before the next search overwrites them.
        curvatures(i) = curvature(search->get_u(), search->getSecondLast_u(), search->get_alpha(),
                                  search->getSecondLast_alpha());
        p = search->get_u();
    }
    // Failures inside the loop break out rather than return, so that this restore still runs.
    for (int i = 0; i < nrv; i++)
        rd->getRandomVariablePtrFromIndex(i)->setStartValue(saved(i));
    return rc;
}
