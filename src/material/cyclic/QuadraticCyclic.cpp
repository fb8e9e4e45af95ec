/*
 * Fits a parabola to a branch that crosses zero force and reads the stiffness factor from its
 * slope. fitTask derives three points from the branch bounds and stores the coefficients a, b and
 * c, which getTaskFactor evaluates through q while the force lies within the fitted range. Outside
 * that range, or without a crossing, straight secants to the branch end take over.
 */
#include "material/cyclic/QuadraticCyclic.h"

#include <cmath>

#include "core/Matrix.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"

namespace {
// work objects of the fit, shared by every model
Matrix &fitMatrix() {
    static Matrix m(3, 3);
    return m;
}
Vector &fitForces() {
    static Vector v(3);
    return v;
}
Vector &fitCoefficients() {
    static Vector v(3);
    return v;
}
}  // namespace

int QuadraticCyclic::createFullCycleTask() { return CyclicModel::createFullCycleTask() + fitTask(); }

int QuadraticCyclic::createHalfCycleTask() { return CyclicModel::createHalfCycleTask() + fitTask(); }

int QuadraticCyclic::fitTask() {
    if (!(f_bgn * f_end < 0.0)) return 0;
    const double r = elasticUnloadRatio;
    // Deformation needed to unload to zero force at the degraded stiffness; x0 is where that line
    // meets the axis.
    const double du = f_bgn / (k_init * resFactor);
    const double x0 = d_bgn - du;
    const double p2d = d_bgn - (1.0 - r) * du;
    const double L1 = std::sqrt(r * f_bgn * r * f_bgn + (p2d - x0) * (p2d - x0));
    const double L2 = std::sqrt(f_end * f_end + (d_end - x0) * (d_end - x0));
    fitPoints[0][0] = d_bgn;
    fitPoints[0][1] = f_bgn;
    fitPoints[1][0] = p2d;
    fitPoints[1][1] = r * f_bgn;
    // The third point lies on the ray from x0 to the end, as far from x0 as the second point.
    // Begin (3, 1), end (-1, -1), r = 0.5 and a stiffness of 1 give x0 = 2, second point (2.5,
    // 0.5) and third point about (1.33, -0.22).
    fitPoints[2][0] = x0 + (d_end - x0) * L1 / L2;
    fitPoints[2][1] = f_end * L1 / L2;
    Matrix &A = fitMatrix();
    Vector &f = fitForces();
    Vector &abc = fitCoefficients();
    for (int i = 0; i < 3; ++i) {
        const double d = fitPoints[i][0];
        A(i, 0) = d * d;
        A(i, 1) = d;
        A(i, 2) = 1.0;
        f(i) = fitPoints[i][1];
    }
    abc.Zero();
    A.Solve(f, abc);
    a = abc(0);
    b = abc(1);
    c = abc(2);
    return 0;
}

double QuadraticCyclic::getTaskFactor() {
    // While the hinge yields, the committed factor is kept.
    if (yielding) return cycFactor_hist;
    double t;
    if (f_bgn * f_end < 0.0) {
        if (isBetween(fitPoints[0][1], fitPoints[2][1], f_curr)) {
            // The chord is centred on d_curr, so for a parabola its slope equals the tangent
            // there, 2 a d_curr + b. getFactor filters out steps too small to give a usable h.
            const double h = 0.5 * (d_curr - d_hist);
            return secantRatio(d_curr - h, q(d_curr - h), d_curr + h, q(d_curr + h));
        }
        t = secantRatio(d_curr, f_curr, d_end, f_end);
    } else {
        t = secantRatio(d_bgn, f_bgn, d_end, f_end);
    }
    // With weight = 0.25, resFactor = 0.8 and t = 0.4 the result is 0.6 + 0.1 = 0.7.
    return (1.0 - weight) * resFactor + weight * t;
}

void QuadraticCyclic::Print(TVL_Stream &s, int flag) {
    CyclicModel::Print(s, flag);
    s << "+QuadraticCyclic\n" << "   taskFactor = " << cycFactor << "\n";
    s << "   a=" << a << ", b=" << b << ", c=" << c << "\n";
    printLawEnd(s);
}
