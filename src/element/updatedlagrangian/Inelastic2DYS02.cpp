/*
 * Scales the bending stiffness of a yield-surface beam by the current factor of a cyclic model. An
 * update runs the base state determination with the factor as it stands, then gives the model the
 * new shear, rotation and hinge state. A commit turns the peak plastic strain into a residual
 * factor, commits it to the model and passes the model's factor on to both surfaces.
 */
#include "element/updatedlagrangian/Inelastic2DYS02.h"

#include <cmath>

#include "element/updatedlagrangian/Elastic2dGNL.h"
#include "material/cyclic/CyclicModel.h"
#include "material/yieldsurface/YieldSurface_BC.h"
#include "material/yieldsurface/evolution/YS_Evolution.h"

Inelastic2DYS02::Inelastic2DYS02(int tag, double a, double e, double iz, int nd1, int nd2, YieldSurface_BC *ys1,
                                 YieldSurface_BC *ys2, CyclicModel *cyc, double w, double p, double al, int fbAlgo,
                                 bool linear, double)
    : InelasticYS2DGNL(tag, nd1, nd2, ys1, ys2, fbAlgo, linear), A(a), E(e), Iz(iz), power(p), algo(al), wt(w),
      cyclicModel(cyc->getCopy()) {
    massDof = 0;
}

Inelastic2DYS02::~Inelastic2DYS02() { delete cyclicModel; }

void Inelastic2DYS02::getLocalStiff(Matrix &K) {
    fillElasticBeamStiffness(K, E * A, cyclicModel->getCurrentFactor() * E * Iz, L);
}

// -theta of the end that rotates most relative to the chord.
double Inelastic2DYS02::rotationMeasure() {
    static Vector d(6);
    getTrialNaturalDisp(d);
    const double t1 = d(2), t2 = d(5);
    return std::fabs(t2) > std::fabs(t1) ? -t2 : -t1;
}

int Inelastic2DYS02::update() {
    const int rc = InelasticYS2DGNL::update();
    // This must follow the base update, which sets eleForce and the hinge flags; K was formed
    // before it, so a changed factor reaches the stiffness at the next update.
    cyclicModel->setCurrent(eleForce(4), rotationMeasure(), end1Plastify || end2Plastify);
    return rc;
}

int Inelastic2DYS02::commitState() {
    InelasticYS2DGNL::commitState();
    const double a = std::fabs(ys1->getEvolutionModel().getTrialPlasticStrains(0)) +
                     std::fabs(ys2->getEvolutionModel().getTrialPlasticStrains(0));
    double e;
    if (rotationMeasure() < 0) {
        // The peaks only grow, one for each sign of the rotation, so a reversal takes up its own
        // side's peak again.
        if (a > maxDefoNeg) maxDefoNeg = a;
        e = std::fabs(maxDefoNeg / wt);
    } else {
        if (a > maxDefoPos) maxDefoPos = a;
        e = std::fabs(maxDefoPos / wt);
    }
    // With power = 1, algo = 0.2 and e = 1 this gives 0.368 + 0.2 = 0.568; with e = 0 the sum 1.2
    // is capped at 1.
    resFactor = std::exp(-power * e) + algo;
    if (resFactor > 1.0) resFactor = 1.0;
    cyclicModel->commitState(resFactor);
    const double c = cyclicModel->getCurrentFactor();
    ys1->getEvolutionModel().setResidual(c);
    ys2->getEvolutionModel().setResidual(c);
    return 0;
}

int Inelastic2DYS02::revertToLastCommit() {
    cyclicModel->revertToLastCommit();
    return InelasticYS2DGNL::revertToLastCommit();
}

int Inelastic2DYS02::revertToStart() {
    CyclicModel *fresh = cyclicModel->getCopy();
    delete cyclicModel;
    cyclicModel = fresh;
    maxDefoPos = maxDefoNeg = 0.0;
    resFactor = 1.0;
    return InelasticYS2DGNL::revertToStart();
}
