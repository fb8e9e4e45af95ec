#ifndef GeneralizedAlpha_h
#define GeneralizedAlpha_h

#include "analysis/integrator/HHTGeneralized.h"

// Generalized-alpha scheme (Chung and Hulbert 1993): inertia weighted by alphaM, displacements,
// velocities and time by alphaF. From (alphaM, alphaF): gamma = 1/2 + alphaM - alphaF,
// beta = (1 + alphaM - alphaF)^2 / 4.
class GeneralizedAlpha : public HHTGeneralized {
  public:
    GeneralizedAlpha(double alphaM, double alphaF);
    GeneralizedAlpha(double alphaM, double alphaF, double beta, double gamma);
    ~GeneralizedAlpha() override;

    void Print(TVL_Stream &s, int flag = 0) override;
};

#endif
