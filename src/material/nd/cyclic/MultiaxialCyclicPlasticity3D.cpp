/*
 * Six-component front of the plasticity law: strains go in through the base class, which
 * integrates them, and stress, strain and tangent come back out in vector or matrix form. Results
 * are returned by reference to function-local statics shared by all objects of the class, so a
 * caller must use or copy one before the next call of the same kind.
 */
#include "material/nd/cyclic/MultiaxialCyclicPlasticity3D.h"

#include "core/Matrix.h"
#include "core/Vector.h"

namespace {
Vector &strainWork() {
    static Vector v(6);
    return v;
}
Vector &stressWork() {
    static Vector v(6);
    return v;
}
Vector &incrementWork() {
    static Vector v(6);
    return v;
}
// Shared by the current and the initial tangent, so fetching one overwrites the other.
Matrix &tangentWork() {
    static Matrix m(6, 6);
    return m;
}
}  // namespace

MultiaxialCyclicPlasticity3D::MultiaxialCyclicPlasticity3D(int tag, double rho, double K, double G, double Su, double Ho, double h, double m, double beta,
                 double KCoeff, double eta)
    : MultiaxialCyclicPlasticity(tag, 10032, rho, K, G, Su, Ho, h, m, beta, KCoeff, eta) {}

MultiaxialCyclicPlasticity3D::MultiaxialCyclicPlasticity3D() : MultiaxialCyclicPlasticity(10032) {}

int MultiaxialCyclicPlasticity3D::setTrialStrain(const Vector &v) {
    setTrialComponents(v, 6);
    return 0;
}

int MultiaxialCyclicPlasticity3D::setTrialStrainIncr(const Vector &increment) {
    // A buffer apart from strainWork, so an increment that refers to getStrain's result is not
    // overwritten before it is added.
    Vector &e = incrementWork();
    strainComponents(e, 6);
    for (int a = 0; a < 6; a++)
        e(a) += increment(a);
    return setTrialStrain(e);
}

const Matrix &MultiaxialCyclicPlasticity3D::getTangent() {
    tangentComponents(tangentWork(), 6, false);
    return tangentWork();
}

const Matrix &MultiaxialCyclicPlasticity3D::getInitialTangent() {
    tangentComponents(tangentWork(), 6, true);
    return tangentWork();
}

const Vector &MultiaxialCyclicPlasticity3D::getStress() {
    stressComponents(stressWork(), 6);
    return stressWork();
}

const Vector &MultiaxialCyclicPlasticity3D::getStrain() {
    strainComponents(strainWork(), 6);
    return strainWork();
}

// the copy continues where this object is
NDMaterial *MultiaxialCyclicPlasticity3D::getCopy() {
    MultiaxialCyclicPlasticity3D *copy = new MultiaxialCyclicPlasticity3D();
    // Assigns the whole base part, private state included; the caller owns the new object.
    static_cast<MultiaxialCyclicPlasticity &>(*copy) = *this;
    return copy;
}
