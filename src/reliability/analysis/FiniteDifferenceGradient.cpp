#include "reliability/analysis/FiniteDifferenceGradient.h"

#include <cstring>

#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "domain/Parameter.h"
#include "reliability/analysis/FunctionEvaluator.h"
#include "reliability/domain/LimitStateFunction.h"
#include "reliability/domain/ReliabilityDomain.h"

FiniteDifferenceGradient::FiniteDifferenceGradient(std::shared_ptr<FunctionEvaluator> fe, ReliabilityDomain *rd, Domain *domain)
    : GradientEvaluator(rd, std::move(fe)), theDomain(domain), grad(domain != nullptr ? domain->getNumParameters() : 0) {}

int FiniteDifferenceGradient::computeGradient(double g) {
    int m = theDomain != nullptr ? theDomain->getNumParameters() : 0;
    if (grad.Size() != m)
        grad.resize(m);
    grad.Zero();
    LimitStateFunction *lsf =
        theReliabilityDomain->getLimitStateFunctionPtr(theReliabilityDomain->getTagOfActiveLimitStateFunction());
    if (lsf == nullptr) {
        errorStream << "ERROR FiniteDifferenceGradient -- the active limit-state function does not exist\n";
        return -1;
    }
    const char *expression = lsf->getExpression();
    for (int i = 0; i < m; i++) {
        Parameter *p = theDomain->getParameterFromIndex(i);
        const char *derivative = lsf->getGradientExpression(p->getTag());
        if (derivative != nullptr) {
            theFunctionEvaluator->setExpression(derivative);
            if (theFunctionEvaluator->setVariables() < 0) {
                errorStream << "ERROR FiniteDifferenceGradient -- error setting variables in namespace" << "\n";
                theFunctionEvaluator->setExpression(expression);
                return -1;
            }
            grad(i) = theFunctionEvaluator->evaluateExpression();
            theFunctionEvaluator->setExpression(expression);
            if (theFunctionEvaluator->failed())
                return -1;
            continue;
        }
        // Only the random variables are stepped: a model parameter (a material constant, a load)
        // holds 0 until a script sets it, so stepping it from its value would push that into the
        // model, and a response parameter reads the model whatever it is given. The searches and
        // FOSM read the entries of the random variables alone.
        if (std::strcmp(p->getType(), "RandomVariable") != 0)
            continue;
        double v = p->getValue();
        double h = p->getPerturbationSize();
        p->update(v + h);
        if (theFunctionEvaluator->setVariables() < 0) {
            errorStream << "ERROR FiniteDifferenceGradient -- error setting variables in namespace" << "\n";
            return -1;
        }
        if (theFunctionEvaluator->runAnalysis() < 0) {
            errorStream << "ERROR FiniteDifferenceGradient -- error running analysis" << "\n";
            return -1;
        }
        theFunctionEvaluator->setExpression(expression);
        double gPerturbed = theFunctionEvaluator->evaluateExpression();
        p->update(v);
        if (theFunctionEvaluator->failed())
            return -1;
        grad(i) = (gPerturbed - g) / h;
    }
    return 0;
}
