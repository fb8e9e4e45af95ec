/*
 * Evaluates a random excitation as modulated sums of filtered pulses, together with its derivative
 * by one pulse value. setParameter registers the pulses one at a time, keeping them in
 * registration order and also sorted by time; updateParameter then sets their values. getFactor
 * multiplies each filter's pulse sum by its modulating amplitude, scales the total and adds the
 * mean. The modulating functions are borrowed, so a list of live series lets their owner have
 * every series drop its pointers before they are destroyed.
 */
#include "domain/pattern/NewDiscretizedRandomProcessSeries.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/SixDigitFormat.h"
#include "core/StandardStream.h"
#include "domain/Information.h"
#include "domain/Parameter.h"
#include "reliability/process/Filter.h"
#include "reliability/process/ModulatingFunction.h"

namespace {
// Never destroyed: a series still registered when the process ends (in the series registry, itself
// a static object) leaves this list in its destructor, whatever the order the statics go in.
std::vector<NewDiscretizedRandomProcessSeries *> &liveSeries() {
    static auto *all = new std::vector<NewDiscretizedRandomProcessSeries *>();
    return *all;
}
}  // namespace

NewDiscretizedRandomProcessSeries::NewDiscretizedRandomProcessSeries(int numModFuncs, ModulatingFunction **modFuncs,
                                                                     double theMean, double theMaxStdv)
    : TimeSeries(0, 7), mean(theMean), maxStdv(theMaxStdv), c(theMaxStdv) {
    // Null entries are dropped here, so later loops need no check on the function itself, only on
    // its filter.
    for (int i = 0; i < numModFuncs; i++)
        if (modFuncs[i] != nullptr)
            theModFuncs.push_back(modFuncs[i]);
    output.open("excitation.txt", std::ios::out | std::ios::trunc);
    liveSeries().push_back(this);
}

NewDiscretizedRandomProcessSeries::~NewDiscretizedRandomProcessSeries() {
    auto &all = liveSeries();
    // Leaving the list keeps forgetAllModulatingFunctions from calling into a destroyed series.
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

// Must run while the modulating functions still exist or before any further evaluation, since the
// series would otherwise read freed pointers.
void NewDiscretizedRandomProcessSeries::forgetAllModulatingFunctions() {
    for (NewDiscretizedRandomProcessSeries *s : liveSeries())
        s->forgetModulatingFunctions();
}

TimeSeries *NewDiscretizedRandomProcessSeries::getCopy() {
    errorStream << "NewDiscretizedRandomProcessSeries::getCopy() - not yet implemented\n";
    return nullptr;
}

// Callers return 0 when this fails, so a series without pulses yields 0 and not its mean.
bool NewDiscretizedRandomProcessSeries::checkPulses(const char *head) {
    if (kickInTimes.empty()) {
        errorStream << head << "\n" << " random variables or kick-in times vector(s) do not exist. " << "\n";
        return false;
    }
    return true;
}

// sum_j h(t - t_j) x_j over the pulses that can contribute.
double NewDiscretizedRandomProcessSeries::pulseSum(Filter *filter, double t) {
    double sum = 0.0;
    double lower, upper;
    if (filter->getSupport(lower, upper)) {
        // t - t_j in [lower, upper)  <=>  t_j in (t - upper, t - lower]; the range is widened by
        // a rounding margin and the filter itself decides at the edges.
        double margin = 1.0e-9 * (1.0 + std::fabs(t));
        auto first = std::lower_bound(sortedTimes.begin(), sortedTimes.end(), t - upper - margin);
        auto last = std::upper_bound(first, sortedTimes.end(), t - lower + margin);
        window.clear();
        for (auto it = first; it != last; ++it)
            window.push_back(sortedIndex[it - sortedTimes.begin()]);
        // Floating-point sums depend on the order of their terms. When the times were registered
        // in ascending order the sorted indexes already are in that order.
        if (!ascending)
            std::sort(window.begin(), window.end());  // registration order, as the full sum adds them
        for (int j : window)
            sum += filter->getAmplitude(t - kickInTimes[j]) * randomVariables[j];
        return sum;
    }
    int n = getNumPulses();
    for (int j = 0; j < n; j++) {
        sum += filter->getAmplitude(t - kickInTimes[j]) * randomVariables[j];
        // The test follows the addition, so the first pulse past t is still counted. Stopping
        // there relies on the filter giving zero for negative lags. The tolerance 1e-7 exceeds the
        // 1e-8 shift added at registration, so a pulse given exactly at t does not end the loop.
        if (ascending && kickInTimes[j] > t + 1.0e-7)
            break;
    }
    return sum;
}

// "time... ,t,value.. ,sum" in the stream's default number form (as printf "%g"), composed
// without the stream's formatting machinery: one line per evaluation adds up over the runs of
// a gradient and the trials of a simulation.
void NewDiscretizedRandomProcessSeries::logLine(double t, double sum) {
    // In "%g" form a number takes at most 13 characters, as in -1.23457e-308, so a line needs at
    // most 9 + 13 + 10 + 13 + 1 = 46 of the 96.
    char line[96];
    char *p = line;
    auto text = [&p](const char *s, size_t n) {
        std::memcpy(p, s, n);
        p += n;
    };
    text("time... ,", 9);
    p = SixDigitFormat::write(p, t);
    text(",value.. ,", 10);
    p = SixDigitFormat::write(p, sum);
    *p++ = '\n';
    output.write(line, p - line);
}

double NewDiscretizedRandomProcessSeries::getFactor(double t) {
    // Only an exact zero takes this exit, which adds no mean and writes no log line.
    if (t == 0.0)
        return 0.0;
    if (!checkPulses("ERROR in DiscretizedRandomProcessSeries::getFactor(): "))
        return 0.0;
    double sum = 0.0;
    for (ModulatingFunction *m : theModFuncs) {
        Filter *h = m->getFilter();
        if (h == nullptr)
            continue;
        sum += pulseSum(h, t) * m->getAmplitude(t);
    }
    // The logged value is the sum before scaling: with sum 0.5, c 2 and mean 1 the line shows 0.5
    // while the method returns 2. If the file could not be opened, evaluation goes on without a
    // log.
    if (output.is_open())
        logLine(t, sum);
    return sum * c + mean;
}

double NewDiscretizedRandomProcessSeries::getFactorFullSum(double t) {
    if (t == 0.0 || kickInTimes.empty())
        return 0.0;
    double sum = 0.0;
    int n = getNumPulses();
    for (ModulatingFunction *m : theModFuncs) {
        Filter *h = m->getFilter();
        if (h == nullptr)
            continue;
        // Each filter's sum is completed before it is modulated, as in getFactor, so the two
        // results can be compared directly. Nothing is logged here.
        double s = 0.0;
        for (int j = 0; j < n; j++)
            s += h->getAmplitude(t - kickInTimes[j]) * randomVariables[j];
        sum += s * m->getAmplitude(t);
    }
    return sum * c + mean;
}

// The factor is linear in the pulse values, so neither they nor the mean appear in the result.
// pulseTime is used as given, without the shift that setParameter adds.
double NewDiscretizedRandomProcessSeries::getPulseSensitivity(double t, double pulseTime) {
    if (t == 0.0)
        return 0.0;
    if (!checkPulses("ERROR in DiscretizedRandomProcessSeries::getFactorSensitivity(): "))
        return 0.0;
    double sum = 0.0;
    for (ModulatingFunction *m : theModFuncs) {
        Filter *h = m->getFilter();
        if (h != nullptr)
            sum += m->getAmplitude(t) * h->getAmplitude(t - pulseTime);
    }
    return c * sum;
}

double NewDiscretizedRandomProcessSeries::getFactorSensitivity(double t) {
    // parameterID is an index from 0 here, with -1 for none active, unlike the IDs from 1 used
    // outside.
    if (t == 0.0 || parameterID < 0 || parameterID >= getNumPulses())
        return 0.0;
    return getPulseSensitivity(t, kickInTimes[parameterID]);
}

int NewDiscretizedRandomProcessSeries::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc < 2 || std::strcmp(argv[0], "-randomProcessDiscretizer") != 0)
        return -1;
    char *end = nullptr;
    double time = std::strtod(argv[1], &end);
    // The whole argument must be a finite number: "0.5s" fails on the leftover character, and
    // "inf" parses but fails the last test.
    if (end == argv[1] || *end != '\0' || !std::isfinite(time)) {
        errorStream << "NewDiscretizedRandomProcessSeries::setParameter() - invalid kick-in time " << argv[1] << "\n";
        return -1;
    }
    int index = getNumPulses();
    // Registration with the parameter comes before any vector changes, so a failure leaves the
    // series as it was. The first pulse gets ID 1, because ID 0 means no parameter.
    if (param.addTarget(index + 1, this) < 0) {
        errorStream << "NewDiscretizedRandomProcessSeries::setParameter() - failed to add this to parameter\n";
        return -1;
    }
    double kickIn = time + 1.0e-8;
    // Once false this stays false, as later pulses cannot restore the order. Equal times do not
    // break it.
    if (!kickInTimes.empty() && kickIn < kickInTimes.back())
        ascending = false;
    kickInTimes.push_back(kickIn);
    // A new pulse contributes nothing until its first update.
    randomVariables.push_back(0.0);
    parameterTags.push_back(param.getTag());
    auto at = std::upper_bound(sortedTimes.begin(), sortedTimes.end(), kickIn);
    // The index goes in first because inserting into sortedTimes invalidates the iterator it is
    // placed by. Registering times 2 and then 1 gives sortedIndex 1, 0. Equal times keep their
    // registration order.
    sortedIndex.insert(sortedIndex.begin() + (at - sortedTimes.begin()), index);
    sortedTimes.insert(at, kickIn);
    // A window holds each pulse at most once, so pulseSum can fill it without reallocating.
    window.reserve(kickInTimes.size());
    return index;
}

int NewDiscretizedRandomProcessSeries::setPulseValue(int index, double value) {
    if (index < 0 || index >= getNumPulses()) {
        errorStream << "DiscretizedRandomProcessSeries::updateParameter - out of range error\n";
        return -1;
    }
    randomVariables[index] = value;
    return 0;
}

int NewDiscretizedRandomProcessSeries::updateParameter(int id, Information &info) {
    // ID 1 becomes index 0; ID 0 becomes -1 and is refused as out of range.
    return setPulseValue(id - 1, info.theDouble);
}

// 0 ends the differentiation silently; pulse IDs 1..n select the pulse.
int NewDiscretizedRandomProcessSeries::activateParameter(int id) {
    if (id == 0) {
        parameterID = -1;
        return 0;
    }
    // A refused ID leaves the pulse that was active before in place.
    if (id < 1 || id > getNumPulses()) {
        errorStream << "ERROR NewDiscretizedRandomProcessSeries::activateParameter(int passedParameterID) - " << id
                    << "\n";
        return -1;
    }
    parameterID = id - 1;
    return 0;
}

// The time returned includes the 1e-8 shift, so a pulse registered at 0.5 gives 0.50000001. An
// index outside the pulses gives 0.
double NewDiscretizedRandomProcessSeries::getKickInTime(int index) const {
    return index >= 0 && index < getNumPulses() ? kickInTimes[index] : 0.0;
}

int NewDiscretizedRandomProcessSeries::getParameterTagOfPulse(int index) const {
    return index >= 0 && index < getNumPulses() ? parameterTags[index] : -1;
}

// The 0 for an index outside the pulses looks the same as a pulse not yet updated, so check
// against getNumPulses where it matters.
double NewDiscretizedRandomProcessSeries::getPulseValue(int index) const {
    return index >= 0 && index < getNumPulses() ? randomVariables[index] : 0.0;
}
