#ifndef PlateRebarMaterial_h
#define PlateRebarMaterial_h

#include "core/Vector.h"
#include "material/nd/NDMaterial.h"

class UniaxialMaterial;

// A reinforcing-bar layer in the plate-fiber layout (eps11, eps22, gamma12, gamma23, gamma31): a
// uniaxial law along the direction at `angle` degrees from the 1-axis in the plate plane,
//   eps = t . (eps11, eps22, gamma12),  sigma = sig(eps) t,  D = E t t^T,  t = (c^2, s^2, c s),
// with no transverse shear stiffness. c and s use the factor 0.0174532925 per degree.
class PlateRebarMaterial : public NDMaterial {
  public:
    PlateRebarMaterial(int tag, UniaxialMaterial &material, double angle);
    PlateRebarMaterial();
    ~PlateRebarMaterial() override;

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
    const char *getType() const override { return "PlateRebarMaterial"; }
    int getOrder() const override { return 5; }
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  private:
    const Matrix &fillTangent(double E);
    UniaxialMaterial *material;
    double angle, c, s;
    Vector strain;
};

#endif
