/*
 * Runs a crude Monte Carlo simulation that counts, for each limit state, fragility level and time
 * point, the trials whose first crossing after the stationary phase comes no later than that
 * point. The constructor turns times into steps and leaves a negative status on bad input;
 * crudeFisrtpassageSimulation then prepares the run, scans each trial's response and adds to the
 * tables. Optionally, excitation and response histories go to a work file, which writeSamples
 * turns into text after the loop.
 */
#include "reliability/randomvibration/StatRandomVibrationSimulation.h"

#include <cmath>
#include <cstdio>
#include <iomanip>

#include "core/IntegerConversion.h"
#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "reliability/randomvibration/FragilityStatistics.h"
#include "reliability/randomvibration/GFunEachStepEvaluator.h"
#include "reliability/randomvibration/RandomProcess.h"
#include "reliability/randomvibration/TimePoints.h"

StatRandomVibrationSimulation::StatRandomVibrationSimulation(
    ReliabilityDomain *rd, Domain *domain, std::shared_ptr<FunctionEvaluator> gfun,
    std::shared_ptr<ProbabilityTransformation> transformation, double startTime, double endTime, double interval,
    double fragMin, double fragInc, int nFrag, double stationary, bool two, bool sys, int maxSim, int checkInterval,
    double e, int inst, int fp, const std::string &outName, const std::string &binName, ScriptHost &scriptHost,
    bool printFlag, double amp, double sampleTime, int seed)
    : RandomVibrationSimulation(rd, domain, std::move(gfun), std::move(transformation), fragMin, fragInc, nFrag, two,
                                sys, maxSim, checkInterval, e, inst, fp, outName, binName, scriptHost, seed),
      print(printFlag), stationaryTime(stationary), sampling(amp != 0.0), sampleAmp(amp), sampleSteps(0) {
    if (print)
        log.open("StatRandomVibrationSimulation.txt");
    if (status < 0)
        return;
    // the sampling and stationary times in steps; a time that is not a number of steps within the
    // int range (NaN, an infinity, 1e300 s) is refused
    int stationaryCount = 0;
    // The tenth of a step keeps a quotient that rounding puts just below a whole number from
    // losing a step. With delta = 0.01 and a stationary time of 2.0, 200.1 gives 200 and
    // stationarySteps = 199, so the scan starts at step 200 and counts it as 0 steps after the
    // phase.
    if (!IntegerConversion::truncate((0.1 * delta + sampleTime) / delta, sampleSteps) ||
        !IntegerConversion::truncate((0.1 * delta + stationaryTime) / delta, stationaryCount)) {
        errorStream << "StatRandomVibrationSimulation - the sampling time " << sampleTime << " or the stationary time "
                    << stationaryTime << " is not a time of at most 2147483647 steps of " << delta << "\n";
        status = -1;
        return;
    }
    // a stationary phase shorter than a step scans from step 1
    stationarySteps = stationaryCount - 1;
    if (stationarySteps < 0)
        stationarySteps = 0;
    TimePoints points(startTime, endTime, interval, delta, false);
    if (!points.isValid()) {
        status = -1;
        return;
    }
    // One more than TimePoints holds: index 0 stands for the end of the stationary phase at step
    // 0, and point i - 1 moves to index i.
    numTimePoints = points.getNumPoints() + 1;
    times.resize(numTimePoints);
    steps.assign(numTimePoints, 0);
    for (int i = 1; i < numTimePoints; i++) {
        times(i) = points.getTime(i - 1);
        steps[i] = points.getStep(i - 1);
    }
    if (print) {
        log << "\n" << "MaxSim....................." << MaxSim << "\n" << "eps........................" << eps << "\n"
            << "checkinterval.............." << checkinterval << "\n" << "stationaryTime............."
            << stationaryTime << "\n" << "numFragility..............." << numFragility << "\n" << "\n"
            << "numTimePoints.............." << numTimePoints << "\n" << std::flush;
    }
}

void StatRandomVibrationSimulation::header() {
    std::ostream &s = report();
    s << "\n" << std::string(59, '#') << "\n" << "#####    RandomVibraionSimulation(stationary)         #####\n"
      << "#####    First Passage failure probability            #####\n" << std::string(59, '#') << "\n" << "\n"
      << "numRV......................" << numRV << "\n" << "numRVPos..................." << numRVPos << "\n"
      << "numLSF....................." << numLsf << "\n" << "delta......................" << delta << "\n"
      << "delta_Pulse................" << delta_Pulse << "\n" << "stationaryTime............." << stationaryTime
      << "\n" << "\n" << "MaxSim....................." << MaxSim << "\n" << "eps........................" << eps
      << "\n" << "checkinterval.............." << checkinterval << "\n" << "\n" << "numFragility..............."
      << numFragility << "\n" << std::fixed;
    for (int i = 0; i < numFragility; i++)
        s << std::setw(5) << i << "   " << std::setw(15) << std::setprecision(3) << fragility(i) << "\n";
    s << "\n" << "numTimePoints.............." << numTimePoints << "\n" << "\n";
    for (int i = 0; i < numTimePoints; i++)
        s << std::setw(5) << i << std::setw(5) << steps[i] << "     " << std::setw(15) << std::setprecision(3)
          << times(i) << "\n" << std::flush;
    // Puts the default number format back, because fixed and the precision of 3 would otherwise
    // stay with the report stream.
    s.unsetf(std::ios::floatfield);
    s << std::setprecision(6);
}

// Returns -1 if a check or setUpRun fails, or if a trial returns -100; in that last case the
// trials gathered so far still go through checkLast and finishRun.
int StatRandomVibrationSimulation::crudeFisrtpassageSimulation() {
    header();
    double tmax = times(numTimePoints - 1);
    int numSteps = 0;
    if (!IntegerConversion::truncate((0.1 * delta + stationaryTime + tmax) / delta, numSteps)) {
        errorStream << "ERROR StatRandomVibrationSimulation - the stationary time " << stationaryTime
                    << " and the last time point " << tmax << " are more than 2147483647 steps of " << delta << "\n";
        return -1;
    }
    if (theRandomProcess->getPulseTime(numTotalPulse) + 1e-9 < stationaryTime + tmax) {
        errorStream << "ERROR StatRandomVibrationSimulation\n" << "number of random pulses is not large enough\n"
                    << "to describe the random process up to the stationary time and the maximum time point\n";
        return -1;
    }
    // With a single limit state the union would only repeat its own table.
    bool withSystem = system && numLsf > 1;
    if (setUpRun(numTimePoints, numSteps, withSystem) < 0)
        return -1;
    const Matrix &R = *theEachStepEvaluator->getEachStepResult();
    const Matrix &C = *theEachStepEvaluator->getEachStepConvFlag();
    std::FILE *work = nullptr;
    if (sampling) {
        work = std::fopen("work_outcross.bin", "wb");
        numSamples = 0;
        double best = 1e10;
        // Picks the level nearest to sampleAmp; the strict comparison lets the first win a tie, so
        // levels 0.5, 1.0, 1.5 and sampleAmp = 1.25 give index 1.
        for (int i = 0; i < numFragility; i++)
            if (std::fabs(fragility(i) - sampleAmp) < best) {
                best = std::fabs(fragility(i) - sampleAmp);
                sampleFragility = i;
            }
    }
    // The excitation fills the first half, the response of limit state 0 the second; size_t keeps
    // the doubled step count from overflowing int.
    std::vector<double> record(2 * static_cast<size_t>(numSteps));
    int n = 0, next = checkinterval;
    int rcOut = 0;
    for (int trial = 1; trial <= MaxSim; trial++) {
        int rc = runTrial();
        if (rc == -100) {
            rcOut = -1;
            break;
        }
        int end = numSteps;
        // A failed trial is cut before its first step e with an unconverged flag, provided every
        // limit state exceeds its last-level threshold at e: e = 250 gives end = 249. If one does
        // not, the trial is dropped without reaching countTrial, though it uses up one of the
        // MaxSim trials. With no such step, end stays 0.
        if (rc < 0) {
            int e = 1;
            while (e <= numSteps && C(0, e - 1) >= 1.0)
                e++;
            end = 0;
            if (e <= numSteps) {
                bool all = true;
                for (int j = 0; j < numLsf; j++)
                    if (!exceeds(R(j, e - 1), thresholdOf(j, numFragility - 1)))
                        all = false;
                end = all ? e - 1 : -1;
            }
            if (end < 0)
                continue;
        }
        if (end < stationarySteps)
            continue;
        for (int l = 0; l < numFragility; l++) {
            int systemPoint = numTimePoints;
            for (int j = 0; j < numLsf; j++) {
                double T = thresholdOf(j, l);
                for (int s = stationarySteps + 1; s <= end; s++) {
                    bool crossed = exceeds(R(j, s - 1), T);
                    if (crossed) {
                        int V = s - 1 - stationarySteps;
                        // At most one record per trial is written, since only limit state 0 at one
                        // level qualifies and the scan stops at its first crossing.
                        if (work != nullptr && l == sampleFragility && j == 0 && V <= sampleSteps) {
                            Vector f = theRandomProcess->getFactors(numSteps, delta);
                            for (int k = 0; k < numSteps; k++) {
                                record[k] = f(k);
                                record[numSteps + k] = R(0, k);
                            }
                            std::fwrite(record.data(), sizeof(double), record.size(), work);
                            std::fflush(work);
                            numSamples++;
                        }
                        // Finds the first time point not before the crossing and counts the trial
                        // there and at all later points, which makes the table cumulative. With
                        // steps 0, 10, 20, 30 and V = 12, k is 2 and points 2 and 3 are raised; a
                        // crossing past the last point adds nothing.
                        int k = 0;
                        while (k < numTimePoints && steps[k] < V)
                            k++;
                        if (k < systemPoint)
                            systemPoint = k;
                        for (int kk = k; kk < numTimePoints; kk++)
                            tables[j]->add(kk, l, 1.0);
                        break;
                    }
                    // Tested after the crossing, so a crossing in an unconverged step still
                    // counts; without one, the scan of this limit state ends here.
                    if (C(j, s - 1) < 1.0)
                        break;
                }
            }
            // The system fails with its earliest limit state: crossings at points 3 and 1 give
            // systemPoint = 1. Its table follows the numLsf others.
            if (withSystem)
                for (int kk = systemPoint; kk < numTimePoints; kk++)
                    tables[numLsf]->add(kk, l, 1.0);
        }
        if (countTrial(n, next))
            break;
    }
    checkLast(n, next);
    if (work != nullptr) {
        // The file must be closed before writeSamples opens it for reading.
        std::fclose(work);
        writeSamples(numSteps);
    }
    finishRun(withSystem);
    return rcOut;
}

// The first 50 kept histories, one column each: "samplresp.txt" and "samplexc.txt".
void StatRandomVibrationSimulation::writeSamples(int numSteps) {
    int count = numSamples < 50 ? numSamples : 50;
    std::vector<std::vector<double>> records(count, std::vector<double>(2 * static_cast<size_t>(numSteps)));
    std::FILE *in = std::fopen("work_outcross.bin", "rb");
    int read = 0;
    if (in != nullptr) {
        // Counts only complete records, so a short one at the end is left out. numSteps must match
        // the value used for writing, as it sets the record length of 2 * numSteps doubles.
        while (read < count &&
               std::fread(records[read].data(), sizeof(double), records[read].size(), in) == records[read].size())
            read++;
        std::fclose(in);
    }
    std::ofstream resp("samplresp.txt"), exc("samplexc.txt");
    resp << std::scientific;
    exc << std::scientific;
    // With nothing read, both files still get numSteps empty lines.
    for (int s = 0; s < numSteps; s++) {
        for (int r = 0; r < read; r++) {
            exc << std::setw(15) << std::setprecision(5) << records[r][s];
            resp << std::setw(15) << std::setprecision(5) << records[r][numSteps + s];
        }
        exc << "\n";
        resp << "\n";
    }
}
