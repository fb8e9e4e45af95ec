#ifndef StatRandomVibrationSimulation_h
#define StatRandomVibrationSimulation_h

#include <vector>

#include "reliability/randomvibration/RandomVibrationSimulation.h"

// Crude first-passage simulation under a stationary excitation: the structure first reaches
// the stationary state (stationaryTime), then crossings are counted at the time points after
// it (time point 0 is the end of the stationary phase), per limit state and, with `system`,
// for any of them. Crossings of the sampled fragility level early enough keep their
// excitation and response histories (at most 50 written out).
class StatRandomVibrationSimulation : public RandomVibrationSimulation {
  public:
    StatRandomVibrationSimulation(ReliabilityDomain *rd, Domain *domain, std::shared_ptr<FunctionEvaluator> gfun,
                                  std::shared_ptr<ProbabilityTransformation> transformation, double startTime,
                                  double endTime, double interval, double fragMin, double fragInc, int numFragility,
                                  double stationaryTime, bool twoSide, bool system, int maxSim, int checkInterval,
                                  double eps, int instantaneous, int firstpassage, const std::string &outputFileName,
                                  const std::string &binaryFileName, ScriptHost &host, bool print, double sampleAmp,
                                  double sampleTime, int seed);

    int crudeInstantaneousSimulation() override { return 0; }
    int crudeFisrtpassageSimulation() override;

    int getStationarySteps() const { return stationarySteps; }

  private:
    void header();
    void writeSamples(int numSteps);

    bool print;
    std::ofstream log;
    double stationaryTime;
    int stationarySteps = 0;
    int numTimePoints = 0;
    Vector times;
    std::vector<int> steps;
    bool sampling;
    double sampleAmp;
    int sampleSteps;
    int sampleFragility = 0;
    int numSamples = 0;
};

#endif
