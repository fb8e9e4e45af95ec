#ifndef LimitStateFunction_h
#define LimitStateFunction_h

#include <map>
#include <string>

#include "reliability/domain/PerformanceFunction.h"

// Limit-state function g(x) (failure where g <= 0) as an expression text, with optional
// expressions of its derivatives dg/dx_i keyed by random-variable tag.
class LimitStateFunction : public PerformanceFunction {
  public:
    LimitStateFunction(int tag, const char *expression);
    void Print(TVL_Stream &s, int flag = 0) override;
    const char *getExpression() override { return expression.c_str(); }

    int addGradientExpression(const char *gradient, int rvTag);
    int removeGradientExpression(int rvTag);
    // The derivative's text, or null when none was given for the variable.
    const char *getGradientExpression(int rvTag);

  private:
    std::string expression;
    std::map<int, std::string> gradients;
};

#endif
