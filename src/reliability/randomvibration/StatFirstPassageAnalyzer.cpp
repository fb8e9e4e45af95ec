/*
 * Turns one design point at a reference time into a first-passage probability curve under
 * stationary excitation. componentFisrtPassage loads the design point, then componentFisrtPassage2
 * separates pulse from other coordinates, lets buildComponents make one shifted, rescaled copy per
 * time step through shiftPulse, and runs the series simulation for each time point. Results pass
 * between the two through members such as FPprob and numSim. Failures travel up as -1 and reach
 * the caller as an empty Vector.
 */
#include "reliability/randomvibration/StatFirstPassageAnalyzer.h"

#include <algorithm>
#include <cmath>
#include <iomanip>

#include "core/StandardStream.h"
#include "reliability/numerics/GeneralRandGenerator.h"
#include "reliability/randomvibration/FOSeriesSimulation.h"
#include "reliability/randomvibration/RandomProcess.h"
#include "reliability/randomvibration/TimePoints.h"

StatFirstPassageAnalyzer::StatFirstPassageAnalyzer(ReliabilityDomain *rd,
                                                   std::shared_ptr<FindDesignPointAlgorithm> search,
                                                   std::shared_ptr<FunctionEvaluator> gfun,
                                                   std::shared_ptr<FOSeriesSimulation> simulation, int type,
                                                   bool two, bool printFlag, int defaultSeed)
    : FirstPassageAnalyzer(rd, std::move(search), std::move(gfun), std::move(simulation), type, two),
      print(printFlag) {
    // defaultSeed matters only when needsDefaultSimulation() returns true; otherwise it is
    // ignored.
    if (needsDefaultSimulation())
        setFOSeriesSimulation(std::make_shared<FOSeriesSimulation>(
            2000, 100, 0.01, twoside, 2, false, std::make_unique<GeneralRandGenerator>(1, defaultSeed)));
    if (print) {
        log.open("StatFirstPassageAnalyzer.txt");
        log << "\n" << "NonStatFirstPassageAnalyzer::NonStatFirstPassageAnalyzer\n" << "\n" << "analysisType"
            << analysisType << "\n" << "numRV" << numRV << "\n" << "numrvpos" << numrvpos << "\n" << "detla" << delta
            << "\n" << "twoside" << (twoside ? 1 : 0) << "\n" << std::flush;
    }
}

void StatFirstPassageAnalyzer::systemFisrtPassage() {
    errorStream << "StatFirstPassageAnalyzer::systemFisrtPassage" << "Is not implemented yet\n";
}

// With dp = 0.1, pulses (1, 3) at (0.1, 0.2), a shift of 0.05 and nShift = 3, the train moves to
// 0.15 and 0.25: entry 0 at 0.1 lies halfway between 0 and 1 and gives 0.5, entry 1 at 0.2 gives
// 2, and entry 2 at 0.3 is past the last pulse and gives 0. Tpulse0 must ascend, because the
// neighbour search only moves forward.
Vector StatFirstPassageAnalyzer::shiftPulse(double time0, const Vector &Pulse0, const Vector &Tpulse0, int nShift,
                                            double timeNew, double dp) {
    double shiftTime = timeNew - time0;
    if (shiftTime < 0.0) {
        errorStream << "Fatal in StatFirstPassageAnalyzer::shiftPulse\n" << "shiftTime must be positive\n"
                    << "timeNew " << timeNew << "time0 " << time0 << "shiftTime " << shiftTime << "\n";
        return Vector();
    }
    Vector shifted(nShift);
    int n0 = Pulse0.Size();
    // The exact test catches component 0, for which buildComponents passes 0 * delta + time0;
    // pulses beyond nShift entries are dropped.
    if (shiftTime == 0.0) {
        for (int j = 0; j < n0 && j < nShift; j++)
            shifted(j) = Pulse0(j);
        return shifted;
    }
    // Entry k is the shifted train at grid time (k + 1) dp: the line through its neighbouring
    // pulses, from (shift, 0) before the first, and 0 after the last.
    int j = 0;
    for (int k = 0; k < nShift; k++) {
        double t = (k + 1) * dp;
        if (t < shiftTime - 1e-9 * dp)
            continue;
        // j becomes the first pulse not before t; as t grows with k, it never has to go back. The
        // tolerance keeps a pulse that rounding puts just below its grid time.
        while (j < n0 && shiftTime + Tpulse0(j) < t - 1e-9 * dp)
            j++;
        if (j == n0)
            break;
        double t1 = j == 0 ? shiftTime : shiftTime + Tpulse0(j - 1);
        double v1 = j == 0 ? 0.0 : Pulse0(j - 1);
        double t2 = shiftTime + Tpulse0(j), v2 = Pulse0(j);
        // Taking v2 directly within the tolerance lets a shift by whole steps reproduce the pulse
        // values without interpolation error.
        shifted(k) = std::fabs(t2 - t) <= 1e-9 * dp ? v2 : v1 + (v2 - v1) * (t - t1) / (t2 - t1);
    }
    return shifted;
}

// Only the pulse part is stretched, so K alone has to bring each vector to norm beta0. The entries
// are the other coordinates first, then nShift pulses. On failure the components built so far stay
// in the output vectors.
int StatFirstPassageAnalyzer::buildComponents(const Vector &uOthers, const Vector &Pulse0, const Vector &Tpulse0,
                                              int nShift, double time0, double delta, double dp, int numComp,
                                              double beta0, std::vector<Vector> &uDes, std::vector<Vector> &alphaOut) {
    int nOthers = uOthers.Size();
    double othersSq = uOthers.dot(uOthers);
    uDes.assign(numComp, Vector());
    alphaOut.assign(numComp, Vector());
    for (int c = 0; c < numComp; c++) {
        Vector shifted = shiftPulse(time0, Pulse0, Tpulse0, nShift, c * delta + time0, dp);
        if (shifted.Size() != nShift)
            return -1;
        double norm2 = shifted.dot(shifted);
        // The negated comparison also refuses a NaN. The norm is zero once the shift carries all
        // pulses off the grid; othersSq above beta0 squared would put a negative number under the
        // root, while equality passes with K = 0.
        if (!(norm2 > 0.0) || beta0 * beta0 < othersSq) {
            errorStream << "StatFirstPassageAnalyzer - the shifted design point of component " << c
                        << " cannot be scaled to beta " << beta0 << "\n";
            return -1;
        }
        // K solves othersSq + K * K * norm2 = beta0 * beta0: for beta0 = 3, uOthers = (1, 2) and
        // norm2 = 16 it is sqrt((9 - 5) / 16) = 0.5, and 5 + 0.25 * 16 = 9.
        double K = std::sqrt((beta0 * beta0 - othersSq) / norm2);
        Vector &d = uDes[c];
        d.resize(nOthers + nShift);
        for (int j = 0; j < nOthers; j++)
            d(j) = uOthers(j);
        for (int j = 0; j < nShift; j++)
            d(nOthers + j) = K * shifted(j);
        alphaOut[c] = d / d.Norm();
    }
    return 0;
}

// The returned Vector has numTimePoints + 1 entries, of which the table shows the first
// numTimePoints. An empty one means failure; when componentFisrtPassage2 fails, the heading is
// already on output but no table follows.
Vector StatFirstPassageAnalyzer::componentFisrtPassage(Vector *u, Vector *x, Vector *a, Vector *h, double beta,
                                                       double pf, double analysisTime, int analysisStep,
                                                       TimePoints *points, int lsf, int idThreshold,
                                                       std::ostream &output) {
    if (setComponentResult(u, x, a, h, beta, pf, analysisTime, analysisStep, points) < 0)
        return Vector();
    if (print) {
        log << "\n" << "StatFirstPassageAnalyzer::componentFisrtPassage\n" << "\n" << "after setComponentResult\n"
            << "\n" << "numTimePoints " << numTimePoints << "\n" << "\n" << "   seq. ID" << "        Time\n";
        for (int i = 0; i < numTimePoints; i++)
            log << std::setw(10) << i << std::fixed << std::setw(12) << std::setprecision(2) << timepoints(i) << "\n";
        log.flush();
    }
    const std::string dashes(64, '-');
    output << "\n" << dashes << "\n" << "--- Component First-passage Probability Analysis(stationary) ---\n" << dashes
           << "\n" << "\n" << "Lsf......................................" << lsf << "\n"
           << "Fagility................................." << idThreshold << "\n" << "\n"
           << "analysisType............................." << analysisType << "\n"
           << "twoside.................................." << (twoside ? 1 : 0) << "\n" << "\n" << std::flush;
    if (analysisType != 0) {
        if (componentFisrtPassage2() < 0)
            return Vector();
        output << "--- First Order Series System Simulation ---\n" << "\n" << "        Time" << "    Probability"
               << "           beta" << "  numsimulation" << "       c.o.v";
        for (int i = 0; i < numTimePoints; i++)
            output << "\n" << std::fixed << std::setw(12) << std::setprecision(2) << timepoints(i) << std::scientific
                   << std::setw(15) << std::setprecision(5) << FPprob(i) << std::setw(15) << betares(i)
                   << std::setw(15) << numSim[i] << std::setw(15) << covres(i);
        output << "\n" << std::flush;
    } else {
        errorStream << "StatFirstPassageAnalyzer::componentFisrtPassage1" << "Is not implemented yet\n";
        FPprob = Vector(numTimePoints + 1);
        output << "--- Integration of up-crossing rates ---\n" << "\n" << "        Time" << "    Probability\n";
        for (int i = 0; i < numTimePoints; i++)
            output << std::fixed << std::setw(12) << std::setprecision(2) << timepoints(i) << std::scientific
                   << std::setw(15) << std::setprecision(5) << FPprob(i) << "\n";
    }
    return FPprob;
}

// All components are built once, up to the last time point; the final loop changes only the counts
// of variables and components. A failed check returns before the result members are touched, so
// they still hold what they held before the call.
int StatFirstPassageAnalyzer::componentFisrtPassage2() {
    if (theRandomProcess == nullptr) {
        errorStream << "fatal in StatFirstPassageAnalyzer::componentFisrtPassage2\n" << "theRandomProcess is not set yet\n";
        return -1;
    }
    if (!theFOSeriesSimulation) {
        errorStream << "StatFirstPassageAnalyzer::componentFisrtPassage2 - no first-order series simulation\n";
        return -1;
    }
    if (udes == nullptr || udes->Size() != numRV) {
        errorStream << "StatFirstPassageAnalyzer::componentFisrtPassage2 - the design point has no " << numRV
                    << " entries\n";
        return -1;
    }
    // the coordinates of the variables that drive no pulse, in variable order
    if (print)
        log << std::scientific << "\n" << "StatFirstPassageAnalyzer::componentFisrtPassage2\n" << "\n"
            << " numTotalPulses " << numPulses << "\n" << " numOtherRVs " << numOtherRVs << "\n" << " delta_Pulse "
            << delta_Pulse << "\n" << "\n" << "\n" << "numSteps0 " << numSteps0 << "\n" << "Time0 " << Time0
            << " beta0 " << beta0 << "\n" << std::flush;
    std::vector<bool> isPulse(numRV, false);
    for (int k = 0; k < numPulses; k++) {
        // getRVNumberOfPulse takes pulse indices from 0 but returns variable numbers from 1, while
        // getPulseTime below takes indices from 1; mixing them up would move every pulse by one.
        int r = theRandomProcess->getRVNumberOfPulse(k) - 1;
        if (r >= 0 && r < numRV)
            isPulse[r] = true;
    }
    std::vector<double> others;
    for (int i = 0; i < numRV; i++)
        if (!isPulse[i])
            others.push_back((*udes)(i));
    // A variable number out of range or shared by two pulses leaves an entry unmarked, so others
    // becomes too long and is caught here, before the pulse numbers index udes below.
    if (static_cast<int>(others.size()) != numOtherRVs) {
        errorStream << "fatal in componentFisrtPassage2\n" << "ntemp != numOtherRVs\n" << "ntemp " << int(others.size())
                    << " numOtherRVs " << numOtherRVs << "\n";
        return -1;
    }
    Vector uOthers(numOtherRVs);
    for (int i = 0; i < numOtherRVs; i++)
        uOthers(i) = others[i];
    if (print && numOtherRVs > 0) {
        log << "\n" << "other radom variables \n" << "\n" << "   seq. ID" << "     coordinate" << "\n";
        for (int i = 0; i < numOtherRVs; i++)
            log << std::setw(10) << i << std::setw(15) << std::setprecision(5) << uOthers(i) << "\n";
        log.flush();
    }
    int nPulses0 = 0;
    // Counts the pulses that have kicked in by Time0, with 1e-7 of slack for rounding. Pulse times
    // 0.1, 0.2, 0.3 and Time0 = 0.2 give the differences 0.1, 0 and -0.1, so nPulses0 = 2.
    // Stopping at the first later pulse relies on ascending times.
    while (nPulses0 < numPulses && Time0 - theRandomProcess->getPulseTime(nPulses0 + 1) >= -1e-7)
        nPulses0++;
    if (nPulses0 == 0) {
        errorStream << "StatFirstPassageAnalyzer::componentFisrtPassage2 - no pulse before the reference time\n";
        return -1;
    }
    Vector Pulse0(nPulses0), Tpulse0(nPulses0);
    for (int k = 0; k < nPulses0; k++) {
        Pulse0(k) = (*udes)(theRandomProcess->getRVNumberOfPulse(k) - 1);
        Tpulse0(k) = theRandomProcess->getPulseTime(k + 1);
    }
    double lastPulseTime = Tpulse0(nPulses0 - 1);
    if (print) {
        log << "\n" << "input Pulses\n" << "\n" << "   seq. ID" << "     pulse time" << "     coordinate" << "\n";
        for (int k = 0; k < nPulses0; k++)
            log << std::setw(10) << k << std::setw(15) << std::setprecision(5) << Tpulse0(k) << std::setw(15)
                << Pulse0(k) << "\n";
        log << "\n" << " lastPulseTime " << lastPulseTime << "\n" << std::flush;
    }
    int lastStep = theTimePoints->getStep(numTimePoints - 1);
    double lastTime = theTimePoints->getTime(numTimePoints - 1);
    int nShift = nPulses0;
    // Extends the pulse grid until it covers the last time point, counted from Time0. With Time0
    // and the last pulse at 0.2, lastTime = 0.25 and delta_Pulse = 0.1, the end moves over 0.3 and
    // 0.4 to 0.5, the first value not below 0.45, and nShift grows from 2 to 5. The loop needs a
    // positive delta_Pulse to end.
    while (lastTime + Time0 > lastPulseTime + 1e-9) {
        lastPulseTime += delta_Pulse;
        nShift++;
    }
    // every component up to the last time point needs its pulses in the model
    if (nShift > numPulses) {
        errorStream << "number of random pulses is not large enough\n" << " the last time point " << lastTime
                    << " after " << Time0 << " needs " << nShift << " pulses; the process has " << numPulses << "\n";
        return -1;
    }
    int numComp = lastStep + 1;
    if (print)
        log << "\n" << " lastStep " << lastStep << "\n" << " lastTime " << lastTime + Time0 << "\n" << " sizeU "
            << nShift + numOtherRVs << "\n" << " numComp " << numComp << "\n" << std::flush;
    std::vector<Vector> uDesComp, alphaComp;
    if (buildComponents(uOthers, Pulse0, Tpulse0, nShift, Time0, delta, delta_Pulse, numComp, beta0, uDesComp,
                        alphaComp) < 0)
        return -1;
    if (print) {
        // every numComp / 10-th component (every one of fewer than ten)
        const int every = std::max(numComp / 10, 1);
        std::vector<int> chosen;
        for (int c = 0; c < numComp; c += every)
            chosen.push_back(c);
        for (const auto &group : {std::make_pair("--- constructed points -----\n", &uDesComp),
                                  std::make_pair("--- constructed alpha -----\n", &alphaComp)}) {
            log << "\n" << group.first << std::string(15, ' ');
            for (int c : chosen)
                log << std::setw(15) << c;
            log << "\n" << std::string(15, ' ');
            for (int c : chosen)
                log << std::setw(15) << c * delta + Time0;
            log << "\n";
            for (int k = 0; k < nShift; k++) {
                for (int c : chosen)
                    log << std::setw(15) << (*group.second)[c](k);
                log << "\n";
            }
        }
        log << "\n" << "FO series simulation \n" << "\n" << std::flush;
    }
    // buildComponents has scaled each design point to norm beta0, so every component gets the same
    // index.
    Vector betaVec(numComp);
    for (int c = 0; c < numComp; c++)
        betaVec(c) = beta0;
    FOSeriesSimulation &sim = *theFOSeriesSimulation;
    sim.setTwoSide(twoside);
    sim.setAlphaVec(alphaComp);
    sim.setBetaVec(betaVec);
    sim.setuDesVec(uDesComp);
    FPprob = Vector(numTimePoints + 1);
    covres = Vector(numTimePoints + 1);
    betares = Vector(numTimePoints + 1);
    numSim.assign(numTimePoints + 1, 0);
    for (int i = 0; i < numTimePoints; i++) {
        double t = theTimePoints->getTime(i);
        // The sum can exceed the length of the component vectors, nShift + numOtherRVs, hence the
        // cap: 4 active pulses, nPulses0 = 2 and 1 other variable make 7, which nShift = 5 cuts to
        // 6.
        int curNrv = theRandomProcess->getNumOfActivePulses(t) + nPulses0 + numOtherRVs;
        if (curNrv > nShift + numOtherRVs)
            curNrv = nShift + numOtherRVs;
        sim.setNrv(curNrv);
        // Uses components 0 through the step of t. The tenth of a step protects the truncation:
        // 0.3 / 0.1 is just below 3 in floating point and would give 2, while (0.01 + 0.3) / 0.1 =
        // 3.1 gives 3, hence 4 components.
        sim.setNcomp(static_cast<int>((0.1 * delta + t) / delta) + 1);
        if (sim.analyze1() < 0)
            return -1;
        FPprob(i) = sim.getProbEstimate();
        covres(i) = sim.getCov();
        betares(i) = sim.getRelIndex();
        numSim[i] = sim.getNsim();
        if (print)
            log << "point id " << i << " time " << t << " curNrv " << curNrv << "\n" << "results\n" << " pfres "
                << FPprob(i) << " cvar " << covres(i) << " numSimulation " << numSim[i] << " betares " << betares(i)
                << "\n" << std::flush;
    }
    return 0;
}
