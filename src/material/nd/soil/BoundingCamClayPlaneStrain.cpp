/*
 * Widens a three-component strain to the six that the base class integrates, and cuts the results
 * down only when they are asked for, so the out-of-plane stress stays in the object's history.
 */
#include "material/nd/soil/BoundingCamClayPlaneStrain.h"

#include "material/nd/soil/SoilFormSupport.h"

using Results = SoilFormSupport::PlaneResults<BoundingCamClayPlaneStrain>;

BoundingCamClayPlaneStrain::BoundingCamClayPlaneStrain(int tag, double C, double bulk, double OCR, double mu_o, double alpha, double lambda, double h, double m, double massDensity)
    : BoundingCamClay(tag, planeStrainClassTag, C, bulk, OCR, mu_o, alpha, lambda, h, m, massDensity) {}

// The tag is passed explicitly because the base's no-argument constructor serves the forms tagged
// 14008.
BoundingCamClayPlaneStrain::BoundingCamClayPlaneStrain() : BoundingCamClay(planeStrainClassTag) {}

int BoundingCamClayPlaneStrain::setTrialStrain(const Vector &v) {
    if (!SoilFormSupport::takePlaneStrain(v, strain, "BoundingCamClayPlaneStrain"))
        return -1;
    return integrateStress();
}

const Matrix &BoundingCamClayPlaneStrain::getTangent() { return Results::tangent(stageTangent()); }
const Vector &BoundingCamClayPlaneStrain::getStress() { return Results::stress(stress); }
const Vector &BoundingCamClayPlaneStrain::getStrain() { return Results::strain(strain); }

// Copies committed and trial state alike, so the new object continues from the same history; the
// caller owns it.
NDMaterial *BoundingCamClayPlaneStrain::getCopy() { return new BoundingCamClayPlaneStrain(*this); }
