#include "domain/pattern/ConstantSeries.h"

#include "core/TVL_Stream.h"

ConstantSeries::ConstantSeries(int tag, double theFactor) : TimeSeries(tag, 5), cFactor(theFactor) {}

TimeSeries *ConstantSeries::getCopy() { return new ConstantSeries(getTag(), cFactor); }

void ConstantSeries::Print(TVL_Stream &s, int) { s << "Constant Series: factor: " << cFactor << "\n"; }

// Channels arrive with a later issue.
int ConstantSeries::sendSelf(int, Channel &) { return -1; }
int ConstantSeries::recvSelf(int, Channel &, FEM_ObjectBroker &) { return -1; }
