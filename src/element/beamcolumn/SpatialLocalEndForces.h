#ifndef SpatialLocalEndForces_h
#define SpatialLocalEndForces_h

#include "core/Vector.h"

// Local end forces of a spatial frame member, N, Vy, Vz, T, My, Mz at end I and then at end J, from
// its basic forces q (N, Mz_I, Mz_J, My_I, My_J, T), its length L and the end reactions p0 (P_I,
// Vy_I, Vy_J, Vz_I, Vz_J) of its span loads. With Vy = (Mz_I + Mz_J) / L and Vz = (My_I + My_J) / L,
// the local-y shears are p0 + Vy at I and p0 - Vy at J, the local-z shears p0 - zSign Vz at I and
// p0 + zSign Vz at J: zSign 1 gives the forces of the transformation and of Print, -1 those of the
// localForce response.
inline void spatialLocalEndForces(const Vector &q, double L, const double p0[5], double zSign, Vector &r) {
    const double Vy = (q(1) + q(2)) / L;
    const double Vz = (q(3) + q(4)) / L;
    r(0) = p0[0] - q(0);
    r(1) = Vy + p0[1];
    r(2) = p0[3] - zSign * Vz;
    r(3) = -q(5);
    r(4) = q(3);
    r(5) = q(1);
    r(6) = q(0);
    r(7) = p0[2] - Vy;
    r(8) = p0[4] + zSign * Vz;
    r(9) = q(5);
    r(10) = q(4);
    r(11) = q(2);
}

#endif
