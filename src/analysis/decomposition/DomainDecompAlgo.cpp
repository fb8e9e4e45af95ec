/*
 * Solves for a subdomain's internal unknowns once the external ones are known and passes the
 * solution to the integrator. setLinks must supply all five collaborators before solveCurrentStep,
 * which otherwise returns -1.
 */
#include "analysis/decomposition/DomainDecompAlgo.h"

#include "analysis/decomposition/Subdomain.h"
#include "analysis/integrator/IncrementalIntegrator.h"
#include "core/StandardStream.h"
#include "system_of_eqn/DomainSolver.h"
#include "system_of_eqn/LinearSOE.h"

DomainDecompAlgo::DomainDecompAlgo() : SolutionAlgorithm(1) {}

DomainDecompAlgo::~DomainDecompAlgo() = default;

void DomainDecompAlgo::setLinks(AnalysisModel &model, IncrementalIntegrator &integrator, LinearSOE &soe,
                                DomainSolver &solver, Subdomain &subdomain) {
    // Only addresses are kept, so the linked objects must outlive their use here.
    theModel = &model;
    theIntegrator = &integrator;
    theSOE = &soe;
    theSolver = &solver;
    theSubdomain = &subdomain;
}

int DomainDecompAlgo::solveCurrentStep() {
    if (theModel == nullptr || theIntegrator == nullptr || theSOE == nullptr || theSolver == nullptr ||
        theSubdomain == nullptr) {
        errorStream << "DomainDecompAlgo::solveCurrentStep() "
                    << "no links have been set\n";
        return -1;
    }
    // The external values must be set before solveXint, which depends on them, and getX is read
    // only after that solve.
    theSolver->setComputedxExt(theSubdomain->getExternalResponse());
    theSolver->solveXint();
    theIntegrator->update(theSOE->getX());
    return 0;
}
