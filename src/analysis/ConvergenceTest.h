#ifndef ConvergenceTest_h
#define ConvergenceTest_h

#include "core/MovableObject.h"

class EquiSolnAlgo;
class Vector;
class LinearSOE;

// Decides after every iteration whether the step has converged (returns the iteration count),
// must go on (-1) or has failed (-2).
class ConvergenceTest : public MovableObject {
  public:
    explicit ConvergenceTest(int classTag);
    ~ConvergenceTest() override;

    virtual ConvergenceTest *getCopy(int iterations) = 0;
    virtual int setEquiSolnAlgo(EquiSolnAlgo &theAlgo) = 0;
    virtual int start() = 0;
    virtual int test() = 0;
    virtual int getIterationCount() = 0;
    virtual int getMaxIterations() = 0;
    virtual double getIterationRatio() = 0;
    virtual const Vector &getNormHistory() = 0;
};

// Norm used by the tests: p > 0 the p-norm, p <= 0 the largest absolute entry.
double convergenceNorm(const Vector &v, int normType);

#endif
