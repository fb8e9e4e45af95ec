#ifndef OrthogonalPlaneSamplingAnalysis_h
#define OrthogonalPlaneSamplingAnalysis_h

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/Vector.h"
#include "reliability/analysis/SafeGuardedZeroFindingAlgorithm.h"
#include "reliability/analysis/SamplingAnalysis.h"

class ReliabilityDomain;
class Domain;
class ProbabilityTransformation;
class FunctionEvaluator;
class RandomNumberGenerator;

// Line sampling about the design point u* = beta alpha (the random variables' current values):
// each sample z ~ N(0, I) is projected onto the plane orthogonal to alpha, u' = z - (z.alpha) alpha,
// the distance d0 along alpha at which g(u' + d alpha) changes sign is found by the zero finder,
// and the sample contributes q = Phi(-d0). pf = mean of q, c.o.v. = sqrt(var q / k)/pf.
// The limit state is the active limit-state function of the reliability domain. The
// out-crossing type finds a second zero d2 on the second surface G2 and counts
// Phi(-d2) - Phi(-d1); G2 is the limit state itself here, so its contributions vanish.
class OrthogonalPlaneSamplingAnalysis : public SamplingAnalysis {
  public:
    OrthogonalPlaneSamplingAnalysis(ReliabilityDomain *rd, Domain *domain,
                                    std::shared_ptr<ProbabilityTransformation> transformation,
                                    std::shared_ptr<FunctionEvaluator> gfun, RandomNumberGenerator *generator,
                                    int numberOfSimulations, int maxIter, double targetCOV, int printFlag,
                                    const std::string &fileName, const Vector &designPoint, int analysisTypeTag,
                                    double funcTol, double varTol, double littleDt);

    // 0 when the run completed; -1 after a transformation, generator, evaluator or file failure.
    int analyze() override;
    bool keepSearching() override { return keepOn; }
    double evaluateOnLine(double x) override;
    long long getNumberOfEvaluations() const { return evaluations; }
    // 1: failure probability, 2: out-crossing
    int getAnalysisType() const { return analysisTypeTag; }
    const Vector &getCentrePoint() const { return designPoint; }

  private:
    int run();
    // g at distance d along the current line; `own` marks the analysis' own evaluations.
    double evaluateAt(double d, bool own);
    double firstZero();
    double secondZero();
    // The second surface of the out-crossing type: g itself in this system.
    double G2(double g) const { return g; }
    int searchBracket(double a, double Fa, double b, double Fb, double &zero);
    int writeRestart(long long k, int seed);

    ReliabilityDomain *theReliabilityDomain;
    Domain *theDomain;
    std::shared_ptr<ProbabilityTransformation> theTransformation;
    std::shared_ptr<FunctionEvaluator> theGFunEvaluator;
    RandomNumberGenerator *theGenerator;
    int maxIter;
    double targetCOV;
    int printFlag;
    std::string fileName;
    Vector designPoint;
    int analysisTypeTag;
    double funcTol, varTol, littleDt;

    bool keepOn = true;
    bool expressionFailed = false;
    bool transformFailed = false;
    double beta = 0.0;
    int seed = 1;
    long long evaluations = 0;
    Vector uStar, alpha, uPrime, point, x, xStar;
    bool haveDesignPoint = false;
    std::vector<int> parameterIndex;
    SafeGuardedZeroFindingAlgorithm finder;
    std::ofstream errorPoints;
};

#endif
