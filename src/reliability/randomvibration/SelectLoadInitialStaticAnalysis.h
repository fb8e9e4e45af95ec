#ifndef SelectLoadInitialStaticAnalysis_h
#define SelectLoadInitialStaticAnalysis_h

#include <memory>
#include <vector>

#include "reliability/randomvibration/InitialStaticAnalysis.h"

class LoadPattern;
class AnalysisModel;
class CTestNormDispIncr;
class NewtonRaphson;
class PlainHandler;
class DOF_Numberer;
class BandGenLinSOE;
class LoadControl;
class ReliabilityStaticAnalysis;
class NewStaticSensitivityIntegrator;
class LoggedSensitivityAlgorithm;

// Static analysis of the selected load patterns alone (Newton, displacement-increment test
// 1e-8 in 25 iterations, banded LAPACK solver, load factor +1 per step): the other patterns
// leave the Domain for the run, the selected loads are then made constant and the others put
// back, so the response analysis starts from the deformed state under the selected loads.
// The Domain's patterns are taken at every run, so none is held between runs.
class SelectLoadInitialStaticAnalysis : public InitialStaticAnalysis {
  public:
    SelectLoadInitialStaticAnalysis(ReliabilityDomain *rd, Domain *domain, int numSteps,
                                    const std::vector<int> &selectedTags, bool print);
    ~SelectLoadInitialStaticAnalysis() override;

    // 0, or -1 with the message when the Domain has no load pattern.
    int getStatus() const { return status; }

    int activateSensitivity() override;
    int inactivateSensitivity() override;
    int analyze(Vector x) override;
    int analyzeMean() override;
    int setLoadsConstant(double time) override;
    int setLoadsVariable(double time) override;
    int recoverLoads() override;
    int setLoadsConstantAndRecover(double time) override;

    bool isModified() const { return modified; }
    // the patterns the command selected (those of the Domain among the tags it was given)
    const std::vector<int> &getSelectedTags() const { return selectedTags; }

  private:
    int saveLoads();
    void modifyLoads();
    void reset();
    int run(bool heading);
    void listPatterns(const char *heading);
    bool selected(int tag) const;

    int numSteps;
    std::vector<int> selectedTags;
    std::vector<LoadPattern *> orgPatterns;
    bool modified = false;
    bool activeSensitivity = false;
    int status = 0;

    std::unique_ptr<AnalysisModel> theAnalysisModel;
    std::unique_ptr<CTestNormDispIncr> theTest;
    std::unique_ptr<NewtonRaphson> theAlgorithm;
    std::unique_ptr<PlainHandler> theHandler;
    std::unique_ptr<DOF_Numberer> theNumberer;
    std::unique_ptr<BandGenLinSOE> theSOE;
    std::unique_ptr<LoadControl> theStaticIntegrator;
    std::unique_ptr<ReliabilityStaticAnalysis> theStaticAnalysis;
    std::unique_ptr<NewStaticSensitivityIntegrator> theSensitivityIntegrator;
    std::unique_ptr<LoggedSensitivityAlgorithm> theSensitivityAlgorithm;
};

#endif
