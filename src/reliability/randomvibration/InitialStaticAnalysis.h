#ifndef InitialStaticAnalysis_h
#define InitialStaticAnalysis_h

#include <fstream>

#include "core/Vector.h"

class ReliabilityDomain;
class Domain;

// The static analysis run before a response analysis, under loads that are not random (such
// as the structure's own weight). Every operation gives 0, or -1 after its message.
class InitialStaticAnalysis {
  public:
    InitialStaticAnalysis(ReliabilityDomain *rd, Domain *domain, bool print);
    virtual ~InitialStaticAnalysis() = default;

    virtual int activateSensitivity() = 0;
    virtual int inactivateSensitivity() = 0;
    virtual int analyze(Vector x) = 0;
    virtual int analyzeMean() = 0;
    virtual int setLoadsConstant(double time) = 0;
    virtual int setLoadsVariable(double time) = 0;
    virtual int recoverLoads() = 0;
    virtual int setLoadsConstantAndRecover(double time) = 0;
    // whether the runs write their log
    bool printsItsRuns() const { return print; }

  protected:
    void printResults();

    ReliabilityDomain *theReliabilityDomain;
    Domain *theDomain;
    bool print;
    std::ofstream log;
};

#endif
