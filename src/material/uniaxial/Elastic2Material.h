#ifndef Elastic2Material_h
#define Elastic2Material_h

#include "material/uniaxial/UniaxialMaterial.h"

// Linear elastic law measured from the first strain the material is given:
//   sigma = (1 - zeroE) E (eps - eps_first) + eta deps/dt.
// The capture of eps_first is committed with the first step; reverting before that forgets it.
// zeroE is one process-wide switch that removes the elastic part of every Elastic2Material.
class Elastic2Material : public UniaxialMaterial {
  public:
    Elastic2Material(int tag, double E, double eta = 0.0);
    Elastic2Material();

    static constexpr double unsetStrain = 99999.99;
    static int zeroE;

    int setTrialStrain(double strain, double strainRate = 0.0) override;
    int setTrial(double strain, double &stress, double &tangent, double strainRate = 0.0) override;
    double getStrain() override { return trialStrain; }
    double getStrainRate() override { return trialStrainRate; }
    double getStress() override;
    double getTangent() override { return (1 - zeroE) * E; }
    double getInitialTangent() override { return (1 - zeroE) * E; }
    double getDampingTangent() override { return eta; }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    UniaxialMaterial *getCopy() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    int setParameter(const char **argv, int argc, Parameter &param) override;
    int updateParameter(int parameterID, Information &info) override;

  private:
    void captureInitialStrain(double strain, double strainRate);

    double trialStrain;
    double trialStrainRate;
    double E;
    double eta;
    double initialStrain;           // the zero-stress strain of the trial (unsetStrain before the first call)
    double committedInitialStrain;  // and of the last commit (unsetStrain before the first)
};

#endif
