/*
 * Hands out the base class's trial strain, stress and stiffness as they stand, because the
 * integration already works on the same six components.
 */
#ifndef ManzariDafalias3D_h
#define ManzariDafalias3D_h

#include "material/nd/soil/ManzariDafalias.h"

// The three-dimensional form of ManzariDafalias: six strain components in, six stresses out.
class ManzariDafalias3D : public ManzariDafalias {
  public:
    ManzariDafalias3D(int tag, double K0, double spare, double nu, double nK, double pa, double A0, double h0, double cm, double Me, double Mc, double kbe, double kbc, double kde, double kdc, double ec0, double lambda, double pcRef, double m0, double zMax, double cz, double e0, double rho);
    ManzariDafalias3D();

    int setTrialStrain(const Vector &strain, const Vector &rate) override { return setTrialStrain(strain); }
    int setTrialStrain(const Vector &strain) override;
    using NDMaterial::setTrialStrainIncr;
    // The getters return references to members, so what a caller holds changes with the next trial
    // on this object; copy it to keep it.
    const Matrix &getTangent() override { return tangent; }
    const Matrix &getInitialTangent() override { return tangent; }
    const Vector &getStress() override { return stress; }
    const Vector &getStrain() override { return strain; }

    // Declaring this overload hides the base's getCopy(type), which the using-declaration after it
    // brings back.
    NDMaterial *getCopy() override;
    using ManzariDafalias::getCopy;
    const char *getType() const override { return "ThreeDimensional"; }
    int getOrder() const override { return 6; }
};

#endif
