/*
 * Drives an out-crossing analysis over the pairs of limit-state function and fragility level. The
 * constructor links the pulses to random variables, checks the time settings and lends the random
 * process to the analyzers; a failure there sets status, and analyze() then refuses to run. Mode 1
 * searches a design point for each pair, derives its impulse response and stores the results;
 * modes 2 and 3 read stored points back and may run the first-passage analysis on them. Both paths
 * number points alike and pass the current one between methods in members such as u, Hfunc, time
 * and analysisStep.
 */
#include "reliability/randomvibration/RandomVibrationAnalysis.h"

#include <cmath>
#include <iomanip>

#include "core/IntegerConversion.h"
#include "core/StandardStream.h"
#include "reliability/analysis/FindDesignPointAlgorithm.h"
#include "reliability/analysis/FunctionEvaluator.h"
#include "reliability/analysis/GradientEvaluator.h"
#include "reliability/analysis/ReliabilityConvergenceCheck.h"
#include "reliability/distribution/NormalRV.h"
#include "reliability/domain/LimitStateFunction.h"
#include "reliability/domain/ReliabilityDomain.h"
#include "reliability/randomvibration/AnalyzerGFunEvaluator.h"
#include "reliability/randomvibration/CrossingRateAnalyzer.h"
#include "reliability/randomvibration/FirstPassageAnalyzer.h"
#include "reliability/randomvibration/InitialPointBuilder.h"
#include "reliability/randomvibration/OutCrossingResults.h"
#include "reliability/randomvibration/RandomProcess.h"
#include "reliability/randomvibration/TimePoints.h"

namespace {
// The standard normal variable is static, so it is built once, on the first call, and reused after
// that.
double Phi(double x) {
    static NormalRV phi(1, 0.0, 1.0);
    return phi.getCDFvalue(x);
}
const char *const hashLine = "###########################################################\n";
}  // namespace

RandomVibrationAnalysis::RandomVibrationAnalysis(
    ReliabilityDomain *rd, std::shared_ptr<FindDesignPointAlgorithm> search, Domain *domain,
    std::shared_ptr<InitialPointBuilder> builder, std::shared_ptr<CrossingRateAnalyzer> crossingRate,
    std::shared_ptr<FirstPassageAnalyzer> firstPassage, std::shared_ptr<FunctionEvaluator> gfun,
    std::shared_ptr<GradientEvaluator> grad, std::shared_ptr<ReliabilityConvergenceCheck> convergence,
    double startTime, double endTime, double interval, double startAnalysis, double fragMin, double fragInc,
    int nFrag, int designPointMode, bool stationaryFlag, bool mirrorFlag, bool initialPointFlag,
    bool firstPassageFlag, const std::string &outName, const std::string &binName, ScriptHost &scriptHost,
    bool printFlag)
    : theReliabilityDomain(rd), theFindDesignPointAlgorithm(std::move(search)), theDomain(domain),
      theInitialPointBuilder(std::move(builder)), theCrossingRateAnalyzer(std::move(crossingRate)),
      theFirstPassageAnalyzer(std::move(firstPassage)), theGFunEvaluator(std::move(gfun)),
      theGradientEvaluator(std::move(grad)), theReliabilityConvergenceCheck(std::move(convergence)), host(scriptHost),
      outputFileName(outName), binaryFileName(binName), designpoint(designPointMode), stationary(stationaryFlag),
      mirrorimage(mirrorFlag), initialpoint(initialPointFlag), firstpassage(firstPassageFlag), print(printFlag),
      numRV(rd->getNumberOfRandomVariables()), numLsf(rd->getNumberOfLimitStateFunctions()),
      numFragility(nFrag > 0 ? nFrag : 1), numDesPoints(0) {
    delta = theGFunEvaluator->getDt();
    if (theReliabilityConvergenceCheck)
        Scorg = theReliabilityConvergenceCheck->getScaleValue();
    theRandomProcess = std::make_unique<RandomProcess>(theDomain, theReliabilityDomain, print);
    NumTotalPulse = theRandomProcess->getNumTotalPulse();
    delta_Pulse = theRandomProcess->getPulseInterval();
    if (!theRandomProcess->isValid()) {
        // Each early return leaves later members such as theTimePoints and theOutCrossingResults
        // unset, so analyze() has to test status before using them.
        status = -1;
        return;
    }
    // A NaN step fails this form of the test as well. The step must be positive because it divides
    // the start time below and the right-hand side in computeHfunc().
    if (!(delta > 0.0)) {
        errorStream << "RandomVibrationAnalysis - the time step of the g-function evaluator is " << delta
                    << "; it must be positive (functionEvaluator Analyzer over a transient analyzer)\n";
        status = -1;
        return;
    }
    if (theCrossingRateAnalyzer) {
        // The analyzers get a raw pointer; this object keeps ownership of the random process, so
        // they must not use it after this object is gone.
        theCrossingRateAnalyzer->setRandomProcess(theRandomProcess.get());
        theCrossingRateAnalyzer->setDelta(delta);
    }
    if (theFirstPassageAnalyzer)
        theFirstPassageAnalyzer->setRandomProcess(theRandomProcess.get());
    if (initialpoint && theInitialPointBuilder)
        theInitialPointBuilder->setRandomProcess(theRandomProcess.get());
    // the step the analysis starts at: a start that is not a number of steps within the int range
    // (NaN, an infinity, 1e300 s) is refused
    StartSteps = 0;
    // The added hundredth of a step absorbs rounding before truncation: 0.3 / 0.1 gives
    // 2.9999999999999996 in doubles, but (0.3 + 0.001) / 0.1 is about 3.01 and yields 3 steps. A
    // negative start skips the conversion and leaves 0 steps, which designPointAnalysis() refuses.
    if (!(startAnalysis < 0.0) &&
        !IntegerConversion::truncate((startAnalysis + 0.01 * delta) / delta, StartSteps, 0)) {
        errorStream << "RandomVibrationAnalysis - the start of the analysis " << startAnalysis
                    << " is not a time of at most 2147483647 steps of " << delta << "\n";
        status = -1;
        return;
    }
    theTimePoints = std::make_unique<TimePoints>(startTime, endTime, interval, delta, print);
    if (!theTimePoints->isValid()) {
        status = -1;
        return;
    }
    NumTimePoints = theTimePoints->getNumPoints();
    fragility.resize(numFragility);
    // Equally spaced multipliers of the limit state's constant: fragMin 1.0 and fragInc 0.5 with
    // three levels give 1.0, 1.5, 2.0. A level count of zero or less was raised to one, which
    // leaves fragMin alone.
    for (int i = 0; i < numFragility; i++)
        fragility(i) = fragMin + i * fragInc;
    numDesPoints = numFragility * numLsf;
    theOutCrossingResults = std::make_unique<OutCrossingResults>(
        numLsf, numFragility, numRV, binaryFileName.empty() ? nullptr : binaryFileName.c_str(), print);
    x.resize(numRV);
    u.resize(numRV);
    alpha.resize(numRV);
    initialPoint.resize(numRV);
    if (print) {
        log.open("OutCrossingBak.txt");
        log << "\n" << "OutCrossing::OutCrossing\n" << "\n" << "delta......................" << delta << "\n"
            << "designpoint................" << designpoint << "\n" << "mirrorimage................" << mirrorimage
            << "\n" << "initialpoint..............." << initialpoint << "\n" << "stationary................."
            << stationary << "\n" << "firstpassage..............." << firstpassage << "\n"
            << "Scorg......................" << Scorg << "\n" << "numRV " << numRV << "\n" << "numRVPos " << numRVPos
            << "\n" << "numLsf " << numLsf << "\n" << "NumTotalPulse " << NumTotalPulse << "\n" << "delta_Pulse"
            << delta_Pulse << "\n" << "StartSteps" << StartSteps << "\n" << "NumTimePoints" << NumTimePoints << "\n"
            << "numFragility" << numFragility << "\n" << std::flush;
    }
    // Opened once here, so the tables that writeTELS() adds for the successive limit states end up
    // in one file.
    telsFile.open("TELs.txt");
}

RandomVibrationAnalysis::~RandomVibrationAnalysis() = default;

int RandomVibrationAnalysis::analyze() {
    if (status < 0)
        return -1;
    output.open(outputFileName.c_str());
    if (!output) {
        errorStream << "RandomVibrationAnalysis - could not open " << outputFileName.c_str() << "\n";
        return -1;
    }
    printHeader();
    int rc = 0;
    // A mode other than 1, 2 or 3 writes just the header and returns 0.
    if (designpoint == 1)
        rc = designPointAnalysis();
    else if (designpoint == 2 || designpoint == 3)
        rc = RdDesignPoints();
    output.flush();
    return rc;
}

void RandomVibrationAnalysis::printHeader() {
    output << hashLine << "#####" << std::string(49, ' ') << "#####\n"
           << "#####          Random Vibration Analysis              #####\n"
           << "#####" << std::string(49, ' ') << "#####\n" << hashLine << "\n"
           << "delta......................" << delta << "\n" << "delta_Pulse................" << delta_Pulse << "\n"
           << "designpoint................" << designpoint << "\n" << "mirrorimage................" << mirrorimage
           << "\n" << "initialpoint..............." << initialpoint << "\n" << "stationary................."
           << stationary << "\n" << "\n" << "numRV......................" << numRV << "\n"
           << "numRVPos..................." << numRVPos << "\n" << "numLsf....................." << numLsf << "\n"
           << "NumTotalPulse.............." << NumTotalPulse << "\n" << "StartSteps................." << StartSteps
           << "\n" << "NumTimePoints.............." << NumTimePoints << "\n" << "numFragility..............."
           << numFragility << "\n" << std::flush;
    theTimePoints->printTimePoints(output);
    output.flush();
}

// The split of limit state lsfIndex (index order), handed to the evaluator.
int RandomVibrationAnalysis::setLimitState(int lsfIndex, double &g0) {
    LimitStateFunction *lsf = theReliabilityDomain->getLimitStateFunctionPtrFromIndex(lsfIndex);
    if (print)
        log << " limit state function analysis \n" << "\n" << "----- Analyze Limit State Function -----\n" << "\n"
            << std::flush;
    // The null test comes first, as split() needs the expression. It fills g0 and the member
    // terms, which designPointAnalysis() passes to the evaluator once the threshold is set.
    if (lsf == nullptr || LinearLimitStateSplit::split(host, lsf->getExpression(), g0, terms) < 0)
        return -1;
    if (print) {
        log << std::scientific << "Performance Function Constant............" << std::setw(15) << std::setprecision(5)
            << g0 << "\n" << "\n" << "      Node" << " Direction" << "     Coeficient\n";
        for (const auto &t : terms)
            log << std::setw(10) << t.node << std::setw(10) << t.dof << std::setw(15) << t.coefficient;
        log.flush();
    }
    return 0;
}

void RandomVibrationAnalysis::setConvergenceScale(double scale) {
    if (!theReliabilityConvergenceCheck)
        return;
    // The fixed flag is lowered for the update and raised afterwards, so the check is left fixed
    // at this threshold's scale until the next call.
    theReliabilityConvergenceCheck->setScaleValueFixed(false);
    theReliabilityConvergenceCheck->setScaleValue(scale);
    theReliabilityConvergenceCheck->setScaleValueFixed(true);
}

int RandomVibrationAnalysis::designPointAnalysis() {
    // Loops over limit states and, inside, over fragility levels. Each pass sets threshold and
    // scale, picks a starting point, runs the search, computes Hfunc and stores the result under
    // count. The order of these steps matters: computeHfunc() and storeResults() read what the
    // search and the earlier steps left in members.
    output << "\n" << hashLine << "#####            Design Point Analysis                #####\n" << hashLine;
    if (StartSteps <= 0) {
        errorStream << " Either of MirrorImageBuilder or StartTime\n" << " is required for Stationary Analysis\n";
        return -1;
    }
    Hfunc.resize(numRV);
    // One column per level, refilled for each limit state and written by writeTELS() before the
    // next one starts.
    tels = Matrix(numRV, numFragility);
    Vector thresholds(numFragility);
    theOutCrossingResults->clear(numLsf, numFragility, numRV);
    auto *analyzerEvaluator = dynamic_cast<AnalyzerGFunEvaluator *>(theGFunEvaluator.get());
    // Counts points from 1 across both loops; RdDesignPoints() reads them back in the same order.
    int count = 0;
    int rc = 0;
    for (int j = 1; j <= numLsf; j++) {
        LimitStateFunction *lsf = theReliabilityDomain->getLimitStateFunctionPtrFromIndex(j - 1);
        if (lsf == nullptr) {
            errorStream << "RandomVibrationAnalysis - no limit-state function at index " << j - 1 << "\n";
            return -1;
        }
        theReliabilityDomain->setTagOfActiveLimitStateFunction(lsf->getTag());
        double g0 = 0.0;
        if (setLimitState(j - 1, g0) < 0)
            return -1;
        if (theInitialPointBuilder) {
            theInitialPointBuilder->setLsf(j);
            if (theInitialPointBuilder->getType() == 1)
                theInitialPointBuilder->setOutCrossingResults(j, theOutCrossingResults.get());
        }
        theOutCrossingResults->printResultHeader(output, j);
        double previousThreshold = 0.0, previousTime = 0.0;
        int previousStep = 0;
        for (int k = 0; k < numFragility; k++) {
            count++;
            if (k > 0) {
                previousThreshold = threshold;
                previousTime = time;
                previousStep = analysisStep;
            }
            // The level scales the constant of the split: g0 = 0.05 at level 2.0 gives a threshold
            // of 0.1. A zero result is refused, since its absolute value becomes the convergence
            // scale.
            threshold = g0 * fragility(k);
            thresholds(k) = threshold;
            if (threshold == 0.0) {
                errorStream << "RandomVibrationAnalysis - the threshold of limit-state function " << lsf->getTag()
                            << " at fragility " << fragility(k) << " is 0; completedThreshold must be non-zero\n";
                return -1;
            }
            setConvergenceScale(std::fabs(threshold));
            theGFunEvaluator->setThreshold(threshold);
            if (analyzerEvaluator != nullptr)
                analyzerEvaluator->setLinearLimitState(terms);
            analysisStep = StartSteps;
            time = StartSteps * delta;
            initialPoint.Zero();
            numLineSearch = 0;
            if (theInitialPointBuilder && initialpoint) {
                theInitialPointBuilder->setThreshold(std::fabs(threshold));
                // A builder of type 0 is refused here, and so is one that offers a start point at
                // the first level; otherwise the first level searches from the zero vector.
                if (theInitialPointBuilder->getType() == 0) {
                    errorStream << " MirrorImageBuilder is required\n" << " For MirrorImageInitialPointBuilder \n";
                    return -1;
                }
                if (k > 0) {
                    // get_x() still holds the previous level's design point, because the next
                    // search has not run yet.
                    theInitialPointBuilder->setPreviousResults(previousStep, previousTime, previousThreshold,
                                                               theFindDesignPointAlgorithm->get_x());
                    theInitialPointBuilder->setOutCrossingResults(j, theOutCrossingResults.get());
                    initialPoint = theInitialPointBuilder->buildInitialPoint(analysisStep);
                    numLineSearch = theInitialPointBuilder->getNumLineSearches();
                } else if (theInitialPointBuilder->getStartPoint()) {
                    errorStream << " MirrorImageBuilder is required\n" << " For MirrorImageInitialPointBuilder \n";
                    return -1;
                }
                errorStream << "\n" << "===== Initial Point Analysis =====\n" << "analysis step................."
                            << analysisStep << "\n" << "Number of Line Search........." << numLineSearch << "\n"
                            << "\n";
            } else {
                errorStream << "\n" << "===== Start Point Analysis =====\n" << "Number of Steps..............."
                            << analysisStep << "\n" << "Time.........................." << time << "\n" << "\n";
            }
            theGFunEvaluator->set_nsteps(analysisStep);
            // A vector of another length from the builder signals that it failed. The search is
            // then skipped, and the vector gets its size back so that the next level can start
            // from it.
            if (initialPoint.Size() == numRV) {
                theFindDesignPointAlgorithm->set_x(initialPoint);
                designPointResult = theFindDesignPointAlgorithm->findDesignPoint();
            } else {
                // the trial of the initial point failed: the point is stored as failed
                errorStream << "RandomVibrationAnalysis - no initial point for limit-state function " << j << "\n";
                designPointResult = -1;
                initialPoint.resize(numRV);
            }
            errorStream << "check--1\n";
            if (designPointResult < 0) {
                errorStream << "Warning!! FORMAnalysis::analyze() - failed while finding the" << "\n"
                            << " design point for limit-state function number " << j << "." << "\n";
                // Without this reset a failed search would store the impulse response of the level
                // before.
                Hfunc.Zero();
            } else {
                computeHfunc();
            }
            for (int m = 0; m < numRV; m++)
                tels(m, k) = Hfunc(m);
            errorStream << "check--2\n" << "check--3\n";
            storeResults(count, designPointResult, j, threshold);
            errorStream << "check--4\n";
            theOutCrossingResults->printSinglePoint(output, count);
            errorStream << "check--5\n";
            // A write error is remembered: the remaining levels of this limit state still run and
            // its TELS is written, then the loop stops with -1.
            if (theOutCrossingResults->writeDesignPoints() < 0)
                rc = -1;
        }
        writeTELS(j, thresholds);
        if (rc < 0)
            break;
    }
    // later users of the evaluator get the expression back
    if (analyzerEvaluator != nullptr)
        analyzerEvaluator->setLinearLimitState({});
    return rc;
}

// The impulse response of the tail-equivalent linear system of the point in hand.
int RandomVibrationAnalysis::computeHfunc() {
    // Solves the triangular system F l = d built from the design point and stores l reversed.
    // Hfunc is cleared first, so each failing return leaves an all-zero response, and the caller
    // goes on with that instead of testing the return value.
    Hfunc.Zero();
    u = theFindDesignPointAlgorithm->get_u();
    alpha = theFindDesignPointAlgorithm->get_alpha();
    double b = u.Norm();
    int n = theRandomProcess->getNumOfActivePulses(time);
    if (b == 0.0) {
        errorStream << "RandomVibrationAnalysis::computeHfunc - the design point is the origin; the TELS is zero\n";
        return -1;
    }
    // The system is square only if one pulse is active per analysis step. With 10 steps and 9
    // active pulses the point is rejected.
    if (n != analysisStep) {
        errorStream << "\n" << "Fatal\n" << "nactive_Pulse!=AnalysisStep\n" << "nactive_Pulse " << n << "AnalysisStep "
                    << analysisStep << "\n" << " the TELS of this point is left zero\n";
        return -1;
    }
    Matrix J = theFindDesignPointAlgorithm->getJacobian_x_u();
    if (J.noRows() != numRV || J.noCols() != numRV) {
        errorStream << "RandomVibrationAnalysis::computeHfunc - no Jacobian of the design point; the TELS is zero\n";
        return -1;
    }
    Vector d(n), l(n);
    std::vector<int> r(n);
    for (int i = 0; i < n; i++) {
        r[i] = theRandomProcess->getRVNumberOfPulse(i) - 1;
        if (r[i] < 0 || r[i] >= numRV || J(r[i], r[i]) == 0.0) {
            errorStream << "RandomVibrationAnalysis::computeHfunc - pulse " << i
                        << " has no random variable with dx/du; the TELS is zero\n";
            return -1;
        }
        // Dividing by the diagonal dx/du turns the u component into one for x, to match the factor
        // sensitivities. With threshold 0.1, b = 2, u = 1, delta = 0.02 and a diagonal of 0.5: 0.1
        // / 4 = 0.025, over 0.02 is 1.25, over 0.5 is 2.5.
        d(i) = threshold / b / b * u(r[i]) / delta / J(r[i], r[i]);
    }
    // F(i, m) = df(t_{m+1}) / dx_i for the pulse i, upper triangle m >= i; back substitution.
    for (int i = n - 1; i >= 0; i--) {
        // Pulse i is placed at (i + 1) delta_Pulse and step m at (m + 1) delta, so both count from
        // one interval after zero. For n = 2, l(1) = d(1) / F(1, 1) comes first, then l(0) = (d(0)
        // - F(0, 1) l(1)) / F(0, 0).
        double pulseTime = (i + 1) * delta_Pulse;
        double Fii = theRandomProcess->getFactorSensitivity((i + 1) * delta, pulseTime);
        if (Fii == 0.0) {
            errorStream << "RandomVibrationAnalysis::computeHfunc - the pulse at " << pulseTime
                        << " has no effect at its own step (zero pivot); the TELS is zero\n";
            return -1;
        }
        double s = d(i);
        for (int m = i + 1; m < n; m++)
            s -= theRandomProcess->getFactorSensitivity((m + 1) * delta, pulseTime) * l(m);
        l(i) = s / Fii;
    }
    // l runs along load time, while an impulse response runs along the time elapsed since the
    // impulse, hence the reversal: for n = 3, Hfunc starts with l(2), l(1), l(0). Entries from n
    // on keep the zero set at the start.
    for (int m = 0; m < n; m++)
        Hfunc(m) = l(n - 1 - m);
    return 0;
}

void RandomVibrationAnalysis::storeResults(int count, int result, int lsf, double value) {
    // Whatever the algorithm holds is taken, even after a failed search; the stored result code
    // tells such points apart.
    x = theFindDesignPointAlgorithm->get_x();
    u = theFindDesignPointAlgorithm->get_u();
    alpha = theFindDesignPointAlgorithm->get_alpha();
    numAna = theFindDesignPointAlgorithm->getNumberOfEvaluations();
    numAnaIncSens = theFindDesignPointAlgorithm->getNumberOfSensAna();
    // beta keeps the sign of the projection of u on alpha, unlike the norm of u, so it can be
    // negative; beta = 0 gives pf = 0.5 and beta = 2 about 0.0228.
    beta = alpha.dot(u);
    pf = 1.0 - Phi(beta);
    OutCrossingResults &s = *theOutCrossingResults;
    s.setLsf(count, lsf);
    s.setNumAna(count, numAna);
    s.setNumLinSearch(count, numLineSearch);
    s.setNumAnaIncSens(count, numAnaIncSens);
    if (x.Size() == numRV) {
        s.setXDesPoints(count, x);
        s.setUDesPoints(count, u);
        s.setAlphaPoints(count, alpha);
    }
    s.setHfuncs(count, Hfunc);
    s.setThresholdVal(count, value);
    s.setBetaPoints(count, beta);
    s.setPfPoints(count, pf);
    s.setNuPoints(count, 0.0);
    s.setResTime(count, time);
    s.setNumSteps(count, analysisStep);
    s.setCheck1(count, theFindDesignPointAlgorithm->get_check1_conv());
    s.setCheck2(count, theFindDesignPointAlgorithm->get_check2_conv());
    s.setCheck1Init(count, theFindDesignPointAlgorithm->get_check1_init());
    s.setCheck2Init(count, theFindDesignPointAlgorithm->get_check2_init());
    s.setIresult(count, result);
}

// Prints one table row per random-variable index and one column per level, headed by the
// thresholds. Row m carries time m delta, so row 3 at delta 0.02 shows 6.00e-02.
void RandomVibrationAnalysis::writeTELS(int lsf, const Vector &thresholds) {
    const std::string line(51, '#');
    telsFile << "\n" << line << "\n" << "#####     TELS for Lsf" << lsf << "\n" << line << "\n" << "\n\n\n\n"
             << " step" << "      Time" << std::right << std::scientific;
    for (int k = 0; k < numFragility; k++)
        telsFile << std::setw(15) << std::setprecision(5) << thresholds(k);
    for (int m = 0; m < numRV; m++) {
        telsFile << "\n" << std::setw(5) << m << std::setw(10) << std::setprecision(2) << m * delta;
        for (int k = 0; k < numFragility; k++)
            telsFile << std::setw(15) << std::setprecision(5) << tels(m, k);
    }
    telsFile << "\n" << std::flush;
}

int RandomVibrationAnalysis::RdDesignPoints() {
    output << "\n" << hashLine << "#####            Read Design Point & Analyze          #####\n" << hashLine;
    if (theOutCrossingResults->readDesignPoints() < 0)
        return -1;
    OutCrossingResults &s = *theOutCrossingResults;
    int P = s.getNumPoints(), L = s.getNumLsf(), F = s.getNumFragility(), R = s.getNumRV();
    // A different number of random variables cannot be adopted, since Hfunc, tels and the model
    // itself are tied to numRV.
    if (R != numRV) {
        errorStream << "!!!!!Fatal!!!!!\n" << "Inconsistent numbers for randomvariables \n"
                    << "RandomVibrationAnalysis::RdDesignPoints(void)\n" << "pnrv " << R << "numRV " << numRV << "\n";
        return -1;
    }
    if (L != numLsf || F != numFragility || P != numDesPoints) {
        errorStream << "!!!!!Warning!!!!!\n" << "Inconsistent numbers for theOutCrossingResults \n" << "passednumLsf "
                    << L << "numLsf " << numLsf << "\n" << "passednumFrag " << F << "numFragility " << numFragility
                    << "\n" << "passednumPoints " << P << "numDesPoints " << numDesPoints << "\n";
        // The stored counts take over before tels is sized, so that the loops below follow the
        // stored layout.
        numDesPoints = P;
        numLsf = L;
        numFragility = F;
    }
    Hfunc.resize(numRV);
    tels = Matrix(numRV, numFragility);
    Vector thresholds(numFragility);
    int i = 0, rc = 0;
    for (int j = 1; j <= numLsf; j++) {
        for (int k = 0; k < numFragility; k++) {
            // Rebuilds the point number that count had in designPointAnalysis(): with 3 levels,
            // limit state 2 at its first level is 1 * 3 + 1 = 4.
            i++;
            thresholds(k) = s.getThresholdVal(i);
            analysisStep = s.getNumSteps(i);
            time = s.getResTime(i);
            // Loads the members that firstPassageAnalysis() hands on by pointer, so they must be
            // set before that call.
            x = s.getXDesPoints(i);
            u = s.getUDesPoints(i);
            alpha = s.getAlphaPoints(i);
            Hfunc = s.getHfuncs(i);
            numAna = s.getNumAna(i);
            numAnaIncSens = s.getNumAnaIncSens(i);
            beta = s.getBetaPoints(i);
            pf = s.getPfPoints(i);
            designPointResult = s.getIresult(i);
            for (int m = 0; m < numRV; m++)
                tels(m, k) = Hfunc(m);
            // A failing point marks the result but does not stop the loops, so the other points
            // and tables are still processed.
            if (firstpassage && firstPassageAnalysis(j, k, designPointResult) < 0)
                rc = -1;
        }
        writeTELS(j, thresholds);
    }
    return rc;
}

// Returns 0 without output for a point whose search failed or when no analyzer was given, so a
// skip is not an error. An empty result vector is read as failure.
int RandomVibrationAnalysis::firstPassageAnalysis(int lsf, int k, int flag) {
    if (flag < 0 || !theFirstPassageAnalyzer)
        return 0;
    Vector fp = theFirstPassageAnalyzer->componentFisrtPassage(&u, &x, &alpha, &Hfunc, beta, pf, time, analysisStep,
                                                               theTimePoints.get(), lsf, k, output);
    return fp.Size() == 0 ? -1 : 0;
}
