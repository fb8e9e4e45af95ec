#ifndef PrismaticFixedEndForces_h
#define PrismaticFixedEndForces_h

class Vector;

// Fixed-end forces of a prismatic member of length L under a span load (its data scaled by loadFactor),
// added to the basic fixed-end forces q0 and to the end reactions p0 of the simply supported span.
// Plane (types 3 uniform: wt, wa; 4 point: P, N, a/L): q0 (N, M_I, M_J), p0 (P_I, V_I, V_J).
// Spatial (types 5 uniform: wy, wz, wx; 6 point: Py, Pz, N, a/L): q0 (N, Mz_I, Mz_J, My_I, My_J),
// p0 (P_I, Vy_I, Vy_J, Vz_I, Vz_J). Uniform w: V = w L / 2, M = w L^2 / 12; point P at a, b = L - a:
// M_I = P a b^2 / L^2, M_J = P a^2 b / L^2. A point load outside the member adds nothing.
// Returns false for a load type these do not cover (nothing added).
bool addPrismaticFixedEndForces2d(int type, const Vector &data, double loadFactor, double L, double *q0,
                                  double *p0);
bool addPrismaticFixedEndForces3d(int type, const Vector &data, double loadFactor, double L, double *q0,
                                  double *p0);

#endif
