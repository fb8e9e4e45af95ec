#ifndef HingeBeamIntegration_h
#define HingeBeamIntegration_h

#include "element/beamintegration/BeamIntegration.h"

// Common part of the closed-form plastic-hinge rules: hinge lengths lpI, lpJ at the ends and a
// two-point Gauss-Legendre interior. Parameters "lpI" (1), "lpJ" (2), "lp" (3: both).
class HingeBeamIntegration : public BeamIntegration {
  public:
    HingeBeamIntegration(int classTag, double lpI, double lpJ);
    ~HingeBeamIntegration() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    int setParameter(const char **argv, int argc, Parameter &param) override;
    int updateParameter(int parameterID, Information &info) override;
    int activateParameter(int parameterID) override;
    bool givesSensitivity(int parameterID) override { return parameterID >= 1 && parameterID <= 3; }
    void Print(TVL_Stream &s, int flag = 0) override;
    // Derivatives for the active parameter plus the change of the length: the rules depend on the
    // lengths only through lpI / L and lpJ / L, so d/dL = -(lpI/L) d/dlpI - (lpJ/L) d/dlpJ.
    void getLocationsDeriv(int numSections, double L, double dLdh, double *dptsdh) override;
    void getWeightsDeriv(int numSections, double L, double dLdh, double *dwtsdh) override;

    // Number of points the rule always writes.
    virtual int numPoints() const = 0;
    double getLpI() const { return lpI; }
    double getLpJ() const { return lpJ; }

  protected:
    virtual const char *ruleName() const = 0;
    // Writes the rule's own entries; fills entries past them with location 0 and weight 1.
    void padLocations(int numSections, double *xi) const;
    void padWeights(int numSections, double *wt) const;
    // Adds the derivative table of parameter id (1 lpI, 2 lpJ, 3 both) to d.
    virtual void locationsDerivFor(int id, double L, double *d) const = 0;
    virtual void weightsDerivFor(int id, double L, double *d) const = 0;

    static double g();  // 1/sqrt(3)

    double lpI;
    double lpJ;
    int parameterID;
};

#endif
