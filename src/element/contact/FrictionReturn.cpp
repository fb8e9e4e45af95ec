#include "element/contact/FrictionReturn.h"

#include <cmath>

bool FrictionReturn::trial(int n, double Kt, double limit, const double *xi, const double *xiS, double *t,
                           double *m, double &tNorm) {
    double sum = 0.0;
    for (int i = 0; i < n; i++) {
        t[i] = Kt * (xi[i] - xiS[i]);
        sum += t[i] * t[i];
    }
    tNorm = std::sqrt(sum);
    // no trial force gives no direction to slide in: the spring sticks
    if (tNorm - limit <= 0.0 || tNorm == 0.0)
        return false;
    for (int i = 0; i < n; i++)
        m[i] = t[i] / tNorm;
    return true;
}

// The stick point lies limit / Kt behind xi along m. Formed in doubles, Kt (xi - xi_s) may come out
// a rounding beyond the limit, and the next trial at the same xi would slide: the step after a slide
// would then start on the sliding tangent, without the tangential spring, and an unloading step
// would cycle between sliding one way and the other. The distance is shortened by ulps until the
// committed force lies on or within the limit.
void FrictionReturn::slidingStickPoint(int n, double Kt, double limit, const double *xi, const double *m,
                                       double *xiS) {
    if (!(Kt > 0.0)) {
        for (int i = 0; i < n; i++)
            xiS[i] = xi[i];
        return;
    }
    // m is a unit vector to rounding, so a few ulps suffice; the count only bounds the loop
    double d = limit / Kt;
    for (int k = 0; k < 64; k++) {
        double sum = 0.0;
        for (int i = 0; i < n; i++) {
            xiS[i] = xi[i] - d * m[i];
            const double t = Kt * (xi[i] - xiS[i]);
            sum += t * t;
        }
        if (std::sqrt(sum) <= limit || !(d > 0.0))
            return;
        d = std::nextafter(d, 0.0);
    }
}
