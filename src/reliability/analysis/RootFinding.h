#ifndef RootFinding_h
#define RootFinding_h

#include "core/Vector.h"

// Walk from a point along a direction to the limit-state surface g = 0; space 1 is the
// x-space, 2 the standard normal space; g is the value at the point.
class RootFinding {
  public:
    virtual ~RootFinding() = default;
    virtual Vector findLimitStateSurface(int space, double g, Vector direction, Vector point) = 0;
};

#endif
