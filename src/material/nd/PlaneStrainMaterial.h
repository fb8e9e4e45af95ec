#ifndef PlaneStrainMaterial_h
#define PlaneStrainMaterial_h

#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/nd/NDMaterial.h"

// Plane strain from a three-dimensional law: (eps11, eps22, gamma12) with eps33 = gamma23 = gamma31 = 0;
// stresses and tangent are components 0, 1, 3 of the three-dimensional ones.
class PlaneStrainMaterial : public NDMaterial {
  public:
    PlaneStrainMaterial(int tag, NDMaterial &material);
    PlaneStrainMaterial();  // the empty form the broker makes: no wrapped material until recvSelf
    ~PlaneStrainMaterial() override;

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
    const char *getType() const override { return "PlaneStrain"; }
    int getOrder() const override { return 3; }
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  private:
    NDMaterial *theMaterial;
    Vector strain, stress, eps6;
    Matrix tangent;
};

#endif
