#ifndef TrapezoidalBeamIntegration_h
#define TrapezoidalBeamIntegration_h

#include "element/beamintegration/BeamIntegration.h"

// n equally spaced sections, xi = i/(n-1); weights 1/(n-1) inside and 1/(2(n-1)) at the two ends.
class TrapezoidalBeamIntegration : public BeamIntegration {
  public:
    TrapezoidalBeamIntegration();
    ~TrapezoidalBeamIntegration() override;

    void getLocations(int numSections, double L, double *xi) override;
    void getWeights(int numSections, double L, double *wt) override;
    BeamIntegration *getCopy() override;
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;
};

#endif
