/*
 * Turns start, end and interval times into whole step numbers and tabulates the sampling points
 * from them. The constructor checks its input before converting it, then calls MakeTimePoints, and
 * the object becomes valid when that succeeds. Times are recomputed from the step numbers, so each
 * point lies on the step grid even if the given times did not.
 */
#include "reliability/randomvibration/TimePoints.h"

#include <algorithm>
#include <cmath>
#include <iomanip>

#include "core/StandardStream.h"

namespace {
// The added hundredth of a step absorbs rounding: 0.3 / 0.1 comes out just under 3 and would
// truncate to 2, while 0.301 / 0.1 gives 3.
int toSteps(double t, double delta) { return static_cast<int>((t + 0.01 * delta) / delta); }
}  // namespace

TimePoints::TimePoints(double startTime, double endTime, double interval, double dt, bool printFlag)
    : delta(dt), print(printFlag) {
    // Written as a negated comparison so that a NaN step is refused too.
    if (!(delta > 0.0) || !std::isfinite(delta)) {
        errorStream << "TimePoints::TimePoints - the time step " << delta << " must be positive\n";
        return;
    }
    // Two billion steps still fit an int, which keeps the casts in toSteps in range; a NaN time
    // fails the comparison below as well.
    double limit = 2.0e9 * delta;
    if (!(std::fabs(startTime) < limit && std::fabs(endTime) < limit && std::fabs(interval) < limit)) {
        errorStream << "TimePoints::TimePoints - times out of range for the step " << delta << "\n";
        return;
    }
    stepsToStart = toSteps(startTime, delta);
    stepsToEnd = toSteps(endTime, delta);
    samplingFrequency = toSteps(interval, delta);
    if (print) {
        output.open("TimePoints.txt", std::ios::out | std::ios::trunc);
        output << "\n" << "TimePoints::TimePoints\n" << "\n" << "StepsToStart " << stepsToStart << "\n"
               << "StepsToEnd " << stepsToEnd << "\n" << "SamplingFrequency " << samplingFrequency << "\n"
               << "delta " << delta << "\n";
        output.flush();
    }
    // An interval under one step would never reach the end step.
    if (samplingFrequency < 1) {
        errorStream << "TimePoints::TimePoints - the sampling interval " << interval
                    << " is shorter than one time step " << delta << "\n";
        return;
    }
    valid = MakeTimePoints() == 0;
}

int TimePoints::MakeTimePoints() {
    // The method is public and can be called on an object whose constructor stopped early, where
    // the frequency is zero and would be a divisor.
    if (samplingFrequency < 1)
        return -1;
    int k = 1;
    // Division rounded up: steps 0 to 10 with a frequency of 3 give k = 12 / 3 = 4 and the five
    // points 0, 3, 6, 9, 10. An end not after the start keeps k = 1, and both points are clipped
    // to the end step.
    if (stepsToEnd > stepsToStart)
        k = std::max(1, (stepsToEnd - stepsToStart + samplingFrequency - 1) / samplingFrequency);
    numPoints = k + 1;
    times = Vector(numPoints);
    steps.assign(numPoints, 0);
    order.assign(numPoints, 0);
    for (int i = 0; i < numPoints; i++) {
        // Computed in long long because the last point may pass the end step, and the int range,
        // before it is clipped.
        long long s = stepsToStart + static_cast<long long>(i) * samplingFrequency;
        int step = static_cast<int>(std::min<long long>(stepsToEnd, s));
        times(i) = step * delta;
        steps[i] = step;
        order[i] = i;
    }
    if (print && output.is_open()) {
        output << "\n\n" << " numPoints............................." << numPoints << "\n"
               << " dt...................................." << delta << "\n" << "\n\n"
               << "   ID        Time     Steps     Order\n";
        std::ios::fmtflags flags = output.flags();
        output << std::fixed;
        for (int i = 0; i < numPoints; i++)
            output << std::setw(5) << i << std::setw(12) << std::setprecision(3) << times(i) << std::setw(10)
                   << steps[i] << std::setw(10) << order[i] << "\n";
        output.flags(flags);
        output.flush();
    }
    return 0;
}

void TimePoints::printTimePoints(std::ostream &s) {
    s << "\n" << "number of time points......" << numPoints << "\n" << "\n" << "      seq.      step        time\n";
    for (int i = 0; i < numPoints; i++)
        s << std::setw(10) << i << std::setw(10) << steps[i] << std::setw(12) << std::setprecision(5) << times(i)
          << "\n";
    s.flush();
}
