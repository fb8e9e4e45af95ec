/*
 * Advances a transient analysis by alternating a one-step and a two-step rule. newStep picks the
 * rule, shifts the history, sets the weights and writes the velocity and acceleration that belong
 * to an unchanged displacement; update then adds each solved increment to the three response
 * vectors with weights 1, c2 and c3. The tangent methods use the same weights, which keeps the
 * tangent consistent with the update. domainChanged must succeed before newStep or update is
 * called.
 */
#include "analysis/integrator/TRBDF2.h"

#include "analysis/AnalysisModel.h"
#include "analysis/integrator/TransientSupport.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "system_of_eqn/LinearSOE.h"

TRBDF2::TRBDF2() : TransientIntegrator(34) {}

TRBDF2::~TRBDF2() = default;

int TRBDF2::formEleTangent(FE_Element *theEle) {
    TransientSupport::elementTangent(theEle, tangentFlag, c1, c2, c3);
    return 0;
}

int TRBDF2::formNodTangent(DOF_Group *theDof) {
    TransientSupport::nodalTangent(theDof, c2, c3);
    return 0;
}

int TRBDF2::domainChanged() {
    AnalysisModel *theModel = getAnalysisModel();
    LinearSOE *theSOE = getLinearSOE();
    if (theModel == nullptr || theSOE == nullptr)
        return -1;
    int n = theSOE->getX().Size();
    if (!haveVectors || Ut.Size() != n)
        TransientSupport::size(n, {&Ut, &Utm1, &Utdotm1, &Utdot, &Utdotdot, &U, &Udot, &Udotdot});
    haveVectors = true;
    TransientSupport::loadCommitted(*theModel, &U, &Udot, &Udotdot);
    return 0;
}

int TRBDF2::newStep(double dT) {
    if (!haveVectors) {
        errorStream << "TRBDF2::newStep() - domainChange() failed or hasn't been called\n";
        return -3;
    }
    if (dT <= 0.0) {
        errorStream << "TRBDF2::newStep() - error in variable\n";
        errorStream << "dT = " << dT << "\n";
        return -2;
    }
    // lastDeltaT starts at 0, so the first step is trapezoidal. Three steps of 0.01 give stages 0,
    // 1, 0; a change of size gives 0 again, because the backward difference assumes two equal
    // steps.
    if (dT == lastDeltaT && bdfStage != 1)
        bdfStage = 1;
    else
        bdfStage = 0;
    lastDeltaT = dT;

    // The older history is saved before Ut and Utdot are overwritten.
    Utm1 = Ut;
    Utdotm1 = Utdot;
    Ut = U;
    Utdot = Udot;
    Utdotdot = Udotdot;
    if (bdfStage == 1) {
        c1 = 1.0;
        c2 = 1.5 / dT;
        // This is c2 squared, as the difference is applied twice: dT = 0.01 gives c2 = 150 and c3
        // = 22500.
        c3 = 2.25 / (dT * dT);
        // U still equals Ut, so (3 U - 4 Ut + Utm1) / (2 dT) reduces to (Utm1 - Ut) / (2 dT).
        Udot = Utm1;
        Udot.addVector(0.5 / dT, Ut, -1.0 / (2.0 * dT));
        Udotdot = Utdotm1;
        Udotdot.addVector(0.5 / dT, Utdot, -4.0 / (2.0 * dT));
        // Needs the new Udot, so it must follow the velocity lines.
        Udotdot.addVector(1.0, Udot, 3.0 / (2.0 * dT));
    } else {
        c1 = 1.0;
        c2 = 2.0 / dT;
        c3 = 4.0 / (dT * dT);
        // With no displacement increment the trapezoidal rule reverses the velocity and gives the
        // acceleration -Utdotdot - 4 Utdot / dT.
        Udot *= -1.0;
        Udotdot.addVector(-1.0, Utdot, -4.0 / dT);
    }
    AnalysisModel *theModel = getAnalysisModel();
    theModel->setVel(Udot);
    theModel->setAccel(Udotdot);
    double time = theModel->getCurrentDomainTime() + dT;
    if (theModel->updateDomain(time, dT) < 0) {
        errorStream << "TRBDF2::newStep() - failed to update the domain\n";
        return -4;
    }
    return 0;
}

int TRBDF2::update(const Vector &deltaU) {
    AnalysisModel *theModel = getAnalysisModel();
    if (theModel == nullptr) {
        errorStream << "WARNING TRBDF2::update() - no AnalysisModel set\n";
        return -1;
    }
    if (!haveVectors) {
        errorStream << "WARNING TRBDF2::update() - domainChange() failed or not called\n";
        return -2;
    }
    if (deltaU.Size() != U.Size()) {
        errorStream << "WARNING TRBDF2::update() - Vectors of incompatible size "
                    << " expecting " << U.Size() << " obtained " << deltaU.Size() << "\n";
        return -3;
    }
    U.addVector(1.0, deltaU, 1.0);
    Udot.addVector(1.0, deltaU, c2);
    Udotdot.addVector(1.0, deltaU, c3);
    theModel->setResponse(U, Udot, Udotdot);
    if (theModel->updateDomain() < 0) {
        errorStream << "TRBDF2::update() - failed to update the domain\n";
        return -4;
    }
    return 0;
}

// The repeated step is trapezoidal; the history of the step before stays as it was.
int TRBDF2::revertToLastStep() {
    if (haveVectors) {
        U = Ut;
        Udot = Utdot;
        Udotdot = Utdotdot;
        Ut = Utm1;
        Utdot = Utdotm1;
        // Makes the next newStep choose stage 0 even for an equal dT.
        bdfStage = 1;
    }
    return 0;
}

int TRBDF2::revertToStart() {
    for (Vector *v : {&Ut, &Utdot, &Utdotdot, &U, &Udot, &Udotdot})
        v->Zero();
    bdfStage = 0;
    // No accepted dT equals 0, so the next step is trapezoidal and does not use Utm1 or Utdotm1 in
    // its formulas.
    lastDeltaT = 0.0;
    return 0;
}

int TRBDF2::sendSelf(int, Channel &) { return 0; }

int TRBDF2::recvSelf(int, Channel &, FEM_ObjectBroker &) { return 0; }

void TRBDF2::Print(TVL_Stream &s, int) {
    AnalysisModel *theModel = getAnalysisModel();
    if (theModel == nullptr)
        s << "\t TRBDF2 - no associated AnalysisModel\n";
    else
        s << "\t TRBDF2 - currentTime: " << theModel->getCurrentDomainTime();
}
