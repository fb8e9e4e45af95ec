#include "domain/pattern/LinearSeries.h"

#include "core/TVL_Stream.h"

LinearSeries::LinearSeries(int tag, double theFactor) : TimeSeries(tag, 1), cFactor(theFactor) {}

TimeSeries *LinearSeries::getCopy() { return new LinearSeries(getTag(), cFactor); }

void LinearSeries::Print(TVL_Stream &s, int) { s << "Linear Series: constant factor: " << cFactor << "\n"; }

// Channels arrive with a later issue.
int LinearSeries::sendSelf(int, Channel &) { return -1; }
int LinearSeries::recvSelf(int, Channel &, FEM_ObjectBroker &) { return -1; }
