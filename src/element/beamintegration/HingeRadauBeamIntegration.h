#ifndef HingeRadauBeamIntegration_h
#define HingeRadauBeamIntegration_h

#include "element/beamintegration/HingeBeamIntegration.h"

// 6 points: two-point Radau over 4 lp at each end (0 and 8 lp / 3, weights lp and 3 lp), Gauss pair inside.
// Interior: half-length ratio a and midpoint ratio b, points b -/+ a / sqrt(3), weights a.
class HingeRadauBeamIntegration : public HingeBeamIntegration {
  public:
    HingeRadauBeamIntegration(double lpI, double lpJ);
    HingeRadauBeamIntegration();
    ~HingeRadauBeamIntegration() override;

    void getLocations(int numSections, double L, double *xi) override;
    void getWeights(int numSections, double L, double *wt) override;
    BeamIntegration *getCopy() override;
    int numPoints() const override { return 6; }

  protected:
    const char *ruleName() const override { return "HingeRadau"; }
    void locationsDerivFor(int id, double L, double *d) const override;
    void weightsDerivFor(int id, double L, double *d) const override;
};

#endif
