/*
 * Runs the steps common to the response analyses: bring the domain to its starting state, reset
 * the integrator, run the response and, if asked, log the nodal displacements. analyzeX and
 * analyzeMean both go through analyzeAt and differ only in the pointer they pass. Sensitivity is
 * switched separately, by handing an algorithm to the response analysis or taking it away, with
 * activeSensitivity following each successful switch.
 */
#include "reliability/randomvibration/Analyzer.h"

#include <iomanip>

#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/NodeIter.h"
#include "domain/pattern/LoadPattern.h"
#include "domain/LoadPatternIter.h"
#include "reliability/randomvibration/InitialStaticAnalysis.h"

Analyzer::Analyzer(ReliabilityDomain *rd, Domain *domain, std::shared_ptr<InitialStaticAnalysis> initial,
                   SensitivitySource sensitivity, int steps, double delta, const std::vector<int> &selectedLoads,
                   bool printFlag, const char *name)
    : theReliabilityDomain(rd), theDomain(domain), theInitialStaticAnalysis(std::move(initial)),
      theSensitivitySource(std::move(sensitivity)), activeSensitivity(false), print(printFlag), numSteps(steps),
      dt(delta), selectedLoadTags(selectedLoads), className(name) {
    // Reads the member, since the parameter has been moved from. An empty source and a source that
    // returns null both start inactive.
    activeSensitivity = theSensitivitySource && theSensitivitySource() != nullptr;
    if (print) {
        log.open("Analyzer.txt");
        log << "=====SelectLoadAnalyzer=====\n" << "\n" << " Number of Selected Loads" << selectedLoadTags.size()
            << "\n" << "\n" << " Load Pattern IDs \n";
        for (int tag : selectedLoadTags)
            log << tag << "\n";
        log.flush();
    }
    // Records the patterns present at construction; one added to the Domain later is not listed
    // until saveLoads runs again.
    saveLoads();
}

// The tags of the Domain's load patterns, in the order of its iterator.
void Analyzer::saveLoads() {
    // Cleared first so that a repeated call replaces the list and does not append to it.
    orgPatternTags.clear();
    LoadPatternIter &it = theDomain->getLoadPatterns();
    LoadPattern *p;
    while ((p = it()) != nullptr)
        orgPatternTags.push_back(p->getTag());
}

// Writes without testing print, so the caller must do that.
void Analyzer::printResults() {
    log << "\n" << " ---- result of analysis -----\n" << "\n" << std::right << std::scientific;
    NodeIter &it = theDomain->getNodes();
    Node *nd;
    while ((nd = it()) != nullptr) {
        log << std::setw(10) << nd->getTag();
        const Vector &d = nd->getDisp();
        for (int i = 0; i < d.Size(); i++)
            log << std::setw(15) << std::setprecision(5) << d(i);
        log << "\n";
    }
    log.flush();
}

// A null x selects the mean point. A negative return from the preparation means the response was
// not run; otherwise the value is that of runResponse.
int Analyzer::analyzeAt(const Vector *x) {
    const char *op = x != nullptr ? "analyzeX" : "analyzeMean";
    if (print)
        log << "\n" << "function " << className << "::" << op << "\n" << "\n" << std::flush;
    // Tested before the domain is touched, so this failure leaves its state as it was.
    if (!hasAnalysis()) {
        errorStream << className << "::" << op << " - the response analysis no longer exists\n";
        return -1;
    }
    if (theInitialStaticAnalysis) {
        int rc = x != nullptr ? theInitialStaticAnalysis->analyze(*x) : theInitialStaticAnalysis->analyzeMean();
        // The initial analysis passes on its own negative code, while a failure to hold its loads
        // constant becomes -1. Both leave before the integrator is reset.
        if (rc < 0)
            return rc;
        if (theInitialStaticAnalysis->setLoadsConstantAndRecover(0.0) < 0)
            return -1;
        if (print)
            log << "\n" << " InitialStaticAnalysisComplete\n" << "\n" << std::flush;
    } else {
        if (print)
            log << "\n" << "function " << className << "::" << op << "\n" << "\n" << " without initialstaticanalysis\n"
                << "\n" << std::flush;
        // With no initial analysis to set the state, going back to the start keeps the end of one
        // run from becoming the beginning of the next.
        theDomain->revertToStart();
    }
    resetIntegrator();
    // The class name only chooses the heading: a name other than StaticAnalyzer is logged as
    // dynamic.
    if (print)
        log << "\n" << (std::string(className) == "StaticAnalyzer" ? " Static Response Analysis \n"
                                                                   : " Dynamic Response Analysis \n")
            << std::flush;
    // Current and committed time are set together so that they agree. With a given x the clock
    // stays as the preparation left it.
    if (x == nullptr) {
        theDomain->setCurrentTime(0.0);
        theDomain->setCommittedTime(0.0);
    }
    int result = runResponse();
    // The result is not tested first, so the log also shows the displacements at which a failed
    // run stopped.
    if (print)
        printResults();
    return result;
}

int Analyzer::analyzeX(const Vector &x) { return analyzeAt(&x); }

int Analyzer::analyzeMean() { return analyzeAt(nullptr); }

// Asks the source again on each call, so an algorithm defined after construction is found. Both
// checks come before the first change.
int Analyzer::activateSensitivity() {
    SensitivityAlgorithm *algorithm = theSensitivitySource ? theSensitivitySource() : nullptr;
    if (algorithm == nullptr) {
        errorStream << "FatatlError \n" << className << "::activateSensitivity\n"
                    << "theSensitivityAlgorithm is not defined\n";
        return -1;
    }
    if (!hasAnalysis()) {
        errorStream << className << "::activateSensitivity - the response analysis no longer exists\n";
        return -1;
    }
    // Goes first, so that a failure here leaves the response analysis and the flag untouched.
    if (theInitialStaticAnalysis && theInitialStaticAnalysis->activateSensitivity() < 0)
        return -1;
    if (print)
        log << "\n" << " " << className << "::activateSensitivity \n" << "\n";
    // An algorithm already held is kept, even if the source now returns a different one, which
    // makes a repeated call harmless.
    if (heldSensitivity() != nullptr) {
        activeSensitivity = true;
        return 0;
    }
    holdSensitivity(algorithm);
    activeSensitivity = true;
    return 0;
}

// The held algorithm and the flag always agree: the state is taken from the analysis itself,
// since the shell may have given it a new one since the last switch.
int Analyzer::inactivateSensitivity() {
    // On this failure the flag keeps its previous value.
    if (!hasAnalysis()) {
        errorStream << className << "::inactivateSensitivity - the response analysis no longer exists\n";
        return -1;
    }
    if (theInitialStaticAnalysis)
        theInitialStaticAnalysis->inactivateSensitivity();
    if (print)
        log << "\n" << " " << className << "::inactivateSensitivity \n" << "\n";
    // Null takes the algorithm away, so the next activateSensitivity finds none held and installs
    // the source's current one.
    holdSensitivity(nullptr);
    activeSensitivity = false;
    return 0;
}
