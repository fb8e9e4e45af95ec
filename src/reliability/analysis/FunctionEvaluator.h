#ifndef FunctionEvaluator_h
#define FunctionEvaluator_h

class Matrix;
class TaggedObjectStorage;
class PerformanceFunctionCoeffIter;
class GFunEachStepEvaluator;

// Evaluator of the active limit-state function g: publishes the parameter values, runs the
// structural analysis and evaluates the expression. Results of the analyses travel back to
// the script through its response variables. failed() tells whether the last evaluation
// failed, so that no caller mistakes a failure for a value of g.
class FunctionEvaluator {
  public:
    FunctionEvaluator() = default;
    virtual ~FunctionEvaluator() = default;

    int resetNumEvaluations() {
        numberOfEvaluations = 0;
        return 0;
    }
    int getNumEvaluations() const { return numberOfEvaluations; }
    bool failed() const { return lastFailed; }

    virtual int setVariables() = 0;
    virtual int setExpression(const char *expression) = 0;
    virtual int reservedOperation() { return 0; }
    virtual double evaluateExpression() = 0;
    virtual int runAnalysis() = 0;
    virtual int setResponseVariable(const char *label, int lsfTag, double value);
    virtual int setResponseVariable(const char *label, int lsfTag, int rvTag, double value);
    virtual double getResponseVariable(const char *label, int lsfTag);
    virtual double getResponseVariable(const char *label, int lsfTag, int rvTag);
    // Removes a result stored before, so that no later read finds one.
    virtual int forgetResponseVariable(const char *label, int lsfTag);
    virtual int forgetResponseVariable(const char *label, int lsfTag, int rvTag);
    virtual void set_nsteps(int nsteps);
    virtual double getDt();
    // Publishes one parameter's value alone, where the expression reads it; the model is not
    // touched. -1 when the evaluator has no such place.
    virtual int setParameterVariable(int tag, double value);
    virtual Matrix *getEachStepResult() { return nullptr; }
    virtual Matrix *getEachStepConvFlag() { return nullptr; }

    // Time-variant evaluation of the random-vibration analyses: g = threshold + sum c_k u_k(t_n)
    // after n steps. The interpreter evaluator keeps these base forms, which say so.
    virtual int prepareTrialAnalysis();
    virtual void setThreshold(double value);
    virtual void setPerformFuncCoeffs(TaggedObjectStorage *coefficients);
    virtual void setPerformFuncCoeffIter(PerformanceFunctionCoeffIter *iterator);
    virtual int setGFunEachStepEvaluator(GFunEachStepEvaluator *evaluator);
    virtual int inactivatesetGFunEachStepEvaluator();

  protected:
    int numberOfEvaluations = 0;
    bool lastFailed = false;
};

#endif
