/*
 * Provides the base of the convergence tests and the norm that they share.
 */
#include "analysis/ConvergenceTest.h"

#include <cmath>

#include "core/Vector.h"

ConvergenceTest::ConvergenceTest(int clasTag) : MovableObject(clasTag) {}

ConvergenceTest::~ConvergenceTest() = default;

double convergenceNorm(const Vector &v, int normType) {
    int n = v.Size();
    if (normType <= 0) {
        double m = 0.0;
        for (int i = 0; i < n; i++) {
            double a = std::fabs(v(i));
            // A NaN entry replaces m and stays, since later comparisons with NaN are false, so it
            // reaches the caller instead of being hidden by ordinary entries.
            if (a > m || std::isnan(a))
                m = a;
        }
        return m;
    }
    if (normType == 2)
        return v.Norm();
    double sum = 0.0;
    for (int i = 0; i < n; i++)
        sum += std::pow(std::fabs(v(i)), normType);
    return normType == 1 ? sum : std::pow(sum, 1.0 / normType);
}
