/*
 * Runs Newmark time stepping and, after a step has converged, builds the right-hand side for the
 * derivative of the response with respect to one parameter. formSensitivityRHS gathers the
 * committed sensitivities, forms the predictors, puts load derivatives on the nodes and collects
 * element and node contributions. The flag formingPseudoLoad switches formEleResidual and
 * formNodUnbalance between the ordinary equilibrium terms and the sensitivity terms. Once the
 * system is solved, saveSensitivity turns the displacement sensitivity into velocity and
 * acceleration sensitivities and stores all three at the nodes.
 */
#include "analysis/sensitivity/NewmarkSensitivityIntegrator.h"

#include "analysis/AnalysisModel.h"
#include "analysis/DOF_Group.h"
#include "analysis/DOF_GrpIter.h"
#include "analysis/FE_EleIter.h"
#include "analysis/FE_Element.h"
#include "analysis/integrator/TransientSupport.h"
#include "core/ID.h"
#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/LoadPatternIter.h"
#include "domain/NodalLoad.h"
#include "domain/NodalLoadIter.h"
#include "domain/Node.h"
#include "domain/NodeIter.h"
#include "domain/pattern/LoadPattern.h"
#include "system_of_eqn/LinearSOE.h"

NewmarkSensitivityIntegrator::NewmarkSensitivityIntegrator(int assemble, double gamma, double beta, bool dispForm)
    : Newmark(gamma, beta, dispForm), assembleOption(assemble) {}

NewmarkSensitivityIntegrator::NewmarkSensitivityIntegrator(int assemble, double gamma, double beta, double aM,
                                                           double bK, double bKi, double bKc, bool dispForm)
    : Newmark(gamma, beta, dispForm), assembleOption(assemble), alphaM(aM), betaK(bK), betaKi(bKi), betaKc(bKc) {}

int NewmarkSensitivityIntegrator::domainChanged() {
    AnalysisModel *theModel = getAnalysisModel();
    if (theModel == nullptr)
        return -1;
    // Changes made through updateParameter are passed to the model here, so they wait for the next
    // domainChanged.
    TransientSupport::rayleigh(*theModel, alphaM, betaK, betaKi, betaKc);
    return Newmark::domainChanged();
}

NewmarkSensitivityIntegrator::~NewmarkSensitivityIntegrator() = default;

// Id 1 selects alphaM and id 2 betaK; any other id is ignored and still returns 0.
int NewmarkSensitivityIntegrator::updateParameter(int parameterID, Information &info) {
    if (parameterID == 1)
        alphaM = info.theDouble;
    else if (parameterID == 2)
        betaK = info.theDouble;
    return 0;
}

int NewmarkSensitivityIntegrator::activateParameter(int parameterID) {
    activeParameterID = parameterID;
    return 0;
}

// The vectors are combined entry by entry, so they must all have the system's size. Callers
// overwrite the contents afterwards and must not count on old values.
void NewmarkSensitivityIntegrator::sizeWorkVectors(int size) {
    for (Vector *v : {&dispSens, &velSens, &accSens, &accSensPredictor, &velSensPredictor, &newVelSens, &newAccSens})
        if (v->Size() != size)
            v->resize(size);
}

void NewmarkSensitivityIntegrator::gatherCommittedSensitivities(int g) {
    AnalysisModel *theModel = getAnalysisModel();
    int size = getLinearSOE()->getNumEqn();
    sizeWorkVectors(size);
    // Entries that no degree of freedom fills have to read as zero, not as the previous
    // parameter's values.
    dispSens.Zero();
    velSens.Zero();
    accSens.Zero();
    DOF_GrpIter &theDOFs = theModel->getDOFs();
    DOF_Group *dofPtr;
    while ((dofPtr = theDOFs()) != nullptr) {
        const ID &id = dofPtr->getID();
        for (int j = 0; j < id.Size(); j++) {
            // j is the position within the node group and e the equation number. A value outside
            // 0..size-1 means there is no equation to store into.
            int e = id(j);
            if (e < 0 || e >= size)
                continue;
            dispSens(e) = dofPtr->getDispSensitivity(g)(j);
            velSens(e) = dofPtr->getVelSensitivity(g)(j);
            accSens(e) = dofPtr->getAccSensitivity(g)(j);
        }
    }
    formPredictors();
}

// Evaluates the parts of the new acceleration and velocity sensitivities that do not depend on the
// unknown displacement sensitivity. For gamma = 0.5, beta = 0.25 and a step of 0.01, c2 is 200 and
// c3 is 40000, which gives f2 = -40000, f3 = -400, f4 = -1, f6 = -200, f7 = -1 and f8 = 0.
void NewmarkSensitivityIntegrator::formPredictors() {
    double gamma = getGamma(), beta = getBeta(), c2 = getC2(), c3 = getC3();
    double f2 = -c3, f3 = -c2 / gamma, f4 = 1.0 - 1.0 / (2.0 * beta);
    double f6 = -c2, f7 = 1.0 - gamma / beta;
    // Recovers the step length from c2 = gamma / (beta * dt): 0.5 / (0.25 * 200) = 0.01.
    double fDt = gamma / (beta * c2);
    double f8 = (1.0 - gamma / (2.0 * beta)) * fDt;
    // The factor 0.0 discards the predictor of the previous parameter; the later calls add to it.
    accSensPredictor.addVector(0.0, dispSens, f2);
    accSensPredictor.addVector(1.0, velSens, f3);
    accSensPredictor.addVector(1.0, accSens, f4);
    velSensPredictor.addVector(0.0, dispSens, f6);
    velSensPredictor.addVector(1.0, velSens, f7);
    velSensPredictor.addVector(1.0, accSens, f8);
}

// Adds the pseudo-load of parameter g to the system's right-hand side. It does not zero that side
// first, so the caller has to start from a cleared one.
int NewmarkSensitivityIntegrator::formSensitivityRHS(int g) {
    AnalysisModel *theModel = getAnalysisModel();
    LinearSOE *theSOE = getLinearSOE();
    if (theModel == nullptr || theSOE == nullptr || theModel->getDomainPtr() == nullptr ||
        getTrialVel() == nullptr) {
        errorStream << "WARNING NewmarkSensitivityIntegrator::formSensitivityRHS() - the integrator is not linked"
                    << " to an analysis\n";
        return -1;
    }
    gradNumber = g;
    // the committed sensitivities and the predictors, once for all elements and nodes
    gatherCommittedSensitivities(g);
    // Must be set before the residuals are requested below and cleared after them; otherwise
    // either the pseudo-load would hold equilibrium terms or the next equilibrium iteration would
    // hold sensitivity terms.
    formingPseudoLoad = 1;
    Domain *theDomain = theModel->getDomainPtr();

    // the applied-load derivatives go to the nodes' unbalanced loads: the series derivative
    // and, for a load that is the parameter itself, the factor it was applied with
    NodeIter &theNodes = theDomain->getNodes();
    Node *nodePtr;
    // The real loads of the step are still on the nodes and would be counted along with their
    // derivatives.
    while ((nodePtr = theNodes()) != nullptr)
        nodePtr->clearUnbalancedLoad();
    double time = theDomain->getCurrentTime();
    LoadPatternIter &thePatterns = theDomain->getLoadPatterns();
    LoadPattern *thePattern;
    while ((thePattern = thePatterns()) != nullptr) {
        thePattern->applyLoadSensitivity(time);
        NodalLoadIter &theLoads = thePattern->getNodalLoads();
        NodalLoad *theLoad;
        while ((theLoad = theLoads()) != nullptr) {
            // The entry is a degree of freedom counted from 1, and zero or less means that the
            // load is not a parameter.
            int dof = static_cast<int>(theLoad->getParameterIdVector()(0));
            if (dof <= 0)
                continue;
            Node *theNode = theDomain->getNode(theLoad->getNodeTag());
            if (theNode == nullptr || dof > theNode->getDofCount())
                continue;
            if (unitLoad.Size() != theNode->getDofCount())
                unitLoad.resize(theNode->getDofCount());
            unitLoad.Zero();
            // For degree of freedom 2 of a three-dof node under a load factor of 0.4 the vector is
            // (0, 0.4, 0). A constant load does not follow the series, so its derivative is 1.
            unitLoad(dof - 1) = theLoad->isConstant() ? 1.0 : thePattern->getLoadFactor();
            theNode->addunbalLoad(unitLoad, 1.0);
        }
    }

    FE_EleIter &theEles = theModel->getFEs();
    FE_Element *elePtr;
    while ((elePtr = theEles()) != nullptr)
        theSOE->addB(elePtr->getResidual(this), elePtr->getID(), 1.0);
    DOF_GrpIter &theDOFs = theModel->getDOFs();
    DOF_Group *dofPtr;
    while ((dofPtr = theDOFs()) != nullptr)
        theSOE->addB(dofPtr->getUnbalance(this), dofPtr->getID(), 1.0);
    formingPseudoLoad = 0;
    return 0;
}

int NewmarkSensitivityIntegrator::formEleResidual(FE_Element *theEle) {
    if (formingPseudoLoad == 0)
        return Newmark::formEleResidual(theEle);
    theEle->zeroResidual();
    if (!isDisplacementForm())
        errorStream << "ERROR: Newmark::formEleResidual() -- the implemented"
                    << " scheme only works if the displ variable is set to true." << "\n";
    theEle->addResistingForceSensitivity(gradNumber, 1.0);
    // The mass and damping derivatives act on the trial motion of the converged step, whereas the
    // two predictor terms below use the undifferentiated matrices.
    theEle->addM_ForceSensitivity(gradNumber, *getTrialAccel(), -1.0);
    theEle->addM_Force(accSensPredictor, -1.0);
    theEle->addD_Force(velSensPredictor, -1.0);
    theEle->addD_ForceSensitivity(gradNumber, *getTrialVel(), -1.0);
    return 0;
}

int NewmarkSensitivityIntegrator::formNodUnbalance(DOF_Group *theDof) {
    if (formingPseudoLoad == 0)
        return Newmark::formNodUnbalance(theDof);
    theDof->zeroUnbalance();
    theDof->addM_Force(accSensPredictor, -1.0);
    theDof->addM_ForceSensitivity(*getTrialAccel(), -1.0);
    theDof->addD_Force(velSensPredictor, -1.0);
    theDof->addD_ForceSensitivity(*getTrialVel(), -1.0);
    // Brings in the load derivatives that formSensitivityRHS left on the nodes.
    theDof->addPtoUnbalance(1.0);
    return 0;
}

int NewmarkSensitivityIntegrator::saveSensitivity(const Vector &u, int g, int numGrads) {
    AnalysisModel *theModel = getAnalysisModel();
    if (theModel == nullptr || getLinearSOE() == nullptr)
        return -1;
    // Gathered again because the work vectors may belong to another parameter by now. It has to
    // come before the nodes are written below, since that replaces the committed values it reads.
    gatherCommittedSensitivities(g);
    double c2 = getC2(), c3 = getC3();
    // Completes a' = predictor + c3 u and v' = predictor + c2 u. With zero committed
    // sensitivities, c2 = 200, c3 = 40000 and u = 0.001, v' is 0.2 and a' is 40.
    newAccSens.addVector(0.0, accSensPredictor, 1.0);
    newAccSens.addVector(1.0, u, c3);
    newVelSens.addVector(0.0, velSensPredictor, 1.0);
    newVelSens.addVector(1.0, u, c2);
    DOF_GrpIter &theDOFs = theModel->getDOFs();
    DOF_Group *dofPtr;
    while ((dofPtr = theDOFs()) != nullptr)
        dofPtr->saveSensitivity(u, newVelSens, newAccSens, g, numGrads);
    return 0;
}

int NewmarkSensitivityIntegrator::commitSensitivity(int g, int numGrads) {
    return commitElementSensitivities(getAnalysisModel(), g, numGrads);
}

// This scheme takes its gradient number from formSensitivityRHS, so a driver cannot set it from
// outside.
int NewmarkSensitivityIntegrator::updateGradNumber(int) { return refuseGradNumberUpdate(); }

int NewmarkSensitivityIntegrator::setUpParameterHistory(int) { return refuseGradNumberUpdate(); }
