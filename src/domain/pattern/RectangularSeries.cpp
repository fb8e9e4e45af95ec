#include "domain/pattern/RectangularSeries.h"

#include "core/TVL_Stream.h"

RectangularSeries::RectangularSeries(int tag, double start, double finish, double theFactor)
    : TimeSeries(tag, 2), tStart(start), tFinish(finish), cFactor(theFactor) {}

TimeSeries *RectangularSeries::getCopy() { return new RectangularSeries(getTag(), tStart, tFinish, cFactor); }

double RectangularSeries::getFactor(double t) {
    if (t >= tStart && t <= tFinish) return cFactor;
    return 0.0;
}

void RectangularSeries::Print(TVL_Stream &s, int) {
    s << "Rectangular Series: constant factor: " << cFactor << "  tStart: " << tStart << "  tFinish: " << tFinish
      << "\n";
}

// Channels arrive with a later issue.
int RectangularSeries::sendSelf(int, Channel &) { return -1; }
int RectangularSeries::recvSelf(int, Channel &, FEM_ObjectBroker &) { return -1; }
