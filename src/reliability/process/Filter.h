#ifndef Filter_h
#define Filter_h

#include "reliability/domain/ReliabilityDomainComponent.h"

// Impulse response h(t) of a linear system, the kernel of a filtered random process.
class Filter : public ReliabilityDomainComponent {
  public:
    explicit Filter(int tag) : ReliabilityDomainComponent(tag) {}
    void Print(TVL_Stream &, int = 0) override {}
    virtual double getAmplitude(double time) = 0;
    virtual double getMaxAmplitude() = 0;
    virtual double getTimeOfMaxAmplitude() = 0;
    // True when h(t) is 0 outside lower <= t < upper, with the two bounds; false (the default)
    // for a response of unbounded support. Sums over pulses use it to visit only the pulses
    // whose lag falls inside.
    virtual bool getSupport(double &lower, double &upper) { return false; }

    // 0 for a period T > 0 and a damping ratio 0 <= zeta < 1; otherwise -1 after the
    // message of the offending word (they would give an infinite wn or an imaginary wd).
    static int checkPeriodAndDamping(double period, double damping);

  protected:
    // The first peak of the damped-oscillator displacement response sin(wd t) exp(-zeta wn t),
    // wd = wn sqrt(1 - zeta^2): t* = atan(wd / (zeta wn)) / wd, and its value there.
    static double firstPeakTime(double wn, double zeta);
    static double firstPeakValue(double wn, double zeta);
};

#endif
