#ifndef AdkZhangMeritFunctionCheck_h
#define AdkZhangMeritFunctionCheck_h

#include "reliability/analysis/MeritFunctionCheck.h"

// Merit function u.u/2 + c |g| with c = multi |u| / |G| + add; sufficient decrease when
// m(u + s d) - m(u) <= factor s (u.d + c sign(g) G.d).
class AdkZhangMeritFunctionCheck : public MeritFunctionCheck {
  public:
    AdkZhangMeritFunctionCheck(double multi, double add, double factor) : multi(multi), add(add), factor(factor) {}
    int check(const Vector &u, double g, const Vector &gradU, double stepSize, const Vector &direction, double gNew,
              int reschk) override;
    double getMeritFunctionValue(const Vector &u, double g, const Vector &gradU) override;
    int updateMeritParameters(const Vector &u, double g, const Vector &gradU, int reschk) override;

  private:
    double multi, add, factor;
    double c = 0.0;
};

#endif
