#include "analysis/BisectionLineSearch.h"

#include <cmath>

#include "analysis/integrator/IncrementalIntegrator.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "system_of_eqn/LinearSOE.h"

BisectionLineSearch::BisectionLineSearch(double tol, int mIter, double mnEta, double mxEta, int pFlag)
    : IterativeLineSearch(2, "WARNING BisectionLineSearch::search() -", tol, mIter, mnEta, mxEta, pFlag) {}

BisectionLineSearch::~BisectionLineSearch() = default;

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
        int res = trial(dU, etaU, etaApplied, theSOE, theIntegrator, s0, s, r);
        if (res < 0)
            return res;
        sU = s;
        etaApplied = etaU;
        if (r < tolerance) {
            setCorrection(dU, etaU, theSOE);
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
        int res = trial(dU, eta, etaApplied, theSOE, theIntegrator, s0, s, r);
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
    setCorrection(dU, eta, theSOE);
    return 0;
}

void BisectionLineSearch::Print(TVL_Stream &s, int flag) {
    if (flag == 0) {
        s << "BisectionLineSearch :: Line Search Tolerance = " << tolerance << "\n";
        s << "                         max num Iterations = " << maxIter << "\n";
        s << "                         max value on eta = " << maxEta << "\n";
    }
}
