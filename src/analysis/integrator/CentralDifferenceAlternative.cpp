/*
 * Advances a transient analysis explicitly by solving for the acceleration at t and stepping
 * displacements with a velocity that lives at mid-step. newStep applies the loads at t, update
 * computes the new displacement and mid-step velocity from the solution, and commit accepts the
 * displacement, moves the time and updates the domain. Udot is replaced in update, whereas Ut
 * keeps the start-of-step displacement until commit.
 */
#include "analysis/integrator/CentralDifferenceAlternative.h"

#include "analysis/AnalysisModel.h"
#include "analysis/DOF_Group.h"
#include "analysis/FE_Element.h"
#include "analysis/integrator/TransientSupport.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "system_of_eqn/LinearSOE.h"

CentralDifferenceAlternative::CentralDifferenceAlternative() : TransientIntegrator(16) {}

CentralDifferenceAlternative::~CentralDifferenceAlternative() = default;

int CentralDifferenceAlternative::formEleTangent(FE_Element *theEle) {
    theEle->zeroTangent();
    // With the mass at factor 1.0 as the whole matrix, the solution handed to update is an
    // acceleration. The nodal tangent needs the same factor, or the two mass contributions would
    // be scaled differently.
    theEle->addMToTang(1.0);
    return 0;
}

int CentralDifferenceAlternative::formNodTangent(DOF_Group *theDof) {
    theDof->zeroTangent();
    theDof->addMtoTang(1.0);
    return 0;
}

int CentralDifferenceAlternative::domainChanged() {
    AnalysisModel *theModel = getAnalysisModel();
    LinearSOE *theSOE = getLinearSOE();
    if (theModel == nullptr || theSOE == nullptr)
        return -1;
    int n = theSOE->getX().Size();
    if (!haveVectors || Ut.Size() != n)
        TransientSupport::size(n, {&Ut, &Utp1, &Udot});
    haveVectors = true;
    // The velocity loaded here is used as the mid-step value. update also writes its mid-step
    // velocity to the model, so a reload after a commit continues with the same kind of quantity.
    TransientSupport::loadCommitted(*theModel, &Ut, &Udot, nullptr);
    return 0;
}

int CentralDifferenceAlternative::newStep(double dT) {
    deltaT = dT;
    updateCount = 0;
    if (dT <= 0.0) {
        errorStream << "CentralDifferenceAlternative::newStep() - error in variable\n";
        errorStream << "dT = " << dT << "\n";
        return -2;
    }
    AnalysisModel *theModel = getAnalysisModel();
    // Loads are taken at t because the acceleration being solved for belongs to the start of the
    // step; commit moves the time later.
    theModel->applyLoadDomain(theModel->getCurrentDomainTime());
    return 0;
}

int CentralDifferenceAlternative::update(const Vector &A) {
    updateCount++;
    if (updateCount > 1) {
        errorStream << "ERROR CentralDifferenceAlternative::update() - called more than once -"
                    << " Central Difference integraion schemes require a LINEAR solution algorithm\n";
        return -1;
    }
    AnalysisModel *theModel = getAnalysisModel();
    if (theModel == nullptr) {
        errorStream << "ERROR CentralDifferenceAlternative::update() - no AnalysisModel set\n";
        return -2;
    }
    if (!haveVectors) {
        errorStream << "WARNING CentralDifferenceAlternative::update() - domainChange() failed or not called\n";
        return -2;
    }
    if (A.Size() != Ut.Size()) {
        errorStream << "WARNING CentralDifferenceAlternative::update() - Vectors of incompatable size "
                    << " expecting " << Ut.Size() << " obtained " << A.Size() << "\n";
        return -3;
    }
    // Utp1 must be complete before Udot is overwritten, since it uses the old mid-step velocity.
    // With deltaT = 0.5, Ut = 1, Udot = 2 and A = 4, Utp1 is 1 + 1 + 1 = 3 and the new Udot is (3
    // - 1) / 0.5 = 4, the same as 2 + 0.5 * 4.
    Utp1 = Ut;
    Utp1.addVector(1.0, Udot, deltaT);
    Utp1.addVector(1.0, A, deltaT * deltaT);
    Udot = Utp1;
    Udot.addVector(1.0 / deltaT, Ut, -1.0 / deltaT);
    theModel->setDisp(Utp1);
    theModel->setVel(Udot);
    return 0;
}

int CentralDifferenceAlternative::commit() {
    AnalysisModel *theModel = getAnalysisModel();
    if (theModel == nullptr) {
        errorStream << "WARNING CentralDifferenceAlternative::commit() - no AnalysisModel set\n";
        return -1;
    }
    // Makes the end displacement the base of the next step; without this line the next update
    // would start from the old position again.
    Ut = Utp1;
    // The new response belongs to t + dt: the time moves there before the elements are updated, so
    // rate-dependent materials integrate their state over the step.
    theModel->setCurrentDomainTime(theModel->getCurrentDomainTime() + deltaT);
    if (theModel->updateDomain() < 0) {
        errorStream << "CentralDifferenceAlternative::commit() - failed to update the domain\n";
        return -4;
    }
    return theModel->commitDomain();
}

// The scheme has no parameters to transfer, and its vectors are loaded by domainChanged. Neither
// method touches the channel, so a record added to one needs its counterpart in the other.
int CentralDifferenceAlternative::sendSelf(int, Channel &) { return 0; }

int CentralDifferenceAlternative::recvSelf(int, Channel &, FEM_ObjectBroker &) { return 0; }

void CentralDifferenceAlternative::Print(TVL_Stream &s, int) {
    AnalysisModel *theModel = getAnalysisModel();
    if (theModel == nullptr)
        s << "\t CentralDifferenceAlternative - no associated AnalysisModel\n";
    else
        s << "\t CentralDifferenceAlternative - currentTime: " << theModel->getCurrentDomainTime();
}
