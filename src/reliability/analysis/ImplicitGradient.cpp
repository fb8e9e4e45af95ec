/*
 * Builds the gradient in two passes over the domain's parameters. The first fills dgdr with the
 * partials for response parameters and grad with the explicit terms for random variables, either
 * from a derivative expression or from partial(). The second adds the chain-rule sums to grad,
 * using sensitivities that must be in place before it starts. Both passes share the evaluator's
 * current expression, which is put back to g's own after each derivative expression.
 */
#include "reliability/analysis/ImplicitGradient.h"

#include <cstring>

#include "analysis/sensitivity/SensitivityAlgorithm.h"
#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "domain/Parameter.h"
#include "reliability/analysis/FunctionEvaluator.h"
#include "reliability/domain/LimitStateFunction.h"
#include "reliability/domain/ReliabilityDomain.h"

ImplicitGradient::ImplicitGradient(std::shared_ptr<FunctionEvaluator> fe, ReliabilityDomain *rd, Domain *domain,
                                   AlgorithmProvider p)
    : GradientEvaluator(rd, std::move(fe)), theDomain(domain), provider(std::move(p)),
      grad(domain != nullptr ? domain->getNumParameters() : 0) {}

// Forward difference on the published value. The failure flag is saved first and the old value is
// published again before the flag is tested, so the next parameter's difference starts from the
// unperturbed point even in the failing case. With g = 2, h = 0.01 and a perturbed value of 2.03,
// out is 3. On -1, out is left unchanged.
int ImplicitGradient::partial(int tag, double value, double h, double g, double &out) {
    if (theFunctionEvaluator->setParameterVariable(tag, value + h) < 0) {
        errorStream << "ERROR ImplicitGradient -- error setting variables in namespace" << "\n";
        return -1;
    }
    double gp = theFunctionEvaluator->evaluateExpression();
    bool failed = theFunctionEvaluator->failed();
    theFunctionEvaluator->setParameterVariable(tag, value);
    if (failed)
        return -1;
    out = (gp - g) / h;
    return 0;
}

int ImplicitGradient::computeGradient(double g) {
    int m = theDomain != nullptr ? theDomain->getNumParameters() : 0;
    if (grad.Size() != m)
        grad.resize(m);
    if (dgdr.Size() != m)
        dgdr.resize(m);
    // Cleared on each call because the last loop adds to grad, and because parameters of other
    // types are skipped and must count as zero.
    grad.Zero();
    dgdr.Zero();
    LimitStateFunction *lsf =
        theReliabilityDomain->getLimitStateFunctionPtr(theReliabilityDomain->getTagOfActiveLimitStateFunction());
    if (lsf == nullptr) {
        errorStream << "ERROR ImplicitGradient -- the active limit-state function does not exist\n";
        return -1;
    }
    const char *expression = lsf->getExpression();
    SensitivityAlgorithm *algorithm = provider ? provider() : nullptr;
    // An algorithm that runs after every converged step already holds this point's sensitivities.
    if (algorithm != nullptr && !algorithm->shouldComputeAtEachStep() && algorithm->computeSensitivities() < 0) {
        errorStream << "ERROR ImplicitGradient -- the sensitivity analysis failed\n";
        return -1;
    }
    // partial() evaluates whatever expression is set, so g's own has to be in place before the
    // loop.
    theFunctionEvaluator->setExpression(expression);
    for (int k = 0; k < m; k++) {
        Parameter *p = theDomain->getParameterFromIndex(k);
        const char *derivative = lsf->getGradientExpression(p->getTag());
        bool response = p->isModelParameter() && std::strcmp(p->getType(), "FEResponse") == 0;
        bool randomVariable = std::strcmp(p->getType(), "RandomVariable") == 0;
        if (!response && !randomVariable)
            continue;
        double d = 0.0;
        if (derivative != nullptr) {
            theFunctionEvaluator->setExpression(derivative);
            if (theFunctionEvaluator->setVariables() < 0) {
                errorStream << "ERROR ImplicitGradient -- error setting variables in namespace" << "\n";
                theFunctionEvaluator->setExpression(expression);
                return -1;
            }
            d = theFunctionEvaluator->evaluateExpression();
            // Restored before the failure test, so that the early return also leaves g's own
            // expression set.
            theFunctionEvaluator->setExpression(expression);
            if (theFunctionEvaluator->failed())
                return -1;
        } else {
            if (response)
                p->update(0.0);
            if (partial(p->getTag(), p->getValue(), p->getPerturbationSize(), g, d) < 0)
                return -1;
        }
        if (response)
            dgdr(k) = d;
        else
            grad(k) = d;  // the explicit term of a random variable read by the expression
        if (randomVariable && derivative != nullptr)
            dgdr(k) = 0.0;
    }
    // This needs a separate loop, since the sum for one j uses the partials of all responses. With
    // dg/dr = -1 and dr/dtheta = 0.002, s is -0.002, added to any explicit term already in
    // grad(j).
    for (int j = 0; j < m; j++) {
        Parameter *pj = theDomain->getParameterFromIndex(j);
        // A derivative expression for parameter j is the whole derivative.
        if (lsf->getGradientExpression(pj->getTag()) != nullptr && std::strcmp(pj->getType(), "RandomVariable") == 0)
            continue;
        double s = 0.0;
        for (int k = 0; k < m; k++)
            if (dgdr(k) != 0.0)
                s += theDomain->getParameterFromIndex(k)->getSensitivity(pj->getGradIndex()) * dgdr(k);
        grad(j) += s;
    }
    return 0;
}
