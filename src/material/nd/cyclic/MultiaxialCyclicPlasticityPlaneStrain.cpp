/*
 * Presents the base class's cyclic plasticity model with three in-plane components, passing a work
 * array and the count 3 to the component routines of the base class. The work arrays are function
 * statics shared by all objects of this class, so a returned reference is valid only until the
 * next call that fills the same array; both tangent getters fill one matrix. The indexMap override
 * selects which base components the three positions stand for.
 */
#include "material/nd/cyclic/MultiaxialCyclicPlasticityPlaneStrain.h"

#include "core/Matrix.h"
#include "core/Vector.h"

namespace {
Vector &strainWork() {
    static Vector v(3);
    return v;
}
Vector &stressWork() {
    static Vector v(3);
    return v;
}
Vector &incrementWork() {
    static Vector v(3);
    return v;
}
Matrix &tangentWork() {
    static Matrix m(3, 3);
    return m;
}
}  // namespace

MultiaxialCyclicPlasticityPlaneStrain::MultiaxialCyclicPlasticityPlaneStrain(int tag, double rho, double K, double G, double Su, double Ho, double h, double m, double beta,
                 double KCoeff, double eta)
    : MultiaxialCyclicPlasticity(tag, 10034, rho, K, G, Su, Ho, h, m, beta, KCoeff, eta) {}

MultiaxialCyclicPlasticityPlaneStrain::MultiaxialCyclicPlasticityPlaneStrain() : MultiaxialCyclicPlasticity(10034) {}

int MultiaxialCyclicPlasticityPlaneStrain::setTrialStrain(const Vector &v) {
    setTrialComponents(v, 3);
    return 0;
}

int MultiaxialCyclicPlasticityPlaneStrain::setTrialStrainIncr(const Vector &increment) {
    Vector &e = incrementWork();
    strainComponents(e, 3);
    for (int a = 0; a < 3; a++)
        e(a) += increment(a);
    return setTrialStrain(e);
}

const Matrix &MultiaxialCyclicPlasticityPlaneStrain::getTangent() {
    tangentComponents(tangentWork(), 3, false);
    return tangentWork();
}

const Matrix &MultiaxialCyclicPlasticityPlaneStrain::getInitialTangent() {
    tangentComponents(tangentWork(), 3, true);
    return tangentWork();
}

const Vector &MultiaxialCyclicPlasticityPlaneStrain::getStress() {
    stressComponents(stressWork(), 3);
    return stressWork();
}

const Vector &MultiaxialCyclicPlasticityPlaneStrain::getStrain() {
    strainComponents(strainWork(), 3);
    return strainWork();
}

// the copy continues where this object is
NDMaterial *MultiaxialCyclicPlasticityPlaneStrain::getCopy() {
    MultiaxialCyclicPlasticityPlaneStrain *copy = new MultiaxialCyclicPlasticityPlaneStrain();
    // Assigns only the base part, so a field added to this class would need copying here too.
    static_cast<MultiaxialCyclicPlasticity &>(*copy) = *this;
    return copy;
}

// components 11, 22, 12
void MultiaxialCyclicPlasticityPlaneStrain::indexMap(int component, int &i, int &j) const {
    // Positions 0 and 1 pass through unchanged and position 2 becomes base component 3, so base
    // component 2, the 33 direction, is skipped.
    MultiaxialCyclicPlasticity::indexMap(component == 2 ? 3 : component, i, j);
}
