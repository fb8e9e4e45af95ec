#include "analysis/integrator/PathVectors.h"

#include "analysis/AnalysisModel.h"
#include "analysis/DOF_Group.h"
#include "analysis/DOF_GrpIter.h"
#include "analysis/FE_EleIter.h"
#include "analysis/FE_Element.h"
#include "analysis/integrator/IncrementalIntegrator.h"
#include "domain/Domain.h"
#include "system_of_eqn/LinearSOE.h"

void PathVectors::resize(int n) {
    for (Vector *v : {&deltaUhat, &deltaUbar, &deltaU, &deltaUstep, &phat}) {
        if (v->Size() != n) {
            v->resize(n);
            v->Zero();
        }
    }
}

int PathVectors::formReference(IncrementalIntegrator &theIntegrator, AnalysisModel &theModel,
                               LinearSOE &theSOE) {
    Domain *theDomain = theModel.getDomainPtr();
    if (theDomain == nullptr)
        return -1;
    double currentLambda = theModel.getCurrentDomainTime();
    // Each element's residual at lambda + 1 less its residual at lambda: its resisting force,
    // the same in both, cancels (to the rounding of each residual, which depends on that element's
    // state alone, not on the order of assembly), and what is left is the change of its own loads
    // (and of the constraints it carries).
    FE_EleIter &above = theModel.getFEs();
    std::size_t count = 0;
    theModel.applyLoadDomain(currentLambda + 1.0);
    for (FE_Element *fe = above(); fe != nullptr; fe = above(), count++) {
        if (count == elementResidual.size())
            elementResidual.push_back(fe->getResidual(&theIntegrator));
        else
            elementResidual[count] = fe->getResidual(&theIntegrator);
    }
    theModel.applyLoadDomain(currentLambda);
    theSOE.zeroB();
    FE_EleIter &here = theModel.getFEs();
    std::size_t i = 0;
    for (FE_Element *fe = here(); fe != nullptr && i < count; fe = here(), i++) {
        Vector &change = elementResidual[i];
        change.addVector(1.0, fe->getResidual(&theIntegrator), -1.0);
        if (theSOE.addB(change, fe->getID(), 1.0) < 0)
            return -1;
    }
    // The nodal loads at the load factor's increment alone.
    theDomain->applyNodalLoadIncrement(currentLambda, 1.0);
    DOF_GrpIter &theDOFs = theModel.getDOFs();
    int result = 0;
    for (DOF_Group *dof = theDOFs(); dof != nullptr; dof = theDOFs())
        if (theSOE.addB(dof->getUnbalance(&theIntegrator), dof->getID(), 1.0) < 0)
            result = -1;
    phat = theSOE.getB();
    theModel.applyLoadDomain(currentLambda);
    theModel.setCurrentDomainTime(currentLambda);
    return result;
}

bool PathVectors::referenceIsZero() const {
    for (int i = 0; i < phat.Size(); i++)
        if (phat(i) != 0.0)
            return false;
    return true;
}

int PathVectors::solveReference(LinearSOE &theSOE) {
    theSOE.setB(phat, 1.0);
    if (theSOE.solve() < 0)
        return -1;
    deltaUhat = theSOE.getX();
    return 0;
}
