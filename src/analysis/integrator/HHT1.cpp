/*
 * Advances a transient analysis with the HHT alpha method, taking the displacement increment as
 * the unknown. domainChanged sizes the vectors and loads the committed response, newStep sets the
 * coefficients and the predictor, and update adds each solved increment. During iteration the
 * nodes hold the alpha-weighted displacements and velocities; commit replaces them with the
 * end-of-step response before the domain is committed.
 */
#include "analysis/integrator/HHT1.h"

#include "analysis/AnalysisModel.h"
#include "analysis/integrator/TransientSupport.h"
#include "channel/Channel.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "system_of_eqn/LinearSOE.h"

HHT1::HHT1(double a)
    : TransientIntegrator(10), alpha(a), gamma(1.5 - a), beta((2.0 - a) * (2.0 - a) * 0.25) {}

HHT1::HHT1(double a, double aM, double bK, double bKi, double bKc)
    : TransientIntegrator(10), alpha(a), gamma(1.5 - a), beta((2.0 - a) * (2.0 - a) * 0.25), alphaM(aM),
      betaK(bK), betaKi(bKi), betaKc(bKc) {}

HHT1::~HHT1() = default;

// The coefficients are zero until newStep sets them, so a tangent is meaningful only after it. The
// acceleration term c3 has no alpha because accelerations are not weighted.
int HHT1::formEleTangent(FE_Element *theEle) {
    TransientSupport::elementTangent(theEle, tangentFlag, alpha * c1, alpha * c2, c3);
    return 0;
}

int HHT1::formNodTangent(DOF_Group *theDof) {
    TransientSupport::nodalTangent(theDof, alpha * c2, c3);
    return 0;
}

int HHT1::domainChanged() {
    AnalysisModel *theModel = getAnalysisModel();
    LinearSOE *theSOE = getLinearSOE();
    if (theModel == nullptr || theSOE == nullptr)
        return -1;
    TransientSupport::rayleigh(*theModel, alphaM, betaK, betaKi, betaKc);
    int n = theSOE->getX().Size();
    // Vectors are resized only when the number of equations changes; the committed response is
    // reloaded in either case.
    if (!haveVectors || Ut.Size() != n)
        TransientSupport::size(n, {&Ut, &Utdot, &Utdotdot, &U, &Udot, &Udotdot, &Ualpha, &Ualphadot});
    haveVectors = true;
    TransientSupport::loadCommitted(*theModel, &U, &Udot, &Udotdot);
    return 0;
}

int HHT1::newStep(double dT) {
    // Both values are derived from alpha in the constructors: alpha = 1.5 gives gamma = 0 and
    // alpha = 2 gives beta = 0, which the divisions below cannot take.
    if (beta == 0.0 || gamma == 0.0) {
        errorStream << "HHT1::newStep() - error in variable\n";
        errorStream << "gamma = " << gamma << " beta= " << beta << "\n";
        return -1;
    }
    if (dT <= 0.0) {
        errorStream << "HHT1::newStep() - error in variable\n";
        errorStream << "dT = " << dT << "\n";
        return -2;
    }
    c1 = 1.0;
    // These are the derivatives of velocity and acceleration with respect to displacement. For
    // alpha = 1 and dT = 0.1, beta is 0.25 and gamma 0.5, so c2 = 20 and c3 = 400.
    c2 = gamma / (beta * dT);
    c3 = 1.0 / (beta * dT * dT);
    if (!haveVectors) {
        errorStream << "HHT1::newStep() - domainChange() failed or hasn't been called\n";
        return -3;
    }
    AnalysisModel *theModel = getAnalysisModel();
    // The old response must be saved first, since the predictor formulas read Utdot and Utdotdot
    // while overwriting Udot and Udotdot.
    Ut = U;
    Utdot = Udot;
    Utdotdot = Udotdot;
    // The predictor keeps the displacement unchanged and takes the velocity and acceleration that
    // Newmark's relations then imply. With alpha = 1 and dT = 0.1 they are -Utdot and -Utdotdot -
    // 40 Utdot.
    Udot.addVector(1.0 - gamma / beta, Utdotdot, dT * (1.0 - 0.5 * gamma / beta));
    Udotdot.addVector(1.0 - 0.5 / beta, Utdot, -1.0 / (beta * dT));
    // As U still equals Ut, its weighted value is Ut as well; only the velocity needs the
    // weighting.
    Ualpha = Ut;
    Ualphadot = Utdot;
    Ualphadot.addVector(1.0 - alpha, Udot, alpha);
    theModel->setResponse(Ualpha, Ualphadot, Udotdot);
    // The time moves by the full dT, not by alpha times dT.
    double time = theModel->getCurrentDomainTime() + dT;
    if (theModel->updateDomain(time, dT) < 0) {
        errorStream << "HHT1::newStep() - failed to update the domain\n";
        return -4;
    }
    return 0;
}

int HHT1::update(const Vector &deltaU) {
    AnalysisModel *theModel = getAnalysisModel();
    if (theModel == nullptr) {
        errorStream << "WARNING HHT1::update() - no AnalysisModel set\n";
        return -1;
    }
    if (!haveVectors) {
        errorStream << "WARNING HHT1::update() - domainChange() failed or not called\n";
        return -2;
    }
    if (deltaU.Size() != U.Size()) {
        errorStream << "WARNING HHT1::update() - Vectors of incompatable size "
                    << " expecting " << U.Size() << " obtained " << deltaU.Size() << "\n";
        return -3;
    }
    U.addVector(1.0, deltaU, 1.0);
    Udot.addVector(1.0, deltaU, c2);
    Udotdot.addVector(1.0, deltaU, c3);
    // Scaling the increment by alpha keeps Ualpha at its weighted mean: for alpha = 0.9, an
    // increment of 0.01 adds 0.01 to U and 0.009 to Ualpha.
    Ualpha.addVector(1.0, deltaU, alpha);
    Ualphadot.addVector(1.0, deltaU, alpha * c2);
    theModel->setResponse(Ualpha, Ualphadot, Udotdot);
    if (theModel->updateDomain() < 0) {
        errorStream << "HHT1::update() - failed to update the domain\n";
        return -4;
    }
    return 0;
}

int HHT1::commit() {
    AnalysisModel *theModel = getAnalysisModel();
    if (theModel == nullptr) {
        errorStream << "WARNING HHT1::commit() - no AnalysisModel set\n";
        return -1;
    }
    // Without this the domain would commit the alpha-weighted state, and domainChanged would later
    // load that as the start of a step.
    theModel->setResponse(U, Udot, Udotdot);
    if (theModel->updateDomain() < 0) {
        errorStream << "HHT1::commit() - failed to update the domain\n";
        return -4;
    }
    return theModel->commitDomain();
}

// The record: alpha, beta, gamma, 1.0 (the displacement form), the Rayleigh factors.
int HHT1::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(8);
    data(0) = alpha;
    data(1) = beta;
    data(2) = gamma;
    data(3) = 1.0;
    data(4) = alphaM;
    data(5) = betaK;
    data(6) = betaKi;
    data(7) = betaKc;
    if (theChannel.sendVector(getDbTag(), commitTag, data) < 0) {
        errorStream << "WARNING HHT1::sendSelf() - could not send data\n";
        return -1;
    }
    return 0;
}

int HHT1::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static Vector data(8);
    if (theChannel.recvVector(getDbTag(), commitTag, data) < 0) {
        errorStream << "WARNING HHT1::recvSelf() - could not receive data\n";
        return -1;
    }
    // Index 3 is skipped as no member holds it. beta and gamma come from the record instead of
    // being derived again, and the step vectors are not sent, so domainChanged must build them.
    alpha = data(0);
    beta = data(1);
    gamma = data(2);
    alphaM = data(4);
    betaK = data(5);
    betaKi = data(6);
    betaKc = data(7);
    return 0;
}

void HHT1::Print(TVL_Stream &s, int) {
    AnalysisModel *theModel = getAnalysisModel();
    if (theModel == nullptr) {
        s << "\t HHT1 - no associated AnalysisModel\n";
        return;
    }
    s << "\t HHT1 - currentTime: " << theModel->getCurrentDomainTime() << " alpha: " << alpha
      << " gamma: " << gamma << "  beta: " << beta << "\n";
    s << "  Rayleigh Damping - alphaM: " << alphaM << "  betaK: " << betaK << " betaKi: " << betaKi << "\n";
}
