#ifndef ManzariDafalias_h
#define ManzariDafalias_h

#include <cmath>

#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/nd/NDMaterial.h"

// Critical-state bounding-surface sand model (Dafalias and Manzari 2004), compression positive:
//   elastic     dp = K(p) dv, K = K0 (p/pa)^nK (secant over the step), G = 1.5 K (1 - 2nu)/(1 + nu)
//   yield       f = |s - p alpha| - sqrt(2/3) m p
//   state       psi = e - (ec0 - lambda ln(p/pcRef)),  e = e0 - (1 + e0) tr(eps)
//   images      M^b = g(theta, kb) kbc <-psi> + g(theta, Me/Mc) Mc,  M^d = g(theta, kd) kdc psi + g(.) Mc
//   flow        d(eps_p) = dl (n + D/3 1),  D = A0 (1 + <z:n>) (d:n),  d = sqrt(2/3)(M^d - m) n - alpha
//   hardening   d(alpha) = dl h b,  b = sqrt(2/3)(M^b - m) n - alpha,  h = h0 |b:n| / (bref - |b:n|)
//               dm = dl cm (1 + e0) D,  dz = -dl cz <-D> (zMax n + z)
// integrated by backward Euler on the 20 unknowns (eps_e, alpha, m, z, dl) with a damped Newton
// method on the exact Jacobian of the residual (the secant moduli included), solved by a fixed-size
// LU. ':' is the tensor contraction (shear entries counted twice); plastic strains carry engineering shears.
//
// Every trial integrates from the committed state; commitState moves it, revertToLastCommit returns
// to it. The object the command builds is a prototype: getCopy(type) gives ManzariDafaliasPlaneStrain
// or ManzariDafalias3D, which integrate here on six components (11 22 33 12 23 31, engineering
// shear strains, tensor shear stresses). The stage is stored and changes nothing.
class ManzariDafalias : public NDMaterial {
  public:
    enum { numUnknowns = 20 };

    ManzariDafalias(int tag, int classTag, double K0, double spare, double nu, double nK, double pa, double A0,
                    double h0, double cm, double Me, double Mc, double kbe, double kbc, double kde, double kdc,
                    double ec0, double lambda, double pcRef, double m0, double zMax, double cz, double e0,
                    double rho);
    ManzariDafalias();
    // The class tag of the plane-strain form, which the broker makes for a received record; the
    // prototype and the three-dimensional form carry 14012.
    static constexpr int planeStrainClassTag = 14013;

    const char *classTypeName() const override { return "ManzariDafalias"; }
    double getRho() override { return rho; }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    NDMaterial *getCopy(const char *type) override;
    NDMaterial *getCopy() override;
    const char *getType() const override;
    int getOrder() const override;

    Response *setResponse(const char **argv, int argc, TVL_Stream &output) override;
    int getResponse(int responseID, Information &info) override;
    int setParameter(const char **argv, int argc, Parameter &param) override;
    int updateParameter(int parameterID, Information &info) override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    // (p, q, void ratio, psi, m, dl, Newton iterations) of the last trial.
    const Vector &getState() const { return stateResponse; }
    double getMaterialStage() const { return materialStage; }

    // The corrector's residual at the unknowns x for the present trial strain and committed
    // state; with `frozenModuli` the K, G of the last evaluation are used instead of the secant
    // ones at x. False when the state has no meaning there (p <= 0, F = 0, a non-finite value).
    bool computeResidual(const double *x, double *R, bool frozenModuli = false);
    // The residual and its exact derivative at x, J column-major (J[i + 20 j] = dR_i/dx_j): with K,
    // G frozen at their values there, or with `exactModuli` including the change of the secant
    // moduli (the Newton matrix of the corrector). False as computeResidual.
    bool computeJacobian(const double *x, double *R, double *J, bool exactModuli = false);
    // Dilatancy D and loading direction n of the last residual evaluation.
    double lastDilatancy() const { return dilatancy; }

    // Lode interpolation g(theta, c) = [(2c - 1) sqrt(5c^2 + D - 4c) + 2(1 - c^2) C] / [(1 - 2c)^2 + D],
    // C = cos(theta - pi/3), D = 4 (1 - c^2) C^2: 1 at theta = 0, c at pi/3; and dg/dtheta.
    static double lodeInterpolation(double theta, double c);
    static double lodeInterpolationSlope(double theta, double c);
    // Lode angle of a stress-like six-vector in [0, pi/3]: cos 3 theta = (3 sqrt3 / 2) J3 / J2^1.5.
    static double lodeAngle(const double *v);

  protected:
    // An empty object of the given class tag (the plane-strain form's empty constructor).
    explicit ManzariDafalias(int classTag);
    // Integrates `strain` from the committed state; 0, or -1 (one line on the error stream, the
    // trial back at the committed state) when Newton fails or a value is not finite.
    int implicitIntegrate();
    void initializeState();

    double K0, spare, nu, nK, pa, A0, h0, cm, Me, Mc, kbe, kbc, kde, kdc, ec0, lambda, pcRef, m0, zMax, cz, e0;
    double rho;

    // trial (the last setTrialStrain) and committed state; six-vectors as in the class comment
    double epsT[6], epsC[6], elasticStrainT[6], elasticStrainC[6], stressT[6], stressC[6];
    double alphaT[6], alphaC[6], fabricT[6], fabricC[6];
    double yieldSizeT, yieldSizeC, plasticMultiplier;
    double bulkModulus, shearModulus;
    double materialStage;
    int iterationCount;

    Vector strain, stress;       // trial strain and stress handed out by the forms
    Matrix tangent, tangentC;    // elastic stiffness of the trial and of the committed state
    // the moduli `tangent` was last formed from (NaN when it holds anything else): a trial with the
    // same moduli keeps it
    double tangentBulk = std::nan(""), tangentShear = std::nan("");
    Vector stateResponse, stateResponseC;

  private:
    void elasticStressUpdate(const double *sigN, const double *epsE, const double *epsEN, double *sig,
                             bool frozenModuli);
    void fillTangent(Matrix &C) const;
    void publishTrial();
    void restoreCommitted();
    bool newtonSolve(double *x);
    bool solveNewtonSystem(double *J, double *R);
    bool evaluate(const double *x, bool frozenModuli, double *R, double *J, bool exactModuli = false);
    bool residualAt(const double *x, bool frozenModuli, double *R);
    bool jacobianAtLast(double *J, bool exactModuli);
    void updatePressurePowers(double pn);
    double pressureFactor(double pRatio) const;
    void fillState();

    // the quantities of the last residual evaluation, reused by its Jacobian
    struct Evaluation {
        double x[numUnknowns], sg[6], F[6], n[6], t[6], d[6], b[6];
        double p, normF, psi, J2, theta, gM, gB, gD, Mb, Md, bref, zn, dn, bn, Ad, D, h, negD;
    };

    // results of the last evaluation and Newton work storage
    double dilatancy;
    Evaluation ev;
    // p_n of the last elastic update, pa^nK and p_n^(1 - nK)
    double powersPn, powPaNK, powPnOneMinusNK;
    double xWork[numUnknowns], RWork[numUnknowns], JWork[numUnknowns * numUnknowns];
    double reducedJ[(numUnknowns - 6) * (numUnknowns - 6)], reducedR[numUnknowns - 6];
    int pivots[numUnknowns];
};

#endif
