/*
 * Drives a reliability model through a script interpreter: parameter values go out as elements of
 * the array par, a script performs the analysis, and an expression is evaluated to a number.
 * runAnalysis resets the domain, runs the script, then refreshes the response parameters and
 * publishes again, so an expression evaluated afterwards can read the new values. setExpression
 * must come before evaluateExpression. Numeric results are -1 on error, which can also be a
 * genuine value, so lastFailed tells the two apart.
 */
#include "reliability/analysis/TclEvaluator.h"

#include <cstdio>
#include <cstring>

#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "domain/Parameter.h"
#include "domain/ParameterIter.h"
#include "reliability/ScriptHost.h"

// With kind None, runAnalysis resets the domain and runs no script.
TclEvaluator::TclEvaluator(ScriptHost &h, ReliabilityDomain *rd, Domain *domain)
    : host(h), theReliabilityDomain(rd), theDomain(domain), kind(ScriptKind::None) {}

TclEvaluator::TclEvaluator(ScriptHost &h, ReliabilityDomain *rd, Domain *domain, const std::string &text,
                           ScriptKind k)
    : host(h), theReliabilityDomain(rd), theDomain(domain), script(text), kind(k) {}

// The "%d" text of a tag, built once per tag.
const std::string &TclEvaluator::elementName(int tag) {
    // The returned reference points into the vector names, so it holds only until a later call
    // adds a tag and the storage moves; callers use it at once.
    for (auto &entry : names)
        if (entry.first == tag)
            return entry.second;
    names.emplace_back(tag, std::to_string(tag));
    return names.back().second;
}

// Publishes in index order and stops at the first failure, so earlier elements are then already
// updated. No domain means nothing to publish and counts as success.
int TclEvaluator::setVariables() {
    if (theDomain == nullptr)
        return 0;
    int n = theDomain->getNumParameters();
    for (int i = 0; i < n; i++) {
        Parameter *p = theDomain->getParameterFromIndex(i);
        if (p == nullptr)
            continue;
        int tag = p->getTag();
        if (host.setArrayElement("par", elementName(tag).c_str(), p->getValue()) != 0) {
            errorStream << "ERROR TclEvaluator -- error in setVariables for parameter tag " << tag << "\n"
                        << "of type " << host.lastResult().c_str() << "\n";
            return -1;
        }
    }
    return 0;
}

// The tag is not looked up in the domain, so the published value may differ from the one the
// parameter holds.
int TclEvaluator::setParameterVariable(int tag, double value) {
    if (host.setArrayElement("par", elementName(tag).c_str(), value) != 0) {
        errorStream << "ERROR TclEvaluator -- error in setVariables for parameter tag " << tag << "\n"
                    << "of type " << host.lastResult().c_str() << "\n";
        return -1;
    }
    return 0;
}

int TclEvaluator::setExpression(const char *text) {
    // Null clears the expression, while an empty string counts as one that is set; hasExpression
    // keeps the two cases apart.
    expression = text != nullptr ? text : "";
    hasExpression = text != nullptr;
    return 0;
}

double TclEvaluator::evaluateExpression() {
    // Set first so that both early returns leave the failure mark; a successful evaluation clears
    // it, stores lastValue and is counted.
    lastFailed = true;
    if (!hasExpression) {
        errorStream << "TclEvaluator::evaluateExpression -- must set the expression before trying "
                    << "to evaluate" << "\n";
        return -1.0;
    }
    double value;
    if (host.evaluateExpression(expression, value) != 0) {
        errorStream << "TclEvaluator::evaluateExpression -- expression \"" << expression.c_str() << "\" caused error:"
                    << "\n"
                    << host.lastResult().c_str() << "\n";
        return -1.0;
    }
    lastFailed = false;
    lastValue = value;
    numberOfEvaluations++;
    return value;
}

// Revert the model, run the script, let the response parameters read the model and publish.
// Only response parameters are refreshed: writing to any other parameter would push a value
// into the model.
int TclEvaluator::runAnalysis() {
    // Without the reset, the script would start from the state the previous run left in the
    // domain.
    if (theDomain != nullptr && theDomain->revertToStart() != 0) {
        errorStream << "ERROR TclEvaluator -- error in resetting Domain" << "\n";
        return -1;
    }
    if (kind == ScriptKind::None)
        return 0;
    int rc = kind == ScriptKind::File ? host.evaluateFile(script) : host.evaluateScript(script);
    if (rc != 0) {
        errorStream << "ERROR TclEvaluator -- error in Tcl_Eval: " << host.lastResult().c_str() << "\n";
        return -1;
    }
    if (theDomain != nullptr) {
        int n = theDomain->getNumParameters();
        for (int i = 0; i < n; i++) {
            Parameter *p = theDomain->getParameterFromIndex(i);
            if (p != nullptr && p->isModelParameter() && std::strcmp(p->getType(), "FEResponse") == 0)
                p->update(0.0);
        }
    }
    // This has to follow the update loop, or par would hold response values from before the run.
    setVariables();
    return 0;
}

int TclEvaluator::setResponseVariable(const char *label, int lsfTag, double value) {
    std::string element = std::to_string(lsfTag);
    if (host.setArrayElement(label, element.c_str(), value) != 0) {
        errorStream << "ERROR TclEvaluator -- error in setResponseVariable for object with tag " << lsfTag << "\n"
                    << "of type " << host.lastResult().c_str() << "\n";
        return -1;
    }
    return 0;
}

int TclEvaluator::setResponseVariable(const char *label, int lsfTag, int rvTag, double value) {
    // Limit state 3 and variable 7 give the element 3,7; reading and forgetting build the same
    // key, so the format must change in all three places.
    std::string element = std::to_string(lsfTag) + "," + std::to_string(rvTag);
    if (host.setArrayElement(label, element.c_str(), value) != 0) {
        errorStream << "ERROR TclEvaluator -- error in setResponseVariable for object with tag " << rvTag << "\n"
                    << "of type " << host.lastResult().c_str() << "\n";
        return -1;
    }
    return 0;
}

// The element's value; a missing element, or one holding no number, is reported and gives
// -1 with failed() set.
double TclEvaluator::readResponse(const char *label, const std::string &element, int tag) {
    double value;
    lastFailed = true;
    if (host.getArrayElement(label, element.c_str(), value) != 0) {
        errorStream << "ERROR TclEvaluator -- error in getResponseVariable for object with tag " << tag << "\n"
                    << "of type " << host.lastResult().c_str() << "\n";
        return -1.0;
    }
    lastFailed = false;
    return value;
}

double TclEvaluator::getResponseVariable(const char *label, int lsfTag) {
    return readResponse(label, std::to_string(lsfTag), lsfTag);
}

double TclEvaluator::getResponseVariable(const char *label, int lsfTag, int rvTag) {
    return readResponse(label, std::to_string(lsfTag) + "," + std::to_string(rvTag), rvTag);
}

// The host's return code is passed on without a message, unlike in the set and get methods.
int TclEvaluator::forgetResponseVariable(const char *label, int lsfTag) {
    return host.unsetArrayElement(label, std::to_string(lsfTag).c_str());
}

int TclEvaluator::forgetResponseVariable(const char *label, int lsfTag, int rvTag) {
    return host.unsetArrayElement(label, (std::to_string(lsfTag) + "," + std::to_string(rvTag)).c_str());
}
