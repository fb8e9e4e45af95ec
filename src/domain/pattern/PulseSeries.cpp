#include "domain/pattern/PulseSeries.h"

#include <cmath>

#include "core/StandardStream.h"

PulseSeries::PulseSeries(int tag, double start, double finish, double T, double width, double phaseShift,
                         double theFactor)
    : TimeSeries(tag, 9), tStart(start), tFinish(finish), period(T), pulseWidth(width), shift(phaseShift),
      cFactor(theFactor) {
    if (period == 0.0) {
        errorStream << "PulseSeries::PulseSeries -- input period is zero, setting period to 1\n";
        period = 1.0;
    }
}

TimeSeries *PulseSeries::getCopy() {
    return new PulseSeries(getTag(), tStart, tFinish, period, pulseWidth, shift, cFactor);
}

double PulseSeries::getFactor(double t) {
    if (!(t >= tStart && t <= tFinish)) return 0.0;
    double x = (t + shift - tStart) / period;
    double fraction = x - std::floor(x);
    return pulseWidth > fraction ? cFactor : 0.0;
}

void PulseSeries::Print(TVL_Stream &s, int) {
    s << "Pulse Series" << "\n";
    s << "\tFactor: " << cFactor << "\n";
    s << "\ttStart: " << tStart << "\n";
    s << "\ttFinish: " << tFinish << "\n";
    s << "\tPeriod: " << period << "\n";
    s << "\tPulse Width: " << pulseWidth << "\n";
    s << "\tPhase Shift: " << shift << "\n";
}

// Channels arrive with a later issue.
int PulseSeries::sendSelf(int, Channel &) { return -1; }
int PulseSeries::recvSelf(int, Channel &, FEM_ObjectBroker &) { return -1; }
