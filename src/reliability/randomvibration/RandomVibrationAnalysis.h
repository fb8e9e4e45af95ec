#ifndef RandomVibrationAnalysis_h
#define RandomVibrationAnalysis_h

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/Matrix.h"
#include "core/Vector.h"
#include "reliability/randomvibration/LinearLimitStateSplit.h"

class ReliabilityDomain;
class Domain;
class FindDesignPointAlgorithm;
class FunctionEvaluator;
class GradientEvaluator;
class ReliabilityConvergenceCheck;
class InitialPointBuilder;
class CrossingRateAnalyzer;
class FirstPassageAnalyzer;
class RandomProcess;
class TimePoints;
class OutCrossingResults;
class ScriptHost;

// Design points of a time-variant limit state under a train of random pulses. Every limit
// state is linear in nodal displacements, g = g0 + sum c_k u_k; for each fragility level the
// threshold g0 f_k is crossed at the analysis step n, and the design point u* of that crossing
// gives the tail-equivalent linear system (Der Kiureghian and Fujimura, 2009): the response at
// step n is sum_i h(t_n - t_i) x_i, and the linear system with the same design point has
//   h(t_n - t_i) = (threshold / beta^2) u*_i   (per pulse, through the pulse's filter),
// found by back substitution on the pulses' factor sensitivities. The points go to the
// out-crossing results store and its design-point file, the impulse responses to "TELs.txt";
// in reading mode the stored points are read back and handed to the first-passage analyzer.
class RandomVibrationAnalysis {
  public:
    RandomVibrationAnalysis(ReliabilityDomain *rd, std::shared_ptr<FindDesignPointAlgorithm> search, Domain *domain,
                            std::shared_ptr<InitialPointBuilder> builder,
                            std::shared_ptr<CrossingRateAnalyzer> crossingRate,
                            std::shared_ptr<FirstPassageAnalyzer> firstPassage, std::shared_ptr<FunctionEvaluator> gfun,
                            std::shared_ptr<GradientEvaluator> grad,
                            std::shared_ptr<ReliabilityConvergenceCheck> convergence, double startTime, double endTime,
                            double interval, double startAnalysis, double fragMin, double fragInc, int numFragility,
                            int designpoint, bool stationary, bool mirrorimage, bool initialpoint, bool firstpassage,
                            const std::string &outputFileName, const std::string &binaryFileName, ScriptHost &host,
                            bool print);
    ~RandomVibrationAnalysis();

    // 0 when the analysis can run, -1 after the message (no valid random process or time
    // points, a time step <= 0).
    int getStatus() const { return status; }
    // 0, or -1 after the message; what was written stays written.
    int analyze();

    OutCrossingResults *getResults() { return theOutCrossingResults.get(); }
    const Matrix &getTELS() const { return tels; }
    int getStartSteps() const { return StartSteps; }

  private:
    void printHeader();
    int designPointAnalysis();
    int RdDesignPoints();
    int setLimitState(int lsfIndex, double &g0);
    void setConvergenceScale(double scale);
    int computeHfunc();
    void storeResults(int count, int result, int lsf, double threshold);
    int firstPassageAnalysis(int lsf, int k, int flag);
    void writeTELS(int lsf, const Vector &thresholds);

    ReliabilityDomain *theReliabilityDomain;
    std::shared_ptr<FindDesignPointAlgorithm> theFindDesignPointAlgorithm;
    Domain *theDomain;
    std::shared_ptr<InitialPointBuilder> theInitialPointBuilder;
    std::shared_ptr<CrossingRateAnalyzer> theCrossingRateAnalyzer;
    std::shared_ptr<FirstPassageAnalyzer> theFirstPassageAnalyzer;
    std::shared_ptr<FunctionEvaluator> theGFunEvaluator;
    std::shared_ptr<GradientEvaluator> theGradientEvaluator;
    std::shared_ptr<ReliabilityConvergenceCheck> theReliabilityConvergenceCheck;
    ScriptHost &host;

    std::unique_ptr<RandomProcess> theRandomProcess;
    std::unique_ptr<TimePoints> theTimePoints;
    std::unique_ptr<OutCrossingResults> theOutCrossingResults;

    Vector fragility, x, u, alpha, Hfunc, initialPoint;
    Matrix tels;
    std::vector<LinearLimitStateSplit::Term> terms;
    std::string outputFileName, binaryFileName;
    std::ofstream output, telsFile, log;

    double delta = 0.0, delta_Pulse = 0.0;
    int NumTotalPulse = 0;
    int designpoint;
    bool stationary, mirrorimage, initialpoint, firstpassage, print;
    double Scorg = 0.0;
    int numRV, numRVPos = 0, numLsf;
    int NumTimePoints = 0, StartSteps = 0, numFragility, numDesPoints;
    double threshold = 0.0, time = 0.0, beta = 0.0, pf = 0.0;
    int analysisStep = 0, numLineSearch = 0, numAna = 0, numAnaIncSens = 0, designPointResult = 0;
    int status = 0;
};

#endif
