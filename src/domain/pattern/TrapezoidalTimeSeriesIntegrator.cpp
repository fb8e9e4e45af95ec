/*
 * Integrates a series numerically into a new PathSeries by adding up trapezoids from t = 0. The
 * integrator has no fields of its own, so nothing carries over from one call to the next.
 */
#include "domain/pattern/TrapezoidalTimeSeriesIntegrator.h"

#include <climits>

#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/pattern/PathSeries.h"

TrapezoidalTimeSeriesIntegrator::TrapezoidalTimeSeriesIntegrator() : TimeSeriesIntegrator(1) {}

TimeSeries *TrapezoidalTimeSeriesIntegrator::integrate(TimeSeries *theSeries, double delta) {
    if (!(delta > 0.0)) {
        errorStream << "TrapezoidalTimeSeriesIntegrator::integrate() Attempting to integrate time step" << delta;
        return nullptr;
    }
    if (theSeries == nullptr) {
        errorStream << "TrapezoidalTimeSeriesIntegrator::integrate() - - no TimeSeries passed\n";
        return nullptr;
    }
    // The extra 1 counts the sample at t = 0: duration 1 at delta 0.25 gives 5 samples. A NaN or
    // out-of-range count becomes n = 0 and is refused below.
    double count = theSeries->getDuration() / delta + 1.0;
    // A count that does not fit an int cannot be allocated.
    int n = (count >= 1.0 && count < static_cast<double>(INT_MAX)) ? static_cast<int>(count) : 0;
    Vector values(n);
    if (n <= 0 || values.Size() != n) {
        errorStream << "TrapezoidalTimeSeriesIntegrator::integrate() Ran out of memory allocating Vector of size "
                    << n << "\n";
        return nullptr;
    }
    double previous = theSeries->getFactor(0.0);
    values(0) = previous * delta * 0.5;
    double t = 0.0;
    for (int i = 1; i < n; i++) {
        t += delta;
        double current = theSeries->getFactor(t);
        values(i) = values(i - 1) + delta * 0.5 * (current + previous);
        // Carried over so that getFactor runs once per sample. A constant 2 at delta 0.5 gives
        // 0.5, 1.5, 2.5.
        previous = current;
    }
    return new PathSeries(0, values, delta, 1.0);
}

// There are no fields to transfer, so both calls report success without using the channel.
int TrapezoidalTimeSeriesIntegrator::sendSelf(int, Channel &) { return 0; }
int TrapezoidalTimeSeriesIntegrator::recvSelf(int, Channel &, FEM_ObjectBroker &) { return 0; }
