/*
 * Serves the acceleration, velocity and displacement of a ground motion whose acceleration comes
 * from a file. The constructor loads the acceleration series; velocity is integrated from it and
 * displacement from the velocity, each at the first request that needs it, and kept in the base
 * class pointers. sendSelf and recvSelf carry whichever of the three series exist, in the fixed
 * order acceleration, velocity, displacement, which both sides must share.
 */
#include "domain/pattern/GroundMotionRecord.h"
#include "domain/pattern/TimeSeries.h"
#include "core/StandardStream.h"
#include "core/ID.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "channel/Channel.h"

#include "domain/pattern/PathSeries.h"

// The base constructor used here takes only a class tag, so the integration step is set in the
// body. The read result is copied into readProblem while the pointer still has its PathSeries
// type. The series is kept even when reading had a problem, so a caller has to ask
// hasReadProblem() before relying on the values.
GroundMotionRecord::GroundMotionRecord(const char *fileName, double timeStep, double factor, double dTintegration)
    : GroundMotion(2), readProblem(false) {
    delta = dTintegration;
    PathSeries *record = new PathSeries(0, fileName, timeStep, factor);
    readProblem = record->hasReadProblem();
    theAccelSeries = record;
}

GroundMotionRecord::GroundMotionRecord() : GroundMotion(2), readProblem(false) {}

GroundMotionRecord::~GroundMotionRecord() = default;

// A negative time returns before the integration, so it never triggers one. When integrate returns
// null the pointer stays null, the result is 0, and the next call tries again.
double GroundMotionRecord::getVel(double time) {
    if (time < 0.0) return 0.0;
    if (theVelSeries == nullptr && theAccelSeries != nullptr) theVelSeries = integrate(theAccelSeries);
    return theVelSeries != nullptr ? theVelSeries->getFactor(time) : 0.0;
}

double GroundMotionRecord::getDisp(double time) {
    if (time < 0.0) return 0.0;
    // Displacement needs the velocity first, so a missing velocity series is built here as well
    // and then also serves getVel. With neither acceleration nor velocity to start from, the
    // result is 0.
    if (theDispSeries == nullptr) {
        if (theVelSeries == nullptr && theAccelSeries != nullptr) theVelSeries = integrate(theAccelSeries);
        if (theVelSeries != nullptr) theDispSeries = integrate(theVelSeries);
    }
    return theDispSeries != nullptr ? theDispSeries->getFactor(time) : 0.0;
}

// Channels arrive with a later issue.
// Record: an ID of 6, (class tag, database tag) of the acceleration, velocity and displacement
// series (-1 for one that is absent), then each present series.
int GroundMotionRecord::sendSelf(int commitTag, Channel &theChannel) {
    // Series integrated before the send count as present, so the receiver gets them and need not
    // integrate again.
    TimeSeries *parts[3] = {theAccelSeries, theVelSeries, theDispSeries};
    ID data(6);
    for (int i = 0; i < 3; i++) {
        data(2 * i) = -1;
        data(2 * i + 1) = 0;
        if (parts[i] == nullptr) continue;
        // A database tag is drawn only once; later sends reuse it, so the series keeps its place
        // in the store.
        if (parts[i]->getDbTag() == 0) parts[i]->setDbTag(theChannel.getDbTag());
        data(2 * i) = parts[i]->getClassTag();
        data(2 * i + 1) = parts[i]->getDbTag();
    }
    int result = theChannel.sendID(getDbTag(), commitTag, data);
    if (result < 0) {
        errorStream << "GroundMotionRecord::sendSelf() - channel failed to send data\n";
        return result;
    }
    const char *failure[3] = {"GroundMotionRecord::sendSelf - failed to send accel series\n",
                              "GroundMotionRecord::sendSelf - failed to send velocity series\n",
                              "GroundMotionRecord::sendSelf - failed to send disp series\n"};
    for (int i = 0; i < 3; i++)
        if (parts[i] != nullptr && (result = parts[i]->sendSelf(commitTag, theChannel)) < 0) {
            errorStream << failure[i];
            return result;
        }
    return 0;
}

int GroundMotionRecord::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    ID data(6);
    int result = theChannel.recvID(getDbTag(), commitTag, data);
    if (result < 0) {
        errorStream << "GroundMotionRecord::recvSelf() - channel failed to receive data\n";
        return result;
    }
    // Pointers to the member pointers let one loop replace the members themselves: s below is an
    // alias of the member, not a copy.
    TimeSeries **series[3] = {&theAccelSeries, &theVelSeries, &theDispSeries};
    for (int i = 0; i < 3; i++) {
        if (data(2 * i) == -1) continue;
        TimeSeries *&s = *series[i];
        // A series of the right class is reused and only refilled. Otherwise the old one is
        // deleted and the member at once takes the broker's answer, so a failure leaves it null,
        // not dangling.
        if (s == nullptr || s->getClassTag() != data(2 * i)) {
            delete s;
            s = theBroker.getPtrTimeSeries(data(2 * i));
            if (s == nullptr) {
                errorStream << "GroundMotionRecord::recvSelf - could not create a series\n";
                return -2;
            }
        }
        // The tag must be set before recvSelf, since the series was sent under it.
        s->setDbTag(data(2 * i + 1));
        if ((result = s->recvSelf(commitTag, theChannel, theBroker)) < 0) {
            errorStream << "GroundMotionRecord::recvSelf - the series failed to receive itself\n";
            return result;
        }
    }
    return 0;
}
