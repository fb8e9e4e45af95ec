/*
 * Solves one step by Newton-type iteration with a tangent formed once at the start, passing each
 * solution through an optional accelerator before the integrator applies it. The unbalance and the
 * tangent are formed first, then the loop solves, accelerates, updates, forms the new unbalance
 * and tests until the test stops asking for more. The accelerator may also have the tangent formed
 * again between iterations. The send and receive methods carry the tangent option and the
 * accelerator, but not the test or the counters.
 */
#include "analysis/AcceleratedNewton.h"

#include "analysis/Accelerator.h"
#include "analysis/AnalysisModel.h"
#include "analysis/ConvergenceTest.h"
#include "analysis/integrator/IncrementalIntegrator.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "system_of_eqn/LinearSOE.h"
#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/ID.h"

AcceleratedNewton::AcceleratedNewton(int tangent) : EquiSolnAlgo(11), theTangent(tangent) {}

// The object takes over the accelerator and deletes it in its destructor, so it must come from new
// and not be shared. The test is only pointed to and must outlive its use here.
AcceleratedNewton::AcceleratedNewton(ConvergenceTest &theT, Accelerator *theAccel, int tangent)
    : EquiSolnAlgo(11), theTangent(tangent), theAccelerator(theAccel) {
    theTest = &theT;
}

AcceleratedNewton::~AcceleratedNewton() {
    delete vAccel;
    delete theAccelerator;
}

int AcceleratedNewton::setConvergenceTest(ConvergenceTest *newTest) {
    theTest = newTest;
    return 0;
}

ConvergenceTest *AcceleratedNewton::getConvergenceTest() { return theTest; }

int AcceleratedNewton::getNumFactorizations() { return numFactorizations; }

int AcceleratedNewton::getNumIterations() { return numIterations; }

// Returns the test's own result when the loop ends normally. Failures give -5 for missing links or
// test, -2 for the unbalance, -1 for the tangent or the accelerator, -3 for the solver or the
// test, and -4 for the integrator's update.
int AcceleratedNewton::solveCurrentStep() {
    IncrementalIntegrator *theIntegrator = getIncrementalIntegratorPtr();
    LinearSOE *theSOE = getLinearSOEptr();
    if (!linksAndTestSet("AcceleratedNewton"))
        return -5;
    if (theAccelerator != nullptr)
        theAccelerator->newStep(*theSOE);

    int numEqns = theSOE->getNumEqn();
    // The work vector is kept between steps and replaced only when the number of equations
    // changes, for example after the model has been renumbered.
    if (vAccel == nullptr || vAccel->Size() != numEqns) {
        delete vAccel;
        vAccel = new Vector(numEqns);
    }
    if (theIntegrator->formUnbalance() < 0) {
        errorStream << "WARNING AcceleratedNewton::solveCurrentStep() -"
                    << "the Integrator failed in formUnbalance()\n";
        return -2;
    }
    if (theIntegrator->formTangent(theTangent) < 0) {
        errorStream << "WARNING AcceleratedNewton::solveCurrentStep() -"
                    << "the Integrator failed in formTangent()\n";
        return -1;
    }
    // Both counters run on over all steps of this object; a step does not set them back to zero.
    numFactorizations++;
    // The test is given this algorithm before start(), so that it can reach the algorithm's linked
    // objects.
    theTest->setEquiSolnAlgo(*this);
    if (theTest->start() < 0) {
        errorStream << "AcceleratedNewton::solveCurrentStep() -"
                    << "the ConvergenceTest object failed in start()\n";
        return -3;
    }

    int result = -1;
    // k numbers the iterations passed to record(), starting at 1 in every step.
    int k = 1;
    do {
        if (theSOE->solve() < 0) {
            errorStream << "WARNING AcceleratedNewton::solveCurrentStep() -"
                        << "the LinearSysOfEqn failed in solve()\n";
            return -3;
        }
        *vAccel = theSOE->getX();
        // The accelerator changes the copy in vAccel, and that copy, not the solver's own X, goes
        // to the integrator.
        if (theAccelerator != nullptr && theAccelerator->accelerate(*vAccel, *theSOE, *theIntegrator) < 0) {
            errorStream << "WARNING AcceleratedNewton::solveCurrentStep() -"
                        << "the Accelerator failed in accelerate()\n";
            return -1;
        }
        if (theIntegrator->update(*vAccel) < 0) {
            errorStream << "WARNING AcceleratedNewton::solveCurrentStep() -"
                        << "the Integrator failed in update()\n";
            return -4;
        }
        // The unbalance must be formed after the update: both the test and the next solve need the
        // residual of the new state.
        if (theIntegrator->formUnbalance() < 0) {
            errorStream << "WARNING AcceleratedNewton::solveCurrentStep() -"
                        << "the Integrator failed in formUnbalance()\n";
            return -2;
        }
        numIterations++;
        result = theTest->test();
        // A result of -1 means another iteration is wanted. Only then may the accelerator renew
        // the tangent, so a step that has just converged does not pay for one it would not use.
        if (result == -1 && theAccelerator != nullptr) {
            int u = theAccelerator->updateTangent(*theIntegrator);
            if (u < 0) {
                errorStream << "WARNING AcceleratedNewton::solveCurrentStep() -"
                            << "the Accelerator failed in updateTangent()\n";
                return -1;
            }
            if (u > 0)
                numFactorizations++;
        }
        this->record(k++);
    } while (result == -1);

    // The test's failure code -2 is turned into -3, because -2 from this method already means a
    // failed unbalance.
    if (result == -2) {
        errorStream << "AcceleratedNewton::solveCurrentStep() -"
                    << "The ConvergenceTest object failed in test()\n";
        return -3;
    }
    return result;
}

// Record: an ID of 2 (the tangent option, the accelerator's class tag or -1) under database tag 0,
// then the accelerator's own.
int AcceleratedNewton::sendSelf(int commitTag, Channel &theChannel) {
    static ID data(2);
    data(0) = theTangent;
    data(1) = theAccelerator != nullptr ? theAccelerator->getClassTag() : -1;
    if (theChannel.sendID(0, commitTag, data) < 0) {
        errorStream << "AcceleratedNewton::sendSelf() - failed to send data\n";
        return -1;
    }
    // The accelerator's record follows the ID, and recvSelf reads in the same order; the class tag
    // has to arrive first because it selects the object to build.
    if (theAccelerator != nullptr && theAccelerator->sendSelf(commitTag, theChannel) < 0) {
        errorStream << "AcceleratedNewton::sendSelf() - failed to send accelerator\n";
        return -1;
    }
    return 0;
}

int AcceleratedNewton::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static ID data(2);
    if (theChannel.recvID(0, commitTag, data) < 0) {
        errorStream << "AcceleratedNewton::recvSelf() - failed to recv data\n";
        return -1;
    }
    theTangent = data(0);
    if (data(1) == -1)
        return 0;
    // The old accelerator is dropped and the broker supplies an empty one of the sent class, which
    // then reads its own settings from the channel.
    delete theAccelerator;
    theAccelerator = theBroker.getAccelerator(data(1));
    if (theAccelerator == nullptr) {
        errorStream << "AcceleratedNewton::recvSelf() - no acccelerator of classTag " << data(1) << " exists\n";
        return -1;
    }
    if (theAccelerator->recvSelf(commitTag, theChannel, theBroker) < 0) {
        errorStream << "AcceleratedNewton::recvSelf() - accelerator failed to recvSelf\n";
        return -1;
    }
    return 0;
}

void AcceleratedNewton::Print(TVL_Stream &s, int flag) {
    s << "AcceleratedNewton"
      << "\n";
    // The system of equations may not be linked yet when the object is printed; the count is then
    // shown as 0.
    LinearSOE *theSOE = getLinearSOEptr();
    s << "\tNumber of equations: " << (theSOE != nullptr ? theSOE->getNumEqn() : 0) << "\n";
    if (theAccelerator != nullptr)
        theAccelerator->Print(s, flag);
    else
        s << "\tNo accelerator --> Modified Newton"
          << "\n";
}
