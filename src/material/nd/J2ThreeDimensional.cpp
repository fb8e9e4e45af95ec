/*
 * Maps six-component strain, stress and tangent to and from the tensors of the J2 base class, with
 * no condensation since all strains are given. setTrialStrain fills the strain tensor and runs
 * plasticIntegrator, after which the getters read the results. Each getter returns a static object
 * shared by all materials of this class, so a caller must copy a result it wants to keep.
 */
#include "material/nd/J2ThreeDimensional.h"

#include <cmath>
#include <cstring>

#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/Vector.h"

// Tensor index pairs of the layout's components, in order.
static const int layoutPairs[6][2] = {{0, 0}, {1, 1}, {2, 2}, {0, 1}, {1, 2}, {2, 0}};

J2ThreeDimensional::J2ThreeDimensional(int tag, double K, double G, double s0, double sInf, double d, double h, double viscosity, double r)
    : J2Plasticity(tag, 3009, K, G, s0, sInf, d, h, viscosity, r) {}

J2ThreeDimensional::J2ThreeDimensional() : J2Plasticity(0, 3009, 0, 0, 0, 0, 0, 0, 0, 0) {}

int J2ThreeDimensional::setTrialStrain(const Vector &e) {
    std::memset(strain, 0, sizeof(strain));
    strain[0][0] = e(0);
    strain[1][1] = e(1);
    strain[2][2] = e(2);
    // Engineering shear is split over the two symmetric entries: gamma12 = 0.002 gives 0.001 in
    // each.
    strain[0][1] = strain[1][0] = 0.5 * e(3);
    strain[1][2] = strain[2][1] = 0.5 * e(4);
    strain[2][0] = strain[0][2] = 0.5 * e(5);
    if (keepsReceivedTrial())
        return 0;
    plasticIntegrator();
    return 0;
}

int J2ThreeDimensional::setTrialStrainIncr(const Vector &de) {
    static Vector e(6);
    // The increment adds to the strain of the last trial, not of the last commit. getStrain gives
    // engineering shears, as de does, so the sum can go straight to setTrialStrain, which halves
    // them again.
    e = getStrain();
    e += de;
    return setTrialStrain(e);
}

const Matrix &J2ThreeDimensional::getTangent() {
    static Matrix D(6, 6);
    for (int a = 0; a < 6; a++)
        for (int b = 0; b < 6; b++)
            D(a, b) = tangent[layoutPairs[a][0]][layoutPairs[a][1]][layoutPairs[b][0]][layoutPairs[b][1]];
    return D;
}

const Matrix &J2ThreeDimensional::getInitialTangent() {
    static Matrix D(6, 6);
    // initialTangentTensor is static and shared by the J2 materials, so it has to be filled again
    // for this one before it is read.
    fillInitialTangent();
    for (int a = 0; a < 6; a++)
        for (int b = 0; b < 6; b++)
            D(a, b) = initialTangentTensor[layoutPairs[a][0]][layoutPairs[a][1]][layoutPairs[b][0]][layoutPairs[b][1]];
    return D;
}

const Vector &J2ThreeDimensional::getStress() {
    static Vector s(6);
    s(0) = stress[0][0];
    s(1) = stress[1][1];
    s(2) = stress[2][2];
    s(3) = stress[0][1];
    s(4) = stress[1][2];
    s(5) = stress[2][0];
    return s;
}

const Vector &J2ThreeDimensional::getStrain() {
    static Vector e(6);
    e(0) = strain[0][0];
    e(1) = strain[1][1];
    e(2) = strain[2][2];
    e(3) = 2.0 * strain[0][1];
    e(4) = 2.0 * strain[1][2];
    e(5) = 2.0 * strain[2][0];
    return e;
}

int J2ThreeDimensional::commitState() {
    return J2Plasticity::commitState();
}

int J2ThreeDimensional::revertToLastCommit() {
    return 0;
}

int J2ThreeDimensional::revertToStart() {
    return J2Plasticity::revertToStart();
}

NDMaterial *J2ThreeDimensional::getCopy() {
    // Starts from a blank object, whose constants are zero until copyStateFrom fills them; the
    // caller owns the result.
    J2ThreeDimensional *c = new J2ThreeDimensional();
    c->copyStateFrom(*this);

    return c;
}
