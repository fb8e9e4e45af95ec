/*
 * Computes stress, tangent and the derivative of stress by E for an elastic fiber with one axial
 * and two shear strains that do not interact. The trial strain set by the caller is the only
 * strain kept; getTangent and getStress rebuild D from the present E and v on every call. Results
 * are returned in storage shared by all objects of the class, so a caller must use or copy them
 * before the next call.
 */
#include "material/nd/ElasticIsotropicBeamFiber.h"

#include <cstring>

#include "core/Matrix.h"
#include "domain/Information.h"
#include "domain/Parameter.h"

static Matrix &resultTangent() {
    static Matrix D(3, 3);
    return D;
}
static Vector &resultStress() {
    static Vector s(3);
    return s;
}

ElasticIsotropicBeamFiber::ElasticIsotropicBeamFiber(int tag, double E, double v, double rho)
    : ElasticIsotropicMaterial(tag, 15, E, v, rho), strain(3), parameterID(0) {}

ElasticIsotropicBeamFiber::ElasticIsotropicBeamFiber() : ElasticIsotropicMaterial(0, 15, 0.0, 0.0, 0.0), strain(3), parameterID(0) {}

// With E = 200 and v = 0.25, G = 0.5 * 200 / 1.25 = 80. Only the diagonal is written; the other
// entries stay as the matrix was constructed.
void ElasticIsotropicBeamFiber::fill(Matrix &D) const {
    double G = 0.5 * E / (1.0 + v);
    D(0, 0) = E;
    D(1, 1) = D(2, 2) = G;
}

int ElasticIsotropicBeamFiber::setTrialStrain(const Vector &e) {
    for (int i = 0; i < 3; i++)
        strain(i) = e(i);
    return 0;
}

int ElasticIsotropicBeamFiber::setTrialStrainIncr(const Vector &de) {
    for (int i = 0; i < 3; i++)
        strain(i) += de(i);
    return 0;
}

const Matrix &ElasticIsotropicBeamFiber::getTangent() {
    Matrix &D = resultTangent();
    fill(D);
    return D;
}

const Vector &ElasticIsotropicBeamFiber::getStress() {
    Matrix &D = resultTangent();
    fill(D);
    Vector &s = resultStress();
    s.addMatrixVector(0.0, D, strain, 1.0);
    return s;
}

int ElasticIsotropicBeamFiber::commitState() {
    return 0;
}

int ElasticIsotropicBeamFiber::revertToLastCommit() {
    return 0;
}

int ElasticIsotropicBeamFiber::revertToStart() {
    strain.Zero();
    return 0;
}

NDMaterial *ElasticIsotropicBeamFiber::getCopy() {
    ElasticIsotropicBeamFiber *c = new ElasticIsotropicBeamFiber(getTag(), E, v, rho);
    return c;
}

int ElasticIsotropicBeamFiber::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc >= 1 && strcmp(argv[0], "E") == 0)
        return param.addTarget(1, this);
    return -1;
}

int ElasticIsotropicBeamFiber::updateParameter(int id, Information &info) {
    if (id == 1)
        E = info.getDouble();
    return 0;
}

int ElasticIsotropicBeamFiber::activateParameter(int id) {
    parameterID = id;
    return 0;
}

// d(sigma)/dE: the axial stress is E eps11, the shears G gamma with dG/dE = 1/(2(1+v)).
const Vector &ElasticIsotropicBeamFiber::getStressSensitivity(int, bool) {
    // Uses the same buffer as getStress, so this overwrites a stress returned earlier. It stays
    // zero unless E is the active parameter.
    Vector &s = resultStress();
    s.Zero();
    if (parameterID == 1) {
        s(0) = strain(0);
        s(1) = 0.5 / (1.0 + v) * strain(1);
        s(2) = 0.5 / (1.0 + v) * strain(2);
    }
    return s;
}
