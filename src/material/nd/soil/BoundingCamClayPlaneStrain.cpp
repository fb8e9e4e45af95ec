#include "material/nd/soil/BoundingCamClayPlaneStrain.h"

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

BoundingCamClayPlaneStrain::BoundingCamClayPlaneStrain(int tag, double C, double bulk, double OCR, double mu_o, double alpha, double lambda, double h, double m, double massDensity)
    : BoundingCamClay(tag, 14008, C, bulk, OCR, mu_o, alpha, lambda, h, m, massDensity) {}

BoundingCamClayPlaneStrain::BoundingCamClayPlaneStrain() : BoundingCamClay() {}

int BoundingCamClayPlaneStrain::setTrialStrain(const Vector &v) {
    if (v.Size() != 3) {
        errorStream << "BoundingCamClayPlaneStrain::setTrialStrain - strain of size " << v.Size() << ", want 3\n";
        return -1;
    }
    SoilFormSupport::spreadPlaneStrain(v, strain);
    return integrateStress();
}

const Matrix &BoundingCamClayPlaneStrain::getTangent() {
    SoilFormSupport::planeMatrix(tangent, planeTangentResult());
    return planeTangentResult();
}
const Vector &BoundingCamClayPlaneStrain::getStress() {
    SoilFormSupport::planeVector(stress, planeStressResult());
    return planeStressResult();
}
const Vector &BoundingCamClayPlaneStrain::getStrain() {
    SoilFormSupport::planeVector(strain, planeStrainResult());
    return planeStrainResult();
}

NDMaterial *BoundingCamClayPlaneStrain::getCopy() { return new BoundingCamClayPlaneStrain(*this); }
