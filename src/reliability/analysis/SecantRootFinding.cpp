/*
 * Moves a point along a fixed line until the limit-state function is close enough to zero. The
 * single search method normalises the direction, sets a step bound, then alternates between
 * evaluating the function at the current point and taking a bounded secant step. Each evaluation
 * first writes the point into the domain's parameters, so on return they still hold the last point
 * evaluated.
 */
#include "reliability/analysis/SecantRootFinding.h"

#include <cmath>

#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "domain/Parameter.h"
#include "reliability/analysis/FunctionEvaluator.h"
#include "reliability/distribution/RandomVariable.h"
#include "reliability/domain/LimitStateFunction.h"
#include "reliability/domain/ReliabilityDomain.h"
#include "reliability/transformation/ProbabilityTransformation.h"

SecantRootFinding::SecantRootFinding(ReliabilityDomain *rd, std::shared_ptr<ProbabilityTransformation> t,
                                     std::shared_ptr<FunctionEvaluator> gfun, int iter, double tolerance,
                                     double maxStep)
    : theReliabilityDomain(rd), theTransformation(std::move(t)), theGFunEvaluator(std::move(gfun)), maxIter(iter),
      tol(tolerance), maxStepLength(maxStep) {}

// With space 2 the point is in standard normal coordinates and is transformed to x before each
// evaluation; otherwise it is taken as x itself. g has to be the function's value at point,
// because the first pass uses it instead of running an analysis. direction needs at least as many
// entries as point.
Vector SecantRootFinding::findLimitStateSurface(int space, double g, Vector direction, Vector point) {
    int n = point.Size();
    double ref = std::fabs(g) > 1e-4 ? g : 1.0;
    double dn = direction.Norm();
    // The negated comparison also rejects a NaN length, which a plain dn <= 0.0 would let through.
    if (!(dn > 0.0) || !std::isfinite(dn)) {
        errorStream << "SecantRootFinding::findLimitStateSurface() - the direction has no length" << "\n";
        return Vector();
    }
    Vector q = direction / dn;
    double bound = maxStepLength;
    // In x space the bound is scaled to the units of one variable. With q = (0.6, 0.8) and
    // standard deviations (1, 10) the ratios are 0.6 and 0.08, so the first variable is chosen and
    // a maximum step of 2 gives a bound of 2 * 1 = 2.
    if (space == 1) {
        // The variable with the largest positive q(i)/stdv(i), else the largest |q(i)|/stdv(i).
        int best = -1, bestAbs = 0;
        double ratio = 0.0, ratioAbs = -1.0;
        for (int i = 0; i < n; i++) {
            double s = theReliabilityDomain->getRandomVariablePtrFromIndex(i)->getStdv();
            double r = q(i) / s;
            if (r > ratio) {
                ratio = r;
                best = i;
            }
            if (std::fabs(r) > ratioAbs) {
                ratioAbs = std::fabs(r);
                bestAbs = i;
            }
        }
        int k = best >= 0 ? best : bestAbs;
        bound = maxStepLength * theReliabilityDomain->getRandomVariablePtrFromIndex(k)->getStdv();
    }
    Domain *domain = theReliabilityDomain->getStructuralDomain();
    LimitStateFunction *lsf =
        theReliabilityDomain->getLimitStateFunctionPtr(theReliabilityDomain->getTagOfActiveLimitStateFunction());
    Vector x(n);
    // c is the signed length of the last step, counted against q: a positive c moves the point by
    // -c q. It starts at the bound, so the first move is the longest one allowed.
    double c = bound, previous = 0.0;
    bool moved = false;
    for (int pass = 0; pass <= maxIter; pass++) {
        double value = g;
        if (pass > 0) {
            if (space == 2) {
                if (theTransformation->transform_u_to_x(point, x) < 0) {
                    errorStream << "SecantRootFinding::findLimitStateSurface() - " << "\n"
                                << " could not transform from u to x and compute Jacobian." << "\n";
                    return Vector();
                }
            } else {
                x = point;
            }
            for (int i = 0; i < n; i++) {
                // A random variable with no parameter has a negative index here and is passed
                // over.
                int p = theReliabilityDomain->getParameterIndexFromRandomVariableIndex(i);
                if (p >= 0 && domain != nullptr)
                    domain->getParameterFromIndex(p)->update(x(i));
            }
            // Publish first: without an analysis script nothing else would.
            if (theGFunEvaluator->setVariables() < 0 || theGFunEvaluator->runAnalysis() < 0) {
                errorStream << "SecantRootFinding::findLimitStateSurface() - " << "\n"
                            << " could not run analysis to evaluate limit-state function. " << "\n";
                return Vector();
            }
            if (lsf != nullptr)
                theGFunEvaluator->setExpression(lsf->getExpression());
            value = theGFunEvaluator->evaluateExpression();
            if (theGFunEvaluator->failed()) {
                errorStream << "SecantRootFinding::findLimitStateSurface() - " << "\n"
                            << " could not evaluate the limit-state function. " << "\n";
                return Vector();
            }
        }
        if (tol > std::fabs(value / ref))
            break;
        if (pass == maxIter - 1) {
            errorStream << "WARNING: Projection scheme failed to find surface..." << "\n";
            continue;
        }
        // A secant step needs the value of a pass that moved; with none, the pass stays.
        if (pass > 0 && !moved)
            continue;
        if (pass > 0) {
            // With c = 1, a fall from 2 to 1.5 gives s = -1.5 * 1 / (1.5 - 2) = 3, which a bound
            // of 1 cuts to 1. A fall from 2 to -1 gives -1/3, a step back across the surface.
            double s = -value * c / (value - previous);
            // Two equal values make the divisor zero; repeating the last step keeps an infinity or
            // NaN out of the point.
            if (!std::isfinite(s))
                s = c;
            if (std::fabs(s) > bound)
                s = s > 0.0 ? bound : -bound;
            c = s;
        }
        point.addVector(1.0, q, -c);
        // Stored together with the move, so that in the next pass previous and value are the
        // function values at the two ends of the step c.
        previous = value;
        moved = true;
    }
    return point;
}
