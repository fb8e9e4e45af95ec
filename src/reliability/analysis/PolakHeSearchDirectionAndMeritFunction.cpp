/*
 * Computes the Polak-He search direction and decides whether a trial step along it is acceptable.
 * computeSearchDirection minimises a quadratic in l and stores its negated minimum in theta; check
 * then uses that theta, so it must follow the direction computed for the same point. The other two
 * merit methods only print a warning and return zero.
 */
#include "reliability/analysis/PolakHeSearchDirectionAndMeritFunction.h"

#include <algorithm>

#include "core/StandardStream.h"

int PolakHeSearchDirectionAndMeritFunction::computeSearchDirection(int step, const Vector &u, double g,
                                                                   const Vector &G) {
    if (step == 1 && (g > 15.0 || g < 2.0))
        errorStream << "WARNING: The start value of the limit-state function is outside " << "\n"
                    << " the ideal range for fastest convergence of the Polak-He algorithm. " << "\n";
    double gp = std::max(g, 0.0);
    // With gp = max(g, 0), the quadratic is l gamma gp + (1 - l)(gp - g) + |l u + (1 - l) G|^2 /
    // (2 delta), sorted by powers of l. Thus a is |u - G|^2 / (2 delta), not negative for a
    // positive delta except by rounding.
    double uu = u.dot(u), GG = G.dot(G), uG = u.dot(G);
    double a = (uu / 2.0 + GG / 2.0 - uG) / delta;
    double b = gamma * gp - (gp - g) + (uG - GG) / delta;
    double k = GG / (2.0 * delta) + (gp - g);
    if (a < 0.0) {
        errorStream << "ERROR: PolakHeSearchDirectionAndMeritFunction::computeSearchDirection() " << "\n"
                    << " the quadratic term is negative! " << "\n";
        return -1;
    }
    double l = 0.0;
    bool interior = false;
    // A nearly flat quadratic is not divided by; it goes to the end-point comparison. Example with
    // gamma = delta = g = 1, u = 1, G = -1: a = 2, b = -1, k = 0.5, so l = 0.25, theta = -0.375
    // and d = 0.5.
    if (a >= 1e-9) {
        l = -b / (2.0 * a);
        if (l >= 0.0 && l <= 1.0) {
            theta = -(a * l * l + b * l + k);
            interior = true;
        }
    }
    if (!interior) {
        // Without a minimum inside [0, 1] the smaller end value wins, and a tie goes to l = 1.
        if (k < a + b + k) {
            l = 0.0;
            theta = -k;
        } else {
            l = 1.0;
            theta = -(a + b + k);
        }
    }
    if (searchDirection.Size() != u.Size())
        searchDirection.resize(u.Size());
    for (int i = 0; i < u.Size(); i++)
        searchDirection(i) = -l * u(i) - (1.0 - l) * G(i);
    return 0;
}

int PolakHeSearchDirectionAndMeritFunction::check(const Vector &u, double g, const Vector &, double stepSize,
                                                  const Vector &d, double gNew, int) {
    if (alpha == 0.0)
        errorStream << "ERROR: PolakHeSearchDirectionAndMeritFunction::check()" << "\n"
                    << " the alpha factor is not set! " << "\n";
    double gp = std::max(g, 0.0);
    double uNewSq = 0.0;
    for (int i = 0; i < u.Size(); i++) {
        double t = u(i) + stepSize * d(i);
        uNewSq += t * t;
    }
    // Both the growth of |u|^2 / 2, less gamma gp, and the change in g must lie below the bound.
    // Continuing the example with alpha = 0.5 and stepSize 1, the first is 1.125 - 0.5 - 1 =
    // -0.375 and the bound -0.1875, so gNew may be at most 0.8125.
    double lhs = std::max(uNewSq / 2.0 - u.dot(u) / 2.0 - gamma * gp, gNew - gp);
    return lhs <= stepSize * alpha * theta ? 0 : -1;
}

double PolakHeSearchDirectionAndMeritFunction::getMeritFunctionValue(const Vector &, double, const Vector &) {
    errorStream << "WARNING: PolakHeSearchDirectionAndMeritFunction::getMeritFunctionValue() --" << "\n"
                << " no explicit merit function value is computed." << "\n";
    return 0.0;
}

int PolakHeSearchDirectionAndMeritFunction::updateMeritParameters(const Vector &, double, const Vector &, int) {
    errorStream << "WARNING: PolakHeSearchDirectionAndMeritFunction::updateMeritParameters() --" << "\n"
                << " no explicit merit function value is computed." << "\n";
    return 0;
}
