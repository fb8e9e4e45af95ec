#ifndef AlphaOS_h
#define AlphaOS_h

#include "analysis/integrator/AlphaOSGeneralized.h"

// Alpha operator-splitting scheme: the generalized form with unweighted accelerations and one
// weight alpha; from alpha alone beta = (2 - alpha)^2/4, gamma = 3/2 - alpha.
class AlphaOS : public AlphaOSGeneralized {
  public:
    AlphaOS(double alpha, bool updDomFlag);
    AlphaOS(double alpha, double alphaM, double betaK, double betaKi, double betaKc, bool updDomFlag);
    AlphaOS(double alpha, double beta, double gamma, bool updDomFlag);
    AlphaOS(double alpha, double beta, double gamma, double alphaM, double betaK, double betaKi, double betaKc,
            bool updDomFlag);
    ~AlphaOS() override;

    void Print(TVL_Stream &s, int flag = 0) override;
};

#endif
