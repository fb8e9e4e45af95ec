/*
 * Turns the current point u into a search direction by picking a start point q and a line r,
 * letting the root finder walk to the surface, and scaling the displacement from u by the initial
 * step size.
 */
#include "reliability/analysis/GradientProjectionSearchDirection.h"

#include <cmath>

#include "core/StandardStream.h"
#include "reliability/analysis/RootFinding.h"
#include "reliability/analysis/StepSizeRule.h"

GradientProjectionSearchDirection::GradientProjectionSearchDirection(
    std::shared_ptr<StepSizeRule> step, std::shared_ptr<ProbabilityTransformation> transformation,
    std::shared_ptr<FunctionEvaluator> gfun, std::shared_ptr<RootFinding> root)
    : theStepSizeRule(std::move(step)), theTransformation(std::move(transformation)), theGFunEvaluator(std::move(gfun)),
      theRootFinding(std::move(root)) {}

int GradientProjectionSearchDirection::computeSearchDirection(int step, const Vector &u, double g, const Vector &G) {
    int n = u.Size();
    double b = theStepSizeRule->getInitialStepSize();
    double GG = G.dot(G);
    // Both values are divisors below: GG through norm and f, b in the final scaling.
    if (GG == 0.0 || b == 0.0) {
        errorStream << "GradientProjectionSearchDirection::computeSearchDirection() - " << "\n"
                    << " the norm of the gradient or the step is zero. " << "\n";
        return -1;
    }
    Vector q(n), r(n);
    if (step == 1) {
        double norm = std::sqrt(GG);
        double au = -G.dot(u) / norm;
        q = u;
        for (int i = 0; i < n; i++)
            r(i) = u(i) - (au + g / norm) * (-G(i) / norm);
    } else {
        // f G is the part of u along the gradient. With u = (3, 4), G = (1, 0) and b = 0.5, f is 3
        // and q becomes (3, 2), so G . q stays 3.
        double f = G.dot(u) / GG;
        for (int i = 0; i < n; i++)
            q(i) = u(i) - b * (u(i) - f * G(i));
        r = G;
    }
    Vector p = theRootFinding->findLimitStateSurface(2, g, r, q);
    if (p.Size() != n)
        return -1;
    if (searchDirection.Size() != n)
        searchDirection.resize(n);
    // Because of the division by b, a step of size b from u lands on p.
    for (int i = 0; i < n; i++)
        searchDirection(i) = (p(i) - u(i)) / b;
    return 0;
}
