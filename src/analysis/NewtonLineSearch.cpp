/*
 * Solves one equilibrium step by Newton iteration, with an optional line search adjusting each
 * correction. Every pass forms the tangent, solves for dU, updates the model, re-forms the
 * unbalance and then hands two scalar products of dU with the residual to the search. The
 * integrator and the line search work on the same linear system, so the right-hand side read after
 * formUnbalance() is the new residual. Passes repeat for as long as the convergence test answers
 * -1. Sending and receiving move the line search, with its class tag ahead of it so that the
 * receiver can build a matching object.
 */
#include "analysis/NewtonLineSearch.h"

#include "analysis/AnalysisModel.h"
#include "analysis/ConvergenceTest.h"
#include "analysis/LineSearch.h"
#include "analysis/integrator/IncrementalIntegrator.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "system_of_eqn/LinearSOE.h"
#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/ID.h"

NewtonLineSearch::NewtonLineSearch() : EquiSolnAlgo(8) {}

// Takes ownership of theSearch, which the destructor deletes, while the test is only held by
// address. A null search is accepted and gives plain Newton steps.
NewtonLineSearch::NewtonLineSearch(ConvergenceTest &theT, LineSearch *theSearch)
    : EquiSolnAlgo(8), theLineSearch(theSearch) {
    theTest = &theT;
}

NewtonLineSearch::~NewtonLineSearch() { delete theLineSearch; }

int NewtonLineSearch::setConvergenceTest(ConvergenceTest *newTest) {
    theTest = newTest;
    return 0;
}

ConvergenceTest *NewtonLineSearch::getConvergenceTest() { return theTest; }

// Newton with s = -dU . R(u + eta dU) driven toward 0 by the line search. A search that fails
// ends the step: the state it left is not a Newton iterate.
int NewtonLineSearch::solveCurrentStep() {
    IncrementalIntegrator *theIntegrator = getIncrementalIntegratorPtr();
    LinearSOE *theSOE = getLinearSOEptr();
    // The integrator and system pointers fetched above are not dereferenced until this check has
    // passed.
    if (!linksAndTestSet("NewtonLineSearch"))
        return -5;
    // The search is given the system once per step, before any iteration calls search().
    if (theLineSearch != nullptr)
        theLineSearch->newStep(*theSOE);
    theTest->setEquiSolnAlgo(*this);
    if (theTest->start() < 0) {
        errorStream << "NewtonLineSearch::solveCurrentStep() -"
                    << "the ConvergenceTest object failed in start()\n";
        return -3;
    }
    if (theIntegrator->formUnbalance() < 0) {
        errorStream << "WARNING NewtonLineSearch::solveCurrentStep() -"
                    << "the Integrator failed in formUnbalance()\n";
        return -2;
    }
    int result = -1;
    do {
        if (theIntegrator->formTangent(0) < 0) {
            errorStream << "WARNING NewtonLineSearch::solveCurrentStep() -"
                        << "the Integrator failed in formTangent()\n";
            return -1;
        }
        if (theSOE->solve() < 0) {
            errorStream << "WARNING NewtonLineSearch::solveCurrentStep() -"
                        << "the LinearSysOfEqn failed in solve()\n";
            return -3;
        }
        const Vector &dU = theSOE->getX();
        const Vector &Resid0 = theSOE->getB();
        // Must be computed before update() and formUnbalance(), because the right-hand side is
        // re-formed there. With dU = (1, 2) and a residual of (3, 1), s0 = -(3 + 2) = -5; if the
        // new residual is (1, 0), s below becomes -1.
        double s0 = -(dU.dot(Resid0));
        if (theIntegrator->update(theSOE->getX()) < 0) {
            errorStream << "WARNING NewtonLineSearch::solveCurrentStep() -"
                        << "the Integrator failed in update()\n";
            return -4;
        }
        if (theIntegrator->formUnbalance() < 0) {
            errorStream << "WARNING NewtonLineSearch::solveCurrentStep() -"
                        << "the Integrator failed in formUnbalance()\n";
            return -2;
        }
        const Vector &Resid = theSOE->getB();
        double s = -(dU.dot(Resid));
        // By now the full correction has been applied, so the search starts from the updated state
        // and compares s with s0.
        if (theLineSearch != nullptr && theLineSearch->search(s0, s, *theSOE, *theIntegrator) < 0) {
            errorStream << "WARNING NewtonLineSearch::solveCurrentStep() -"
                        << "the LineSearch failed in search()\n";
            return -3;
        }
        this->record(0);
        // Tested after the search, so the verdict concerns the adjusted state. Only -1 asks for
        // another pass; a positive iteration count or another negative code leaves the loop.
        result = theTest->test();
    } while (result == -1);

    return stepResult("NewtonLineSearch", result);
}

// Record: an ID of 1 (the line search's class tag) under database tag 0, then the line search's own.
int NewtonLineSearch::sendSelf(int commitTag, Channel &theChannel) {
    static ID data(1);
    if (theLineSearch == nullptr) {
        errorStream << "NewtonLineSearch::sendSelf(int cTag, Channel &theChannel)   - failed to send date\n";
        return -1;
    }
    // The tag goes first because recvSelf() needs it to choose the object that will read the
    // second message.
    data(0) = theLineSearch->getClassTag();
    if (theChannel.sendID(0, commitTag, data) < 0) {
        errorStream << "NewtonLineSearch::sendSelf(int cTag, Channel &theChannel)   - failed to send date\n";
        return -1;
    }
    if (theLineSearch->sendSelf(commitTag, theChannel) < 0) {
        errorStream << "NewtonLineSearch::sendSelf(int cTag, Channel &theChannel)   - failed to send line search\n";
        return -1;
    }
    return 0;
}

int NewtonLineSearch::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static ID data(1);
    if (theChannel.recvID(0, commitTag, data) < 0) {
        errorStream << "NewtonLineSearch::recvSelf(int cTag, Channel &theChannel) - failed to recv data\n";
        return -1;
    }
    // A search of the same class is kept and simply refilled. Otherwise the old one is deleted and
    // replaced through the broker; if the broker has none, the pointer stays null and the receive
    // fails.
    if (theLineSearch == nullptr || theLineSearch->getClassTag() != data(0)) {
        delete theLineSearch;
        theLineSearch = theBroker.getLineSearch(data(0));
        if (theLineSearch == nullptr) {
            errorStream << "NewtonLineSearch::recvSelf(int cTag, Channel &theChannel) - failed to obtain a LineSerach "
                           "object\n";
            return -1;
        }
    }
    if (theLineSearch->recvSelf(commitTag, theChannel, theBroker) < 0) {
        errorStream << "NewtonLineSearch::recvSelf(int cTag, Channel &theChannel) - failed to recv the LineSerach "
                       "object\n";
        return -1;
    }
    return 0;
}

void NewtonLineSearch::Print(TVL_Stream &s, int flag) {
    if (flag == 0)
        s << "NewtonLineSearch\n";
    if (theLineSearch != nullptr)
        theLineSearch->Print(s, flag);
}
