#include "analysis/BisectionLineSearch.h"

#include <cmath>

#include "analysis/integrator/IncrementalIntegrator.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "system_of_eqn/LinearSOE.h"

BisectionLineSearch::BisectionLineSearch(double tol, int mIter, double mnEta, double mxEta, int pFlag)
    : LineSearch(2), tolerance(tol), maxIter(mIter), minEta(mnEta), maxEta(mxEta), printFlag(pFlag) {}

BisectionLineSearch::~BisectionLineSearch() { delete x; }

int BisectionLineSearch::newStep(LinearSOE &theSOE) {
    // A copy: the integrator's update writes each partial increment back into the solution.
    const Vector dU(theSOE.getX());
    if (x == nullptr || x->Size() != dU.Size()) {
        delete x;
        x = new Vector(dU);
    }
    return 0;
}

int BisectionLineSearch::sendSelf(int, Channel &) { return 0; }

int BisectionLineSearch::recvSelf(int, Channel &, FEM_ObjectBroker &) { return 0; }

// Applies (eta - etaApplied) dU and measures s = -dU . R and r = |s / s0|; 0, -1 or -2.
static int trialBisectionLineSearch(Vector &x, const Vector &dU, double eta, double etaApplied, LinearSOE &theSOE,
                      IncrementalIntegrator &theIntegrator, double s0, double &s, double &r) {
    x = dU;
    x *= eta - etaApplied;
    if (theIntegrator.update(x) < 0) {
        errorStream << "WARNING BisectionLineSearch::search() -"
                    << "the Integrator failed in update()\n";
        return -1;
    }
    if (theIntegrator.formUnbalance() < 0) {
        errorStream << "WARNING BisectionLineSearch::search() -"
                    << "the Integrator failed in formUnbalance()\n";
        return -2;
    }
    s = -(dU.dot(theSOE.getB()));
    r = std::fabs(s / s0);
    return 0;
}

int BisectionLineSearch::search(double s0, double s1, LinearSOE &theSOE, IncrementalIntegrator &theIntegrator) {
    double r0 = 0.0;
    if (s0 != 0.0)
        r0 = std::fabs(s1 / s0);
    if (r0 <= tolerance)
        return 0;
    if (s1 == s0)
        return 0;
    // A copy: the integrator's update writes each partial increment back into the solution.
    const Vector dU(theSOE.getX());
    if (x == nullptr || x->Size() != dU.Size())
        newStep(theSOE);
    if (printFlag == 0)
        errorStream << "Bisection Line Search - initial: "
                    << "     eta(0) : " << 1.0 << " , Ratio |sj/s0| = " << r0 << "\n";

    double etaU = 1.0, etaL = 0.0, sU = s1, sL = s0, r = r0, etaApplied = 1.0;
    double s;
    // Bracket the root of s(eta) by doubling eta.
    int bracket = 0;
    while (sU * s0 > 0.0 && etaU < maxEta) {
        etaU *= 2.0;
        int res = trialBisectionLineSearch(*x, dU, etaU, etaApplied, theSOE, theIntegrator, s0, s, r);
        if (res < 0)
            return res;
        sU = s;
        etaApplied = etaU;
        if (r < tolerance) {
            *x = dU;
            *x *= etaU;
            theSOE.setX(*x);
            return 0;
        }
        if (printFlag == 0)
            errorStream << "Bisection Line Search - bracketing: " << ++bracket << " , eta(j) : " << etaU
                        << " , Ratio |sj/s0| = " << r << "\n";
    }
    if (sU * s0 > 0.0) {
        // No root bracketed: back to the plain Newton correction.
        *x = dU;
        *x *= 1.0 - etaApplied;
        theIntegrator.update(*x);
        theIntegrator.formUnbalance();
        theSOE.setX(dU);
        return 0;
    }
    double eta = 1.0;
    int count = 0;
    while (r > tolerance && count < maxIter) {
        count++;
        eta = (etaL + etaU) / 2.0;
        if (r > r0)
            eta = 1.0;
        int res = trialBisectionLineSearch(*x, dU, eta, etaApplied, theSOE, theIntegrator, s0, s, r);
        if (res < 0)
            return res;
        etaApplied = eta;
        if (s * sU < 0.0) {
            etaL = eta;
            sL = s;
        } else if (s * sU == 0.0) {
            count = maxIter;
        } else {
            etaU = eta;
            sU = s;
        }
        if (sL == sU)
            count = maxIter;
        if (printFlag == 0)
            errorStream << "Bisection Line Search - iteration: " << count << " , eta(j) : " << eta
                        << " , Ratio |sj/s0| = " << r << "\n";
    }
    *x = dU;
    *x *= eta;
    theSOE.setX(*x);
    return 0;
}

void BisectionLineSearch::Print(TVL_Stream &s, int flag) {
    if (flag == 0) {
        s << "BisectionLineSearch :: Line Search Tolerance = " << tolerance << "\n";
        s << "                         max num Iterations = " << maxIter << "\n";
        s << "                         max value on eta = " << maxEta << "\n";
    }
}
