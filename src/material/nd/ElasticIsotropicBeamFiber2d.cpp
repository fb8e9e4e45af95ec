/*
 * Evaluates an elastic fiber in two components, axial strain and one shear, with no coupling
 * between them. Setting the trial strain only stores it; stress, tangent and the derivative by E
 * are worked out when asked for. The file-local matrix and vector hold the results for all objects
 * of this class, so a returned reference shows the latest call's values, whichever object made it.
 */
#include "material/nd/ElasticIsotropicBeamFiber2d.h"

#include <cstring>

#include "core/Matrix.h"
#include "domain/Information.h"
#include "domain/Parameter.h"

static Matrix &resultTangent() {
    static Matrix D(2, 2);
    return D;
}
static Vector &resultStress() {
    static Vector s(2);
    return s;
}

ElasticIsotropicBeamFiber2d::ElasticIsotropicBeamFiber2d(int tag, double E, double v, double rho)
    : ElasticIsotropicMaterial(tag, 18, E, v, rho), strain(2), parameterID(0) {}

ElasticIsotropicBeamFiber2d::ElasticIsotropicBeamFiber2d() : ElasticIsotropicMaterial(0, 18, 0.0, 0.0, 0.0), strain(2), parameterID(0) {}

// For E = 240 and v = 0.2, G = 0.5 * 240 / 1.2 = 100, so the diagonal is (240, 100); the
// off-diagonal entries are not written here.
void ElasticIsotropicBeamFiber2d::fill(Matrix &D) const {
    double G = 0.5 * E / (1.0 + v);
    D(0, 0) = E;
    D(1, 1) = G;
}

int ElasticIsotropicBeamFiber2d::setTrialStrain(const Vector &e) {
    for (int i = 0; i < 2; i++)
        strain(i) = e(i);
    return 0;
}

int ElasticIsotropicBeamFiber2d::setTrialStrainIncr(const Vector &de) {
    for (int i = 0; i < 2; i++)
        strain(i) += de(i);
    return 0;
}

const Matrix &ElasticIsotropicBeamFiber2d::getTangent() {
    Matrix &D = resultTangent();
    fill(D);
    return D;
}

const Vector &ElasticIsotropicBeamFiber2d::getStress() {
    Matrix &D = resultTangent();
    fill(D);
    Vector &s = resultStress();
    s.addMatrixVector(0.0, D, strain, 1.0);
    return s;
}

// No committed copy exists, as the stress depends on the trial strain alone.
int ElasticIsotropicBeamFiber2d::commitState() {
    return 0;
}

int ElasticIsotropicBeamFiber2d::revertToLastCommit() {
    return 0;
}

int ElasticIsotropicBeamFiber2d::revertToStart() {
    strain.Zero();
    return 0;
}

NDMaterial *ElasticIsotropicBeamFiber2d::getCopy() {
    ElasticIsotropicBeamFiber2d *c = new ElasticIsotropicBeamFiber2d(getTag(), E, v, rho);
    return c;
}

int ElasticIsotropicBeamFiber2d::setParameter(const char **argv, int argc, Parameter &param) {
    // The argc test comes first so that argv[0] is not read from an empty list.
    if (argc >= 1 && strcmp(argv[0], "E") == 0)
        return param.addTarget(1, this);
    return -1;
}

int ElasticIsotropicBeamFiber2d::updateParameter(int id, Information &info) {
    if (id == 1)
        E = info.getDouble();
    return 0;
}

int ElasticIsotropicBeamFiber2d::activateParameter(int id) {
    parameterID = id;
    return 0;
}

// d(sigma)/dE: the axial stress is E eps11, the shears G gamma with dG/dE = 1/(2(1+v)).
const Vector &ElasticIsotropicBeamFiber2d::getStressSensitivity(int, bool) {
    Vector &s = resultStress();
    s.Zero();
    if (parameterID == 1) {
        s(0) = strain(0);
        s(1) = 0.5 / (1.0 + v) * strain(1);
    }
    return s;
}
