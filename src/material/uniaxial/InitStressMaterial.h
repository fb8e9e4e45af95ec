#ifndef InitStressMaterial_h
#define InitStressMaterial_h

#include "material/uniaxial/UniaxialMaterial.h"

// Applies to its inner material the initial strain epsInit at which the inner law carries the
// wanted initial stress sigInit: the inner law sees eps + epsInit and is committed at epsInit.
class InitStressMaterial : public UniaxialMaterial {
  public:
    InitStressMaterial(int tag, UniaxialMaterial &material, double sigInit);
    InitStressMaterial();  // the empty form the object broker fills with recvSelf
    ~InitStressMaterial() override;

    const char *classTypeName() const override { return "InitStressMaterial"; }

    // False when the inner law cannot carry sigInit (the search found no strain for it).
    bool foundInitialStrain() const { return found; }
    double getInitialStrain() const { return epsInit; }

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
    void findInitialStrain();
    double stressMismatch(double strain);

    UniaxialMaterial *theMaterial;
    double epsInit;
    double sigInit;
    bool found;
};

#endif
