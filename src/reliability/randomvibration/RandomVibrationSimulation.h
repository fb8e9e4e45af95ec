#ifndef RandomVibrationSimulation_h
#define RandomVibrationSimulation_h

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/Vector.h"

class ReliabilityDomain;
class Domain;
class Parameter;
class FunctionEvaluator;
class ProbabilityTransformation;
class RandomProcess;
class GeneralRandGenerator;
class AnalyzerGFunEvaluator;
class NewDiscretizedRandomProcessSeries;
class ScriptHost;
class GFunEachStepEvaluator;
class FragilityStatistics;

// Crude Monte Carlo over the random pulses of the excitation: each trial draws u ~ N(0, I),
// maps it to x and into the random variables' parameters, runs the whole dynamic analysis and
// reads every limit state's response at every step from the per-step evaluator. Outcomes are
// counted per (time point, fragility level) in a table per limit state. The instantaneous and
// first-passage variants share one report.
//
// When every random variable drives exactly one pulse of a filtered-pulse series and nothing
// else, and the analyzer does not read the point, a trial writes x straight into the series'
// pulse values and runs without publishing par; the last sample then goes through the
// parameters and into par once, before the script runs again. The model, its parameters and
// par end as they would after sending every sample through the parameters.
class RandomVibrationSimulation {
  public:
    RandomVibrationSimulation(ReliabilityDomain *rd, Domain *domain, std::shared_ptr<FunctionEvaluator> gfun,
                              std::shared_ptr<ProbabilityTransformation> transformation, double fragMin,
                              double fragInc, int numFragility, bool twoSide, bool system, int maxSim,
                              int checkInterval, double eps, int instantaneous, int firstpassage,
                              const std::string &outputFileName, const std::string &binaryFileName,
                              ScriptHost &host, int seed);
    virtual ~RandomVibrationSimulation();

    // 0, or -1 after the message (no valid random process, a time step <= 0).
    int getStatus() const { return status; }
    // The result of the first-passage variant, or 0; -1 when a variant could not run.
    virtual int analyze();
    // u ~ N(0, I), x = T(u), x into the parameters; 0, or -1 after the message.
    virtual int generateSample();
    virtual int crudeInstantaneousSimulation() = 0;
    virtual int crudeFisrtpassageSimulation() = 0;
    // The sampling variants: -1 after a message that they are not implemented yet.
    virtual int samplingInstantaneousSimulation();
    virtual int samplingFisrtpassageSimulation();

    const std::vector<std::unique_ptr<FragilityStatistics>> &getTables() const { return tables; }

  protected:
    // The instantaneous and first-passage variants of analyze().
    int runVariants();
    // The tables, the per-step evaluator over numSteps steps and its hand-over; -1 after the message.
    int setUpRun(int numRows, int numSteps, bool withSystem);
    void finishRun(bool withSystem);
    // One trial: sample and analysis; 0, or the negative code of the failed analysis.
    int runTrial();
    // Every cell of every table updated with n; true when all have converged.
    bool check(int n, bool printTables);
    // Counts a finished trial in n and checks the tables each checkinterval trials (next is the
    // count of the next check); true when they have converged.
    bool countTrial(int &n, int &next);
    // The check of a run whose last trial fell between two check points.
    void checkLast(int n, int next);
    bool exceeds(double r, double threshold) const { return r > threshold || (twoSide && r < -threshold); }
    double thresholdOf(int lsf, int level) const;
    std::ostream &report();

    ReliabilityDomain *theReliabilityDomain;
    Domain *theDomain;
    std::shared_ptr<FunctionEvaluator> theGFunEvaluator;
    std::shared_ptr<ProbabilityTransformation> theProbabilityTransformation;
    ScriptHost &host;
    std::unique_ptr<RandomProcess> theRandomProcess;
    std::unique_ptr<GeneralRandGenerator> theRandomNumberGenerator;
    int numTotalPulse = 0;
    double delta_Pulse = 0.0, delta = 0.0;
    bool twoSide, system;
    int MaxSim, checkinterval;
    double eps;
    int instantaneous, firstpassage;
    int numFragility;
    Vector fragility;
    int numRV, numRVPos = 0, numLsf;
    std::string outputFileName, binaryFileName;
    Vector u, x;
    std::vector<int> parameterIndex;
    // the parameters at parameterIndex, found once per analyze() (empty outside it)
    std::vector<Parameter *> parameters;
    int status = 0;

  private:
    // The direct route of a trial's sample into the series, when the model allows it (see above).
    void findDirectPulses();
    // The last directly written sample through the parameters, and par published; 0 or -1.
    int settleDirectSample();

    AnalyzerGFunEvaluator *directEvaluator = nullptr;
    // the series and pulse index each random variable drives, when one series takes them all
    NewDiscretizedRandomProcessSeries *directSeries = nullptr;
    std::vector<int> directPulse;
    Vector appliedX;  // the sample last written into the series
    bool directPending = false;

  protected:

    std::unique_ptr<GFunEachStepEvaluator> theEachStepEvaluator;
    std::vector<std::unique_ptr<FragilityStatistics>> tables;
    std::ofstream output;
};

#endif
