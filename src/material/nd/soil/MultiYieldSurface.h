#ifndef MultiYieldSurface_h
#define MultiYieldSurface_h

#include "core/Vector.h"

// One yield surface of a nest of nested surfaces (Mroz kinematic hardening; Prevost 1985): its
// size, its centre in deviatoric stress space (six components, tensor shear) and the plastic shear
// modulus that holds while the stress lies on it. The outermost surface of a nest has modulus 0.
class MultiYieldSurface {
  public:
    MultiYieldSurface();
    MultiYieldSurface(const Vector &center, double size, double plasticShearModulus);

    // Takes the three values as given (the centre takes the size of the given vector).
    void setData(const Vector &center, double size, double plasticShearModulus);
    // Moves the centre; a vector of other than six entries is refused (-1) with a message.
    int setCenter(const Vector &newCenter);

    double getSize() const { return theSize; }
    const Vector &getCenter() const { return theCenter; }
    double getPlasticShearModulus() const { return plasticShearModulus; }

  private:
    double theSize;
    Vector theCenter;
    double plasticShearModulus;
};

// The smaller non-negative root of A x^2 + B x + C = 0, or -1 (with a message) when there is none:
// A = 0, complex roots, or two negative roots. `context` only picks the last line of the message:
// non-zero for the motion of the active surface, zero for the reference point on the outer surface.
// A discriminant B^2 - 4AC below 0 by no more than the rounding of its terms is 0 (a double root):
// cTerms is the size of the terms C is the difference of (C = P - Q: |P| + |Q|), whose rounding C
// carries into 4AC; 0 for a C formed without cancellation.
double second_order_eqn(double A, double B, double C, int context, double cTerms = 0.0);

#endif
