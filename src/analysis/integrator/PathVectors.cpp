#include "analysis/integrator/PathVectors.h"

#include "analysis/AnalysisModel.h"
#include "analysis/integrator/IncrementalIntegrator.h"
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
    double currentLambda = theModel.getCurrentDomainTime();
    theModel.applyLoadDomain(currentLambda + 1.0);
    if (theIntegrator.formUnbalance() < 0)
        return -1;
    phat = theSOE.getB();
    theModel.applyLoadDomain(currentLambda);
    if (theIntegrator.formUnbalance() < 0)
        return -1;
    phat.addVector(1.0, theSOE.getB(), -1.0);
    theModel.setCurrentDomainTime(currentLambda);
    return 0;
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
