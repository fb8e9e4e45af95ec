/*
 * Declares the plane-strain form of J2Plasticity, which adds no data and only translates between
 * three-entry vectors and the tensors of the base class. The strain-rate arguments are ignored.
 */
#ifndef J2PlaneStrain_h
#define J2PlaneStrain_h

#include "material/nd/J2Plasticity.h"

// Plane-strain J2: (eps11, eps22, gamma12) with eps33 = 0.
class J2PlaneStrain : public J2Plasticity {
  public:
    J2PlaneStrain(int tag, double K, double G, double sigma0, double sigmaInf, double delta, double H, double eta = 0.0,
        double rho = 0.0);
    J2PlaneStrain();

    // The third entry is engineering shear, twice the tensor value. Stress and tangent are updated
    // within this call, so the getters only read them.
    int setTrialStrain(const Vector &strain) override;
    int setTrialStrain(const Vector &strain, const Vector &rate) override { return setTrialStrain(strain); }
    int setTrialStrainIncr(const Vector &strain) override;
    int setTrialStrainIncr(const Vector &strain, const Vector &rate) override { return setTrialStrainIncr(strain); }
    const Matrix &getTangent() override;
    const Matrix &getInitialTangent() override;
    const Vector &getStress() override;
    const Vector &getStrain() override;
    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    NDMaterial *getCopy() override;
    const char *getType() const override { return "PlaneStrain"; }
    int getOrder() const override { return 3; }
    const char *classTypeName() const override { return "J2PlaneStrain"; }
};

#endif
