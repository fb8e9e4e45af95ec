#ifndef CrossingRateAnalyzer_h
#define CrossingRateAnalyzer_h

#include <fstream>
#include <memory>

class ReliabilityDomain;
class FindDesignPointAlgorithm;
class FunctionEvaluator;
class GradientEvaluator;
class RandomProcess;

// Configuration of the out-crossing-rate computation of the random-vibration analysis: two
// design-point searches a small time littleDt apart (type 1) or Koo's method (type 2), with
// the random process and the analysis time step handed in by the analysis. The rates
// themselves come from the out-crossing analysis; the analysis stores a rate of 0.
class CrossingRateAnalyzer {
  public:
    CrossingRateAnalyzer(ReliabilityDomain *rd, std::shared_ptr<FindDesignPointAlgorithm> search,
                         std::shared_ptr<FunctionEvaluator> gfun, std::shared_ptr<GradientEvaluator> grad,
                         int analysisType, double littleDt, bool print);

    // 0, or -1 with the message when type 1 lacks a piece it needs.
    int getStatus() const { return status; }
    void setRandomProcess(RandomProcess *process);
    void setDelta(double dt) { delta = dt; }

    int getAnalysisType() const { return analysisType; }
    double getLittleDt() const { return littleDt; }
    double getDelta() const { return delta; }
    double getDeltaPulse() const { return delta_Pulse; }
    RandomProcess *getRandomProcess() const { return theRandomProcess; }

  private:
    ReliabilityDomain *theReliabilityDomain;
    std::shared_ptr<FindDesignPointAlgorithm> theFindDesignPointAlgorithm;
    std::shared_ptr<FunctionEvaluator> theGFunEvaluator;
    std::shared_ptr<GradientEvaluator> theGradientEvaluator;
    int analysisType;
    double littleDt;
    RandomProcess *theRandomProcess = nullptr;
    double delta_Pulse = 0.0;
    double delta = 0.0;
    bool print;
    std::ofstream log;
    int status = 0;
};

#endif
