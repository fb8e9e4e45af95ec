#ifndef NonStatFirstPassageAnalyzer_h
#define NonStatFirstPassageAnalyzer_h

#include <fstream>

#include "reliability/randomvibration/FirstPassageAnalyzer.h"

// First passage under a non-stationary excitation. The design points of later crossings are
// not shifts of one point there, and this analyzer computes no probability: its report says
// so and its probabilities are zeros.
class NonStatFirstPassageAnalyzer : public FirstPassageAnalyzer {
  public:
    NonStatFirstPassageAnalyzer(ReliabilityDomain *rd, std::shared_ptr<FindDesignPointAlgorithm> search,
                                std::shared_ptr<FunctionEvaluator> gfun,
                                std::shared_ptr<FOSeriesSimulation> simulation, int analysisType,
                                int interpolationType, bool twoside, bool print);

    Vector componentFisrtPassage(Vector *u, Vector *x, Vector *alpha, Vector *hfunc, double beta, double pf,
                                 double analysisTime, int analysisStep, TimePoints *timePoints, int lsf,
                                 int idThreshold, std::ostream &output) override;
    void systemFisrtPassage() override;
    bool isStationary() override { return false; }
    int getInterpolationType() const { return interpolationType; }

  private:
    int interpolationType;
    bool print;
    std::ofstream log;
    Vector FPprob;
};

#endif
