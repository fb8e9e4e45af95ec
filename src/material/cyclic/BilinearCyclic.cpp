/*
 * Picks a cyclic task's stiffness factor: 1 while the current side's yield flag is unset, the
 * stored factor during yielding, otherwise a value weighted between resFactor and a secant ratio.
 */
#include "material/cyclic/BilinearCyclic.h"

#include "core/TVL_Stream.h"

double BilinearCyclic::getTaskFactor() {
    if ((d_curr >= 0.0 && !initYieldPos) || (d_curr < 0.0 && !initYieldNeg)) return 1.0;
    if (yielding) return cycFactor_hist;
    double t;
    // End forces of opposite sign mean the task crosses zero force.
    if (f_bgn * f_end < 0.0) {
        if (isBetween(0.0, f_bgn, f_curr)) return resFactor;
        t = secantRatio(d_curr, f_curr, d_end, f_end);
    } else {
        t = secantRatio(d_bgn, f_bgn, d_end, f_end);
    }
    return (1.0 - weight) * resFactor + weight * t;
}

void BilinearCyclic::Print(TVL_Stream &s, int flag) {
    CyclicModel::Print(s, flag);
    s << "+BilinearCyclic\n";
    printLawEnd(s);
}
