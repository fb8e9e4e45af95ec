/*
 * Gives the acceleration, velocity and displacement of a support motion at a given time. A missing
 * series is integrated on first demand, from acceleration to velocity to displacement, and kept as
 * if it had been supplied, so one query changes which branch later queries take. Sensitivity and
 * parameter calls concern the acceleration series alone. For transfer through a channel, a header
 * of class and database tags goes first and lets the receiver create each part before that part
 * reads its own data.
 */
#include "domain/pattern/GroundMotion.h"

#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/ID.h"
#include "core/SensitivityAudit.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/pattern/TimeSeries.h"
#include "domain/pattern/TrapezoidalTimeSeriesIntegrator.h"

// Takes ownership of the pointers, any of which may be null. The destructor deletes them, so a
// series must not be passed in two roles or shared with another owner.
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

// A motion built without an integrator gets the trapezoidal one on first use and keeps it. The
// callers store the returned series in a member, which makes this object its owner.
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
        // A failed integration is not remembered, so the next call tries again and prints its
        // message again.
        theVelSeries = integrate(theAccelSeries);
        if (theVelSeries != nullptr) return theVelSeries->getPeakFactor();
    }
    return 0.0;
}

double GroundMotion::getPeakDisp() {
    if (theDispSeries != nullptr) return theDispSeries->getPeakFactor();
    // Displacement is two integrations away from acceleration, so the velocity has to exist first;
    // it stays stored even when the second step fails.
    if (theVelSeries == nullptr && theAccelSeries != nullptr) theVelSeries = integrate(theAccelSeries);
    if (theVelSeries != nullptr) {
        theDispSeries = integrate(theVelSeries);
        if (theDispSeries != nullptr) return theDispSeries->getPeakFactor();
    }
    return 0.0;
}

double GroundMotion::getAccel(double time) {
    // The motion starts at time 0, so the ground is at rest before it.
    if (time < 0.0 || theAccelSeries == nullptr) return 0.0;
    return theAccelSeries->getFactor(time);
}

double GroundMotion::getVel(double time) {
    if (time < 0.0) return 0.0;
    if (theVelSeries != nullptr) return theVelSeries->getFactor(time);
    // With no acceleration series, integrate reports that and returns null, and the call ends in
    // the warning and 0.
    theVelSeries = integrate(theAccelSeries);
    if (theVelSeries != nullptr) return theVelSeries->getFactor(time);
    errorStream << " WARNING: GroundMotion::getVel(double time) - failed to integrate\n";
    return 0.0;
}

double GroundMotion::getDisp(double time) {
    if (time < 0.0) return 0.0;
    if (theDispSeries != nullptr) return theDispSeries->getFactor(time);
    // A stored velocity comes first: it takes one integration instead of two, and a supplied
    // velocity is not replaced by one derived from the acceleration.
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

// The entries are displacement, velocity and acceleration, in that order. With all three series at
// hand nothing is integrated. The returned vector is a member that the next call overwrites.
const Vector &GroundMotion::getDispVelAccel(double time) {
    if (time < 0.0) {
        data->Zero();
        return *data;
    }
    if (theAccelSeries != nullptr && theVelSeries != nullptr && theDispSeries != nullptr) {
        (*data)(0) = theDispSeries->getFactor(time);
        (*data)(1) = theVelSeries->getFactor(time);
        (*data)(2) = theAccelSeries->getFactor(time);
    } else if (theAccelSeries == nullptr && theVelSeries == nullptr) {
        // a displacement alone: nothing to integrate the velocity from, and no warning at every
        // step (a static analysis needs the displacement only; a transient one refuses the motion)
        (*data)(0) = theDispSeries != nullptr ? theDispSeries->getFactor(time) : 0.0;
        (*data)(1) = 0.0;
        (*data)(2) = 0.0;
    } else {
        (*data)(2) = getAccel(time);
        (*data)(1) = getVel(time);
        (*data)(0) = getDisp(time);
    }
    return *data;
}

// Lets EarthquakePattern detect a parameter that was registered on the series directly, without
// passing through the pattern.
bool GroundMotion::isParameterActive() const {
    return theAccelSeries != nullptr && theAccelSeries->isParameterActive();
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
// Record: an ID of 8, (class tag, database tag) of the acceleration, velocity and displacement
// series and the integrator (-1 for one that is absent), then each present part.
int GroundMotion::sendSelf(int commitTag, Channel &theChannel) {
    // This order fixes the slots: part i uses entries 2i and 2i + 1, so the integrator sits in 6
    // and 7, where recvSelf looks for it.
    MovableObject *parts[4] = {theAccelSeries, theVelSeries, theDispSeries, theIntegrator};
    ID data(8);
    for (int i = 0; i < 4; i++) {
        data(2 * i) = -1;
        data(2 * i + 1) = 0;
        if (parts[i] == nullptr) continue;
        // A part without a database tag gets one before the header is filled, because the receiver
        // gives its own part the tag found there.
        if (parts[i]->getDbTag() == 0) parts[i]->setDbTag(theChannel.getDbTag());
        data(2 * i) = parts[i]->getClassTag();
        data(2 * i + 1) = parts[i]->getDbTag();
    }
    int result = theChannel.sendID(getDbTag(), commitTag, data);
    if (result < 0) {
        errorStream << "GroundMotion::sendSelf - channel failed to send data\n";
        return result;
    }
    const char *failure[4] = {"GroundMotion::sendSelf - failed to send accel series\n",
                              "GroundMotion::sendSelf - failed to send velocity series\n",
                              "GroundMotion::sendSelf - failed to send disp series\n",
                              "GroundMotion::sendSelf - failed to send the integrator\n"};
    // The parts follow in header order, which is the order in which recvSelf reads them.
    for (int i = 0; i < 4; i++)
        if (parts[i] != nullptr && (result = parts[i]->sendSelf(commitTag, theChannel)) < 0) {
            errorStream << failure[i];
            return result;
        }
    return 0;
}

int GroundMotion::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    ID data(8);
    int result = theChannel.recvID(getDbTag(), commitTag, data);
    if (result < 0) {
        errorStream << "GroundMotion::recvSelf - channel failed to receive data\n";
        return result;
    }
    // Pointers to the members, so that a series created below lands in the object itself.
    TimeSeries **series[3] = {&theAccelSeries, &theVelSeries, &theDispSeries};
    for (int i = 0; i < 3; i++) {
        if (data(2 * i) == -1) continue;
        TimeSeries *&s = *series[i];
        // A series of the right class is reused and only refilled; another class is replaced. When
        // the broker returns null the member becomes null too, so the destructor does not delete
        // the old series a second time.
        if (s == nullptr || s->getClassTag() != data(2 * i)) {
            delete s;
            s = theBroker.getPtrTimeSeries(data(2 * i));
            if (s == nullptr) {
                errorStream << "GroundMotion::recvSelf - could not create a series\n";
                return -2;
            }
        }
        // The tag has to be set before the receive, since a series such as ConstantSeries asks the
        // channel for its record under it.
        s->setDbTag(data(2 * i + 1));
        if ((result = s->recvSelf(commitTag, theChannel, theBroker)) < 0) {
            errorStream << "GroundMotion::recvSelf - the series failed to receive itself\n";
            return result;
        }
    }
    if (data(6) != -1) {
        if (theIntegrator == nullptr || theIntegrator->getClassTag() != data(6)) {
            delete theIntegrator;
            theIntegrator = theBroker.getPtrTimeSeriesIntegrator(data(6));
            if (theIntegrator == nullptr) {
                errorStream << "GroundMotion::recvSelf - could not create an integrator\n";
                return -2;
            }
        }
        theIntegrator->setDbTag(data(7));
        if ((result = theIntegrator->recvSelf(commitTag, theChannel, theBroker)) < 0) {
            errorStream << "GroundMotion::recvSelf - the integrator failed to receive itself\n";
            return result;
        }
    }
    return 0;
}

// Only the acceleration series is followed, as setParameter and getAccelSensitivity use no other.
void GroundMotion::auditSensitivity(SensitivityAudit &audit) {
    audit.reach(this);
    if (theAccelSeries != nullptr) theAccelSeries->auditSensitivity(audit);
}
