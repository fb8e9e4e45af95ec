/*
 * Drives a static analysis by prescribing the displacement increment of one nodal degree of
 * freedom and solving for the load factor that produces it. domainChanged must run first: it forms
 * the reference load and finds the equation number of the controlled freedom. newStep then adapts
 * the increment and applies the predictor, and each update corrects displacements and load factor
 * together while counting iterations. That count feeds back into the increment of the next
 * newStep.
 */
#include "analysis/integrator/DisplacementControl.h"

#include "analysis/AnalysisModel.h"
#include "analysis/DOF_Group.h"
#include "channel/Channel.h"
#include "core/ID.h"
#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "system_of_eqn/LinearSOE.h"

// Jd and iterationsLastStep both start at numIncr, so the first newStep scales the increment by 1
// and only the bounds can change it.
DisplacementControl::DisplacementControl(int node, int dof, double incr, Domain *domain, int numIncr,
                                         double min, double max)
    : StaticIntegrator(6), theNode(node), theDof(dof), increment(incr), theDomain(domain), Jd(numIncr),
      iterationsLastStep(numIncr), minIncrement(min), maxIncrement(max) {
    if (numIncr == 0) {
        errorStream << "WARNING DisplacementControl::DisplacementControl() -"
                    << " numIncr set to 0, 1 assumed\n";
        // A Jd of zero would scale every later increment to zero before the bounds are applied.
        Jd = 1.0;
        iterationsLastStep = 1.0;
    }
}

DisplacementControl::~DisplacementControl() = default;

int DisplacementControl::domainChanged() {
    AnalysisModel *theModel = getAnalysisModel();
    LinearSOE *theSOE = getLinearSOE();
    if (theModel == nullptr || theSOE == nullptr) {
        errorStream << "WARNING DisplacementControl::domainChanged() "
                    << "No AnalysisModel or LinearSOE has been set\n";
        return -1;
    }
    int n = theModel->getNumEqn();
    vec.resize(n);
    if (vec.formReference(*this, *theModel, *theSOE) < 0)
        return -1;
    // With no equations or no reference load, deltaUhat would carry no displacement to divide by,
    // so the step is refused here.
    if (n == 0 || vec.referenceIsZero()) {
        errorStream << "WARNING DisplacementControl::domainChanged() - zero reference load";
        return -1;
    }
    // a received integrator finds the node in the model it analyses
    Domain *domain = theDomain != nullptr ? theDomain : theModel->getDomainPtr();
    Node *theNodePtr = domain != nullptr ? domain->getNode(theNode) : nullptr;
    if (theNodePtr == nullptr) {
        errorStream << "DisplacementControl::domainChanged - no node\n";
        return -1;
    }
    DOF_Group *theGroup = theNodePtr->getDofGroup();
    if (theGroup != nullptr) {
        const ID &id = theGroup->getID();
        // theDof counts from zero; the message prints it counted from one, so index 2 is reported
        // as 3.
        if (theDof < 0 || theDof >= id.Size()) {
            errorStream << "DisplacementControl::domainChanged - invalid dof " << theDof + 1 << "\n";
            return -1;
        }
        // A negative entry here makes newStep and update return -1, as does the initial -1 that
        // stays when the node has no group.
        controlEquation = id(theDof);
    }
    return 0;
}

int DisplacementControl::newStep() {
    if (controlEquation < 0) {
        errorStream << "DisplacementControl::newStep() - domainChanged has not been called\n";
        return -1;
    }
    AnalysisModel *theModel = getAnalysisModel();
    LinearSOE *theSOE = getLinearSOE();
    if (theModel == nullptr || theSOE == nullptr) {
        errorStream << "WARNING DisplacementControl::newStep() "
                    << "No AnalysisModel or LinearSOE has been set\n";
        return -1;
    }
    // A step that needed no iteration keeps its increment (no 0/0).
    if (iterationsLastStep > 0.0)
        increment *= Jd / iterationsLastStep;
    // The bounds compare signed values, so for a negative increment minIncrement is the more
    // negative one. With Jd = 4, 8 iterations last time and an increment of 0.02, the scaled value
    // is 0.01 before the bounds apply.
    if (minIncrement > increment)
        increment = minIncrement;
    else if (increment > maxIncrement)
        increment = maxIncrement;

    // The domain time serves as the load factor, so each step starts from the value the model
    // holds.
    currentLambda = theModel->getCurrentDomainTime();
    // The tangent must be formed before the reference solve, which gives the displacement per unit
    // load factor.
    this->formTangent(CURRENT_TANGENT);
    if (vec.solveReference(*theSOE) < 0) {
        errorStream << "DisplacementControl::newStep(void) - failed in solver\n";
        return -1;
    }
    double dUahat = vec.deltaUhat(controlEquation);
    if (dUahat == 0.0) {
        errorStream << "WARNING DisplacementControl::newStep() "
                    << "dUahat is zero -- zero reference displacement at control node DOF\n";
        return -1;
    }
    // An increment of 0.02 with dUahat = 0.005 gives a load factor change of 4, and 4 times 0.005
    // returns the prescribed 0.02.
    stepDeltaLambda = increment / dUahat;
    currentLambda += stepDeltaLambda;
    // The factor 0.0 discards the old contents of deltaU, so nothing is left over from the
    // previous step.
    vec.deltaU.addVector(0.0, vec.deltaUhat, stepDeltaLambda);
    vec.deltaUstep = vec.deltaU;

    theModel->incrDisp(vec.deltaU);
    theModel->applyLoadDomain(currentLambda);
    if (theModel->updateDomain() < 0) {
        errorStream << "DisplacementControl::newStep - model failed to update for new dU\n";
        return -1;
    }
    // The count restarts only once the predictor has succeeded; update raises it from here.
    iterationsLastStep = 0;
    return 0;
}

int DisplacementControl::update(const Vector &dU) {
    if (controlEquation < 0) {
        errorStream << "DisplacementControl::update() - domainChanged has not been called\n";
        return -1;
    }
    AnalysisModel *theModel = getAnalysisModel();
    LinearSOE *theSOE = getLinearSOE();
    if (theModel == nullptr || theSOE == nullptr) {
        errorStream << "WARNING DisplacementControl::update() "
                    << "No AnalysisModel or LinearSOE has been set\n";
        return -1;
    }
    // dU is the system's solution vector, which the reference solve overwrites: copy it first.
    vec.deltaUbar = dU;
    double dUabar = vec.deltaUbar(controlEquation);
    if (vec.solveReference(*theSOE) < 0) {
        errorStream << "DisplacementControl::update() - failed in solver\n";
        return -1;
    }
    double dUahat = vec.deltaUhat(controlEquation);
    if (dUahat == 0.0) {
        errorStream << "WARNING DisplacementControl::update() "
                    << "dUahat is zero -- zero reference displacement at control node DOF\n";
        return -1;
    }
    // The correction cancels the residual displacement at the controlled freedom: with dUabar =
    // 0.003 and dUahat = 0.005, dLambda is -0.6 and 0.003 - 0.6 * 0.005 = 0. The prescribed
    // increment from newStep therefore survives every iteration.
    double dLambda = -dUabar / dUahat;
    vec.deltaU = vec.deltaUbar;
    vec.deltaU.addVector(1.0, vec.deltaUhat, dLambda);
    vec.deltaUstep.addVector(1.0, vec.deltaU, 1.0);
    stepDeltaLambda += dLambda;
    currentLambda += dLambda;

    theModel->incrDisp(vec.deltaU);
    theModel->applyLoadDomain(currentLambda);
    if (theModel->updateDomain() < 0) {
        errorStream << "DisplacementControl::update - model failed to update for new dU\n";
        return -1;
    }
    // The reference solve has replaced the system's solution, so the combined correction is put
    // back for whoever reads that solution after this call.
    theSOE->setX(vec.deltaU);
    iterationsLastStep += 1.0;
    return 0;
}

// Nothing is restored: the next newStep reads the load factor from the model and overwrites the
// step vectors. The adapted increment and the iteration count stay as they are.
int DisplacementControl::revertToLastStep() { return 0; }

// The record carries the control and the state of the path: the adapted increment, the
// iteration count the next step scales it by, and the load factors of the step under way, so
// that a received integrator takes the step the sender would have taken.
int DisplacementControl::sendSelf(int commitTag, Channel &theChannel) {
    // The index order must match recvSelf. The equation number is not in the record, so a new
    // receiver needs domainChanged before its first step.
    static Vector data(9);
    data(0) = theNode;
    data(1) = theDof;
    data(2) = increment;
    data(3) = Jd;
    data(4) = iterationsLastStep;
    data(5) = minIncrement;
    data(6) = maxIncrement;
    data(7) = stepDeltaLambda;
    data(8) = currentLambda;
    if (theChannel.sendVector(getDbTag(), commitTag, data) < 0) {
        errorStream << "DisplacementControl::sendSelf() - failed to send the data\n";
        return -1;
    }
    return 0;
}

int DisplacementControl::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static Vector data(9);
    if (theChannel.recvVector(getDbTag(), commitTag, data) < 0) {
        errorStream << "DisplacementControl::recvSelf() - failed to receive the data\n";
        return -1;
    }
    // the integers of the record, as the class writes them
    int stored0, stored1;
    // Node and dof travel as doubles and are checked before any member is assigned, so a rejected
    // record leaves the object unchanged. The dof is held to 0 through 63.
    if (!RecordChecks::storedInt(data, 0, stored0) ||
        !RecordChecks::storedInt(data, 1, stored1, 0, 63)) {
        errorStream << "DisplacementControl::recvSelf() - failed to receive the data\n";
        return -1;
    }
    theNode = stored0;
    theDof = stored1;
    increment = data(2);
    Jd = data(3);
    iterationsLastStep = data(4);
    minIncrement = data(5);
    maxIncrement = data(6);
    stepDeltaLambda = data(7);
    currentLambda = data(8);
    return 0;
}

void DisplacementControl::Print(TVL_Stream &, int) {}
