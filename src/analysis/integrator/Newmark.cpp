/*
 * Integrates the equations of motion in time, solving for increments of either displacement or
 * acceleration. domainChanged() allocates six vectors and loads the committed response; newStep()
 * saves the current response, sets the factors c1, c2 and c3, and applies a predictor at the new
 * time. The tangent methods and update() share those factors, so the increments that come out of
 * the solver match the matrix they were solved with. newStep() therefore has to run before a
 * tangent is formed, and domainChanged() before newStep().
 */
#include "analysis/integrator/Newmark.h"

#include "analysis/AnalysisModel.h"
#include "analysis/DOF_Group.h"
#include "analysis/FE_Element.h"
#include "core/ID.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "system_of_eqn/LinearSOE.h"
#include "channel/Channel.h"

// gamma and beta start at zero, which newStep() refuses, so an object built this way needs
// recvSelf() before it can step.
Newmark::Newmark() : TransientIntegrator(1), displacementForm(true), gamma(0.0), beta(0.0) {}

Newmark::Newmark(double theGamma, double theBeta, bool dispFlag)
    : TransientIntegrator(1), displacementForm(dispFlag), gamma(theGamma), beta(theBeta) {}

Newmark::~Newmark() { deleteVectors(); }

void Newmark::deleteVectors() {
    delete Ut;
    delete Utdot;
    delete Utdotdot;
    delete U;
    delete Udot;
    delete Udotdot;
    // The null pointers also serve as the state "not set up", which newStep(), update() and
    // revertToLastStep() test; they make a second call harmless as well.
    Ut = Utdot = Utdotdot = U = Udot = Udotdot = nullptr;
}

// Element tangent c1 K + c2 C + c3 M (K current or initial by the tangent flag).
int Newmark::formEleTangent(FE_Element *theEle) {
    // An element that reports true here has formed the whole combination itself. Otherwise, and
    // for any other tangent flag, the sum is built term by term below.
    if (tangentFlag == CURRENT_TANGENT && theEle->formTransientTangent(c1, c2, c3))
        return 0;
    theEle->zeroTangent();
    // With a flag that is neither current nor initial, the tangent stays zero: damping and mass
    // are left out too.
    if (tangentFlag == CURRENT_TANGENT)
        theEle->addKToTang(c1);
    else if (tangentFlag == INITIAL_TANGENT)
        theEle->addKiToTang(c1);
    else
        return 0;
    theEle->addCToTang(c2);
    theEle->addMToTang(c3);
    return 0;
}

// Nodes contribute damping and mass only, so c1 has no part here.
int Newmark::formNodTangent(DOF_Group *theDof) {
    theDof->zeroTangent();
    theDof->addCtoTang(c2);
    theDof->addMtoTang(c3);
    return 0;
}

int Newmark::domainChanged() {
    AnalysisModel *myModel = getAnalysisModel();
    LinearSOE *theLinSOE = getLinearSOE();
    if (myModel == nullptr || theLinSOE == nullptr)
        return -1;
    const Vector &x = theLinSOE->getX();
    int size = x.Size();

    // The six vectors are created and deleted together, so Ut stands for all of them. They are
    // kept when the number of equations is unchanged.
    if (Ut == nullptr || Ut->Size() != size) {
        deleteVectors();
        Ut = new Vector(size);
        Utdot = new Vector(size);
        Utdotdot = new Vector(size);
        U = new Vector(size);
        Udot = new Vector(size);
        Udotdot = new Vector(size);
        if (Ut->Size() != size || Utdot->Size() != size || Utdotdot->Size() != size || U->Size() != size ||
            Udot->Size() != size || Udotdot->Size() != size) {
            errorStream << "Newmark::domainChanged - ran out of memory\n";
            deleteVectors();
            return -1;
        }
    }

    // The committed response of every DOF group, at its equation numbers.
    DOF_GrpIter &theDOFs = myModel->getDOFs();
    DOF_Group *dofPtr;
    while ((dofPtr = theDOFs()) != nullptr) {
        const ID &id = dofPtr->getID();
        int idSize = id.Size();
        const Vector &disp = dofPtr->getCommittedDisp();
        for (int i = 0; i < idSize; i++) {
            // A negative number means that the DOF has no equation. With id (4, -1, 5), disp(0)
            // goes to U(4), disp(1) is skipped and disp(2) goes to U(5).
            int loc = id(i);
            if (loc >= 0 && loc < size)
                (*U)(loc) = disp(i);
        }
        const Vector &vel = dofPtr->getCommittedVel();
        for (int i = 0; i < idSize; i++) {
            int loc = id(i);
            if (loc >= 0 && loc < size)
                (*Udot)(loc) = vel(i);
        }
        const Vector &accel = dofPtr->getCommittedAccel();
        for (int i = 0; i < idSize; i++) {
            int loc = id(i);
            if (loc >= 0 && loc < size)
                (*Udotdot)(loc) = accel(i);
        }
    }
    return 0;
}

int Newmark::newStep(double deltaT) {
    // beta is a divisor in the displacement form, both in the factors and in the predictor.
    if (beta == 0 || gamma == 0) {
        errorStream << "Newmark::newStep() - error in variable\n";
        errorStream << "gamma = " << gamma << " beta = " << beta << "\n";
        return -1;
    }
    if (deltaT <= 0.0) {
        errorStream << "Newmark::newStep() - error in variable\n";
        errorStream << "dT = " << deltaT << "\n";
        return -2;
    }
    // The factors are the derivatives of displacement, velocity and acceleration with respect to
    // the unknown. For gamma 0.5, beta 0.25 and deltaT 0.1, the displacement form gives 1, 20 and
    // 400, the acceleration form 0.0025, 0.05 and 1.
    if (displacementForm) {
        c1 = 1.0;
        c2 = gamma / (beta * deltaT);
        c3 = 1.0 / (beta * deltaT * deltaT);
    } else {
        c1 = beta * deltaT * deltaT;
        c2 = gamma * deltaT;
        c3 = 1.0;
    }
    if (U == nullptr) {
        errorStream << "Newmark::newStep() - domainChange() failed or hasn't been called\n";
        return -3;
    }
    AnalysisModel *theModel = getAnalysisModel();

    // Saved before the predictor overwrites the trial vectors; both the predictor and
    // revertToLastStep() work from these copies.
    Ut->assignLong(*U);
    Utdot->assignLong(*Udot);
    Utdotdot->assignLong(*Udotdot);

    if (displacementForm) {
        // Predictor with u_{n+1} = u_n.
        Udot->addVector(1.0 - gamma / beta, *Utdotdot, deltaT * (1.0 - 0.5 * gamma / beta));
        // Reads Utdot because Udot was changed just above. With gamma 0.5, beta 0.25 and deltaT
        // 0.1, the predictor becomes v = -v_n and a = -a_n - 40 v_n, the values that the Newmark
        // formulas give for an unchanged displacement. U is not altered, so only velocity and
        // acceleration go to the model.
        Udotdot->addVector(1.0 - 0.5 / beta, *Utdot, -1.0 / (beta * deltaT));
        theModel->setVelAndAccel(*Udot, *Udotdot);
    } else {
        // Predictor with a_{n+1} = a_n.
        U->addVector(1.0, *Utdot, deltaT);
        // With equal accelerations at both ends, the beta terms of the displacement formula cancel
        // and 0.5 a_n is left; the gamma terms of the velocity cancel likewise.
        U->addVector(1.0, *Utdotdot, 0.5 * deltaT * deltaT);
        Udot->addVector(1.0, *Utdotdot, deltaT);
        theModel->setDisp(*U);
        theModel->setVel(*Udot);
    }

    double time = theModel->getCurrentDomainTime();
    time += deltaT;
    if (theModel->updateDomain(time, deltaT) < 0) {
        errorStream << "Newmark::newStep() - failed to update the domain\n";
        return -4;
    }
    return 0;
}

int Newmark::update(const Vector &deltaU) {
    AnalysisModel *theModel = getAnalysisModel();
    if (theModel == nullptr) {
        errorStream << "WARNING Newmark::update() - no AnalysisModel set\n";
        return -1;
    }
    if (Ut == nullptr) {
        errorStream << "WARNING Newmark::update() - domainChange() failed or not called\n";
        return -2;
    }
    if (deltaU.Size() != U->Size()) {
        errorStream << "WARNING Newmark::update() - Vectors of incompatible size "
                    << " expecting " << U->Size() << " obtained " << deltaU.Size() << "\n";
        return -3;
    }
    // deltaU is an increment of displacement here and of acceleration in the other branch. With
    // the factors 1, 20 and 400, a displacement increment of 0.001 adds 0.02 to the velocity and
    // 0.4 to the acceleration.
    if (displacementForm) {
        U->addVector(1.0, deltaU, 1.0);
        Udot->addVector(1.0, deltaU, c2);
        Udotdot->addVector(1.0, deltaU, c3);
    } else {
        U->addVector(1.0, deltaU, c1);
        Udot->addVector(1.0, deltaU, c2);
        Udotdot->addVector(1.0, deltaU, 1.0);
    }
    theModel->setResponse(*U, *Udot, *Udotdot);
    if (theModel->updateDomain() < 0) {
        errorStream << "Newmark::update() - failed to update the domain\n";
        return -4;
    }
    return 0;
}

// Restores this object's trial vectors only; the model is not called. Before domainChanged() has
// run there is nothing to restore, and that counts as success.
int Newmark::revertToLastStep() {
    if (U != nullptr) {
        *U = *Ut;
        *Udot = *Utdot;
        *Udotdot = *Utdotdot;
    }
    return 0;
}

int Newmark::revertToStart() {
    for (Vector *v : {Ut, Utdot, Utdotdot, U, Udot, Udotdot})
        if (v != nullptr)
            v->Zero();
    return 0;
}

// Record: one Vector of 3 (gamma, beta, 1 for the displacement form).
int Newmark::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(3);
    data(0) = gamma;
    data(1) = beta;
    data(2) = displacementForm ? 1.0 : 0.0;
    if (theChannel.sendVector(getDbTag(), commitTag, data) < 0) {
        errorStream << "WARNING Newmark::sendSelf() - could not send data\n";
        return -1;
    }
    return 0;
}

int Newmark::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(3);
    if (theChannel.recvVector(getDbTag(), commitTag, data) < 0) {
        errorStream << "WARNING Newmark::recvSelf() - could not receive data\n";
        // The fallback is the constant average acceleration pair, which newStep() accepts; the
        // failure is still reported, and displacementForm keeps its value.
        gamma = 0.5;
        beta = 0.25;
        return -1;
    }
    gamma = data(0);
    beta = data(1);
    displacementForm = data(2) == 1.0;
    return 0;
}

void Newmark::Print(TVL_Stream &s, int) {
    AnalysisModel *theModel = getAnalysisModel();
    if (theModel != nullptr) {
        double currentTime = theModel->getCurrentDomainTime();
        s << "\t Newmark - currentTime: " << currentTime;
        s << "  gamma: " << gamma << "  beta: " << beta << "\n";
        s << "  c1: " << c1 << "  c2: " << c2 << "  c3: " << c3 << "\n";
    } else {
        s << "\t Newmark - no associated AnalysisModel\n";
    }
}
