#ifndef ImpactMaterial_h
#define ImpactMaterial_h

#include "material/uniaxial/UniaxialMaterial.h"

// Compression-only bilinear contact spring that acts once the (negative) gap has closed.
// Loading moves from the committed point with K1 and is capped by the envelope
//   K1 Delta_y + K2 (eps - gap - Delta_y); unloading moves with K1, bounded by K2 (eps - gap).
class ImpactMaterial : public UniaxialMaterial {
  public:
    // The parser refuses gap >= 0 and Delta_y >= 0 before constructing.
    ImpactMaterial(int tag, double K1, double K2, double Delta_y, double gap);
    ImpactMaterial();  // the empty form the object broker fills with recvSelf

    const char *classTypeName() const override { return "ImpactMaterial"; }

    int setTrialStrain(double strain, double strainRate = 0.0) override;
    double getStrain() override { return trialStrain; }
    double getStress() override { return trialStress; }
    double getTangent() override { return trialTangent; }
    double getInitialTangent() override { return K1; }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    UniaxialMaterial *getCopy() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

  private:
    double K1, K2, Delta_y, gap;
    double strainIncrement;
    double trialStress, trialStrain, trialTangent;
    double commitStrain, commitStress;
};

#endif
