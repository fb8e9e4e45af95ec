#ifndef DiscretizedRandomProcessSeries_h
#define DiscretizedRandomProcessSeries_h

#include <vector>

#include "channel/Channel.h"
#include "domain/pattern/TimeSeries.h"

class ModulatingFunction;

// A single-pulse form of the filtered pulse train,
//   f(t) = mean + c sum_m q_m(t) sum_j h_m(t - t_j) x_j,
// the sum over j stopping after the first pulse that has not kicked in (t - t_j < 0). The
// parameter request sets the kick-in time t_1 and registers ID 1; updates with ID k set pulse
// value x_k (the values grow to k entries). The factor is defined while the two lists have the
// same size; otherwise the message and 0. c is the maximum standard deviation given.
class DiscretizedRandomProcessSeries : public TimeSeries {
  public:
    DiscretizedRandomProcessSeries(int tag, int numModFuncs, ModulatingFunction **theModFuncs, double mean,
                                   double maxStdv);
    ~DiscretizedRandomProcessSeries() override;

    void Print(TVL_Stream &, int = 0) override {}
    TimeSeries *getCopy() override;
    double getFactor(double time) override;
    double getDuration() override { return 0.0; }
    double getPeakFactor() override { return 0.0; }
    double getTimeIncrement(double) override { return 1.0; }
    // c sum_m q_m(t) h_m(t - t_k) for the active parameter k (1-based), 0 with none.
    double getFactorSensitivity(double time) override;

    int setParameter(const char **argv, int argc, Parameter &param) override;
    // the factor derivative by each pulse
    bool givesSensitivity(int parameterID) override { return parameterID > 0; }
    int updateParameter(int parameterID, Information &info) override;
    int activateParameter(int parameterID) override;
    bool isParameterActive() const override { return parameterID != 0; }
    // No record: the series draws on the reliability model, and cannot be rebuilt on the other side.
    int sendSelf(int, Channel &theChannel) override {
        return theChannel.refuseRecord("timeSeries", getTag(), "DiscretizedRandomProcessSeries", "a random-process series has no record");
    }
    int recvSelf(int, Channel &, FEM_ObjectBroker &) override { return -1; }

    int getNumRandomVariables() const { return static_cast<int>(randomVariables.size()); }
    int getNumKickInTimes() const { return static_cast<int>(kickInTimes.size()); }
    double getKickInTime(int k) const { return kickInTimes[k]; }
    void forgetModulatingFunctions() { theModFuncs.clear(); }
    static void forgetAllModulatingFunctions();

  private:
    bool checkSizes(const char *head);

    std::vector<ModulatingFunction *> theModFuncs;
    double c;
    double mean;
    double maxStdv;
    std::vector<double> randomVariables;
    std::vector<double> kickInTimes;
    int parameterID = 0;
};

#endif
