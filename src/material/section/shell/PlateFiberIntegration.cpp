/*
 * Maps section deformations to fiber strains at one height and adds that height's stresses and
 * tangent into section sums, which the caller must zero first.
 */
#include "material/section/shell/PlateFiberIntegration.h"

#include "core/Matrix.h"
#include "core/Vector.h"

namespace {
const int fiberIndex[8] = {0, 1, 2, 0, 1, 2, 3, 4};
}

void plateFiberStrain(const Vector &e, double z, double r, Vector &f) {
    f(0) = e(0) - z * e(3);
    f(1) = e(1) - z * e(4);
    f(2) = e(2) - z * e(5);
    f(3) = r * e(6);
    f(4) = r * e(7);
}

void addPlateFiberResultant(const Vector &s, double z, double w, double r, Vector &resultant) {
    const double factor[8] = {w, w, w, z * w, z * w, z * w, r * w, r * w};
    for (int i = 0; i < 8; i++)
        resultant(i) += factor[i] * s(fiberIndex[i]);
}

void addPlateFiberTangent(const Matrix &d, double z, double w, double r, Matrix &k) {
    const double rowFactor[8] = {w, w, w, z * w, z * w, z * w, r * w, r * w};
    const double colFactor[8] = {1.0, 1.0, 1.0, -z, -z, -z, r, r};
    // Rows carry +z and columns -z: with z = 0.1, w = 0.02 and d(0, 0) = 100, k(3, 3) gains -0.02,
    // k(0, 3) gains -0.2 and k(3, 0) gains +0.2.
    for (int j = 0; j < 8; j++) {
        const int b = fiberIndex[j];
        for (int i = 0; i < 8; i++)
            k(i, j) += rowFactor[i] * colFactor[j] * d(fiberIndex[i], b);
    }
}
