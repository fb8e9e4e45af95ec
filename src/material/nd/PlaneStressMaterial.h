#ifndef PlaneStressMaterial_h
#define PlaneStressMaterial_h

#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/nd/NDMaterial.h"

// Plane stress from a three-dimensional law: (eps11, eps22, gamma12) imposed, (eps33, gamma23, gamma31)
// iterated until sigma33 = sigma23 = sigma31 = 0; tangent statically condensed.
// The condensation makes at most 25 passes with a tolerance relative to the stress scale; a
// step that does not converge is reported and refused (-1).
class PlaneStressMaterial : public NDMaterial {
  public:
    PlaneStressMaterial(int tag, NDMaterial &material);
    PlaneStressMaterial();  // the empty form the broker makes: no wrapped material until recvSelf
    ~PlaneStressMaterial() override;

    void Print(TVL_Stream &s, int flag = 0) override;
    double getRho() override;
    int setTrialStrain(const Vector &strain) override;
    int setTrialStrain(const Vector &strain, const Vector &rate) override { return setTrialStrain(strain); }
    const Matrix &getTangent() override;
    const Matrix &getInitialTangent() override;
    const Vector &getStress() override;
    const Vector &getStrain() override { return strain; }
    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    NDMaterial *getCopy(const char *type) override;
    NDMaterial *getCopy() override;
    const char *getType() const override { return "PlaneStress"; }
    int getOrder() const override { return 3; }

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

    // Condensed strains (eps33, gamma23, gamma31) of the trial state.
    double getCondensedStrain(int i) const { return trialCond[i]; }

  private:
    double trialCond[3], commitCond[3];
    NDMaterial *theMaterial;  // three-dimensional law, owned
    Vector strain;
    Vector stress;
    Matrix tangent;
    Vector eps6;
};

#endif
