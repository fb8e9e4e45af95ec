#ifndef OutCrossingAnalysis_h
#define OutCrossingAnalysis_h

#include <memory>
#include <string>

#include "reliability/analysis/ReliabilityAnalysis.h"

class ReliabilityDomain;
class FunctionEvaluator;
class GradientEvaluator;
class FindDesignPointAlgorithm;

// Mean out-crossing rate of a time-variant limit state g(t) at the time points
// t_j = (stepsToStart + j sampleFreq) dt, from the design point (beta, alpha) of g(t_j):
//   nu = P[g(t) > 0, g(t + dt') <= 0] / dt'.
// Two searches: the second design point at step n + m, m = round(littleDt/dt) >= 1, gives
//   nu = Phi2(beta1, -beta2; -alpha1.alpha2)/(m dt).
// Koo rule (pulse excitation of duration w = impulseFreq dt): alpha is shifted in time,
//   a'_k = alpha_k - (littleDt/w)(alpha_k - alpha_{k-1}), rho = -alpha.a'/|a'|,
//   nu = exp(-beta^2/2)/(2 pi) (asin rho + pi/2) / littleDt.
// Over the window: K = sum w nu (an upper bound of the probability of excursion), F = 1 - e^-K,
// the mean occupancy M = sum w pf and its variance V = sum_ab w^2 Phi2(-beta_a, -beta_b; alpha_a.alpha_b) - M^2.
class OutCrossingAnalysis : public ReliabilityAnalysis {
  public:
    OutCrossingAnalysis(ReliabilityDomain *rd, std::shared_ptr<FunctionEvaluator> gfun,
                        std::shared_ptr<GradientEvaluator> gradient, std::shared_ptr<FindDesignPointAlgorithm> search,
                        int analysisType, int stepsToStart, int stepsToEnd, int sampleFreq, int impulseFreq,
                        double littleDt, const std::string &fileName, double integralTolerance,
                        bool useFirstDesignPoint);

    // 0; -1 when the time step is not positive, the window is empty, the report cannot be written,
    // there is no limit state, or a design-point search failed (its function's block then has no
    // accumulated results; the others are analysed as usual).
    int analyze() override;
    // The limit states and times whose search failed in the last run ("1 at 0.01 0.02; 2 at ...");
    // empty after a run that found every design point or failed before any search.
    const std::string &getFailures() const { return failures; }

    // Rate and reliability index of time point j of the last function analysed.
    double getRate(int j) const;
    double getBeta(int j) const;

    // 1: two searches per time point, 2: the Koo design point
    int getAnalysisType() const { return analysisType; }
    bool usesFirstDesignPoint() const { return useFirstDesignPoint; }
    double getIntegralTolerance() const { return integralTolerance; }

  private:
    ReliabilityDomain *theReliabilityDomain;
    std::shared_ptr<FunctionEvaluator> theGFunEvaluator;
    std::shared_ptr<GradientEvaluator> theGradientEvaluator;
    std::shared_ptr<FindDesignPointAlgorithm> theSearch;
    int analysisType;
    int stepsToStart, stepsToEnd, sampleFreq, impulseFreq;
    double littleDt;
    std::string fileName;
    double integralTolerance;
    bool useFirstDesignPoint;

    std::unique_ptr<double[]> beta, pf, nu, dur;
    int numPoints = 0;
    std::string failures;
};

#endif
