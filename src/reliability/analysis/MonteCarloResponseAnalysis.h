#ifndef MonteCarloResponseAnalysis_h
#define MonteCarloResponseAnalysis_h

#include <memory>
#include <string>
#include <vector>

class ReliabilityDomain;
class Domain;
class ProbabilityTransformation;
class RandomNumberGenerator;
class ScriptHost;

// Plain Monte Carlo realizations x = T^-1(u), u ~ N(0, I): each is written to the output file
// (one value per line), put into the random variables' parameters, and, when a script is
// given, the model is reset and the script sourced so that it can record any response of
// that realization. With print flag 2 the seed and the count go to "_restart.tmp" after
// every sample and a later run continues the count.
class MonteCarloResponseAnalysis {
  public:
    MonteCarloResponseAnalysis(ReliabilityDomain *rd, Domain *domain, ScriptHost &host,
                               std::shared_ptr<ProbabilityTransformation> transformation,
                               RandomNumberGenerator *generator, int numberOfSimulations, int printFlag,
                               const std::string &outputFileName, const std::string &scriptFileName, int seed);
    virtual ~MonteCarloResponseAnalysis() = default;

    // 0 when every sample was taken; -1 after a generator, transformation, file or script failure.
    int analyze();

    // Longest output and script names.
    static const int maxFileName = 24;

  private:
    ReliabilityDomain *theReliabilityDomain;
    Domain *theDomain;
    ScriptHost &host;
    std::shared_ptr<ProbabilityTransformation> theTransformation;
    RandomNumberGenerator *theGenerator;
    int numberOfSimulations;
    int printFlag;
    std::string outputFileName;
    std::string scriptFileName;
    int seed;
};

#endif
