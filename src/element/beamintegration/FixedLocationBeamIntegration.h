#ifndef FixedLocationBeamIntegration_h
#define FixedLocationBeamIntegration_h

#include "channel/Channel.h"
#include "core/Vector.h"
#include "element/beamintegration/BeamIntegration.h"

// n given points; the weights solve sum_j x_j^i w_j = 1 / (i + 1), i < n: exact to degree n - 1.
class FixedLocationBeamIntegration : public BeamIntegration {
  public:
    FixedLocationBeamIntegration(int nIP, const Vector &pt);
    ~FixedLocationBeamIntegration() override;

    void getLocations(int numSections, double L, double *xi) override;
    void getWeights(int numSections, double L, double *wt) override;
    BeamIntegration *getCopy() override;
    int sendSelf(int commitTag, Channel &theChannel) override {
        return theChannel.refuseRecord("beamIntegration", "FixedLocationBeamIntegration", "a rule of given points and weights has no record");
    }
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override { return -1; }
    int activateParameter(int id) override;
    void Print(TVL_Stream &s, int flag = 0) override;
    // false when coincident points made the moment equations singular
    bool isSolvable() const { return solvable; }

  private:
    Vector pts;
    Vector wts;
    int parameterID;
    bool solvable;
};

#endif
