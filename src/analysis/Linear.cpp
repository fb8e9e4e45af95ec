/*
 * Advances a step with a single solve and no convergence check. solveCurrentStep forms the tangent
 * if needed, then the unbalance, solves the system and hands the increment to the integrator. Each
 * failing stage stops the step with its own negative code, from -1 for the tangent to -4 for the
 * update, and -5 for missing links.
 */
#include "analysis/Linear.h"

#include "analysis/AnalysisModel.h"
#include "analysis/integrator/IncrementalIntegrator.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "system_of_eqn/LinearSOE.h"

Linear::Linear(int theTangent, int fOnce) : EquiSolnAlgo(1), incrTangent(theTangent), factorOnce(fOnce) {}

Linear::~Linear() = default;

int Linear::solveCurrentStep() {
    AnalysisModel *theAnalysisModel = getAnalysisModelPtr();
    LinearSOE *theSOE = getLinearSOEptr();
    IncrementalIntegrator *theIncIntegratorr = getIncrementalIntegratorPtr();
    if (theAnalysisModel == nullptr || theIncIntegratorr == nullptr || theSOE == nullptr) {
        errorStream << "WARNING Linear::solveCurrentStep() -"
                    << "setLinks() has not been called.\n";
        return -5;
    }
    // State 2 means the matrix already in the system of equations is used again; only the
    // right-hand side is new.
    if (factorOnce != 2) {
        if (theIncIntegratorr->formTangent(incrTangent) < 0) {
            errorStream << "WARNING Linear::solveCurrentStep() -"
                        << "the Integrator failed in formTangent()\n";
            return -1;
        }
        // Reached only after the tangent was formed successfully, so a failed attempt is repeated
        // at the next call.
        if (factorOnce == 1)
            factorOnce = 2;
    }
    if (theIncIntegratorr->formUnbalance() < 0) {
        errorStream << "WARNING Linear::solveCurrentStep() -"
                    << "the Integrator failed in formUnbalance()\n";
        return -2;
    }
    if (theSOE->solve() < 0) {
        errorStream << "WARNING Linear::solveCurrentStep() -"
                    << "the LinearSOE failed in solve()\n";
        return -3;
    }
    const Vector &deltaU = theSOE->getX();
    if (theIncIntegratorr->update(deltaU) < 0) {
        errorStream << "WARNING Linear::solveCurrentStep() -"
                    << "the Integrator failed in update()\n";
        return -4;
    }
    return 0;
}

// The test is ignored, since there is no iteration to stop.
int Linear::setConvergenceTest(ConvergenceTest *) { return 0; }

// A rebuilt model has a new matrix: a factor-once algorithm forms it again once.
int Linear::domainChanged() {
    if (factorOnce == 2)
        factorOnce = 1;
    return 0;
}

int Linear::sendSelf(int, Channel &) { return 0; }

int Linear::recvSelf(int, Channel &, FEM_ObjectBroker &) { return 0; }

void Linear::Print(TVL_Stream &s, int) { s << "\t Linear algorithm"; }
