#ifndef GumbelRV_h
#define GumbelRV_h

#include "reliability/distribution/Type1LargestValueRV.h"

// Gumbel distribution, F = exp(-exp(-alpha (x - u))): the type I largest-value law under its own
// name and type word "GUMBEL".
class GumbelRV : public Type1LargestValueRV {
  public:
    GumbelRV(int tag, const Vector &parameters);
    GumbelRV(int tag, double mean, double stdv);
};

#endif
