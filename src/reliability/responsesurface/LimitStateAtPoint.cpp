/*
 * Moves the model to a given x and reads the active limit-state function there, telling the caller
 * which step failed. evaluate runs setModelTo and then evaluateHere, while evaluateHere alone
 * works with whatever values the parameters already hold. setModelTo and gradientInX both begin by
 * rebuilding the index table, the only state they share, so neither needs the other to have run
 * first.
 */
#include "reliability/responsesurface/LimitStateAtPoint.h"

#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "domain/Parameter.h"
#include "reliability/analysis/FunctionEvaluator.h"
#include "reliability/analysis/GradientEvaluator.h"
#include "reliability/distribution/RandomVariable.h"
#include "reliability/domain/LimitStateFunction.h"
#include "reliability/domain/ReliabilityDomain.h"

LimitStateAtPoint::LimitStateAtPoint(ReliabilityDomain *domain, FunctionEvaluator *evaluator)
    : theReliabilityDomain(domain), theGFunEvaluator(evaluator) {}

// The parameter of every random variable, looked up again each time: variables and parameters
// may have changed since the last call.
int LimitStateAtPoint::findParameters() {
    int n = theReliabilityDomain->getNumberOfRandomVariables();
    // Entries start at -1, so after an early return the ones not yet reached still read as having
    // no parameter.
    parameterIndex.assign(n, -1);
    for (int i = 0; i < n; i++) {
        parameterIndex[i] = theReliabilityDomain->getParameterIndexFromRandomVariableIndex(i);
        if (parameterIndex[i] < 0) {
            errorStream << "random variable " << theReliabilityDomain->getRandomVariablePtrFromIndex(i)->getTag()
                        << " has no parameter in the model\n";
            return -1;
        }
    }
    return 0;
}

int LimitStateAtPoint::setModelTo(const Vector &x) {
    if (findParameters() < 0)
        return -1;
    Domain *domain = theReliabilityDomain->getStructuralDomain();
    int n = static_cast<int>(parameterIndex.size());
    // Both checks come before the update loop, so a point of the wrong size is refused while the
    // parameters still have their former values.
    if (x.Size() != n || domain == nullptr) {
        errorStream << "the point has " << x.Size() << " entries for " << n << " random variables\n";
        return -1;
    }
    for (int i = 0; i < n; i++)
        domain->getParameterFromIndex(parameterIndex[i])->update(x(i));
    return 0;
}

LimitStateAtPoint::Failure LimitStateAtPoint::evaluateHere(double &g) {
    if (theGFunEvaluator->setVariables() < 0)
        return Failure::Variables;
    if (theGFunEvaluator->runAnalysis() < 0)
        return Failure::Analysis;
    int tag = theReliabilityDomain->getTagOfActiveLimitStateFunction();
    LimitStateFunction *lsf = theReliabilityDomain->getLimitStateFunctionPtr(tag);
    if (lsf == nullptr) {
        errorStream << "the active limit-state function " << tag << " does not exist\n";
        return Failure::Expression;
    }
    theGFunEvaluator->setExpression(lsf->getExpression());
    // g is written before failed() is asked, so after Failure::Expression it may hold an unusable
    // number; the earlier failures leave it as the caller had it.
    g = theGFunEvaluator->evaluateExpression();
    if (theGFunEvaluator->failed())
        return Failure::Expression;
    return Failure::None;
}

LimitStateAtPoint::Failure LimitStateAtPoint::evaluate(const Vector &x, double &g) {
    if (setModelTo(x) < 0)
        return Failure::Parameters;
    return evaluateHere(g);
}

int LimitStateAtPoint::gradientInX(GradientEvaluator *gradient, Vector &gradX) {
    if (findParameters() < 0)
        return -1;
    int n = static_cast<int>(parameterIndex.size());
    Vector all = gradient->getGradient();
    if (gradX.Size() != n)
        gradX.resize(n);
    for (int i = 0; i < n; i++) {
        // With 3 gradient entries the valid indices are 0 to 2, so a parameter index of 3 stops
        // here. The entries of gradX before i have been overwritten by then.
        if (parameterIndex[i] >= all.Size()) {
            errorStream << "the gradient has " << all.Size() << " entries; parameter " << parameterIndex[i]
                        << " of random variable index " << i << " is missing\n";
            return -1;
        }
        gradX(i) = all(parameterIndex[i]);
    }
    return 0;
}
