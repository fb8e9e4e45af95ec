/*
 * Searches for the design point, where the limit-state surface comes closest to the origin of
 * standard normal space, by repeated steps from a start point. Each pass runs the model at the
 * current point, evaluates the limit state and its gradient, maps the gradient to standard normal
 * space and asks the convergence check whether to stop; otherwise the direction and step size
 * rules move u, and the matching x is written to the model parameters for the next pass. The point
 * in u, its image x and the parameters must stay in step, since the model sees only the
 * parameters. Results stay in the members after the search, including the last point of one that
 * ran out of iterations.
 */
#include <algorithm>
#include "reliability/analysis/SearchWithStepSizeAndStepDirection.h"

#include <cmath>

#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "domain/Parameter.h"
#include "reliability/analysis/FunctionEvaluator.h"
#include "reliability/analysis/GradientEvaluator.h"
#include "reliability/analysis/HessianApproximation.h"
#include "reliability/analysis/ReliabilityConvergenceCheck.h"
#include "reliability/analysis/SearchDirection.h"
#include "reliability/analysis/StepSizeRule.h"
#include "reliability/distribution/RandomVariable.h"
#include "reliability/domain/LimitStateFunction.h"
#include "reliability/domain/ReliabilityDomain.h"
#include "reliability/transformation/ProbabilityTransformation.h"

SearchWithStepSizeAndStepDirection::SearchWithStepSizeAndStepDirection(
    int maxIter, ReliabilityDomain *rd, Domain *domain, std::shared_ptr<FunctionEvaluator> gfun,
    std::shared_ptr<GradientEvaluator> grad, std::shared_ptr<StepSizeRule> step,
    std::shared_ptr<SearchDirection> direction, std::shared_ptr<ProbabilityTransformation> transformation,
    std::shared_ptr<HessianApproximation> hessian, std::shared_ptr<ReliabilityConvergenceCheck> convergence,
    int print, const std::string &fileName)
    : maxNumberOfIterations(maxIter), theReliabilityDomain(rd), theDomain(domain), theGFunEvaluator(std::move(gfun)),
      theGradientEvaluator(std::move(grad)), theStepSizeRule(std::move(step)),
      theSearchDirection(std::move(direction)), theTransformation(std::move(transformation)),
      theHessianApproximation(std::move(hessian)), theConvergenceCheck(std::move(convergence)), printFlag(print),
      fileNamePrint(print != 0 ? fileName : std::string()) {
    resize(rd->getNumberOfRandomVariables());
}

// Vectors that already have the right size keep their contents. Both Jacobians are created
// together, so testing the rows of one covers the other.
void SearchWithStepSizeAndStepDirection::resize(int n) {
    for (Vector *v : {&x, &u, &alpha, &gamma, &gradientInStandardNormalSpace, &uSecondLast, &alphaSecondLast,
                      &searchDirection, &uOld, &gradX, &gradOld})
        if (v->Size() != n) {
            v->resize(n);
            v->Zero();
        }
    if (Jxu.noRows() != n) {
        Jxu = Matrix(n, n);
        Jux = Matrix(n, n);
    }
}

int SearchWithStepSizeAndStepDirection::fail(const char *message) {
    errorStream << "SearchWithStepSizeAndStepDirection::doTheActualSearch() - " << "\n" << message << "\n";
    return -1;
}

// Uses parameterIndex without a check, so findDesignPoint() has to fill it and reject negative
// entries before the first call.
int SearchWithStepSizeAndStepDirection::updateRandomVariableParameters(const Vector &values) {
    for (int i = 0; i < values.Size(); i++)
        theDomain->getParameterFromIndex(parameterIndex[i])->update(values(i));
    return 0;
}

// gamma(i) = (J_ux^T alpha)(i) |row i of J_xu|, normalised; Glast and the count at this point.
void SearchWithStepSizeAndStepDirection::finishAtPoint(const Matrix &J) {
    int n = u.Size();
    for (int i = 0; i < n; i++) {
        double t = 0.0;
        for (int k = 0; k < n; k++)
            t += Jux(k, i) * alpha(k);
        // |row i of J|, scaled by its largest entry so that the squares of a variable's
        // sensitivities near the largest double do not overflow
        double big = 0.0;
        for (int k = 0; k < n; k++)
            big = std::max(big, std::fabs(J(i, k)));
        double row = 0.0;
        if (big > 0.0)
            for (int k = 0; k < n; k++) {
                // For a row (3e200, 4e200) the plain squares would overflow; scaled by 4e200 they
                // sum to 1.5625, and the length comes out as 4e200 * 1.25 = 5e200. A row of zeros
                // skips the division and gives gamma(i) = 0.
                const double r = J(i, k) / big;
                row += r * r;
            }
        gamma(i) = big > 0.0 ? t * (big * std::sqrt(row)) : 0.0;
    }
    double norm = gamma.Norm();
    if (norm > 0.0)
        gamma /= norm;
    numberOfEvaluations = theGFunEvaluator->getNumEvaluations();
}

// The start point serves one search only and replaces one set earlier by set_x() or set_u(). Its
// size is checked when the search begins, not here.
void SearchWithStepSizeAndStepDirection::set_x(const Vector &start) {
    givenStart = start;
    nextStart = Start::GivenX;
}

void SearchWithStepSizeAndStepDirection::set_u(const Vector &start) {
    givenStart = start;
    nextStart = Start::GivenU;
}

// Returns 1 when the convergence check accepts a point and -1 otherwise.
int SearchWithStepSizeAndStepDirection::findDesignPoint() {
    int n = theReliabilityDomain->getNumberOfRandomVariables();
    // Repeated here because the number of random variables may have changed since construction.
    resize(n);
    theGFunEvaluator->resetNumEvaluations();
    theStepSizeRule->initialize();

    // Every random variable must reach the model through a parameter.
    parameterIndex.assign(n, -1);
    for (int i = 0; i < n; i++) {
        parameterIndex[i] = theReliabilityDomain->getParameterIndexFromRandomVariableIndex(i);
        if (parameterIndex[i] < 0) {
            errorStream << "random variable " << theReliabilityDomain->getRandomVariablePtrFromIndex(i)->getTag()
                        << " has no parameter in the model" << "\n";
            return -1;
        }
    }
    LimitStateFunction *lsf =
        theReliabilityDomain->getLimitStateFunctionPtr(theReliabilityDomain->getTagOfActiveLimitStateFunction());
    if (lsf == nullptr) {
        errorStream << "SearchWithStepSizeAndStepDirection::findDesignPoint() - the active limit-state function "
                    << theReliabilityDomain->getTagOfActiveLimitStateFunction() << " does not exist\n";
        return -1;
    }

    lastLimitState = lsf->getTag();
    numberOfGradients = 0;
    check1Init = check2Init = check1Conv = check2Conv = 0.0;
    // The choice falls back to the random variables' own start values before the size check, so a
    // start point of the wrong size is not tried again. The returns above this line leave it in
    // place for the next call.
    Start start = nextStart;
    nextStart = Start::RandomVariables;
    if (start != Start::RandomVariables && givenStart.Size() != n) {
        errorStream << "SearchWithStepSizeAndStepDirection::findDesignPoint() - the start point has "
                    << givenStart.Size() << " entries for " << n << " random variables\n";
        return -1;
    }
    if (start == Start::GivenU) {
        u = givenStart;
        if (theTransformation->transform_u_to_x(u, x) < 0) {
            errorStream << "SearchWithStepSizeAndStepDirection::findDesignPoint() - " << "\n"
                        << " could not transform from u to x." << "\n";
            return -1;
        }
        updateRandomVariableParameters(x);
    } else {
        for (int i = 0; i < n; i++)
            x(i) = start == Start::GivenX ? givenStart(i)
                                          : theReliabilityDomain->getRandomVariablePtrFromIndex(i)->getStartValue();
        // The parameters are set before the transformation, whose call is handed u but not x.
        updateRandomVariableParameters(x);
        if (theTransformation->transform_x_to_u(u) < 0) {
            errorStream << "SearchWithStepSizeAndStepDirection::findDesignPoint() - " << "\n"
                        << " could not transform from x to u." << "\n";
            return -1;
        }
    }

    steps = 1;
    // A limit below 1 could not be met by the test steps == maxNumberOfIterations, as steps starts
    // at 1 and grows, and the loop might then run without end.
    if (maxNumberOfIterations < 1) {
        errorStream << "Maximum number of iterations was reached before convergence." << "\n";
        return -1;
    }
    double g = 1.0, gOld = 1.0, stepSize = 1.0;
    while (true) {
        // The order matters: the evaluator takes over the new parameter values, the model is run
        // with them, and only then is the expression evaluated.
        if (theGFunEvaluator->setVariables() < 0) {
            errorStream << "ERROR SearchWithStepSizeAndStepDirection -- error setting variables in namespace" << "\n";
            return -1;
        }
        if (theGFunEvaluator->runAnalysis() < 0) {
            errorStream << "ERROR SearchWithStepSizeAndStepDirection -- error running analysis" << "\n";
            return -1;
        }
        gOld = g;
        theGFunEvaluator->setExpression(lsf->getExpression());
        g = theGFunEvaluator->evaluateExpression();
        if (theGFunEvaluator->failed())
            return fail(" could not evaluate the limit-state function. ");
        if (steps == 1) {
            Gfirst = g;
            if (printFlag != 0)
                errorStream << " Limit-state function value at start point, g=" << g << "\n" << " STEP #0: ";
            // Set once per search, before the first check, so that later values of g are judged
            // against the one at the start point.
            theConvergenceCheck->setScaleValue(g);
        }
        if (theGradientEvaluator->computeGradient(g) < 0)
            return fail(" could not compute gradients of the limit-state function. ");
        numberOfGradients++;
        Vector gradient = theGradientEvaluator->getGradient();
        // The gradient is ordered by model parameter and gradX by random variable. With
        // parameterIndex = {2, 0} and a gradient of (5, 7, 9), gradX is (9, 5); an index past the
        // end of the gradient counts as no sensitivity.
        for (int i = 0; i < n; i++)
            gradX(i) = parameterIndex[i] < gradient.Size() ? gradient(parameterIndex[i]) : 0.0;
        if (theTransformation->getJacobian_x_to_u(Jxu) < 0)
            return fail(" could not transform Jacobian from x to u.");
        // Saved before the next line overwrites it, because the Hessian update needs the gradients
        // at both ends of the step.
        gradOld = gradientInStandardNormalSpace;
        // Chain rule: the gradient in u is the transpose of dx/du times the gradient in x. The
        // factor 0.0 discards the old contents.
        gradientInStandardNormalSpace.addMatrixTransposeVector(0.0, Jxu, gradX, 1.0);
        double norm = gradientInStandardNormalSpace.Norm();
        if (norm == 0.0)
            return fail(" the norm of the gradient is zero. ");
        // alpha is the unit vector along which g falls fastest: a gradient of (3, 4) has norm 5
        // and gives (-0.6, -0.8). The zero norm had to be ruled out first.
        for (int i = 0; i < n; i++)
            alpha(i) = -gradientInStandardNormalSpace(i) / norm;

        bool converged = theConvergenceCheck->check(u, g, gradientInStandardNormalSpace) > 0;
        check1Conv = theConvergenceCheck->getCheck1();
        check2Conv = theConvergenceCheck->getCheck2();
        if (steps == 1) {
            check1Init = check1Conv;
            check2Init = check2Conv;
        }
        // A search that reaches its limit before the check accepts the point found no design point,
        // whatever the limit (a limit of one evaluates the start point alone, which is the design
        // point only when it already lies on the limit-state surface and along the gradient); its
        // last point is kept for the report.
        if (converged || steps == maxNumberOfIterations) {
            if (converged)
                errorStream << "Design point found!" << "\n";
            // finishAtPoint() reads Jux, which is computed only here, at the point where the
            // search ends.
            if (theTransformation->getJacobian_u_to_x(u, Jux) < 0)
                return fail(" could not transform from u to x.");
            theTransformation->transform_u_to_x(u, x);
            finishAtPoint(Jxu);
            Glast = g;
            if (!converged) {
                errorStream << "Maximum number of iterations was reached before convergence." << "\n";
                return -1;
            }
            return 1;
        }

        // The final pass returns above this line, so after a search of several passes these hold
        // the point and direction before the last.
        uSecondLast = u;
        alphaSecondLast = alpha;
        if (printFlag != 0)
            errorStream << " STEP #" << steps << ": ";
        // At this place stepSize, searchDirection, uOld and gradOld still describe the step that
        // led here. The update has to come before the new direction, which overwrites
        // searchDirection and may use the updated matrix. The first pass has no step behind it.
        if (theHessianApproximation && steps != 1)
            theHessianApproximation->updateHessianApproximation(uOld, gOld, gradOld, stepSize, searchDirection, g,
                                                               gradientInStandardNormalSpace);
        if (theSearchDirection->computeSearchDirection(steps, u, g, gradientInStandardNormalSpace) < 0)
            return fail(" could not compute search direction. ");
        searchDirection = theSearchDirection->getSearchDirection();
        // Kept before the step size loop moves u, as the starting end of the step for the next
        // Hessian update.
        uOld = u;

        bool repeat = true;
        while (repeat) {
            // A result of 0 takes the step and ends the loop, while 1 takes the step and asks the
            // rule again from the moved point.
            int rc = theStepSizeRule->computeStepSize(u, gradientInStandardNormalSpace, g, searchDirection, steps, 0);
            if (rc < 0)
                return fail(" could not compute step size. ");
            if (rc == 0)
                repeat = false;
            else if (rc == 1)
                repeat = true;
            stepSize = theStepSizeRule->getStepSize();
            // With u = (1, 0), a direction of (2, -1) and a step size of 0.5, u becomes (2, -0.5).
            u.addVector(1.0, searchDirection, stepSize);
            if (theTransformation->transform_u_to_x(u, x) < 0)
                return fail(" could not transform from u to x.");
            // Without this the next pass would run the model at the previous point while u had
            // already moved.
            updateRandomVariableParameters(x);
        }
        steps++;
    }
}
