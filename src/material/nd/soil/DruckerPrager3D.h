/*
 * Declares the form whose stress and strain are the full six-component vectors of the base, so its
 * getters return them without conversion.
 */
#ifndef DruckerPrager3D_h
#define DruckerPrager3D_h

#include "material/nd/soil/DruckerPrager.h"

// The three-dimensional form of DruckerPrager: six strain components in, six stresses out.
class DruckerPrager3D : public DruckerPrager {
  public:
    DruckerPrager3D(int tag, double K, double G, double sigma_y, double rho, double rho_bar, double Kinf, double Ko,
                    double delta1, double delta2, double H, double theta, double massDensity, double atm = 101.0);
    DruckerPrager3D();

    int setTrialStrain(const Vector &strain, const Vector &rate) override;
    int setTrialStrain(const Vector &strain) override;
    using NDMaterial::setTrialStrainIncr;
    // Goes through stageTangent because the stage may have changed since the last integration.
    const Matrix &getTangent() override { return stageTangent(); }
    // Follows K and G, so it changes when stage 1 scales them or a parameter sets them.
    const Matrix &getInitialTangent() override { return elasticStiffness; }
    const Vector &getStress() override { return stress; }
    const Vector &getStrain() override { return strain; }

    NDMaterial *getCopy() override;
    using DruckerPrager::getCopy;
    const char *getType() const override { return "ThreeDimensional"; }
    int getOrder() const override { return 6; }
};

#endif
