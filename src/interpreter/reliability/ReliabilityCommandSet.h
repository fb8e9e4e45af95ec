#ifndef ReliabilityCommandSet_h
#define ReliabilityCommandSet_h

#include <tcl.h>

#include <memory>
#include <string>

#include "interpreter/CommandGroup.h"

class Domain;
class ReliabilityDomain;
class RandomNumberGenerator;
class ScriptHost;
class FunctionEvaluator;
class GradientEvaluator;
class StepSizeRule;
class SearchDirection;
class HessianApproximation;
class MeritFunctionCheck;
class ReliabilityConvergenceCheck;
class ProbabilityTransformation;
class RootFinding;
class FindDesignPointAlgorithm;
class FORMAnalysis;
class FOSMAnalysis;
class SORMAnalysis;
class SystemAnalysis;
class FindCurvatures;
class PolakHeSearchDirectionAndMeritFunction;
class SQPsearchDirectionMeritFunctionAndHessian;
class Analyzer;
class InitialStaticAnalysis;
class InitialPointBuilder;
class CrossingRateAnalyzer;
class FOSeriesSimulation;
class FirstPassageAnalyzer;
class RandomVibrationSimulation;
class RandomVibrationAnalysis;
class ImportanceSamplingAnalysis;
class OrthogonalPlaneSamplingAnalysis;
class MonteCarloResponseAnalysis;
class OutCrossingAnalysis;
class GFunVisualizationAnalysis;

// The reliability commands of one interpreter. The set owns the reliability domain and holds
// one object per role (the pieces of the design-point search and the analyses). Roles share
// ownership with the objects built from them, so replacing a piece never frees one that an
// object built earlier still uses; a new piece serves only the objects built after it.
class ReliabilityCommandSet {
  public:
    ReliabilityCommandSet(Domain &structuralDomain, Tcl_Interp *interp);
    ~ReliabilityCommandSet();
    ReliabilityCommandSet(const ReliabilityCommandSet &) = delete;
    ReliabilityCommandSet &operator=(const ReliabilityCommandSet &) = delete;

    ReliabilityDomain *getReliabilityDomain() { return theReliabilityDomain; }
    Domain *getStructuralDomain() { return theStructuralDomain; }
    RandomNumberGenerator *getRandomNumberGenerator() { return theRandomNumberGenerator; }
    void setRandomNumberGenerator(RandomNumberGenerator *g);
    ScriptHost &getScriptHost() { return *theScriptHost; }
    Tcl_Interp *getInterpreter() { return interp; }

    // The transformation, made all-independent when there is none, with the notice "Assume all RV's
    // are independent" (what was done: the command goes on with it).
    std::shared_ptr<ProbabilityTransformation> defaultTransformation();

    // The command set of the process, or null before `reliability`.
    static ReliabilityCommandSet *current();

    // The analysis command running now. A script that an analysis runs (the model script of its
    // evaluator, a limit-state expression, the script of each sample) may call any command: what
    // would change or delete what the running analysis uses is refused while it runs, another
    // analysis command among them, so at most one runs at a time. Its name, or null.
    const char *runningAnalysis() const { return running.empty() ? nullptr : running.c_str(); }
    // True, after "WARNING <command> - refused while <analysis> runs: ...", when an analysis runs.
    bool refuseWhileRunning(const char *command) const;
    // The same for the commands outside the set (wipe, remove, parameter); false without a set.
    static bool refusedWhileAnalysisRuns(const char *command);
    // Marks the analysis command `name` as running for the life of the object (when none runs).
    class Running {
      public:
        Running(ReliabilityCommandSet &set, const char *name) : set(set) { set.running = name; }
        ~Running() { set.running.clear(); }
        Running(const Running &) = delete;
        Running &operator=(const Running &) = delete;

      private:
        ReliabilityCommandSet &set;
    };
    // The pieces an analysis command builds its run from, held until the run returns: a script the
    // run calls may replace any of them in the set (which lets the set's one go), and the run goes
    // on with those it was built with.
    struct RunPieces {
        explicit RunPieces(const ReliabilityCommandSet &set)
            : gfun(set.theGFunEvaluator), gradient(set.theGradientEvaluator),
              transformation(set.theProbabilityTransformation), meritCheck(set.theMeritFunctionCheck),
              convergenceCheck(set.theReliabilityConvergenceCheck), rootFinding(set.theRootFindingAlgorithm) {}
        const std::shared_ptr<FunctionEvaluator> gfun;
        const std::shared_ptr<GradientEvaluator> gradient;
        const std::shared_ptr<ProbabilityTransformation> transformation;
        const std::shared_ptr<MeritFunctionCheck> meritCheck;
        const std::shared_ptr<ReliabilityConvergenceCheck> convergenceCheck;
        const std::shared_ptr<RootFinding> rootFinding;
    };

    std::shared_ptr<FunctionEvaluator> theGFunEvaluator;
    std::shared_ptr<GradientEvaluator> theGradientEvaluator;
    std::shared_ptr<StepSizeRule> theStepSizeRule;
    std::shared_ptr<SearchDirection> theSearchDirection;
    std::shared_ptr<HessianApproximation> theHessianApproximation;
    std::shared_ptr<MeritFunctionCheck> theMeritFunctionCheck;
    std::shared_ptr<ReliabilityConvergenceCheck> theReliabilityConvergenceCheck;
    std::shared_ptr<ProbabilityTransformation> theProbabilityTransformation;
    std::shared_ptr<RootFinding> theRootFindingAlgorithm;
    std::shared_ptr<FindDesignPointAlgorithm> theFindDesignPointAlgorithm;
    std::shared_ptr<FORMAnalysis> theFORMAnalysis;
    std::shared_ptr<FOSMAnalysis> theFOSMAnalysis;
    std::shared_ptr<SORMAnalysis> theSORMAnalysis;
    std::shared_ptr<SystemAnalysis> theSystemAnalysis;
    std::shared_ptr<FindCurvatures> theFindCurvatures;
    std::shared_ptr<PolakHeSearchDirectionAndMeritFunction> thePolakHeSearchDirection;
    std::shared_ptr<SQPsearchDirectionMeritFunctionAndHessian> theSQPSearchDirection;
    std::shared_ptr<ImportanceSamplingAnalysis> theImportanceSamplingAnalysis;
    std::shared_ptr<OrthogonalPlaneSamplingAnalysis> theOrthogonalSamplingAnalysis;
    std::shared_ptr<MonteCarloResponseAnalysis> theMonteCarloResponseAnalysis;
    std::shared_ptr<OutCrossingAnalysis> theOutCrossingAnalysis;
    std::shared_ptr<GFunVisualizationAnalysis> theGFunVisualizationAnalysis;

    // random vibration
    std::shared_ptr<Analyzer> theAnalyzer;
    std::shared_ptr<InitialStaticAnalysis> theInitialStaticAnalysis;
    std::shared_ptr<InitialPointBuilder> theInitialPointBuilder;
    std::shared_ptr<CrossingRateAnalyzer> theCrossingRateAnalyzer;
    std::shared_ptr<FOSeriesSimulation> theFOSeriesSimulation;
    std::shared_ptr<FirstPassageAnalyzer> theFirstPassageAnalyzer;
    std::shared_ptr<RandomVibrationSimulation> theRandomVibrationSimulation;
    std::shared_ptr<RandomVibrationAnalysis> theRandomVibrationAnalysis;
    // The random-vibration objects that borrow the model's patterns, series or analyses go
    // (wipe, wipeAnalysis); the evaluator goes with the analyzer it runs.
    void releaseRandomVibration();

  private:
    void removeRandomVariableParameters();

    Tcl_Interp *interp;
    CommandGroup commands;  // the set's commands, which go with it whatever names the script gave them
    Domain *theStructuralDomain;
    ReliabilityDomain *theReliabilityDomain;
    RandomNumberGenerator *theRandomNumberGenerator = nullptr;
    std::unique_ptr<ScriptHost> theScriptHost;
    std::string running;  // the name of the analysis command running, empty when none runs
};

int TclCommand_reliability(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int TclCommand_wipeReliability(ClientData, Tcl_Interp *interp, int argc, const char **argv);

#endif
