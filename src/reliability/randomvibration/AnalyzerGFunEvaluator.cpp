#include "reliability/randomvibration/AnalyzerGFunEvaluator.h"

#include <chrono>
#include <cstdio>

#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/Parameter.h"
#include "reliability/ScriptHost.h"
#include "reliability/distribution/RandomVariable.h"
#include "reliability/domain/ReliabilityDomain.h"
#include "reliability/randomvibration/Analyzer.h"

AnalyzerGFunEvaluator::AnalyzerGFunEvaluator(ScriptHost &h, ReliabilityDomain *rd, Domain *domain,
                                             std::shared_ptr<Analyzer> analyzer)
    : TclEvaluator(h, rd, domain), theDomain(domain), theReliabilityDomain(rd), host(h),
      theAnalyzer(std::move(analyzer)) {}

// par(<tag>) of every parameter whose value changed since it was last published: a
// finite-difference gradient moves one parameter per run, so a run publishes two values. A
// simulation trial moves every pulse, and nothing reads par between two trials as a rule, so the
// values go to the host as deferred elements: a read of par(<tag>) at any moment still returns
// the value last published here.
int AnalyzerGFunEvaluator::setVariables() {
    published = true;
    return publishParameters();
}

int AnalyzerGFunEvaluator::publishParameters() {
    int n = theDomain->getNumParameters();
    if (static_cast<int>(publishedValues.size()) != n) {
        publishedValues.assign(n, 0.0);
        publishedTags.assign(n, -1);
        publishedSlots.assign(n, -1);
    }
    for (int i = 0; i < n; i++) {
        Parameter *p = theDomain->getParameterFromIndex(i);
        if (p == nullptr)
            continue;
        double value = p->getValue();
        if (publishedTags[i] == p->getTag() && publishedValues[i] == value)
            continue;
        if (publishedTags[i] != p->getTag())
            publishedSlots[i] = host.bindArrayElement("par", std::to_string(p->getTag()).c_str());
        if (publishedSlots[i] < 0 || host.setDeferred(publishedSlots[i], value) != 0) {
            publishedTags[i] = -1;
            errorStream << "ERROR AnalyzerGFunEvaluator -- error in setVariables for parameter tag " << p->getTag()
                        << "\n" << "of type " << host.lastResult().c_str() << "\n";
            return -1;
        }
        publishedTags[i] = p->getTag();
        publishedValues[i] = value;
    }
    return 0;
}

int AnalyzerGFunEvaluator::setExpression(const char *text) {
    expression = text != nullptr ? text : "";
    return TclEvaluator::setExpression(text);
}

void AnalyzerGFunEvaluator::set_nsteps(int n) { theAnalyzer->setNumSteps(n); }

int AnalyzerGFunEvaluator::getNumSteps() const { return theAnalyzer->getNumSteps(); }

double AnalyzerGFunEvaluator::getDt() { return theAnalyzer->getDt(); }

void AnalyzerGFunEvaluator::setLinearLimitState(const std::vector<LinearLimitStateSplit::Term> &t) {
    terms = t;
    nodes.clear();
}

// The coefficient stores of the random-vibration analysis travel as lists of terms through
// setLinearLimitState; a store handed in here is not read.
void AnalyzerGFunEvaluator::setPerformFuncCoeffs(TaggedObjectStorage *) {}
void AnalyzerGFunEvaluator::setPerformFuncCoeffIter(PerformanceFunctionCoeffIter *) {}

int AnalyzerGFunEvaluator::setGFunEachStepEvaluator(GFunEachStepEvaluator *evaluator) {
    return theAnalyzer->setGFunEachStepEvaluator(evaluator);
}

int AnalyzerGFunEvaluator::inactivatesetGFunEachStepEvaluator() {
    return theAnalyzer->inactivatesetGFunEachStepEvaluator();
}

// One response analysis at the random variables' values in the model, without response
// sensitivities; the analyzer's sensitivity state is put back afterwards.
int AnalyzerGFunEvaluator::runAnalysis() {
    if (!published && setVariables() < 0)
        return -1;
    published = false;
    return runResponse();
}

int AnalyzerGFunEvaluator::runResponse() {
    numberOfEvaluations++;
    int n = theReliabilityDomain->getNumberOfRandomVariables();
    if (x.Size() != n)
        x.resize(n);
    if (theAnalyzer->readsPoint())
        for (int i = 0; i < n; i++)
            x(i) = theReliabilityDomain->getRandomVariablePtrFromIndex(i)->getCurrentValue();
    bool sensitivity = theAnalyzer->isSensitivityActive();
    if (sensitivity && theAnalyzer->inactivateSensitivity() < 0)
        return -1;
    auto start = std::chrono::steady_clock::now();
    int rc = theAnalyzer->analyzeX(x);
    runSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    numRuns++;
    if (sensitivity)
        theAnalyzer->activateSensitivity();
    if (rc < 0) {
        errorStream << "AnalyzerGFunEvaluator::runAnalysis - the response analysis failed with code " << rc << "\n";
        return -1;
    }
    return 0;
}

double AnalyzerGFunEvaluator::evaluateExpression() {
    lastFailed = true;
    if (!terms.empty()) {
        if (nodes.size() != terms.size()) {
            nodes.assign(terms.size(), nullptr);
            for (size_t k = 0; k < terms.size(); k++) {
                Node *nd = theDomain->getNode(terms[k].node);
                if (nd == nullptr || terms[k].dof < 1 || terms[k].dof > nd->getDofCount()) {
                    errorStream << "AnalyzerGFunEvaluator::evaluateExpression - node " << terms[k].node
                                << " has no degree of freedom " << terms[k].dof << "\n";
                    nodes.clear();
                    return -1.0;
                }
                nodes[k] = nd;
            }
        }
        double g = threshold;
        for (size_t k = 0; k < terms.size(); k++)
            g += terms[k].coefficient * nodes[k]->getDisp()(terms[k].dof - 1);
        lastFailed = false;
        return g;
    }
    // The braced displacements of the expression from the model, then the expression.
    std::vector<LinearLimitStateSplit::Term> found;
    std::string token;
    bool inside = false;
    for (char c : expression) {
        if (c == '{') {
            inside = true;
            token.clear();
        } else if (c == '}' && inside) {
            inside = false;
            int node, dof;
            char tail;
            if (std::sscanf(token.c_str(), "u_%d_%d%c", &node, &dof, &tail) == 2) {
                Node *nd = theDomain->getNode(node);
                if (nd == nullptr || dof < 1 || dof > nd->getDofCount()) {
                    errorStream << "AnalyzerGFunEvaluator::evaluateExpression - node " << node
                                << " has no degree of freedom " << dof << "\n";
                    return -1.0;
                }
                char command[128];
                std::snprintf(command, sizeof(command), "set u_%d_%d %.17g", node, dof, nd->getDisp()(dof - 1));
                host.evaluateScript(command);
            }
        } else if (inside) {
            token += c;
        }
    }
    double g = TclEvaluator::evaluateExpression();
    return g;
}
