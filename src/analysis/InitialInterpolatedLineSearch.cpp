/*
 * Scales a solution increment by a factor eta until |s/s0| falls to the tolerance, eta repeats or
 * the trials run out. The model already holds the full increment on entry, so eta starts at 1 and
 * each trial applies only the difference to the last factor. At the end the scaled increment is
 * put back into the system of equations.
 */
#include "analysis/InitialInterpolatedLineSearch.h"

#include <cmath>

#include "analysis/integrator/IncrementalIntegrator.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "system_of_eqn/LinearSOE.h"

InitialInterpolatedLineSearch::InitialInterpolatedLineSearch(double tol, int mIter, double mnEta, double mxEta, int pFlag)
    : IterativeLineSearch(1, "WARNInG InitialInterpolatedLineSearch::search() -", tol, mIter, mnEta, mxEta, pFlag) {}

InitialInterpolatedLineSearch::~InitialInterpolatedLineSearch() = default;

int InitialInterpolatedLineSearch::search(double s0, double s1, LinearSOE &theSOE,
                                          IncrementalIntegrator &theIntegrator) {
    double r0 = 0.0;
    // A zero s0 leaves the ratio at 0, which normally ends the search at once and keeps the later
    // division by s0 from being reached.
    if (s0 != 0.0)
        r0 = std::fabs(s1 / s0);
    if (r0 <= tolerance)
        return 0;
    // A copy: the integrator's update writes each partial increment back into the solution.
    const Vector dU(theSOE.getX());
    if (x == nullptr || x->Size() != dU.Size())
        newStep(theSOE);
    if (printFlag == 0)
        errorStream << "InitialInterpolated Line Search - initial       "
                    << "    eta : " << 1.0 << " , Ratio |s/s0| = " << r0 << "\n";

    double eta = 1.0, etaApplied = 1.0, sJ = s1, r = r0;
    int count = 0;
    while (r > tolerance && count < maxIter) {
        count++;
        // Guarded: s0 = sJ would divide by zero (no change of s, no information).
        if (s0 == sJ)
            break;
        // With s0 = -10 and sJ = 5 the factor 10/15 shrinks eta from 1 to 0.667; with sJ = -5 it
        // doubles eta to 2.
        eta *= s0 / (s0 - sJ);
        if (eta > maxEta)
            eta = maxEta;
        // A trial worse than the full step sends eta back to 1. This follows the upper bound and
        // precedes the lower one, so minEta has the last word.
        if (r > r0)
            eta = 1.0;
        if (eta < minEta)
            eta = minEta;
        double s;
        int res = trial(dU, eta, etaApplied, theSOE, theIntegrator, s0, s, r);
        if (res < 0)
            return res;
        sJ = s;
        if (printFlag == 0)
            errorStream << "InitialInterpolated Line Search - iteration: " << count << " , eta(j) : " << eta
                        << " , Ratio |sj/s0| = " << r << "\n";
        // The same eta twice would move the model by nothing, so the counter is set to its limit
        // to end the loop.
        if (etaApplied == eta)
            count = maxIter;
        else
            etaApplied = eta;
    }
    setCorrection(dU, etaApplied, theSOE);
    return 0;
}

void InitialInterpolatedLineSearch::Print(TVL_Stream &s, int flag) {
    if (flag == 0)
        s << "InitialInterpolatedLineSearch :: Line Search Tolerance = " << tolerance << "\n";
}
