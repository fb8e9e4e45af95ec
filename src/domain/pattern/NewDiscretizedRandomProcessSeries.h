#ifndef NewDiscretizedRandomProcessSeries_h
#define NewDiscretizedRandomProcessSeries_h

#include <fstream>
#include <vector>

#include "channel/Channel.h"
#include "domain/pattern/TimeSeries.h"

class ModulatingFunction;
class Filter;

// A filtered train of random pulses:
//   f(t) = mean + c sum_m q_m(t) sum_j h_m(t - t_j) x_j,
// q_m the modulating functions, h_m their filters' impulse responses, t_j the kick-in time and
// x_j the value of pulse j (the current value of the random variable that drives it), c the
// maximum standard deviation given. Pulses join one by one as parameters
//   parameter p randomVariable r loadPattern k -randomProcessDiscretizer t_j
// register with the series (pulse j then answers parameter ID j + 1), and their values arrive
// as parameter updates. f(0) = 0. Each evaluation writes a line to "excitation.txt".
//
// Sums over pulses visit, for a filter of bounded support, only the pulses whose lag lies in
// it (a binary search over the sorted kick-in times), and otherwise stop after the first pulse
// past t when the pulses were registered in ascending time; both give the full sum exactly.
class NewDiscretizedRandomProcessSeries : public TimeSeries {
  public:
    // The modulating functions belong to the reliability model.
    NewDiscretizedRandomProcessSeries(int numModFuncs, ModulatingFunction **theModFuncs, double mean, double maxStdv);
    ~NewDiscretizedRandomProcessSeries() override;

    void Print(TVL_Stream &, int = 0) override {}
    TimeSeries *getCopy() override;
    double getFactor(double time) override;
    double getDuration() override { return 0.0; }
    double getPeakFactor() override { return 0.0; }
    double getTimeIncrement(double) override { return 1.0; }
    // df/dx_k for the active pulse k: c sum_m q_m(t) h_m(t - t_k); 0 with none active.
    double getFactorSensitivity(double time) override;

    int setParameter(const char **argv, int argc, Parameter &param) override;
    // the factor derivative by each pulse
    bool givesSensitivity(int parameterID) override { return parameterID > 0; }
    int updateParameter(int parameterID, Information &info) override;
    int activateParameter(int parameterID) override;
    bool isParameterActive() const override { return parameterID >= 0; }
    // No record: the series draws on the reliability model, and cannot be rebuilt on the other side.
    int sendSelf(int, Channel &theChannel) override {
        return theChannel.refuseRecord("timeSeries", getTag(), "NewDiscretizedRandomProcessSeries", "a random-process series has no record");
    }
    int recvSelf(int, Channel &, FEM_ObjectBroker &) override { return -1; }

    // Pulses by registration index, from 0.
    int getNumPulses() const { return static_cast<int>(kickInTimes.size()); }
    double getKickInTime(int index) const;
    // Tag of the parameter that registered the pulse, -1 outside the pulses.
    int getParameterTagOfPulse(int index) const;
    // 0, or -1 after the out-of-range message.
    int setPulseValue(int index, double value);
    double getPulseValue(int index) const;
    // Pulse index[k] takes values[k], k = 0 .. n - 1 in order; every index must be a pulse.
    void setPulseValues(const int *index, const double *values, int n) {
        for (int k = 0; k < n; k++)
            randomVariables[index[k]] = values[k];
    }
    // c sum_m q_m(t) h_m(t - pulseTime): df/dx of a pulse kicking in at pulseTime.
    double getPulseSensitivity(double time, double pulseTime);
    // The pulse sum over every pulse in registration order, with no shortcut (a check of the
    // shortcut's sum).
    double getFactorFullSum(double time);

    double getMean() const { return mean; }
    double getScale() const { return c; }
    int getNumModulatingFunctions() const { return static_cast<int>(theModFuncs.size()); }
    // The reliability model is going away: the series keeps its pulses but no longer reads
    // its modulating functions (every factor is then the mean).
    void forgetModulatingFunctions() { theModFuncs.clear(); }
    // Every live series of this kind, so the reliability model can release them.
    static void forgetAllModulatingFunctions();

  private:
    bool checkPulses(const char *head);
    double pulseSum(Filter *filter, double time);
    void logLine(double time, double sum);

    std::vector<ModulatingFunction *> theModFuncs;
    double mean;
    double maxStdv;
    double c;
    std::vector<double> kickInTimes;
    std::vector<double> randomVariables;
    std::vector<int> parameterTags;
    // Pulse indexes in ascending kick-in time, with their times.
    std::vector<int> sortedIndex;
    std::vector<double> sortedTimes;
    bool ascending = true;
    int parameterID = -1;
    std::vector<int> window;  // work: pulse indexes inside a filter's support
    std::ofstream output;
};

#endif
