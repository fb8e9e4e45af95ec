#ifndef HHT_h
#define HHT_h

#include "analysis/integrator/HHTGeneralized.h"

// Hilber-Hughes-Taylor alpha scheme (1977): equilibrium at t + alpha dt with displacements and
// velocities weighted by alpha and the end-of-step accelerations; alpha = 1 is average acceleration.
// From alpha alone: beta = (2 - alpha)^2 / 4, gamma = 3/2 - alpha.
class HHT : public HHTGeneralized {
  public:
    HHT();
    explicit HHT(double alpha);
    HHT(double alpha, double beta, double gamma);
    ~HHT() override;

    void Print(TVL_Stream &s, int flag = 0) override;
};

#endif
