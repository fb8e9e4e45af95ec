/*
 * Answers stress and tangent requests for linear isotropic elasticity in a four-component
 * axisymmetric layout. A caller sets or increments the trial strain, then asks for the stress or
 * tangent; E, v, rho and the revision number come from the base class. That number and the state
 * flag below let a caller tell when the constants have changed.
 */
#ifndef ElasticIsotropicAxiSymm_h
#define ElasticIsotropicAxiSymm_h

#include "core/Vector.h"
#include "material/nd/ElasticIsotropicMaterial.h"

// Axisymmetric (eps11, eps22, eps33 hoop, gamma12).
class ElasticIsotropicAxiSymm : public ElasticIsotropicMaterial {
  public:
    ElasticIsotropicAxiSymm(int tag, double E, double v, double rho);
    ElasticIsotropicAxiSymm();

    int setTrialStrain(const Vector &strain) override;
    // The rate is dropped: the response is elastic.
    int setTrialStrain(const Vector &strain, const Vector &rate) override { return setTrialStrain(strain); }
    int setTrialStrainIncr(const Vector &strain) override;
    int setTrialStrainIncr(const Vector &strain, const Vector &rate) override { return setTrialStrainIncr(strain); }
    const Matrix &getTangent() override;
    // D does not depend on the strain, so the initial and current tangents coincide.
    const Matrix &getInitialTangent() override { return getTangent(); }
    // D(E, v) and rho: the same until E, v or rho changes
    long constantsRevision() const override { return revision; }
    // the trial strain is the whole state
    bool stateFollowsStrain() const override { return true; }
    const Vector &getStress() override;
    const Vector &getStrain() override { return strain; }
    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    NDMaterial *getCopy() override;
    const char *getType() const override { return "AxiSymmetric"; }
    int getOrder() const override { return 4; }
    const char *classTypeName() const override { return "ElasticIsotropicMaterial"; }

  private:
    void fill(Matrix &D) const;
    Vector strain;
};

#endif
