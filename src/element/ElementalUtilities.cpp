/*
 * Supplies small matrix calculations for elements: a cross product, eigenvalues by repeated
 * rotations, inverses passed on to Matrix, and the matrix that turns curvatures at integration
 * points into deflections. The functions do not call each other and keep no state between calls.
 * Results come back by value or through the caller's matrix.
 */
#include "element/ElementalUtilities.h"

#include <cmath>

#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/Vector.h"

Vector crossProduct3(const Vector &x, const Vector &y) {
    Vector w(3);
    w(0) = x(1) * y(2) - x(2) * y(1);
    w(1) = x(2) * y(0) - x(0) * y(2);
    w(2) = x(0) * y(1) - x(1) * y(0);
    return w;
}

Vector symmetricEigenvalues3(const Matrix &A) {
    // o: off-diagonal entries (0,1), (1,2), (2,0); d: eigenvalue estimates; b: estimates at the start of
    // the sweep; z: corrections gathered during the sweep
    double o[3] = {A(0, 1), A(1, 2), A(2, 0)};
    double d[3] = {A(0, 0), A(1, 1), A(2, 2)};
    double b[3] = {d[0], d[1], d[2]};
    double z[3] = {0.0, 0.0, 0.0};
    const int maxSweeps = 50;
    for (int sweep = 0; sweep < maxSweeps; sweep++) {
        const double sum = std::fabs(o[0]) + std::fabs(o[1]) + std::fabs(o[2]);
        // The negated comparison also ends the loop when the sum is NaN.
        if (!(sum > 1.0e-8))
            break;
        const double threshold = sweep < 3 ? 0.011 * sum : 0.0;
        for (int k = 0; k < 3; k++) {
            // Entry o[k] couples rows p and q, which makes o[q] the entry (q, r) and o[r] the
            // entry (r, p) for each k.
            const int p = k, q = (k + 1) % 3, r = (k + 2) % 3;
            const double a = o[k];
            const double g = 100.0 * std::fabs(a);
            // An entry too small to change either diagonal value is dropped; a zero entry ends
            // here too, so h / a below cannot divide by zero.
            if (std::fabs(d[p]) + g == std::fabs(d[p]) && std::fabs(d[q]) + g == std::fabs(d[q])) {
                o[k] = 0.0;
                continue;
            }
            if (!(std::fabs(a) > threshold))
                continue;
            o[k] = 0.0;
            const double h = d[q] - d[p];
            double t;
            if (std::fabs(h) + g == std::fabs(h)) {
                t = a / h;
            } else {
                const double m = h / a;
                // This is the root with |t| at most 1. With diagonals 2 and 2 and entry 1, m is 0,
                // t and delta are -1, and the diagonals become 3 and 1.
                t = m > 0.0 ? 2.0 / (std::sqrt(m * m + 4.0) + m) : -2.0 / (std::sqrt(m * m + 4.0) - m);
            }
            const double c = 1.0 / std::sqrt(t * t + 1.0);
            const double s = t * c;
            const double tau = s / (1.0 + c);
            const double delta = t * a;
            z[p] -= delta;
            z[q] += delta;
            d[p] -= delta;
            d[q] += delta;
            const double x = o[q], y = o[r];  // entries (q, r) and (r, p)
            o[q] = x + s * (y - tau * x);
            o[r] = y - s * (x + tau * y);
        }
        // Rebuilding d from the sweep's start plus the summed corrections limits the build-up of
        // rounding.
        for (int i = 0; i < 3; i++) {
            b[i] += z[i];
            d[i] = b[i];
            z[i] = 0.0;
        }
    }
    Vector result(3);
    for (int i = 0; i < 3; i++)
        result(i) = d[i];
    return result;
}

double invert2by2Matrix(const Matrix &a, Matrix &b) { return a.Invert(b); }

double invert3by3Matrix(const Matrix &a, Matrix &b) { return a.Invert(b); }

int invertMatrix(int, const Matrix &a, Matrix &b) { return a.Invert(b); }

void getCBDIinfluenceMatrix(int n, const double *xi, double L, Matrix &ls) {
    Matrix G(n, n), l(n, n), I(n, n), Ginv(n, n);
    for (int i = 0; i < n; i++) {
        const double x = xi[i];
        double power = 1.0; // x^j
        for (int j = 0; j < n; j++) {
            G(i, j) = power;
            // This is 0 at x = 0 and x = 1, which keeps both ends on the chord; a single point at
            // 0.5 gives (0.25 - 0.5) / 2 = -0.125, so ls is -L^2 / 8.
            l(i, j) = (power * x * x - x) / ((j + 1.0) * (j + 2.0));
            power *= x;
        }
        I(i, i) = 1.0;
    }
    if (G.Solve(I, Ginv) < 0) {
        errorStream << "LargeDispBeamCol3d::getCBDIinfluenceMatrix() - could not invert G\n";
        ls.Zero();
        return;
    }
    ls.addMatrixProduct(0.0, l, Ginv, L * L);
}
