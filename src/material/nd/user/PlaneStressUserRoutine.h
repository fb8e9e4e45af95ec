#ifndef PlaneStressUserRoutine_h
#define PlaneStressUserRoutine_h

// Argument list of a plane-stress user routine (all by reference): counts of state variables and
// properties, the properties, the stress (in: committed, out: new), the committed strain, the trial
// strain, the strain increment, the state variables (in and out) and the 3 x 3 tangent (out, column
// by column). Strains and stresses are 11, 22, 12 with the shear strain as the shear angle.
typedef void (*PlaneStressUserRoutine)(int &nstatevs, int &nprops, double *props, double *stress,
                                       double *committedStrain, double *strain, double *strainIncrement,
                                       double *statev, double *tangent);

// The built-in routine: smeared-crack plane-stress concrete with two orthogonal crack directions,
// each with a uniaxial law (parabola to fc at eps0 and a line to fcu at epscu in compression; linear
// to ft, then a line to zero at etu in tension; secant unloading through the origin), no Poisson
// coupling and the shear stiffness E0/2 reduced by beta after the first crack. The crack axes follow
// the major principal direction of the mid-step stress until a direction cracks, then stay.
// Properties fc, ft, fcu, eps0, epscu, etu, beta (signs ignored); 39 state variables; E0 = 2 fc/eps0.
void planeStressUserRoutine(int &nstatevs, int &nprops, double *props, double *stress, double *committedStrain,
                            double *strain, double *strainIncrement, double *statev, double *tangent);

// theta = atan2(2 s12, s11 - s22) / 2, the major principal direction of (s11, s22, s12); 0 for a zero
// or hydrostatic stress.
double majorPrincipalAngle(const double sigma[3]);

#endif
