#ifndef TripleFrictionPendulum_h
#define TripleFrictionPendulum_h

#include "core/Matrix.h"

// State determination of a triple friction pendulum bearing: four spherical sliding surfaces in
// series, each with isotropic Coulomb friction (k0_i = mu_i N_i / K, yield mu_i N_i), a pendulum
// stiffness N_i / L_i (L_i = R_i - h_i) and a rim stiffness once |U_i| exceeds (do_i - din_i)/2.
// Surfaces 1 and 2 are the outer plates (U_1 = L_1 theta_1, U_2 = L_2 theta_2), 3 and 4 the inner
// slider faces. Per-surface vectors of 8 are [x of 1..4, y of 1..4]; nodal vectors of 4 are
// [x_i, y_i, x_j, y_j]. The generalised coordinates [d; theta] map to the surface displacements by
// U = T [d; theta]; the internal theta are condensed out: Kc = K11 - K21^T K22^-1 K21 of T^T Kt T.
// The force advances explicitly with the tangent of the committed state, in sub-steps of 1e-4 when
// the tangent changes by more than a factor 2 within the step or a slider is at its rim. The planar
// form keeps every y entry at 0 and uses the combined divisors of the outer surfaces.
class TripleFrictionPendulum {
  public:
    TripleFrictionPendulum(const double R[4], const double dOut[4], const double dIn[4], const double mu[4],
                           const double h[4], double H0, double a, double K, double kv, bool planar);

    // From the nodal horizontal increments since the last commit (planar: y entries 0) to the trial
    // U, vp, q, F and the condensed tangent. 0, or -1 after a message when the arithmetic fails.
    int update(const double dd[4]);
    // The vertical spring at the relative vertical displacement dz = u_i - u_j (compression >= 0):
    // its stiffness and the force at node i; sets the trial axial force.
    void updateVertical(double dz, double &kVertical, double &force);

    int commitState();
    int revertToLastCommit();
    int revertToStart();

    const double (&getTangent() const)[4][4] { return Kc; }
    const double *getForce() const { return Ft; }
    const double *getSurfaceDisp() const { return Ut; }
    const double *getPlasticDisp() const { return vpt; }
    double getAxialForce() const { return Nt; }
    // Sub-steps taken by the latest update (0 when the step needed none).
    int getSubStepCount() const { return subSteps; }

  private:
    // One evaluation of the four surfaces: vpOut, Kf, Kr, T, Kc, K21 and Y = K22^-1 K21. 1 when a
    // slider is beyond its capacity, else 0; -1 after a message when the arithmetic fails.
    int evaluate(const double U[8], const double vp[8], const double q[8], double N, const double F[4],
                 double vpOut[8]);
    // dU = T [d; -Y d] for a nodal increment d.
    void surfaceIncrement(const double d[4], double dU[8]) const;
    bool fail(const char *what);

    double R[4], dOut[4], dIn[4], mu[4], h[4], H0, a, K, kv;
    bool planar;

    double vpc[8], Uc[8], qc[8], Fc[4], Nc;
    double vpt[8], Ut[8], qt[8], Ft[4], Nt;

    // work objects of the latest evaluation
    double Kf[8][8], Kr[8][8], T[8][8], Kc[4][4];
    Matrix K22, K21, Y;  // Y = K22^-1 K21, one LAPACK solve
    double buffer1[8], buffer2[8];
    int subSteps;
};

#endif
