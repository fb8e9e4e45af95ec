#ifndef LowOrderBeamIntegration_h
#define LowOrderBeamIntegration_h

#include "channel/Channel.h"
#include "core/Vector.h"
#include "element/beamintegration/BeamIntegration.h"

// n points, the first Nc with given weights; the other nf = n - Nc weights solve the moment equations
//   sum_(j >= Nc) x_j^i w_j = 1 / (i + 1) - sum_(j < Nc) x_j^i wc_j,   i < nf.
// Parameters "xf" k (id k), "xc" k (10 + k), "wc" k (20 + k).
class LowOrderBeamIntegration : public BeamIntegration {
  public:
    LowOrderBeamIntegration(int nIP, const Vector &pt, int nc, const Vector &wc);
    ~LowOrderBeamIntegration() override;

    void getLocations(int numSections, double L, double *xi) override;
    void getWeights(int numSections, double L, double *wt) override;
    BeamIntegration *getCopy() override;
    int sendSelf(int commitTag, Channel &theChannel) override {
        return theChannel.refuseRecord("beamIntegration", "LowOrderBeamIntegration", "a rule of given points and weights has no record");
    }
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override { return -1; }
    int setParameter(const char **argv, int argc, Parameter &param) override;
    int updateParameter(int parameterID, Information &info) override;
    int activateParameter(int parameterID) override;
    bool givesSensitivity(int parameterID) override { return parameterID > 0; }
    void getLocationsDeriv(int numSections, double L, double dLdh, double *dptsdh) override;
    void getWeightsDeriv(int numSections, double L, double dLdh, double *dwtsdh) override;
    void Print(TVL_Stream &s, int flag = 0) override;

  private:
    void solveFreeWeights();

    Vector pts;
    Vector wts;
    int Nc;
    int parameterID;
};

#endif
