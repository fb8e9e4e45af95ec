#ifndef NewtonCotesBeamIntegration_h
#define NewtonCotesBeamIntegration_h

#include "element/beamintegration/BeamIntegration.h"

// closed Newton-Cotes: n equally spaced points, exact for degree n - 1 (n even) or n (n odd).
// Reference rule on [-1, 1] mapped to [0, 1]: xi = (x + 1) / 2, w = w_ref / 2. 2 to 10 points.
class NewtonCotesBeamIntegration : public BeamIntegration {
  public:
    NewtonCotesBeamIntegration();
    ~NewtonCotesBeamIntegration() override;

    void getLocations(int numSections, double L, double *xi) override;
    void getWeights(int numSections, double L, double *wt) override;
    BeamIntegration *getCopy() override;
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;
};

#endif
