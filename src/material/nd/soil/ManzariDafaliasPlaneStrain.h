#ifndef ManzariDafaliasPlaneStrain_h
#define ManzariDafaliasPlaneStrain_h

#include "material/nd/soil/ManzariDafalias.h"

// The plane-strain form of ManzariDafalias: (e11, e22, g12) in with e33 = g23 = g31 = 0, the 11, 22,
// 12 parts of stress and tangent out, in class-scope results valid until the next call on any
// object of this class.
class ManzariDafaliasPlaneStrain : public ManzariDafalias {
  public:
    ManzariDafaliasPlaneStrain(int tag, double K0, double spare, double nu, double nK, double pa, double A0, double h0, double cm, double Me, double Mc, double kbe, double kbc, double kde, double kdc, double ec0, double lambda, double pcRef, double m0, double zMax, double cz, double e0, double rho);
    ManzariDafaliasPlaneStrain();

    int setTrialStrain(const Vector &strain, const Vector &rate) override { return setTrialStrain(strain); }
    int setTrialStrain(const Vector &strain) override;
    using NDMaterial::setTrialStrainIncr;
    const Matrix &getTangent() override;
    const Matrix &getInitialTangent() override { return getTangent(); }
    const Vector &getStress() override;
    const Vector &getStrain() override;

    NDMaterial *getCopy() override;
    using ManzariDafalias::getCopy;
    const char *getType() const override { return "PlaneStrain"; }
    int getOrder() const override { return 3; }
};

#endif
