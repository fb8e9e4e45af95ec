/*
 * Declares the full three-dimensional variant of the J2 law. It adds no data of its own: the state
 * is in J2Plasticity, and so are the sendSelf and recvSelf it uses.
 */
#ifndef J2ThreeDimensional_h
#define J2ThreeDimensional_h

#include "material/nd/J2Plasticity.h"

// Three-dimensional J2: all six strain components.
class J2ThreeDimensional : public J2Plasticity {
  public:
    J2ThreeDimensional(int tag, double K, double G, double sigma0, double sigmaInf, double delta, double H, double eta = 0.0,
        double rho = 0.0);
    J2ThreeDimensional();

    int setTrialStrain(const Vector &strain) override;
    // The rate is dropped here, as viscosity takes its time increment from the analysis.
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
    const char *getType() const override { return "ThreeDimensional"; }
    // NDMaterial::getCopy(type) accepts a solid for its reductions only if this is 6.
    int getOrder() const override { return 6; }
    const char *classTypeName() const override { return "J2ThreeDimensional"; }
};

#endif
