#include "analysis/integrator/TransientIntegrator.h"

#include <type_traits>

#include "analysis/AnalysisModel.h"
#include "analysis/DOF_Group.h"
#include "analysis/FE_Element.h"
#include "core/ID.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "system_of_eqn/LinearSOE.h"

namespace {
// Runs pass(std::true_type) when the system keeps b as plain entries (so a one-number image can
// go straight into its entry), else pass(std::false_type): the pass is compiled once for each.
template <class Pass>
void passByRHSKind(const LinearSOE *soe, Pass &&pass) {
    if (soe->keepsRHSEntries())
        pass(std::true_type());
    else
        pass(std::false_type());
}

// b(id) += v; a refused addition is reported as a failure of the named pass and gives -2, else 0.
int addToB(LinearSOE *soe, const Vector &v, const ID &id, const char *pass) {
    if (soe->assembleB(v, id) >= 0)
        return 0;
    errorStream << "WARNING IncrementalIntegrator::" << pass << " -" << " failed in addB for ID " << id;
    return -2;
}
}  // namespace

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

// b += the residual of every FE element; an element image forms its own residual with inertia
// (formEleResidual below), any other FE element is asked for it.
int TransientIntegrator::formElementResidual() {
    if (!formsInertiaUnbalance())
        return IncrementalIntegrator::formElementResidual();
    LinearSOE *theSOE = getLinearSOE();
    int res = 0;
    auto pass = [&](auto plainB) {
        for (FE_Element *elePtr : getAnalysisModel()->feStore()) {
            if (elePtr == nullptr)
                continue;
            if (plainB && elePtr->isTwoEntryImage()) {  // two numbers into two entries of b
                double r0, r1;
                elePtr->formTwoEntryResidualIncInertia(this, r0, r1);
                noteResidual(*elePtr, r0, r1);
                const ID &id = elePtr->elementImageID();
                theSOE->addToRHSEntry(r0, id(0));
                theSOE->addToRHSEntry(r1, id(1));
                continue;
            }
            const bool image = elePtr->isElementImage();
            const Vector &residual = image ? elePtr->formResidualIncInertia(this) : elePtr->getResidual(this);
            const ID &id = image ? elePtr->elementImageID() : elePtr->getID();
            noteResidual(*elePtr, residual);
            if (addToB(theSOE, residual, id, "formElementResidual") < 0)
                res = -2;
        }
    };
    passByRHSKind(theSOE, pass);
    return res;
}

// b += the unbalance of every DOF group; a node group forms its own with inertia (formNodUnbalance
// below), any other group is asked for it.
int TransientIntegrator::formNodalUnbalance() {
    if (!formsInertiaUnbalance())
        return IncrementalIntegrator::formNodalUnbalance();
    LinearSOE *theSOE = getLinearSOE();
    int res = 0;
    auto pass = [&](auto plainB) {
        for (DOF_Group *dofPtr : getAnalysisModel()->dofGroupStore()) {
            if (dofPtr == nullptr)
                continue;
            if (plainB && dofPtr->isOneDOFNodeGroup()) {  // one number into one entry of b
                theSOE->addToRHSEntry(dofPtr->formOneDOFUnbalanceIncInertia(), dofPtr->oneDOFEquation());
                continue;
            }
            const bool nodeGroup = dofPtr->isNodeGroup();
            const Vector &unbalance =
                nodeGroup ? dofPtr->formNodeUnbalanceIncInertia() : dofPtr->getUnbalance(this);
            const ID &id = nodeGroup ? dofPtr->nodeGroupID() : dofPtr->getID();
            if (addToB(theSOE, unbalance, id, "formNodalUnbalance") < 0)
                res = -2;
        }
    };
    passByRHSKind(theSOE, pass);
    return res;
}

int TransientIntegrator::formEleResidual(FE_Element *theEle) {
    theEle->formResidualIncInertia();
    return 0;
}

int TransientIntegrator::formNodUnbalance(DOF_Group *theDof) {
    theDof->formUnbalanceIncInertia();
    return 0;
}
