#ifndef HingeMidpointBeamIntegration_h
#define HingeMidpointBeamIntegration_h

#include "element/beamintegration/HingeBeamIntegration.h"

// 4 points: lpI / (2L), the Gauss pair of the interior, 1 - lpJ / (2L); weights lpI/L, a, a, lpJ/L.
// Interior: half-length ratio a and midpoint ratio b, points b -/+ a / sqrt(3), weights a.
class HingeMidpointBeamIntegration : public HingeBeamIntegration {
  public:
    HingeMidpointBeamIntegration(double lpI, double lpJ);
    HingeMidpointBeamIntegration();
    ~HingeMidpointBeamIntegration() override;

    void getLocations(int numSections, double L, double *xi) override;
    void getWeights(int numSections, double L, double *wt) override;
    BeamIntegration *getCopy() override;
    int numPoints() const override { return 4; }

  protected:
    const char *ruleName() const override { return "HingeMidpoint"; }
    void locationsDerivFor(int id, double L, double *d) const override;
    void weightsDerivFor(int id, double L, double *d) const override;
};

#endif
