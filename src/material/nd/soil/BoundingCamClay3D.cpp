/*
 * Takes a full six-component strain into the inherited `strain`, then has the base class integrate
 * it from the committed state; results are read from the base members without conversion.
 */
#include "material/nd/soil/BoundingCamClay3D.h"

#include "core/StandardStream.h"

#include "material/nd/soil/SoilFormSupport.h"

BoundingCamClay3D::BoundingCamClay3D(int tag, double C, double bulk, double OCR, double mu_o, double alpha, double lambda, double h, double m, double massDensity)
    : BoundingCamClay(tag, 14008, C, bulk, OCR, mu_o, alpha, lambda, h, m, massDensity) {}

BoundingCamClay3D::BoundingCamClay3D() : BoundingCamClay() {}

int BoundingCamClay3D::setTrialStrain(const Vector &v, const Vector &) {
    errorStream << "YOU SHOULD NOT SEE THIS: BoundingCamClay::setTrialStrain (const Vector &v, const Vector &r)\n";
    return setTrialStrain(v);
}

int BoundingCamClay3D::setTrialStrain(const Vector &v) {
    // A refused vector returns -1 before any integration, so the stress stays that of the previous
    // trial.
    if (!SoilFormSupport::takeFullStrain(v, strain, "BoundingCamClay3D"))
        return -1;
    return integrateStress();
}

NDMaterial *BoundingCamClay3D::getCopy() { return new BoundingCamClay3D(*this); }
