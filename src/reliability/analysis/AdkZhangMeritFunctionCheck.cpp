/*
 * Accepts a step with 0 or rejects it with -1 by comparing the change in merit with a fraction of
 * its predicted slope. check refreshes c first, so both merit values and the slope share one
 * weight.
 */
#include "reliability/analysis/AdkZhangMeritFunctionCheck.h"

#include <cmath>

int AdkZhangMeritFunctionCheck::updateMeritParameters(const Vector &u, double, const Vector &G, int reschk) {
    double gn = G.Norm();
    // With |u| = 3, |G| = 1.5, multi = 2 and add = 10, c is 2 when reschk is -2 and 14 otherwise.
    c = reschk == -2 ? u.Norm() / gn : multi * u.Norm() / gn + add;
    return 0;
}

double AdkZhangMeritFunctionCheck::getMeritFunctionValue(const Vector &u, double g, const Vector &) {
    return 0.5 * u.dot(u) + c * std::fabs(g);
}

int AdkZhangMeritFunctionCheck::check(const Vector &u, double g, const Vector &G, double stepSize, const Vector &d,
                                      double gNew, int reschk) {
    updateMeritParameters(u, g, G, reschk);
    Vector uNew = u;
    uNew.addVector(1.0, d, stepSize);
    Vector dummy(1);
    double mOld = getMeritFunctionValue(u, g, dummy);
    double mNew = getMeritFunctionValue(uNew, gNew, dummy);
    double s = g != 0.0 ? g / std::fabs(g) : 1.0;
    return mNew - mOld <= factor * stepSize * (u.dot(d) + c * s * G.dot(d)) ? 0 : -1;
}
