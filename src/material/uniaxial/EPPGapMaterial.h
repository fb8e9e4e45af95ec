#ifndef EPPGapMaterial_h
#define EPPGapMaterial_h

#include "material/uniaxial/UniaxialMaterial.h"

// One-sided elastic-plastic gap with kinematic hardening: zero stress until the strain passes
// the current gap, then E (eps - gap_current) up to fy, then fy + eta E (eps - gap - fy/E).
// fy >= 0 makes a tension gap, fy < 0 a compression gap. With damage the gap opened by yielding
// stays open; without it the gap closes to wherever the material is pushed back.
class EPPGapMaterial : public UniaxialMaterial {
  public:
    // The parser refuses E = fy = 0 before constructing (the law is meaningless then).
    EPPGapMaterial(int tag, double E, double fy, double gap, double eta, int damage = 0);
    EPPGapMaterial();

    const char *classTypeName() const override { return "EPPGapMaterial"; }

    int setTrialStrain(double strain, double strainRate = 0.0) override;
    double getStrain() override { return trialStrain; }
    double getStress() override { return trialStress; }
    double getTangent() override { return trialTangent; }
    double getInitialTangent() override;

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    UniaxialMaterial *getCopy() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

  private:
    double commitStrain;
    double trialStrain;
    double E;
    double fy;
    double gap;
    double eta;
    double maxElasticYieldStrain;
    double minElasticYieldStrain;
    int damage;
    double trialStress, trialTangent;
};

#endif
