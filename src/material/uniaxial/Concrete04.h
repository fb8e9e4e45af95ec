#ifndef Concrete04_h
#define Concrete04_h

#include "material/uniaxial/UniaxialMaterial.h"

// Concrete with Popovics' rational compressive curve (compression negative):
//   sigma = fpc n r / (n - 1 + r^n),  r = eps/epsc0,  n = Ec0 / (Ec0 - fpc/epsc0),
// zero stress beyond the crushing strain epscu, degraded straight unloading lines, and an
// optional tension branch: linear to fct, then fct beta^((eps - fct/Ec0)/(etu - fct/Ec0)) up to
// etu, with secant unloading and reloading through the origin.
class Concrete04 : public UniaxialMaterial {
  public:
    Concrete04(int tag, double fpc, double epsc0, double epscu, double Ec0, double fct, double etu,
               double beta = 0.1);
    Concrete04(int tag, double fpc, double epsc0, double epscu, double Ec0);
    Concrete04();

    // Whether Popovics' exponent n = Ec0/(Ec0 - fpc/epsc0) of a modulus above the secant modulus
    // rounds to 1 (a modulus far above it): the curve n r/(n - 1 + r^n) is then 0/0 at r = 0.
    static bool exponentRoundsToOne(double fpc, double epsc0, double Ec0);

    const char *classTypeName() const override { return "Concrete04"; }

    int setTrialStrain(double strain, double strainRate = 0.0) override;
    double getStrain() override { return Tstrain; }
    double getStress() override { return Tstress; }
    double getTangent() override { return Ttangent; }
    double getInitialTangent() override { return Ec0; }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    UniaxialMaterial *getCopy() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

  private:
    void checkSigns() const;
    void compReload();
    void compEnvelope();
    void compUnload();
    void tensEnvelope();

    double fpc, epsc0, epscu, Ec0, fct, etu, beta;

    double CminStrain, CmaxStrain, CUnloadSlope, CendStrain, CcompStrain, Cstrain, Cstress, Ctangent;
    double TminStrain, TmaxStrain, TUnloadSlope, TendStrain, TcompStrain, Tstrain, Tstress, Ttangent;
};

#endif
