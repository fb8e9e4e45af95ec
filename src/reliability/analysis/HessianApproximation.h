#ifndef HessianApproximation_h
#define HessianApproximation_h

#include "core/Matrix.h"
#include "core/Vector.h"

// Approximation of the Hessian of the limit-state function in standard normal space.
class HessianApproximation {
  public:
    virtual ~HessianApproximation() = default;
    virtual const Matrix &getHessianApproximation() = 0;
    virtual int setHessianToIdentity(int size) = 0;
    virtual int updateHessianApproximation(const Vector &uOld, double gOld, const Vector &gradOld, double stepSize,
                                           const Vector &direction, double gNew, const Vector &gradNew) = 0;
};

#endif
