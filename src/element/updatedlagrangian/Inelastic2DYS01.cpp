/*
 * Gives the yield-surface base a constant elastic stiffness; the base's update zeroes K, calls
 * getLocalStiff, then adds the geometric part and handles the hinges.
 */
#include "element/updatedlagrangian/Inelastic2DYS01.h"

#include "element/updatedlagrangian/Elastic2dGNL.h"

Inelastic2DYS01::Inelastic2DYS01(int tag, double a, double e, double iz, int nd1, int nd2, YieldSurface_BC *ys1,
                                 YieldSurface_BC *ys2, int algo, bool linear, double)
    : InelasticYS2DGNL(tag, nd1, nd2, ys1, ys2, algo, linear), A(a), Iz(iz), E(e) {
    massDof = 0;
}

void Inelastic2DYS01::getLocalStiff(Matrix &K) { fillElasticBeamStiffness(K, E * A, E * Iz, L); }
