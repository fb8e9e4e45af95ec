#ifndef PlasticDamageMaterial_h
#define PlasticDamageMaterial_h

#include "material/uniaxial/KalvexMaterial.h"

// Uniaxial plastic-damage concrete with separate tensile and compressive damage (Lee and
// Fenves 1998 strength functions): effective stress sigma_bar = Ec (eps - eps_p), nominal stress
// (1 - D) sigma_bar, D = 1 - (1 - dc)(1 - s dt), a crack rule in tension past ktcr, and a viscous
// averaging of plastic strain and damage (eta1 = relax/(relax + 1)). The fracture energies
// Gf and Gc are per unit characteristic length (1.0).
class PlasticDamageMaterial : public KalvexMaterial {
  public:
    PlasticDamageMaterial(int tag, double Ec, double Gf, double Gc, double ft, double fcy, double fc,
                          double ktcr, double relax);
    PlasticDamageMaterial();  // the empty form the object broker fills with recvSelf

    // True when fc and fcy give a well-defined compressive strength curve (fc/fcy > 1).
    static bool validCompressionParameters(double fcy, double fc);

    double getInitialTangent() override { return parameters[0]; }
    UniaxialMaterial *getCopy() override;

    // Returns -1 (trial refused, state unchanged) when the return mapping does not converge
    // or reloading meets a negative yield ratio.
    int invokeSubroutine(int request) override;

  protected:
    // The history and state finite; Ec, Ft, Fc and ft_max positive, fcy negative with fc/fcy > 1,
    // relax not negative.
    bool storedValuesAccepted(const Vector &data, int tag) const override;
};

// One state update of the plastic-damage law: reads the committed history, writes the trial
// history, stress and tangent. Returns 0, or -1 when the update cannot be completed.
int plasticDamageStep(const double *parameters, const double *committedHistory, double *trialHistory,
                      double committedStrain, double strainIncrement, double *stress, double *tangent);

#endif
