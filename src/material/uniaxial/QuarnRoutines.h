#ifndef QuarnRoutines_h
#define QuarnRoutines_h

// The three material routines of the Quarn family, on six strain components in the order
// 11, 22, 33, 12, 23, 13 with engineering shear strains. Each recomputes the whole update from the
// committed history on every call and writes the stress (6), the tangent (6 x 6, column order) and
// the trial history. Arguments: strains, their trace, a second scalar (unused, 0.0), the shared
// parameter block (unused), the parameters, committed history, trial history, history count,
// stress, tangent, request code.

// Time increment and plasticity switch, written by the caller before every routine call.
struct QuarnStepBlock {
    double dt;
    int plasticity;
};
extern QuarnStepBlock quarnStepBlock;

// Isotropic elasticity (E, nu): sigma = 2G eps + lambda tr(eps) 1.
void matl01(const double *strain, double trace, double scalar, const double *shared, const double *params,
            const double *committedHistory, double *trialHistory, int historyCount, double *stress,
            double *tangent, int request);

// One-term viscoelasticity (K, G, muK, muG, lamK, lamG, theta): a fraction mu of each modulus relaxes
// through an internal strain q with relaxation time lam, integrated by the generalized midpoint rule
// (theta). History: six deviatoric strains, the volumetric strain, six deviatoric q, volumetric q.
void matl02(const double *strain, double trace, double scalar, const double *shared, const double *params,
            const double *committedHistory, double *trialHistory, int historyCount, double *stress,
            double *tangent, int request);

// J2 plasticity with linear isotropic hardening (K, G, sigY, Hiso) by radial return, with the
// consistent tangent. History: six plastic strains (engineering shears) and the accumulated
// plastic strain alpha.
void matl03(const double *strain, double trace, double scalar, const double *shared, const double *params,
            const double *committedHistory, double *trialHistory, int historyCount, double *stress,
            double *tangent, int request);

#endif
