/*
 * Evaluates a trapezoidal envelope by testing its four corner times in ascending order.
 */
#include "reliability/process/TrapezoidalModulatingFunction.h"

#include "core/StandardStream.h"

TrapezoidalModulatingFunction::TrapezoidalModulatingFunction(int tag, Filter *filter, double a,
                                                             double b, double c, double d,
                                                             double amp)
    : ModulatingFunction(tag), theFilter(filter), t1(a), t2(b), t3(c), t4(d), amplitude(amp) {
    // Equal times are accepted and give a vertical edge: with t1 == t2 no time reaches the rising
    // branch, so its zero divisor is not used. Times out of order are reported but still stored.
    if (t1 > t2 || t2 > t3 || t3 > t4)
        errorStream << "WARNING: Inconsistent input to Trapezoidal Modulating Function\n";
}

double TrapezoidalModulatingFunction::getAmplitude(double t) {
    if (t < t1)
        return 0.0;
    if (t < t2)
        return amplitude * (t - t1) / (t2 - t1);
    if (t < t3)
        return amplitude;
    // With t3 = 10, t4 = 20 and amplitude 2, t = 15 gives 2 - 2 * 5 / 10 = 1.
    if (t < t4)
        return amplitude - amplitude * (t - t3) / (t4 - t3);
    return 0.0;
}
