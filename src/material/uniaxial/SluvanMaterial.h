#ifndef SluvanMaterial_h
#define SluvanMaterial_h

#include "material/uniaxial/UniaxialMaterial.h"

// Base of the Sluvan family of routine materials: a parameter array and a history array
// (committed half, then trial half) handed to the numerical routine of the class tag. Each trial
// update starts from the committed history and writes only the trial half.
class SluvanMaterial : public UniaxialMaterial {
  public:
    SluvanMaterial(int tag, int classTag, int historyCount, int parameterCount, double dampingFactor);
    ~SluvanMaterial() override;

    // True for the class tags whose routine is part of the program.
    static bool routineAvailable(int classTag);

    int setTrialStrain(double strain, double strainRate = 0.0) override;
    int setTrial(double strain, double &stress, double &tangent, double strainRate = 0.0) override;
    double getStrain() override { return trialStrain; }
    double getStrainRate() override { return trialStrainRate; }
    double getStress() override { return trialStress; }
    double getTangent() override { return trialTangent; }
    double getInitialTangent() override { return initialTangent; }
    double getDampingTangent() override { return dampingFactor * commitTangent; }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    UniaxialMaterial *getCopy() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

  protected:
    // Completes construction: one routine call at zero strain with the parameters in place, whose
    // tangent becomes the initial and the trial tangent.
    void initialise();
    int invokeSubroutine();

    double *parameters;
    double *history;
    int parameterCount;
    int historyCount;
    double commitStrain, commitStress, commitTangent;
    double dampingFactor;
    double initialTangent;
    double trialStrain, trialStrainRate, trialStress, trialTangent;
};

#endif
