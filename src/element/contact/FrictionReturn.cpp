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

void FrictionReturn::slidingStickPoint(int n, double Kt, double limit, const double *xi, const double *m,
                                       double *xiS) {
    for (int i = 0; i < n; i++)
        xiS[i] = Kt > 0.0 ? xi[i] - (limit / Kt) * m[i] : xi[i];
}
