#ifndef LimitStateAtPoint_h
#define LimitStateAtPoint_h

#include <vector>

#include "core/Vector.h"

class ReliabilityDomain;
class FunctionEvaluator;
class GradientEvaluator;

// Sets the model to a point x of the random variables and evaluates the active limit-state
// function there: each random variable's Domain parameter (found through its index) takes its
// component of x, the evaluator publishes the values, runs the analysis and evaluates the
// active limit state's expression, which is stored first so no stale or missing expression
// is read. The visualization, the Hessian and the planes share it.
class LimitStateAtPoint {
  public:
    LimitStateAtPoint(ReliabilityDomain *domain, FunctionEvaluator *evaluator);

    // 0, or -1 with a message naming the variable without a parameter.
    int setModelTo(const Vector &x);
    // Failure::None with g, or the step that failed (the caller prints its own message).
    enum class Failure { None, Parameters, Variables, Analysis, Expression };
    Failure evaluate(const Vector &x, double &g);
    // setVariables, runAnalysis and the expression at the model's current point.
    Failure evaluateHere(double &g);

    // The gradient with respect to x picked from the evaluator's per-parameter gradient, entry i
    // from the parameter of random variable i; 0 or -1 when an index is missing.
    int gradientInX(GradientEvaluator *gradient, Vector &gradX);

    ReliabilityDomain *getReliabilityDomain() { return theReliabilityDomain; }
    FunctionEvaluator *getFunctionEvaluator() const { return theGFunEvaluator; }

  private:
    int findParameters();

    ReliabilityDomain *theReliabilityDomain;
    FunctionEvaluator *theGFunEvaluator;
    std::vector<int> parameterIndex;
};

#endif
