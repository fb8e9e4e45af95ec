#ifndef RegularizedHingeIntegration_h
#define RegularizedHingeIntegration_h

#include "element/beamintegration/BeamIntegration.h"

// Inner rule over the whole member with the end points weighted by the hinge lengths lpI/L, lpJ/L,
// regularization points at epsI and L - epsJ carrying the rest of the end weights, and the interior
// weights solved again so that the rule stays exact for the moments the interior points can fit.
// Order of the N entries: inner point 0, regularization I, regularization J, last inner point, inner
// points 1 .. N-4 (the parser supplies the sections in this order: I, I, J, J, interior ...).
// Parameters lpI (1), lpJ (2), lp (3), zetaI (4), zetaJ (5), zeta (6).
class RegularizedHingeIntegration : public BeamIntegration {
  public:
    RegularizedHingeIntegration(BeamIntegration &inner, double lpI, double lpJ, double epsI, double epsJ);
    // An empty rule, without an inner rule, that a record fills.
    RegularizedHingeIntegration();
    ~RegularizedHingeIntegration() override;

    void getLocations(int numSections, double L, double *xi) override;
    void getWeights(int numSections, double L, double *wt) override;
    BeamIntegration *getCopy() override;
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    int setParameter(const char **argv, int argc, Parameter &param) override;
    int updateParameter(int parameterID, Information &info) override;
    int activateParameter(int parameterID) override;
    bool givesSensitivity(int parameterID) override { return parameterID >= 1 && parameterID <= 6; }
    // the length change of the locations and weights is not formed
    bool differentiatesLength() const override { return false; }
    void getLocationsDeriv(int numSections, double L, double dLdh, double *dptsdh) override;
    void getWeightsDeriv(int numSections, double L, double dLdh, double *dwtsdh) override;
    void Print(TVL_Stream &s, int flag = 0) override;
    bool hasInner() const { return inner != nullptr; }

  private:
    double lpI, lpJ, epsI, epsJ;
    BeamIntegration *inner;
    int parameterID;
};

#endif
