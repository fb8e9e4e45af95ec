#ifndef UniaxialJ2Plasticity_h
#define UniaxialJ2Plasticity_h

#include "material/uniaxial/UniaxialMaterial.h"

class Matrix;

// Rate-independent J2 plasticity in one dimension with linear isotropic and kinematic hardening,
// closed-form return mapping from the committed state at every trial:
//   f = |E (eps - epsP) - q| - (sigmaY + Hiso alpha),  dGamma = f / (E + Hkin + Hiso).
// Keeps the committed stress and strain sensitivities of every gradient for the recorders.
class UniaxialJ2Plasticity : public UniaxialMaterial {
  public:
    UniaxialJ2Plasticity(int tag, double E, double sigmaY, double Hkin, double Hiso);
    UniaxialJ2Plasticity();  // the empty form the object broker fills with recvSelf
    ~UniaxialJ2Plasticity() override;
    UniaxialJ2Plasticity(const UniaxialJ2Plasticity &) = delete;
    UniaxialJ2Plasticity &operator=(const UniaxialJ2Plasticity &) = delete;

    const char *classTypeName() const override { return "UniaxialJ2Plasticity"; }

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
    // conditional true: the derivative at fixed strain for gradient index gradIndex (counted from
    // 0); conditional false: the recorded stress sensitivity of gradient number gradIndex, counted
    // from 1 as the recorders' "stressSensitivity k" does
    double getStressSensitivity(int gradIndex, bool conditional) override;
    // the recorded strain sensitivity of gradient number gradNumber, counted from 1
    double getStrainSensitivity(int gradNumber) override;
    double getInitialTangentSensitivity(int gradIndex) override;
    int commitSensitivity(double strainGradient, int gradIndex, int numGrads) override;

  private:
    bool hasColumn(int gradIndex) const;

    double E, sigmaY, Hkin, Hiso;

    double CplasticStrain, CbackStress, Calpha, Cstrain, Cstress, Ctangent;
    double TplasticStrain, TbackStress, Talpha, Tstrain, Tstress, Ttangent;

    int parameterID;
    Matrix *SHVs;  // rows: plastic strain, back stress, alpha, stress, strain sensitivities
};

#endif
