/*
 * Solves one step with two nested loops. The outer loop forms a tangent, solves and updates once;
 * the inner loop keeps solving with that tangent while correct(), supplied by the derived class,
 * improves each increment. The step's own test decides when the outer loop ends, and a copy of it,
 * together with numberLoops, limits the inner one. The work vectors are kept between steps and
 * rebuilt when the number of equations changes.
 */
#include "analysis/QuasiNewtonAlgo.h"

#include "analysis/AnalysisModel.h"
#include "analysis/ConvergenceTest.h"
#include "analysis/integrator/IncrementalIntegrator.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "system_of_eqn/LinearSOE.h"

// The inner loop stores increments up to index max(numberLoops, 1) + 1, since it runs at least
// once. With numberLoops 0 it writes s[2], which needs the size of 3 given here.
QuasiNewtonAlgo::QuasiNewtonAlgo(int classTag, const char *theName, const char *theCopyFailure,
                                 int theTangentToUse, int n)
    : EquiSolnAlgo(classTag), name(theName), copyFailure(theCopyFailure), tangent(theTangentToUse),
      numberLoops(n < 0 ? 0 : n), s(numberLoops + 3, nullptr), z(numberLoops + 3, nullptr) {}

QuasiNewtonAlgo::QuasiNewtonAlgo(int classTag, const char *theName, const char *theCopyFailure,
                                 ConvergenceTest &theT, int theTangentToUse, int n)
    : QuasiNewtonAlgo(classTag, theName, theCopyFailure, theTangentToUse, n) {
    // The step's test is only referenced, while the copy belongs to this object and is deleted in
    // the destructor.
    theTest = &theT;
    localTest = theT.getCopy(numberLoops);
}

QuasiNewtonAlgo::~QuasiNewtonAlgo() {
    freeVectors();
    delete localTest;
}

// Leaves the pointers dangling, so a caller other than the destructor must null or replace all of
// them at once, as solveCurrentStep() does.
void QuasiNewtonAlgo::freeVectors() {
    for (Vector *v : s)
        delete v;
    for (Vector *v : z)
        delete v;
    delete residOld;
    delete residNew;
    delete du;
    delete temp;
}

void QuasiNewtonAlgo::warnSolveFailed() const {
    errorStream << "WARNING " << name << "::solveCurrentStep() -"
                << "the LinearSysOfEqn failed in solve()\n";
}

int QuasiNewtonAlgo::setLinks(AnalysisModel &theModel, IncrementalIntegrator &theIntegrator,
                              LinearSOE &theSOE, ConvergenceTest *theT) {
    return EquiSolnAlgo::setLinks(theModel, theIntegrator, theSOE, theT);
}

// The step's test ends the step; a copy limited to count iterations ends the inner loop.
int QuasiNewtonAlgo::setConvergenceTest(ConvergenceTest *newTest) {
    // Clearing the test with null is accepted here, and solveCurrentStep() then refuses to run
    // with -5.
    theTest = newTest;
    if (theTest == nullptr)
        return 0;
    delete localTest;
    localTest = theTest->getCopy(numberLoops);
    if (localTest == nullptr) {
        errorStream << copyFailure << "\n";
        return -1;
    }
    return 0;
}

// Failures return -1 for the tangent, -2 for the unbalance, -3 for a solve or the test's start, -4
// for an update and -5 for missing links or tests. From a test, however, -1 means not converged
// yet, so the loops go on.
int QuasiNewtonAlgo::solveCurrentStep() {
    AnalysisModel *theAnaModel = getAnalysisModelPtr();
    IncrementalIntegrator *theIntegrator = getIncrementalIntegratorPtr();
    LinearSOE *theSOE = getLinearSOEptr();
    if (theAnaModel == nullptr || theIntegrator == nullptr || theSOE == nullptr || theTest == nullptr ||
        localTest == nullptr) {
        errorStream << "WARNING " << name << "::solveCurrentStep() - setLinks() has"
                    << " not been called - or no ConvergenceTest has been set\n";
        return -5;
    }
    theTest->setEquiSolnAlgo(*this);
    if (theTest->start() < 0) {
        errorStream << name << "::solveCurrentStep() -"
                    << "the ConvergenceTest object failed in start()\n";
        return -3;
    }
    localTest->setEquiSolnAlgo(*this);

    int result = -1;
    int count = 0;
    do {
        if (theIntegrator->formTangent(tangent) < 0) {
            errorStream << "WARNING " << name << "::solveCurrentStep() -"
                        << "the Integrator failed in formTangent()\n";
            return -1;
        }
        // An unbalance that cannot be formed leaves no valid state to iterate on: the step fails.
        if (theIntegrator->formUnbalance() < 0) {
            errorStream << "WARNING " << name << "::solveCurrentStep() -"
                        << "the Integrator failed in formUnbalance()\n";
            return -2;
        }
        if (theSOE->solve() < 0) {
            warnSolveFailed();
            return -3;
        }
        if (theIntegrator->update(theSOE->getX()) < 0) {
            errorStream << "WARNING " << name << "::solveCurrentStep() -"
                        << "the Integrator failed in update()\n";
            return -4;
        }
        int numEqns = theSOE->getNumEqn();
        // temp also serves as the size marker: when it is null or of another length, all work
        // vectors are discarded and the entries of s and z are created again on demand.
        if (temp == nullptr || temp->Size() != numEqns) {
            freeVectors();
            for (auto &v : s)
                v = nullptr;
            for (auto &v : z)
                v = nullptr;
            temp = new Vector(numEqns);
            residOld = new Vector(numEqns);
            residNew = new Vector(numEqns);
            du = new Vector(numEqns);
        }
        // The first increment and the negated unbalance it was solved from must be copied now,
        // because the next formUnbalance() and solve() replace B and X.
        if (s[1] == nullptr)
            s[1] = new Vector(numEqns);
        *s[1] = theSOE->getX();
        *residOld = theSOE->getB();
        *residOld *= -1.0;
        if (theIntegrator->formUnbalance() < 0) {
            errorStream << "WARNING " << name << "::solveCurrentStep() -"
                        << "the Integrator failed in formUnbalance()\n";
            return -2;
        }
        // The inner test restarts for each tangent, so its count covers only the iterations made
        // with this one.
        localTest->start();
        int nIter = 1;
        int localResult = -1;
        do {
            *residNew = theSOE->getB();
            *residNew *= -1.0;
            // No tangent was formed since the last solve, only a new right-hand side, so this
            // gives the uncorrected increment for the new unbalance.
            if (theSOE->solve() < 0) {
                warnSolveFailed();
                return -3;
            }
            *du = theSOE->getX();
            // At level nIter, s[nIter] holds the previous increment, and residOld and residNew
            // hold the last two negated unbalances; correct() changes du in place.
            correct(*du, nIter);
            if (theIntegrator->update(*du) < 0) {
                errorStream << "WARNING " << name << "::solveCurrentStep() -"
                            << "the Integrator failed in update()\n";
                return -4;
            }
            // Raised before storing, so the increment just applied is the previous one, s[m], at
            // the next level. The first pass corrects at level 1 and stores into s[2].
            nIter++;
            if (s[nIter] == nullptr)
                s[nIter] = new Vector(numEqns);
            *s[nIter] = *du;
            *residOld = *residNew;
            // Refreshes B for the next inner pass and for both tests, which should judge the state
            // after the update.
            if (theIntegrator->formUnbalance() < 0) {
                errorStream << "WARNING " << name << "::solveCurrentStep() -"
                            << "the Integrator failed in formUnbalance()\n";
                return -2;
            }
            localResult = localTest->test();
        } while (localResult == -1 && nIter <= numberLoops);

        // Reached whether the inner loop converged or ran out of updates; if the step is still not
        // converged, a new tangent is formed.
        result = theTest->test();
        this->record(count++);
    } while (result == -1);

    return stepResult(name, result);
}

// Transfer over a channel is not supported, so both directions report failure.
int QuasiNewtonAlgo::sendSelf(int, Channel &) { return -1; }

int QuasiNewtonAlgo::recvSelf(int, Channel &, FEM_ObjectBroker &) { return -1; }

void QuasiNewtonAlgo::Print(TVL_Stream &str, int flag) {
    if (flag == 0) {
        str << name << "\n";
        str << "  Number of Iterations = " << numberLoops << "\n";
    }
}
