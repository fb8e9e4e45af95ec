/*
 * Linear elastic law for three normal strains and one shear strain, where the stress is the
 * stiffness built from E and v times the current strain. The strain is the only state, so
 * committing has nothing to store. Tangent and stress are returned in static buffers shared by the
 * instances, so a caller must use or copy a result before asking another instance.
 */
#include "material/nd/ElasticIsotropicAxiSymm.h"

#include <cstring>

#include "core/Matrix.h"
#include "domain/Information.h"
#include "domain/Parameter.h"

static Matrix &resultTangent() {
    static Matrix D(4, 4);
    return D;
}
static Vector &resultStress() {
    static Vector s(4);
    return s;
}

ElasticIsotropicAxiSymm::ElasticIsotropicAxiSymm(int tag, double E, double v, double rho)
    : ElasticIsotropicMaterial(tag, 13, E, v, rho), strain(4) {}

ElasticIsotropicAxiSymm::ElasticIsotropicAxiSymm() : ElasticIsotropicMaterial(0, 13, 0.0, 0.0, 0.0), strain(4) {}

void ElasticIsotropicAxiSymm::fill(Matrix &D) const {
    // m is twice the shear modulus and lam the Lamé constant, so v = 0.5 would divide by zero.
    // With E = 200 and v = 0.25, m is 160, lam 80, the diagonal 240 and G 80.
    double m = E / (1.0 + v), lam = v * m / (1.0 - 2.0 * v), G = 0.5 * m;
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            D(i, j) = (i == j) ? m + lam : lam;
    // The couplings between shear and normal terms are not written; they rely on being zero in the
    // matrix passed in.
    D(3, 3) = G;
}

int ElasticIsotropicAxiSymm::setTrialStrain(const Vector &e) {
    for (int i = 0; i < 4; i++)
        strain(i) = e(i);
    return 0;
}

int ElasticIsotropicAxiSymm::setTrialStrainIncr(const Vector &de) {
    for (int i = 0; i < 4; i++)
        strain(i) += de(i);
    return 0;
}

const Matrix &ElasticIsotropicAxiSymm::getTangent() {
    Matrix &D = resultTangent();
    fill(D);
    return D;
}

const Vector &ElasticIsotropicAxiSymm::getStress() {
    Matrix &D = resultTangent();
    fill(D);
    Vector &s = resultStress();
    // The leading 0.0 discards the buffer's old content, which may come from another instance.
    s.addMatrixVector(0.0, D, strain, 1.0);
    return s;
}

int ElasticIsotropicAxiSymm::commitState() {
    return 0;
}

int ElasticIsotropicAxiSymm::revertToLastCommit() {
    return 0;
}

int ElasticIsotropicAxiSymm::revertToStart() {
    strain.Zero();
    return 0;
}

NDMaterial *ElasticIsotropicAxiSymm::getCopy() {
    ElasticIsotropicAxiSymm *c = new ElasticIsotropicAxiSymm(getTag(), E, v, rho);
    // The constructor takes only the parameters, so the strain is carried over separately.
    c->strain = strain;
    return c;
}
