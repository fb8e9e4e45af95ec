#include "analysis/BFGS.h"

#include <cmath>

#include "analysis/AnalysisModel.h"
#include "analysis/ConvergenceTest.h"
#include "analysis/integrator/IncrementalIntegrator.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "system_of_eqn/LinearSOE.h"

BFGS::BFGS(int theTangentToUse, int n)
    : EquiSolnAlgo(5), tangent(theTangentToUse), numberLoops(n < 0 ? 0 : n), s(numberLoops + 3, nullptr),
      z(numberLoops + 3, nullptr), rdotz(numberLoops + 3, 0.0), sdotr(numberLoops + 3, 0.0) {}

BFGS::BFGS(ConvergenceTest &theT, int theTangentToUse, int n) : BFGS(theTangentToUse, n) {
    theTest = &theT;
    localTest = theT.getCopy(numberLoops);
}

BFGS::~BFGS() {
    freeVectors();
    delete localTest;
}

void BFGS::freeVectors() {
    for (Vector *v : s)
        delete v;
    for (Vector *v : z)
        delete v;
    delete residOld;
    delete residNew;
    delete du;
    delete temp;
    delete b;
}

int BFGS::setLinks(AnalysisModel &theModel, IncrementalIntegrator &theIntegrator, LinearSOE &theSOE,
                    ConvergenceTest *theT) {
    return EquiSolnAlgo::setLinks(theModel, theIntegrator, theSOE, theT);
}

// The step's test ends the step; a copy limited to count iterations ends the inner loop.
int BFGS::setConvergenceTest(ConvergenceTest *newTest) {
    theTest = newTest;
    if (theTest == nullptr)
        return 0;
    delete localTest;
    localTest = theTest->getCopy(numberLoops);
    if (localTest == nullptr) {
        errorStream << "BFGS::setConvergenceTest() - could not get copy for local test\n";
        return -1;
    }
    return 0;
}

int BFGS::solveCurrentStep() {
    AnalysisModel *theAnaModel = getAnalysisModelPtr();
    IncrementalIntegrator *theIntegrator = getIncrementalIntegratorPtr();
    LinearSOE *theSOE = getLinearSOEptr();
    if (theAnaModel == nullptr || theIntegrator == nullptr || theSOE == nullptr || theTest == nullptr ||
        localTest == nullptr) {
        errorStream << "WARNING BFGS::solveCurrentStep() - setLinks() has"
                    << " not been called - or no ConvergenceTest has been set\n";
        return -5;
    }
    theTest->setEquiSolnAlgo(*this);
    if (theTest->start() < 0) {
        errorStream << "BFGS::solveCurrentStep() -"
                    << "the ConvergenceTest object failed in start()\n";
        return -3;
    }
    localTest->setEquiSolnAlgo(*this);

    int result = -1;
    int count = 0;
    do {
        if (theIntegrator->formTangent(tangent) < 0) {
            errorStream << "WARNING BFGS::solveCurrentStep() -"
                        << "the Integrator failed in formTangent()\n";
            return -1;
        }
        // An unbalance that cannot be formed leaves no valid state to iterate on: the step fails.
        if (theIntegrator->formUnbalance() < 0) {
            errorStream << "WARNING BFGS::solveCurrentStep() -"
                        << "the Integrator failed in formUnbalance()\n";
            return -2;
        }
        if (theSOE->solve() < 0) {
            errorStream << "WARNING BFGS::solveCurrentStep() -"
                        << "the LinearSysOfEqn failed in solve()\n";
            return -3;
        }
        if (theIntegrator->update(theSOE->getX()) < 0) {
            errorStream << "WARNING BFGS::solveCurrentStep() -"
                        << "the Integrator failed in update()\n";
            return -4;
        }
        int numEqns = theSOE->getNumEqn();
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
            b = new Vector(numEqns);
        }
        if (s[1] == nullptr)
            s[1] = new Vector(numEqns);
        *s[1] = theSOE->getX();
        *residOld = theSOE->getB();
        *residOld *= -1.0;
        if (theIntegrator->formUnbalance() < 0) {
            errorStream << "WARNING BFGS::solveCurrentStep() -"
                        << "the Integrator failed in formUnbalance()\n";
            return -2;
        }
        localTest->start();
        int nIter = 1;
        int localResult = -1;
        do {
            *residNew = theSOE->getB();
            *residNew *= -1.0;
            if (theSOE->solve() < 0) {
                errorStream << "WARNING BFGS::solveCurrentStep() -"
                            << "the LinearSysOfEqn failed in solve()\n";
                return -3;
            }
            *b = theSOE->getB();
            *du = theSOE->getX();
            correct(*du, nIter);
            if (theIntegrator->update(*du) < 0) {
                errorStream << "WARNING BFGS::solveCurrentStep() -"
                            << "the Integrator failed in update()\n";
                return -4;
            }
            nIter++;
            if (s[nIter] == nullptr)
                s[nIter] = new Vector(numEqns);
            *s[nIter] = *du;
            *residOld = *residNew;
            if (theIntegrator->formUnbalance() < 0) {
                errorStream << "WARNING BFGS::solveCurrentStep() -"
                            << "the Integrator failed in formUnbalance()\n";
                return -2;
            }
            localResult = localTest->test();
        } while (localResult == -1 && nIter <= numberLoops);

        result = theTest->test();
        this->record(count++);
    } while (result == -1);

    if (result == -2) {
        errorStream << "BFGS::solveCurrentStep() -"
                    << "the ConvergenceTest object failed in test()\n";
        return -3;
    }
    return result;
}

// BFGS update at level m (Matthies and Strang 1979): the inverse tangent applied to the unbalance
// is corrected by the stored pairs (s_i, z_i) with z_i = K0^-1 (r_i - r_{i-1}).
void BFGS::correct(Vector &dU, int nBFGS) {
    LinearSOE *theSOE = getLinearSOEptr();
    const double eps = 1.0e-16;
    *temp = *residNew;
    *temp -= *residOld;
    theSOE->setB(*temp, 1.0);
    if (theSOE->solve() < 0)
        errorStream << "WARNING BFGS::solveCurrentStep() -"
                    << "the LinearSysOfEqn failed in solve()\n";
    if (z[nBFGS] == nullptr)
        z[nBFGS] = new Vector(theSOE->getNumEqn());
    *z[nBFGS] = theSOE->getX();
    const Vector &B = theSOE->getB();
    for (int i = 1; i <= nBFGS - 1; i++) {
        if (sdotr[i] < eps)
            break;
        double fact1 = 1.0 + rdotz[i] / sdotr[i];
        fact1 /= sdotr[i];
        double pdotb = s[i]->dot(B);
        z[nBFGS]->addVector(1.0, *s[i], fact1 * pdotb);
        double bdotz = z[i]->dot(B);
        z[nBFGS]->addVector(1.0, *s[i], -bdotz / sdotr[i]);
        z[nBFGS]->addVector(1.0, *z[i], -pdotb / sdotr[i]);
    }
    *temp = *residNew;
    *temp -= *residOld;
    sdotr[nBFGS] = s[nBFGS]->dot(*temp);
    rdotz[nBFGS] = z[nBFGS]->dot(*temp);
    for (int i = 1; i <= nBFGS; i++) {
        if (sdotr[i] < eps)
            break;
        double fact1 = 1.0 + rdotz[i] / sdotr[i];
        fact1 /= sdotr[i];
        double sdotb = s[i]->dot(*b);
        double zdotb = z[i]->dot(*b);
        dU.addVector(1.0, *s[i], fact1 * sdotb);
        dU.addVector(1.0, *s[i], -zdotb / sdotr[i]);
        dU.addVector(1.0, *z[i], -sdotb / sdotr[i]);
    }
}

int BFGS::sendSelf(int, Channel &) { return -1; }

int BFGS::recvSelf(int, Channel &, FEM_ObjectBroker &) { return -1; }

void BFGS::Print(TVL_Stream &str, int flag) {
    if (flag == 0) {
        str << "BFGS"
            << "\n";
        str << "  Number of Iterations = " << numberLoops << "\n";
    }
}
