#include "material/nd/soil/ManzariDafaliasPlaneStrain.h"

#include "core/StandardStream.h"
#include "material/nd/soil/SoilFormSupport.h"

namespace {
Vector &planeStrainResult() {
    static Vector v(3);
    return v;
}
Vector &planeStressResult() {
    static Vector v(3);
    return v;
}
Matrix &planeTangentResult() {
    static Matrix m(3, 3);
    return m;
}
}  // namespace

ManzariDafaliasPlaneStrain::ManzariDafaliasPlaneStrain(int tag, double K0, double spare, double nu, double nK, double pa, double A0, double h0, double cm, double Me, double Mc, double kbe, double kbc, double kde, double kdc, double ec0, double lambda, double pcRef, double m0, double zMax, double cz, double e0, double rho)
    : ManzariDafalias(tag, 14012, K0, spare, nu, nK, pa, A0, h0, cm, Me, Mc, kbe, kbc, kde, kdc, ec0, lambda, pcRef, m0, zMax, cz, e0, rho) {}

ManzariDafaliasPlaneStrain::ManzariDafaliasPlaneStrain() : ManzariDafalias() {}

int ManzariDafaliasPlaneStrain::setTrialStrain(const Vector &v) {
    if (v.Size() != 3) {
        errorStream << "ManzariDafaliasPlaneStrain::setTrialStrain - strain of size " << v.Size() << ", want 3\n";
        return -1;
    }
    SoilFormSupport::spreadPlaneStrain(v, strain);
    return implicitIntegrate();
}

const Matrix &ManzariDafaliasPlaneStrain::getTangent() {
    SoilFormSupport::planeMatrix(tangent, planeTangentResult());
    return planeTangentResult();
}
const Vector &ManzariDafaliasPlaneStrain::getStress() {
    SoilFormSupport::planeVector(stress, planeStressResult());
    return planeStressResult();
}
const Vector &ManzariDafaliasPlaneStrain::getStrain() {
    SoilFormSupport::planeVector(strain, planeStrainResult());
    return planeStrainResult();
}

NDMaterial *ManzariDafaliasPlaneStrain::getCopy() { return new ManzariDafaliasPlaneStrain(*this); }
