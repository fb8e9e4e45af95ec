/*
 * Declares a wrapper that answers with an inner material's response but stops the calls that would
 * store history. Commit and revert are answered right here with 0, while strains, responses and
 * sensitivities are passed on.
 */
#ifndef PathIndependentMaterial_h
#define PathIndependentMaterial_h

#include "material/uniaxial/UniaxialMaterial.h"

// Never lets its inner material commit, so the inner law is always evaluated from its virgin
// state: the response depends on the current strain only.
class PathIndependentMaterial : public UniaxialMaterial {
  public:
    PathIndependentMaterial(int tag, UniaxialMaterial &material);
    PathIndependentMaterial();
    ~PathIndependentMaterial() override;

    const char *classTypeName() const override { return "PathIndependentMaterial"; }

    int setTrialStrain(double strain, double strainRate = 0.0) override;
    double getStrain() override;
    double getStrainRate() override;
    double getStress() override;
    double getTangent() override;
    double getInitialTangent() override;
    double getDampingTangent() override;

    // Reports success without telling the inner material; forwarding the call would let it build
    // up history and end the path independence.
    int commitState() override { return 0; }
    // With no commit passed on there is no newer state to go back to; the next setTrialStrain
    // replaces the trial.
    int revertToLastCommit() override { return 0; }
    int revertToStart() override;

    UniaxialMaterial *getCopy() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    double getStressSensitivity(int gradNumber, bool conditional) override;
    double getStrainSensitivity(int gradNumber) override;
    double getInitialTangentSensitivity(int gradNumber) override;
    double getAuxSensitivityA(int gradNumber) override;
    double getAuxSensitivityB(int gradNumber) override;
    int commitSensitivity(double strainGradient, int gradNumber, int numGrads) override { return 0; }

  private:
    // Owned copy, deleted by the destructor; null after the empty constructor until recvSelf.
    UniaxialMaterial *theMaterial;
};

#endif
