/*
 * Advances a transient analysis with one linear solve per time step. domainChanged sizes the
 * vectors and loads the committed response, newStep predicts the new response and puts a weighted
 * one in the domain, formElementResidual corrects the element forces, update adds the solved
 * correction, and commit moves the time to the end of the step. newStep refuses to run without the
 * vectors, and update accepts a single call per step. U and its rates hold the newest response, Ut
 * and its rates the one at the start of the step, and Upt the displacement prediction carried from
 * one step to the next.
 */
#include "analysis/integrator/AlphaOSGeneralized.h"

#include "analysis/AnalysisModel.h"
#include "analysis/FE_Element.h"
#include "analysis/integrator/TransientSupport.h"
#include "channel/Channel.h"
#include "core/ID.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "system_of_eqn/LinearSOE.h"

// The name is kept as a pointer and not copied, so it must outlive the object; the constructors
// here pass string literals. The class tag also decides the record layout in recordFields.
AlphaOSGeneralized::AlphaOSGeneralized(int classTag, const char *name, double aI, double aF, double b, double g,
                                       bool flag)
    : TransientIntegrator(classTag), className(name), alphaI(aI), alphaF(aF), beta(b), gamma(g), updDomFlag(flag) {}

// A rhoInf of 1 gives alphaI = alphaF = 0.5, beta = 0.25 and gamma = 0.5; a rhoInf of 0 gives 2,
// 1, 1 and 1.5. In both cases gamma equals 1/2 + alphaI - alphaF, which holds for the formulas in
// general.
AlphaOSGeneralized::AlphaOSGeneralized(double rhoInf, bool flag)
    : AlphaOSGeneralized(29, "AlphaOSGeneralized", (2.0 - rhoInf) / (rhoInf + 1.0), 1.0 / (rhoInf + 1.0),
                         (1.0 / (rhoInf + 1.0)) / (rhoInf + 1.0), (3.0 - rhoInf) * 0.5 / (rhoInf + 1.0), flag) {}

AlphaOSGeneralized::AlphaOSGeneralized(double rhoInf, double aM, double bK, double bKi, double bKc, bool flag)
    : AlphaOSGeneralized(rhoInf, flag) {
    setRayleigh(aM, bK, bKi, bKc);
}

AlphaOSGeneralized::AlphaOSGeneralized(double aI, double aF, double b, double g, bool flag)
    : AlphaOSGeneralized(29, "AlphaOSGeneralized", aI, aF, b, g, flag) {}

AlphaOSGeneralized::AlphaOSGeneralized(double aI, double aF, double b, double g, double aM, double bK, double bKi,
                                       double bKc, bool flag)
    : AlphaOSGeneralized(29, "AlphaOSGeneralized", aI, aF, b, g, flag) {
    setRayleigh(aM, bK, bKi, bKc);
}

AlphaOSGeneralized::~AlphaOSGeneralized() = default;

// Only stores the factors; they reach the model at the next domainChanged.
void AlphaOSGeneralized::setRayleigh(double aM, double bK, double bKi, double bKc) {
    alphaM = aM;
    betaK = bK;
    betaKi = bKi;
    betaKc = bKc;
}

// The weights apply to stiffness, damping and mass in that order. They use c1 to c3 from newStep,
// so a tangent formed for an earlier step size does not fit the current one.
int AlphaOSGeneralized::formEleTangent(FE_Element *theEle) {
    TransientSupport::elementTangent(theEle, tangentFlag, c1 * alphaF, c2 * alphaF, c3 * alphaI);
    return 0;
}

// Nodes contribute damping and mass but no stiffness, so c1 has no place here.
int AlphaOSGeneralized::formNodTangent(DOF_Group *theDof) {
    TransientSupport::nodalTangent(theDof, c2 * alphaF, c3 * alphaI);
    return 0;
}

// Upt starts at the committed displacements: the first step then evaluates the restoring forces
// at the start-of-step point, as every later step does after a converged one.
int AlphaOSGeneralized::domainChanged() {
    AnalysisModel *theModel = getAnalysisModel();
    LinearSOE *theSOE = getLinearSOE();
    if (theModel == nullptr || theSOE == nullptr)
        return -1;
    int n = theSOE->getX().Size();
    TransientSupport::rayleigh(*theModel, alphaM, betaK, betaKi, betaKc);
    // Sizing is skipped while the equation count stays the same, but the committed response below
    // is loaded on every call.
    if (!haveVectors || Ut.Size() != n)
        TransientSupport::size(n, {&Ut, &Utdot, &Utdotdot, &U, &Udot, &Udotdot, &Ualpha, &Ualphadot,
                                   &Ualphadotdot, &Upt, &Uptdot, &UptStart, &work});
    haveVectors = true;
    TransientSupport::loadCommitted(*theModel, &U, &Udot, &Udotdot);
    Upt = U;
    Uptdot = Udot;
    return 0;
}

int AlphaOSGeneralized::newStep(double dT) {
    // Cleared before the checks, so each new step allows update one call again.
    updateCount = 0;
    deltaT = dT;
    if (beta == 0.0 || gamma == 0.0) {
        errorStream << className << "::newStep() - error in variable\n";
        errorStream << "gamma = " << gamma << " beta = " << beta << "\n";
        return -1;
    }
    if (dT <= 0.0) {
        errorStream << className << "::newStep() - error in variable\n";
        errorStream << "dT = " << dT << "\n";
        return -2;
    }
    // c2 and c3 turn a displacement correction into changes of velocity and acceleration. With
    // beta = 0.25, gamma = 0.5 and dT = 0.1, c2 is 20 and c3 is 400.
    c1 = 1.0;
    c2 = gamma / (dT * beta);
    c3 = 1.0 / (dT * beta * dT);
    if (!haveVectors) {
        errorStream << className << "::newStep() - domainChange() failed or hasn't been called\n";
        return -3;
    }
    AnalysisModel *theModel = getAnalysisModel();
    // The start-of-step response has to be saved before the predictor overwrites U and Udot;
    // revertToLastStep restores from these copies.
    Ut = U;
    Utdot = Udot;
    Utdotdot = Udotdot;
    UptStart = Upt;
    // From displacement 0, velocity 2 and acceleration 4, with beta = 0.25, gamma = 0.5 and dT =
    // 0.1, the prediction is displacement 0.2 + 0.01 = 0.21 and velocity 2 + 0.2 = 2.2.
    U.addVector(1.0, Utdot, dT);
    U.addVector(1.0, Utdotdot, (0.5 - beta) * dT * dT);
    Udot.addVector(1.0, Utdotdot, (1.0 - gamma) * dT);

    // The displacement is blended from the previous prediction, not from the converged Ut;
    // formElementResidual makes up for the difference. The velocity is blended from the converged
    // Utdot.
    Ualpha = Upt;
    Ualpha.addVector(1.0 - alphaF, U, alphaF);
    Ualphadot = Utdot;
    Ualphadot.addVector(1.0 - alphaF, Udot, alphaF);
    // Only the old acceleration's share is set, since the new one is unknown until the solve; with
    // alphaI = 1 this vector is zero.
    Ualphadotdot.addVector(0.0, Utdotdot, 1.0 - alphaI);
    theModel->setResponse(Ualpha, Ualphadot, Ualphadotdot);
    double time = theModel->getCurrentDomainTime() + dT * alphaF;
    if (theModel->updateDomain(time, dT) < 0) {
        errorStream << className << "::newStep() - failed to update the domain\n";
        return -4;
    }
    return 0;
}

// b = sum_e [ -R_e(U_alpha) + (1 - aF) K_e (Upt - Ut) ].
int AlphaOSGeneralized::formElementResidual() {
    LinearSOE *theSOE = getLinearSOE();
    AnalysisModel *theModel = getAnalysisModel();
    int res = 0;
    // work is Ut - Upt and is added below with the factor alphaF - 1, so the two signs cancel. For
    // a stiffness of 100, Ut = 1.0, Upt = 1.2 and alphaF = 0.75, the force is -20 and its
    // contribution +5, which equals 0.25 * 100 * 0.2.
    work = Ut;
    work.addVector(1.0, Upt, -1.0);
    FE_EleIter &theEles = theModel->getFEs();
    FE_Element *elePtr;
    while ((elePtr = theEles()) != nullptr) {
        const ID &id = elePtr->getID();
        const Vector &residual = elePtr->getResidual(this);
        noteResidual(*elePtr, residual);
        // A failed addB is remembered in res while the loop goes on, so the remaining elements are
        // still assembled before -2 is returned.
        if (theSOE->addB(residual, id, 1.0) < 0) {
            errorStream << "WARNING " << className << "::formElementResidual -"
                        << " failed in addB for ID " << id;
            res = -2;
        }
        // With any other tangent flag the residual goes in without the correction.
        if (tangentFlag == CURRENT_TANGENT || tangentFlag == INITIAL_TANGENT) {
            const Vector &force =
                tangentFlag == CURRENT_TANGENT ? elePtr->getKForce(work, 1.0) : elePtr->getKiForce(work, 1.0);
            if (theSOE->addB(force, id, alphaF - 1.0) < 0) {
                errorStream << "WARNING " << className << "::formElementResidual -"
                            << " failed in addB for ID " << id;
                res = -2;
            }
        }
    }
    return res;
}

int AlphaOSGeneralized::update(const Vector &deltaU) {
    // Counted before anything is checked, so even a call that fails below uses up the step's
    // single update.
    updateCount++;
    if (updateCount > 1) {
        errorStream << "WARNING " << className << "::update() - called more than once -"
                    << " " << className << " integration scheme requires a LINEAR solution algorithm\n";
        return -1;
    }
    AnalysisModel *theModel = getAnalysisModel();
    if (theModel == nullptr) {
        errorStream << "WARNING " << className << "::update() - no AnalysisModel set\n";
        return -1;
    }
    if (!haveVectors) {
        errorStream << "WARNING " << className << "::update() - domainChange() failed or not called\n";
        return -2;
    }
    if (deltaU.Size() != U.Size()) {
        errorStream << "WARNING " << className << "::update() - Vectors of incompatible size "
                    << " expecting " << U.Size() << " obtained " << deltaU.Size() << "\n";
        return -3;
    }
    // The prediction must be saved before deltaU is added; afterwards U holds the solved
    // displacement, and the next step would blend from the wrong point.
    Upt = U;
    Uptdot = Udot;
    U.addVector(1.0, deltaU, 1.0);
    Udot.addVector(1.0, deltaU, c2);
    // The acceleration is replaced, not incremented, because the predictor assumes none at the end
    // of the step. With c2 = 20 and c3 = 400, a correction of 0.001 adds 0.02 to the velocity and
    // sets the acceleration to 0.4.
    Udotdot.addVector(0.0, deltaU, c3);
    // The response is set without updating the domain; that is left to commit.
    theModel->setResponse(U, Udot, Udotdot);
    return 0;
}

int AlphaOSGeneralized::commit() {
    AnalysisModel *theModel = getAnalysisModel();
    if (theModel == nullptr) {
        errorStream << "WARNING " << className << "::commit() - no AnalysisModel set\n";
        return -1;
    }
    // The time moves from t + aF dt to t + dt before the end-of-step update (-updateDomain), so
    // rate-dependent materials integrate their state over the true step.
    theModel->setCurrentDomainTime(theModel->getCurrentDomainTime() + (1.0 - alphaF) * deltaT);
    // With the flag off, the end-of-step response is committed without this update, so the last
    // one was that of newStep at the weighted point.
    if (updDomFlag && theModel->updateDomain() < 0) {
        errorStream << className << "::commit() - failed to update the domain\n";
        return -4;
    }
    return theModel->commitDomain();
}

// A failed step also gives back the prediction of the last converged step.
int AlphaOSGeneralized::revertToLastStep() {
    if (haveVectors) {
        // Only the integrator's own vectors are put back here; the model is not touched.
        U = Ut;
        Udot = Utdot;
        Udotdot = Utdotdot;
        Upt = UptStart;
    }
    return 0;
}

// The parameters of each scheme, in the order of its record, then the domain-update flag (1.0 on,
// 0.0 off); the coefficients and response vectors are formed again by domainChanged and newStep.
int AlphaOSGeneralized::recordFields(double *fields[8]) {
    // The list holds addresses, so one layout serves both for sending values and for receiving
    // them in place. Tag 28 leaves out alphaI, which its constructors fix at 1.
    switch (getClassTag()) {
    case 28:
        fields[0] = &alphaF;
        fields[1] = &beta;
        fields[2] = &gamma;
        fields[3] = &alphaM;
        fields[4] = &betaK;
        fields[5] = &betaKi;
        fields[6] = &betaKc;
        return 7;
    default:
        fields[0] = &alphaI;
        fields[1] = &alphaF;
        fields[2] = &beta;
        fields[3] = &gamma;
        fields[4] = &alphaM;
        fields[5] = &betaK;
        fields[6] = &betaKi;
        fields[7] = &betaKc;
        return 8;
    }
}

int AlphaOSGeneralized::sendSelf(int commitTag, Channel &theChannel) {
    double *fields[8];
    const int n = recordFields(fields);
    return TransientSupport::sendFields(theChannel, getDbTag(), commitTag, className, fields, n, &updDomFlag);
}

// The tag of the receiving object sets how many fields are expected, so it must be of the same
// scheme as the sender.
int AlphaOSGeneralized::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    double *fields[8];
    const int n = recordFields(fields);
    return TransientSupport::recvFields(theChannel, getDbTag(), commitTag, className, fields, n, &updDomFlag);
}

void AlphaOSGeneralized::printRest(TVL_Stream &s) {
    // The three coefficients print as zero until a newStep has passed its checks on the parameters
    // and the step size.
    s << "  c1: " << c1 << "  c2: " << c2 << "  c3: " << c3 << "\n";
    s << "  Rayleigh Damping - alphaM: " << alphaM << "  betaK: " << betaK << "  betaKi: " << betaKi
      << "  betaKc: " << betaKc << "\n";
}

void AlphaOSGeneralized::Print(TVL_Stream &s, int) {
    AnalysisModel *theModel = getAnalysisModel();
    if (theModel == nullptr) {
        s << "AlphaOSGeneralized - no associated AnalysisModel\n";
        return;
    }
    s << "AlphaOSGeneralized - currentTime: " << theModel->getCurrentDomainTime() << "\n";
    s << "  alphaI: " << alphaI << "  alphaF: " << alphaF << "  beta: " << beta << "  gamma: " << gamma << "\n";
    printRest(s);
}
