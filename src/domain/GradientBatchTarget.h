#ifndef GradientBatchTarget_h
#define GradientBatchTarget_h

// A parameter target that can be active for several gradients at once: it keeps, per gradient
// index, the code of the parameter it differentiates by (0: none), so that one pass over it serves
// every parameter of a sensitivity computation. Kept apart from the single active code of
// activateParameter, which the one-gradient passes use.
class GradientBatchTarget {
  public:
    virtual ~GradientBatchTarget() = default;

    // parameterID > 0 makes the target active for gradient gradIndex with that code, 0 clears that
    // gradient; -1 when the target cannot hold one more active gradient.
    virtual int activateParameterForGradient(int parameterID, int gradIndex) = 0;
};

#endif
