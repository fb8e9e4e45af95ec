#ifndef MinMaxMaterial_h
#define MinMaxMaterial_h

#include "material/uniaxial/UniaxialMaterial.h"

// Switches its inner material off for good once the strain reaches minStrain or maxStrain
// (limits exclusive): from the committed failure on, stress 0 and a residual tangent of
// 1e-8 times the inner initial tangent.
class MinMaxMaterial : public UniaxialMaterial {
  public:
    MinMaxMaterial(int tag, UniaxialMaterial &material, double minStrain, double maxStrain);
    MinMaxMaterial();
    ~MinMaxMaterial() override;

    const char *classTypeName() const override { return "MinMaxMaterial"; }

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

  private:
    UniaxialMaterial *theMaterial;
    double minStrain, maxStrain;
    bool Tfailed, Cfailed;
};

#endif
