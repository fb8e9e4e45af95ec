/*
 * Locates a zero of the limit state along a sampling line by shrinking a bracket whose lower end
 * has a positive value. The search starts from the bracket ends and values held in the inherited
 * fields, and each trial is evaluated by the analysis and then passed to update(), which moves one
 * end or ends the search. The converged flag, read after a trial, tells whether its value can be
 * used. findZeroPoint() returns 1 when a value is within functionTolerance of zero, 0 when the
 * bracket is narrow enough or the analysis stops the search, and -1 on failure.
 */
#include "reliability/analysis/SafeGuardedZeroFindingAlgorithm.h"

#include <cmath>

#include "core/StandardStream.h"
#include "reliability/analysis/SamplingAnalysis.h"

SafeGuardedZeroFindingAlgorithm::SafeGuardedZeroFindingAlgorithm(SamplingAnalysis *analysis)
    : theAnalysis(analysis) {
    historySelector = 1;
    converged = true;
}

double SafeGuardedZeroFindingAlgorithm::getFunctionValue(double x) { return theAnalysis->evaluateOnLine(x); }

int SafeGuardedZeroFindingAlgorithm::update(double x, double F, bool first) {
    double tol2 = functionTolerance * functionTolerance;
    if (!converged) {
        // The -1.0 only marks the upper side as negative. Clearing bracketValid keeps it from
        // being used as an anchor value.
        b = x;
        Fb = -1.0;
        bracketValid = false;
        return 0;
    }
    if (std::fabs(F) < functionTolerance) {
        zeroPoint = x;
        return 1;
    }
    if (F * Fa > tol2) {
        a = x;
        Fa = F;
    } else if (F * Fa < -tol2) {
        b = x;
        Fb = F;
        bracketValid = true;
    } else {
        // Reached when Fa is itself too close to zero to give a sign: with a tolerance of 0.01, F
        // = 0.5 and Fa = 0.0001 multiply to 0.00005, below tol2 = 0.0001.
        errorStream << (first ? "wrong bound!" : "bound wrong") << "\n";
        return -1;
    }
    return 0;
}

int SafeGuardedZeroFindingAlgorithm::findZeroPoint(double) {
    if (!theAnalysis->keepSearching())
        return 0;
    // The points known before this search; those saved during it are not consulted.
    const std::vector<double> &hx = historySelector == 2 ? x2 : x1;
    const std::vector<double> &hg = historySelector == 2 ? g2 : g1;
    const size_t known = hx.size();

    if (Fa < -functionTolerance) {
        errorStream << "error in SafeGuardedZeroFindingAlgorithm::findZeroPoint. Fa<0" << "\n";
        return -1;
    }
    double t1 = variableTolerance / 1000.0, t2 = t1 / 1000.0;
    double e;
    if (converged) {
        bracketValid = true;
        // With a = 0, b = 4, Fa = 3 and Fb = -1 this gives e = 4 - 1 = 3, nearer the end with the
        // smaller value.
        e = b - (b - a) * Fb / (Fb - Fa);
        if (e < a - t1 || e > b + t1)
            e = 0.5 * (a + b);
    } else {
        bracketValid = false;
        e = 0.5 * (a + b);
    }
    iterations = historySelector == 1 ? 2 : 0;
    double F = getFunctionValue(e);
    iterations++;
    int status = update(e, F, true);
    if (status != 0)
        return status;
    if (maxIterNum > 100)
        errorStream << "warning: SafeGuardedZeroFindingAlgorithm::findZeroPoint may couse member "
                    << " error since maxIterNum:" << maxIterNum << " exceed the limit 100..." << "\n";

    // A missing partner on the first round takes the midpoint step.
    bool havePartner = false;
    double xp = 0.0, gp = 0.0;
    while (theAnalysis->keepSearching() && iterations < maxIterNum && b - a > variableTolerance) {
        iterations++;
        double h, f;
        if (bracketValid && std::fabs(Fa) > std::fabs(Fb) + functionTolerance) {
            h = b;
            f = Fb;
        } else {
            h = a;
            f = Fa;
        }
        double best = 999.0;
        for (size_t i = 0; i < known && i < hg.size(); i++) {
            double d = std::fabs(hx[i] - h);
            // The lower limit t2 skips the anchor itself, which would give a zero-length secant.
            // If no point qualifies, the partner of an earlier round stays in use.
            if (d > t2 && d < best) {
                best = d;
                xp = hx[i];
                gp = hg[i];
                havePartner = true;
            }
        }
        double x;
        // With h = 1, f = 2, xp = 0 and gp = 4 the secant gives x = 2. Nearly equal values would
        // throw x far away, hence the midpoint.
        if (havePartner && std::fabs(f - gp) > 1.0e-10)
            x = h - (h - xp) * f / (f - gp);
        else
            x = 0.5 * (a + b);
        if (x > b + t1 || x < a - t1)
            x = 0.5 * (a + b);
        // A trial on top of a bracket end would hardly shrink the bracket.
        if (std::fabs(x - a) < t2 || std::fabs(x - b) < t2)
            x = 0.5 * (a + b);
        if (std::fabs(e - x) < t2)
            x = 0.5 * (a + b);
        F = getFunctionValue(x);
        status = update(x, F, false);
        if (status != 0)
            return status;
        e = x;
    }
    if (iterations == maxIterNum)
        return -1;
    // e is the last trial, which update() has made one of the two bracket ends.
    zeroPoint = e;
    return 0;
}
