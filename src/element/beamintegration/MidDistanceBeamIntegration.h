#ifndef MidDistanceBeamIntegration_h
#define MidDistanceBeamIntegration_h

#include "core/Vector.h"
#include "element/beamintegration/BeamIntegration.h"

// Given points; each owns the stretch between the midpoints to its neighbours, the end points the
// stretches out to the member ends: w0 = m0, w(n-1) = 1 - m(n-2), wi = mi - m(i-1), mi = (pi + p(i+1))/2.
class MidDistanceBeamIntegration : public BeamIntegration {
  public:
    MidDistanceBeamIntegration(int nIP, const Vector &pt);
    MidDistanceBeamIntegration();
    ~MidDistanceBeamIntegration() override;

    void getLocations(int numSections, double L, double *xi) override;
    void getWeights(int numSections, double L, double *wt) override;
    BeamIntegration *getCopy() override;
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    int activateParameter(int parameterID) override;
    void Print(TVL_Stream &s, int flag = 0) override;

  private:
    Vector pts;
    Vector wts;
    int parameterID;
};

#endif
