/*
 * Declares a compression-only law whose whole mechanical state is one trial strain. The constants
 * and that strain fix the stress, so unloading retraces the loading path and no committed copy is
 * held. Callers set the strain first, then read stress and tangent.
 */
#ifndef ENTMaterial_h
#define ENTMaterial_h

#include "material/uniaxial/UniaxialMaterial.h"

// Elastic-no-tension law: sigma = E eps in compression; in tension a E tanh(b eps), which is zero
// for the a = 0 every construction uses.
class ENTMaterial : public UniaxialMaterial {
  public:
    ENTMaterial(int tag, double E, double a = 0.0, double b = 1.0);
    ENTMaterial();

    const char *classTypeName() const override { return "ENTMaterial"; }

    int setTrialStrain(double strain, double strainRate = 0.0) override;
    double getStrain() override { return trialStrain; }
    double getStress() override;
    double getTangent() override;
    double getInitialTangent() override { return E; }

    // Returns success without storing anything, because the response has no history to carry from
    // step to step.
    int commitState() override { return 0; }
    int revertToLastCommit() override { return 0; }
    int revertToStart() override { return 0; }

    UniaxialMaterial *getCopy() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    int setParameter(const char **argv, int argc, Parameter &param) override;
    int updateParameter(int parameterID, Information &info) override;
    int activateParameter(int paramID) override;
    // Must agree with the id that setParameter registers and getStressSensitivity tests.
    bool givesSensitivity(int parameterID) override { return parameterID == 1; }
    double getStressSensitivity(int gradNumber, bool conditional) override;
    int commitSensitivity(double strainGradient, int gradNumber, int numGrads) override { return 0; }

  private:
    double E;
    double trialStrain;
    int parameterID;
    double tensionA;
    double tensionB;
};

#endif
