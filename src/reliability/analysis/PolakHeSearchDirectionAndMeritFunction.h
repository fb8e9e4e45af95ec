#ifndef PolakHeSearchDirectionAndMeritFunction_h
#define PolakHeSearchDirectionAndMeritFunction_h

#include "reliability/analysis/MeritFunctionCheck.h"
#include "reliability/analysis/SearchDirection.h"

// Polak-He direction d = -l u - (1 - l) G, l in [0, 1] minimising the quadratic
// a l^2 + b l + k of the optimality function, with its own merit check (theta = -q(l)).
class PolakHeSearchDirectionAndMeritFunction : public SearchDirection, public MeritFunctionCheck {
  public:
    PolakHeSearchDirectionAndMeritFunction(double gamma, double delta) : gamma(gamma), delta(delta) {}

    int computeSearchDirection(int stepNumber, const Vector &u, double g, const Vector &gradU) override;
    const Vector &getSearchDirection() override { return searchDirection; }

    int check(const Vector &u, double g, const Vector &gradU, double stepSize, const Vector &direction, double gNew,
              int reschk) override;
    double getMeritFunctionValue(const Vector &u, double g, const Vector &gradU) override;
    int updateMeritParameters(const Vector &u, double g, const Vector &gradU, int reschk) override;

    int setAlpha(double a) {
        alpha = a;
        return 0;
    }
    double getAlpha() const { return alpha; }

  private:
    Vector searchDirection;
    double theta = 0.0;
    double alpha = 0.0;
    double gamma, delta;
};

#endif
