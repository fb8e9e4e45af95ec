#ifndef HingeRadauTwoBeamIntegration_h
#define HingeRadauTwoBeamIntegration_h

#include "element/beamintegration/HingeBeamIntegration.h"

// 6 points: two-point Radau over lp at each end (0 and 2 lp / 3, weights lp/4 and 3 lp/4), Gauss pair inside.
// Interior: half-length ratio a and midpoint ratio b, points b -/+ a / sqrt(3), weights a.
class HingeRadauTwoBeamIntegration : public HingeBeamIntegration {
  public:
    HingeRadauTwoBeamIntegration(double lpI, double lpJ);
    HingeRadauTwoBeamIntegration();
    ~HingeRadauTwoBeamIntegration() override;

    void getLocations(int numSections, double L, double *xi) override;
    void getWeights(int numSections, double L, double *wt) override;
    BeamIntegration *getCopy() override;
    int numPoints() const override { return 6; }

  protected:
    const char *ruleName() const override { return "HingeRadauTwo"; }
    void locationsDerivFor(int id, double L, double *d) const override;
    void weightsDerivFor(int id, double L, double *d) const override;
};

#endif
