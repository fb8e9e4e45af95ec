#ifndef Analyzer_h
#define Analyzer_h

#include <fstream>
#include <functional>
#include <memory>
#include <vector>

#include "core/Vector.h"

class ReliabilityDomain;
class Domain;
class Matrix;
class InitialStaticAnalysis;
class SensitivityAlgorithm;
class GFunEachStepEvaluator;

// A response analyzer runs one structural analysis at the random variables' current values
// (set into the model by its caller): the optional initial static analysis under the selected
// loads, then numSteps steps of the response analysis. The structural analysis and the
// sensitivity algorithm belong to the shell and may be replaced or deleted between runs, so
// the analyzer asks for the current one at every use instead of keeping a pointer.
class Analyzer {
  public:
    using SensitivitySource = std::function<SensitivityAlgorithm *()>;

    Analyzer(ReliabilityDomain *rd, Domain *domain, std::shared_ptr<InitialStaticAnalysis> initial,
             SensitivitySource sensitivity, int numSteps, double dt, const std::vector<int> &selectedLoads,
             bool print, const char *className);
    virtual ~Analyzer() = default;

    // 0, or the negative code of the failed analysis.
    virtual int analyzeX(const Vector &x);
    // True when analyzeX reads x (the initial static analysis starts from it); otherwise the
    // point is already in the model's parameters and x only marks the run as one at a point.
    bool readsPoint() const { return theInitialStaticAnalysis != nullptr; }
    virtual int analyzeMean();
    // 0, or -1 with the message when the sensitivity state is not consistent.
    virtual int activateSensitivity();
    virtual int inactivateSensitivity();
    virtual int setGFunEachStepEvaluator(GFunEachStepEvaluator *evaluator) = 0;
    virtual int inactivatesetGFunEachStepEvaluator() = 0;
    virtual const Matrix *getEachStepResult() = 0;
    virtual const Matrix *getEachStepConvFlag() = 0;

    void setNumSteps(int n) { numSteps = n; }
    int getNumSteps() const { return numSteps; }
    double getDt() const { return dt; }
    bool isSensitivityActive() const { return activeSensitivity; }
    // The response analysis exists (it may have been wiped since the analyzer was built).
    virtual bool hasAnalysis() = 0;

    void saveLoads();
    const std::vector<int> &getOrgPatternTags() const { return orgPatternTags; }

  protected:
    // The response analysis's sensitivity algorithm, and setting it.
    virtual SensitivityAlgorithm *heldSensitivity() = 0;
    virtual void holdSensitivity(SensitivityAlgorithm *algorithm) = 0;
    virtual int runResponse() = 0;
    // The response scheme forgets the last run's state, as the Domain did at its revert.
    virtual void resetIntegrator() {}
    void printResults();
    int analyzeAt(const Vector *x);

    ReliabilityDomain *theReliabilityDomain;
    Domain *theDomain;
    std::shared_ptr<InitialStaticAnalysis> theInitialStaticAnalysis;
    SensitivitySource theSensitivitySource;
    bool activeSensitivity;
    bool print;
    std::ofstream log;
    std::vector<int> orgPatternTags;
    int numSteps;
    double dt;
    std::vector<int> selectedLoadTags;
    const char *className;
};

#endif
