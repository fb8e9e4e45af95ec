#ifndef Maxwell_h
#define Maxwell_h

#include "material/uniaxial/UniaxialMaterial.h"

// Spring K and nonlinear dashpot C in series (Maxwell element), advanced over one step dt in
// closed form: with h = exp(-dt K L^Alpha / C),
//   sigma_{n+1} = h sigma_n + (1 + h) K/2 (eps_{n+1} - eps_n).
// dt is the time increment of the current step.
class Maxwell : public UniaxialMaterial {
  public:
    Maxwell(int tag, double K, double C, double Alpha, double Length);
    Maxwell();  // the empty form the object broker fills with recvSelf

    const char *classTypeName() const override { return "Maxwell"; }

    int setTrialStrain(double strain, double strainRate = 0.0) override;
    double getStrain() override { return trialStrain; }
    double getStress() override { return trialStress; }
    double getTangent() override { return K; }
    double getInitialTangent() override { return K; }
    double getDampingTangent() override;

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    UniaxialMaterial *getCopy() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

  private:
    double K, C, Alpha, Length;
    double trialStrain, trialStress, trialTangent;
    double commitStrain, commitStress, commitTangent;
};

#endif
