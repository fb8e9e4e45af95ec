#include "domain/pattern/GroundMotionRecord.h"

#include "domain/pattern/PathSeries.h"

GroundMotionRecord::GroundMotionRecord(const char *fileName, double timeStep, double factor, double dTintegration)
    : GroundMotion(2), readProblem(false) {
    delta = dTintegration;
    PathSeries *record = new PathSeries(0, fileName, timeStep, factor);
    readProblem = record->hasReadProblem();
    theAccelSeries = record;
}

GroundMotionRecord::GroundMotionRecord() : GroundMotion(2), readProblem(false) {}

GroundMotionRecord::~GroundMotionRecord() = default;

double GroundMotionRecord::getVel(double time) {
    if (time < 0.0) return 0.0;
    if (theVelSeries == nullptr && theAccelSeries != nullptr) theVelSeries = integrate(theAccelSeries);
    return theVelSeries != nullptr ? theVelSeries->getFactor(time) : 0.0;
}

double GroundMotionRecord::getDisp(double time) {
    if (time < 0.0) return 0.0;
    if (theDispSeries == nullptr) {
        if (theVelSeries == nullptr && theAccelSeries != nullptr) theVelSeries = integrate(theAccelSeries);
        if (theVelSeries != nullptr) theDispSeries = integrate(theVelSeries);
    }
    return theDispSeries != nullptr ? theDispSeries->getFactor(time) : 0.0;
}

// Channels arrive with a later issue.
int GroundMotionRecord::sendSelf(int, Channel &) { return -1; }
int GroundMotionRecord::recvSelf(int, Channel &, FEM_ObjectBroker &) { return -1; }
