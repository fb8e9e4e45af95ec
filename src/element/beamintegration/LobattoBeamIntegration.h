#ifndef LobattoBeamIntegration_h
#define LobattoBeamIntegration_h

#include "element/beamintegration/BeamIntegration.h"

// Gauss-Lobatto: both ends sampled, exact for polynomials of degree 2n - 3.
// Reference rule on [-1, 1] mapped to [0, 1]: xi = (x + 1) / 2, w = w_ref / 2. 2 to 10 points.
class LobattoBeamIntegration : public BeamIntegration {
  public:
    LobattoBeamIntegration();
    ~LobattoBeamIntegration() override;

    void getLocations(int numSections, double L, double *xi) override;
    void getWeights(int numSections, double L, double *wt) override;
    BeamIntegration *getCopy() override;
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;
};

#endif
