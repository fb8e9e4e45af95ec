#ifndef NewmarkExplicit_h
#define NewmarkExplicit_h

#include "analysis/integrator/HHTGeneralizedExplicit.h"

// Explicit Newmark (beta = 0): u_{n+1} = u_n + dt v_n + dt^2/2 a_n, the model evaluated there,
// and (gamma dt C + M) a_{n+1} = P - R - C (v_n + (1 - gamma) dt a_n); v_{n+1} += gamma dt a_{n+1}.
// Central difference for gamma = 1/2; stable for omega dt <= 2.
class NewmarkExplicit : public HHTGeneralizedExplicit {
  public:
    NewmarkExplicit(double gamma, bool updDomFlag);
    NewmarkExplicit(double gamma, double alphaM, double betaK, double betaKi, double betaKc, bool updDomFlag);
    ~NewmarkExplicit() override;

    void Print(TVL_Stream &s, int flag = 0) override;
};

#endif
