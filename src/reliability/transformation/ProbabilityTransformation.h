#ifndef ProbabilityTransformation_h
#define ProbabilityTransformation_h

#include "core/Matrix.h"
#include "core/Vector.h"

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
};

#endif
