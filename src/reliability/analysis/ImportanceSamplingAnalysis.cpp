/*
 * Estimates failure probabilities or response statistics by drawing points around a centre and
 * running one structural analysis per sample, shared by all limit-state functions. analyze()
 * checks the model, sizes the statistics, optionally resumes from a restart file, finds the centre
 * and then loops until the count or the accuracy target is met. The sums S1 and S2 carry the state
 * from sample to sample, while mean, cov and respStdv are derived from them and feed the stopping
 * test, the restart file and writeReport().
 */
#include "reliability/analysis/ImportanceSamplingAnalysis.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iomanip>
#include <limits>
#include <sstream>

#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "domain/Parameter.h"
#include "reliability/analysis/FunctionEvaluator.h"
#include "reliability/analysis/ReportFormat.h"
#include "reliability/analysis/RestartFile.h"
#include "reliability/distribution/RandomVariable.h"
#include "reliability/domain/LimitStateFunction.h"
#include "reliability/domain/ReliabilityDomain.h"
#include "reliability/numerics/RandomNumberGenerator.h"
#include "reliability/transformation/ProbabilityTransformation.h"

ImportanceSamplingAnalysis::ImportanceSamplingAnalysis(
    ReliabilityDomain *rd, Domain *domain, std::shared_ptr<ProbabilityTransformation> transformation,
    std::shared_ptr<FunctionEvaluator> gfun, RandomNumberGenerator *generator, int maxNum, double target,
    double variance, int print, const std::string &name, int type)
    : theReliabilityDomain(rd), theDomain(domain), theTransformation(std::move(transformation)),
      theGFunEvaluator(std::move(gfun)), theGenerator(generator), numberOfSimulations(maxNum), targetCOV(target),
      samplingVariance(variance), printFlag(print), fileName(name), analysisTypeTag(type) {}

int ImportanceSamplingAnalysis::fail(const char *message) {
    errorStream << message;
    return -1;
}

// Relies on parameterIndex, so analyze() must have filled and checked it before the first call.
// Entry i of values belongs to random variable i, whatever its position among the domain's
// parameters.
int ImportanceSamplingAnalysis::putIntoModel(const Vector &values) {
    for (int i = 0; i < values.Size(); i++)
        theDomain->getParameterFromIndex(parameterIndex[i])->update(values(i));
    return 0;
}

// k, the seed and (estimate, c.o.v.) per function; the sums are rebuilt as
// S1 = k m and S2 = k m^2 + k^2 (v m)^2, so that the next sample continues the estimate.
void ImportanceSamplingAnalysis::readRestart(long long &k, int &seed, bool &failure) {
    int nlsf = theReliabilityDomain->getNumberOfLimitStateFunctions();
    std::vector<double> v;
    std::string name = "restart_" + fileName;
    // Two counts and one pair per function are expected, so three functions need 8 numbers. Until
    // the file has passed the checks, k, seed and failure keep the caller's starting values.
    if (RestartFile::read(name, 2 + 2 * nlsf, v) != 1) {
        // A file of another layout may still be the trivial start (1, 1).
        return;
    }
    // the run continues with sample k + 1, so k stops below the int range's end
    if (!RestartFile::isCount(v[0], 1, std::numeric_limits<int>::max() - 1) || !RestartFile::isCount(v[1], 0)) {
        errorStream << "WARNING: Zero number of samples read from restart file" << "\n";
        errorStream << "WARNING: the restart file " << name.c_str() << " does not fit this analysis and is ignored"
                    << "\n";
        return;
    }
    int kr = static_cast<int>(v[0]), sr = static_cast<int>(v[1]);
    if (kr == 1 && sr == 1)
        return;
    for (int i = 0; i < nlsf; i++) {
        double m = v[2 + 2 * i], c = v[3 + 2 * i];
        // A positive estimate means that failures were counted in the earlier run. Without this
        // flag the stopping test would treat the resumed run as one that has seen no failure.
        if (m > 0.0)
            failure = true;
        S1[i] = kr * m;
        // With kr = 100, m = 0.02 and c = 0.5, S1 is 2 and S2 is 0.04 + 1 = 1.04. The loop's
        // formula then gives back the variance (0.0104 - 0.0004) / 100 = 0.0001 and the c.o.v.
        // 0.01 / 0.02 = 0.5.
        S2[i] = (S1[i] / kr) * (S1[i] / kr) * kr + double(kr) * kr * (c * m) * (c * m);
        // Copied as well as the sums because the sampling loop may not run at all: a file with 100
        // samples and a limit of 100 starts at k = 101, and the report then prints these values.
        mean[i] = m;
        cov[i] = c;
    }
    k = kr + 1;
    seed = sr;
}

// The order of the values must match what readRestart() expects: sample count, seed, then estimate
// and c.o.v. for each function in index order.
int ImportanceSamplingAnalysis::writeRestart(long long k, int seed) {
    std::string text = std::to_string(k) + "\n" + std::to_string(seed) + "\n";
    char line[96];
    for (size_t i = 0; i < mean.size(); i++) {
        std::snprintf(line, sizeof line, "%15.10f  %15.10f ", mean[i], cov[i]);
        text += line;
        text += "\n";
    }
    return RestartFile::write("restart_" + fileName, text);
}

int ImportanceSamplingAnalysis::analyze() {
    errorStream << "ImportanceSampling Analysis is running ... " << "\n";
    // Reset first, so that an early return does not leave the count of a previous run.
    simulations = 0;
    if (analysisTypeTag == 4) {
        errorStream << "ERROR: the out-crossing failure probability has no estimator in the sampling analysis; "
                    << "use runOutCrossingAnalysis" << "\n";
        return -1;
    }
    int nrv = theReliabilityDomain->getNumberOfRandomVariables();
    int nlsf = theReliabilityDomain->getNumberOfLimitStateFunctions();
    if (nrv < 1 || nlsf < 1) {
        errorStream << "ImportanceSamplingAnalysis::analyze() - the reliability model needs random variables and "
                    << "limit-state functions" << "\n";
        return -1;
    }
    parameterIndex.assign(nrv, -1);
    for (int i = 0; i < nrv; i++) {
        parameterIndex[i] = theReliabilityDomain->getParameterIndexFromRandomVariableIndex(i);
        if (parameterIndex[i] < 0) {
            errorStream << "ImportanceSamplingAnalysis::analyze() - random variable "
                        << theReliabilityDomain->getRandomVariablePtrFromIndex(i)->getTag()
                        << " has no parameter in the model" << "\n";
            return -1;
        }
    }
    // Sized and zeroed on each call, so a repeated analyze() starts afresh. This has to come
    // before readRestart(), which writes into these vectors by index.
    S1.assign(nlsf, 0.0);
    S2.assign(nlsf, 0.0);
    mean.assign(nlsf, 0.0);
    var.assign(nlsf, 0.0);
    cov.assign(nlsf, 0.0);
    respStdv.assign(nlsf, 0.0);
    gNow.assign(nlsf, 0.0);
    used.assign(nlsf, 0);
    P = Matrix(nlsf, nlsf);
    C = Matrix(nlsf, nlsf);

    // the sample number runs one past numberOfSimulations (an int), so it is counted wide
    long long k = 1;
    int seed = 1;
    const double s = samplingVariance;
    const double c1 = std::pow(2.0 * RandomVariable::pi, -0.5 * nrv);
    // c1 and c2 are the constant factors of the densities phi and h. For nrv = 2 and s = 2, c2 is
    // c1 / 4, so the ratio c1 / c2 in the weight is 4.
    const double c2 = c1 * std::pow(s, -nrv);
    bool failure = false;
    // Only the probability estimate is resumed; the sums rebuilt from the file are those of type
    // 1.
    if (analysisTypeTag == 1 && printFlag == 2)
        readRestart(k, seed, failure);

    Vector x0(nrv), uStar(nrv), u(nrv), x(nrv);
    for (int i = 0; i < nrv; i++) {
        RandomVariable *rv = theReliabilityDomain->getRandomVariablePtrFromIndex(i);
        if (analysisTypeTag == 2) {
            x0(i) = rv->getMean();
            errorStream << "NOTE: The startPoint is set to the Mean due to the selected sampling analysis type."
                        << "\n";
        } else {
            x0(i) = rv->getStartValue();
        }
    }
    // The transformation call below receives no x, only the vector for the result, so the centre
    // must already be in the model parameters.
    putIntoModel(x0);
    if (theTransformation->transform_x_to_u(uStar) < 0)
        return fail("ImportanceSamplingAnalysis::analyze() - could not \n transform x to u. \n");

    // Opened before sampling, so a file that cannot be opened ends the run before any sample is
    // analysed. An existing report of that name is emptied here.
    std::ofstream out(fileName, std::ios::out | std::ios::trunc);
    if (!out) {
        errorStream << "ImportanceSamplingAnalysis::analyze() - could not open the report file " << fileName.c_str()
                    << "\n";
        return -1;
    }
    out << std::setprecision(6) << std::scientific;

    double V = 999.0;
    bool firstDraw = true;
    char line[128];
    // The test k > 2 guarantees two samples in a fresh run, even with a limit of 1, because one
    // sample gives no measure of scatter. Since k is the number of the next sample, a limit of 100
    // ends the loop at k = 101.
    while (!(k > 2 && (k > numberOfSimulations || V <= targetCOV))) {
        if (printFlag == 1 || printFlag == 2) {
            std::snprintf(line, sizeof line, "%lld", k);
            errorStream << "Sample #" << line << ":" << "\n";
        }
        // The seed is passed on the first draw only, and later draws pass 0. The value read back
        // after each draw is what the restart file stores, so a resumed run begins with it.
        if (theGenerator->generateStandardNormals(nrv, firstDraw ? seed : 0) < 0)
            return fail("ImportanceSamplingAnalysis::analyze() - could not generate\n random numbers for "
                        "simulation.\n");
        seed = theGenerator->getSeed();
        const Vector &z = theGenerator->getGeneratedNumbers();
        if (z.Size() != nrv)
            return fail("ImportanceSamplingAnalysis::analyze() - could not generate\n random numbers for "
                        "simulation.\n");
        for (int i = 0; i < nrv; i++)
            u(i) = uStar(i) + s * z(i);
        if (theTransformation->transform_u_to_x(u, x) < 0)
            return fail("ImportanceSamplingAnalysis::analyze() - could not transform u to x. \n");
        // The order matters: parameters go into the model, then to the evaluator's variables, and
        // only then does the analysis run. Its results serve all the limit-state functions in the
        // loop below.
        putIntoModel(x);
        if (theGFunEvaluator->setVariables() < 0)
            return fail("ImportanceSamplingAnalysis::analyze() - \n could not set variables in namespace. \n");
        bool analysisFailed = theGFunEvaluator->runAnalysis() < 0;
        if (analysisFailed)
            errorStream << "ERROR ImportanceSamplingAnalysis -- error running analysis" << "\n";

        // phi(u)/h(u) of this sample, shared by the functions
        double weight = 0.0;
        if (analysisTypeTag == 1) {
            double uu = 0.0, dd = 0.0;
            for (int i = 0; i < nrv; i++) {
                uu += u(i) * u(i);
                dd += (u(i) - uStar(i)) * (u(i) - uStar(i));
            }
            // Corrects for sampling around uStar instead of the origin. With one variable, s = 1,
            // uStar = 3 and u = 3, the weight is exp(-4.5), about 0.011, so a failure there adds
            // far less than 1 to the sum.
            weight = (c1 * std::exp(-0.5 * uu)) / (c2 * std::exp(-dd / (2.0 * s * s)));
        }
        for (int i = 0; i < nlsf; i++) {
            LimitStateFunction *lsf = theReliabilityDomain->getLimitStateFunctionPtrFromIndex(i);
            theReliabilityDomain->setTagOfActiveLimitStateFunction(lsf->getTag());
            // The preset -1 makes a failed structural analysis count as a failure in type 1; types
            // 2 and 3 leave such a sample out. A failed expression is treated differently and
            // stops the run.
            double g = -1.0;
            if (!analysisFailed) {
                theGFunEvaluator->setExpression(lsf->getExpression());
                g = theGFunEvaluator->evaluateExpression();
                if (theGFunEvaluator->failed()) {
                    errorStream << "ImportanceSamplingAnalysis::analyze() - the limit-state function " << lsf->getTag()
                                << " could not be evaluated; the run stops" << "\n";
                    return -1;
                }
            }
            if (analysisTypeTag == 1) {
                // Failure is strictly g < 0, so g = 0 contributes nothing. Samples without failure
                // still count through the division by k.
                double q = g < 0.0 ? weight : 0.0;
                if (g < 0.0)
                    failure = true;
                S1[i] += q;
                S2[i] += q * q;
                // While no failure has been counted, mean and cov stay at 0 and the division by
                // mean is avoided.
                if (S1[i] > 0.0) {
                    mean[i] = S1[i] / k;
                    // This is the variance of the estimate, not of one sample. Weights 0.02, 0,
                    // 0.02, 0 give a mean of 0.01, a variance of (0.0002 - 0.0001) / 4 = 0.000025
                    // and a c.o.v. of 0.5.
                    var[i] = (S2[i] / k - mean[i] * mean[i]) / k;
                    // Rounding can push the difference slightly below zero, and the square root
                    // would then give NaN.
                    if (var[i] < 0.0)
                        var[i] = 0.0;
                    cov[i] = std::sqrt(var[i]) / mean[i];
                }
            } else if (analysisTypeTag == 2) {
                // There is no failure event to wait for in type 2, so the flag is set to let the
                // c.o.v. alone decide when to stop.
                failure = true;
                if (analysisFailed)
                    continue;  // a failed analysis has no response to count
                // Divides by the samples with a response, not by k, which also counts failed
                // analyses.
                int n = ++used[i];
                S1[i] += g;
                S2[i] += g * g;
                gNow[i] = g;
                mean[i] = S1[i] / n;
                var[i] = (S2[i] / n - mean[i] * mean[i]) / n;
                if (var[i] < 0.0)
                    var[i] = 0.0;
                cov[i] = mean[i] != 0.0 ? std::sqrt(var[i]) / std::fabs(mean[i]) : 0.0;
                // Unbiased variance of the response itself: values 1 and 3 give (10 - 8) / 1 = 2.
                // A single sample has no such variance, so 1.0 stands in and avoids dividing by
                // zero.
                double respVar = n > 1 ? (S2[i] - S1[i] * S1[i] / n) / (n - 1) : 1.0;
                if (respVar <= 0.0)
                    errorStream << "ERROR: Response variance of limit-state function number " << i
                                << " is zero! " << "\n";
                else
                    respStdv[i] = std::sqrt(respVar);
            } else if (analysisTypeTag == 3) {
                if (!analysisFailed)
                    out << g << "  ";
            } else {
                errorStream << "ERROR: Invalid analysis type tag found in sampling analysis." << "\n";
            }
            if ((printFlag == 1 || printFlag == 2) && analysisTypeTag != 3) {
                std::snprintf(line, sizeof line, " GFun #%d, estimate:%15.10f, cov:%15.10f", lsf->getTag(), mean[i],
                              cov[i]);
                errorStream << line << "\n";
            }
        }
        if (analysisTypeTag == 3 && !analysisFailed)
            out << "\n";
        // Runs after the function loop because each product needs the values of both functions
        // from the same sample. Only the entries with j > i are filled, and the report reads only
        // those.
        if (analysisTypeTag == 2 && !analysisFailed) {
            for (int i = 0; i < nlsf; i++)
                for (int j = i + 1; j < nlsf; j++) {
                    P(i, j) += gNow[i] * gNow[j];
                    int n = std::min(used[i], used[j]);
                    double d = (S2[i] - S1[i] * S1[i] / used[i]) * (S2[j] - S1[j] * S1[j] / used[j]);
                    // For values 1, 2, 3 and 2, 4, 6 the numerator is 28 - 6 * 12 / 3 = 4 and d is
                    // 2 * 8 = 16, so the coefficient is 4 / 4 = 1. A function without scatter
                    // makes d zero and gets 0.
                    C(i, j) = (d <= 0.0 || n < 1) ? 0.0 : (P(i, j) - S1[i] * S1[j] / n) / std::sqrt(d);
                }
        }
        V = 0.0;
        for (int i = 0; i < nlsf; i++)
            if (cov[i] > V)
                V = cov[i];
        // A largest c.o.v. of zero means no scatter has been seen yet, as after a single sample,
        // and must not pass for convergence. Type 3 computes no c.o.v., so it ends by the sample
        // count.
        if (!failure || V == 0.0)
            V = 999.0;
        // Written before k is advanced, so the file holds the number of the last completed sample
        // and a resumed run goes on with the next one.
        if (printFlag == 2 && writeRestart(k, seed) < 0)
            return -1;
        k++;
        firstDraw = false;
    }
    simulations = static_cast<int>(k - 1);
    errorStream << "\n";
    // Type 3 has already written its rows during sampling, one per successful analysis.
    if (analysisTypeTag != 3)
        writeReport(out, failure);
    errorStream << "ImportanceSampling Analysis completed." << "\n";
    out.close();
    return 0;
}

void ImportanceSamplingAnalysis::writeReport(std::ostream &out, bool failure) {
    if (!failure)
        errorStream << "WARNING: Failure did not occur for any of the limit-state functions. " << "\n";
    int nlsf = theReliabilityDomain->getNumberOfLimitStateFunctions();
    out.unsetf(std::ios::floatfield);
    for (int i = 0; i < nlsf; i++) {
        int tag = theReliabilityDomain->getLimitStateFunctionPtrFromIndex(i)->getTag();
        out << ReportFormat::rule() << "\n";
        out << "#  SAMPLING ANALYSIS RESULTS, LIMIT-STATE FUNCTION NUMBER   " << std::left << std::setw(4) << tag
            << "      #" << "\n";
        out << ReportFormat::boxLine() << "\n";
        // A zero estimate has no finite reliability index, so it gets a message instead of
        // numbers.
        if (mean[i] != 0.0) {
            theReliabilityDomain->setTagOfActiveLimitStateFunction(tag);
            if (analysisTypeTag == 1) {
                // A small probability gives a positive index: 0.00135 corresponds to a beta of
                // about 3.
                double beta = -RandomVariable::standardNormalInversePhi(mean[i]);
                ReportFormat::valueLine(out, "#  Reliability index beta: ............................ ", beta);
                ReportFormat::valueLine(out, "#  Estimated probability of failure pf_sim: ........... ", mean[i]);
                ReportFormat::countLine(out, "#  Number of simulations: ............................. ", simulations);
                ReportFormat::valueLine(out, "#  Coefficient of variation (of pf): .................. ", cov[i]);
            } else {
                ReportFormat::valueLine(out, "#  Estimated mean: .................................... ", mean[i]);
                ReportFormat::valueLine(out, "#  Estimated standard deviation: ...................... ", respStdv[i]);
            }
        } else {
            out << "#  Failure did not occur, or zero response!                           #" << "\n";
        }
        out << ReportFormat::boxLine() << "\n" << ReportFormat::rule() << "\n\n\n";
    }
    if (analysisTypeTag != 2)
        return;
    out << ReportFormat::rule() << "\n";
    out << "#  RESPONSE CORRELATION COEFFICIENTS                                  #" << "\n";
    out << ReportFormat::boxLine() << "\n";
    if (nlsf >= 2) {
        out << "#   gFun   gFun     Correlation                                       #" << "\n";
        for (int i = 0; i < nlsf; i++)
            for (int j = i + 1; j < nlsf; j++) {
                int ti = theReliabilityDomain->getLimitStateFunctionPtrFromIndex(i)->getTag();
                int tj = theReliabilityDomain->getLimitStateFunctionPtrFromIndex(j)->getTag();
                // The sign is printed apart from the absolute value, so the digits line up for
                // positive and negative coefficients.
                out << "#    " << std::left << std::setw(3) << ti << "    " << std::setw(3) << tj << "     "
                    << (C(i, j) < 0.0 ? "-" : " ") << std::fixed << std::setprecision(7) << std::setw(11)
                    << std::fabs(C(i, j)) << "                                      #" << "\n";
                out.unsetf(std::ios::floatfield);
            }
    } else {
        out << "#  Only one limit-state function!                                     #" << "\n";
    }
    out << ReportFormat::boxLine() << "\n" << ReportFormat::rule() << "\n\n\n";
}
