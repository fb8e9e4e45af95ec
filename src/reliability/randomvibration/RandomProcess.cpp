/*
 * Finds the uniform excitation driven by a discretized random-process series and ties its pulses
 * to random variables. The constructor searches the load patterns first, then reads the pulses
 * through the series found, maps each to a variable and sorts them by kick-in time. The later
 * pulse lookups read these sorted tables, while the factor queries go straight to the series.
 * Callers test isValid() before they rely on the tables.
 */
#include "reliability/randomvibration/RandomProcess.h"

#include <algorithm>
#include <numeric>

#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "domain/LoadPatternIter.h"
#include "domain/pattern/GroundMotion.h"
#include "domain/pattern/LoadPattern.h"
#include "domain/pattern/NewDiscretizedRandomProcessSeries.h"
#include "domain/pattern/UniformExcitation.h"
#include "reliability/distribution/RandomVariable.h"
#include "reliability/domain/RVParameter.h"
#include "reliability/domain/ReliabilityDomain.h"

RandomProcess::RandomProcess(Domain *domain, ReliabilityDomain *rd, bool printFlag)
    : theDomain(domain), theReliabilityDomain(rd), print(printFlag) {
    if (print) {
        output.open("RandomProcess.txt", std::ios::out | std::ios::trunc);
        output << "\n" << "RandomProcess::RandomProcess\n" << "\n";
    }
    // The order matters: analyzeProcess() dereferences the series that findExcitation() sets, and
    // && skips it when the search fails.
    valid = findExcitation() == 0 && analyzeProcess() == 0;
}

int RandomProcess::findExcitation() {
    int count = 0;
    if (theDomain != nullptr) {
        LoadPattern *pattern;
        LoadPatternIter &patterns = theDomain->getLoadPatterns();
        while ((pattern = patterns()) != nullptr) {
            if (pattern->getClassTag() != 2)
                continue;
            UniformExcitation *excitation = dynamic_cast<UniformExcitation *>(pattern);
            if (excitation == nullptr || excitation->getGroundMotion() == nullptr)
                continue;
            auto *series = dynamic_cast<NewDiscretizedRandomProcessSeries *>(
                excitation->getGroundMotion()->getAccelSeries());
            if (series == nullptr)
                continue;
            errorStream << " Random Excitation Problem \n";
            count++;
            theSeries = series;
            // Stored one higher than the excitation reports, so 0 becomes 1.
            direction = excitation->getDirection() + 1;
        }
    }
    // Two matches are refused just as none is; the series pointer is cleared so that getSeries()
    // returns null and the factor methods use their fallbacks.
    if (count != 1) {
        theSeries = nullptr;
        errorStream << " For Current implementation of outcrossing rate problem \n"
                    << " the problem must include only one uniform excitataion \n"
                    << " with the acceleration time series defined by \n" << " discretized random process \n"
                    << " For problems of other types, some adjustment might be required \n"
                    << " Get contact with the developer !!\n";
        return -1;
    }
    if (print) {
        output << "\n" << " Direction " << direction << "\n";
        output.flush();
    }
    return 0;
}

// The random-variable index of each pulse comes from the parameter that registered it:
// pulse -> parameter tag -> the random-variable parameter of that tag -> its variable.
int RandomProcess::analyzeProcess() {
    numTotalPulse = theSeries->getNumPulses();
    if (print) {
        output << "\n" << "RandomProcess::AnalyzeProcess\n" << "\n" << "  numTotalPulse " << numTotalPulse << "\n";
        output.flush();
    }
    // The interval below is taken from the first two pulses, so one pulse is not enough.
    if (numTotalPulse < 2) {
        errorStream << "RandomProcess - the random process has " << numTotalPulse
                    << " pulses; at least two are needed\n";
        return -1;
    }
    std::vector<int> rvs(numTotalPulse, 0);
    std::vector<double> times(numTotalPulse, 0.0);
    // Use count per variable index; its size is also the upper bound that an index is checked
    // against before it is used here.
    std::vector<int> seen(theReliabilityDomain != nullptr ? theReliabilityDomain->getNumberOfRandomVariables() : 0, 0);
    for (int k = 0; k < numTotalPulse; k++) {
        times[k] = theSeries->getKickInTime(k);
        int paramTag = theSeries->getParameterTagOfPulse(k);
        Parameter *param = theDomain->getParameter(paramTag);
        RVParameter *rvParam = dynamic_cast<RVParameter *>(param);
        RandomVariable *rv = rvParam != nullptr ? rvParam->getRandomVariable() : nullptr;
        int index = rv != nullptr && theReliabilityDomain != nullptr
                        ? theReliabilityDomain->getRandomVariableIndex(rv->getTag())
                        : -1;
        if (index < 0 || index >= static_cast<int>(seen.size())) {
            errorStream << "RandomProcess - pulse " << k << " (parameter " << paramTag
                        << ") is driven by no random variable of the reliability model\n";
            return -1;
        }
        if (seen[index]++ > 0) {
            errorStream << "RandomProcess - random variable " << rv->getTag() << " drives more than one pulse\n";
            return -1;
        }
        // Kept as index + 1, which leaves 0 free for getRVNumberOfPulse() to return for a pulse
        // out of range.
        rvs[k] = index + 1;
    }
    std::vector<int> order(numTotalPulse);
    std::iota(order.begin(), order.end(), 0);
    // Sorts positions instead of the times, so times and variables can be permuted alike: times
    // {0.2, 0.1} with variables {5, 3} give order {1, 0}, then times {0.1, 0.2} and variables {3,
    // 5}.
    std::stable_sort(order.begin(), order.end(), [&times](int a, int b) { return times[a] < times[b]; });
    rvOfPulse.resize(numTotalPulse);
    pulseTimes = Vector(numTotalPulse);
    for (int i = 0; i < numTotalPulse; i++) {
        rvOfPulse[i] = rvs[order[i]];
        pulseTimes(i) = times[order[i]];
    }
    pulseInterval = pulseTimes(1) - pulseTimes(0);
    // Written as a negated test so that a NaN interval is refused too.
    if (!(pulseInterval > 0.0)) {
        errorStream << "RandomProcess - the pulse interval " << pulseInterval << " must be positive\n";
        return -1;
    }
    if (print) {
        output << "\n" << " link pulse to RandomVariable \n" << "\n" << "  numTotalPulse " << numTotalPulse << "\n"
               << "\n";
        for (int k = 0; k < numTotalPulse; k++)
            output << " pulse " << k << " randomVariable " << rvOfPulse[k] << " time " << pulseTimes(k);
        output.flush();
    }
    for (int k = 0; k < numTotalPulse; k++) {
        // Uses rvs, not the sorted rvOfPulse, because setPulseValue() takes k in the series' own
        // numbering.
        RandomVariable *rv = theReliabilityDomain->getRandomVariablePtrFromIndex(rvs[k] - 1);
        if (rv != nullptr)
            rv->setStartValue(0.0);
        theSeries->setPulseValue(k, 0.0);
    }
    theSeries->activateParameter(0);
    return 0;
}

int RandomProcess::getNumOfActivePulses(double time) const {
    // First pulse with time - t_k < -1e-7, i.e. t_k > time + 1e-7.
    int lo = 0, hi = numTotalPulse;
    // Binary search over the sorted times. With times 0.1, 0.2, 0.3 and time 0.2, mid 1 moves lo
    // to 2, mid 2 moves hi to 2, and the result is 2.
    while (lo < hi) {
        int mid = (lo + hi) / 2;
        if (time - pulseTimes(mid) < -1.0e-7)
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

double RandomProcess::getPulseTime(int k) const {
    // Outside 1 to numTotalPulse the result is 0.0, which alone does not tell a bad k from a pulse
    // at time zero.
    return k >= 1 && k <= numTotalPulse ? pulseTimes(k - 1) : 0.0;
}

int RandomProcess::getRVNumberOfPulse(int k) const {
    return k >= 0 && k < numTotalPulse ? rvOfPulse[k] : 0;
}

Vector RandomProcess::getFactors(int n, double dt) {
    Vector factors(n > 0 ? n : 0);
    if (theSeries == nullptr)
        return factors;
    for (int i = 0; i < n; i++)
        factors(i) = theSeries->getFactor((i + 1) * dt);
    return factors;
}

double RandomProcess::getFactorSensitivity(double time, double pulseTime) {
    return theSeries != nullptr ? theSeries->getPulseSensitivity(time, pulseTime) : 0.0;
}
