#ifndef ProbabilityTransformation_h
#define ProbabilityTransformation_h

#include "core/Matrix.h"
#include "core/Vector.h"

class ReliabilityDomain;

// Map between the random variables x of the reliability domain (their current values) and
// independent standard normal variables u, with its Jacobians and the derivative of u with
// respect to the mean or standard deviation of one variable. Positions in x and u are the
// variables' 0-based positions in the domain. A negative result means the map failed.
class ProbabilityTransformation {
  public:
    virtual ~ProbabilityTransformation() = default;

    virtual int transform_x_to_u(Vector &u) = 0;
    virtual int transform_u_to_x(const Vector &u, Vector &x) = 0;
    virtual int getJacobian_x_to_u(Matrix &J) = 0;               // dx/du at the current x
    virtual int getJacobian_u_to_x(const Vector &u, Matrix &J) = 0;  // du/dx at u
    virtual Vector meanSensitivityOf_x_to_u(const Vector &x, int rvTag) = 0;
    virtual Vector stdvSensitivityOf_x_to_u(const Vector &x, int rvTag) = 0;

  protected:
    // dz/dx = 1 / (dx/dz) of each of the n variables of `domain` at its standard normal z(i); a zero or
    // non-finite dx/dz gives dz/dx = 0, a message naming the variable and the result -1.
    static int inverseGradients(ReliabilityDomain *domain, int n, const Vector &z, Vector &dzdx);
};

#endif
