/*
 * Estimates the mean rate at which a time-variant limit state passes from safe to failed, and
 * accumulates it over a time window. analyze checks its settings, opens the report, then takes the
 * limit-state functions in turn: it searches the design point at the sampled steps and turns beta
 * and alpha into a failure probability, a rate and an excursion duration. The active tag and the
 * evaluator's step are set before findDesignPoint, which takes no arguments. The directions alpha
 * are kept per time point, because the occupancy variance needs them in pairs afterwards. The
 * functions share one set of result arrays, which the getters read.
 */
#include "reliability/analysis/OutCrossingAnalysis.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iomanip>

#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "reliability/analysis/CorrelatedStandardNormal.h"
#include "reliability/analysis/FindDesignPointAlgorithm.h"
#include "reliability/analysis/FunctionEvaluator.h"
#include "reliability/analysis/ReportFormat.h"
#include "reliability/distribution/RandomVariable.h"
#include "reliability/domain/LimitStateFunction.h"
#include "reliability/domain/ReliabilityDomain.h"

// An impulse of zero or less falls back to the sampling interval, so sample = 5 with impulse = 0
// gives impulseFreq = 5. Ranges are not checked here but at the start of analyze.
OutCrossingAnalysis::OutCrossingAnalysis(ReliabilityDomain *rd, std::shared_ptr<FunctionEvaluator> gfun,
                                         std::shared_ptr<GradientEvaluator> gradient,
                                         std::shared_ptr<FindDesignPointAlgorithm> search, int type, int start,
                                         int end, int sample, int impulse, double dt, const std::string &name,
                                         double tolerance, bool useFirst)
    : theReliabilityDomain(rd), theGFunEvaluator(std::move(gfun)), theGradientEvaluator(std::move(gradient)),
      theSearch(std::move(search)), analysisType(type), stepsToStart(start), stepsToEnd(end), sampleFreq(sample),
      impulseFreq(impulse > 0 ? impulse : sample), littleDt(dt), fileName(name), integralTolerance(tolerance),
      useFirstDesignPoint(useFirst) {}

// Gives 0.0 outside the current points. Before the first run numPoints is 0, so the null arrays
// are not read.
double OutCrossingAnalysis::getRate(int j) const { return j >= 0 && j < numPoints ? nu[j] : 0.0; }
double OutCrossingAnalysis::getBeta(int j) const { return j >= 0 && j < numPoints ? beta[j] : 0.0; }

int OutCrossingAnalysis::analyze() {
    errorStream << "Out-Crossing Analysis is running ... " << "\n";
    // Cleared before the checks, so that an early return leaves the getters at 0.0 and not at the
    // values of a previous run.
    numPoints = 0;
    failures.clear();
    // Written as a negated comparison so that a NaN littleDt is rejected too. sampleFreq is a
    // divisor below and must not be 0.
    if (sampleFreq < 1 || stepsToEnd < stepsToStart || impulseFreq < 1 || !(littleDt > 0.0)) {
        errorStream << "OutCrossingAnalysis::analyze() - the time points need stepsToStart <= stepsToEnd, "
                    << "sampleFreq >= 1, impulseFreq >= 1 and littleDt > 0" << "\n";
        return -1;
    }
    if (theReliabilityDomain->getNumberOfRandomVariables() < 1) {
        errorStream << "OutCrossingAnalysis::analyze() - the reliability model has no random variables" << "\n";
        return -1;
    }
    // Integer division, so the last point may lie before stepsToEnd: 10 to 100 with sampleFreq 20
    // gives 90 / 20 + 1 = 5 points, at steps 10, 30, 50, 70 and 90.
    int points = (stepsToEnd - stepsToStart) / sampleFreq + 1;
    double dt = theGFunEvaluator->getDt();
    if (!(dt > 0.0) || !std::isfinite(dt)) {
        errorStream << "OutCrossingAnalysis::analyze() - the function evaluator gives no positive time step; "
                    << "the out-crossing analysis needs a time-stepping evaluator" << "\n";
        return -1;
    }
    // w is the time weight of one point in the sums for K, M and V, and T is the length the
    // sampled points stand for. With dt = 0.01, both frequencies 5 and 5 points, w = 0.05 and T =
    // 0.25 = 5 w.
    const double w = impulseFreq * dt;
    const double T = sampleFreq * dt * points;
    // steps between the two searches of the two-search rate
    const int m = std::max(1, static_cast<int>(std::lround(littleDt / dt)));
    // Opening with trunc empties an existing report, so the checks above come first and a run they
    // reject leaves it untouched.
    std::ofstream out(fileName, std::ios::out | std::ios::trunc);
    if (!out) {
        errorStream << "OutCrossingAnalysis::analyze() - could not open the report file " << fileName.c_str() << "\n";
        return -1;
    }
    numPoints = points;
    beta.reset(new double[points]());
    pf.reset(new double[points]());
    nu.reset(new double[points]());
    dur.reset(new double[points]());
    int nrv = theReliabilityDomain->getNumberOfRandomVariables();
    // Column j holds the alpha of time point j. It is filled during the searches and read again
    // for the correlations in the variance.
    Matrix A(nrv, points);
    Vector shifted(nrv);
    CorrelatedStandardNormal phi2(0.0);
    const double pi = RandomVariable::pi;
    char text[200];

    int nlsf = theReliabilityDomain->getNumberOfLimitStateFunctions();
    if (nlsf < 1) {
        errorStream << "OutCrossingAnalysis::analyze() - the reliability model has no limit-state function" << "\n";
        return -1;
    }
    for (int f = 0; f < nlsf; f++) {
        LimitStateFunction *lsf = theReliabilityDomain->getLimitStateFunctionPtrFromIndex(f);
        int tag = lsf->getTag();
        errorStream << "Limit-state function number: " << tag << "\n";
        out << "########################################################R##############" << "\n";
        out << std::left << "#  OUT-CROSSING RESULTS, LIMIT-STATE FUNCTION NUMBER      " << std::setw(4) << tag
            << "        #" << "\n";
        out << ReportFormat::boxLine() << "\n";
        theReliabilityDomain->setTagOfActiveLimitStateFunction(tag);
        // the times of the points whose search failed, " t1 t2 ...": empty when every search succeeded
        std::string failedTimes;
        auto markFailed = [&](double time) {
            char at[32];
            std::snprintf(at, sizeof at, " %g", time);
            failedTimes += at;
        };
        for (int j = 0; j < points; j++) {
            int step = j * sampleFreq + stepsToStart;
            theGFunEvaluator->set_nsteps(step);
            double time = step * dt;
            std::snprintf(text, sizeof text, "%14.8f", time);
            if (analysisType == 1)
                errorStream << " ...evaluating -G1=" << lsf->getExpression() << " at time " << text << " ..." << "\n";
            else
                errorStream << " ...evaluating performance function at time " << text << " ..." << "\n";
            bool firstOk = theSearch->findDesignPoint() >= 0;
            if (!firstOk) {
                errorStream << "OutCrossingAnalysis::analyze() - failed while finding the" << "\n"
                            << " design point for limit-state function number " << tag << "." << "\n";
                markFailed(time);
            }
            // The column heads are written before a failed search is handled, so that a failure at
            // the first point still has them above its message.
            if (j == 0) {
                out << "#         Reliability    Estimated         Mean         Duration      #" << "\n";
                out << "#           index         failure       out-crossing    of single     #" << "\n";
                out << "#  Time      beta        probability       rate         excursion     #" << "\n";
                out << ReportFormat::boxLine() << "\n";
            }
            // A failed point does not end the loop: the later times are still searched and
            // reported, but the block gets no accumulated results.
            if (!firstOk) {
                out << "#  First limit-state function did not converge.                       #" << "\n";
                continue;
            }
            // Held in local vectors because the two-search branch runs the same search object
            // again and still needs alpha1 for the correlation.
            Vector u1 = theSearch->get_u(), alpha1 = theSearch->get_alpha();
            // The sizes must match before A is filled and the dot products are taken, as both
            // index up to nrv.
            if (alpha1.Size() != nrv || u1.Size() != nrv) {
                errorStream << "OutCrossingAnalysis::analyze() - the design point does not match the random "
                            << "variables" << "\n";
                out << "#  First limit-state function did not converge.                       #" << "\n";
                markFailed(time);
                continue;
            }
            for (int i = 0; i < nrv; i++)
                A(i, j) = alpha1(i);
            // The dot product gives beta its sign: a u pointing against alpha gives a negative
            // beta and a pf above 0.5. With alpha = (0.6, 0.8) and u = (1.8, 2.4), beta = 1.08 +
            // 1.92 = 3 and pf is about 0.00135.
            beta[j] = alpha1.dot(u1);
            pf[j] = 1.0 - RandomVariable::standardNormalPhi(beta[j]);
            double S, beta2, traceRho, rate;
            if (analysisType == 1) {
                errorStream << " ...evaluating G2=" << lsf->getExpression() << "\n";
                // The second step may lie beyond stepsToEnd. It need not be set back, since the
                // next pass sets its own step before searching.
                theGFunEvaluator->set_nsteps(step + m);
                bool secondOk = theSearch->findDesignPoint() >= 0;
                if (secondOk && theSearch->get_alpha().Size() != nrv)
                    secondOk = false;
                if (!secondOk) {
                    errorStream << "OutCrossingAnalysis::analyze() - failed while finding the" << "\n"
                                << " design point for limit-state function number " << tag << "." << "\n";
                    out << "#  Second limit-state function did not converge.                      #" << "\n";
                    markFailed(time);
                    continue;
                }
                Vector u2 = theSearch->get_u(), alpha2 = theSearch->get_alpha();
                beta2 = alpha2.dot(u2);
                // Correlation of the two linearised limit states. When it nears 1 and the betas
                // are almost equal, safe now and failed m steps later nearly exclude each other,
                // so S tends to 0 and triggers the warning below.
                double rho = alpha1.dot(alpha2);
                // safe at t, failed at t + m dt: P[a1.U < beta1, -a2.U < -beta2]
                phi2.setCorrelation(-rho);
                S = phi2.getCDF(beta[j], -beta2);
                traceRho = -rho;
                // Divides by the interval really used, not by littleDt: a littleDt of 0.004 with
                // dt = 0.02 rounds to 0 steps, is raised to m = 1, and the divisor is 0.02.
                rate = S / (m * dt);
            } else {
                // r is the part of a pulse covered by the shift. Neighbouring indices count as
                // consecutive pulses, so the order of the random variables matters, and the first
                // one has 0 as its predecessor. With alpha = (0.6, 0.8) and r = 0.1, shifted =
                // (0.54, 0.78).
                double r = littleDt / w;
                shifted(0) = alpha1(0) - r * alpha1(0);
                for (int i = 1; i < nrv; i++)
                    shifted(i) = alpha1(i) - r * (alpha1(i) - alpha1(i - 1));
                double norm = shifted.Norm();
                // The shifted vector is no longer of unit length, hence the division; a zero
                // vector gives rho = 0 instead of 0/0. For the shift of (0.6, 0.8) above, rho =
                // -0.948 / 0.94868 = -0.99928.
                double rho = norm > 0.0 ? -alpha1.dot(shifted) / norm : 0.0;
                // Rounding can push the quotient just past -1 or 1, where asin would return NaN.
                rho = std::max(-1.0, std::min(1.0, rho));
                // For beta = 0 this is the exact bivariate normal probability 1/4 + asin(rho) / (2
                // pi). With beta = 3 and rho = -0.99928 the bracket is about 0.038 and S about
                // 6.7e-5.
                S = std::exp(-0.5 * beta[j] * beta[j]) / (2.0 * pi) * (std::asin(rho) + 0.5 * pi);
                // No second search is made in this branch, so beta2 just repeats beta for the
                // trace line.
                beta2 = beta[j];
                traceRho = rho;
                rate = S / littleDt;
            }
            // This is a message only; the rate is still stored and enters the sums.
            if (S < 1.0e-10)
                errorStream << "WARNING: Zero or negative parallel probability: " << "\n"
                            << " The correlation is probably too high! " << "\n";
            nu[j] = rate;
            // Mean duration is the fraction of time failed over the crossings per unit time: pf =
            // 0.00135 and nu = 0.0671 give about 0.02. A rate near zero takes the fixed value
            // instead of a division that would blow up.
            dur[j] = std::fabs(nu[j]) < 1.0e-9 ? 999999.0 : pf[j] / nu[j];

            out << std::fixed << "#  " << std::left << std::setw(9) << std::setprecision(2) << time;
            ReportFormat::signedField(out, beta[j], 11, 7, false);
            ReportFormat::signedField(out, pf[j], 16, 4, true);
            ReportFormat::signedField(out, nu[j], 13, 5, true);
            ReportFormat::signedField(out, dur[j], 10, 3, true);
            out << std::fixed << "    #" << "\n";
            std::snprintf(text, sizeof text, " ... beta(G1)=%16.8f, beta(G2)=%16.8f, rate=%16.8e, rho=%16.8e", -beta[j],
                          beta2, nu[j], traceRho);
            errorStream << text << "\n";
        }
        if (!failedTimes.empty()) {
            // failedTimes starts with a blank, so the parts join as "1 at 0.5 0.7; 2 at 0.5".
            failures += (failures.empty() ? "" : "; ") + std::to_string(tag) + " at" + failedTimes;
            continue;
        }

        // Each point stands for a duration w. Five points with w = 0.05, nu = 0.0671 and pf =
        // 0.00135 give K = 0.0168 and M = 0.00034.
        double K = 0.0, M = 0.0;
        for (int j = 0; j < points; j++) {
            K += w * nu[j];
            M += w * pf[j];
        }
        // K is a sum of expected crossings and can pass 1, which a bound on a probability need
        // not.
        K = std::min(K, 1.0);
        double F = std::min(1.0 - std::exp(-K), 1.0);
        // E[occupancy^2] = sum_ab w^2 P[g(t_a) <= 0, g(t_b) <= 0]
        double second = 0.0;
        // The double sum is symmetric, so only pairs with b >= a are evaluated and those off the
        // diagonal count twice: 5 points need 15 evaluations instead of 25.
        for (int a = 0; a < points; a++)
            for (int b = a; b < points; b++) {
                double rho = 0.0;
                for (int i = 0; i < nrv; i++)
                    rho += A(i, a) * A(i, b);
                // phi2 is one object reused throughout, so its correlation has to be set before
                // each getCDF. On the diagonal rho is the squared length of alpha, 1 for a unit
                // vector, and p then equals pf.
                phi2.setCorrelation(rho);
                double p = phi2.getCDF(-beta[a], -beta[b]);
                second += (a == b ? 1.0 : 2.0) * w * w * p;
            }
        double V = second - M * M;
        // Clears the notation left by the table rows. valueLine sets the precision but not the
        // notation, so fixed is chosen below for T and scientific for the other results.
        out.unsetf(std::ios::floatfield);
        out << ReportFormat::boxLine() << "\n" << ReportFormat::boxLine() << "\n";
        out << "#  ACCUMULATED RESULTS:                                               #" << "\n";
        out << ReportFormat::boxLine() << "\n";
        out << std::fixed;
        ReportFormat::valueLine(out, "#  Total time T: ...................................... ", T);
        out << std::scientific;
        ReportFormat::valueLine(out, "#  Upper bound to probability of excursion during T:... ", K);
        ReportFormat::valueLine(out, "#  Approximation to true failure probability:.......... ", F);
        ReportFormat::valueLine(out, "#  Mean occupancy time: ............................... ", M);
        ReportFormat::valueLine(out, "#  Variance of occupancy time: ........................ ", V);
        out.unsetf(std::ios::floatfield);
        out << ReportFormat::boxLine() << "\n" << ReportFormat::rule() << "\n\n\n";
    }
    out.close();
    errorStream << "Out-Crossing Analysis completed." << "\n";
    return failures.empty() ? 0 : -1;
}
