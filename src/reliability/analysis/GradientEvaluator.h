#ifndef GradientEvaluator_h
#define GradientEvaluator_h

#include <memory>

#include "core/Vector.h"

class ReliabilityDomain;
class FunctionEvaluator;

// Gradient of the active limit-state function with respect to every parameter of the
// structural domain (one entry per parameter, in the domain's parameter-index order).
class GradientEvaluator {
  public:
    GradientEvaluator(ReliabilityDomain *rd, std::shared_ptr<FunctionEvaluator> fe)
        : theReliabilityDomain(rd), theFunctionEvaluator(std::move(fe)) {}
    virtual ~GradientEvaluator() = default;

    // 0, or -1 with a message; g is the limit-state value at the current point.
    virtual int computeGradient(double g) = 0;
    virtual Vector getGradient() = 0;
    bool getFlag() const { return flag; }
    void setFlag(bool f) { flag = f; }

  protected:
    ReliabilityDomain *theReliabilityDomain;
    std::shared_ptr<FunctionEvaluator> theFunctionEvaluator;  // shared: replacing it in the script keeps it alive here

  private:
    bool flag = false;
};

#endif
