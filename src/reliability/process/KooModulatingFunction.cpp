/*
 * Evaluates Koo's envelope by testing the time limits in ascending order, so each branch needs
 * only its upper limit.
 */
#include "reliability/process/KooModulatingFunction.h"

#include <cmath>

#include "core/StandardStream.h"

KooModulatingFunction::KooModulatingFunction(int tag, Filter *filter, double a, double b)
    : ModulatingFunction(tag), theFilter(filter), t1(a), t2(b) {
    // Only a warning: the object keeps the values, and with t1 > t2 the plateau branch is never
    // reached.
    if (t1 > t2)
        errorStream << "WARNING: Inconsistent input to Koo Modulating Function\n";
}

double KooModulatingFunction::getAmplitude(double t) {
    if (t < 0.0)
        return 0.0;
    if (t < t1)
        return t * t / 25.0;
    if (t < t2)
        return 1.0;
    // The pieces meet without a jump for t1 = 5 and t2 = 10, where 25/25 = 1 and exp(0) = 1.
    return std::exp(-0.5 * (t - 10.0));
}
