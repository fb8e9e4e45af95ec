#include "material/nd/soil/DruckerPragerPlaneStrain.h"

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

DruckerPragerPlaneStrain::DruckerPragerPlaneStrain(int tag, double K, double G, double sigma_y, double rho,
                                                   double rho_bar, double Kinf, double Ko, double delta1,
                                                   double delta2, double H, double theta, double massDensity,
                                                   double atm)
    : DruckerPrager(tag, 14003, K, G, sigma_y, rho, rho_bar, Kinf, Ko, delta1, delta2, H, theta, massDensity, atm) {}

DruckerPragerPlaneStrain::DruckerPragerPlaneStrain() : DruckerPrager() {}

int DruckerPragerPlaneStrain::setTrialStrain(const Vector &v) {
    if (v.Size() != 3) {
        errorStream << "DruckerPragerPlaneStrain::setTrialStrain - strain of size " << v.Size() << ", want 3\n";
        return -1;
    }
    SoilFormSupport::spreadPlaneStrain(v, strain);
    return returnMapping();
}

const Matrix &DruckerPragerPlaneStrain::getTangent() {
    SoilFormSupport::planeMatrix(tangent, planeTangentResult());
    return planeTangentResult();
}
// the elastic block, as the three-dimensional form gives
const Matrix &DruckerPragerPlaneStrain::getInitialTangent() {
    SoilFormSupport::planeMatrix(elasticStiffness, planeTangentResult());
    return planeTangentResult();
}
const Vector &DruckerPragerPlaneStrain::getStress() {
    SoilFormSupport::planeVector(stress, planeStressResult());
    return planeStressResult();
}
const Vector &DruckerPragerPlaneStrain::getStrain() {
    SoilFormSupport::planeVector(strain, planeStrainResult());
    return planeStrainResult();
}

NDMaterial *DruckerPragerPlaneStrain::getCopy() { return new DruckerPragerPlaneStrain(*this); }
