#ifndef Concrete02_h
#define Concrete02_h

#include "material/uniaxial/UniaxialMaterial.h"

// Concrete with linear tension softening (compression negative). Compression: the parabola
// fpc r (2 - r), r = eps/epsc0, a line to (epscu, fpcu), then fpcu; unloading inside the loop
// bounded by the reloading line through (epsMin, sigma_env) with slope Er and half that slope
// through the zero-stress strain x0. Tension from x0: Ec0 up to ft, then softening with -Ets to
// zero; reloading in tension follows the secant to the largest tensile excursion.
class Concrete02 final : public UniaxialMaterial {
  public:
    Concrete02(int tag, double fpc, double epsc0, double fpcu, double epscu, double rat, double ft, double Ets);
    Concrete02();

    const char *classTypeName() const override { return "Concrete02"; }

    int setTrialStrain(double strain, double strainRate = 0.0) override;
    int setTrialGroup(UniaxialMaterial *const *group, int n, const double *strain, double *stress,
                      double *tangent) override;
    int commitGroup(UniaxialMaterial *const *group, int n) override;
    double getStrain() override { return eps; }
    double getStress() override { return sig; }
    double getTangent() override { return e; }
    double getInitialTangent() override { return 2.0 * fc / epsc0; }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    UniaxialMaterial *getCopy() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;
    int getNamedVariable(const char *name, Information &info) override;

  private:
    void Tens_Envlp(double epsc, double &sigc, double &Ect) const;
    void Compr_Envlp(double epsc, double &sigc, double &Ect) const;

    double fc, epsc0, fcu, epscu, rat, ft, Ets;

    double ecminP, deptP, epsP, sigP, eP;  // committed
    double ecmin, dept, eps, sig, e;        // trial
};

#endif
