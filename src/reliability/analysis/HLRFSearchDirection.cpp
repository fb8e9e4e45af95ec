/*
 * Computes the HLRF direction in closed form from u, g and the gradient, without calling the
 * evaluator.
 */
#include "reliability/analysis/HLRFSearchDirection.h"

#include "core/StandardStream.h"

int HLRFSearchDirection::computeSearchDirection(int, const Vector &u, double g, const Vector &gradU) {
    double n = gradU.Norm();
    if (n == 0.0) {
        errorStream << "HLRFSearchDirection::computeSearchDirection() - " << "\n"
                    << " the norm of the gradient is zero. " << "\n";
        return -1;
    }
    if (searchDirection.Size() != gradU.Size())
        searchDirection.resize(gradU.Size());
    double a = 0.0;
    for (int i = 0; i < u.Size(); i++)
        a -= gradU(i) / n * u(i);
    // With u = (1, 0), G = (-2, 0) and g = 2, f is 1 + 1 = 2 and d is (1, 0).
    double f = a + g / n;
    for (int i = 0; i < u.Size(); i++)
        searchDirection(i) = -f * gradU(i) / n - u(i);
    return 0;
}
