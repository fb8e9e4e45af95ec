#ifndef InterpolatedGroundMotion_h
#define InterpolatedGroundMotion_h

#include "domain/pattern/GroundMotion.h"

// A weighted sum of other motions, m(t) = sum_i f_i m_i(t), for acceleration, velocity and
// displacement alike. The motions belong to the pattern that holds them, never to this one.
class InterpolatedGroundMotion : public GroundMotion {
  public:
    // n = factors.Size() motions taken from theMotions.
    InterpolatedGroundMotion(GroundMotion **theMotions, const Vector &factors, bool ownsMotions = false,
                             double deltaPeak = 0.01);
    ~InterpolatedGroundMotion() override;

    double getDuration() override;
    double getPeakAccel() override;
    double getPeakVel() override;
    double getPeakDisp() override;
    double getAccel(double time) override;
    double getVel(double time) override;
    double getDisp(double time) override;
    const Vector &getDispVelAccel(double time) override;
    // Every motion of the sum has one.
    bool hasVelocity() const override;

    const char *classTypeName() const override { return "InterpolatedGroundMotion"; }
    // The mix points at motions of its pattern, which no record rebuilds it from.
    const char *recordRefusal() const override { return "an interpolated motion has no record"; }

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  private:
    // Largest of 0 and the signed values at t = 0, dPeak, 2 dPeak, ... while t < duration.
    double samplePeak(int which);

    GroundMotion **motions;
    Vector *factors;
    int ownsMotions;
    double deltaPeak;
};

#endif
