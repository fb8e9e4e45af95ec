/*
 * Maps the three in-plane components onto the 3x3 tensors of J2Plasticity and back. A trial strain
 * fills the tensor and runs plasticIntegrator, and the getters read the stress and tangent it
 * left. The stress normal to the plane is computed by the base but not returned by getStress. The
 * getters return statics shared by all objects of the class.
 */
#include "material/nd/J2PlaneStrain.h"

#include <cmath>
#include <cstring>

#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/Vector.h"

// Tensor index pairs of the layout's components, in order.
static const int layoutPairs[3][2] = {{0, 0}, {1, 1}, {0, 1}};

J2PlaneStrain::J2PlaneStrain(int tag, double K, double G, double s0, double sInf, double d, double h, double viscosity, double r)
    : J2Plasticity(tag, 3005, K, G, s0, sInf, d, h, viscosity, r) {}

J2PlaneStrain::J2PlaneStrain() : J2Plasticity(0, 3005, 0, 0, 0, 0, 0, 0, 0, 0) {}

int J2PlaneStrain::setTrialStrain(const Vector &e) {
    // Clearing the whole tensor keeps strain[2][2] and the out-of-plane shears at zero, which is
    // the plane-strain condition.
    std::memset(strain, 0, sizeof(strain));
    strain[0][0] = e(0);
    strain[1][1] = e(1);
    strain[0][1] = strain[1][0] = 0.5 * e(2);
    if (keepsReceivedTrial())
        return 0;
    plasticIntegrator();
    return 0;
}

int J2PlaneStrain::setTrialStrainIncr(const Vector &de) {
    static Vector e(3);
    // The increment adds to the last trial strain, not to a committed one, so repeated calls
    // accumulate. getStrain returns engineering shear, so the sum has the form setTrialStrain
    // expects.
    e = getStrain();
    e += de;
    return setTrialStrain(e);
}

const Matrix &J2PlaneStrain::getTangent() {
    static Matrix D(3, 3);
    for (int a = 0; a < 3; a++)
        for (int b = 0; b < 3; b++)
            D(a, b) = tangent[layoutPairs[a][0]][layoutPairs[a][1]][layoutPairs[b][0]][layoutPairs[b][1]];
    return D;
}

const Matrix &J2PlaneStrain::getInitialTangent() {
    static Matrix D(3, 3);
    fillInitialTangent();
    for (int a = 0; a < 3; a++)
        for (int b = 0; b < 3; b++)
            D(a, b) = initialTangentTensor[layoutPairs[a][0]][layoutPairs[a][1]][layoutPairs[b][0]][layoutPairs[b][1]];
    return D;
}

const Vector &J2PlaneStrain::getStress() {
    static Vector s(3);
    s(0) = stress[0][0];
    s(1) = stress[1][1];
    s(2) = stress[0][1];
    return s;
}

const Vector &J2PlaneStrain::getStrain() {
    static Vector e(3);
    e(0) = strain[0][0];
    e(1) = strain[1][1];
    e(2) = 2.0 * strain[0][1];
    return e;
}

int J2PlaneStrain::commitState() {
    return J2Plasticity::commitState();
}

int J2PlaneStrain::revertToLastCommit() {
    return 0;
}

int J2PlaneStrain::revertToStart() {
    zeroState();
    return 0;
}

NDMaterial *J2PlaneStrain::getCopy() {
    J2PlaneStrain *c = new J2PlaneStrain();
    // The new object starts with zero constants; this call supplies the constants together with
    // the committed and trial state.
    c->copyStateFrom(*this);

    return c;
}
