#ifndef BeamColumnJointCore_h
#define BeamColumnJointCore_h

class UniaxialMaterial;

// The component model shared by the plane and the spatial beam-column joint: a rectangular panel with a
// node at the middle of each side, thirteen one-dimensional components (per side two bar-slip springs
// and one interface-shear spring, and the shear panel) and four internal DOFs, the displacements xi of
// the panel faces along the faces. With u = (12 in-plane external DOFs, xi) and the compatibility
// B (13 x 16), the component deformations are delta = B u, their forces f and tangents k, and
//   internal equilibrium   r = B_int^T f = 0          (B_int: columns 13 to 16 of B)
//   condensed stiffness    K = K11 - K12 K22^-1 K21   of B^T diag(k) B
//   resisting force        R = B_ext^T f.
// `solve` finds xi for an increment of the external displacements by Newton iteration with sub-stepping
// of the increment and a line search; all work storage is fixed-size.
class BeamColumnJointCore {
  public:
    // How the plane and the spatial joints differ in the iteration.
    struct Options {
        bool absoluteTest;       // sub-step test against 1e-12 (spatial) or relative to the first residual
        bool looseSubsteps;      // a loosely converged sub-step does not enlarge the next one (spatial)
        bool warnOnRepeatedFailure;
    };

    BeamColumnJointCore();
    ~BeamColumnJointCore();
    BeamColumnJointCore(const BeamColumnJointCore &) = delete;
    BeamColumnJointCore &operator=(const BeamColumnJointCore &) = delete;

    // Copies of the thirteen materials; false (and a message) when one cannot be copied.
    bool setMaterials(UniaxialMaterial *const materials[13]);
    UniaxialMaterial *material(int k) const { return materials[k]; }

    // B from the panel height H and width W (shear panel), the lever arms Hp, Wp of the bar slips and the
    // factors alpha, beta that place the bar slips between the faces; scale[k] multiplies component k's
    // deformation before its material sees it (its force by scale, its tangent by scale^2).
    void setGeometry(double H, double W, double Hp, double Wp, double alpha, double beta, const double scale[13]);

    // Internal DOFs for the external displacements uExt + dExt, from uInt (overwritten by the result);
    // fills the condensed stiffness Kc (12 x 12, column-major) and the resisting force R (12).
    // 0, or -1 when the evaluation cap was reached before the test was met.
    int solve(const double uExt[12], const double dExt[12], double uInt[4], const Options &options, double *Kc,
              double *R);
    // The condensed stiffness of the materials' initial tangents.
    void initialStiffness(double *Kc);
    // The joint deformations (bar slip, interface shear, shear panel, total) at u (16 entries).
    void jointDeformations(const double u[16], double d[4]) const;

    int commitState();
    int revertToLastCommit();
    int revertToStart();

    // Component evaluations of the last solve.
    int getLastEvaluationCount() const { return lastEvaluations; }

  private:
    void evaluate(const double u[16], double f[13], double k[13]);
    void residual(const double f[13], double r[4]) const;
    void internalTangent(const double k[13], double Kint[16]) const;
    void condense(const double k[13], double *Kc) const;
    double stepFactor(double s0, double s, const double uExt[12], const double dExt[12], const double uInt[4],
                      const double d[4]);

    UniaxialMaterial *materials[13];
    double B[13][16];
    int nonzeroCount[13];
    int nonzero[13][4];  // columns of row k holding entries
    double scale[13];
    double H, W, Hp, Wp;
    double f[13], k[13];
    int lastEvaluations;
};

#endif
