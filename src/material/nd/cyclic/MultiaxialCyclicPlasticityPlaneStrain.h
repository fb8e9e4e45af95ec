#ifndef MultiaxialCyclicPlasticityPlaneStrain_h
#define MultiaxialCyclicPlasticityPlaneStrain_h

#include "material/nd/cyclic/MultiaxialCyclicPlasticity.h"

// The multiaxial cyclic plasticity model in the "PlaneStrain2D" layout: components 11, 22, 12 (the 33 strain stays zero),
// shear strains as shear angles, shear stresses as tensor components.
class MultiaxialCyclicPlasticityPlaneStrain : public MultiaxialCyclicPlasticity {
  public:
    MultiaxialCyclicPlasticityPlaneStrain(int tag, double rho, double K, double G, double Su, double Ho, double h, double m, double beta,
         double KCoeff, double eta = 0.0);
    MultiaxialCyclicPlasticityPlaneStrain();

    int setTrialStrain(const Vector &strain) override;
    int setTrialStrain(const Vector &strain, const Vector &rate) override { return setTrialStrain(strain); }
    // adds the increment to the current trial strain
    int setTrialStrainIncr(const Vector &increment) override;
    int setTrialStrainIncr(const Vector &increment, const Vector &rate) override { return setTrialStrainIncr(increment); }
    const Matrix &getTangent() override;
    const Matrix &getInitialTangent() override;
    const Vector &getStress() override;
    const Vector &getStrain() override;
    NDMaterial *getCopy() override;
    NDMaterial *getCopy(const char *type) override { return MultiaxialCyclicPlasticity::getCopy(type); }
    const char *getType() const override { return "PlaneStrain2D"; }
    int getOrder() const override { return 3; }
    const char *classTypeName() const override { return "MultiaxialCyclicPlasticityPlaneStrain"; }
    void indexMap(int component, int &i, int &j) const override;
};

#endif
