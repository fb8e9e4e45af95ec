/*
 * Maps the four axisymmetric components onto the 3x3 tensors of J2Plasticity and back.
 * setTrialStrain fills strain and has plasticIntegrator update stress and tangent, which the
 * getters then read, so results belong to the last trial strain. Each getter returns its own
 * static, shared by all objects of the class, so a result must be used before the same getter runs
 * again.
 */
#include "material/nd/J2AxiSymm.h"

#include <cmath>
#include <cstring>

#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/Vector.h"

// Tensor index pairs of the layout's components, in order.
static const int layoutPairs[4][2] = {{0, 0}, {1, 1}, {2, 2}, {0, 1}};

J2AxiSymm::J2AxiSymm(int tag, double K, double G, double s0, double sInf, double d, double h, double viscosity, double r)
    : J2Plasticity(tag, 3007, K, G, s0, sInf, d, h, viscosity, r) {}

J2AxiSymm::J2AxiSymm() : J2Plasticity(0, 3007, 0, 0, 0, 0, 0, 0, 0, 0) {}

int J2AxiSymm::setTrialStrain(const Vector &e) {
    std::memset(strain, 0, sizeof(strain));
    strain[0][0] = e(0);
    strain[1][1] = e(1);
    strain[2][2] = e(2);
    // The vector holds engineering shear and the tensor half of it: e(3) = 0.002 stores 0.001 in
    // both places, and getStrain doubles it back.
    strain[0][1] = strain[1][0] = 0.5 * e(3);
    if (keepsReceivedTrial())
        return 0;
    plasticIntegrator();
    return 0;
}

int J2AxiSymm::setTrialStrainIncr(const Vector &) { return -1; }

const Matrix &J2AxiSymm::getTangent() {
    static Matrix D(4, 4);
    // The shear column needs no factor 2: the 01 and 10 tensor terms each act on half of gamma12,
    // which adds up to one entry times gamma12.
    for (int a = 0; a < 4; a++)
        for (int b = 0; b < 4; b++)
            D(a, b) = tangent[layoutPairs[a][0]][layoutPairs[a][1]][layoutPairs[b][0]][layoutPairs[b][1]];
    return D;
}

const Matrix &J2AxiSymm::getInitialTangent() {
    static Matrix D(4, 4);
    fillInitialTangent();
    for (int a = 0; a < 4; a++)
        for (int b = 0; b < 4; b++)
            D(a, b) = initialTangentTensor[layoutPairs[a][0]][layoutPairs[a][1]][layoutPairs[b][0]][layoutPairs[b][1]];
    return D;
}

const Vector &J2AxiSymm::getStress() {
    static Vector s(4);
    s(0) = stress[0][0];
    s(1) = stress[1][1];
    s(2) = stress[2][2];
    s(3) = stress[0][1];
    return s;
}

const Vector &J2AxiSymm::getStrain() {
    static Vector e(4);
    e(0) = strain[0][0];
    e(1) = strain[1][1];
    e(2) = strain[2][2];
    e(3) = 2.0 * strain[0][1];
    return e;
}

int J2AxiSymm::commitState() {
    return J2Plasticity::commitState();
}

int J2AxiSymm::revertToLastCommit() {
    return 0;
}

int J2AxiSymm::revertToStart() {
    zeroState();
    return 0;
}

NDMaterial *J2AxiSymm::getCopy() {
    J2AxiSymm *c = new J2AxiSymm();
    c->copyStateFrom(*this);

    return c;
}
