#ifndef TimeSeriesIntegrator_h
#define TimeSeriesIntegrator_h

#include "core/MovableObject.h"

class TimeSeries;

// Turns a series into its running integral sampled at a fixed step, so that a ground motion
// given by accelerations can answer velocities and displacements.
class TimeSeriesIntegrator : public MovableObject {
  public:
    explicit TimeSeriesIntegrator(int classTag) : MovableObject(classTag) {}
    ~TimeSeriesIntegrator() override = default;

    // A new series owned by the caller, or null after a message; theSeries is only read.
    virtual TimeSeries *integrate(TimeSeries *theSeries, double delta) = 0;
};

#endif
