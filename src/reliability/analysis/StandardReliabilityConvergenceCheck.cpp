/*
 * Decides whether a search has converged by holding two measures against their limits: how near g
 * is to zero, and how well u lines up with the gradient. check computes and logs both, while
 * checkG refreshes only the first; the getters return whatever was computed last. The scale for g
 * comes from a nonzero constructor argument, which locks it against setScaleValue, or else from
 * setScaleValue before the first check.
 */
#include "reliability/analysis/StandardReliabilityConvergenceCheck.h"

#include <cmath>
#include <cstdio>

#include "core/StandardStream.h"

StandardReliabilityConvergenceCheck::StandardReliabilityConvergenceCheck(double pe1, double pe2, double scale,
                                                                         int print, bool opt)
    : e1(pe1), e2(pe2), scaleValue(scale), printFlag(print), scaleValueFixed(scale != 0.0), optimality(opt),
      logfile("ConvergenceCheckLog.txt", std::ios::out | std::ios::trunc) {}

const char *StandardReliabilityConvergenceCheck::className() const {
    return optimality ? "OptimalityConditionReliabilityConvergenceCheck" : "StandardReliabilityConvergenceCheck";
}

// who needs at least five characters: who[5] is 'G' in "checkG" and the terminating zero in
// "check". With a zero scale the problem is reported and |g| is used unscaled, which avoids a
// division by zero.
double StandardReliabilityConvergenceCheck::criterion1(double g, const char *who) {
    if (scaleValue == 0.0) {
        if (optimality && who[5] == 'G')
            errorStream << "OptimalityConditionConvergenceCheck::checkG() -- scale value is zero or has "
                        << "not been set!" << "\n";
        else if (optimality)
            errorStream << "OptimalityConditionReliabilityConvergenceCheck::check() -- scale value is zero or "
                        << "has not been set!" << "\n";
        else
            errorStream << "StandardReliabilityConvergenceCheck::" << who << "() -- scale value is zero or has "
                        << "not been set!" << "\n";
        return std::fabs(g);
    }
    return std::fabs(g / scaleValue);
}

int StandardReliabilityConvergenceCheck::check(const Vector &u, double g, const Vector &gradU) {
    if (optimality)
        criterium1 = criterion1(g, "check");
    double uNorm = u.Norm();
    if (optimality) {
        double gn = gradU.Norm();
        if (uNorm == 0.0 || gn == 0.0) {
            criterium2 = 1.0;
        } else {
            // For u = (3, 4) and gradient (1, 0) this is 1 - 3/5 = 0.4. The absolute value treats
            // u along and against the gradient alike.
            criterium2 = 1.0 - std::fabs(-gradU.dot(u) / gn / uNorm);
        }
    } else {
        double gg = gradU.dot(gradU);
        // For u = (3, 4) and gradient (1, 0), f = 3 leaves (0, 4), so the measure is 4/5 = 0.8. A
        // zero gradient gives f = 0 and leaves all of u.
        double f = gg != 0.0 ? u.dot(gradU) / gg : 0.0;
        double s = 0.0;
        for (int i = 0; i < u.Size(); i++) {
            double t = u(i) - f * gradU(i);
            s += t * t;
        }
        criterium2 = std::sqrt(s) / (uNorm > 1.0 ? uNorm : 1.0);
        criterium1 = criterion1(g, "check");
    }
    char line[128];
    std::snprintf(line, sizeof(line), "check1=(%11.3e), check2=(%10.3e), dist=%16.14f", criterium1, criterium2, uNorm);
    if (printFlag != 0)
        errorStream << line << "\n";
    logfile << line << "\n";
    logfile.flush();
    // A NaN measure fails its comparison and so counts as not converged. The result is 1 when both
    // criteria hold, -1 when only the second does, -2 when only the first does and -3 when neither
    // does.
    bool ok1 = criterium1 < e1, ok2 = criterium2 < e2;
    if (ok1 && ok2)
        return 1;
    if (ok2)
        return -1;
    if (ok1)
        return -2;
    return -3;
}

int StandardReliabilityConvergenceCheck::checkG(double g) {
    criterium1 = criterion1(g, "checkG");
    return criterium1 < e1 ? 1 : -1;
}

double StandardReliabilityConvergenceCheck::getCriteriaValue(int which) {
    if (which == 1)
        return criterium1;
    if (which == 2)
        return criterium2;
    errorStream << className() << "::getCriteriaValue() -- " << "\n"
                << " criterium number " << which << " does not exist!" << "\n";
    return 0.0;
}

int StandardReliabilityConvergenceCheck::setScaleValue(double value) {
    // A locked scale ignores the new value, yet the result is still 0, so a caller that must know
    // has to ask getScaleValueFixed.
    if (!scaleValueFixed)
        scaleValue = value;
    return 0;
}
