/*
 * Holds one factor and carries it through copying, printing and a one-entry channel record, whose
 * layout the sending and receiving sides must share.
 */
#include "domain/pattern/ConstantSeries.h"

#include "channel/Channel.h"
#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"

ConstantSeries::ConstantSeries(int tag, double theFactor) : TimeSeries(tag, 5), cFactor(theFactor) {}

// The caller gets a new heap object with the same tag.
TimeSeries *ConstantSeries::getCopy() { return new ConstantSeries(getTag(), cFactor); }

void ConstantSeries::Print(TVL_Stream &s, int) { s << "Constant Series: factor: " << cFactor << "\n"; }

// Channels arrive with a later issue.
// Record: one Vector, the factor (the tag is not sent).
int ConstantSeries::sendSelf(int commitTag, Channel &theChannel) {
    Vector data(1);
    data(0) = cFactor;
    int result = theChannel.sendVector(getDbTag(), commitTag, data);
    if (result < 0) errorStream << "ConstantSeries::sendSelf() - channel failed to send data\n";
    // Positive channel results are folded into 0, so callers need to test for negative values
    // only.
    return result < 0 ? result : 0;
}

int ConstantSeries::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    Vector data(1);
    int result = theChannel.recvVector(getDbTag(), commitTag, data);
    if (result < 0) {
        errorStream << "ConstantSeries::recvSelf() - channel failed to receive data\n";
        // A failed receive leaves the factor at 1, not at its former value.
        cFactor = 1.0;
        return result;
    }
    if (!RecordChecks::storedDoubles(data, "ConstantSeries", getTag(), {{0, &cFactor, "cFactor"}}))
        return -1;
    return 0;
}
