#ifndef SelfCenteringMaterial_h
#define SelfCenteringMaterial_h

#include "material/uniaxial/UniaxialMaterial.h"

// Flag-shaped hysteresis of a self-centering device: k1 up to the activation stress ActF, k2
// beyond it; unloading stays elastic (k1) across a band of height beta ActF that travels with
// the point, then follows k2 back, so that the response returns to the origin:
//   in the band  sigma = k1 (e - shift),   e = strain - slip,
//   outside      sigma = sigma_band_end + k2 (e - e_band_end).
// Optionally the stress stays at the slip stress beyond SlipDef (the slip grows with the strain)
// and a bearing branch of stiffness rBear k1 starts at BearDef.
class SelfCenteringMaterial : public UniaxialMaterial {
  public:
    SelfCenteringMaterial(int tag, double k1, double k2, double ActF, double beta, double SlipDef = 0.0,
                          double BearDef = 0.0, double rBear = 0.0);
    // The empty form a record is received into.
    SelfCenteringMaterial();

    const char *classTypeName() const override { return "SelfCenteringMaterial"; }

    int setTrialStrain(double strain, double strainRate = 0.0) override;
    double getStrain() override { return T.strain; }
    double getStress() override { return T.stress; }
    double getTangent() override { return T.tangent; }
    double getInitialTangent() override { return k1; }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    UniaxialMaterial *getCopy() override;

    // One Vector of 28: the tag, the seven parameters, the three derived stresses and strains,
    // the committed flag state, the trial strain, stress and tangent, the committed strain, then
    // the committed stress and tangent a trial of no strain change returns.
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

  private:
    struct State {
        double posShift, negShift, slipStrain;
        double posOuter, posInner, posOuterStress, posInnerStress;
        double negOuter, negInner, negOuterStress, negInnerStress;
        double strain, stress, tangent;
    };

    // The activation strain, the slip and bearing stresses, from k1, k2, ActF, SlipDef and BearDef.
    void deriveConstants();
    void loadPositiveSide(double e, double x, double dU);
    void loadNegativeSide(double e, double x, double dU);

    double k1, k2, ActF, beta, rBear, SlipDef, BearDef;
    double uActF, slipStress, bearStress;

    State T, C;
};

#endif
