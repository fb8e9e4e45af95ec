#ifndef HardeningMaterial_h
#define HardeningMaterial_h

#include "material/uniaxial/UniaxialMaterial.h"

class Matrix;

// Rate-independent plasticity with linear isotropic (Hiso) and kinematic (Hkin) hardening and an
// optional overstress viscosity eta/dt, by closed-form return mapping:
//   f = |E (eps - epsP) - q| - (sigmaY + Hiso alpha),  dGamma = f / (E + Hiso + Hkin + eta/dt).
// Direct-differentiation sensitivity with respect to sigmaY, E, Hkin and Hiso.
class HardeningMaterial : public UniaxialMaterial {
  public:
    HardeningMaterial(int tag, double E, double sigmaY, double Hiso, double Hkin, double eta = 0.0);
    HardeningMaterial();
    ~HardeningMaterial() override;
    HardeningMaterial(const HardeningMaterial &) = delete;
    HardeningMaterial &operator=(const HardeningMaterial &) = delete;

    const char *classTypeName() const override { return "HardeningMaterial"; }

    int setTrialStrain(double strain, double strainRate = 0.0) override;
    double getStrain() override { return Tstrain; }
    double getStress() override { return Tstress; }
    double getTangent() override { return Ttangent; }
    double getInitialTangent() override { return E; }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    UniaxialMaterial *getCopy() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    int setParameter(const char **argv, int argc, Parameter &param) override;
    int updateParameter(int parameterID, Information &info) override;
    int activateParameter(int parameterID) override;
    bool givesSensitivity(int parameterID) override { return parameterID >= 1 && parameterID <= 4; }
    double getStressSensitivity(int gradIndex, bool conditional) override;
    double getInitialTangentSensitivity(int gradIndex) override;
    int commitSensitivity(double strainGradient, int gradIndex, int numGrads) override;

  private:
    double E, sigmaY, Hiso, Hkin, eta;

    double CplasticStrain, CbackStress, Chardening;
    double TplasticStrain, TbackStress, Thardening;
    double Tstrain, Tstress, Ttangent;
    double Cstrain, Cstress, Ctangent;  // kept so that a revert restores the committed response

    int parameterID;
    Matrix *SHVs;  // rows: plastic strain, back stress, alpha sensitivities
};

#endif
