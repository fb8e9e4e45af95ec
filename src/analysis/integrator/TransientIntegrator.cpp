#include "analysis/integrator/TransientIntegrator.h"

#include "analysis/AnalysisModel.h"
#include "analysis/DOF_Group.h"
#include "analysis/FE_Element.h"
#include "core/StandardStream.h"
#include "system_of_eqn/LinearSOE.h"

TransientIntegrator::TransientIntegrator(int clasTag) : IncrementalIntegrator(clasTag) {}

TransientIntegrator::~TransientIntegrator() = default;

// A = sum over DOF groups (mass, damping) + sum over FE elements (scheme-weighted K, C, M).
int TransientIntegrator::formTangent(int statFlag) {
    tangentFlag = statFlag;
    LinearSOE *theLinSOE = getLinearSOE();
    AnalysisModel *theModel = getAnalysisModel();
    if (theLinSOE == nullptr || theModel == nullptr) {
        errorStream << "WARNING TransientIntegrator::formTangent() "
                    << "no LinearSOE or AnalysisModel has been set\n";
        return -1;
    }
    int result = 0;
    theLinSOE->zeroA();
    DOF_GrpIter &theDOFs = theModel->getDOFs();
    DOF_Group *dofPtr;
    while ((dofPtr = theDOFs()) != nullptr) {
        if (theLinSOE->addA(dofPtr->getTangent(this), dofPtr->getID(), 1.0) < 0) {
            errorStream << "TransientIntegrator::formTangent() - failed to addA:dof\n";
            result = -1;
        }
    }
    FE_EleIter &theEles = theModel->getFEs();
    FE_Element *elePtr;
    while ((elePtr = theEles()) != nullptr) {
        if (theLinSOE->addA(elePtr->getTangent(this), elePtr->getID(), 1.0) < 0) {
            errorStream << "TransientIntegrator::formTangent() - failed to addA:ele\n";
            result = -2;
        }
    }
    return result;
}

int TransientIntegrator::formEleResidual(FE_Element *theEle) {
    theEle->formResidualIncInertia();
    return 0;
}

int TransientIntegrator::formNodUnbalance(DOF_Group *theDof) {
    theDof->formUnbalanceIncInertia();
    return 0;
}
