/*
 * Gives linear elastic stress and stiffness for five strain components, with no history beyond the
 * current strain. The setters only store or add strain; stress and tangent are rebuilt from E and
 * v at each request. Both come back by reference to statics shared by all objects of the class, so
 * a caller must use or copy a result before the next request.
 */
#include "material/nd/ElasticIsotropicPlateFiber.h"

#include <cstring>

#include "core/Matrix.h"
#include "domain/Information.h"
#include "domain/Parameter.h"

static Matrix &resultTangent() {
    static Matrix D(5, 5);
    return D;
}
static Vector &resultStress() {
    static Vector s(5);
    return s;
}

ElasticIsotropicPlateFiber::ElasticIsotropicPlateFiber(int tag, double E, double v, double rho)
    : ElasticIsotropicMaterial(tag, 14, E, v, rho), strain(5) {}

ElasticIsotropicPlateFiber::ElasticIsotropicPlateFiber() : ElasticIsotropicMaterial(0, 14, 0.0, 0.0, 0.0), strain(5) {}

void ElasticIsotropicPlateFiber::fill(Matrix &D) const {
    // g equals E / (2(1 + v)): E = 200 and v = 0.25 give d = 213.33 and g = 0.5 * (213.33 - 53.33)
    // = 80.
    double d = E / (1.0 - v * v), g = 0.5 * (d - v * d);
    D(0, 0) = D(1, 1) = d;
    D(0, 1) = D(1, 0) = v * d;
    D(2, 2) = D(3, 3) = D(4, 4) = g;
}

int ElasticIsotropicPlateFiber::setTrialStrain(const Vector &e) {
    for (int i = 0; i < 5; i++)
        strain(i) = e(i);
    return 0;
}

int ElasticIsotropicPlateFiber::setTrialStrainIncr(const Vector &de) {
    for (int i = 0; i < 5; i++)
        strain(i) += de(i);
    return 0;
}

const Matrix &ElasticIsotropicPlateFiber::getTangent() {
    Matrix &D = resultTangent();
    fill(D);
    return D;
}

const Vector &ElasticIsotropicPlateFiber::getStress() {
    Matrix &D = resultTangent();
    fill(D);
    Vector &s = resultStress();
    s.addMatrixVector(0.0, D, strain, 1.0);
    return s;
}

int ElasticIsotropicPlateFiber::commitState() {
    return 0;
}

int ElasticIsotropicPlateFiber::revertToLastCommit() {
    return 0;
}

int ElasticIsotropicPlateFiber::revertToStart() {
    strain.Zero();
    return 0;
}

NDMaterial *ElasticIsotropicPlateFiber::getCopy() {
    ElasticIsotropicPlateFiber *c = new ElasticIsotropicPlateFiber(getTag(), E, v, rho);
    c->strain = strain;
    return c;
}
