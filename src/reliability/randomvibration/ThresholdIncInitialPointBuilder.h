#ifndef ThresholdIncInitialPointBuilder_h
#define ThresholdIncInitialPointBuilder_h

#include <fstream>
#include <memory>

#include "reliability/randomvibration/InitialPointBuilder.h"

class Domain;
class FindDesignPointAlgorithm;

// Start point of the design-point search at a higher threshold from the design point x_c of
// the threshold c already completed: the trial point x_c (c + g) / c reaches, for a linear
// structure, the response c + g; the trial analysis at that point gives the response really
// reached. The increment g is halved while the response falls short or the amplitude ratio
// (reached / linear) leaves 1 +- eps; an accepted trial short of the target threshold is a
// new completed threshold, with a design-point search there (at most 20 per build).
class ThresholdIncInitialPointBuilder : public InitialPointBuilder {
  public:
    ThresholdIncInitialPointBuilder(ReliabilityDomain *rd, Domain *domain, std::shared_ptr<FunctionEvaluator> gfun,
                                    std::shared_ptr<FindDesignPointAlgorithm> search, int maxDivide, double eps,
                                    bool startPoint, int maxSearches, bool print);

    // The start point, or an empty vector after the message when a trial analysis failed.
    Vector buildInitialPoint(int nstep) override;
    void setPreviousResults(int numSteps, double time, double completedThreshold, Vector designPoint) override;
    int getNumLineSearches() override { return numLineSearches; }
    void clearResults() override;
    void setMirrorImageExcitation(int step, Vector excitation) override;
    int getType() override { return 1; }
    void setOutCrossingResults(int number, OutCrossingResults *results) override { theResults = results; }

    int getMaxDivide() const { return maxDivide; }
    double getEps() const { return eps; }

  private:
    int putIntoModel(const Vector &point);

    Domain *theDomain;
    std::shared_ptr<FindDesignPointAlgorithm> theSearch;
    int numLineSearches = 0;
    bool print;
    std::ofstream log;
    double eps;
    int maxDivide;
    int maxSearches;
    Vector previousDesignPoint;
    double previousSteps = 0.0, previousTime = 0.0, completedThreshold = 0.0;
    OutCrossingResults *theResults = nullptr;
};

#endif
