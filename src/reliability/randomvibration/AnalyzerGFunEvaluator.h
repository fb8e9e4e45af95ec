#ifndef AnalyzerGFunEvaluator_h
#define AnalyzerGFunEvaluator_h

#include <memory>
#include <string>
#include <vector>

#include "core/Vector.h"
#include "reliability/analysis/TclEvaluator.h"
#include "reliability/randomvibration/LinearLimitStateSplit.h"

class Analyzer;
class Node;

// Time-variant limit-state evaluation through a response analyzer: a run publishes the
// parameters (par), then runs the analyzer's n steps at the random variables' values in the
// model, and g is read at step n. With the coefficients of a linear limit state handed in,
//   g = threshold + sum_k c_k u_k(t_n)
// comes from the committed displacements without the interpreter; otherwise the expression is
// evaluated with every braced u_<node>_<dof> set from the model. The run does not compute
// response sensitivities: gradients come from finite differences over this evaluator.
class AnalyzerGFunEvaluator : public TclEvaluator {
  public:
    AnalyzerGFunEvaluator(ScriptHost &host, ReliabilityDomain *rd, Domain *domain, std::shared_ptr<Analyzer> analyzer);

    int setVariables() override;
    int setExpression(const char *expression) override;
    double evaluateExpression() override;
    int runAnalysis() override;
    void set_nsteps(int nsteps) override;
    double getDt() override;

    int prepareTrialAnalysis() override { return 0; }
    void setThreshold(double value) override { threshold = value; }
    void setPerformFuncCoeffs(TaggedObjectStorage *coefficients) override;
    void setPerformFuncCoeffIter(PerformanceFunctionCoeffIter *iterator) override;
    int setGFunEachStepEvaluator(GFunEachStepEvaluator *evaluator) override;
    int inactivatesetGFunEachStepEvaluator() override;

    // The linear limit state g = threshold + sum c_k u_k of the next evaluations; an empty
    // list goes back to the expression.
    void setLinearLimitState(const std::vector<LinearLimitStateSplit::Term> &terms);
    double getThreshold() const { return threshold; }
    int getNumSteps() const;
    // par(<tag>) of every parameter whose value changed since it was last published, without
    // counting as the publication of the next run; 0, or -1 after the message.
    int publishParameters();
    // The run of runAnalysis without the publication first: for a caller that keeps the model's
    // parameters itself and publishes them (publishParameters) before the script can read par.
    int runResponse();
    Analyzer *getAnalyzer() { return theAnalyzer.get(); }
    // Wall-clock seconds spent in the analyzer's runs so far, and their count.
    double getRunSeconds() const { return runSeconds; }
    int getNumRuns() const { return numRuns; }

  private:
    Domain *theDomain;
    ReliabilityDomain *theReliabilityDomain;
    ScriptHost &host;
    std::shared_ptr<Analyzer> theAnalyzer;
    std::string expression;
    double threshold = 0.0;
    bool published = false;
    std::vector<LinearLimitStateSplit::Term> terms;
    std::vector<Node *> nodes;
    Vector x;
    std::vector<double> publishedValues;
    std::vector<int> publishedTags;
    std::vector<int> publishedSlots;  // the host's deferred par(<tag>) elements
    double runSeconds = 0.0;
    int numRuns = 0;
};

#endif
