#ifndef PlateFromPlaneStressMaterial_h
#define PlateFromPlaneStressMaterial_h

#include "core/Vector.h"
#include "material/nd/NDMaterial.h"

// A plane-stress law in the plate-fiber layout: the in-plane components (eps11, eps22, gamma12) go
// to the wrapped "PlaneStress" copy, the transverse shears are elastic with modulus gmod:
//   sigma = (sigma_ps(eps11, eps22, gamma12), gmod gamma23, gmod gamma31),  D = diag(D_ps, gmod, gmod).
class PlateFromPlaneStressMaterial : public NDMaterial {
  public:
    PlateFromPlaneStressMaterial(int tag, NDMaterial &material, double gmod);
    PlateFromPlaneStressMaterial();
    ~PlateFromPlaneStressMaterial() override;

    // false when the given law offered no plane-stress copy of order 3
    bool isValid() const;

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
    NDMaterial *getCopy(const char *type) override { return getCopy(); }
    NDMaterial *getCopy() override;
    const char *getType() const override { return "PlateFromPlaneStress"; }
    int getOrder() const override { return 5; }
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  private:
    const Matrix &fillTangent(const Matrix &inPlane);
    NDMaterial *material;
    double gmod;
    Vector strain;
    Vector inPlaneStrain;  // work
};

#endif
