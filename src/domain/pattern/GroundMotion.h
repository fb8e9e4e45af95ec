#ifndef GroundMotion_h
#define GroundMotion_h

#include "core/MovableObject.h"

class TimeSeries;
class TimeSeriesIntegrator;
class Vector;

// The ground acceleration, velocity and displacement of one support direction, from up to
// three series. What is missing is integrated from what is there, once, over the whole
// record, at the first request (a trapezoidal integrator is created when none was given),
// and kept: v = integral of a, d = integral of v.
class GroundMotion : public MovableObject {
  public:
    // Takes over the series and the integrator (each may be null).
    GroundMotion(TimeSeries *dispSeries, TimeSeries *velSeries, TimeSeries *accelSeries,
                 TimeSeriesIntegrator *theIntegrator = nullptr, double dTintegration = 0.01);
    explicit GroundMotion(int classTag = 4);
    ~GroundMotion() override;

    virtual double getDuration();
    virtual double getPeakAccel();
    virtual double getPeakVel();
    virtual double getPeakDisp();
    virtual double getAccel(double time);
    virtual double getVel(double time);
    virtual double getDisp(double time);
    // [disp, vel, accel] at the time, in a vector owned by the motion and overwritten by the
    // next call.
    virtual const Vector &getDispVelAccel(double time);
    virtual double getAccelSensitivity(double time);
    // Whether the acceleration depends on the parameter now active (its series' own).
    virtual bool isParameterActive() const;
    // True when the motion has an acceleration or a velocity series, so that its velocity is
    // known (given or integrated). Nothing is differentiated: a displacement series alone gives
    // a velocity and an acceleration of 0.
    virtual bool hasVelocity() const { return theAccelSeries != nullptr || theVelSeries != nullptr; }
    // The acceleration series as given (null when the motion was built from others).
    TimeSeries *getAccelSeries() const { return theAccelSeries; }

    // Why the motion cannot travel in a record, or null when it can: the pattern that holds the
    // motion refuses the save with it, naming the motion by the tag the pattern knows it by.
    virtual const char *recordRefusal() const { return nullptr; }

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    int setParameter(const char **argv, int argc, Parameter &param) override;
    // The acceleration series carries the derivative of the motion.
    void auditSensitivity(SensitivityAudit &audit) override;
    int updateParameter(int parameterID, Information &info) override { return 0; }
    int activateParameter(int parameterID) override { return 0; }

  protected:
    // The running integral of theSeries at dTintegration, owned by the caller; null after a
    // message.
    TimeSeries *integrate(TimeSeries *theSeries);

    TimeSeries *theAccelSeries;
    TimeSeries *theVelSeries;
    TimeSeries *theDispSeries;
    TimeSeriesIntegrator *theIntegrator;
    Vector *data;
    double delta;
};

#endif
