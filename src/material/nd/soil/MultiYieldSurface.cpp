#include "material/nd/soil/MultiYieldSurface.h"

#include <cmath>

#include "core/StandardStream.h"
#include "material/nd/soil/T2Vector.h"

MultiYieldSurface::MultiYieldSurface() : theSize(0.0), theCenter(6), plasticShearModulus(0.0) {}

MultiYieldSurface::MultiYieldSurface(const Vector &center, double size, double modulus)
    : theSize(size), theCenter(center), plasticShearModulus(modulus) {}

void MultiYieldSurface::setData(const Vector &center, double size, double modulus) {
    theCenter = center;
    theSize = size;
    plasticShearModulus = modulus;
}

int MultiYieldSurface::setCenter(const Vector &newCenter) {
    if (newCenter.Size() != 6) {
        errorStream << "FATAL:MultiYieldSurface::setCenter(Vector &): vector size not equal 6" << "\n";
        return -1;
    }
    theCenter = newCenter;
    return 0;
}

// The root of larger magnitude is taken in the form that avoids cancellation, the other one from
// the product of the roots, x1 x2 = C / A. The discriminant's rounding is that of B^2 and 4AC and,
// through C, that of the terms C was formed from; within it a negative discriminant is the 0 of a
// double root, x = -B / 2A (when the equation's roots touch, as when the stress lies on a yield
// surface to rounding, the computed discriminant falls on either side of 0).
double second_order_eqn(double A, double B, double C, int context, double cTerms) {
    const char *where = context != 0 ? " when moving active surface." : " when finding reference point on outer surface.";
    if (A == 0.0) {
        errorStream << "FATAL:second_order_eqn: A=0." << "\n" << where << "\n";
        return -1.0;
    }
    if (C == 0.0)
        return 0.0;
    const double rounding = T2_LOW_LIMIT * (B * B + 4.0 * std::fabs(A) * (std::fabs(C) + cTerms));
    if (B == 0.0) {
        if (C / A > 0.0) {
            if (4.0 * std::fabs(A * C) <= rounding)
                return 0.0;
            errorStream << "FATAL:second_order_eqn: Complex roots." << "\n";
            return -1.0;
        }
        return std::sqrt(-C / A);
    }
    double det = B * B - 4.0 * A * C;
    if (det < 0.0 && -det <= rounding)
        det = 0.0;
    if (det < 0.0) {
        errorStream << "FATAL:second_order_eqn: Complex roots." << "\n" << where << "\n"
                    << "B2=" << B * B << " 4AC=" << 4.0 * A * C << "\n";
        return -1.0;
    }
    double x1 = B > 0.0 ? (-B - std::sqrt(det)) / (2.0 * A) : (std::sqrt(det) - B) / (2.0 * A);
    double x2 = C / (A * x1);
    if (x1 < 0.0) {
        if (x2 >= 0.0)
            return x2;
        if (std::fabs(x1) < T2_LOW_LIMIT) {
            x1 = 0.0;
        } else if (std::fabs(x2) < T2_LOW_LIMIT) {
            return 0.0;
        } else {
            errorStream << "FATAL:second_order_eqn: Negative roots." << "\n" << where << "\n"
                        << "A=" << A << " B=" << B << " C=" << C << " det=" << det << " x1=" << x1
                        << " x2=" << x2 << "\n";
            return -1.0;
        }
    }
    return (x2 >= 0.0 && x2 < x1) ? x2 : x1;
}
