#ifndef ElasticIsotropicThreeDimensional_h
#define ElasticIsotropicThreeDimensional_h

#include "core/Vector.h"
#include "material/nd/ElasticIsotropicMaterial.h"

// Three-dimensional isotropic elasticity.
class ElasticIsotropicThreeDimensional : public ElasticIsotropicMaterial {
  public:
    ElasticIsotropicThreeDimensional(int tag, double E, double v, double rho);
    ElasticIsotropicThreeDimensional();

    int setTrialStrain(const Vector &strain) override;
    int setTrialStrain(const Vector &strain, const Vector &rate) override { return setTrialStrain(strain); }
    int setTrialStrainIncr(const Vector &strain) override;
    int setTrialStrainIncr(const Vector &strain, const Vector &rate) override { return setTrialStrainIncr(strain); }
    const Matrix &getTangent() override;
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
    // d(sigma)/d(theta) at the trial strain for the active constant (E or v), the strain held fixed.
    const Vector &getStressSensitivity(int gradIndex, bool conditional) override;
    // E and nu; the density enters no derivative of these elements
    bool givesSensitivity(int parameterID) override { return parameterID == 1 || parameterID == 2; }
    const char *getType() const override { return "ThreeDimensional"; }
    int getOrder() const override { return 6; }
    const char *classTypeName() const override { return "ElasticIsotropicThreeDimensional"; }
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  private:
    void fill(Matrix &D) const;
    Vector strain;
    Vector committedStrain;
};

#endif
