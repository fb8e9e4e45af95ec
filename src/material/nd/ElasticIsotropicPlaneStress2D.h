#ifndef ElasticIsotropicPlaneStress2D_h
#define ElasticIsotropicPlaneStress2D_h

#include "core/Vector.h"
#include "material/nd/ElasticIsotropicMaterial.h"

// Plane stress: E/(1-v^2) [1, v, 0; v, 1, 0; 0, 0, (1-v)/2].
class ElasticIsotropicPlaneStress2D : public ElasticIsotropicMaterial {
  public:
    ElasticIsotropicPlaneStress2D(int tag, double E, double v, double rho);
    ElasticIsotropicPlaneStress2D();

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
    const char *getType() const override { return "PlaneStress"; }
    int getOrder() const override { return 3; }
    const char *classTypeName() const override { return "ElasticIsotropicPlaneStress2D"; }
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  private:
    void fill(Matrix &D) const;
    Vector strain;
    Vector committedStrain;
};

#endif
