#ifndef TimeSeries_h
#define TimeSeries_h

#include "core/MovableObject.h"
#include "core/TaggedObject.h"

class TVL_Stream;

// A time series maps a pseudo-time t (the domain time, or the load factor of a static analysis)
// to a factor f(t). Load patterns scale their loads by it; ground motions take their
// acceleration, velocity and displacement histories from it.
//
// Every holder (load pattern, ground motion, recorder) owns its own copy: the registry below
// keeps prototypes and hands out copies made by getCopy().
class TimeSeries : public TaggedObject, public MovableObject {
  public:
    TimeSeries(int tag, int classTag);
    explicit TimeSeries(int classTag);
    ~TimeSeries() override;

    void Print(TVL_Stream &s, int flag = 0) override = 0;
    virtual TimeSeries *getCopy() = 0;
    virtual double getFactor(double pseudoTime) = 0;
    virtual double getDuration() = 0;
    virtual double getPeakFactor() = 0;
    virtual double getTimeIncrement(double pseudoTime) = 0;
    // f(t + dt) - f(t), the change of the factor over [t, t + dt]. A series that knows the change
    // in closed form gives it without the rounding of the two values, so that it is the same at
    // every t where the series is linear.
    virtual double getFactorIncrement(double pseudoTime, double increment);
    // d f / d (active parameter); only the random-process series depend on a parameter.
    virtual double getFactorSensitivity(double pseudoTime);
    // Whether the parameter now active is one of the series' own (a pulse of a random process).
    virtual bool isParameterActive() const { return false; }
};

// The process-wide time-series registry, keyed by tag. It owns what it stores.
// addTimeSeries: false (registry and ownership unchanged) when the tag is already in use.
bool addTimeSeries(TimeSeries *series);
// Removes and deletes the series; false when none has the tag.
bool removeTimeSeries(int tag);
// A new copy owned by the caller; null (with a message) when no series has the tag.
TimeSeries *getTimeSeries(int tag);
// True when the registry holds a series with that tag (no copy, no message).
bool hasTimeSeries(int tag);
// Deletes every stored series.
void clearAllTimeSeries();

#endif
