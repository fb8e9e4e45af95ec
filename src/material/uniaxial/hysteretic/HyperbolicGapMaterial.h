#ifndef HyperbolicGapMaterial_h
#define HyperbolicGapMaterial_h

#include "material/uniaxial/UniaxialMaterial.h"

// Compression-only spring with an initial gap (passive resistance behind a wall or abutment):
// no force until the deformation e closes the gap, then the hyperbola (Duncan and Chang 1970)
//   F = delta / (1/Kmax + Rf delta / Fult),  delta = e - gap,  F -> Fult / Rf,
// with unloading and reloading at Kur and no tension.
class HyperbolicGapMaterial : public UniaxialMaterial {
  public:
    // The caller has checked the values (checkParameters); Kmax 0 becomes |Fult| / 0.002.
    HyperbolicGapMaterial(int tag, double Kmax, double Kur, double Rf, double Fult, double gap);
    // The constructor's complaints: a gap that is not negative, a positive Fult, Kmax and Fult
    // both 0 (false, nothing is built); Kmax 0 alone is reported and replaced.
    static bool checkParameters(double Kmax, double Fult, double gap);
    // The empty form a record is received into.
    HyperbolicGapMaterial();

    const char *classTypeName() const override { return "HyperbolicGapMaterial"; }
    int setTrialStrain(double strain, double strainRate = 0.0) override;
    double getStrain() override { return trialStrain; }
    double getStress() override { return trialStress; }
    double getTangent() override { return trialTangent; }
    double getInitialTangent() override { return Kmax; }
    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    UniaxialMaterial *getCopy() override;

    // One Vector of 19: the tag, the committed strain, the five parameters, the committed
    // unloading and zero-force strains, the reserved value, the committed stress and strain, the
    // trial tangent and envelope strain, the committed envelope strain, then the trial unloading
    // and zero-force strains, stress and unloading stress a step reads before it sets them.
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

  private:
    void envelope(double e, double &force, double &tangent) const;
    double Kmax, Kur, Rf, Fult, gap;
    double trialStrain, trialStress, trialTangent, trialEnvStrain, trialUnloadStrain, trialZeroStrain,
        trialUnloadStress;
    double commitStrain, commitStress, commitEnvStrain, commitUnloadStrain, commitZeroStrain, reserved;
};

#endif
