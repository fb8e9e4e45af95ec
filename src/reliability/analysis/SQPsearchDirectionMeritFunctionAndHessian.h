#ifndef SQPsearchDirectionMeritFunctionAndHessian_h
#define SQPsearchDirectionMeritFunctionAndHessian_h

#include "core/Matrix.h"
#include "reliability/analysis/HessianApproximation.h"
#include "reliability/analysis/MeritFunctionCheck.h"
#include "reliability/analysis/SearchDirection.h"

// Sequential quadratic programming for min |u|^2/2 subject to g(u) = 0: the direction and
// multiplier solve [[B, G], [G^T, 0]] [d; lambda] = [-u; -g], B a damped BFGS approximation of
// the Hessian of the Lagrangian; the merit function u.u/2 + lambda g + c g^2/2 with an adaptive
// penalty c.
class SQPsearchDirectionMeritFunctionAndHessian : public SearchDirection,
                                                  public MeritFunctionCheck,
                                                  public HessianApproximation {
  public:
    SQPsearchDirectionMeritFunctionAndHessian(double c_bar, double e_bar);

    int computeSearchDirection(int stepNumber, const Vector &u, double g, const Vector &gradU) override;
    const Vector &getSearchDirection() override { return searchDirection; }

    int check(const Vector &u, double g, const Vector &gradU, double stepSize, const Vector &direction, double gNew,
              int reschk) override;
    double getMeritFunctionValue(const Vector &u, double g, const Vector &gradU) override;
    int updateMeritParameters(const Vector &u, double g, const Vector &gradU, int reschk) override;

    const Matrix &getHessianApproximation() override { return B; }
    int setHessianToIdentity(int size) override;
    int updateHessianApproximation(const Vector &uOld, double gOld, const Vector &gradOld, double stepSize,
                                   const Vector &direction, double gNew, const Vector &gradNew) override;

    // The approximation the direction uses (its own part, or another); not owned.
    int setHessianApproximation(HessianApproximation *h) {
        theHessianApproximation = h;
        return 0;
    }
    int setAlpha(double a);
    double getAlpha() const { return alpha; }
    double getLambda() const { return lambda; }

  private:
    double merit(const Vector &u, double g, double l) const;

    HessianApproximation *theHessianApproximation = nullptr;
    double c_bar, e_bar;
    double alpha = 0.0;
    Vector searchDirection;
    Matrix B;
    double gammaMin = 1.0, c, lambdaPrev = 1.0, lambda = 0.0;
};

#endif
