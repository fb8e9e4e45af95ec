/*
 * Answers a load factor that switches between cFactor and 0 at a fixed rhythm inside a time
 * window. getFactor works from the six stored numbers alone and changes none of them, so calls may
 * come in any order of time. sendSelf packs those numbers into one Vector, and recvSelf unpacks
 * them by the same indices on the other side.
 */
#include "domain/pattern/PulseSeries.h"
#include "core/Vector.h"
#include "channel/Channel.h"

#include <cmath>

#include "core/RecordChecks.h"
#include "core/StandardStream.h"

PulseSeries::PulseSeries(int tag, double start, double finish, double T, double width, double phaseShift,
                         double theFactor)
    : TimeSeries(tag, 9), tStart(start), tFinish(finish), period(T), pulseWidth(width), shift(phaseShift),
      cFactor(theFactor) {
    // getFactor divides by period, so a zero passed in is replaced by 1.
    if (period == 0.0) {
        errorStream << "PulseSeries::PulseSeries -- input period is zero, setting period to 1\n";
        period = 1.0;
    }
}

TimeSeries *PulseSeries::getCopy() {
    return new PulseSeries(getTag(), tStart, tFinish, period, pulseWidth, shift, cFactor);
}

double PulseSeries::getFactor(double t) {
    // Written as a negated test so that a NaN time also answers 0.
    if (!(t >= tStart && t <= tFinish)) return 0.0;
    double x = (t + shift - tStart) / period;
    // floor keeps the fraction non-negative for negative x as well: -0.25 gives 0.75. With tStart
    // 0, period 2, no shift and width 0.5, t = 2.5 gives x = 1.25 and a fraction of 0.25, so
    // cFactor; t = 3 gives exactly 0.5 and so 0.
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
// Record: a Vector of 6 (cFactor, tStart, tFinish, period, pulseWidth, shift); the tag is not sent.
int PulseSeries::sendSelf(int commitTag, Channel &theChannel) {
    Vector data(6);
    data(0) = cFactor;
    data(1) = tStart;
    data(2) = tFinish;
    data(3) = period;
    data(4) = pulseWidth;
    data(5) = shift;
    int result = theChannel.sendVector(getDbTag(), commitTag, data);
    if (result < 0) errorStream << "PulseSeries::sendSelf() - channel failed to send data\n";
    return result < 0 ? result : 0;
}

int PulseSeries::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    Vector data(6);
    int result = theChannel.recvVector(getDbTag(), commitTag, data);
    if (result < 0) {
        errorStream << "PulseSeries::recvSelf() - channel failed to receive data\n";
        // These defaults shrink the window to the single instant t = 0.
        cFactor = 1.0;
        tStart = 0.0;
        tFinish = 0.0;
        period = 1.0;
        pulseWidth = 0.5;
        shift = 0.0;
        return result;
    }
    if (!RecordChecks::storedDoubles(data, "PulseSeries", getTag(),
                                     {{0, &cFactor, "cFactor"},
                                      {1, &tStart, "tStart"},
                                      {2, &tFinish, "tFinish"},
                                      {3, &period, "period"},
                                      {4, &pulseWidth, "pulseWidth"},
                                      {5, &shift, "shift"}}))
        return -1;
    return 0;
}
