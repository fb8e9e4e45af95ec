/*
 * Declares a law without memory: two constants and the latest strain and rate determine every
 * answer. The short methods are defined inline and compute on demand, so a new E or eta shows in
 * the next getStress without another trial.
 */
#ifndef ElasticMaterial_h
#define ElasticMaterial_h

#include "material/uniaxial/UniaxialMaterial.h"

// Linear elastic spring with a linear dashpot in parallel: sigma = E eps + eta deps/dt.
class ElasticMaterial : public UniaxialMaterial {
  public:
    ElasticMaterial(int tag, double E, double eta = 0.0);
    ElasticMaterial();

    const char *classTypeName() const override { return "ElasticMaterial"; }

    // Stores the inputs without computing stress; setTrial is the variant that also hands back
    // stress and tangent.
    int setTrialStrain(double strain, double strainRate = 0.0) override {
        trialStrain = strain;
        trialStrainRate = strainRate;
        return 0;
    }
    int setTrial(double strain, double &stress, double &tangent, double strainRate = 0.0) override;
    double getStrain() override { return trialStrain; }
    double getStrainRate() override { return trialStrainRate; }
    // Leaving out the rate in setTrialStrain makes it zero, which drops the dashpot term whatever
    // eta is.
    double getStress() override { return E * trialStrain + eta * trialStrainRate; }
    double getTangent() override { return E; }
    double getInitialTangent() override { return E; }
    double getDampingTangent() override { return eta; }

    // Nothing to commit: the stress follows the trial strain and rate alone (final, so that the
    // answer of keepsCommittedState holds for every elastic law).
    int commitState() final { return 0; }
    // Being final together with commitState, this holds for derived classes too, so none of them
    // can add history through a commit.
    bool keepsCommittedState() const final { return false; }
    int revertToLastCommit() override { return 0; }
    int revertToStart() override;

    UniaxialMaterial *getCopy() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    int setParameter(const char **argv, int argc, Parameter &param) override;
    int updateParameter(int parameterID, Information &info) override;
    int activateParameter(int paramID) override;
    // These ids must match those registered in setParameter and tested in getStressSensitivity.
    bool givesSensitivity(int parameterID) override { return parameterID == 1 || parameterID == 2; }
    double getStressSensitivity(int gradNumber, bool conditional) override;
    // With no history variables, there are no history derivatives to store.
    int commitSensitivity(double strainGradient, int gradNumber, int numGrads) override { return 0; }

  private:
    double trialStrain;
    double trialStrainRate;
    double E;
    double eta;
    int parameterID;
};

#endif
