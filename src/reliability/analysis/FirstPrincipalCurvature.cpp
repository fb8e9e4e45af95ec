/*
 * Turns the last step of a design-point search into one curvature and its axis, kept in the object
 * and written to two files in the working directory.
 */
#include "reliability/analysis/FirstPrincipalCurvature.h"

#include <fstream>

#include "reliability/analysis/FindDesignPointAlgorithm.h"

int FirstPrincipalCurvature::computeCurvatures(ReliabilityDomain *rd) {
    auto search = searchAtActiveLimitState(provider, rd);
    // The null test must come first, since endedAtStart takes the search by reference.
    if (!search || endedAtStart(*search))
        return -1;
    const Vector &u1 = search->get_u(), &u2 = search->getSecondLast_u();
    // The axis is not normalised: its length is that of the last step.
    principalAxes = u1 - u2;
    std::ofstream axes("principalAxes_.out", std::ios::out | std::ios::trunc);
    for (int i = 0; i < principalAxes.Size(); i++)
        axes << principalAxes(i) << "\n";
    curvatures(0) = curvature(u1, u2, search->get_alpha(), search->getSecondLast_alpha());
    std::ofstream out("principalCurvatures_.out", std::ios::out | std::ios::trunc);
    out.precision(16);
    out << curvatures(0) << "\n";
    return 0;
}
