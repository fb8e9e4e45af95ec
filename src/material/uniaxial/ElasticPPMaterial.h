#ifndef ElasticPPMaterial_h
#define ElasticPPMaterial_h

#include "material/uniaxial/UniaxialMaterial.h"

// Elastic-perfectly-plastic law: sigma = E (eps - eps0 - eps_p), fyn <= sigma <= fyp.
// The plastic strain moves only at commit, by the amount that returns the committed stress to
// the yield stress.
class ElasticPPMaterial : public UniaxialMaterial {
  public:
    ElasticPPMaterial(int tag, double E, double eyp);
    ElasticPPMaterial(int tag, double E, double eyp, double eyn, double ezero);
    ElasticPPMaterial();

    const char *classTypeName() const override { return "ElasticPPMaterial"; }

    int setTrialStrain(double strain, double strainRate = 0.0) override;
    double getStrain() override { return trialStrain; }
    double getStress() override { return trialStress; }
    double getTangent() override { return trialTangent; }
    double getInitialTangent() override { return E; }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    UniaxialMaterial *getCopy() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    double getPlasticStrain() const { return ep; }

  private:
    double fyp, fyn;
    double ezero;
    double E;
    double ep;
    double trialStrain, trialStress, trialTangent;
    double commitStrain, commitStress, commitTangent;
};

#endif
