#ifndef ECC01_h
#define ECC01_h

#include "material/uniaxial/UniaxialMaterial.h"

// Engineered cementitious composite (compression negative). Tension: linear to first cracking
// (epst0, sigt0), hardening to (epst1, sigt1), softening to zero at epst2. Compression:
// 5 sigc0 c / (4 + c^5), c = eps/epsc0, to the peak, then sigc0 q^alphaCU to zero at epsc1.
// Unloading follows sr p^alpha to a plastic strain, reloading a line back to the point of the
// largest excursion.
class ECC01 : public UniaxialMaterial {
  public:
    ECC01(int tag, double sigt0, double epst0, double sigt1, double epst1, double epst2, double sigc0,
          double epsc0, double epsc1, double alphaT1, double alphaT2, double alphaC, double alphaCU, double betaT,
          double betaC);
    ECC01();  // the empty form the object broker fills with recvSelf


    int setTrialStrain(double strain, double strainRate = 0.0) override;
    int setTrial(double strain, double &stress, double &tangent, double strainRate = 0.0) override;
    double getStrain() override { return T.strain; }
    double getStress() override { return T.stress; }
    double getTangent() override { return T.tangent; }
    double getInitialTangent() override { return sigc0 / epsc0; }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    UniaxialMaterial *getCopy() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

  private:
    void envelope();
    void branch(double ct, double bt, double fc, double ec);

    double sigt0, epst0, sigt1, epst1, epst2, sigc0, epsc0, epsc1;
    double alphaT1, alphaT2, alphaC, alphaCU, betaT, betaC;

    struct State {
        double minStrain, maxStrain, revStress, revStrain;
        int index;
        double strain, stress, tangent;
    };
    State C, T;
};

#endif
