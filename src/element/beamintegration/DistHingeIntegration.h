#ifndef DistHingeIntegration_h
#define DistHingeIntegration_h

#include "element/beamintegration/BeamIntegration.h"

// Each hinge region (lpI at end I, lpJ at end J) is sampled by the inner rule scaled into it:
// x = bI x_k and 1 - bJ x_k (b = lp / L), weights bI w_k and bJ w_k; two Gauss points inside.
// Sections: nh hinge-I, nh hinge-J (inner points reversed), interior x2. Parameters lpI, lpJ, lp.
class DistHingeIntegration : public BeamIntegration {
  public:
    DistHingeIntegration(double lpI, double lpJ, BeamIntegration &inner);
    // An empty rule, without an inner rule, that a record fills.
    DistHingeIntegration();
    ~DistHingeIntegration() override;

    void getLocations(int numSections, double L, double *xi) override;
    void getWeights(int numSections, double L, double *wt) override;
    BeamIntegration *getCopy() override;
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    int setParameter(const char **argv, int argc, Parameter &param) override;
    int updateParameter(int parameterID, Information &info) override;
    int activateParameter(int parameterID) override;
    bool givesSensitivity(int parameterID) override { return parameterID >= 1 && parameterID <= 3; }
    void getLocationsDeriv(int numSections, double L, double dLdh, double *dptsdh) override;
    void getWeightsDeriv(int numSections, double L, double dLdh, double *dwtsdh) override;
    void Print(TVL_Stream &s, int flag = 0) override;
    bool hasInner() const { return inner != nullptr; }

  private:
    double lpI, lpJ;
    BeamIntegration *inner;
    int parameterID;
};

#endif
