/*
 * Advances the equations of motion with one linear solve per step, taking the end-of-step
 * acceleration as the unknown. domainChanged sizes the vectors and loads the committed response;
 * newStep saves the start values, predicts displacement and velocity, and updates the model at the
 * weighted intermediate point. The single update adds the share of the solved acceleration to the
 * predictors and gives the nodes the end-of-step response, and commit moves the time to the end of
 * the step. updDomFlag decides whether commit also updates the domain first. newStep must precede
 * the tangent methods, which read the c2 and c3 it sets.
 */
#include "analysis/integrator/HHTGeneralizedExplicit.h"

#include "analysis/AnalysisModel.h"
#include "analysis/FE_Element.h"
#include "analysis/integrator/TransientSupport.h"
#include "channel/Channel.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "system_of_eqn/LinearSOE.h"

HHTGeneralizedExplicit::HHTGeneralizedExplicit(int classTag, const char *name, double aI, double aF, double b,
                                               double g, bool flag)
    : TransientIntegrator(classTag), className(name), alphaI(aI), alphaF(aF), beta(b), gamma(g), updDomFlag(flag) {}

HHTGeneralizedExplicit::HHTGeneralizedExplicit(double aI, double aF, double b, double g, bool flag)
    : HHTGeneralizedExplicit(24, "HHTGeneralizedExplicit", aI, aF, b, g, flag) {}

HHTGeneralizedExplicit::HHTGeneralizedExplicit(double aI, double aF, double b, double g, double aM, double bK,
                                               double bKi, double bKc, bool flag)
    : HHTGeneralizedExplicit(24, "HHTGeneralizedExplicit", aI, aF, b, g, flag) {
    setRayleigh(aM, bK, bKi, bKc);
}

// gamma comes out as 1/2 + alphaI - alphaF. With rhoB = 0.5 and alphaF = 0.5, alphaI is 1, gamma
// is 1 and beta is about 0.574.
HHTGeneralizedExplicit::HHTGeneralizedExplicit(double rhoB, double aF, bool flag)
    : HHTGeneralizedExplicit(24, "HHTGeneralizedExplicit", (2.0 - rhoB) / (rhoB + 1.0), aF,
                             betaFromRhoB(rhoB, aF), (2.0 - rhoB) / (rhoB + 1.0) + 0.5 - aF, flag) {}

HHTGeneralizedExplicit::HHTGeneralizedExplicit(double rhoB, double aF, double aM, double bK, double bKi,
                                               double bKc, bool flag)
    : HHTGeneralizedExplicit(rhoB, aF, flag) {
    setRayleigh(aM, bK, bKi, bKc);
}

HHTGeneralizedExplicit::~HHTGeneralizedExplicit() = default;

void HHTGeneralizedExplicit::setRayleigh(double aM, double bK, double bKi, double bKc) {
    alphaM = aM;
    betaK = bK;
    betaKi = bKi;
    betaKc = bKc;
}

// beta = [(rhoB^2 - (rhoB + 2)) 3 alphaF + (5 - 3 rhoB) + (3 rhoB + 2 - rhoB^3) alphaF^2]
//        / [(rhoB - 2)(alphaF - 1)(rhoB + 1)^2]
double HHTGeneralizedExplicit::betaFromRhoB(double rhoB, double aF) {
    // With rhoB = 1 and alphaF = 0.5 the numerator is -3 + 2 + 1 = 0 and the denominator 2, so
    // beta is 0, which newStep accepts. The denominator vanishes at rhoB = 2, rhoB = -1 or alphaF
    // = 1.
    double N = (rhoB * rhoB - (rhoB + 2.0)) * (3.0 * aF) + (5.0 - 3.0 * rhoB) +
               (3.0 * rhoB + 2.0 - rhoB * rhoB * rhoB) * aF * aF;
    double D = (rhoB - 2.0) * (aF - 1.0) * (rhoB + 1.0) * (rhoB + 1.0);
    return N / D;
}

int HHTGeneralizedExplicit::formEleTangent(FE_Element *theEle) {
    // The terms below are added to what the tangent holds, so it is cleared first. There is no
    // stiffness term, because newStep evaluates the model at predicted displacements that do not
    // depend on the unknown acceleration.
    theEle->zeroTangent();
    theEle->addCToTang(c2 * alphaF);
    theEle->addMToTang(c3 * alphaI);
    return 0;
}

int HHTGeneralizedExplicit::formNodTangent(DOF_Group *theDof) {
    TransientSupport::nodalTangent(theDof, c2 * alphaF, c3 * alphaI);
    return 0;
}

int HHTGeneralizedExplicit::domainChanged() {
    AnalysisModel *theModel = getAnalysisModel();
    LinearSOE *theSOE = getLinearSOE();
    if (theModel == nullptr || theSOE == nullptr)
        return -1;
    int n = theSOE->getX().Size();
    TransientSupport::rayleigh(*theModel, alphaM, betaK, betaKi, betaKc);
    if (!haveVectors || Ut.Size() != n)
        TransientSupport::size(n, {&Ut, &Utdot, &Utdotdot, &U, &Udot, &Udotdot, &Ualpha, &Ualphadot, &Ualphadotdot});
    haveVectors = true;
    TransientSupport::loadCommitted(*theModel, &U, &Udot, &Udotdot);
    return 0;
}

int HHTGeneralizedExplicit::newStep(double dT) {
    // Opens the one update allowed for this step; without the reset, the first update of the next
    // step would be refused.
    updateCount = 0;
    deltaT = dT;
    if (gamma == 0.0) {
        errorStream << className << "::newStep() - error in variable\n";
        errorStream << "gamma = " << gamma << "\n";
        return -1;
    }
    if (dT <= 0.0) {
        errorStream << className << "::newStep() - error in variable\n";
        errorStream << "dT = " << dT << "\n";
        return -2;
    }
    // The unknown is an acceleration, so the coefficients multiply by the step instead of dividing
    // by it. A zero beta is allowed: the solve then leaves the predicted displacement unchanged.
    c1 = dT * beta * dT;
    c2 = dT * gamma;
    c3 = 1.0;
    if (!haveVectors) {
        errorStream << className << "::newStep() - domainChange() failed or hasn't been called\n";
        return -3;
    }
    AnalysisModel *theModel = getAnalysisModel();
    Ut = U;
    Utdot = Udot;
    Utdotdot = Udotdot;
    // U and Udot still equal their saved start values. With beta = 0.25, gamma = 0.5, dT = 0.1,
    // zero start displacement, velocity 1 and acceleration 2, the predictors become U = 0.105 and
    // Udot = 1.1.
    U.addVector(1.0, Utdot, dT);
    U.addVector(1.0, Utdotdot, (0.5 - beta) * dT * dT);
    Udot.addVector(1.0, Utdotdot, (1.0 - gamma) * dT);

    Ualpha = Ut;
    Ualpha.addVector(1.0 - alphaF, U, alphaF);
    Ualphadot = Utdot;
    Ualphadot.addVector(1.0 - alphaF, Udot, alphaF);
    // The factor 0.0 drops the contents left from the last step. Only the known share of the
    // weighted acceleration enters; the alphaI share belongs to the unknown and is carried by the
    // mass term of the tangent.
    Ualphadotdot.addVector(0.0, Utdotdot, 1.0 - alphaI);
    theModel->setResponse(Ualpha, Ualphadot, Ualphadotdot);
    double time = theModel->getCurrentDomainTime() + dT * alphaF;
    if (theModel->updateDomain(time, dT) < 0) {
        errorStream << className << "::newStep() - failed to update the domain\n";
        return -4;
    }
    return 0;
}

int HHTGeneralizedExplicit::update(const Vector &a) {
    updateCount++;
    // A second call would add its acceleration to U and Udot on top of the first. The count rises
    // before the other checks, so a call that fails them also uses up the step's update.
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
    if (a.Size() != U.Size()) {
        errorStream << "WARNING " << className << "::update() - Vectors of incompatible size "
                    << " expecting " << U.Size() << " obtained " << a.Size() << "\n";
        return -3;
    }
    U.addVector(1.0, a, c1);
    Udot.addVector(1.0, a, c2);
    // The argument is the whole end-of-step acceleration, not an increment, so it replaces
    // Udotdot, whereas U and Udot take it on top of their predictors.
    Udotdot = a;
    // The end-of-step response goes to the nodes, displacements included, so the commit commits
    // the response the next step starts from.
    theModel->setResponse(U, Udot, Udotdot);
    return 0;
}

int HHTGeneralizedExplicit::commit() {
    AnalysisModel *theModel = getAnalysisModel();
    if (theModel == nullptr) {
        errorStream << "WARNING " << className << "::commit() - no AnalysisModel set\n";
        return -1;
    }
    // The time moves from t + aF dt to t + dt before the end-of-step update (-updateDomain), so
    // rate-dependent materials integrate their state over the true step.
    theModel->setCurrentDomainTime(theModel->getCurrentDomainTime() + (1.0 - alphaF) * deltaT);
    // With the flag off, the last domain update before the commit is the one newStep made at the
    // intermediate point.
    if (updDomFlag && theModel->updateDomain() < 0) {
        errorStream << className << "::commit() - failed to update the domain\n";
        return -4;
    }
    return theModel->commitDomain();
}

int HHTGeneralizedExplicit::revertToLastStep() {
    if (haveVectors) {
        U = Ut;
        Udot = Utdot;
        Udotdot = Utdotdot;
    }
    return 0;
}

// The parameters of each scheme, in the order of its record, then the domain-update flag (1.0 on,
// 0.0 off); the coefficients and response vectors are formed again by domainChanged and newStep.
int HHTGeneralizedExplicit::recordFields(double *fields[8]) {
    // Only as many entries as the returned count are filled. Tag 22 leaves out alphaI and beta,
    // and tag 18 leaves out alphaF as well; those keep the receiving object's own values.
    switch (getClassTag()) {
    case 22:
        fields[0] = &alphaF;
        fields[1] = &gamma;
        fields[2] = &alphaM;
        fields[3] = &betaK;
        fields[4] = &betaKi;
        fields[5] = &betaKc;
        return 6;
    case 18:
        fields[0] = &gamma;
        fields[1] = &alphaM;
        fields[2] = &betaK;
        fields[3] = &betaKi;
        fields[4] = &betaKc;
        return 5;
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

int HHTGeneralizedExplicit::sendSelf(int commitTag, Channel &theChannel) {
    double *fields[8];
    const int n = recordFields(fields);
    return TransientSupport::sendFields(theChannel, getDbTag(), commitTag, className, fields, n, &updDomFlag);
}

int HHTGeneralizedExplicit::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    double *fields[8];
    const int n = recordFields(fields);
    if (TransientSupport::recvFields(theChannel, getDbTag(), commitTag, className, fields, n, &updDomFlag) < 0) {
        if (getClassTag() == 18)  // NewmarkExplicit falls back to gamma 1/2
            gamma = 0.5;
        return -1;
    }
    return 0;
}

void HHTGeneralizedExplicit::Print(TVL_Stream &s, int) {
    AnalysisModel *theModel = getAnalysisModel();
    if (theModel == nullptr) {
        s << "HHTGeneralizedExplicit - no associated AnalysisModel\n";
        return;
    }
    s << "HHTGeneralizedExplicit - currentTime: " << theModel->getCurrentDomainTime() << "\n";
    s << "  alphaI: " << alphaI << "  alphaF: " << alphaF << "  beta: " << beta << "  gamma: " << gamma << "\n";
    s << "  c1: " << c1 << "  c2: " << c2 << "  c3: " << c3 << "\n";
    s << "  Rayleigh Damping - alphaM: " << alphaM << "  betaK: " << betaK << "  betaKi: " << betaKi
      << "  betaKc: " << betaKc << "\n";
}
