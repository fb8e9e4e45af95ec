#ifndef Steel02_h
#define Steel02_h

#include "material/uniaxial/UniaxialMaterial.h"

// Menegotto-Pinto steel. Each branch runs from its reversal point (epsR, sigR) towards the
// intersection (epsS0, sigS0) of its elastic line with the hardening asymptote:
//   sigma* = b eps* + (1 - b) eps* / (1 + |eps*|^R)^(1/R),  eps* = (eps - epsR)/(epsS0 - epsR),
//   R = R0 (1 - cR1 xi / (cR2 + xi)),  xi = |(epsRef - epsS0)/epsY|,
// with optional isotropic shifts of the asymptotes (a1..a4) and an initial stress sigInit.
class Steel02 final : public UniaxialMaterial {
  public:
    Steel02(int tag, double fy, double E0, double b, double R0, double cR1, double cR2, double a1, double a2,
            double a3, double a4, double sigInit = 0.0);
    Steel02(int tag, double fy, double E0, double b, double R0, double cR1, double cR2);
    Steel02(int tag, double fy, double E0, double b);
    Steel02();

    const char *classTypeName() const override { return "Steel02"; }

    int setTrialStrain(double strain, double strainRate = 0.0) override;
    int setTrialGroup(UniaxialMaterial *const *group, int n, const double *strain, double *stress,
                      double *tangent) override;
    int commitGroup(UniaxialMaterial *const *group, int n) override;
    double getStrain() override { return eps; }
    double getStress() override { return sig; }
    double getTangent() override { return e; }
    double getInitialTangent() override { return E0; }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    UniaxialMaterial *getCopy() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

  private:
    void setVirgin();

    double Fy, E0, b, R0, cR1, cR2, a1, a2, a3, a4, sigini;

    // committed
    double epsminP, epsmaxP, epsplP, epss0P, sigs0P, epssrP, sigsrP;
    int konP;
    double epsP, sigP, eP;
    // trial
    double epsmin, epsmax, epspl, epss0, sigs0, epsr, sigr;
    int kon;
    double eps, sig, e;
};

#endif
