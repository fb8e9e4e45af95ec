/*
 * Runs a static analysis under chosen load patterns, so that its final state can be the start of a
 * later analysis. The constructor assembles the solution objects once; each run then records the
 * Domain's patterns, leaves only the selected ones attached, reverts the model and steps the load.
 * After a successful run the reduced set stays in the Domain, so the caller must restore the rest
 * with recoverLoads() or setLoadsConstantAndRecover() before running again. Otherwise the next run
 * would record the reduced set as the full one.
 */
#include "reliability/randomvibration/SelectLoadInitialStaticAnalysis.h"

#include <algorithm>

#include "analysis/AnalysisModel.h"
#include "analysis/CTestNormDispIncr.h"
#include "analysis/DOF_Numberer.h"
#include "analysis/NewtonRaphson.h"
#include "analysis/PlainHandler.h"
#include "analysis/RCM.h"
#include "analysis/integrator/LoadControl.h"
#include "analysis/sensitivity/NewStaticSensitivityIntegrator.h"
#include "analysis/sensitivity/ReliabilityStaticAnalysis.h"
#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "domain/LoadPatternIter.h"
#include "domain/pattern/LoadPattern.h"
#include "reliability/randomvibration/LoggedSensitivityAlgorithm.h"
#include "system_of_eqn/BandGenLinLapackSolver.h"
#include "system_of_eqn/BandGenLinSOE.h"

SelectLoadInitialStaticAnalysis::SelectLoadInitialStaticAnalysis(ReliabilityDomain *rd, Domain *domain, int steps,
                                                                 const std::vector<int> &tags, bool printFlag)
    : InitialStaticAnalysis(rd, domain, printFlag), numSteps(steps), selectedTags(tags) {
    // With no pattern in the Domain, construction stops here and the analysis objects stay null,
    // so getStatus() has to be checked before a run.
    status = saveLoads();
    if (status < 0)
        return;
    theAnalysisModel = std::make_unique<AnalysisModel>();
    theTest = std::make_unique<CTestNormDispIncr>(1e-8, 25, 0, 2);
    theAlgorithm = std::make_unique<NewtonRaphson>(*theTest, 0);
    theHandler = std::make_unique<PlainHandler>();
    theNumberer = std::make_unique<DOF_Numberer>(*new RCM(false));
    // The equal lower and upper bounds keep the load increment fixed at 1, so numSteps = 10 raises
    // the load factor by 10 over a run.
    theStaticIntegrator = std::make_unique<LoadControl>(1.0, 1, 1.0, 1.0);
    theSOE = std::make_unique<BandGenLinSOE>(*new BandGenLinLapackSolver());
    // The analysis is built from references to the pieces above, so they must exist first and must
    // outlive it.
    theStaticAnalysis = std::make_unique<ReliabilityStaticAnalysis>(*theDomain, *theHandler, *theNumberer,
                                                                    *theAnalysisModel, *theAlgorithm, *theSOE,
                                                                    *theStaticIntegrator, theTest.get());
    theSensitivityIntegrator = std::make_unique<NewStaticSensitivityIntegrator>(theAnalysisModel.get(), theSOE.get());
    theSensitivityAlgorithm = std::make_unique<LoggedSensitivityAlgorithm>(
        rd, theDomain, theAlgorithm.get(), theSensitivityIntegrator.get(), 1);
    if (theStaticAnalysis->setSensitivityAlgorithm(theSensitivityAlgorithm.get()) != 0) {
        errorStream << "Fail to set the sensitivity algorithm to static analysis\n"
                    << "in SelectLoadStaticAnalysis::createStaticAnalysis \n";
        status = -1;
        return;
    }
    activeSensitivity = true;
    if (print) {
        log << "=====SelectLoadStaticAnalysis=====\n" << "\n" << " Number of Selected Loads" << selectedTags.size()
            << "\n" << "\n" << " Load Pattern IDs \n";
        for (int tag : selectedTags)
            log << tag << "\n";
        log.flush();
    }
}

SelectLoadInitialStaticAnalysis::~SelectLoadInitialStaticAnalysis() {
    // The analysis refers to every other piece; it goes first.
    theStaticAnalysis.reset();
}

bool SelectLoadInitialStaticAnalysis::selected(int tag) const {
    return std::find(selectedTags.begin(), selectedTags.end(), tag) != selectedTags.end();
}

int SelectLoadInitialStaticAnalysis::saveLoads() {
    // The list holds borrowed pointers, not copies, and is rebuilt from whatever is attached at
    // this moment.
    orgPatterns.clear();
    LoadPatternIter &it = theDomain->getLoadPatterns();
    LoadPattern *p;
    while ((p = it()) != nullptr)
        orgPatterns.push_back(p);
    if (orgPatterns.empty()) {
        errorStream << " FATAL error !! \n" << " No loadpattern is defined before InitialStaticAnalysis\n";
        return -1;
    }
    return 0;
}

void SelectLoadInitialStaticAnalysis::listPatterns(const char *heading) {
    if (!print)
        return;
    log << "\n" << heading << "\n";
    LoadPatternIter &it = theDomain->getLoadPatterns();
    LoadPattern *p;
    while ((p = it()) != nullptr)
        log << " load pattern " << p->getTag() << "\n";
}

void SelectLoadInitialStaticAnalysis::modifyLoads() {
    // The flag is set even when no tag is selected and nothing is detached, so the recovery calls
    // are accepted after either kind of run.
    modified = true;
    if (selectedTags.empty()) {
        errorStream << "!!!!! WARNING !!!!\n" << "No Load is selected in the initialstatic analysis\n"
                    << "all Loads are applied to the model\n";
    } else {
        // The loop walks the saved list rather than the Domain's iterator, whose container changes
        // with each detach. With patterns 1, 2 and 3 and tag 2 selected, all three leave and only
        // 2 returns; orgPatterns still holds 1 and 3 for the recovery.
        for (LoadPattern *p : orgPatterns)
            theDomain->detachLoadPattern(p->getTag());
        for (LoadPattern *p : orgPatterns)
            if (selected(p->getTag()))
                theDomain->addLoadPattern(p);
    }
    listPatterns(" after modify load  in theDomain \n");
    if (print) {
        log << "\n" << " after modify load in theOrgPatterns \n" << "\n";
        for (LoadPattern *p : orgPatterns)
            log << " load pattern " << p->getTag() << "\n";
    }
}

void SelectLoadInitialStaticAnalysis::reset() {
    if (print)
        log << "\n" << "function SelectLoadStaticAnalysis::reset \n" << "\n" << " theDomain->revertToStart\n" << "\n"
            << std::flush;
    theDomain->revertToStart();
    // A previous setLoadsConstant() may have frozen the loads; they must be variable again or they
    // would not follow the load factor in this run.
    theDomain->makeLoadsVariable();
}

// One run; the patterns are taken from the Domain now, and a failed run puts them all back.
int SelectLoadInitialStaticAnalysis::run(bool heading) {
    if (saveLoads() < 0)
        return -1;
    // The patterns are exchanged before reset(), so the model is reverted and its loads are
    // released with the reduced set already in place.
    modifyLoads();
    reset();
    if (heading && print)
        log << "\n" << " function SelectLoadStaticAnalysis::analyze\n" << "\n" << std::flush;
    int rc = theStaticAnalysis->analyze(numSteps);
    // Any nonzero code counts as a failure, positive ones included. Only this path restores the
    // patterns here; after a success that is left to the caller.
    if (rc != 0) {
        errorStream << "Error in SelectLoadStaticAnalysis::analyzen" << "return code" << rc << "\n";
        recoverLoads();
        return -1;
    }
    if (print)
        printResults();
    return 0;
}

// The point passed in is not read; this run differs from analyzeMean() only in the heading written
// to the log.
int SelectLoadInitialStaticAnalysis::analyze(Vector) { return run(true); }

int SelectLoadInitialStaticAnalysis::analyzeMean() { return run(false); }

int SelectLoadInitialStaticAnalysis::setLoadsConstant(double time) {
    // The loads are frozen at the level the run reached before the time is changed, so the new
    // time does not rescale them. Current and committed time are set together, so that going back
    // to the committed state keeps the given time.
    theDomain->makeLoadsConstant();
    theDomain->setCurrentTime(time);
    theDomain->setCommittedTime(time);
    return 0;
}

int SelectLoadInitialStaticAnalysis::setLoadsVariable(double time) {
    theDomain->makeLoadsVariable();
    theDomain->setCurrentTime(time);
    theDomain->setCommittedTime(time);
    return 0;
}

int SelectLoadInitialStaticAnalysis::recoverLoads() {
    // Recovery works once per run: a second call finds the flag cleared and returns -1 without
    // touching the Domain.
    if (!modified) {
        errorStream << "===== FATAL Error =====\n" << "It is attemped to recover loads\n"
                    << "although they are not modified \n";
        return -1;
    }
    modified = false;
    // The selected patterns are still attached, so all saved ones are detached first; adding one
    // whose tag is still in the Domain would clash.
    for (LoadPattern *p : orgPatterns)
        theDomain->detachLoadPattern(p->getTag());
    for (LoadPattern *p : orgPatterns)
        theDomain->addLoadPattern(p);
    listPatterns(" after recover load  in theDomain \n");
    return 0;
}

int SelectLoadInitialStaticAnalysis::setLoadsConstantAndRecover(double time) {
    // The loads are made constant while only the selected patterns are attached, so the ones put
    // back below remain variable. This step comes before the check, so a return of -1 still leaves
    // the loads constant and the time set.
    setLoadsConstant(time);
    if (!modified) {
        errorStream << "===== FATAL Error =====\n" << "It is attemped to recover loads\n"
                    << "although they are not modified \n";
        return -1;
    }
    modified = false;
    // Only the absent patterns are added, and the selected ones stay attached with their constant
    // loads: of 1, 2 and 3 with 2 selected, 1 and 3 are added.
    for (LoadPattern *p : orgPatterns)
        if (theDomain->getLoadPattern(p->getTag()) == nullptr)
            theDomain->addLoadPattern(p);
    listPatterns(" after recover load  in theDomain \n");
    return 0;
}

// The setting takes effect from the next run. The algorithm object belongs to this class
// throughout, so it can be attached again after inactivateSensitivity().
int SelectLoadInitialStaticAnalysis::activateSensitivity() {
    if (print)
        log << "\n" << " SelectLoadStaticAnalysis::activateSensitivity \n" << "\n";
    theStaticAnalysis->setSensitivityAlgorithm(theSensitivityAlgorithm.get());
    activeSensitivity = true;
    return 0;
}

int SelectLoadInitialStaticAnalysis::inactivateSensitivity() {
    if (print)
        log << "\n" << " SelectLoadStaticAnalysis::inactivateSensitivity \n" << "\n";
    // A null pointer only unhooks the algorithm from the analysis; the object itself is kept, and
    // later runs go without sensitivities.
    theStaticAnalysis->setSensitivityAlgorithm(nullptr);
    activeSensitivity = false;
    return 0;
}
