#ifndef MeritFunctionCheck_h
#define MeritFunctionCheck_h

#include "core/Vector.h"

// Sufficient-decrease test of a merit function along a step of the design-point search.
class MeritFunctionCheck {
  public:
    virtual ~MeritFunctionCheck() = default;
    // 0 when the merit function decreases enough, -1 otherwise.
    virtual int check(const Vector &u, double g, const Vector &gradU, double stepSize, const Vector &direction,
                      double gNew, int reschk) = 0;
    virtual double getMeritFunctionValue(const Vector &u, double g, const Vector &gradU) = 0;
    virtual int updateMeritParameters(const Vector &u, double g, const Vector &gradU, int reschk) = 0;
};

#endif
