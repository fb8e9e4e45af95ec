#ifndef FirstPassageAnalyzer_h
#define FirstPassageAnalyzer_h

#include <memory>
#include <ostream>

#include "core/Vector.h"

class FindDesignPointAlgorithm;
class FOSeriesSimulation;
class FunctionEvaluator;
class RandomProcess;
class ReliabilityDomain;
class TimePoints;

// Base of the analyzers that turn the design point of one component (limit state and
// threshold) at a reference time into first-passage probabilities over the time points. It
// holds the random process, the time points and the component result (borrowed vectors).
//
// With analysisType 2 and no first-order series simulation given, the constructor warns and
// sets needsDefaultSimulation(); the derived analyzer then makes the default one (2000
// simulations at most, check interval 100, target c.o.v. 0.01, analysis type 2, two-sided
// set from twoside) and hands it over with setFOSeriesSimulation.
class FirstPassageAnalyzer {
  public:
    FirstPassageAnalyzer(ReliabilityDomain *theReliabilityDomain, std::shared_ptr<FindDesignPointAlgorithm> theSearch,
                         std::shared_ptr<FunctionEvaluator> theGFunEvaluator,
                         std::shared_ptr<FOSeriesSimulation> theFOSeriesSimulation, int analysisType, bool twoside);
    virtual ~FirstPassageAnalyzer();
    FirstPassageAnalyzer(const FirstPassageAnalyzer &) = delete;
    FirstPassageAnalyzer &operator=(const FirstPassageAnalyzer &) = delete;

    // First-passage probabilities up to each time point (numTimePoints + 1 entries, the last
    // 0); an empty vector when the analyzer cannot go on (after its message).
    virtual Vector componentFisrtPassage(Vector *u, Vector *x, Vector *alpha, Vector *hfunc, double beta,
                                         double pf, double analysisTime, int analysisStep, TimePoints *timePoints,
                                         int lsf, int idThreshold, std::ostream &output) = 0;
    virtual void systemFisrtPassage() = 0;
    virtual bool isStationary() = 0;

    void setRandomProcess(RandomProcess *theRandomProcess);
    // 0; -1 when the time points are missing (nothing is changed then).
    int setComponentResult(Vector *u, Vector *x, Vector *alpha, Vector *hfunc, double beta, double pf,
                           double time, int numSteps, TimePoints *timePoints);

    bool needsDefaultSimulation() const { return defaultSimulationWanted && !theFOSeriesSimulation; }
    void setFOSeriesSimulation(std::shared_ptr<FOSeriesSimulation> simulation);
    const std::shared_ptr<FOSeriesSimulation> &getFOSeriesSimulation() const { return theFOSeriesSimulation; }

    int getAnalysisType() const { return analysisType; }
    bool getTwoSide() const { return twoside; }
    int getNumRV() const { return numRV; }
    double getDelta() const { return delta; }
    int getNumPulses() const { return numPulses; }
    int getNumOtherRVs() const { return numOtherRVs; }
    double getDeltaPulse() const { return delta_Pulse; }
    int getNumTimePoints() const { return numTimePoints; }
    const Vector &getTimepoints() const { return timepoints; }

  protected:
    ReliabilityDomain *theReliabilityDomain;
    std::shared_ptr<FindDesignPointAlgorithm> theFindDesignPointAlgorithm;
    std::shared_ptr<FunctionEvaluator> theGFunEvaluator;
    std::shared_ptr<FOSeriesSimulation> theFOSeriesSimulation;
    int analysisType;
    bool twoside;
    bool defaultSimulationWanted = false;
    int numRV = 0;
    int numrvpos = 0;
    double delta = 0.0;

    RandomProcess *theRandomProcess = nullptr;
    int numPulses = 0;
    int numOtherRVs = 0;
    double delta_Pulse = 0.0;

    // The component result.
    Vector *udes = nullptr;
    Vector *xdes = nullptr;
    Vector *alpha = nullptr;
    Vector *hfunc = nullptr;
    double beta0 = 0.0;
    double pf0 = 0.0;
    double Time0 = 0.0;
    int numSteps0 = 0;
    TimePoints *theTimePoints = nullptr;
    int numTimePoints = 0;
    Vector timepoints;
};

#endif
