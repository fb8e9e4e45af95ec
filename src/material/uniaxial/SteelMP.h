#ifndef SteelMP_h
#define SteelMP_h

#include "material/uniaxial/UniaxialMaterial.h"

class Matrix;

// Menegotto-Pinto steel with an additive degradation of the transition,
//   R = R0 - cR1 xi / (cR2 + xi),
// and isotropic hardening as a stress shift fy a1 (emax/epsY - a2) >= 0 of the asymptotes.
// Direct-differentiation sensitivity with respect to fy, E0 and b, with nine history
// derivatives per gradient, evaluated by carrying derivatives through the trial update.
class SteelMP : public UniaxialMaterial {
  public:
    SteelMP(int tag, double fy, double E0, double b, double R0 = 20.0, double cR1 = 18.5, double cR2 = 0.15,
            double a1 = 0.0, double a2 = 0.0);
    SteelMP();  // the empty form the object broker fills with recvSelf
    ~SteelMP() override;
    SteelMP(const SteelMP &) = delete;
    SteelMP &operator=(const SteelMP &) = delete;

    int setTrialStrain(double strain, double strainRate = 0.0) override;
    int setTrial(double strain, double &stress, double &tangent, double strainRate = 0.0) override;
    double getStrain() override { return T.strain; }
    double getStress() override { return T.stress; }
    double getTangent() override { return T.tangent; }
    double getInitialTangent() override { return E0; }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    UniaxialMaterial *getCopy() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    int setParameter(const char **argv, int argc, Parameter &param) override;
    int updateParameter(int parameterID, Information &info) override;
    int activateParameter(int parameterID) override;
    bool givesSensitivity(int parameterID) override { return parameterID >= 1 && parameterID <= 3; }
    double getStressSensitivity(int gradIndex, bool conditional) override;
    double getStrainSensitivity(int gradIndex) override;
    double getInitialTangentSensitivity(int gradIndex) override;
    int commitSensitivity(double strainGradient, int gradIndex, int numGrads) override;

    template <class S> struct State {
        S epsMin, epsMax;
        int branch;
        S epsS0, sigS0, epsR, sigR, epsRef, strain, stress, tangent;
    };

  private:
    bool readColumn(int gradIndex, double h[9]) const;

    double fy, E0, b, R0, cR1, cR2, a1, a2;
    State<double> C, T;
    int parameterID;
    Matrix *SHVs;  // rows: strain, stress, epsMin, epsMax, epsRef, epsS0, sigS0, epsR, sigR
};

#endif
