/*
 * Hands out the base class's six-component members as they are, so the stress and strain
 * references point into this object and change with its next trial.
 */
#ifndef BoundingCamClay3D_h
#define BoundingCamClay3D_h

#include "material/nd/soil/BoundingCamClay.h"

// The three-dimensional form of BoundingCamClay: six strain components in, six stresses out.
class BoundingCamClay3D : public BoundingCamClay {
  public:
    BoundingCamClay3D(int tag, double C, double bulk, double OCR, double mu_o, double alpha, double lambda, double h, double m, double massDensity);
    BoundingCamClay3D();

    int setTrialStrain(const Vector &strain, const Vector &rate) override;
    int setTrialStrain(const Vector &strain) override;
    using NDMaterial::setTrialStrainIncr;
    const Matrix &getTangent() override { return stageTangent(); }
    // Not a fixed elastic matrix: it answers the same as getTangent, so after a plastic trial it
    // is that trial's consistent tangent unless the stage has changed since.
    const Matrix &getInitialTangent() override { return stageTangent(); }
    const Vector &getStress() override { return stress; }
    const Vector &getStrain() override { return strain; }

    NDMaterial *getCopy() override;
    using BoundingCamClay::getCopy;
    const char *getType() const override { return "ThreeDimensional"; }
    int getOrder() const override { return 6; }
};

#endif
