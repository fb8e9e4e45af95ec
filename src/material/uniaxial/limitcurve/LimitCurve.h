#ifndef LimitCurve_h
#define LimitCurve_h

#include "core/MovableObject.h"
#include "core/TaggedObject.h"

// A limit (failure) curve of one element: it turns a deformation measure of the element into a
// limit force and, each time it is checked, tells whether the element's force has reached it.
// A limit-state material holds its own copy and checks it at every commit with the force it has
// just committed; the state codes of checkElementState are
//   0 the curve has not been reached      1 the curve is reached now (failure found)
//   2 failed earlier, force at or beyond   3 failed earlier, force inside the curve
//   4 failed earlier, the curve has come down to its residual force
// and a negative code when the check could not be made (after a message).
class LimitCurve : public TaggedObject, public MovableObject {
  public:
    LimitCurve(int tag, int classTag) : TaggedObject(tag), MovableObject(classTag) {}
    ~LimitCurve() override = default;

    void Print(TVL_Stream &s, int flag = 0) override = 0;
    // A new curve of the same class, parameters, element and failure state, owned by the caller.
    virtual LimitCurve *getCopy() = 0;
    virtual int checkElementState(double force) = 0;
    // Stiffness of the post-failure degrading branch: a negative number, never 0.
    virtual double getDegradingSlope() = 0;
    // Force at the end of the degrading branch, as a positive magnitude.
    virtual double getResidualForce() = 0;
    // How far the force was beyond the curve at the last check (0 when not tracked).
    virtual double getExcessForce() = 0;
    virtual double getLimitForce(double deformation) = 0;
    // Back to the intact state (code 0); 0 on success.
    virtual int revertToStart() = 0;
};

#endif
