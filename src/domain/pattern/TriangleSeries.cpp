/*
 * Answers a triangular wave about an offset inside a time window, and 0 outside it. getFactor
 * rebuilds the slope and phase from the stored numbers when called, so there is no cached value to
 * refresh after recvSelf overwrites the fields. sendSelf and recvSelf share one six-entry layout
 * and must change together.
 */
#include "domain/pattern/TriangleSeries.h"
#include "core/Vector.h"
#include "channel/Channel.h"

#include <cmath>

#include "core/RecordChecks.h"
#include "core/StandardStream.h"

TriangleSeries::TriangleSeries(int tag, double start, double finish, double T, double phaseShift,
                               double theFactor, double theZeroShift)
    : TimeSeries(tag, 10), tStart(start), tFinish(finish), period(T), shift(phaseShift), cFactor(theFactor),
      zeroShift(theZeroShift) {
    // getFactor divides by the period, so a zero passed in becomes 1.
    if (period == 0.0) {
        errorStream << "TriangleSeries::TriangleSeries -- input period is zero, setting period to 1\n";
        period = 1.0;
    }
}

TimeSeries *TriangleSeries::getCopy() {
    return new TriangleSeries(getTag(), tStart, tFinish, period, shift, cFactor, zeroShift);
}

double TriangleSeries::getFactor(double t) {
    // The negated test also sends a NaN time to 0.
    if (!(t >= tStart && t <= tFinish)) return 0.0;
    // A zero amplitude leaves only the offset (the phase term zeroShift/slope is undefined).
    if (cFactor == 0.0) return zeroShift;
    double slope = cFactor / (period / 4.0);
    // The phase moves back by the time the wave needs to climb zeroShift, so with no shift the
    // result starts at 0 as long as zeroShift is no larger than cFactor in size. With cFactor 2,
    // period 4 and zeroShift 1 the slope is 2 and phi is -0.5; at t = tStart x is -0.125, wrapped
    // to 0.875, the value is -1 and the sum 0.
    double phi = shift - zeroShift / slope;
    double x = (t + phi - tStart) / period;
    x = x - std::floor(x);
    // Three straight pieces join without a jump: from 0 up to cFactor at x = 0.25, down to
    // -cFactor at 0.75, then back towards 0 at 1.
    double value;
    if (x < 0.25)
        value = slope * x * period;
    else if (x < 0.75)
        value = cFactor - slope * (x - 0.25) * period;
    else if (x < 1.0)
        value = -cFactor + slope * (x - 0.75) * period;
    else
        return 0.0;
    return value + zeroShift;
}

void TriangleSeries::Print(TVL_Stream &s, int) {
    s << "Triangle Series" << "\n";
    s << "\tFactor: " << cFactor << "\n";
    s << "\ttStart: " << tStart << "\n";
    s << "\ttFinish: " << tFinish << "\n";
    s << "\tPeriod: " << period << "\n";
    s << "\tPhase Shift: " << shift << "\n";
    s << "\tZero Shift: " << zeroShift << "\n";
}

// Channels arrive with a later issue.
// Record: a Vector of 6 (cFactor, tStart, tFinish, period, shift, zeroShift); the tag is not sent.
int TriangleSeries::sendSelf(int commitTag, Channel &theChannel) {
    Vector data(6);
    data(0) = cFactor;
    data(1) = tStart;
    data(2) = tFinish;
    data(3) = period;
    data(4) = shift;
    data(5) = zeroShift;
    int result = theChannel.sendVector(getDbTag(), commitTag, data);
    if (result < 0) errorStream << "TriangleSeries::sendSelf() - channel failed to send data\n";
    return result < 0 ? result : 0;
}

int TriangleSeries::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    Vector data(6);
    int result = theChannel.recvVector(getDbTag(), commitTag, data);
    if (result < 0) {
        errorStream << "TriangleSeries::recvSelf() - channel failed to receive data\n";
        cFactor = 1.0;
        tStart = 0.0;
        tFinish = 0.0;
        period = 1.0;
        shift = 0.0;
        zeroShift = 0.0;
        return result;
    }
    if (!RecordChecks::storedDoubles(data, "TriangleSeries", getTag(),
                                     {{0, &cFactor, "cFactor"},
                                      {1, &tStart, "tStart"},
                                      {2, &tFinish, "tFinish"},
                                      {3, &period, "period"},
                                      {4, &shift, "shift"},
                                      {5, &zeroShift, "zeroShift"}}))
        return -1;
    return 0;
}
