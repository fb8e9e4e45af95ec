/*
 * Combines several ground motions into one by summing their responses with fixed factors. Each
 * query is passed to the component motions at the same time value and the weighted results are
 * added; nothing is integrated or stored here beyond the result vector. The peaks are found by
 * sampling this same sum over the longest component duration.
 */
#include "domain/pattern/InterpolatedGroundMotion.h"

#include "channel/Channel.h"
#include "core/StandardStream.h"
#include "core/Vector.h"

// The array of pointers and the factors are copied, so the caller's array and vector may go
// afterwards, but the motions pointed to must outlive this object. theMotions must hold at least
// as many entries as there are factors.
InterpolatedGroundMotion::InterpolatedGroundMotion(GroundMotion **theMotions, const Vector &theFactors, bool,
                                                   double dPeak)
    : GroundMotion(3), motions(nullptr), factors(new Vector(theFactors)), ownsMotions(0), deltaPeak(dPeak) {
    int n = factors->Size();
    motions = new GroundMotion *[n > 0 ? n : 1];
    for (int i = 0; i < n; i++) motions[i] = theMotions[i];
}

// Frees the pointer array and the factors, not the motions.
InterpolatedGroundMotion::~InterpolatedGroundMotion() {
    delete[] motions;
    delete factors;
}

// The longest component sets the duration: 10 and 25 give 25. An empty sum lasts 0.
double InterpolatedGroundMotion::getDuration() {
    double duration = 0.0;
    int n = factors->Size();
    for (int i = 0; i < n; i++) {
        double d = motions[i]->getDuration();
        if (d > duration) duration = d;
    }
    return duration;
}

// The code for which is 0 for acceleration, 1 for velocity and anything else for displacement. The
// end itself is not sampled: a duration of 1 with a step of 0.25 looks at 0, 0.25, 0.5 and 0.75.
double InterpolatedGroundMotion::samplePeak(int which) {
    double peak = 0.0;
    double duration = getDuration();
    // The sampling needs a positive step; with none there is nothing to sample.
    if (!(deltaPeak > 0.0)) return peak;
    for (double t = 0.0; t < duration; t += deltaPeak) {
        double value = which == 0 ? getAccel(t) : (which == 1 ? getVel(t) : getDisp(t));
        if (value > peak) peak = value;
    }
    return peak;
}

double InterpolatedGroundMotion::getPeakAccel() { return samplePeak(0); }
double InterpolatedGroundMotion::getPeakVel() { return samplePeak(1); }
double InterpolatedGroundMotion::getPeakDisp() { return samplePeak(2); }

// With factors 0.3 and 0.7 and accelerations 2 and -1, the sum is 0.6 - 0.7 = -0.1. Negative times
// give 0 without asking the components.
double InterpolatedGroundMotion::getAccel(double time) {
    if (time < 0.0) return 0.0;
    double value = 0.0;
    int n = factors->Size();
    for (int i = 0; i < n; i++) value += (*factors)(i) * motions[i]->getAccel(time);
    return value;
}

double InterpolatedGroundMotion::getVel(double time) {
    if (time < 0.0) return 0.0;
    double value = 0.0;
    int n = factors->Size();
    for (int i = 0; i < n; i++) value += (*factors)(i) * motions[i]->getVel(time);
    return value;
}

double InterpolatedGroundMotion::getDisp(double time) {
    if (time < 0.0) return 0.0;
    double value = 0.0;
    int n = factors->Size();
    for (int i = 0; i < n; i++) value += (*factors)(i) * motions[i]->getDisp(time);
    return value;
}

// Each component's vector is added in before the next component is asked, so it does not matter
// that a motion overwrites its vector at its next call. The sum goes into this motion's own data
// vector.
const Vector &InterpolatedGroundMotion::getDispVelAccel(double time) {
    data->Zero();
    if (time < 0.0) return *data;
    int n = factors->Size();
    for (int i = 0; i < n; i++) data->addVector(1.0, motions[i]->getDispVelAccel(time), (*factors)(i));
    return *data;
}

// One component without a velocity is enough for false, as its term would enter the sum as 0. An
// empty sum answers true.
bool InterpolatedGroundMotion::hasVelocity() const {
    for (int i = 0; i < factors->Size(); i++)
        if (!motions[i]->hasVelocity()) return false;
    return true;
}

int InterpolatedGroundMotion::sendSelf(int, Channel &theChannel) {
    return theChannel.refuseRecord("groundMotion", classTypeName(), recordRefusal());
}

int InterpolatedGroundMotion::recvSelf(int, Channel &, FEM_ObjectBroker &) {
    errorStream << "InterpolatedGroundMotion::recvSelf() -- not yet impelemented" << "\n";
    return -1;
}
