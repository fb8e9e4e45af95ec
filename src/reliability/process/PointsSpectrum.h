#ifndef PointsSpectrum_h
#define PointsSpectrum_h

#include "core/Vector.h"
#include "reliability/process/Spectrum.h"

// S(omega) interpolated linearly between listed (frequency, amplitude) points, 0 outside the
// first and last frequency.
class PointsSpectrum : public Spectrum {
  public:
    PointsSpectrum(int tag, const Vector &frequencies, const Vector &amplitudes);
    double getMinFrequency() override;
    double getMaxFrequency() override;
    double getAmplitude(double w) override;

    // 0 for at least one point, equal counts and strictly increasing frequencies; otherwise
    // -1 after the message (such a table would be read past its end or divide by zero).
    static int checkPoints(const Vector &frequencies, const Vector &amplitudes);

  private:
    Vector freq, amp;
};

#endif
