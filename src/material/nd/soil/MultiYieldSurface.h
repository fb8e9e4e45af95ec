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
double second_order_eqn(double A, double B, double C, int context);

#endif
