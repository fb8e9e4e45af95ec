#ifndef ImportanceSamplingAnalysis_h
#define ImportanceSamplingAnalysis_h

#include <memory>
#include <string>
#include <vector>

#include "core/Matrix.h"
#include "core/Vector.h"
#include "reliability/analysis/ReliabilityAnalysis.h"

class ReliabilityDomain;
class Domain;
class ProbabilityTransformation;
class FunctionEvaluator;
class RandomNumberGenerator;

// Sampling in standard normal space around a centre u*, u = u* + s z with z ~ N(0, I):
//   type 1: pf = E_h[I(g < 0) phi(u)/h(u)], h the normal density of spread s about u*;
//   type 2: mean, standard deviation and correlations of the limit-state values (u* at the means, s = 1);
//   type 3: every sample's limit-state values written to the report.
// Sampling stops at numberOfSimulations or when every c.o.v. is below targetCOV (at least
// two samples). With print flag 2 the state after each sample goes to "restart_<fileName>"
// and a later run continues from it.
class ImportanceSamplingAnalysis : public ReliabilityAnalysis {
  public:
    ImportanceSamplingAnalysis(ReliabilityDomain *rd, Domain *domain,
                               std::shared_ptr<ProbabilityTransformation> transformation,
                               std::shared_ptr<FunctionEvaluator> gfun, RandomNumberGenerator *generator,
                               int numberOfSimulations, double targetCOV, double samplingVariance, int printFlag,
                               const std::string &fileName, int analysisTypeTag);

    // 0 when the run completed; -1 after a transformation, generator, evaluator or file failure.
    int analyze() override;

    int getNumberOfSimulations() const { return simulations; }
    double getEstimate(int index) const { return mean[index]; }
    double getCov(int index) const { return cov[index]; }

    // Longest report name: the restart file adds "restart_" in a 256-character field.
    static const int maxFileName = 247;

  private:
    int fail(const char *message);
    void readRestart(long long &k, int &seed, bool &failure);
    int writeRestart(long long k, int seed);
    int putIntoModel(const Vector &values);
    void writeReport(std::ostream &out, bool failure);

    ReliabilityDomain *theReliabilityDomain;
    Domain *theDomain;
    std::shared_ptr<ProbabilityTransformation> theTransformation;
    std::shared_ptr<FunctionEvaluator> theGFunEvaluator;
    RandomNumberGenerator *theGenerator;
    int numberOfSimulations;
    double targetCOV;
    double samplingVariance;
    int printFlag;
    std::string fileName;
    int analysisTypeTag;

    int simulations = 0;
    std::vector<int> parameterIndex;
    std::vector<double> S1, S2, mean, var, cov, respStdv, gNow;
    std::vector<int> used;  // samples that entered the statistics of each function (type 2)
    Matrix P, C;
};

#endif
