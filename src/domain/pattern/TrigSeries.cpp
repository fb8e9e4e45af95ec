#include "domain/pattern/TrigSeries.h"
#include "core/Vector.h"
#include "channel/Channel.h"

#include <cmath>

#include "core/RecordChecks.h"
#include "core/StandardStream.h"

TrigSeries::TrigSeries(int tag, double start, double finish, double T, double phaseShift, double theFactor,
                       double theZeroShift)
    : TimeSeries(tag, 6), tStart(start), tFinish(finish), period(T), shift(phaseShift), cFactor(theFactor),
      zeroShift(theZeroShift) {
    if (period == 0.0) {
        errorStream << "TrigSeries::TrigSeries -- input period is zero, setting period to PI\n";
        period = 2.0 * std::asin(1.0);
    }
}

TrigSeries::TrigSeries() : TrigSeries(0, 0.0, 0.0, 1.0, 0.0, 1.0, 0.0) {}

TimeSeries *TrigSeries::getCopy() {
    return new TrigSeries(getTag(), tStart, tFinish, period, shift, cFactor, zeroShift);
}

double TrigSeries::getFactor(double t) {
    static const double twopi = 4.0 * std::asin(1.0);
    if (!(t >= tStart && t <= tFinish)) return 0.0;  // also refuses a time that is not a number
    // A zero amplitude leaves only the offset (the arcsine of zeroShift/0 is undefined).
    if (cFactor == 0.0) return zeroShift;
    double phi = shift - period / twopi * std::asin(zeroShift / cFactor);
    return cFactor * std::sin(twopi * (t - tStart) / period + phi) + zeroShift;
}

void TrigSeries::Print(TVL_Stream &s, int) {
    s << "Trig Series" << "\n";
    s << "\tFactor: " << cFactor << "\n";
    s << "\ttStart: " << tStart << "\n";
    s << "\ttFinish: " << tFinish << "\n";
    s << "\tPeriod: " << period << "\n";
    s << "\tPhase Shift: " << shift << "\n";
    s << "\tZero Shift: " << zeroShift << "\n";
}

// Channels arrive with a later issue.
// Record: a Vector of 6 (cFactor, tStart, tFinish, period, shift, zeroShift); the tag is not sent.
int TrigSeries::sendSelf(int commitTag, Channel &theChannel) {
    Vector data(6);
    data(0) = cFactor;
    data(1) = tStart;
    data(2) = tFinish;
    data(3) = period;
    data(4) = shift;
    data(5) = zeroShift;
    int result = theChannel.sendVector(getDbTag(), commitTag, data);
    if (result < 0) errorStream << "TrigSeries::sendSelf() - channel failed to send data\n";
    return result < 0 ? result : 0;
}

int TrigSeries::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    Vector data(6);
    int result = theChannel.recvVector(getDbTag(), commitTag, data);
    if (result < 0) {
        errorStream << "TrigSeries::recvSelf() - channel failed to receive data\n";
        cFactor = 1.0;
        tStart = 0.0;
        tFinish = 0.0;
        period = 1.0;
        shift = 0.0;
        zeroShift = 0.0;
        return result;
    }
    // the phase term takes the arcsine of zeroShift / cFactor: |zeroShift| <= |cFactor|, as the
    // command demands of a zero shift that is not 0
    const double bound = std::isfinite(data(0)) ? std::fabs(data(0)) : 0.0;
    const RecordChecks::ValueRange shiftRange = RecordChecks::closed(-bound, bound);
    if (!RecordChecks::storedDoubles(
            data, "TrigSeries", getTag(),
            {{0, &cFactor, "cFactor"},
             {1, &tStart, "tStart"},
             {2, &tFinish, "tFinish"},
             {3, &period, "period"},
             {4, &shift, "shift"},
             {5, &zeroShift, "zeroShift", data(5) == 0.0 ? RecordChecks::anyFinite : shiftRange}}))
        return -1;
    return 0;
}
