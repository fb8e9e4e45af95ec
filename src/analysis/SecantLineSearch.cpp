/*
 * Scales a solution increment by a factor eta so that the ratio |s/s0| drops to the tolerance,
 * drawing a secant through the two latest trials. search() starts from eta 0 (s0) and eta 1 (s1),
 * lets trial() evaluate each new eta, and finally passes the last eta to setCorrection().
 */
#include "analysis/SecantLineSearch.h"

#include <cmath>

#include "analysis/integrator/IncrementalIntegrator.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "system_of_eqn/LinearSOE.h"

SecantLineSearch::SecantLineSearch(double tol, int mIter, double mnEta, double mxEta, int pFlag)
    : IterativeLineSearch(4, "WARNING SecantLineSearch::search() -", tol, mIter, mnEta, mxEta, pFlag) {}

SecantLineSearch::~SecantLineSearch() = default;

int SecantLineSearch::search(double s0, double s1, LinearSOE &theSOE, IncrementalIntegrator &theIntegrator) {
    double r0 = 0.0;
    if (s0 != 0.0)
        r0 = std::fabs(s1 / s0);
    if (r0 <= tolerance)
        return 0;
    // Equal values would make the first secant divide by zero; the full step is kept.
    if (s1 == s0)
        return 0;
    // A copy: the integrator's update writes each partial increment back into the solution.
    const Vector dU(theSOE.getX());
    if (x == nullptr || x->Size() != dU.Size())
        newStep(theSOE);
    if (printFlag == 0)
        errorStream << "Secant Line Search - initial: "
                    << "      eta(0) : " << 1.0 << " , Ratio |s/s0| = " << r0 << "\n";

    double etaJ = 1.0, etaJm1 = 0.0, sJ = s1, sJm1 = s0, r = r0;
    double eta = 1.0;
    int count = 0;
    while (r > tolerance && count < maxIter) {
        count++;
        // For s0 = 10 and s1 = 4 the first eta is 1 + 4/6, about 1.67; for s1 = -5 it is 1 - 5/15,
        // about 0.67.
        eta = etaJ - (etaJm1 - etaJ) * sJ / (sJm1 - sJ);
        if (eta > maxEta)
            eta = maxEta;
        // The last trial was worse than the full step, so the search goes back to eta 1.
        if (r > r0)
            eta = 1.0;
        if (eta < minEta)
            eta = minEta;
        double s;
        int res = trial(dU, eta, etaJ, theSOE, theIntegrator, s0, s, r);
        if (res < 0)
            return res;
        if (printFlag == 0)
            errorStream << "Secant Line Search - iteration: " << count << " , eta(j) : " << eta
                        << " , Ratio |sj/s0| = " << r << "\n";
        // An unchanged eta would only repeat the same trial, so the loop ends.
        if (etaJ == eta)
            count = maxIter;
        sJm1 = sJ;
        etaJm1 = etaJ;
        etaJ = eta;
        // Two equal values in a row leave the next secant a zero denominator, so the loop ends
        // here too.
        if (sJm1 == s)
            count = maxIter;
        sJ = s;
    }
    setCorrection(dU, eta, theSOE);
    return 0;
}

void SecantLineSearch::Print(TVL_Stream &s, int flag) {
    if (flag == 0) {
        s << "SecantLineSearch :: Line Search Tolerance = " << tolerance << "\n";
        s << "                       max num Iterations = " << maxIter << "\n";
        s << "                         max value on eta = " << maxEta << "\n";
    }
}
