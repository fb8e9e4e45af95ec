#ifndef BeamInertiaForces_h
#define BeamInertiaForces_h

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

#endif
