#ifndef IPCM_h
#define IPCM_h

#include "reliability/analysis/PCM.h"

// Improved product of conditional marginals: each conditional limit from the exact bivariate
// probability, zhat_i = Phi^-1(1 - (Phi(-z_i) - Phi2(-z_k, -z_i; rho)) / Phi(z_k)); the routine
// gives 1 - P.
class IPCM : public PCM {
  public:
    using PCM::PCM;

  protected:
    double probability(const Vector &beta, const Matrix &R, double s) override {
        return 1.0 - conditionalProduct(beta, R, s, true);
    }
    const char *methodName() const override { return "IPCM"; }
    bool complementsRoutine() const override { return true; }
};

#endif
