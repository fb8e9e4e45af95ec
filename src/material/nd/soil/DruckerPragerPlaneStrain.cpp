/*
 * Runs the base class's Drucker-Prager return mapping under plane strain: setTrialStrain fills the
 * base's strain and calls returnMapping, and the getters then pass the base's strain, stress and
 * stiffness through Results, which gives them back in plane form.
 */
#include "material/nd/soil/DruckerPragerPlaneStrain.h"

#include "material/nd/soil/SoilFormSupport.h"

using Results = SoilFormSupport::PlaneResults<DruckerPragerPlaneStrain>;

DruckerPragerPlaneStrain::DruckerPragerPlaneStrain(int tag, double K, double G, double sigma_y, double rho,
                                                   double rho_bar, double Kinf, double Ko, double delta1,
                                                   double delta2, double H, double theta, double massDensity,
                                                   double atm)
    : DruckerPrager(tag, planeStrainClassTag, K, G, sigma_y, rho, rho_bar, Kinf, Ko, delta1, delta2, H, theta, massDensity, atm) {}

DruckerPragerPlaneStrain::DruckerPragerPlaneStrain() : DruckerPrager(planeStrainClassTag) {}

// A vector that takePlaneStrain refuses gives -1 before returnMapping runs, so stress is not
// updated for it. Otherwise the result of returnMapping is handed on to the caller.
int DruckerPragerPlaneStrain::setTrialStrain(const Vector &v) {
    if (!SoilFormSupport::takePlaneStrain(v, strain, "DruckerPragerPlaneStrain"))
        return -1;
    return returnMapping();
}

const Matrix &DruckerPragerPlaneStrain::getTangent() { return Results::tangent(stageTangent()); }
// the elastic block, as the three-dimensional form gives
const Matrix &DruckerPragerPlaneStrain::getInitialTangent() { return Results::tangent(elasticStiffness); }
const Vector &DruckerPragerPlaneStrain::getStress() { return Results::stress(stress); }
const Vector &DruckerPragerPlaneStrain::getStrain() { return Results::strain(strain); }

NDMaterial *DruckerPragerPlaneStrain::getCopy() { return new DruckerPragerPlaneStrain(*this); }
