/*
 * Advances a transient step in three stages: newStep predicts the response from the last one,
 * update adds a reworked solution increment at each iteration, and commit takes the model to the
 * end of the step. The base scheme sets the time point and weights of equilibrium, the correction
 * sets how deltaU is reworked, and both are branched on throughout. domainChanged must succeed
 * before newStep or update, as it sizes the vectors and loads the committed response. U, Udot and
 * Udotdot hold the working state and Ut, Utdot and Utdotdot the start of the step, from which
 * revertToLastStep restores it.
 */
#include "analysis/integrator/HybridSimulationScheme.h"

#include "analysis/AnalysisModel.h"
#include "analysis/CTestFixedNumIter.h"
#include "analysis/ConvergenceTest.h"
#include "analysis/integrator/TransientSupport.h"
#include "channel/Channel.h"
#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "system_of_eqn/LinearSOE.h"

HybridSimulationScheme::HybridSimulationScheme(int classTag, const char *name, BaseScheme b, Correction c)
    : TransientIntegrator(classTag), className(name), base(b), correction(c) {}

HybridSimulationScheme::~HybridSimulationScheme() = default;

void HybridSimulationScheme::setNewmark(double g, double b) {
    gamma = g;
    beta = b;
}

void HybridSimulationScheme::setHHT(double aI, double aF, double b, double g) {
    alphaI = aI;
    alphaF = aF;
    beta = b;
    gamma = g;
}

// One parameter fixes all four factors so that gamma = 1/2 + alphaI - alphaF and beta = (1 +
// alphaI - alphaF)^2 / 4. With r = 1 they are alphaI = alphaF = 0.5, beta = 0.25, gamma = 0.5;
// with r = 0 they are alphaI = 2, alphaF = 1, beta = 1, gamma = 1.5. r must not be -1, which would
// divide by zero.
void HybridSimulationScheme::setHHT(double r) {
    alphaI = (2.0 - r) / (1.0 + r);
    alphaF = 1.0 / (1.0 + r);
    // Uses the alphaF just set, so the order matters: beta = 1 / (1 + r)^2.
    beta = alphaF / (1.0 + r);
    gamma = (3.0 - r) * 0.5 / (1.0 + r);
}

void HybridSimulationScheme::setCollocation(double t, double b, double g) {
    theta = t;
    beta = b;
    gamma = g;
}

void HybridSimulationScheme::setCollocation(double t) {
    theta = t;
    beta = TransientSupport::collocationBeta(t);
    gamma = 0.5;
}

void HybridSimulationScheme::setRayleigh(double aM, double bK, double bKi, double bKc) {
    alphaM = aM;
    betaK = bK;
    betaKi = bKi;
    betaKc = bKc;
}

// The weights mirror where update() places the response: displacement and velocity are taken at
// alphaF, hence alphaF on stiffness and damping, and acceleration at alphaI, hence alphaI on mass.
// Changing one side alone would make the tangent inconsistent with the residual.
int HybridSimulationScheme::formEleTangent(FE_Element *theEle) {
    double wF = base == HHT_BASE ? alphaF : 1.0;
    double wI = base == HHT_BASE ? alphaI : 1.0;
    TransientSupport::elementTangent(theEle, tangentFlag, c1 * wF, c2 * wF, c3 * wI);
    return 0;
}

// There is no c1 term because a node brings mass and damping but no stiffness; the weights must
// stay equal to those of formEleTangent.
int HybridSimulationScheme::formNodTangent(DOF_Group *theDof) {
    double wF = base == HHT_BASE ? alphaF : 1.0;
    double wI = base == HHT_BASE ? alphaI : 1.0;
    TransientSupport::nodalTangent(theDof, c2 * wF, c3 * wI);
    return 0;
}

int HybridSimulationScheme::domainChanged() {
    AnalysisModel *theModel = getAnalysisModel();
    LinearSOE *theSOE = getLinearSOE();
    if (theModel == nullptr || theSOE == nullptr)
        return -1;
    int n = theSOE->getX().Size();
    TransientSupport::rayleigh(*theModel, alphaM, betaK, betaKi, betaKc);
    // The vectors are sized again only on the first call or when the number of equations has
    // changed.
    if (!haveVectors || Ut.Size() != n)
        TransientSupport::size(n, {&Ut, &Utdot, &Utdotdot, &U, &Udot, &Udotdot, &Ualpha, &Ualphadot,
                                   &Ualphadotdot, &Utm1, &Utm2, &scaledDeltaU});
    haveVectors = true;
    TransientSupport::loadCommitted(*theModel, &U, &Udot, &Udotdot);
    // newStep copies Ut into Utm1 before it overwrites Ut, so the history has to start as the
    // current displacements, or the first step would interpolate through values that belong to no
    // committed state. Order 1 uses no point before Ut and therefore needs no warning.
    if (correction == FIXED_NUM_ITER) {
        Ut = U;
        Utm1 = U;
        Utm2 = U;
        if (polyOrder == 2)
            errorStream << "\nWARNING: " << className << "::domainChanged() - assuming Ut-1 = Ut\n";
        else if (polyOrder == 3)
            errorStream << "\nWARNING: " << className << "::domainChanged() - assuming Ut-2 = Ut-1 = Ut\n";
    }
    return 0;
}

int HybridSimulationScheme::newStep(double dT) {
    // Kept because commit needs the true step size, while the coefficients below may be built on
    // theta * dT.
    deltaT = dT;
    if (base == COLLOCATION) {
        if (theta <= 0.0) {
            errorStream << className << "::newStep() - error in variable\n";
            errorStream << "theta: " << theta << " <= 0.0\n";
            return -1;
        }
    } else {
        // A zero limit or a zero reduction factor would scale the increments to nothing, so the
        // iterations could never move U.
        bool badExtra = base == NEWMARK && ((correction == INCR_LIMIT && limit == 0.0) ||
                                            (correction == INCR_REDUCT && reduct == 0.0));
        if (beta == 0.0 || gamma == 0.0 || badExtra) {
            errorStream << className << "::newStep() - error in variable\n";
            errorStream << "gamma = " << gamma << " beta = " << beta;
            if (base == NEWMARK && correction == INCR_LIMIT)
                errorStream << " limit = " << limit;
            if (base == NEWMARK && correction == INCR_REDUCT)
                errorStream << " reduct = " << reduct;
            errorStream << "\n";
            return -1;
        }
    }
    if (dT <= 0.0) {
        errorStream << className << "::newStep() - error in variable\n";
        errorStream << "dT = " << dT << "\n";
        return -2;
    }
    // Collocation seeks equilibrium at t + theta dt, so its Newmark relations run over the longer
    // interval h; extrapolateToStepEnd later returns to dT.
    double h = base == COLLOCATION ? theta * dT : dT;
    c1 = 1.0;
    // c2 and c3 are the derivatives of velocity and acceleration with respect to displacement. For
    // gamma = 0.5, beta = 0.25 and h = 0.01 they are 200 and 40000.
    c2 = gamma / (h * beta);
    c3 = 1.0 / (h * beta * h);
    if (!haveVectors) {
        errorStream << className << "::newStep() - domainChange() failed or hasn't been called\n";
        return -3;
    }
    AnalysisModel *theModel = getAnalysisModel();
    // The history moves back from the oldest entry on; the other order would put the same vector
    // in both places. It also has to happen before Ut takes the new start of step.
    if (correction == FIXED_NUM_ITER) {
        Utm2 = Utm1;
        Utm1 = Ut;
    }
    Ut = U;
    Utdot = Udot;
    Utdotdot = Udotdot;
    // U is left at U_t, and velocity and acceleration follow from the Newmark relations for a zero
    // displacement increment. For gamma = 0.5 and beta = 0.25 the velocity becomes -Utdot and the
    // acceleration -Utdotdot - 4 Utdot / h. Both lines read the saved start-of-step vectors, so
    // neither depends on the other's result.
    Udot.addVector(1.0 - gamma / beta, Utdotdot, (1.0 - 0.5 * gamma / beta) * h);
    Udotdot.addVector(1.0 - 0.5 / beta, Utdot, -1.0 / (beta * h));
    // HHT hands the model values interpolated between the start and the end of the step, and Udot
    // and Udotdot themselves stay at the end of the step. No displacement is set, as U has not
    // changed.
    if (base == HHT_BASE) {
        Ualphadot = Utdot;
        Ualphadot.addVector(1.0 - alphaF, Udot, alphaF);
        Ualphadotdot = Utdotdot;
        Ualphadotdot.addVector(1.0 - alphaI, Udotdot, alphaI);
        theModel->setVel(Ualphadot);
        theModel->setAccel(Ualphadotdot);
    } else {
        theModel->setVel(Udot);
        theModel->setAccel(Udotdot);
    }
    double t = theModel->getCurrentDomainTime();
    double time = base == NEWMARK ? t + dT : (base == HHT_BASE ? t + alphaF * dT : t + theta * dT);
    // These schemes finish with the load at the new time and skip the updateDomain call below;
    // their first one comes in update().
    if (correction == FIXED_NUM_ITER || base == COLLOCATION) {
        theModel->applyLoadDomain(time);
        return 0;
    }
    if (theModel->updateDomain(time, dT) < 0) {
        errorStream << className << "::newStep() - failed to update the domain\n";
        return -4;
    }
    return 0;
}

int HybridSimulationScheme::update(const Vector &deltaU) {
    AnalysisModel *theModel = getAnalysisModel();
    // Return codes of the three families: the fixed-iteration schemes also need the test, and the
    // collocation schemes of the other two count one more.
    int shift = (correction == FIXED_NUM_ITER || base == COLLOCATION) ? 1 : 0;
    if (theModel == nullptr) {
        errorStream << "WARNING " << className << "::update() - no AnalysisModel set\n";
        return -1;
    }
    ConvergenceTest *theTest = getConvergenceTest();
    if (correction == FIXED_NUM_ITER && theTest == nullptr) {
        errorStream << "WARNING " << className << "::update() - no ConvergenceTest set\n";
        return -2;
    }
    if (!haveVectors) {
        errorStream << "WARNING " << className << "::update() - domainChange() failed or not called\n";
        return -2 - shift;
    }
    if (deltaU.Size() != U.Size()) {
        errorStream << "WARNING " << className << "::update() - Vectors of incompatible size "
                    << " expecting " << U.Size() << " obtained " << deltaU.Size() << "\n";
        return -3 - shift;
    }
    if (correction == FIXED_NUM_ITER) {
        // warnedTest keeps the message to one per object. The run goes on with another test, but x
        // then need not reach 1 at the last iteration.
        if (!warnedTest && dynamic_cast<CTestFixedNumIter *>(theTest) == nullptr) {
            errorStream << "WARNING " << className << "::update() - the interpolation follows the iteration"
                        << " count: use test FixedNumIter\n";
            warnedTest = true;
        }
        // The fraction of the iterations done sets the position on the polynomial: iteration 2 of
        // 5 gives x = 0.4, and the last one gives x = 1, where the target is U + deltaU itself.
        x = double(theTest->getIterationCount()) / double(theTest->getMaxIterations());
        // scaledDeltaU = L(x) through U + deltaU (1), Ut (0), Utm1 (-1), Utm2 (-2), minus U.
        scaledDeltaU = U;
        scaledDeltaU.addVector(1.0, deltaU, 1.0);  // T = U + deltaU
        // The weights sum to 1, so equal points give that same point back. Order 1 is x T + (1 -
        // x) Ut.
        if (polyOrder == 1) {
            scaledDeltaU.addVector(x, Ut, -(x - 1.0));
        } else if (polyOrder == 2) {
            // At x = 0.5 this gives a = -0.125, b = -0.75 and d = 0.375, that is 0.375 T + 0.75 Ut
            // - 0.125 Utm1.
            double a = (x - 1.0) * x * 0.5, b = (x - 1.0) * (x + 1.0), d = (x + 1.0) * x * 0.5;
            scaledDeltaU.addVector(d, Ut, -b);
            scaledDeltaU.addVector(1.0, Utm1, a);
        } else if (polyOrder == 3) {
            // At x = 0.5 the result is 0.3125 T + 0.9375 Ut - 0.3125 Utm1 + 0.0625 Utm2.
            double a = (x - 1.0) * x * (x + 1.0) / 6.0, b = (x - 1.0) * x * (x + 2.0) * 0.5;
            double c = (x - 1.0) * (x + 1.0) * (x + 2.0) * 0.5, d = (x + 1.0) * x * (x + 2.0) / 6.0;
            scaledDeltaU.addVector(d, Ut, -c);
            scaledDeltaU.addVector(1.0, Utm1, b);
            scaledDeltaU.addVector(1.0, Utm2, -a);
        } else {
            errorStream << "WARNING " << className << "::update() - polyOrder > 3 not supported\n";
            // The vector is set to U, so the subtraction below leaves a zero increment and the
            // response stays where it is.
            scaledDeltaU.Zero();
            scaledDeltaU.addVector(1.0, U, 1.0);
        }
        // Turns the interpolated position into an increment from the current U, so that all
        // corrections share the update below.
        scaledDeltaU.addVector(1.0, U, -1.0);
    } else if (correction == INCR_LIMIT) {
        // With limit = 0.1 and a norm of 0.4 the increment is multiplied by 0.25; its direction is
        // kept.
        double norm = deltaU.pNorm(normType);
        // A zero increment is applied as it is (no 0/0).
        if (norm <= limit || norm == 0.0)
            scaledDeltaU = deltaU;
        else
            scaledDeltaU.addVector(0.0, deltaU, limit / norm);
    } else {
        scaledDeltaU.addVector(0.0, deltaU, reduct);
    }
    // One increment goes into all three vectors, scaled by c1, c2 and c3, which keeps them on the
    // Newmark relations that newStep started from.
    U.addVector(1.0, scaledDeltaU, c1);
    Udot.addVector(1.0, scaledDeltaU, c2);
    Udotdot.addVector(1.0, scaledDeltaU, c3);
    if (base == HHT_BASE) {
        // The weighted vectors are formed afresh from the start and the end of the step at each
        // iteration; U, Udot and Udotdot must not be replaced by them, since commit needs the
        // end-of-step values.
        Ualpha = Ut;
        Ualpha.addVector(1.0 - alphaF, U, alphaF);
        Ualphadot = Utdot;
        Ualphadot.addVector(1.0 - alphaF, Udot, alphaF);
        Ualphadotdot = Utdotdot;
        Ualphadotdot.addVector(1.0 - alphaI, Udotdot, alphaI);
        theModel->setResponse(Ualpha, Ualphadot, Ualphadotdot);
    } else {
        theModel->setResponse(U, Udot, Udotdot);
    }
    if (theModel->updateDomain() < 0) {
        errorStream << className << "::update() - failed to update the domain\n";
        return -4 - shift;
    }
    return 0;
}

// From the collocation point t + theta dt to t + dt: linear acceleration, Newmark relations over dt.
void HybridSimulationScheme::extrapolateToStepEnd() {
    double dT = deltaT;
    Udotdot.addVector(1.0 / theta, Utdotdot, (theta - 1.0) / theta);
    Udot = Utdot;
    Udot.addVector(1.0, Utdotdot, (1.0 - gamma) * dT);
    Udot.addVector(1.0, Udotdot, gamma * dT);
    U = Ut;
    U.addVector(1.0, Utdot, dT);
    U.addVector(1.0, Utdotdot, (0.5 - beta) * dT * dT);
    U.addVector(1.0, Udotdot, beta * dT * dT);
}

// The time is moved to t + dt first and the elements are brought to the end-of-step response
// before the commit (on a numerical model the committed element states must match the nodes).
int HybridSimulationScheme::updateAndCommit(AnalysisModel &theModel, int failCode) {
    double t = theModel.getCurrentDomainTime();
    // Makes up the difference to the time used in newStep. HHT with alphaF = 0.5 and dt = 0.02
    // stopped at t + 0.01 and gains 0.01; collocation with theta = 1.5 went to t + 0.03 and goes
    // back by 0.01. Newmark is already at t + dt.
    if (base == HHT_BASE)
        theModel.setCurrentDomainTime(t + (1.0 - alphaF) * deltaT);
    else if (base == COLLOCATION)
        theModel.setCurrentDomainTime(t + (1.0 - theta) * deltaT);
    theModel.setResponse(U, Udot, Udotdot);
    if (theModel.updateDomain() < 0) {
        errorStream << className << "::commit() - failed to update the domain\n";
        return failCode;
    }
    return theModel.commitDomain();
}

// Solves once more and adds the whole solution, not an interpolated part of it, before the step is
// ended. Collocation reuses the matrix already in the system, while the other bases form it again
// with the tangent type last asked for.
int HybridSimulationScheme::commitFixedNumIter(AnalysisModel &theModel) {
    LinearSOE *theSOE = getLinearSOE();
    if (theSOE == nullptr) {
        errorStream << "WARNING " << className << "::commit() - no LinearSOE set\n";
        return -2;
    }
    // The codes count the stages that can fail: without a tangent stage the failed solve of
    // collocation is -3 instead of -4.
    int failSolve = -4;
    if (base != COLLOCATION) {
        if (this->formTangent(tangentFlag) < 0) {
            errorStream << "WARNING " << className << "::commit() - "
                        << "the Integrator failed in formTangent()\n";
            return -3;
        }
    } else {
        failSolve = -3;
    }
    if (theSOE->solve() < 0) {
        errorStream << "WARNING " << className << "::commit() - "
                    << "the LinearSysOfEqn failed in solve()\n";
        return failSolve;
    }
    const Vector &X = theSOE->getX();
    U.addVector(1.0, X, c1);
    Udot.addVector(1.0, X, c2);
    Udotdot.addVector(1.0, X, c3);
    // Must follow the correction above, because it starts from the final acceleration at the
    // collocation point.
    if (base == COLLOCATION)
        extrapolateToStepEnd();
    return updateAndCommit(theModel, -5);
}

int HybridSimulationScheme::commit() {
    AnalysisModel *theModel = getAnalysisModel();
    if (theModel == nullptr) {
        errorStream << "WARNING " << className << "::commit() - no AnalysisModel set\n";
        return -1;
    }
    if (correction == FIXED_NUM_ITER)
        return commitFixedNumIter(*theModel);
    // update() has already left a Newmark model at t + dt with the end-of-step response, so
    // nothing has to be moved.
    if (base == NEWMARK)
        return theModel->commitDomain();
    if (base == COLLOCATION)
        extrapolateToStepEnd();
    return updateAndCommit(*theModel, -2);
}

int HybridSimulationScheme::revertToLastStep() {
    if (haveVectors) {
        U = Ut;
        Udot = Utdot;
        Udotdot = Utdotdot;
        // Undoes the shift made by newStep. Utm2 can keep its value: the next newStep shifts again
        // and arrives at the same Ut, Utm1 and Utm2 as the abandoned attempt.
        if (correction == FIXED_NUM_ITER) {
            Ut = Utm1;
            Utm1 = Utm2;
        }
    }
    return 0;
}

// The record: the base scheme's parameters (Newmark gamma, beta; HHT alphaI, alphaF, beta, gamma;
// collocation theta, beta, gamma), the correction's (the polynomial order; the limit and its norm
// type; the reduction factor), then the Rayleigh factors, integers as doubles. The coefficients,
// the step size and the response vectors are formed again by domainChanged and newStep.
int HybridSimulationScheme::recordSize() const {
    const int baseCount = base == NEWMARK ? 2 : base == HHT_BASE ? 4 : 3;
    return baseCount + (correction == INCR_LIMIT ? 2 : 1) + 4;
}

// The order of the entries is a contract with recvSelf, which reads them back by position.
int HybridSimulationScheme::sendSelf(int commitTag, Channel &theChannel) {
    Vector data(recordSize());
    int k = 0;
    if (base == NEWMARK) {
        data(k++) = gamma;
        data(k++) = beta;
    } else if (base == HHT_BASE) {
        data(k++) = alphaI;
        data(k++) = alphaF;
        data(k++) = beta;
        data(k++) = gamma;
    } else {
        data(k++) = theta;
        data(k++) = beta;
        data(k++) = gamma;
    }
    if (correction == FIXED_NUM_ITER) {
        data(k++) = polyOrder;
    } else if (correction == INCR_LIMIT) {
        data(k++) = limit;
        data(k++) = normType;
    } else {
        data(k++) = reduct;
    }
    data(k++) = alphaM;
    data(k++) = betaK;
    data(k++) = betaKi;
    data(k++) = betaKc;
    if (theChannel.sendVector(getDbTag(), commitTag, data) < 0) {
        errorStream << "WARNING " << className
                    << (base == COLLOCATION ? "::sendSelf() - failed to send the data\n" : "::sendSelf() - could not send data\n");
        return -1;
    }
    return 0;
}

// A failed receive: the Newmark and HHT classes fall back to their standard parameters, the
// collocation classes keep theirs.
int HybridSimulationScheme::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    Vector data(recordSize());
    // the polynomial order or the norm type follows the scheme's own factors, and is an int
    const int intAt = (base == NEWMARK ? 2 : base == HHT_BASE ? 4 : 3) + (correction == INCR_LIMIT ? 1 : 0);
    int storedInt = 0;
    // No member is assigned until the record has arrived and its integer entry has been accepted,
    // so a bad record is not taken over in part. INCR_REDUCT stores no integer and skips that
    // test.
    if (theChannel.recvVector(getDbTag(), commitTag, data) >= 0 &&
        (correction == INCR_REDUCT || RecordChecks::storedInt(data, intAt, storedInt))) {
        int k = 0;
        if (base == NEWMARK) {
            gamma = data(k++);
            beta = data(k++);
        } else if (base == HHT_BASE) {
            alphaI = data(k++);
            alphaF = data(k++);
            beta = data(k++);
            gamma = data(k++);
        } else {
            theta = data(k++);
            beta = data(k++);
            gamma = data(k++);
        }
        if (correction == FIXED_NUM_ITER) {
            polyOrder = storedInt;
            // The value was taken from storedInt; the position still has to move past it to reach
            // the Rayleigh factors.
            k++;
        } else if (correction == INCR_LIMIT) {
            limit = data(k++);
            normType = storedInt;
            k++;
        } else {
            reduct = data(k++);
        }
        alphaM = data(k++);
        betaK = data(k++);
        betaKi = data(k++);
        betaKc = data(k++);
        return 0;
    }
    errorStream << "WARNING " << className << "::recvSelf() - could not receive data\n";
    if (base == NEWMARK) {
        gamma = 0.5;
        beta = 0.25;
    } else if (base == HHT_BASE) {
        alphaI = alphaF = correction == FIXED_NUM_ITER ? 0.5 : 1.0;
    }
    if (base != COLLOCATION) {
        if (correction == FIXED_NUM_ITER) {
            polyOrder = 2;
        } else if (correction == INCR_LIMIT) {
            limit = 0.1;
            normType = 2;
        } else {
            reduct = 1.0;
        }
    }
    return -1;
}

void HybridSimulationScheme::Print(TVL_Stream &s, int) {
    AnalysisModel *theModel = getAnalysisModel();
    if (theModel == nullptr) {
        s << className << " - no associated AnalysisModel\n";
        return;
    }
    double t = theModel->getCurrentDomainTime();
    if (base == NEWMARK) {
        s << className << " - currentTime: " << t << "  gamma: " << gamma << "  beta: " << beta;
        if (correction == FIXED_NUM_ITER)
            s << "\n  polyOrder: " << polyOrder << "\n";
        else if (correction == INCR_LIMIT)
            s << "  limit: " << limit << "  normType: " << normType << "\n";
        else
            s << "  reduct: " << reduct << "\n";
    } else {
        s << className << " - currentTime: " << t << "\n";
        if (base == HHT_BASE)
            s << "  alphaI: " << alphaI << "  alphaF: " << alphaF << "  beta: " << beta << "  gamma: " << gamma
              << "\n";
        else
            s << "  theta: " << theta << "\n";
        if (correction == FIXED_NUM_ITER)
            s << "  polyOrder: " << polyOrder << "\n";
        else if (correction == INCR_LIMIT)
            s << "  limit: " << limit << "  normType: " << normType << "\n";
        else
            s << "  reduct: " << reduct << "\n";
    }
    // These are the factors without the HHT weights, and they are zero until newStep has computed
    // them.
    s << "  c1: " << c1 << "  c2: " << c2 << "  c3: " << c3 << "\n";
    s << "  Rayleigh Damping - alphaM: " << alphaM << "  betaK: " << betaK << "  betaKi: " << betaKi
      << "  betaKc: " << betaKc << "\n";
}
