#ifndef UserDefinedHingeIntegration_h
#define UserDefinedHingeIntegration_h

#include "channel/Channel.h"
#include "core/Vector.h"
#include "element/beamintegration/BeamIntegration.h"

// Hinge points and weights given by the user at each end (sums sL, sR); the interior [sL, 1 - sR] is
// integrated by two Gauss points m -/+ h / sqrt(3) of weight h. Sections: hinge I, hinge J, interior x2.
class UserDefinedHingeIntegration : public BeamIntegration {
  public:
    UserDefinedHingeIntegration(int npL, const Vector &ptL, const Vector &wtL, int npR, const Vector &ptR,
                                const Vector &wtR);
    ~UserDefinedHingeIntegration() override;

    void getLocations(int numSections, double L, double *xi) override;
    void getWeights(int numSections, double L, double *wt) override;
    BeamIntegration *getCopy() override;
    int sendSelf(int commitTag, Channel &theChannel) override {
        return theChannel.refuseRecord("beamIntegration", "UserDefinedHingeIntegration", "a rule of given points and weights has no record");
    }
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override { return -1; }
    void Print(TVL_Stream &s, int flag = 0) override;
    int numPoints() const { return ptsL.Size() + ptsR.Size() + 2; }

  private:
    Vector ptsL, wtsL, ptsR, wtsR;
};

#endif
