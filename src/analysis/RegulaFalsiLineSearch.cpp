/*
 * Scales a solution increment by a factor eta so that |s(eta) / s0| falls to the tolerance. Each
 * pass interpolates a new eta between two known points, tries it through the integrator, and
 * replaces one end of the bracket. The final factor is then handed to setCorrection().
 */
#include "analysis/RegulaFalsiLineSearch.h"

#include <cmath>

#include "analysis/integrator/IncrementalIntegrator.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "system_of_eqn/LinearSOE.h"

RegulaFalsiLineSearch::RegulaFalsiLineSearch(double tol, int mIter, double mnEta, double mxEta, int pFlag)
    : IterativeLineSearch(3, "WARNING RegulaFalsiLineSearch::search() -", tol, mIter, mnEta, mxEta, pFlag) {}

RegulaFalsiLineSearch::~RegulaFalsiLineSearch() = default;

int RegulaFalsiLineSearch::search(double s0, double s1, LinearSOE &theSOE, IncrementalIntegrator &theIntegrator) {
    double r0 = 0.0;
    // With s0 zero the ratio stays 0, so no division takes place and a non-negative tolerance ends
    // the search at once.
    if (s0 != 0.0)
        r0 = std::fabs(s1 / s0);
    if (r0 <= tolerance)
        return 0;
    // Equal values would make the first interpolation divide by zero; the full step is kept.
    if (s1 == s0)
        return 0;
    // A copy: the integrator's update writes each partial increment back into the solution.
    const Vector dU(theSOE.getX());
    if (x == nullptr || x->Size() != dU.Size())
        newStep(theSOE);
    if (printFlag == 0)
        errorStream << "RegulaFalsi Line Search - initial: "
                    << "      eta(0) : " << 1.0 << " , Ratio |s/s0| = " << r0 << "\n";

    double etaU = 1.0, sU = s1, etaL = 0.0, sL = s0;
    double etaJ = 1.0, r = r0, etaApplied = 1.0;
    int count = 0;
    while (r > tolerance && count < maxIter) {
        count++;
        // With s0 = -2 and s1 = 1, the first eta is 1 - 1/3 = 0.667, where the line through both
        // points crosses zero.
        etaJ = etaU - (etaL - etaU) * sU / (sL - sU);
        if (etaJ > maxEta)
            etaJ = maxEta;
        // If the last trial was worse than the full step, eta goes back to 1.
        if (r > r0)
            etaJ = 1.0;
        if (etaJ < minEta)
            etaJ = minEta;
        double s;
        int res = trial(dU, etaJ, etaApplied, theSOE, theIntegrator, s0, s, r);
        if (res < 0)
            return res;
        if (printFlag == 0)
            errorStream << "RegulaFalsi Line Search - iteration: " << count << " , eta(j) : " << etaJ
                        << " , Ratio |sj/s0| = " << r << "\n";
        // A repeated eta cannot bring progress; setting count to maxIter ends the loop.
        if (etaApplied == etaJ)
            count = maxIter;
        etaApplied = etaJ;
        // A sign change against the upper end moves the lower end: s = -0.5 at 0.667 with sU = 1
        // makes the next eta 0.778.
        if (s * sU < 0.0) {
            etaL = etaJ;
            sL = s;
        } else if (s * sU == 0.0) {
            count = maxIter;
        } else {
            etaU = etaJ;
            sU = s;
        }
        if (sL == sU)
            count = maxIter;
    }
    setCorrection(dU, etaJ, theSOE);
    return 0;
}

void RegulaFalsiLineSearch::Print(TVL_Stream &s, int flag) {
    if (flag == 0) {
        s << "RegulaFalsiLineSearch :: Line Search Tolerance = " << tolerance << "\n";
        s << "                         max num Iterations = " << maxIter << "\n";
        s << "                         max value on eta = " << maxEta << "\n";
    }
}
