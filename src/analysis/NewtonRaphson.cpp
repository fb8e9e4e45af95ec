/*
 * Solves one equilibrium step by full Newton iteration: form the tangent, solve, update the model,
 * re-form the unbalance, test. The first unbalance is formed before the loop, since the first
 * solve needs a right-hand side. Each failing stage ends the step at once with a negative code,
 * and the code of the convergence test decides whether another pass follows.
 */
#include "analysis/NewtonRaphson.h"

#include "analysis/AnalysisModel.h"
#include "analysis/ConvergenceTest.h"
#include "analysis/integrator/IncrementalIntegrator.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "system_of_eqn/LinearSOE.h"
#include "channel/Channel.h"
#include "core/ID.h"

NewtonRaphson::NewtonRaphson(int theTangentToUse) : EquiSolnAlgo(2), tangent(theTangentToUse) {}

NewtonRaphson::NewtonRaphson(ConvergenceTest &, int theTangentToUse) : EquiSolnAlgo(2), tangent(theTangentToUse) {}

NewtonRaphson::~NewtonRaphson() = default;

int NewtonRaphson::solveCurrentStep() {
    IncrementalIntegrator *theIntegrator = getIncrementalIntegratorPtr();
    LinearSOE *theSOE = getLinearSOEptr();
    if (!linksAndTestSet("NewtonRaphson"))
        return -5;
    if (theIntegrator->formUnbalance() < 0) {
        errorStream << "WARNING NewtonRaphson::solveCurrentStep() -"
                    << "the Integrator failed in formUnbalance()\n";
        return -2;
    }
    // The test has to be attached to this algorithm and started before the first call of test() in
    // the loop.
    theTest->setEquiSolnAlgo(*this);
    if (theTest->start() < 0) {
        errorStream << "NewtonRaphson::solveCurrentStep() -"
                    << "the ConvergenceTest object failed in start()\n";
        return -3;
    }

    int result = -1;
    int count = 0;
    do {
        int code = tangent;
        // The mixed option is resolved anew on each pass: count 0 uses the initial tangent, and
        // counts 1, 2 and so on use the current one. Any other option is passed on unchanged.
        if (tangent == INITIAL_THEN_CURRENT_TANGENT)
            code = count == 0 ? INITIAL_TANGENT : CURRENT_TANGENT;
        if (theIntegrator->formTangent(code) < 0) {
            errorStream << "WARNING NewtonRaphson::solveCurrentStep() -"
                        << "the Integrator failed in formTangent()\n";
            return -1;
        }
        if (theSOE->solve() < 0) {
            errorStream << "WARNING NewtonRaphson::solveCurrentStep() -"
                        << "the LinearSysOfEqn failed in solve()\n";
            return -3;
        }
        if (theIntegrator->update(theSOE->getX()) < 0) {
            errorStream << "WARNING NewtonRaphson::solveCurrentStep() -"
                        << "the Integrator failed in update()\n";
            return -4;
        }
        if (theIntegrator->formUnbalance() < 0) {
            errorStream << "WARNING NewtonRaphson::solveCurrentStep() -"
                        << "the Integrator failed in formUnbalance()\n";
            return -2;
        }
        // The unbalance has just been re-formed, so the test sees the residual that belongs to the
        // updated state.
        result = theTest->test();
        // Recorded with a zero-based pass number; the increment also ends the initial-tangent pass
        // of the mixed option.
        this->record(count++);
    } while (result == -1);

    return stepResult("NewtonRaphson", result);
}

// Record: an ID of 1, the tangent option.
int NewtonRaphson::sendSelf(int commitTag, Channel &theChannel) {
    static ID data(1);
    data(0) = tangent;
    return theChannel.sendID(getDbTag(), commitTag, data);
}

int NewtonRaphson::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static ID data(1);
    int res = theChannel.recvID(getDbTag(), commitTag, data);
    // Returning here keeps the tangent option held before the failed receive.
    if (res < 0)
        return res;
    tangent = data(0);
    return 0;
}

void NewtonRaphson::Print(TVL_Stream &s, int flag) {
    if (flag == 0)
        s << "NewtonRaphson"
          << "\n";
}
