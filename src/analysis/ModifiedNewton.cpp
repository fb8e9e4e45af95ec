/*
 * Iterates a step to equilibrium with a tangent that is formed once, before the loop. Each pass
 * solves for a correction, updates the integrator, forms the new unbalance, records the iteration
 * and asks the convergence test whether to go on. The test must be linked and started before the
 * loop. The tangent option is the one value exchanged through a channel.
 */
#include "analysis/ModifiedNewton.h"

#include "analysis/AnalysisModel.h"
#include "analysis/ConvergenceTest.h"
#include "analysis/integrator/IncrementalIntegrator.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "system_of_eqn/LinearSOE.h"
#include "channel/Channel.h"
#include "core/ID.h"

ModifiedNewton::ModifiedNewton(int theTangentToUse) : EquiSolnAlgo(3), tangent(theTangentToUse) {}

ModifiedNewton::ModifiedNewton(ConvergenceTest &, int theTangentToUse)
    : EquiSolnAlgo(3), tangent(theTangentToUse) {}

ModifiedNewton::~ModifiedNewton() = default;

int ModifiedNewton::solveCurrentStep() {
    IncrementalIntegrator *theIntegrator = getIncrementalIntegratorPtr();
    LinearSOE *theSOE = getLinearSOEptr();
    // Has to come before the first use of the integrator, the system or the test.
    if (!linksAndTestSet("ModifiedNewton"))
        return -5;
    // The first solve needs the right-hand side at the start of the step; later passes use the one
    // formed at the end of the pass before.
    if (theIntegrator->formUnbalance() < 0) {
        errorStream << "WARNING ModifiedNewton::solveCurrentStep() -"
                    << "the Integrator failed in formUnbalance()\n";
        return -2;
    }
    if (theIntegrator->formTangent(tangent) < 0) {
        errorStream << "WARNING ModifiedNewton::solveCurrentStep() -"
                    << "the Integrator failed in formTangent()\n";
        return -1;
    }
    theTest->setEquiSolnAlgo(*this);
    if (theTest->start() < 0) {
        errorStream << "ModifiedNewton::solveCurrentStep() -"
                    << "the ConvergenceTest object failed in start()\n";
        return -3;
    }
    int result = -1;
    int count = 0;
    // A do loop, so at least one correction is made even if the step starts in equilibrium.
    do {
        if (theSOE->solve() < 0) {
            errorStream << "WARNING ModifiedNewton::solveCurrentStep() -"
                        << "the LinearSysOfEqn failed in solve()\n";
            return -3;
        }
        if (theIntegrator->update(theSOE->getX()) < 0) {
            errorStream << "WARNING ModifiedNewton::solveCurrentStep() -"
                        << "the Integrator failed in update()\n";
            return -4;
        }
        // Must follow update, so that the unbalance belongs to the corrected state; the matrix is
        // left alone.
        if (theIntegrator->formUnbalance() < 0) {
            errorStream << "WARNING ModifiedNewton::solveCurrentStep() -"
                        << "the Integrator failed in formUnbalance()\n";
            return -2;
        }
        this->record(count++);
        // A result of -1 asks for another pass; any other value ends the loop and goes to
        // stepResult.
        result = theTest->test();
    } while (result == -1);

    return stepResult("ModifiedNewton", result);
}

// Record: an ID of 1, the tangent option.
int ModifiedNewton::sendSelf(int commitTag, Channel &theChannel) {
    static ID data(1);
    // recvSelf reads the same single entry, so the two must keep the same layout.
    data(0) = tangent;
    return theChannel.sendID(getDbTag(), commitTag, data);
}

int ModifiedNewton::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static ID data(1);
    int res = theChannel.recvID(getDbTag(), commitTag, data);
    // On a failed receive the current tangent option is kept.
    if (res < 0)
        return res;
    tangent = data(0);
    return 0;
}

void ModifiedNewton::Print(TVL_Stream &s, int flag) {
    if (flag == 0)
        s << "ModifiedNewton";
}
