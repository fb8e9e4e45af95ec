#include "material/nd/soil/BoundingCamClay3D.h"

#include "core/StandardStream.h"

BoundingCamClay3D::BoundingCamClay3D(int tag, double C, double bulk, double OCR, double mu_o, double alpha, double lambda, double h, double m, double massDensity)
    : BoundingCamClay(tag, 14008, C, bulk, OCR, mu_o, alpha, lambda, h, m, massDensity) {}

BoundingCamClay3D::BoundingCamClay3D() : BoundingCamClay() {}

int BoundingCamClay3D::setTrialStrain(const Vector &v) {
    if (v.Size() != 6) {
        errorStream << "BoundingCamClay3D::setTrialStrain - strain of size " << v.Size() << ", want 6\n";
        return -1;
    }
    for (int i = 0; i < 6; i++)
        strain(i) = v(i);
    return integrateStress();
}

NDMaterial *BoundingCamClay3D::getCopy() { return new BoundingCamClay3D(*this); }
