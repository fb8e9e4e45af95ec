#ifndef TimePoints_h
#define TimePoints_h

#include <fstream>
#include <ostream>
#include <vector>

#include "core/Vector.h"

// The time points of an out-crossing analysis on a grid of constant step delta: start, end and
// sampling interval become steps n = trunc((t + 0.01 delta) / delta); the points are
// start, start + interval, ..., the last one clipped to the end step:
//   numPoints = k + 1, k >= 1 the least with start + k interval >= end.
// A step delta <= 0 or an interval under one step gives no points and isValid() false.
class TimePoints {
  public:
    TimePoints(double startTime, double endTime, double interval, double delta, bool print = false);
    TimePoints(const TimePoints &) = delete;
    TimePoints &operator=(const TimePoints &) = delete;

    bool isValid() const { return valid; }
    int MakeTimePoints();
    void printTimePoints(std::ostream &s);

    int getNumPoints() const { return numPoints; }
    double getTime(int i) const { return times(i); }
    int getStep(int i) const { return steps[i]; }
    int getOrder(int i) const { return order[i]; }
    const Vector &getTimes() const { return times; }
    int getStepsToStart() const { return stepsToStart; }
    int getStepsToEnd() const { return stepsToEnd; }
    int getSamplingFrequency() const { return samplingFrequency; }
    double getDelta() const { return delta; }

  private:
    int stepsToStart = 0, stepsToEnd = 0, samplingFrequency = 0;
    int numPoints = 0;
    Vector times;
    std::vector<int> steps;
    std::vector<int> order;
    double delta;
    bool print;
    bool valid = false;
    std::ofstream output;
};

#endif
