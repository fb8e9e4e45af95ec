/*
 * Assembles the right-hand side of one parameter into the linked system's B, or those of several
 * parameters into the caller's array, and later passes the solved displacement derivatives to the
 * DOF groups and lets the elements commit. On the one-parameter path, formSensitivityRHS stores
 * the gradient number that formEleResidual reads when an FE element calls back. On the batch path,
 * formSensitivityRHSBatch must have returned 0 before commitSensitivityBatch runs, because the
 * commit walks the element list which the forming pass left behind.
 */
#include "analysis/sensitivity/StaticSensitivityIntegrator.h"

#include "analysis/AnalysisModel.h"
#include "analysis/DOF_Group.h"
#include "analysis/DOF_GrpIter.h"
#include "analysis/FE_EleIter.h"
#include "analysis/FE_Element.h"
#include "core/StandardStream.h"
#include "domain/Element.h"
#include "domain/GradientBatchElement.h"
#include "domain/Domain.h"
#include "domain/LoadPatternIter.h"
#include "domain/NodalLoad.h"
#include "domain/NodalLoadIter.h"
#include "domain/Node.h"
#include "domain/NodeIter.h"
#include "domain/pattern/LoadPattern.h"
#include "system_of_eqn/LinearSOE.h"

#include <cstddef>
#include <typeinfo>

StaticSensitivityIntegrator::StaticSensitivityIntegrator(AnalysisModel *theModel, LinearSOE *theLinSOE)
    : StaticIntegrator(13), theAnalysisModel(theModel), theSOE(theLinSOE), unitLoad(1), unitID(1) {}

StaticSensitivityIntegrator::~StaticSensitivityIntegrator() = default;

void StaticSensitivityIntegrator::setSensitivityLinks(AnalysisModel *theModel, LinearSOE *theLinSOE) {
    theAnalysisModel = theModel;
    theSOE = theLinSOE;
}

// The callback receives only the element, so the gradient number has to come from the member,
// which formSensitivityRHS sets before it asks for the first residual.
int StaticSensitivityIntegrator::formEleResidual(FE_Element *theEle) {
    theEle->zeroResidual();
    theEle->addResistingForceSensitivity(gradNumber, 1.0);
    return 0;
}

// Adds to B without clearing it: the caller zeroes B before each parameter, or the terms of the
// previous one would remain in the sum.
int StaticSensitivityIntegrator::formSensitivityRHS(int newGradNumber) {
    gradNumber = newGradNumber;
    if (theAnalysisModel == nullptr || theSOE == nullptr) {
        errorStream << "WARNING StaticSensitivityIntegrator::formSensitivityRHS() - no analysis model or system"
                    << " linked\n";
        return -1;
    }
    // -∂F/∂θ of every element (the FE element residual is minus the resisting force)
    FE_EleIter &theEles = theAnalysisModel->getFEs();
    FE_Element *elePtr;
    while ((elePtr = theEles()) != nullptr)
        theSOE->addB(elePtr->getResidual(this), elePtr->getID(), 1.0);

    Domain *theDomain = theAnalysisModel->getDomainPtr();
    // Without a Domain there are no nodes or patterns to visit, and the element terms alone count
    // as the complete right-hand side.
    if (theDomain == nullptr)
        return 0;

    // +dλ/dθ P of every pattern whose factor depends on the parameter (a pulse of a random-process
    // series) and the inertia load -M R dag/dθ of a ground motion that does: the patterns put them
    // at the nodes, as in a load application, and the DOF groups gather them
    NodeIter &theNodes = theDomain->getNodes();
    Node *nodePtr;
    // The nodes are emptied first because the DOF groups below gather whatever load stands there,
    // and the loads of the step itself must not enter the derivative.
    while ((nodePtr = theNodes()) != nullptr)
        nodePtr->clearUnbalancedLoad();
    const double time = theDomain->getCurrentTime();
    LoadPatternIter &theSensitivePatterns = theDomain->getLoadPatterns();
    LoadPattern *thePattern;
    while ((thePattern = theSensitivePatterns()) != nullptr)
        thePattern->applyLoadSensitivity(time);
    DOF_GrpIter &theDOFs = theAnalysisModel->getDOFs();
    DOF_Group *dofPtr;
    while ((dofPtr = theDOFs()) != nullptr)
        theSOE->addB(dofPtr->getUnbalance(this), dofPtr->getID(), 1.0);

    // +λ at every degree of freedom whose applied load is the active parameter
    LoadPatternIter &thePatterns = theDomain->getLoadPatterns();
    while ((thePattern = thePatterns()) != nullptr) {
        NodalLoadIter &theLoads = thePattern->getNodalLoads();
        NodalLoad *theLoad;
        while ((theLoad = theLoads()) != nullptr) {
            int dof = static_cast<int>(theLoad->getParameterIdVector()(0));
            // The entry is a degree of freedom counted from 1, so 2 reads nodeID(1) below; zero or
            // less means that this load contributes nothing.
            if (dof <= 0)
                continue;
            Node *theNode = theDomain->getNode(theLoad->getNodeTag());
            if (theNode == nullptr || theNode->getDofGroup() == nullptr) {
                errorStream << "WARNING StaticSensitivityIntegrator::formSensitivityRHS() - node "
                            << theLoad->getNodeTag() << " of a load parameter not found\n";
                continue;
            }
            const ID &nodeID = theNode->getDofGroup()->getID();
            if (dof > nodeID.Size())
                continue;
            int eq = nodeID(dof - 1);
            // A negative number marks a degree of freedom without an equation, so there is no row
            // of B to add to.
            if (eq < 0)
                continue;
            unitID(0) = eq;
            // The applied load is λP, whose derivative with respect to P is λ: with a pattern
            // factor of 0.5 the equation receives 0.5, whatever the size of P.
            unitLoad(0) = theLoad->isConstant() ? 1.0 : thePattern->getLoadFactor();
            theSOE->addB(unitLoad, unitID, 1.0);
        }
    }
    return 0;
}

// The element part of formSensitivityRHS for every gradient of the batch, each element visited once;
// the terms are added in the same order (elements as iterated, -dF/dh of each) as there.
int StaticSensitivityIntegrator::formSensitivityRHSBatch(const int *grads, int numBatch, double *rhs, int size) {
    if (theAnalysisModel == nullptr || numBatch <= 0)
        return 1;
    batchFEs.clear();
    batchElements.clear();
    FE_EleIter &theEles = theAnalysisModel->getFEs();
    FE_Element *elePtr;
    // Every element is screened before rhs is touched, so a return of 1 leaves the array as it was
    // and the one-parameter loop can take over.
    while ((elePtr = theEles()) != nullptr) {
        // The typeid test demands exactly FE_Element: a derived class may form its residual in its
        // own way, which the direct assembly below would bypass.
        if (typeid(*elePtr) != typeid(FE_Element) || elePtr->getElement() == nullptr)
            return 1;
        GradientBatchElement *ele = dynamic_cast<GradientBatchElement *>(elePtr->getElement());
        if (ele == nullptr || !ele->acceptsGradientBatch())
            return 1;
        batchFEs.push_back(elePtr);
        batchElements.push_back(ele);
    }
    // The caller's buffer is reused between calls and still holds earlier pseudo-loads, while the
    // loop below accumulates.
    for (std::size_t k = 0; k < static_cast<std::size_t>(numBatch) * size; k++)
        rhs[k] = 0.0;
    for (std::size_t e = 0; e < batchFEs.size(); e++) {
        const ID &id = batchFEs[e]->getID();
        const int n = id.Size();
        const double *dP = batchElements[e]->getResistingForceSensitivities(grads, numBatch);
        for (int k = 0; k < numBatch; k++) {
            // Both arrays are stored gradient after gradient: with size 10 and n 6, the gradient
            // at k = 2 starts at rhs[20] and dP[12].
            double *b = rhs + static_cast<std::size_t>(k) * size;
            const double *f = dP + static_cast<std::size_t>(k) * n;
            for (int i = 0; i < n; i++) {
                const int pos = id(i);
                if (pos >= 0 && pos < size)
                    b[pos] += 0.0 - f[i];  // the FE element's residual -dF/dh
            }
        }
    }
    return 0;
}

// A failing element does not end the loop: the remaining ones still commit, and the result is -1.
// The gradients must be those of the batch formed last.
int StaticSensitivityIntegrator::commitSensitivityBatch(const int *grads, int numBatch, int numGrads) {
    int res = 0;
    for (GradientBatchElement *ele : batchElements)
        if (ele->commitGradients(grads, numBatch, numGrads) < 0)
            res = -1;
    return res;
}

// No term is shared by all parameters here; each one is added in formSensitivityRHS.
int StaticSensitivityIntegrator::formIndependentSensitivityRHS() { return 0; }

// The gradient number is taken from the argument, not from the member, because a batch saves its
// gradients without setting gradNumber.
int StaticSensitivityIntegrator::saveSensitivity(const Vector &v, int newGradNumber, int numGrads) {
    if (theAnalysisModel == nullptr)
        return -1;
    DOF_GrpIter &theDOFs = theAnalysisModel->getDOFs();
    DOF_Group *dofPtr;
    while ((dofPtr = theDOFs()) != nullptr)
        dofPtr->saveDispSensitivity(v, newGradNumber, numGrads);
    return 0;
}

int StaticSensitivityIntegrator::commitSensitivity(int newGradNumber, int numGrads) {
    return commitElementSensitivities(theAnalysisModel, newGradNumber, numGrads);
}

int StaticSensitivityIntegrator::updateGradNumber(int) { return refuseGradNumberUpdate(); }

int StaticSensitivityIntegrator::setUpParameterHistory(int) { return refuseGradNumberUpdate(); }

void StaticSensitivityIntegrator::Print(TVL_Stream &s, int) { s << "\tStaticSensitivityIntegrator\n"; }
