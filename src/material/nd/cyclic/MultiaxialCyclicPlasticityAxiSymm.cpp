/*
 * Presents the base class's cyclic plasticity model with four strain and stress components. The
 * overrides hand a work array and the count 4 to the component routines of the base class, which
 * holds the state. The work arrays are function statics shared by all objects of this class, so a
 * returned reference holds its values only until the next call that fills the same array; both
 * tangent getters fill one matrix.
 */
#include "material/nd/cyclic/MultiaxialCyclicPlasticityAxiSymm.h"

#include "core/Matrix.h"
#include "core/Vector.h"

namespace {
Vector &strainWork() {
    static Vector v(4);
    return v;
}
Vector &stressWork() {
    static Vector v(4);
    return v;
}
Vector &incrementWork() {
    static Vector v(4);
    return v;
}
Matrix &tangentWork() {
    static Matrix m(4, 4);
    return m;
}
}  // namespace

MultiaxialCyclicPlasticityAxiSymm::MultiaxialCyclicPlasticityAxiSymm(int tag, double rho, double K, double G, double Su, double Ho, double h, double m, double beta,
                 double KCoeff, double eta)
    : MultiaxialCyclicPlasticity(tag, 10033, rho, K, G, Su, Ho, h, m, beta, KCoeff, eta) {}

MultiaxialCyclicPlasticityAxiSymm::MultiaxialCyclicPlasticityAxiSymm() : MultiaxialCyclicPlasticity(10033) {}

int MultiaxialCyclicPlasticityAxiSymm::setTrialStrain(const Vector &v) {
    setTrialComponents(v, 4);
    return 0;
}

int MultiaxialCyclicPlasticityAxiSymm::setTrialStrainIncr(const Vector &increment) {
    // Separate from the array behind getStrain, so a reference from there can serve as the
    // increment without being overwritten first.
    Vector &e = incrementWork();
    strainComponents(e, 4);
    for (int a = 0; a < 4; a++)
        e(a) += increment(a);
    return setTrialStrain(e);
}

const Matrix &MultiaxialCyclicPlasticityAxiSymm::getTangent() {
    tangentComponents(tangentWork(), 4, false);
    return tangentWork();
}

const Matrix &MultiaxialCyclicPlasticityAxiSymm::getInitialTangent() {
    tangentComponents(tangentWork(), 4, true);
    return tangentWork();
}

const Vector &MultiaxialCyclicPlasticityAxiSymm::getStress() {
    stressComponents(stressWork(), 4);
    return stressWork();
}

const Vector &MultiaxialCyclicPlasticityAxiSymm::getStrain() {
    strainComponents(strainWork(), 4);
    return strainWork();
}

// the copy continues where this object is
NDMaterial *MultiaxialCyclicPlasticityAxiSymm::getCopy() {
    MultiaxialCyclicPlasticityAxiSymm *copy = new MultiaxialCyclicPlasticityAxiSymm();
    // Assigns only the base part, so a field added to this class would need copying here too.
    static_cast<MultiaxialCyclicPlasticity &>(*copy) = *this;
    return copy;
}
