#ifndef InitialPointBuilder_h
#define InitialPointBuilder_h

#include <memory>

#include "core/Vector.h"

class FunctionEvaluator;
class OutCrossingResults;
class RandomProcess;
class ReliabilityDomain;

// Base of the builders of start points for the design-point searches of a time-variant limit
// state. It keeps the means of the random variables (in index order 1..numRV), the random
// process and its pulse count and interval; a builder fills x.
class InitialPointBuilder {
  public:
    InitialPointBuilder(ReliabilityDomain *theReliabilityDomain, std::shared_ptr<FunctionEvaluator> theGFunEvaluator);
    virtual ~InitialPointBuilder();
    InitialPointBuilder(const InitialPointBuilder &) = delete;
    InitialPointBuilder &operator=(const InitialPointBuilder &) = delete;

    virtual Vector buildInitialPoint(int step) = 0;
    virtual void setPreviousResults(int numSteps, double time, double completedThreshold, Vector designPoint) = 0;
    virtual int getNumLineSearches() = 0;
    virtual void clearResults() = 0;
    virtual void setMirrorImageExcitation(int step, Vector excitation) = 0;
    virtual int getType() = 0;
    virtual void setOutCrossingResults(int number, OutCrossingResults *results) = 0;

    void setRandomProcess(RandomProcess *theRandomProcess);

    const Vector &getMeans() const { return xmean; }
    int getNumRV() const { return numRV; }
    void setThreshold(double value) { threshold = value; }
    double getThreshold() const { return threshold; }
    void setLsf(int value) { lsf = value; }
    int getLsf() const { return lsf; }
    void setStartPoint(bool value) { startPoint = value; }
    bool getStartPoint() const { return startPoint; }

  protected:
    RandomProcess *theRandomProcess = nullptr;
    int numPulses = 0;
    double pulseInterval = 0.0;
    std::shared_ptr<FunctionEvaluator> theGFunEvaluator;
    ReliabilityDomain *theReliabilityDomain;
    int numRV = 0;
    Vector xmean;
    std::unique_ptr<Vector> x;
    double threshold = 0.0;
    int lsf = 0;
    bool startPoint = false;
};

#endif
