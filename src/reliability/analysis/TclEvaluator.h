#ifndef TclEvaluator_h
#define TclEvaluator_h

#include <string>
#include <vector>

#include "reliability/analysis/FunctionEvaluator.h"

class ScriptHost;
class ReliabilityDomain;
class Domain;

// Limit-state evaluation in the script interpreter: every parameter's value is published as
// par(<tag>), the analysis is a script (text, or a file to source) and g is an expression
// of the script language. Results go back to the script as array elements label(<tag>) and
// label(<lsfTag>,<rvTag>).
class TclEvaluator : public FunctionEvaluator {
  public:
    enum class ScriptKind { None, Text, File };

    TclEvaluator(ScriptHost &host, ReliabilityDomain *rd, Domain *domain);
    TclEvaluator(ScriptHost &host, ReliabilityDomain *rd, Domain *domain, const std::string &script,
                 ScriptKind kind = ScriptKind::Text);

    int setVariables() override;
    int setExpression(const char *expression) override;
    double evaluateExpression() override;
    int runAnalysis() override;
    int setResponseVariable(const char *label, int lsfTag, double value) override;
    int setResponseVariable(const char *label, int lsfTag, int rvTag, double value) override;
    double getResponseVariable(const char *label, int lsfTag) override;
    double getResponseVariable(const char *label, int lsfTag, int rvTag) override;
    int forgetResponseVariable(const char *label, int lsfTag) override;
    int forgetResponseVariable(const char *label, int lsfTag, int rvTag) override;

    // Sets one published element par(<tag>) alone (the model is not touched).
    int setParameterVariable(int tag, double value) override;

  private:
    const std::string &elementName(int tag);
    double readResponse(const char *label, const std::string &element, int tag);

    ScriptHost &host;
    ReliabilityDomain *theReliabilityDomain;
    Domain *theDomain;
    std::string script;
    ScriptKind kind;
    std::string expression;
    bool hasExpression = false;
    double lastValue = 0.0;
    std::vector<std::pair<int, std::string>> names;  // element name of each parameter tag
};

#endif
