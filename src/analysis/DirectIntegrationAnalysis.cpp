/*
 * Runs a transient analysis step by step and keeps its components linked to one another: model,
 * handler, numberer, integrator, algorithm, equation systems and convergence test. A step advances
 * the domain, rebuilds the analysis model if the domain has changed, lets the integrator predict
 * and the algorithm solve, and commits only after the result has passed its checks. domainStamp
 * ties these parts together: it records the domain state the model was built for, and setting it
 * to 0 asks for a rebuild at the next check. The components are owned here, except the sensitivity
 * algorithm, and clearAll releases them.
 */
#include "analysis/DirectIntegrationAnalysis.h"

#include "analysis/AnalysisModel.h"
#include "analysis/AnalysisSupport.h"
#include "analysis/ConstraintHandler.h"
#include "analysis/ConvergenceTest.h"
#include "analysis/DOF_Numberer.h"
#include "analysis/EquiSolnAlgo.h"
#include "analysis/integrator/TransientIntegrator.h"
#include "core/ArithmeticRangeCheck.h"
#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "system_of_eqn/EigenSOE.h"
#include "system_of_eqn/LinearSOE.h"

DirectIntegrationAnalysis::DirectIntegrationAnalysis(Domain &the_Domain, ConstraintHandler &theHandler,
                                                     DOF_Numberer &theNumberer, AnalysisModel &theModel,
                                                     EquiSolnAlgo &theSolnAlgo, LinearSOE &theLinSOE,
                                                     TransientIntegrator &theTransientIntegrator,
                                                     ConvergenceTest *theConvergenceTest)
    : TransientAnalysis(the_Domain), theConstraintHandler(&theHandler), theDOF_Numberer(&theNumberer),
      theAnalysisModel(&theModel), theAlgorithm(&theSolnAlgo), theSOE(&theLinSOE),
      theIntegrator(&theTransientIntegrator), theTest(theConvergenceTest) {
    // The components hold references to each other, so all of them are linked here, before the
    // first rebuild can use them.
    theAnalysisModel->setLinks(the_Domain, theHandler);
    theConstraintHandler->setLinks(the_Domain, theModel, theTransientIntegrator);
    theDOF_Numberer->setLinks(theModel);
    theIntegrator->setLinks(theModel, theLinSOE, theTest);
    theAlgorithm->setLinks(theModel, theTransientIntegrator, theLinSOE, theTest);
    // If no test was given, the one the algorithm already has is adopted, so that later calls to
    // setLinks hand out the same object.
    if (theTest != nullptr)
        theAlgorithm->setConvergenceTest(theTest);
    else
        theTest = theAlgorithm->getConvergenceTest();
}

// Deletes none of the components; that is left to clearAll, which has to be called while they are
// still wanted gone together.
DirectIntegrationAnalysis::~DirectIntegrationAnalysis() = default;

void DirectIntegrationAnalysis::clearAll() {
    // The nodes forget their groups before the analysis model deletes them.
    if (theConstraintHandler != nullptr)
        theConstraintHandler->clearAll();
    delete theAnalysisModel;
    delete theConstraintHandler;
    delete theDOF_Numberer;
    delete theIntegrator;
    delete theAlgorithm;
    delete theSOE;
    delete theEigenSOE;
    delete theTest;
    // With the pointers cleared, a second call does nothing: the handler is tested for null and
    // deleting null has no effect.
    theAnalysisModel = nullptr;
    theConstraintHandler = nullptr;
    theDOF_Numberer = nullptr;
    theIntegrator = nullptr;
    theAlgorithm = nullptr;
    theSOE = nullptr;
    theEigenSOE = nullptr;
    theTest = nullptr;
    // Only forgotten, not deleted, because this object does not own it.
    theSensitivityAlgorithm = nullptr;
}

// Brings the analysis model up to date before the integrator reads it, then commits the starting
// state. Returns -1 if the rebuild failed and -2 if the integrator failed.
int DirectIntegrationAnalysis::initialize() {
    if (checkDomainChange() < 0) {
        errorStream << "DirectIntegrationAnalysis::initialize() - domainChanged() failed\n";
        return -1;
    }
    if (theIntegrator->initialize() < 0) {
        errorStream << "DirectIntegrationAnalysis::initialize() - integrator initialize() failed\n";
        return -2;
    }
    theIntegrator->commit();
    return 0;
}

// Stops at the first failing step; steps committed before it stay committed. Codes: -1 for
// unsuitable load patterns or a failed rebuild, -2 for a step that could not be started, -3 for a
// failed solution or a refused result, -4 for a failed commit, -5 for failed sensitivities.
// Otherwise it returns the value of the last commit, or 0 when numSteps is not positive.
int DirectIntegrationAnalysis::analyze(int numSteps, double dT) {
    int result = 0;
    Domain *the_Domain = getDomainPtr();
    if (numSteps > 0 && checkPatternsForTransient("DirectIntegrationAnalysis::analyze()", *the_Domain) < 0) return -1;
    for (int i = 0; i < numSteps; i++) {
        // values out of range never stay: such a step is refused below, or it fails and is reverted
        ArithmeticRangeCheck stepRange(true);
        if (theAnalysisModel->newStepDomain(dT) < 0) {
            errorStream << "DirectIntegrationAnalysis::analyze() - the AnalysisModel failed"
                        << " at time " << the_Domain->getCurrentTime() << "\n";
            the_Domain->revertToLastCommit();
            return -2;
        }
        // Checked after newStepDomain, so a change of the domain made while the step is started is
        // taken up before the integrator forms its prediction.
        if (rebuildIfDomainChanged(*this, domainStamp) < 0) {
            errorStream << "DirectIntegrationAnalysis::analyze() - domainChanged() failed\n";
            return -1;
        }
        noteStaticResponse();
        if (theIntegrator->newStep(dT) < 0) {
            errorStream << "DirectIntegrationAnalysis::analyze() - the Integrator failed"
                        << " at time " << the_Domain->getCurrentTime() << "\n";
            the_Domain->revertToLastCommit();
            return -2;
        }
        if (theAlgorithm->solveCurrentStep() < 0) {
            errorStream << "DirectIntegrationAnalysis::analyze() - the Algorithm failed"
                        << " at time " << the_Domain->getCurrentTime() << "\n";
            // Must come before the revert, while the equation system and the domain still hold the
            // state that failed.
            describeFailedStepUnbalance("DirectIntegrationAnalysis::analyze()", *theSOE, *the_Domain);
            the_Domain->revertToLastCommit();
            // Domain and integrator go back together; otherwise the integrator's response would
            // belong to a step the domain no longer has.
            theIntegrator->revertToLastStep();
            return -3;
        }
        if (checkConvergedStep("DirectIntegrationAnalysis::analyze()", *theIntegrator, stepRange) < 0) {
            errorStream << " at time " << the_Domain->getCurrentTime() << "\n";
            the_Domain->revertToLastCommit();
            theIntegrator->revertToLastStep();
            return -3;
        }
        // Done on the converged state and before the commit, so a failure here can still undo the
        // whole step.
        if (computeSensitivities(theSensitivityAlgorithm) < 0) {
            errorStream << "DirectIntegrationAnalysis::analyze() - the SensitivityAlgorithm failed"
                        << " at iteration: " << i << " with domain at load factor "
                        << the_Domain->getCurrentTime() << "\n";
            the_Domain->revertToLastCommit();
            theIntegrator->revertToLastStep();
            return -5;
        }
        result = theIntegrator->commit();
        if (result < 0) {
            errorStream << "DirectIntegrationAnalysis::analyze() - "
                        << "the Integrator failed to commit"
                        << " at time " << the_Domain->getCurrentTime() << "\n";
            the_Domain->revertToLastCommit();
            theIntegrator->revertToLastStep();
            return -4;
        }
    }
    return result;
}

// M = 0 and C = 0 leave K u = P(t) at every step: the time-stepping scheme adds nothing.
void DirectIntegrationAnalysis::noteStaticResponse() {
    // Leaves early if the warning has been given, if no model has been built (stamp 0), or if this
    // state of the domain was already examined. The search through the domain thus runs once per
    // stamp: steps at stamp 3 share one check, and a change to stamp 4 brings another.
    if (staticResponseNoted || domainStamp == 0 || massCheckStamp == domainStamp)
        return;
    massCheckStamp = domainStamp;
    if (domainHasMassOrDamping(*getDomainPtr()))
        return;
    // Set only when the warning is given, so a model that loses its mass later can still be
    // reported once.
    staticResponseNoted = true;
    errorStream << "WARNING transient analysis - the model has no mass and no damping (no node or element carries"
                << " any): without inertia or damping forces the response is static, each step that of the loads"
                << " at its time; give the nodes mass (node -mass, mass) or the elements a mass density for a"
                << " dynamic response\n";
}

int DirectIntegrationAnalysis::eigen(int numMode, bool generalized) {
    if (theAnalysisModel == nullptr || theEigenSOE == nullptr) {
        errorStream << "WARNING DirectIntegrationAnalysis::eigen() - no EigenSOE has been set\n";
        return -1;
    }
    // Multipliers have no mass, so their equations would give the mass matrix zero rows. The
    // request is refused before anything is changed.
    if (handlerHasMultipliers(*theConstraintHandler)) {
        errorStream << "WARNING DirectIntegrationAnalysis::eigen() - the Lagrange constraint handler adds"
                    << " multipliers without mass; use the Transformation or Penalty handler\n";
        return -1;
    }
    theAnalysisModel->eigenAnalysis(numMode, generalized);
    // The flag is meant for this rebuild alone. It is cleared before the result is tested, so the
    // error return cannot leave it set for the following time steps.
    theConstraintHandler->setModesOnly(true);
    const int changed = rebuildIfDomainChanged(*this, domainStamp);
    theConstraintHandler->setModesOnly(false);
    if (changed < 0) {
        errorStream << "DirectIntegrationAnalysis::eigen() - domainChanged failed";
        return -1;
    }
    const int result = solveEigenproblem("DirectIntegrationAnalysis::eigen() -", *theAnalysisModel, *theEigenSOE,
                                         numMode, generalized);
    // A model built for modes may not serve a time step. If the handler says so, the zero stamp
    // makes the next check rebuild, whether or not the eigenvalue solution succeeded.
    if (theConstraintHandler->stepMustRebuild())
        domainStamp = 0;
    return result;
}

// The stamp is taken before the rebuild, so it names the domain state that the new model is made
// from. theEigenSOE is passed as a pointer because it may not have been set.
int DirectIntegrationAnalysis::domainChanged() {
    domainStamp = getDomainPtr()->updateChangeStamp();
    return rebuildAnalysisModel("DirectIntegrationAnalysis::handle() - ", *theConstraintHandler,
                                *theDOF_Numberer, *theAnalysisModel, *theSOE, theEigenSOE, *theIntegrator,
                                *theAlgorithm);
}

int DirectIntegrationAnalysis::checkDomainChange() {
    if (rebuildIfDomainChanged(*this, domainStamp) < 0) {
        errorStream << "DirectIntegrationAnalysis::checkDomainChange() - domainChanged() failed\n";
        return -1;
    }
    return 0;
}

// Takes ownership of the new algorithm and deletes the old one first, so the argument must be a
// different object. The convergence test in use is kept and handed over.
int DirectIntegrationAnalysis::setAlgorithm(EquiSolnAlgo &theNewAlgorithm) {
    delete theAlgorithm;
    theAlgorithm = &theNewAlgorithm;
    if (theAnalysisModel != nullptr && theIntegrator != nullptr && theSOE != nullptr)
        theAlgorithm->setLinks(*theAnalysisModel, *theIntegrator, *theSOE, theTest);
    // With a model already built, the new algorithm has missed the domainChanged call of that
    // build and gets it now. The stamp is kept, so no rebuild is requested.
    if (domainStamp != 0)
        theAlgorithm->domainChanged();
    return 0;
}

int DirectIntegrationAnalysis::setIntegrator(TransientIntegrator &theNewIntegrator) {
    delete theIntegrator;
    theIntegrator = &theNewIntegrator;
    theIntegrator->setLinks(*theAnalysisModel, *theSOE, theTest);
    // The handler and the algorithm also hold the integrator, and both must be given the new one
    // since the old has been deleted.
    theConstraintHandler->setLinks(*getDomainPtr(), *theAnalysisModel, *theIntegrator);
    theAlgorithm->setLinks(*theAnalysisModel, *theIntegrator, *theSOE, theTest);
    if (domainStamp != 0)
        theIntegrator->domainChanged();
    return 0;
}

int DirectIntegrationAnalysis::setLinearSOE(LinearSOE &theNewSOE) {
    delete theSOE;
    theSOE = &theNewSOE;
    theIntegrator->setLinks(*theAnalysisModel, *theSOE, theTest);
    theAlgorithm->setLinks(*theAnalysisModel, *theIntegrator, *theSOE, theTest);
    theSOE->setLinks(*theAnalysisModel);
    // The new system has not been set up for the current equations, so the next check must rebuild
    // even if the domain itself is unchanged.
    domainStamp = 0;
    return 0;
}

int DirectIntegrationAnalysis::setEigenSOE(EigenSOE &theNewSOE) {
    // Setting the same system again is allowed: it is not deleted, only linked anew, and a rebuild
    // is still requested.
    if (theEigenSOE != &theNewSOE)
        delete theEigenSOE;
    theEigenSOE = &theNewSOE;
    theEigenSOE->setLinks(*theAnalysisModel);
    domainStamp = 0;
    return 0;
}

int DirectIntegrationAnalysis::setConvergenceTest(ConvergenceTest &theNewTest) {
    delete theTest;
    theTest = &theNewTest;
    // The integrator and the algorithm were given the old test, which is now deleted, so both need
    // the new one before the next step.
    if (theIntegrator != nullptr)
        theIntegrator->setLinks(*theAnalysisModel, *theSOE, theTest);
    if (theAlgorithm != nullptr)
        theAlgorithm->setConvergenceTest(theTest);
    return 0;
}

// Ownership stays with the caller, who must keep the object alive as long as analyze may use it. A
// previous one is replaced without being deleted.
int DirectIntegrationAnalysis::setSensitivityAlgorithm(SensitivityAlgorithm *theNewSensitivityAlgorithm) {
    theSensitivityAlgorithm = theNewSensitivityAlgorithm;
    return 0;
}
