/*
 * Models an elastic fiber whose one axial and two shear components respond independently. The
 * caller sets a trial strain, reads stress and tangent from it, and can activate E to get the
 * stress derivative. E, v, rho, printing and the record exchange are inherited from the general
 * material.
 */
#ifndef ElasticIsotropicBeamFiber_h
#define ElasticIsotropicBeamFiber_h

#include "core/Vector.h"
#include "material/nd/ElasticIsotropicMaterial.h"

// Beam fiber (eps11, gamma12, gamma31): diag(E, G, G), no transverse coupling.
class ElasticIsotropicBeamFiber : public ElasticIsotropicMaterial {
  public:
    ElasticIsotropicBeamFiber(int tag, double E, double v, double rho);
    ElasticIsotropicBeamFiber();

    int setTrialStrain(const Vector &strain) override;
    int setTrialStrain(const Vector &strain, const Vector &rate) override { return setTrialStrain(strain); }
    int setTrialStrainIncr(const Vector &strain) override;
    int setTrialStrainIncr(const Vector &strain, const Vector &rate) override { return setTrialStrainIncr(strain); }
    const Matrix &getTangent() override;
    const Matrix &getInitialTangent() override { return getTangent(); }
    const Vector &getStress() override;
    const Vector &getStrain() override { return strain; }
    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    NDMaterial *getCopy() override;
    const char *getType() const override { return "BeamFiber"; }
    int getOrder() const override { return 3; }
    const char *classTypeName() const override { return "ElasticIsotropicMaterial"; }
    int setParameter(const char **argv, int argc, Parameter &param) override;
    int updateParameter(int parameterID, Information &info) override;
    int activateParameter(int parameterID) override;
    const Vector &getStressSensitivity(int gradIndex, bool conditional) override;
    // Only E (id 1) has a derivative here, matching the one name setParameter accepts.
    bool givesSensitivity(int parameterID) override { return parameterID == 1; }

  private:
    void fill(Matrix &D) const;
    Vector strain;

    // Set by activateParameter and read by getStressSensitivity; the base's activeParameter is not
    // touched by this override.
    int parameterID;
};

#endif
