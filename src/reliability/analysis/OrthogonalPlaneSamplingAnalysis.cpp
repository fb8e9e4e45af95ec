/*
 * Estimates a failure probability by searching, for each random sample, along a line parallel to
 * the design-point direction for the place where the limit state changes sign. analyze() wraps
 * run(), which sets up beta and alpha, draws the samples and accumulates the statistics;
 * firstZero() and secondZero() form brackets and let the finder refine them. The finder calls back
 * into evaluateOnLine(), so the line (uPrime, alpha) and the history selector must be set before a
 * search starts. keepOn drops a single sample, which then counts as q = 0, while transformFailed
 * and expressionFailed end the whole run.
 */
#include "reliability/analysis/OrthogonalPlaneSamplingAnalysis.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <sstream>

#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "domain/Parameter.h"
#include "reliability/analysis/FunctionEvaluator.h"
#include "reliability/analysis/RestartFile.h"
#include "reliability/distribution/RandomVariable.h"
#include "reliability/domain/LimitStateFunction.h"
#include "reliability/domain/ReliabilityDomain.h"
#include "reliability/numerics/RandomNumberGenerator.h"
#include "reliability/transformation/ProbabilityTransformation.h"

namespace {

double Phi(double z) { return RandomVariable::standardNormalPhi(z); }

// The coordinates of the plane point, for the error log.
std::string describe(const Vector &v) {
    std::ostringstream s;
    s << "(";
    for (int i = 0; i < v.Size(); i++)
        s << (i ? " " : "") << v(i);
    s << ")";
    return s.str();
}

}  // namespace

OrthogonalPlaneSamplingAnalysis::OrthogonalPlaneSamplingAnalysis(
    ReliabilityDomain *rd, Domain *domain, std::shared_ptr<ProbabilityTransformation> transformation,
    std::shared_ptr<FunctionEvaluator> gfun, RandomNumberGenerator *generator, int maxNum, int iterations,
    double target, int print, const std::string &name, const Vector &centre, int type, double fTol, double vTol,
    double dt)
    : theReliabilityDomain(rd), theDomain(domain), theTransformation(std::move(transformation)),
      theGFunEvaluator(std::move(gfun)), theGenerator(generator), maxIter(iterations), targetCOV(target),
      printFlag(print), fileName(name), designPoint(centre), analysisTypeTag(type), funcTol(fTol), varTol(vTol),
      littleDt(dt), finder(this) {
    // The count is a member of the base class, so it cannot be set in the initializer list above.
    numberOfSimulations = maxNum;
}

// Once keepOn is cleared, further calls return 0 without running the model, which spares the
// finder costly evaluations on a line already given up.
double OrthogonalPlaneSamplingAnalysis::evaluateOnLine(double d) {
    if (!keepOn)
        return 0.0;
    return evaluateAt(d, false);
}

// Moves the model to uPrime + d alpha and returns the limit state there, or the second surface
// while the finder searches history 2. A failed transformation or analysis returns -1 and marks
// the finder as not converged; callers must test the flags, since -1 alone looks like an ordinary
// negative g.
double OrthogonalPlaneSamplingAnalysis::evaluateAt(double d, bool own) {
    int n = uStar.Size();
    for (int i = 0; i < n; i++)
        point(i) = uPrime(i) + d * alpha(i);
    if (theTransformation->transform_u_to_x(point, x) < 0) {
        errorStream << "OrthogonalSamplingAnalysis::analyze() - could not " << "\n"
                    << " transform u to x. " << "\n";
        transformFailed = true;
        keepOn = false;
        finder.setConverged(false);
        return -1.0;
    }
    for (int i = 0; i < n; i++)
        theDomain->getParameterFromIndex(parameterIndex[i])->update(x(i));
    // The parameters have to be updated before this call and the analysis run after it, so that g
    // belongs to the new point. The count rises before the analysis, so analyses that fail are
    // included, whereas failed transformations are not.
    theGFunEvaluator->setVariables();
    evaluations++;
    if (theGFunEvaluator->runAnalysis() < 0) {
        finder.setConverged(false);
        return -1.0;
    }
    finder.setConverged(true);
    double g = theGFunEvaluator->evaluateExpression();
    // An expression that cannot be evaluated will not improve at another point, so this flag ends
    // the run, unlike a failed analysis, which affects only the current line.
    if (theGFunEvaluator->failed()) {
        expressionFailed = true;
        keepOn = false;
        return 0.0;
    }
    finder.saveXG1(d, g);
    // The points firstZero() evaluates itself are stored for the second surface as well, so
    // secondZero() can often bracket its zero without running the model again. The selector test
    // leaves the storing to the block below during a second search.
    if (own && analysisTypeTag == 2 && finder.getHistorySelector() != 2) {
        // the analysis' own points also bracket the second surface
        double g2 = G2(g);
        finder.saveXG2(d, g2);
        if (g <= 0.0 && g2 >= 0.0)
            keepOn = false;
        return g;
    }
    if (finder.getHistorySelector() == 2) {
        double g2 = G2(g);
        finder.saveXG2(d, g2);
        if (g <= 0.0 && g2 >= 0.0)
            keepOn = false;
        return g2;
    }
    return g;
}

// A zero search on [a, b] with F(a) = Fa >= 0 > F(b) = Fb; 0 with the zero, -1 when it diverged.
int OrthogonalPlaneSamplingAnalysis::searchBracket(double a, double Fa, double b, double Fb, double &zero) {
    // The end values are handed over with the end points, so the finder can start from analyses
    // already done. All of these settings, the selector included, must be in place before
    // findZeroPoint().
    finder.set_a(a);
    finder.setFa(Fa);
    finder.set_b(b);
    finder.setFb(Fb);
    finder.setMaxIterNum(maxIter);
    finder.setFunctionTolerance(funcTol);
    finder.setVariableTolerance(varTol);
    finder.setHistorySelector(1);
    // The flags are tested as well as the return value, because evaluateAt() may have failed
    // inside the search while the finder still came back normally. On failure zero is left
    // untouched.
    if (finder.findZeroPoint(0.5 * (a + b)) < 0 || expressionFailed || transformFailed) {
        errorStream << "OrthogonalPlaneSamplingAnalysis - the search for g = 0 along a sample's line diverged\n";
        keepOn = false;
        return -1;
    }
    zero = finder.getZeroPoint();
    // the sample's zero and its iterations, when the report's detail was asked for
    if (printFlag == 2)
        errorStream << "zeroPoint is " << zero << ", iteration is " << finder.getNumberOfIterations() << "\n";
    return 0;
}

// The distance d0 to g = 0 along the current line: at the tangent plane (d = beta) when
// |g| is within the tolerance, else by a bracketed search on the side where g changes sign.
// The continue flag is cleared when the line does not fail or no bracket can be formed.
double OrthogonalPlaneSamplingAnalysis::firstZero() {
    // Returns beta as a placeholder on the early exits; the caller uses the result only while
    // keepOn is set and no failure flag is raised.
    const double F = funcTol;
    double d0 = beta;
    double E = evaluateAt(beta, true);
    if (transformFailed || expressionFailed)
        return d0;
    if (finder.getConverged() && std::fabs(E) <= F)
        return beta;
    // At beta the line is still in the safe region, so the zero is looked for farther out, but no
    // farther than beta + 2. For beta = 3 a line that first fails beyond 5 is counted as 0, which
    // leaves out at most Phi(-5) = 2.9e-7 for that sample.
    if (E > F) {
        double o = evaluateAt(beta + 2.0, true);
        if (transformFailed || expressionFailed)
            return d0;
        if (o > 0.0) {
            // the line does not fail within beta + 2
            if (analysisTypeTag != 2 || G2(o) >= 0.0)
                keepOn = false;
            else
                d0 = 10.0;
        } else if (searchBracket(beta, E, beta + 2.0, o, d0) < 0 && analysisTypeTag == 2) {
            errorPoints << "zero1 diverge!. uPrime:" << describe(uPrime) << "\n";
        }
        return d0;
    }
    // From here g at beta is negative, or the analysis there failed and gave -1, so the sign
    // change is sought on the side nearer the origin.
    double up = uPrime.Norm();
    if (up < beta) {
        // uPrime is orthogonal to alpha, so the point at h lies at distance beta from the origin.
        // With beta = 3 and |uPrime| = 1.8, h = sqrt(9 - 3.24) = 2.4, and the bracket is [2.4, 3].
        double h = std::sqrt(beta * beta - up * up);
        double m = evaluateAt(h, true);
        if (transformFailed || expressionFailed)
            return d0;
        if (!finder.getConverged()) {
            errorStream << "something wrong with orthogonalPlaneSamplingAnalysis. need save point " << "\n";
            keepOn = false;
            errorPoints << "a:" << h << "," << "F(a): diverge" << ". uPrime:" << describe(uPrime) << "\n";
        } else if (std::fabs(m) < F) {
            // The point at h is already on the surface within the tolerance, so no search is
            // needed.
            d0 = h;
        } else if (m < -F) {
            // Failure at distance beta from the origin does not fit a design point that is the
            // nearest failure point; the line is logged to the error file and contributes 0.
            errorStream << "something wrong with orthogonalPlaneSamplingAnalysis. need save point " << "\n";
            keepOn = false;
            errorPoints << "a:" << h << "," << "F(a)" << m << ". uPrime:" << describe(uPrime) << "\n";
        } else if (searchBracket(h, m, beta, E, d0) < 0 && analysisTypeTag == 2) {
            errorPoints << "zero1 diverge!. uPrime:" << describe(uPrime) << "\n";
        }
    } else {
        // With |uPrime| >= beta the line does not enter the sphere of radius beta, so d = 0 serves
        // as the lower end. If the analysis fails there or g is negative, there is no bracket and
        // the sample counts as 0.
        double m = evaluateAt(0.0, true);
        if (transformFailed || expressionFailed)
            return d0;
        if (!finder.getConverged() || m < 0.0)
            keepOn = false;
        else if (searchBracket(0.0, m, beta, E, d0) < 0 && analysisTypeTag == 2)
            errorPoints << "zero1 diverge!. uPrime:" << describe(uPrime) << "\n";
    }
    return d0;
}

// The zero of the second surface G2 along the line, bracketed from the points of history 2.
double OrthogonalPlaneSamplingAnalysis::secondZero() {
    const double F = funcTol;
    // -1 and 999 mean that no point has been found yet. The loop keeps the largest distance with
    // G2 above the tolerance and the smallest with G2 below it: points (2.4, 0.2) and (3, -0.5)
    // give the bracket [2.4, 3] and a start at 2.7.
    double lower = -1.0, Flower = 0.0, upper = 999.0, Fupper = 0.0;
    for (int i = 0; i < finder.getCount2(); i++) {
        double x2 = finder.getX2(i), g2 = finder.getG2(i);
        // A stored point within the tolerance is taken as the zero straight away, whatever the
        // remaining points are.
        if (std::fabs(g2) <= F)
            return x2;
        if (g2 > F && x2 > lower) {
            lower = x2;
            Flower = g2;
        }
        if (g2 < -F && x2 < upper) {
            upper = x2;
            Fupper = g2;
        }
    }
    // No stored point has a positive G2, so d = 0 is tried as the lower end. The limit state must
    // be positive there; if G2 is negative at that point, 0 itself is returned as the second
    // distance.
    if (lower < 0.0) {
        double g = evaluateAt(0.0, false);
        if (transformFailed || expressionFailed || !finder.getConverged() || g <= 0.0) {
            keepOn = false;
            return 0.0;
        }
        if (G2(g) < 0.0)
            return 0.0;
        lower = 0.0;
        Flower = G2(g);
    }
    if (upper >= 999.0) {
        errorStream << "=== warning: something wrong " << "\n";
        errorPoints << "something wrong, G2: b does not exit.. uPrime:" << describe(uPrime) << "\n";
        keepOn = false;
        return 0.0;
    }
    finder.set_a(lower);
    finder.setFa(Flower);
    finder.set_b(upper);
    finder.setFb(Fupper);
    finder.setMaxIterNum(maxIter);
    finder.setFunctionTolerance(funcTol);
    finder.setVariableTolerance(varTol);
    finder.setConverged(true);
    // With selector 2, evaluateAt() returns G2 instead of g to the finder. It is put back to 1
    // right after the search, before any return, or later evaluations would go on returning G2.
    finder.setHistorySelector(2);
    int r = finder.findZeroPoint(0.5 * (lower + upper));
    finder.setHistorySelector(1);
    if (r < 0 || transformFailed || expressionFailed) {
        errorStream << "OrthogonalPlaneSamplingAnalysis - the search for g = 0 on the second line of a sample diverged\n";
        errorPoints << "something wrong, G2: can not find zero.. uPrime:" << describe(uPrime) << "\n";
        keepOn = false;
        return 0.0;
    }
    double d2 = finder.getZeroPoint();
    if (printFlag == 2)
        errorStream << "zeroPoint2 is " << d2 << ", iteration2 is " << finder.getNumberOfIterations() << "\n";
    return d2;
}

// The order pf, cov, k, seed, evaluations is the one run() reads back as v[0] to v[4]; both places
// must change together.
int OrthogonalPlaneSamplingAnalysis::writeRestart(long long k, int seedNow) {
    std::ostringstream s;
    s << pf << "\n" << cov << "\n" << k << "\n" << seedNow << "\n" << evaluations << "\n";
    return RestartFile::write("_restart.tmp", s.str());
}

// The run leaves the random variables at the design point it started from, so that a second
// run samples about the same point.
int OrthogonalPlaneSamplingAnalysis::analyze() {
    // Cleared first because run() can return before it has filled xStar, and the values of an
    // earlier run must not be restored then. When the flag is set, every parameter index has
    // already been checked to be nonnegative.
    haveDesignPoint = false;
    int rc = run();
    if (errorPoints.is_open())
        errorPoints.close();
    if (haveDesignPoint)
        for (int i = 0; i < xStar.Size(); i++)
            theDomain->getParameterFromIndex(parameterIndex[i])->update(xStar(i));
    return rc;
}

// Checks the input, restores a saved state if asked to, fixes the direction alpha and then samples
// until the target c.o.v. or the sample limit is reached. The early returns leave closing the
// error file and restoring the parameters to analyze().
int OrthogonalPlaneSamplingAnalysis::run() {
    errorStream << "OrthogonalPlaneSamplingAnalysis is running ... " << "\n";
    int n = theReliabilityDomain->getNumberOfRandomVariables();
    if (designPoint.Size() != n || n < 1) {
        errorStream << "designpoint does not exist!" << "\n";
        return -1;
    }
    LimitStateFunction *lsf =
        theReliabilityDomain->getLimitStateFunctionPtr(theReliabilityDomain->getTagOfActiveLimitStateFunction());
    if (lsf == nullptr) {
        errorStream << "OrthogonalPlaneSamplingAnalysis::analyze() - the active limit-state function "
                    << theReliabilityDomain->getTagOfActiveLimitStateFunction() << " does not exist" << "\n";
        return -1;
    }
    parameterIndex.assign(n, -1);
    for (int i = 0; i < n; i++) {
        parameterIndex[i] = theReliabilityDomain->getParameterIndexFromRandomVariableIndex(i);
        if (parameterIndex[i] < 0) {
            errorStream << "OrthogonalPlaneSamplingAnalysis::analyze() - random variable "
                        << theReliabilityDomain->getRandomVariablePtrFromIndex(i)->getTag()
                        << " has no parameter in the model" << "\n";
            return -1;
        }
    }
    // The report is opened for appending, so successive runs add to it, each with its own heading.
    std::ofstream out(fileName, std::ios::out | std::ios::app);
    if (!out) {
        errorStream << "OrthogonalPlaneSamplingAnalysis::analyze() - could not open the report file "
                    << fileName.c_str() << "\n";
        return -1;
    }
    // the report holds the estimate whatever the print flag, which governs the progress lines only
    out << "Failure Probability" << "," << "c.o.v." << "\n";

    // 999 stands for a c.o.v. that is not known yet; it stays while every sample so far has given
    // 0.
    cov = 999.0;
    pf = 0.0;
    double S1 = 0.0, S2 = 0.0;
    // the sample number runs one past numberOfSimulations (an int), so it is counted wide
    long long k = 1;
    seed = 1;
    evaluations = 0;
    if (printFlag == 2) {
        std::vector<double> v;
        if (RestartFile::read("_restart.tmp", 5, v) == 1) {
            // the run continues with sample k + 1 and counts on from the stored evaluations
            const int below = std::numeric_limits<int>::max() - 1;
            if (RestartFile::isCount(v[2], 1, below) && RestartFile::isCount(v[3], 0) &&
                RestartFile::isCount(v[4], 0)) {
                pf = v[0];
                cov = v[1];
                k = static_cast<long long>(v[2]);
                seed = static_cast<int>(v[3]);
                evaluations = static_cast<long long>(v[4]);
                // The sums are not stored but recovered by inverting the pf and cov formulas of
                // the loop. For k = 2, pf = 0.002 and cov = 0.5, S1 = 0.004 and S2 = 1e-6 * 2 +
                // 1.6e-5 / 2 = 1e-5, the sums of q = 0.001 and 0.003. For k = 1 the first term
                // vanishes and S2 = S1 squared.
                S1 = k * pf;
                S2 = (pf * cov) * (pf * cov) * k * (k - 1) + S1 * S1 / k;
                k++;
            } else {
                errorStream << "WARNING: the restart file _restart.tmp does not fit this analysis and is ignored"
                            << "\n";
            }
        }
    }
    errorPoints.open("error_points.out", std::ios::out | std::ios::trunc);
    errorPoints << "x:" << "," << "F(x)" << "\n";
    { std::ofstream second("SecondSurface_" + fileName, std::ios::out | std::ios::trunc); }

    uStar = Vector(n);
    uPrime = Vector(n);
    point = Vector(n);
    x = Vector(n);
    // The centre of the sampling is computed from the random variables' current values;
    // designPoint has had only its size checked.
    if (theTransformation->transform_x_to_u(uStar) < 0) {
        errorStream << "OrthogonalSamplingAnalysis::analyze() - could not " << "\n" << " transform x to u. " << "\n";
        return -1;
    }
    beta = uStar.Norm();
    // Written as a negated comparison so that a NaN norm is rejected too. A zero norm would leave
    // the direction alpha undefined by the division below.
    if (!(beta > 0.0) || !std::isfinite(beta)) {
        errorStream << "OrthogonalSamplingAnalysis::analyze() - the design point is at the origin (beta = 0); "
                    << "run a design-point search first" << "\n";
        return -1;
    }
    alpha = uStar / beta;
    xStar = Vector(n);
    // Must be recorded before the first evaluateAt() call, which overwrites the parameters with
    // sample points.
    for (int i = 0; i < n; i++)
        xStar(i) = theReliabilityDomain->getRandomVariablePtrFromIndex(i)->getCurrentValue();
    haveDesignPoint = true;
    theGFunEvaluator->setExpression(lsf->getExpression());
    expressionFailed = transformFailed = false;

    if (numberOfSimulations < 2) {
        errorStream << "warning: too less number of simulations, can not do simulation, adjust simulation number to 2.."
                    << "\n";
        numberOfSimulations = 2;
    }
    bool firstDraw = true;
    char line[160];
    // Two samples are taken in any case, since the variance of the mean divides by k - 1. After
    // that the loop stops at the limit or as soon as cov is no longer above the target.
    while (k <= 2 || (k <= numberOfSimulations && cov > targetCOV)) {
        if (printFlag > 0)
            errorStream << "Sample #" << std::to_string(k).c_str() << ":" << "\n";
        // History, converged flag and keepOn belong to one line and are reset for each sample;
        // leftovers from the previous line would give wrong brackets.
        finder.setConverged(true);
        finder.clearHistory1();
        keepOn = true;
        // The first draw passes the starting seed, 1 or the one from the restart file, and later
        // draws pass 0.
        if (theGenerator->generateStandardNormals(n, firstDraw ? seed : 0) < 0 ||
            theGenerator->getGeneratedNumbers().Size() != n) {
            errorStream << "OrthogonalSamplingAnalysis::analyze() - could not generate" << "\n"
                        << " random numbers for simulation." << "\n";
            return -1;
        }
        firstDraw = false;
        seed = theGenerator->getSeed();
        const Vector &z = theGenerator->getGeneratedNumbers();
        // Removes the component along alpha. For alpha = (0.6, 0.8) and z = (1, 2), za = 2.2 and
        // uPrime = (-0.32, 0.24), whose product with alpha is 0.
        double za = z.dot(alpha);
        for (int i = 0; i < n; i++)
            uPrime(i) = z(i) - za * alpha(i);

        double q = 0.0;
        if (analysisTypeTag == 2) {
            finder.clearHistory2();
            double d1 = firstZero();
            // Each step depends on keepOn because the previous call may have given the line up. A
            // sample counts only if d2 < d1: with d1 = 3 and d2 = 2.5, q = 0.00621 - 0.00135 =
            // 0.00486.
            double H = keepOn ? Phi(-d1) : 0.0;
            double d2 = keepOn ? secondZero() : 0.0;
            if (keepOn && d1 <= d2)
                keepOn = false;
            if (keepOn) {
                q = Phi(-d2) - H;
                if (q < 0.0) {
                    errorPoints << "something wrong, qk<0.. uPrime:" << describe(uPrime) << "\n";
                    q = 0.0;
                }
            }
        } else {
            double d0 = firstZero();
            q = keepOn ? Phi(-d0) : 0.0;
        }
        // Leaves before the sums are touched, so a broken evaluation does not enter the estimate
        // as a zero.
        if (transformFailed || expressionFailed)
            break;
        // Dropped lines arrive here with q = 0 and still count in k, which keeps pf an average
        // over all samples drawn.
        S1 += q;
        S2 += q * q;
        pf = S1 / k;
        if (k == 1) {
            cov = 999.0;
        } else if (pf > 0.0) {
            // rounding can leave the bracket a little below 0 when every q is the same
            double bracket = S2 - S1 * S1 / k;
            if (bracket < 0.0)
                bracket = 0.0;
            // The root is the standard error of the mean. For q = 0.001 and 0.003 the bracket is
            // 2e-6, the error sqrt(2e-6 / 2) = 0.001, and cov = 0.001 / 0.002 = 0.5.
            cov = std::sqrt(bracket / (double(k) * (k - 1))) / pf;
        }
        std::ostringstream msg;
        msg.precision(14);
        if (printFlag == 1)
            msg << "\n=====probability:" << pf << "    COV:" << cov << "======\n" << "\n";
        else if (printFlag == 2)
            msg << "\n=====Pf: " << pf << ",       cov:" << cov << ",       k:" << k << ",     seed:" << seed
                << ",    numOfGFunEvaluations: " << evaluations << "======\n" << "\n";
        errorStream << msg.str().c_str();
        std::snprintf(line, sizeof line, "%12.6e     %12.6e ", pf, cov);
        out << line << " \n ";
        // Written before k is raised, so the file names the last finished sample; the restore code
        // adds the 1 itself.
        if (printFlag == 2 && writeRestart(k, seed) < 0)
            return -1;
        k++;
    }
    // The transformation error was already reported in evaluateAt(), so only the expression
    // failure gets its message here.
    if (transformFailed) {
        return -1;
    }
    if (expressionFailed) {
        errorStream << "OrthogonalPlaneSamplingAnalysis::analyze() - the limit-state function " << lsf->getTag()
                    << " could not be evaluated; the run stops" << "\n";
        return -1;
    }
    // k is one past the last sample when the loop ends, so the member now holds the number of
    // samples taken instead of the requested limit.
    numberOfSimulations = static_cast<int>(k - 1);
    errorStream << "Simulation Analysis completed." << "\n";
    errorStream << "numOfGFunEvaluations = " << std::to_string(evaluations).c_str() << "     numOfSimulations = " << numberOfSimulations
                << "\n";
    std::snprintf(line, sizeof line, "numOfGFunEvaluations = %lld    numOfSimulations = %d ", evaluations,
                  numberOfSimulations);
    out << line << " \n ";
    // Also covers a resumed run whose stored state already met the stopping rule, where the loop
    // body was not entered.
    if (printFlag == 2 && writeRestart(k - 1, seed) < 0)
        return -1;
    errorPoints.close();
    return 0;
}
