#ifndef ElasticBilin_h
#define ElasticBilin_h

#include "material/uniaxial/UniaxialMaterial.h"

// Bilinear elastic law, separately on each side of zero: slope E1 up to eps2, then E2.
class ElasticBilin : public UniaxialMaterial {
  public:
    ElasticBilin(int tag, double E1, double E2, double eps2);
    ElasticBilin();  // the empty form the object broker fills with recvSelf
    ElasticBilin(int tag, double E1P, double E2P, double eps2P, double E1N, double E2N, double eps2N);

    const char *classTypeName() const override { return "ElasticBilin"; }

    int setTrialStrain(double strain, double strainRate = 0.0) override;
    double getStrain() override { return trialStrain; }
    double getStress() override { return trialStress; }
    double getTangent() override { return trialTangent; }
    double getInitialTangent() override { return E1P; }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    UniaxialMaterial *getCopy() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

  private:
    double E1P, E1N, E2P, E2N, eps2P, eps2N;
    double trialStrain, trialStress, trialTangent;
    double commitStrain;
};

#endif
