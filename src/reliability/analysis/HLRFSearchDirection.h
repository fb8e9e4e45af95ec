#ifndef HLRFSearchDirection_h
#define HLRFSearchDirection_h

#include "reliability/analysis/SearchDirection.h"

// Hasofer-Lind-Rackwitz-Fiessler direction d = (alpha . u + g/|G|) alpha - u, alpha = -G/|G|:
// a unit step lands on the HLRF point, the foot of the linearised surface.
class HLRFSearchDirection : public SearchDirection {
  public:
    HLRFSearchDirection() : searchDirection(1) {}
    int computeSearchDirection(int stepNumber, const Vector &u, double g, const Vector &gradU) override;
    const Vector &getSearchDirection() override { return searchDirection; }

  private:
    Vector searchDirection;
};

#endif
