/*
 * Evaluates a random process as a mean plus scaled, filtered pulses, and its derivative by one
 * pulse value. A parameter request stores the kick-in time, updates store the pulse values, and
 * the factor stays 0 until both lists exist with equal length. The series borrows its modulating
 * functions, so a list of live series lets all of them drop those pointers at once.
 */
#include "domain/pattern/DiscretizedRandomProcessSeries.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/StandardStream.h"
#include "domain/Information.h"
#include "domain/Parameter.h"
#include "reliability/process/Filter.h"
#include "reliability/process/ModulatingFunction.h"

namespace {
// Never destroyed: a series still registered when the process ends (in the series registry, itself
// a static object) leaves this list in its destructor, whatever the order the statics go in.
std::vector<DiscretizedRandomProcessSeries *> &liveSeries() {
    static auto *all = new std::vector<DiscretizedRandomProcessSeries *>();
    return *all;
}
}  // namespace

DiscretizedRandomProcessSeries::~DiscretizedRandomProcessSeries() {
    auto &all = liveSeries();
    // Without this a later forgetAllModulatingFunctions would call into a destroyed series.
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

DiscretizedRandomProcessSeries::DiscretizedRandomProcessSeries(int tag, int numModFuncs, ModulatingFunction **modFuncs,
                                                               double theMean, double theMaxStdv)
    : TimeSeries(tag, 7), c(theMaxStdv), mean(theMean), maxStdv(theMaxStdv) {
    for (int i = 0; i < numModFuncs; i++)
        if (modFuncs[i] != nullptr)
            theModFuncs.push_back(modFuncs[i]);
    liveSeries().push_back(this);
}

// A cleared series has no pulses to add, so with valid lists getFactor returns the mean alone at
// any time other than 0.
void DiscretizedRandomProcessSeries::forgetAllModulatingFunctions() {
    for (DiscretizedRandomProcessSeries *s : liveSeries())
        s->forgetModulatingFunctions();
}

TimeSeries *DiscretizedRandomProcessSeries::getCopy() {
    errorStream << "DiscretizedRandomProcessSeries::getCopy() - not yet implemented\n";
    return nullptr;
}

bool DiscretizedRandomProcessSeries::checkSizes(const char *head) {
    if (randomVariables.empty() || kickInTimes.empty()) {
        errorStream << head << "\n" << " random variables or kick-in times vector(s) do not exist. " << "\n";
        return false;
    }
    if (randomVariables.size() != kickInTimes.size()) {
        errorStream << head << "\n" << " number of random variables is not the same as kick-in times. " << "\n";
        return false;
    }
    return true;
}

double DiscretizedRandomProcessSeries::getFactor(double t) {
    if (t == 0.0)
        return 0.0;
    if (!checkSizes("ERROR in DiscretizedRandomProcessSeries::getFactor(): "))
        return 0.0;
    double sum = 0.0;
    for (ModulatingFunction *m : theModFuncs) {
        Filter *h = m->getFilter();
        if (h == nullptr)
            continue;
        double inner = 0.0;
        for (size_t j = 0; j < kickInTimes.size(); j++) {
            inner += randomVariables[j] * h->getAmplitude(t - kickInTimes[j]);
            // The test follows the sum, so the first pulse still to come is passed to the filter
            // with a negative time before the loop ends: with a kick-in at 2 and t = 1 the filter
            // sees -1. Later entries are skipped, which presumes ascending kick-in times.
            if (t - kickInTimes[j] < 0.0)
                break;
        }
        sum += inner * m->getAmplitude(t);
    }
    return mean + c * sum;
}

// The factor is linear in each pulse value, so the derivative is that pulse's term with the value
// left out; the values themselves matter only to the size check.
double DiscretizedRandomProcessSeries::getFactorSensitivity(double t) {
    if (t == 0.0 || parameterID < 1 || parameterID > getNumKickInTimes())
        return 0.0;
    if (!checkSizes("ERROR in DiscretizedRandomProcessSeries::getFactorSensitivity(): "))
        return 0.0;
    double sum = 0.0;
    for (ModulatingFunction *m : theModFuncs) {
        Filter *h = m->getFilter();
        if (h != nullptr)
            sum += m->getAmplitude(t) * h->getAmplitude(t - kickInTimes[parameterID - 1]);
    }
    return c * sum;
}

// The words are the kick-in time, after the "-randomProcessDiscretizer" word when the pattern
// passes it on.
int DiscretizedRandomProcessSeries::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc >= 1 && std::strstr(argv[0], "randomProcessDiscretizer") != nullptr) {
        argv++;
        argc--;
    }
    if (argc < 1)
        return -1;
    char *end = nullptr;
    double time = std::strtod(argv[0], &end);
    // The number must take up the whole word, so 2.5 passes while 2.5s and an empty word are
    // refused.
    if (end == argv[0] || *end != '\0') {
        errorStream << "DiscretizedRandomProcessSeries::setParameter() - invalid kick-in time " << argv[0] << "\n";
        return -1;
    }
    // A repeated request replaces the time, so the list does not grow past one entry here.
    if (kickInTimes.empty())
        kickInTimes.push_back(time);
    else
        kickInTimes[0] = time;
    return param.addTarget(1, this);
}

int DiscretizedRandomProcessSeries::updateParameter(int id, Information &info) {
    if (id < 1)
        return -1;
    // Gaps are filled with zeros: ID 3 on an empty list gives 0, 0 and the new value.
    if (getNumRandomVariables() < id)
        randomVariables.resize(id, 0.0);
    randomVariables[id - 1] = info.theDouble;
    return 0;
}

int DiscretizedRandomProcessSeries::activateParameter(int id) {
    parameterID = id;
    return 0;
}
