#ifndef BeamInertiaForces_h
#define BeamInertiaForces_h

#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Element.h"
#include "domain/Node.h"

// Inertia and damping part of a two-node beam's resisting force with lumped mass m = rho L / 2 on the
// ndm translations of each node (3 DOFs a node in 2-D, 6 in 3-D):
//   P += m (a_I, a_J) on the translations, then P += C v (the element's Rayleigh damping forces) when
//   any damping factor applies (the mass-proportional one only with mass).
inline void addBeamInertiaAndDamping(Element &element, Vector &P, Node *const nodes[2], double rho, double L,
                                     int ndm) {
    const double betaK = element.getBetaK(), betaK0 = element.getBetaK0(), betaKc = element.getBetaKc();
    if (rho != 0.0) {
        const Vector &a1 = nodes[0]->getTrialAccel();
        const Vector &a2 = nodes[1]->getTrialAccel();
        const double m = 0.5 * rho * L;
        const int ndf = ndm == 3 ? 6 : 3;
        for (int k = 0; k < ndm; k++) {
            P(k) += m * a1(k);
            P(ndf + k) += m * a2(k);
        }
        if (element.getAlphaM() != 0.0 || betaK != 0.0 || betaK0 != 0.0 || betaKc != 0.0)
            P.addVector(1.0, element.getDampingForces(), 1.0);
    } else if (betaK != 0.0 || betaK0 != 0.0 || betaKc != 0.0) {
        P.addVector(1.0, element.getDampingForces(), 1.0);
    }
}

// Inertia load of a uniform excitation on the lumped mass m of each node (ndm translations; 3 DOFs a node
// in 2-D, 6 in 3-D): load -= m R_i accel. Node I's values are copied first, since the nodes may share the
// vector getRV returns. A node with the wrong DOF count writes
// "<className>::addInertiaLoadToUnbalance ..." and gives -1.
inline int addBeamInertiaLoad(Vector &load, Node *const nodes[2], const Vector &accel, double m, int ndm,
                              const char *className) {
    const int ndf = ndm == 3 ? 6 : 3;
    const Vector &RI = nodes[0]->getRV(accel);
    if (RI.Size() != ndf) {
        errorStream << className << "::addInertiaLoadToUnbalance matrix and vector sizes are incompatable\n";
        return -1;
    }
    double rI[3];
    for (int k = 0; k < ndm; k++)
        rI[k] = RI(k);
    const Vector &RJ = nodes[1]->getRV(accel);
    if (RJ.Size() != ndf) {
        errorStream << className << "::addInertiaLoadToUnbalance matrix and vector sizes are incompatable\n";
        return -1;
    }
    for (int k = 0; k < ndm; k++) {
        load(k) -= m * rI[k];
        load(ndf + k) -= m * RJ(k);
    }
    return 0;
}

// Lumped mass matrix of a two-node beam: zeroed, then m on the ndm translations of each node (3 DOFs a
// node in 2-D, 6 in 3-D); m = 0 leaves it zero.
inline void formBeamLumpedMass(Matrix &M, double m, int ndm) {
    M.Zero();
    if (m == 0.0)
        return;
    const int ndf = ndm == 3 ? 6 : 3;
    for (int k = 0; k < ndm; k++)
        M(k, k) = M(ndf + k, ndf + k) = m;
}

#endif
