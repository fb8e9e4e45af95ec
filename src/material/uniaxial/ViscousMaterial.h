#ifndef ViscousMaterial_h
#define ViscousMaterial_h

#include "material/uniaxial/UniaxialMaterial.h"

// Nonlinear dashpot: sigma = C |deps/dt|^Alpha sign(deps/dt), with sign(0) = 0.
// minVel bounds the rate used in the damping tangent so it stays finite at rest for Alpha < 1.
class ViscousMaterial : public UniaxialMaterial {
  public:
    ViscousMaterial(int tag, double C, double Alpha, double minVel = 1.0e-11);
    ViscousMaterial();

    const char *classTypeName() const override { return "ViscousMaterial"; }

    int setTrialStrain(double strain, double strainRate = 0.0) override;
    double getStrain() override { return 0.0; }
    double getStrainRate() override { return trialStrainRate; }
    double getStress() override;
    double getTangent() override { return 0.0; }
    double getInitialTangent() override { return 0.0; }
    double getDampingTangent() override;

    int commitState() override { return 0; }
    int revertToLastCommit() override { return 0; }
    int revertToStart() override;

    UniaxialMaterial *getCopy() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    double getMinVel() const { return minVel; }

  private:
    double trialStrainRate;
    double C;
    double Alpha;
    double minVel;
};

#endif
