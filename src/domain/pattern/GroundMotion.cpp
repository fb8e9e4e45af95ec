#include "domain/pattern/GroundMotion.h"

#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/pattern/TimeSeries.h"
#include "domain/pattern/TrapezoidalTimeSeriesIntegrator.h"

GroundMotion::GroundMotion(TimeSeries *dispSeries, TimeSeries *velSeries, TimeSeries *accelSeries,
                           TimeSeriesIntegrator *integrator, double dTintegration)
    : MovableObject(4), theAccelSeries(accelSeries), theVelSeries(velSeries), theDispSeries(dispSeries),
      theIntegrator(integrator), data(new Vector(3)), delta(dTintegration) {}

GroundMotion::GroundMotion(int classTag)
    : MovableObject(classTag), theAccelSeries(nullptr), theVelSeries(nullptr), theDispSeries(nullptr),
      theIntegrator(nullptr), data(new Vector(3)), delta(0.0) {}

GroundMotion::~GroundMotion() {
    delete theAccelSeries;
    delete theVelSeries;
    delete theDispSeries;
    delete theIntegrator;
    delete data;
}

TimeSeries *GroundMotion::integrate(TimeSeries *theSeries) {
    if (theIntegrator == nullptr) theIntegrator = new TrapezoidalTimeSeriesIntegrator();
    if (theSeries == nullptr) {
        errorStream << "GroundMotion::integrate - no TimeSeries specified\n";
        return nullptr;
    }
    TimeSeries *result = theIntegrator->integrate(theSeries, delta);
    if (result == nullptr) errorStream << "GroundMotion::integrate - no TimeSeriesIntegrator failed to integrate\n";
    return result;
}

double GroundMotion::getDuration() { return theAccelSeries != nullptr ? theAccelSeries->getDuration() : 0.0; }

double GroundMotion::getPeakAccel() { return theAccelSeries != nullptr ? theAccelSeries->getPeakFactor() : 0.0; }

double GroundMotion::getPeakVel() {
    if (theVelSeries != nullptr) return theVelSeries->getPeakFactor();
    if (theAccelSeries != nullptr) {
        theVelSeries = integrate(theAccelSeries);
        if (theVelSeries != nullptr) return theVelSeries->getPeakFactor();
    }
    return 0.0;
}

double GroundMotion::getPeakDisp() {
    if (theDispSeries != nullptr) return theDispSeries->getPeakFactor();
    if (theVelSeries == nullptr && theAccelSeries != nullptr) theVelSeries = integrate(theAccelSeries);
    if (theVelSeries != nullptr) {
        theDispSeries = integrate(theVelSeries);
        if (theDispSeries != nullptr) return theDispSeries->getPeakFactor();
    }
    return 0.0;
}

double GroundMotion::getAccel(double time) {
    if (time < 0.0 || theAccelSeries == nullptr) return 0.0;
    return theAccelSeries->getFactor(time);
}

double GroundMotion::getVel(double time) {
    if (time < 0.0) return 0.0;
    if (theVelSeries != nullptr) return theVelSeries->getFactor(time);
    theVelSeries = integrate(theAccelSeries);
    if (theVelSeries != nullptr) return theVelSeries->getFactor(time);
    errorStream << " WARNING: GroundMotion::getVel(double time) - failed to integrate\n";
    return 0.0;
}

double GroundMotion::getDisp(double time) {
    if (time < 0.0) return 0.0;
    if (theDispSeries != nullptr) return theDispSeries->getFactor(time);
    if (theVelSeries != nullptr) {
        errorStream << " WARNING: GroundMotion::getDisp(double time) - integration is required to get the ground "
                       "displacements from the ground velocities\n";
        theDispSeries = integrate(theVelSeries);
        if (theDispSeries != nullptr) return theDispSeries->getFactor(time);
        return 0.0;
    }
    if (theAccelSeries != nullptr) {
        errorStream << " WARNING: GroundMotion::getDisp(double time) - default integration required to get the ground "
                       "displacements from the ground velocities via the ground accelerations\n";
        theVelSeries = integrate(theAccelSeries);
        if (theVelSeries != nullptr) {
            theDispSeries = integrate(theVelSeries);
            if (theDispSeries != nullptr) return theDispSeries->getFactor(time);
        }
    }
    return 0.0;
}

const Vector &GroundMotion::getDispVelAccel(double time) {
    if (time < 0.0) {
        data->Zero();
        return *data;
    }
    if (theAccelSeries != nullptr && theVelSeries != nullptr && theDispSeries != nullptr) {
        (*data)(0) = theDispSeries->getFactor(time);
        (*data)(1) = theVelSeries->getFactor(time);
        (*data)(2) = theAccelSeries->getFactor(time);
    } else {
        (*data)(2) = getAccel(time);
        (*data)(1) = getVel(time);
        (*data)(0) = getDisp(time);
    }
    return *data;
}

double GroundMotion::getAccelSensitivity(double time) {
    if (time < 0.0 || theAccelSeries == nullptr) return 0.0;
    return theAccelSeries->getFactorSensitivity(time);
}

int GroundMotion::setParameter(const char **argv, int argc, Parameter &param) {
    if (theAccelSeries == nullptr) return -1;
    return theAccelSeries->setParameter(argv, argc, param);
}

// Channels arrive with a later issue.
int GroundMotion::sendSelf(int, Channel &) { return -1; }
int GroundMotion::recvSelf(int, Channel &, FEM_ObjectBroker &) { return -1; }
