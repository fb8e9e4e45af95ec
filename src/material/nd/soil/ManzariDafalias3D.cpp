#include "material/nd/soil/ManzariDafalias3D.h"

#include "core/StandardStream.h"

ManzariDafalias3D::ManzariDafalias3D(int tag, double K0, double spare, double nu, double nK, double pa, double A0, double h0, double cm, double Me, double Mc, double kbe, double kbc, double kde, double kdc, double ec0, double lambda, double pcRef, double m0, double zMax, double cz, double e0, double rho)
    : ManzariDafalias(tag, 14012, K0, spare, nu, nK, pa, A0, h0, cm, Me, Mc, kbe, kbc, kde, kdc, ec0, lambda, pcRef, m0, zMax, cz, e0, rho) {}

ManzariDafalias3D::ManzariDafalias3D() : ManzariDafalias() {}

int ManzariDafalias3D::setTrialStrain(const Vector &v) {
    if (v.Size() != 6) {
        errorStream << "ManzariDafalias3D::setTrialStrain - strain of size " << v.Size() << ", want 6\n";
        return -1;
    }
    for (int i = 0; i < 6; i++)
        strain(i) = v(i);
    return implicitIntegrate();
}

NDMaterial *ManzariDafalias3D::getCopy() { return new ManzariDafalias3D(*this); }
