#ifndef NonStatRandomVibrationSimulation_h
#define NonStatRandomVibrationSimulation_h

#include <vector>

#include "reliability/randomvibration/RandomVibrationSimulation.h"

// Crude simulation from rest under a non-stationary excitation, observed at time points from
// time 0: instantaneous exceedance at each time point (a failed step counts as exceeded), and
// first passage up to each time point.
class NonStatRandomVibrationSimulation : public RandomVibrationSimulation {
  public:
    NonStatRandomVibrationSimulation(ReliabilityDomain *rd, Domain *domain, std::shared_ptr<FunctionEvaluator> gfun,
                                     std::shared_ptr<ProbabilityTransformation> transformation, double startTime,
                                     double endTime, double interval, double fragMin, double fragInc, int numFragility,
                                     bool twoSide, bool system, int maxSim, int checkInterval, double eps,
                                     int instantaneous, int firstpassage, const std::string &outputFileName,
                                     const std::string &binaryFileName, ScriptHost &host, bool print, int seed);

    int crudeInstantaneousSimulation() override;
    int crudeFisrtpassageSimulation() override;

  private:
    void header(const char *kind);
    int numberOfSteps();

    bool print;
    std::ofstream log;
    int numTimePoints = 0;
    Vector times;
    std::vector<int> steps;
};

#endif
