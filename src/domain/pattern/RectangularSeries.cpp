/*
 * Answers one constant factor inside a closed time window and 0 outside it. getFactor reads three
 * stored numbers and changes nothing, while sendSelf and recvSelf carry the same numbers through a
 * channel as one Vector.
 */
#include "domain/pattern/RectangularSeries.h"
#include "core/Vector.h"
#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "channel/Channel.h"

#include "core/TVL_Stream.h"

RectangularSeries::RectangularSeries(int tag, double start, double finish, double theFactor)
    : TimeSeries(tag, 2), tStart(start), tFinish(finish), cFactor(theFactor) {}

TimeSeries *RectangularSeries::getCopy() { return new RectangularSeries(getTag(), tStart, tFinish, cFactor); }

double RectangularSeries::getFactor(double t) {
    // A NaN time fails both comparisons and so gets 0.
    if (t >= tStart && t <= tFinish) return cFactor;
    return 0.0;
}

void RectangularSeries::Print(TVL_Stream &s, int) {
    s << "Rectangular Series: constant factor: " << cFactor << "  tStart: " << tStart << "  tFinish: " << tFinish
      << "\n";
}

// Channels arrive with a later issue.
// Record: a Vector of 3 (cFactor, tStart, tFinish); the tag is not sent.
int RectangularSeries::sendSelf(int commitTag, Channel &theChannel) {
    Vector data(3);
    data(0) = cFactor;
    data(1) = tStart;
    data(2) = tFinish;
    int result = theChannel.sendVector(getDbTag(), commitTag, data);
    if (result < 0) errorStream << "RectangularSeries::sendSelf() - channel failed to send data\n";
    // A positive result from the channel is reported as 0, so callers see a negative code or 0.
    return result < 0 ? result : 0;
}

int RectangularSeries::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    Vector data(3);
    int result = theChannel.recvVector(getDbTag(), commitTag, data);
    if (result < 0) {
        errorStream << "RectangularSeries::recvSelf() - channel failed to receive data\n";
        // These defaults leave a window of the single instant t = 0 with factor 1.
        cFactor = 1.0;
        tStart = 0.0;
        tFinish = 0.0;
        return result;
    }
    // The indices must follow the order in which sendSelf fills its Vector.
    if (!RecordChecks::storedDoubles(data, "RectangularSeries", getTag(),
                                     {{0, &cFactor, "cFactor"}, {1, &tStart, "tStart"}, {2, &tFinish, "tFinish"}}))
        return -1;
    return 0;
}
