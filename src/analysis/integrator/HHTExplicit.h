#ifndef HHTExplicit_h
#define HHTExplicit_h

#include "analysis/integrator/HHTGeneralizedExplicit.h"

// Explicit HHT: the explicit generalized scheme with unweighted accelerations and beta = 0 (the
// displacement is that of the predictor, u + dt v + dt^2/2 a), evaluated at t + alpha dt.
class HHTExplicit : public HHTGeneralizedExplicit {
  public:
    HHTExplicit(double alpha, bool updDomFlag);
    HHTExplicit(double alpha, double alphaM, double betaK, double betaKi, double betaKc, bool updDomFlag);
    HHTExplicit(double alpha, double gamma, bool updDomFlag);
    HHTExplicit(double alpha, double gamma, double alphaM, double betaK, double betaKi, double betaKc,
                bool updDomFlag);
    ~HHTExplicit() override;

    void Print(TVL_Stream &s, int flag = 0) override;
};

#endif
