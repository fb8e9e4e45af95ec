#ifndef InitStrainMaterial_h
#define InitStrainMaterial_h

#include "material/uniaxial/UniaxialMaterial.h"

// Shifts the strain of its inner material by a fixed initial strain: the inner law sees
// eps + epsInit, and is committed at epsInit when built.
class InitStrainMaterial : public UniaxialMaterial {
  public:
    InitStrainMaterial(int tag, UniaxialMaterial &material, double epsInit);
    InitStrainMaterial();  // the empty form the object broker fills with recvSelf
    ~InitStrainMaterial() override;

    const char *classTypeName() const override { return "InitStrainMaterial"; }

    int setTrialStrain(double strain, double strainRate = 0.0) override;
    double getStrain() override;
    double getStrainRate() override;
    double getStress() override;
    double getTangent() override;
    double getInitialTangent() override;
    double getDampingTangent() override;

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    UniaxialMaterial *getCopy() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    int setParameter(const char **argv, int argc, Parameter &param) override;
    int updateParameter(int parameterID, Information &info) override { return 0; }
    int activateParameter(int parameterID) override { return 0; }
    // the wrapped law carries the derivatives
    void auditSensitivity(SensitivityAudit &audit) override;
    double getStressSensitivity(int gradNumber, bool conditional) override;
    double getInitialTangentSensitivity(int gradNumber) override;
    int commitSensitivity(double strainGradient, int gradNumber, int numGrads) override;

  private:
    UniaxialMaterial *theMaterial;
    double epsInit;
};

#endif
