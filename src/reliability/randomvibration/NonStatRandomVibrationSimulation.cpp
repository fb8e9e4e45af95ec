/*
 * Builds the observation time points and runs crude simulation trials against them, in two
 * variants that share one frame: print the header, find the number of steps, call setUpRun, loop
 * over trials, then checkLast and finishRun. The constructor stores the times with their matching
 * step numbers, and both variants use those numbers to relate step results to time points. The
 * instantaneous variant looks at the step of a time point alone, while the first-passage variant
 * scans from step 1 for the first exceedance. Both add to the tables by limit state, time point
 * and fragility level.
 */
#include "reliability/randomvibration/NonStatRandomVibrationSimulation.h"

#include <iomanip>

#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "reliability/randomvibration/FragilityStatistics.h"
#include "reliability/randomvibration/GFunEachStepEvaluator.h"
#include "reliability/randomvibration/RandomProcess.h"
#include "reliability/randomvibration/TimePoints.h"

NonStatRandomVibrationSimulation::NonStatRandomVibrationSimulation(
    ReliabilityDomain *rd, Domain *domain, std::shared_ptr<FunctionEvaluator> gfun,
    std::shared_ptr<ProbabilityTransformation> transformation, double startTime, double endTime, double interval,
    double fragMin, double fragInc, int nFrag, bool two, bool sys, int maxSim, int checkInterval, double e, int inst,
    int fp, const std::string &outName, const std::string &binName, ScriptHost &scriptHost, bool printFlag, int seed)
    : RandomVibrationSimulation(rd, domain, std::move(gfun), std::move(transformation), fragMin, fragInc, nFrag, two,
                                sys, maxSim, checkInterval, e, inst, fp, outName, binName, scriptHost, seed),
      print(printFlag) {
    if (print) {
        log.open("NonStatRandomVibrationSimulation.txt");
        log << "\n" << "MaxSim....................." << MaxSim << "\n" << "eps........................" << eps << "\n"
            << "checkinterval.............." << checkinterval << "\n" << "instantaneous.............."
            << instantaneous << "\n" << "firstpassage..............." << firstpassage << "\n"
            << "numRV......................" << numRV << "\n" << "numRVPos..................." << numRVPos << "\n"
            << "numLsf....................." << numLsf << "\n" << "delta......................" << delta << "\n"
            << "delta_Pulse................" << delta_Pulse << "\n" << "numFragility..............." << numFragility
            << "\n";
        for (int i = 0; i < numFragility; i++)
            log << std::setw(5) << i << "   " << std::setw(15) << fragility(i) << "\n";
    }
    // A negative status from the base constructor ends the set-up here, with numTimePoints still 0
    // and times and steps empty. The simulations need a constructor that ran to its end, since
    // numberOfSteps reads the last time point.
    if (status < 0)
        return;
    TimePoints points(startTime, endTime, interval, delta, false);
    if (!points.isValid()) {
        status = -1;
        return;
    }
    numTimePoints = points.getNumPoints();
    times = points.getTimes();
    // steps runs parallel to times: steps[k] is the analysis step at times(k).
    for (int i = 0; i < numTimePoints; i++)
        steps.push_back(points.getStep(i));
    if (print) {
        log << "\n" << "numTimePoints.............." << numTimePoints << "\n" << "\n";
        for (int i = 0; i < numTimePoints; i++)
            log << std::setw(5) << i << "     " << std::setw(12) << times(i) << "     " << std::setw(5) << steps[i]
                << "\n" << std::flush;
    }
}

// kind is a complete banner line including its newline, as it is printed between the title and the
// closing row of signs.
void NonStatRandomVibrationSimulation::header(const char *kind) {
    std::ostream &s = report();
    s << "\n" << std::string(59, '#') << "\n" << "#####    RandomVibraionSimulation(non-stationary)     #####\n" << kind
      << std::string(59, '#') << "\n" << "\n" << "numRV......................" << numRV << "\n"
      << "numRVPos..................." << numRVPos << "\n" << "numLSF....................." << numLsf << "\n"
      << "delta......................" << delta << "\n" << "delta_Pulse................" << delta_Pulse << "\n"
      << "\n" << "MaxSim....................." << MaxSim << "\n" << "eps........................" << eps << "\n"
      << "checkinterval.............." << checkinterval << "\n" << "\n" << "numFragility..............."
      << numFragility << "\n" << std::fixed;
    for (int i = 0; i < numFragility; i++)
        s << std::setw(5) << i << "   " << std::setw(15) << std::setprecision(3) << fragility(i) << "\n";
    s << "\n" << "numTimePoints.............." << numTimePoints << "\n" << "\n";
    for (int i = 0; i < numTimePoints; i++)
        s << std::setw(5) << i << "     " << std::setw(15) << std::setprecision(3) << times(i) << "\n" << std::flush;
    // Puts the shared report stream back to default notation and six digits, so the fixed format
    // used above does not leak into later output.
    s.unsetf(std::ios::floatfield);
    s << std::setprecision(6);
}

// The steps up to the last time point; -1 when the pulses do not reach it.
int NonStatRandomVibrationSimulation::numberOfSteps() {
    double tmax = times(numTimePoints - 1);
    double pmax = theRandomProcess->getPulseTime(numTotalPulse);
    // The small margin lets a last pulse that falls on tmax pass in spite of rounding.
    if (tmax > pmax + 1e-9) {
        errorStream << "ERROR NonStatRandomVibrationSimulation\n" << "number of random pulses is not large enough\n"
                    << "to describe the random process up to the maximum time points\n" << "Tmax(timpoints)  " << tmax
                    << "\n" << "pTmax(randomProcess)  " << pmax << "\n";
        return -1;
    }
    // The tenth of a step guards the truncation against rounding. With delta 0.02 and tmax 1.0 the
    // quotient is 50.1, giving 50; a plain 1.0 / 0.02 that came out just under 50 would give 49.
    return static_cast<int>((0.1 * delta + tmax) / delta);
}

int NonStatRandomVibrationSimulation::crudeInstantaneousSimulation() {
    header("#####    Instantaneous failure probability            #####\n");
    int numSteps = numberOfSteps();
    if (numSteps < 0 || setUpRun(numTimePoints, numSteps, false) < 0)
        return -1;
    // Bound once and read after every trial, so this relies on the evaluator refilling the same
    // two matrices. Rows are limit states, columns are steps counted from 0.
    const Matrix &R = *theEachStepEvaluator->getEachStepResult();
    const Matrix &C = *theEachStepEvaluator->getEachStepConvFlag();
    int n = 0, next = checkinterval;
    for (int trial = 1; trial <= MaxSim; trial++) {
        // Only -100 aborts the run. Other negative codes go on to the tables, where the
        // convergence flags decide step by step. Once setUpRun has succeeded, every way out passes
        // through finishRun.
        if (runTrial() == -100) {
            finishRun(false);
            return -1;
        }
        for (int j = 0; j < numLsf; j++)
            for (int k = 0; k < numTimePoints; k++) {
                // Step numbers start at 1 and columns at 0, so step 50 is column 49. Step 0 gives
                // -1: there is no column for it, and it counts as not failed.
                int s = steps[k] - 1;
                for (int l = 0; l < numFragility; l++) {
                    // The flag is tested first, so the response of a step that did not converge is
                    // never compared with the threshold.
                    bool failed = s < 0 ? false : (C(j, s) == 0.0 || exceeds(R(j, s), thresholdOf(j, l)));
                    tables[j]->add(k, l, failed ? 1.0 : 0.0);
                }
            }
        // A true return ends the loop before MaxSim trials.
        if (countTrial(n, next))
            break;
    }
    checkLast(n, next);
    finishRun(false);
    return 0;
}

int NonStatRandomVibrationSimulation::crudeFisrtpassageSimulation() {
    header("#####    First Passage failure probability            #####\n");
    int numSteps = numberOfSteps();
    if (numSteps < 0 || setUpRun(numTimePoints, numSteps, false) < 0)
        return -1;
    const Matrix &R = *theEachStepEvaluator->getEachStepResult();
    int n = 0, next = checkinterval;
    for (int trial = 1; trial <= MaxSim; trial++) {
        int rc = runTrial();
        if (rc == -100) {
            finishRun(false);
            return -1;
        }
        // The skipped trial still uses up one of the MaxSim passes but reaches neither the tables
        // nor countTrial. With MaxSim 1000 and 10 failed analyses, at most 990 trials are counted.
        if (rc < 0)
            continue;  // a failed analysis is not counted
        for (int j = 0; j < numLsf; j++)
            for (int l = 0; l < numFragility; l++) {
                double T = thresholdOf(j, l);
                for (int o = 1; o <= numSteps; o++) {
                    if (!exceeds(R(j, o - 1), T))
                        continue;
                    // the first time point whose window holds step o: a passage before the
                    // first time point belongs to every window, the first one included
                    int k = 0;
                    // With steps 0, 50, 100 and a first exceedance at step 60, k stops at 2 and
                    // just the last window gets the passage; at step 50 it stops at 1, since a
                    // window includes its own last step.
                    while (k < numTimePoints && steps[k] < o)
                        k++;
                    for (; k < numTimePoints; k++)
                        tables[j]->add(k, l, 1.0);
                    // Later exceedances are ignored, so a trial adds at most 1 to a table entry
                    // and the sums stay counts of trials.
                    break;
                }
            }
        if (countTrial(n, next))
            break;
    }
    checkLast(n, next);
    finishRun(false);
    return 0;
}
