#ifndef Accelerator_h
#define Accelerator_h

#include "core/MovableObject.h"

class Vector;
class LinearSOE;
class IncrementalIntegrator;
class TVL_Stream;

// Changes the correction of an accelerated Newton iteration and decides when the tangent is
// formed again.
class Accelerator : public MovableObject {
  public:
    explicit Accelerator(int classTag);
    ~Accelerator() override;

    virtual int newStep(LinearSOE &theSOE) = 0;
    virtual int accelerate(Vector &v, LinearSOE &theSOE, IncrementalIntegrator &theIntegrator) = 0;
    virtual bool needsNewTangent();
    // Forms a new tangent when due: 1 when it formed the current tangent, 0 otherwise, < 0 failure.
    virtual int updateTangent(IncrementalIntegrator &theIntegrator);
    virtual int getTangent();
    virtual void Print(TVL_Stream &s, int flag = 0) = 0;
};

#endif
