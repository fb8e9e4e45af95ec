/*
 * Implements the copying, printing and transfer of a series whose whole state is one factor. Both
 * transfer methods use the database tag as the key, so the owner of the series has to set it
 * before either is called.
 */
#include "domain/pattern/LinearSeries.h"

#include "channel/Channel.h"
#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"

LinearSeries::LinearSeries(int tag, double theFactor) : TimeSeries(tag, 1), cFactor(theFactor) {}

// The caller owns the new object; it shares nothing with this one.
TimeSeries *LinearSeries::getCopy() { return new LinearSeries(getTag(), cFactor); }

void LinearSeries::Print(TVL_Stream &s, int) { s << "Linear Series: constant factor: " << cFactor << "\n"; }

// Channels arrive with a later issue.
// Record: one Vector, the factor (the tag is not sent).
int LinearSeries::sendSelf(int commitTag, Channel &theChannel) {
    Vector data(1);
    data(0) = cFactor;
    int result = theChannel.sendVector(getDbTag(), commitTag, data);
    if (result < 0) errorStream << "LinearSeries::sendSelf() - channel failed to send data\n";
    // Any non-negative channel result is reported as 0.
    return result < 0 ? result : 0;
}

int LinearSeries::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    Vector data(1);
    int result = theChannel.recvVector(getDbTag(), commitTag, data);
    if (result < 0) {
        errorStream << "LinearSeries::recvSelf() - channel failed to receive data\n";
        // A failed receive leaves the default factor, not the earlier one.
        cFactor = 1.0;
        return result;
    }
    if (!RecordChecks::storedDoubles(data, "LinearSeries", getTag(), {{0, &cFactor, "cFactor"}}))
        return -1;
    return 0;
}
