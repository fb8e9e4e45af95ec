#ifndef PressureDependentElastic3D_h
#define PressureDependentElastic3D_h

#include "core/Vector.h"
#include "material/nd/ElasticIsotropicMaterial.h"

// Isotropic linear elasticity whose Young's modulus follows the committed confinement:
//   E' = E (max(p_c, p_cut) / p_ref)^expp,   p_c = -(committed mean stress) (compression positive),
// so that a soil column stiffens with depth while each step stays linear.
class PressureDependentElastic3D : public ElasticIsotropicMaterial {
  public:
    PressureDependentElastic3D(int tag, double E, double v, double rho, double expp = 0.6, double prp = 100.0,
                               double pop = 0.5);
    PressureDependentElastic3D();

    const char *classTypeName() const override { return "PressureDependentElastic"; }

    int setTrialStrain(const Vector &strain) override;
    int setTrialStrain(const Vector &strain, const Vector &rate) override { return setTrialStrain(strain); }
    int setTrialStrainIncr(const Vector &strain) override;
    int setTrialStrainIncr(const Vector &strain, const Vector &rate) override { return setTrialStrainIncr(strain); }
    const Matrix &getTangent() override;
    const Matrix &getInitialTangent() override;
    const Vector &getStress() override;
    const Vector &getStrain() override { return epsilon; }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    NDMaterial *getCopy() override;
    NDMaterial *getCopy(const char *type) override;
    const char *getType() const override { return "ThreeDimensional"; }
    int getOrder() const override { return 6; }

    // One Vector: the tag, E, v, expp, prp, pop and the committed mean stress, then rho, the trial
    // and committed strains and the last evaluated mean stress.
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    double getModulusFactor() const;
    double getCommittedMeanStress() const { return committedMeanStress; }

  private:
    void fill(Matrix &D, double factor) const;

    double expp, prp, pop;
    Vector epsilon, committedEpsilon;
    double committedMeanStress, trialMeanStress;
};

#endif
