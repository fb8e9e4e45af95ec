/*
 * Drives load steps and eigenvalue solutions over a set of linked, replaceable parts. analyze()
 * takes each step from its start through solution and checks to commit, and leaves at the first
 * failure with a code for the stage. domainStamp ties the parts together: it records the Domain
 * state the analysis model was built for, and setting it to 0 makes the next check rebuild.
 * Setters that replace a part must relink the others that point to it.
 */
#include "analysis/StaticAnalysis.h"

#include "analysis/AnalysisModel.h"
#include "analysis/AnalysisSupport.h"
#include "analysis/ConstraintHandler.h"
#include "analysis/ConvergenceTest.h"
#include "analysis/DOF_Numberer.h"
#include "analysis/EquiSolnAlgo.h"
#include "analysis/integrator/StaticIntegrator.h"
#include "core/ArithmeticRangeCheck.h"
#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "system_of_eqn/EigenSOE.h"
#include "system_of_eqn/LinearSOE.h"

// The parts are taken by reference but later deleted by the setters or clearAll(), so they must
// come from new. Without a test, the algorithm keeps whichever one it has.
StaticAnalysis::StaticAnalysis(Domain &the_Domain, ConstraintHandler &theHandler, DOF_Numberer &theNumberer,
                               AnalysisModel &theModel, EquiSolnAlgo &theSolnAlgo, LinearSOE &theLinSOE,
                               StaticIntegrator &theStaticIntegrator, ConvergenceTest *theConvergenceTest)
    : Analysis(the_Domain), theConstraintHandler(&theHandler), theDOF_Numberer(&theNumberer),
      theAnalysisModel(&theModel), theAlgorithm(&theSolnAlgo), theSOE(&theLinSOE),
      theIntegrator(&theStaticIntegrator), theTest(theConvergenceTest) {
    theAnalysisModel->setLinks(the_Domain, theHandler);
    theConstraintHandler->setLinks(the_Domain, theModel, theStaticIntegrator);
    theDOF_Numberer->setLinks(theModel);
    theIntegrator->setLinks(theModel, theLinSOE, theTest);
    theAlgorithm->setLinks(theModel, theStaticIntegrator, theLinSOE, theTest);
    if (theTest != nullptr)
        theAlgorithm->setConvergenceTest(theTest);
}

StaticAnalysis::~StaticAnalysis() = default;

void StaticAnalysis::clearAll() {
    // The nodes forget their groups before the analysis model deletes them.
    if (theConstraintHandler != nullptr)
        theConstraintHandler->clearAll();
    delete theAnalysisModel;
    delete theConstraintHandler;
    delete theDOF_Numberer;
    delete theIntegrator;
    delete theAlgorithm;
    delete theSOE;
    delete theTest;
    delete theEigenSOE;
    // Cleared pointers make a second clearAll() harmless and let eigen() refuse.
    theAnalysisModel = nullptr;
    theConstraintHandler = nullptr;
    theDOF_Numberer = nullptr;
    theIntegrator = nullptr;
    theAlgorithm = nullptr;
    theSOE = nullptr;
    theTest = nullptr;
    theEigenSOE = nullptr;
    // Only forgotten, not deleted: the sensitivity algorithm is not owned here.
    theSensitivityAlgorithm = nullptr;
}

// The stamp check of every step (rebuildIfDomainChanged), reported under who.
int StaticAnalysis::checkDomainChange(const char *who, int step, int numSteps) {
    if (rebuildIfDomainChanged(*this, domainStamp) < 0) {
        errorStream << who << " - domainChanged failed";
        // initialize() and eigen() pass -1, as they have no step to report.
        if (step >= 0)
            errorStream << " at step " << step << " of " << numSteps;
        errorStream << "\n";
        return -1;
    }
    return 0;
}

// Steps committed before a failure stay: if analyze(10) fails at i = 3, steps 0 to 2 are kept. The
// codes are -1 for the rebuild, -2 for starting the step, -3 for the solution or its check, -5 for
// sensitivities and -4 for the commit. Zero steps return 0.
int StaticAnalysis::analyze(int numSteps) {
    Domain *the_Domain = getDomainPtr();
    for (int i = 0; i < numSteps; i++) {
        // values out of range never stay: such a step is refused below, or it fails and is reverted
        ArithmeticRangeCheck stepRange(true);
        if (theAnalysisModel->newStepDomain(0.0) < 0) {
            errorStream << "StaticAnalysis::analyze() - the AnalysisModel failed"
                        << " at iteration: " << i << " with domain at load factor "
                        << the_Domain->getCurrentTime() << "\n";
            the_Domain->revertToLastCommit();
            return -2;
        }
        // Placed between starting the step and the integrator's newStep(), so that a Domain
        // changed by then is rebuilt before the load is raised.
        if (checkDomainChange("StaticAnalysis::analyze()", i, numSteps) < 0)
            return -1;

        if (theIntegrator->newStep() < 0) {
            errorStream << "StaticAnalysis::analyze() - the Integrator failed"
                        << " at iteration: " << i << " with domain at load factor "
                        << the_Domain->getCurrentTime() << "\n";
            the_Domain->revertToLastCommit();
            return -2;
        }
        if (theAlgorithm->solveCurrentStep() < 0) {
            errorStream << "StaticAnalysis::analyze() - the Algorithm failed"
                        << " at iteration: " << i << " with domain at load factor "
                        << the_Domain->getCurrentTime() << "\n";
            // The unbalance is described before the Domain is reverted, while the failed state is
            // still there to report.
            describeFailedStepUnbalance("StaticAnalysis::analyze()", *theSOE, *the_Domain);
            the_Domain->revertToLastCommit();
            // From the solution stage on, the integrator has completed newStep() and must go back
            // along with the Domain.
            theIntegrator->revertToLastStep();
            return -3;
        }
        // A step the algorithm accepted can still be refused here; stepRange is created anew for
        // each step, so it covers this step alone.
        if (checkConvergedStep("StaticAnalysis::analyze()", *theIntegrator, stepRange) < 0) {
            errorStream << " at iteration: " << i << " with domain at load factor " << the_Domain->getCurrentTime()
                        << "\n";
            the_Domain->revertToLastCommit();
            theIntegrator->revertToLastStep();
            return -3;
        }
        // Runs on the converged state before the commit, so a failure can still revert the whole
        // step.
        if (computeSensitivities(theSensitivityAlgorithm) < 0) {
            errorStream << "StaticAnalysis::analyze() - the SensitivityAlgorithm failed"
                        << " at iteration: " << i << " with domain at load factor "
                        << the_Domain->getCurrentTime() << "\n";
            the_Domain->revertToLastCommit();
            theIntegrator->revertToLastStep();
            return -5;
        }
        if (theIntegrator->commit() < 0) {
            errorStream << "StaticAnalysis::analyze() - "
                        << "the Integrator failed to commit"
                        << " at iteration: " << i << " with domain at load factor "
                        << the_Domain->getCurrentTime() << "\n";
            the_Domain->revertToLastCommit();
            theIntegrator->revertToLastStep();
            return -4;
        }
    }
    return 0;
}

int StaticAnalysis::initialize() {
    // The model is brought up to date before the integrator initializes on it; -1 means the
    // rebuild failed and -2 the integrator.
    if (checkDomainChange("StaticAnalysis::initialize()", -1, 0) < 0)
        return -1;
    if (theIntegrator->initialize() < 0) {
        errorStream << "StaticAnalysis::initialize() - integrator initialize() failed\n";
        return -2;
    }
    theIntegrator->commit();
    return 0;
}

// Needs setEigenSOE() first. A handler that adds multipliers is refused before anything is
// changed.
int StaticAnalysis::eigen(int numMode, bool generalized) {
    if (theAnalysisModel == nullptr || theEigenSOE == nullptr) {
        errorStream << "WARNING StaticAnalysis::eigen() - no EigenSOE has been set\n";
        return -1;
    }
    if (handlerHasMultipliers(*theConstraintHandler)) {
        errorStream << "WARNING StaticAnalysis::eigen() - the Lagrange constraint handler adds"
                    << " multipliers without mass; use the Transformation or Penalty handler\n";
        return -1;
    }
    theAnalysisModel->eigenAnalysis(numMode, generalized);
    // The mode covers only a rebuild made by this check. It is switched off before the result is
    // looked at, so a failed rebuild cannot leave it on for later steps.
    theConstraintHandler->setModesOnly(true);
    const int changed = checkDomainChange("StaticAnalysis::eigen()", -1, 0);
    theConstraintHandler->setModesOnly(false);
    if (changed < 0)
        return -1;
    const int result =
        solveEigenproblem("StaticAnalysis::eigen() -", *theAnalysisModel, *theEigenSOE, numMode, generalized);
    // When the handler says a model built for modes does not suit a load step, the stamp is
    // dropped and the next check rebuilds. This happens whether or not the eigenvalue solution
    // succeeded.
    if (theConstraintHandler->stepMustRebuild())
        domainStamp = 0;
    return result;
}

int StaticAnalysis::domainChanged() {
    // Records the Domain state being built for, so later steps on an unchanged Domain can skip the
    // rebuild.
    domainStamp = getDomainPtr()->updateChangeStamp();
    return rebuildAnalysisModel("StaticAnalysis::handle() - ", *theConstraintHandler, *theDOF_Numberer,
                                *theAnalysisModel, *theSOE, theEigenSOE, *theIntegrator, *theAlgorithm);
}

int StaticAnalysis::setAlgorithm(EquiSolnAlgo &theNewAlgorithm) {
    delete theAlgorithm;
    theAlgorithm = &theNewAlgorithm;
    theAlgorithm->setLinks(*theAnalysisModel, *theIntegrator, *theSOE, theTest);
    // A test held here is handed to the new algorithm; with none held, the algorithm's own test is
    // adopted and from then on deleted by this object.
    if (theTest != nullptr)
        theAlgorithm->setConvergenceTest(theTest);
    else
        theTest = theAlgorithm->getConvergenceTest();
    // A nonzero stamp means a model was already built, so the new algorithm has to be told now.
    // With 0 a rebuild is still to come.
    if (domainStamp != 0)
        theAlgorithm->domainChanged();
    return 0;
}

int StaticAnalysis::setIntegrator(StaticIntegrator &theNewIntegrator) {
    delete theIntegrator;
    theIntegrator = &theNewIntegrator;
    theIntegrator->setLinks(*theAnalysisModel, *theSOE, theTest);
    // The handler and the algorithm were linked to the deleted integrator, so both are linked
    // again before the next use.
    theConstraintHandler->setLinks(*getDomainPtr(), *theAnalysisModel, *theIntegrator);
    theAlgorithm->setLinks(*theAnalysisModel, *theIntegrator, *theSOE, theTest);
    domainStamp = 0;
    return 0;
}

int StaticAnalysis::setLinearSOE(LinearSOE &theNewSOE) {
    delete theSOE;
    theSOE = &theNewSOE;
    theIntegrator->setLinks(*theAnalysisModel, *theSOE, theTest);
    theAlgorithm->setLinks(*theAnalysisModel, *theIntegrator, *theSOE, theTest);
    theSOE->setLinks(*theAnalysisModel);
    // The new system has not been set up for the current model; the forced rebuild includes it.
    domainStamp = 0;
    return 0;
}

int StaticAnalysis::setEigenSOE(EigenSOE &theNewSOE) {
    // Passing the system already in use is allowed: it is kept and only linked again.
    if (theEigenSOE != &theNewSOE)
        delete theEigenSOE;
    theEigenSOE = &theNewSOE;
    theEigenSOE->setLinks(*theAnalysisModel);
    domainStamp = 0;
    return 0;
}

int StaticAnalysis::setConvergenceTest(ConvergenceTest &theNewTest) {
    delete theTest;
    theTest = &theNewTest;
    // The integrator also holds the test and would otherwise keep a pointer to the deleted one.
    // The stamp stays, since a new test leaves the model as it was.
    theIntegrator->setLinks(*theAnalysisModel, *theSOE, theTest);
    return theAlgorithm->setConvergenceTest(theTest);
}

// Null removes the sensitivity algorithm; the previous one is left to its owner.
int StaticAnalysis::setSensitivityAlgorithm(SensitivityAlgorithm *theNewSensitivityAlgorithm) {
    theSensitivityAlgorithm = theNewSensitivityAlgorithm;
    return 0;
}
