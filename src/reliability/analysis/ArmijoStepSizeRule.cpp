/*
 * Hands a search its next step length, fixed at first and then a growing power of base, and tells
 * it by the return code whether to reduce further (1), go on (0) or give up (-1). The reduction
 * counter and the sphere flags carry over from call to call, so initialize has to run before each
 * new search.
 */
#include "reliability/analysis/ArmijoStepSizeRule.h"

#include <cmath>

#include "core/StandardStream.h"

ArmijoStepSizeRule::ArmijoStepSizeRule(ReliabilityDomain *rd, std::shared_ptr<FunctionEvaluator> gfun,
                                       std::shared_ptr<ProbabilityTransformation> t,
                                       std::shared_ptr<MeritFunctionCheck> merit, std::shared_ptr<RootFinding> root,
                                       double pbase, int maxNum, double pb0, int shortSteps, double pradius,
                                       double distance, double pevolution, int print)
    : theReliabilityDomain(rd), theGFunEvaluator(std::move(gfun)), theTransformation(std::move(t)),
      theMeritFunctionCheck(std::move(merit)), theRootFinding(std::move(root)), base(pbase), maxNumReductions(maxNum),
      b0(pb0), numberOfShortSteps(shortSteps), radius(pradius), surfaceDistance(distance), evolution(pevolution),
      printFlag(print) {}

int ArmijoStepSizeRule::initialize() {
    // The radius is not reset here: growth gained in one search carries into the next.
    numReductions = 0;
    isCloseToSphere = false;
    return 0;
}

int ArmijoStepSizeRule::computeStepSize(const Vector &u, const Vector &, double, const Vector &d, int stepNumber,
                                        int) {
    double un = u.Norm();
    // One NaN or infinite component makes the norm non-finite, so two tests cover both vectors.
    if (!std::isfinite(un) || !std::isfinite(d.Norm())) {
        errorStream << "ArmijoStepSizeRule::computeStepSize() - the point or the direction is not finite\n";
        return -1;
    }
    // Saved before the flag is updated below, so the radius grows only from the second near call
    // in a row.
    wasCloseToSphere = isCloseToSphere;
    if (stepNumber <= numberOfShortSteps) {
        stepSize = b0;
        return 0;
    }
    // Short steps return before this, so the first later step is base^1: base 0.5 gives 0.5, 0.25,
    // 0.125 and so on.
    numReductions++;
    stepSize = std::pow(base, numReductions);
    if (printFlag != 0)
        errorStream << "Armijo starting gFun evaluation at distance " << un << "..." << "\n" << " .......: ";
    if (un > radius) {
        isOutsideSphere = true;
        if (printFlag != 0)
            errorStream << "Armijo skipping gFun evaluation because of hyper sphere requirement..." << "\n"
                        << " .......: ";
    } else {
        isOutsideSphere = false;
        // With radius 5 and surfaceDistance 0.1, lengths above 4.9 and up to 5 count as near.
        if (un > radius - surfaceDistance && un < radius + surfaceDistance) {
            isCloseToSphere = true;
            if (wasCloseToSphere)
                radius += evolution;
        } else {
            isCloseToSphere = false;
        }
    }
    // With a limit of 3, the first three reductions return 1; the fourth returns 0 and leaves
    // base^4 as the step.
    return numReductions <= maxNumReductions ? 1 : 0;
}
