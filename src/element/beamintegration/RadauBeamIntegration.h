#ifndef RadauBeamIntegration_h
#define RadauBeamIntegration_h

#include "element/beamintegration/BeamIntegration.h"

// Gauss-Radau with the fixed point at end I, exact for polynomials of degree 2n - 2.
// Reference rule on [-1, 1] mapped to [0, 1]: xi = (x + 1) / 2, w = w_ref / 2. 1 to 10 points.
class RadauBeamIntegration : public BeamIntegration {
  public:
    RadauBeamIntegration();
    ~RadauBeamIntegration() override;

    void getLocations(int numSections, double L, double *xi) override;
    void getWeights(int numSections, double L, double *wt) override;
    BeamIntegration *getCopy() override;
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;
};

#endif
