/*
 * Widens a three-entry strain to the six components the base class integrates, and cuts stress,
 * strain and tangent down to the plane entries on request.
 */
#include "material/nd/soil/ManzariDafaliasPlaneStrain.h"

#include "material/nd/soil/SoilFormSupport.h"

using Results = SoilFormSupport::PlaneResults<ManzariDafaliasPlaneStrain>;

ManzariDafaliasPlaneStrain::ManzariDafaliasPlaneStrain(int tag, double K0, double spare, double nu, double nK, double pa, double A0, double h0, double cm, double Me, double Mc, double kbe, double kbc, double kde, double kdc, double ec0, double lambda, double pcRef, double m0, double zMax, double cz, double e0, double rho)
    : ManzariDafalias(tag, planeStrainClassTag, K0, spare, nu, nK, pa, A0, h0, cm, Me, Mc, kbe, kbc, kde, kdc, ec0, lambda, pcRef, m0, zMax, cz, e0, rho) {}

// Passes the class tag explicitly, since the base constructor without arguments is the one used by
// the three-dimensional form, tagged 14012.
ManzariDafaliasPlaneStrain::ManzariDafaliasPlaneStrain() : ManzariDafalias(planeStrainClassTag) {}

int ManzariDafaliasPlaneStrain::setTrialStrain(const Vector &v) {
    // The widened strain must be in `strain` first: implicitIntegrate takes no argument and
    // integrates that member.
    if (!SoilFormSupport::takePlaneStrain(v, strain, "ManzariDafaliasPlaneStrain"))
        return -1;
    return implicitIntegrate();
}

// Only the returned results are reduced; the members keep all six components, including the
// out-of-plane normal stress.
const Matrix &ManzariDafaliasPlaneStrain::getTangent() { return Results::tangent(tangent); }
const Vector &ManzariDafaliasPlaneStrain::getStress() { return Results::stress(stress); }
const Vector &ManzariDafaliasPlaneStrain::getStrain() { return Results::strain(strain); }

NDMaterial *ManzariDafaliasPlaneStrain::getCopy() { return new ManzariDafaliasPlaneStrain(*this); }
