#ifndef BoundingCamClayPlaneStrain_h
#define BoundingCamClayPlaneStrain_h

#include "material/nd/soil/BoundingCamClay.h"

// The plane-strain form of BoundingCamClay: (e11, e22, g12) in with e33 = g23 = g31 = 0, the 11, 22,
// 12 parts of stress and tangent out, in class-scope results valid until the next call on any
// object of this class.
class BoundingCamClayPlaneStrain : public BoundingCamClay {
  public:
    BoundingCamClayPlaneStrain(int tag, double C, double bulk, double OCR, double mu_o, double alpha, double lambda, double h, double m, double massDensity);
    BoundingCamClayPlaneStrain();

    int setTrialStrain(const Vector &strain, const Vector &rate) override { return setTrialStrain(strain); }
    int setTrialStrain(const Vector &strain) override;
    using NDMaterial::setTrialStrainIncr;
    const Matrix &getTangent() override;
    const Matrix &getInitialTangent() override { return getTangent(); }
    const Vector &getStress() override;
    const Vector &getStrain() override;

    NDMaterial *getCopy() override;
    using BoundingCamClay::getCopy;
    const char *getType() const override { return "PlaneStrain"; }
    int getOrder() const override { return 3; }
};

#endif
