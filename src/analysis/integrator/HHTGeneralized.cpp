/*
 * Integrates the equations of motion implicitly, with displacement increments as the unknown.
 * After domainChanged has sized the vectors and loaded the committed response, newStep saves the
 * start of the step in Ut, Utdot and Utdotdot, predicts its end and moves the model to the
 * weighted intermediate point. Each update adds a solved increment to U, Udot and Udotdot and
 * sends the weighted response to the model; commit replaces it by the end-of-step response.
 * newStep must run before the tangent methods, which use the c1, c2 and c3 it sets.
 */
#include "analysis/integrator/HHTGeneralized.h"

#include "analysis/AnalysisModel.h"
#include "analysis/integrator/TransientSupport.h"
#include "channel/Channel.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "system_of_eqn/LinearSOE.h"

HHTGeneralized::HHTGeneralized(int classTag, const char *name, double aI, double aF, double b, double g)
    : TransientIntegrator(classTag), className(name), alphaI(aI), alphaF(aF), beta(b), gamma(g) {}

HHTGeneralized::HHTGeneralized(double rhoInf)
    : HHTGeneralized(23, "HHTGeneralized", (2.0 - rhoInf) / (rhoInf + 1.0), 1.0 / (rhoInf + 1.0),
                     (1.0 / (rhoInf + 1.0)) / (rhoInf + 1.0), (3.0 - rhoInf) * 0.5 / (rhoInf + 1.0)) {}

// Five arguments mean rhoInf and the Rayleigh factors, while four mean the weights themselves; all
// are doubles, so only their count selects the constructor.
HHTGeneralized::HHTGeneralized(double rhoInf, double aM, double bK, double bKi, double bKc)
    : HHTGeneralized(rhoInf) {
    alphaM = aM;
    betaK = bK;
    betaKi = bKi;
    betaKc = bKc;
}

HHTGeneralized::HHTGeneralized(double aI, double aF, double b, double g)
    : HHTGeneralized(23, "HHTGeneralized", aI, aF, b, g) {}

HHTGeneralized::HHTGeneralized(double aI, double aF, double b, double g, double aM, double bK, double bKi,
                               double bKc)
    : HHTGeneralized(23, "HHTGeneralized", aI, aF, b, g) {
    alphaM = aM;
    betaK = bK;
    betaKi = bKi;
    betaKc = bKc;
}

HHTGeneralized::~HHTGeneralized() = default;

int HHTGeneralized::formEleTangent(FE_Element *theEle) {
    // With rhoInf = 1 and a step of 0.1, c2 is 20 and c3 is 400, so the factors are 0.5 for
    // stiffness, 10 for damping and 200 for mass.
    TransientSupport::elementTangent(theEle, tangentFlag, c1 * alphaF, c2 * alphaF, c3 * alphaI);
    return 0;
}

int HHTGeneralized::formNodTangent(DOF_Group *theDof) {
    TransientSupport::nodalTangent(theDof, c2 * alphaF, c3 * alphaI);
    return 0;
}

int HHTGeneralized::domainChanged() {
    AnalysisModel *theModel = getAnalysisModel();
    LinearSOE *theSOE = getLinearSOE();
    if (theModel == nullptr || theSOE == nullptr)
        return -1;
    int n = theSOE->getX().Size();
    TransientSupport::rayleigh(*theModel, alphaM, betaK, betaKi, betaKc);
    // The vectors are sized again only on the first call or when the system's solution vector has
    // another length; the committed response is loaded either way.
    if (!haveVectors || Ut.Size() != n)
        TransientSupport::size(n, {&Ut, &Utdot, &Utdotdot, &U, &Udot, &Udotdot, &Ualpha, &Ualphadot, &Ualphadotdot});
    haveVectors = true;
    TransientSupport::loadCommitted(*theModel, &U, &Udot, &Udotdot);
    return 0;
}

int HHTGeneralized::newStep(double dT) {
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
    c1 = 1.0;
    c2 = gamma / (dT * beta);
    c3 = 1.0 / (dT * beta * dT);
    if (!haveVectors) {
        errorStream << className << "::newStep() - domainChange() failed or hasn't been called\n";
        return -3;
    }
    AnalysisModel *theModel = getAnalysisModel();
    // U, Udot and Udotdot still hold the end of the last step, so these copies must come before
    // the predictor overwrites the rates; revertToLastStep also restores from them.
    Ut = U;
    Utdot = Udot;
    Utdotdot = Udotdot;

    // Predictor for a zero displacement increment.
    Udot.addVector(1.0 - gamma / beta, Utdotdot, (1.0 - 0.5 * gamma / beta) * dT);
    // Utdot is read here because the line above has already changed Udot. With beta = 0.25, gamma
    // = 0.5, dT = 0.1, a start velocity of 1 and a start acceleration of 2, the predicted velocity
    // is -1 and the predicted acceleration -42.
    Udotdot.addVector(1.0 - 0.5 / beta, Utdot, -1.0 / (beta * dT));

    Ualphadot = Utdot;
    Ualphadot.addVector(1.0 - alphaF, Udot, alphaF);
    Ualphadotdot = Utdotdot;
    Ualphadotdot.addVector(1.0 - alphaI, Udotdot, alphaI);
    // Only velocity and acceleration are sent, because U equals Ut at this point and weighting the
    // two would give Ut again.
    theModel->setVel(Ualphadot);
    theModel->setAccel(Ualphadotdot);

    double time = theModel->getCurrentDomainTime() + alphaF * dT;
    if (theModel->updateDomain(time, dT) < 0) {
        errorStream << className << "::newStep() - failed to update the domain\n";
        return -4;
    }
    return 0;
}

int HHTGeneralized::update(const Vector &deltaU) {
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
    // The coefficients carry one displacement increment into all three vectors, so the Newmark
    // relations still hold after each iteration.
    U.addVector(1.0, deltaU, c1);
    Udot.addVector(1.0, deltaU, c2);
    Udotdot.addVector(1.0, deltaU, c3);

    Ualpha = Ut;
    Ualpha.addVector(1.0 - alphaF, U, alphaF);
    Ualphadot = Utdot;
    Ualphadot.addVector(1.0 - alphaF, Udot, alphaF);
    Ualphadotdot = Utdotdot;
    Ualphadotdot.addVector(1.0 - alphaI, Udotdot, alphaI);
    theModel->setResponse(Ualpha, Ualphadot, Ualphadotdot);
    if (theModel->updateDomain() < 0) {
        errorStream << className << "::update() - failed to update the domain\n";
        return -4;
    }
    return 0;
}

// The time moves from t + aF dt to t + dt before the end-of-step update, so rate-dependent
// materials integrate their state over the true step.
int HHTGeneralized::commit() {
    AnalysisModel *theModel = getAnalysisModel();
    if (theModel == nullptr) {
        errorStream << "WARNING " << className << "::commit() - no AnalysisModel set\n";
        return -1;
    }
    theModel->setCurrentDomainTime(theModel->getCurrentDomainTime() + (1.0 - alphaF) * deltaT);
    // The iterations left the intermediate response in the model, so the end-of-step vectors
    // replace it before the domain is updated and committed.
    theModel->setResponse(U, Udot, Udotdot);
    if (theModel->updateDomain() < 0) {
        errorStream << className << "::commit() - failed to update the domain\n";
        return -4;
    }
    return theModel->commitDomain();
}

int HHTGeneralized::revertToLastStep() {
    // newStep starts from U, so a repeated step needs the saved start values back in place of the
    // trial response.
    if (haveVectors) {
        U = Ut;
        Udot = Utdot;
        Udotdot = Utdotdot;
    }
    return 0;
}

// The parameters of each scheme, in the order of its record: the generalized scheme sends its
// four weights and the Rayleigh factors, the generalized-alpha scheme (alphaM held as alphaI) its
// four weights, HHT (alpha held as alphaF) its three. The coefficients and response vectors are
// formed again by domainChanged and newStep.
int HHTGeneralized::recordFields(double *fields[8]) {
    // The entries are addresses of the members, so one table serves both sending and receiving,
    // and both ends need the same class tag to agree on order and count. A tag 2 record leaves out
    // alphaI, which keeps the value it had in the receiving object.
    switch (getClassTag()) {
    case 35:
        fields[0] = &alphaF, fields[1] = &alphaI, fields[2] = &beta, fields[3] = &gamma;
        return 4;
    case 2:
        fields[0] = &alphaF, fields[1] = &beta, fields[2] = &gamma;
        return 3;
    default:
        fields[0] = &alphaI, fields[1] = &alphaF, fields[2] = &beta, fields[3] = &gamma;
        fields[4] = &alphaM, fields[5] = &betaK, fields[6] = &betaKi, fields[7] = &betaKc;
        return 8;
    }
}

int HHTGeneralized::sendSelf(int commitTag, Channel &theChannel) {
    double *fields[8];
    const int n = recordFields(fields);
    return TransientSupport::sendFields(theChannel, getDbTag(), commitTag, className, fields, n, nullptr);
}

int HHTGeneralized::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    double *fields[8];
    const int n = recordFields(fields);
    return TransientSupport::recvFields(theChannel, getDbTag(), commitTag, className, fields, n, nullptr);
}

void HHTGeneralized::printCoefficients(TVL_Stream &s) {
    s << "  c1: " << c1 << "  c2: " << c2 << "  c3: " << c3 << "\n";
}

void HHTGeneralized::Print(TVL_Stream &s, int) {
    AnalysisModel *theModel = getAnalysisModel();
    if (theModel == nullptr) {
        s << "\t HHTGeneralized - no associated AnalysisModel\n";
        return;
    }
    s << "\t HHTGeneralized - currentTime: " << theModel->getCurrentDomainTime() << "\n";
    s << "  alphaI: " << alphaI << "  alphaF: " << alphaF << "  beta: " << beta << "  gamma: " << gamma << "\n";
    printCoefficients(s);
    s << "  Rayleigh Damping - alphaM: " << alphaM << "  betaK: " << betaK << "  betaKi: " << betaKi
      << "  betaKc: " << betaKc << "\n";
}
