#ifndef HingeEndpointBeamIntegration_h
#define HingeEndpointBeamIntegration_h

#include "element/beamintegration/HingeBeamIntegration.h"

// 4 points: both ends, the Gauss pair of the interior; weights lpI/L, a, a, lpJ/L.
// Interior: half-length ratio a and midpoint ratio b, points b -/+ a / sqrt(3), weights a.
class HingeEndpointBeamIntegration : public HingeBeamIntegration {
  public:
    HingeEndpointBeamIntegration(double lpI, double lpJ);
    HingeEndpointBeamIntegration();
    ~HingeEndpointBeamIntegration() override;

    void getLocations(int numSections, double L, double *xi) override;
    void getWeights(int numSections, double L, double *wt) override;
    BeamIntegration *getCopy() override;
    int numPoints() const override { return 4; }

  protected:
    const char *ruleName() const override { return "HingeEndpoint"; }
    void locationsDerivFor(int id, double L, double *d) const override;
    void weightsDerivFor(int id, double L, double *d) const override;
};

#endif
