#ifndef DruckerPragerPlaneStrain_h
#define DruckerPragerPlaneStrain_h

#include "material/nd/soil/DruckerPrager.h"

// The plane-strain form of DruckerPrager: (e11, e22, g12) in with e33 = g23 = g31 = 0, the 11, 22,
// 12 parts of stress and tangent out, in class-scope results valid until the next call on any
// object of this class.
class DruckerPragerPlaneStrain : public DruckerPrager {
  public:
    DruckerPragerPlaneStrain(int tag, double K, double G, double sigma_y, double rho, double rho_bar, double Kinf,
                             double Ko, double delta1, double delta2, double H, double theta, double massDensity,
                             double atm = 101.0);
    DruckerPragerPlaneStrain();

    int setTrialStrain(const Vector &strain, const Vector &rate) override { return setTrialStrain(strain); }
    int setTrialStrain(const Vector &strain) override;
    using NDMaterial::setTrialStrainIncr;
    const Matrix &getTangent() override;
    const Matrix &getInitialTangent() override;
    const Vector &getStress() override;
    const Vector &getStrain() override;

    NDMaterial *getCopy() override;
    using DruckerPrager::getCopy;
    const char *getType() const override { return "PlaneStrain"; }
    int getOrder() const override { return 3; }
};

#endif
