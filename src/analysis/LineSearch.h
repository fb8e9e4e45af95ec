#ifndef LineSearch_h
#define LineSearch_h

#include "core/MovableObject.h"

class LinearSOE;
class IncrementalIntegrator;
class TVL_Stream;
class Vector;

// Scales the Newton correction dU of an iteration by eta so that s(eta) = -dU . R(u + eta dU)
// becomes small compared with s0 = -dU . R(u).
class LineSearch : public MovableObject {
  public:
    explicit LineSearch(int classTag);
    ~LineSearch() override;

    virtual int newStep(LinearSOE &theSOE) = 0;
    virtual int search(double s0, double s1, LinearSOE &theSOE, IncrementalIntegrator &theIntegrator) = 0;
    virtual void Print(TVL_Stream &s, int flag = 0) = 0;
};

#endif
