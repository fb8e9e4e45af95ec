#ifndef SearchDirection_h
#define SearchDirection_h

#include "core/Vector.h"

// Direction of the next step of a design-point search in standard normal space.
class SearchDirection {
  public:
    virtual ~SearchDirection() = default;
    // stepNumber counts from 1; 0, or -1 with a message.
    virtual int computeSearchDirection(int stepNumber, const Vector &u, double g, const Vector &gradU) = 0;
    virtual const Vector &getSearchDirection() = 0;
};

#endif
