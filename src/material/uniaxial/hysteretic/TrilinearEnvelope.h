#ifndef TrilinearEnvelope_h
#define TrilinearEnvelope_h

class TVL_Stream;

// Trilinear backbone of a moment-rotation (stress-strain) law: one polyline per direction from
// the origin through three points. Beyond the third point the last branch goes on when it rises
// and stays flat at the third stress when it does not:
//   posEnvStress(x) = E1p x                       0 < x <= rot1p
//                   = mom1p + E2p (x - rot1p)     x <= rot2p
//                   = mom2p + E3p (x - rot2p)     x <= rot3p, and beyond when E3p > 0
//                   = mom3p                        beyond rot3p when E3p <= 0
// and the mirror for negative strains. A near-zero tangent of 1e-9 times the first slope stands
// for the flat parts. Shared by the pinching hysteretic and the limit-state materials.
struct TrilinearEnvelope {
    double mom1p = 0.0, rot1p = 0.0, mom2p = 0.0, rot2p = 0.0, mom3p = 0.0, rot3p = 0.0;
    double mom1n = 0.0, rot1n = 0.0, mom2n = 0.0, rot2n = 0.0, mom3n = 0.0, rot3n = 0.0;
    double E1p = 0.0, E2p = 0.0, E3p = 0.0, E1n = 0.0, E2n = 0.0, E3n = 0.0;

    // The twelve values in the order mom1p rot1p ... mom3n rot3n.
    void set(const double values[12]);
    void computeSlopes();
    void computePositiveSlopes();
    void computeNegativeSlopes();

    // rot1p > 0, rot2p > rot1p, rot3p > rot2p and the mirror on the negative side.
    bool strainsOrdered() const;
    // The area under both backbones up to their third points.
    double area() const;
    // Why the unloading factor (peak/rot1)^-beta of the pinching laws leaves them no unloading
    // stiffness by the backbones' last points (it is no normal number there, and their branches
    // would meet in 0/0), as "beta - <reason>"; null when it does not (beta 0 among them).
    const char *invalidUnloadingFactor(double beta) const;

    double posEnvStress(double x) const;
    double posEnvTangent(double x) const;
    double negEnvStress(double x) const;
    double negEnvTangent(double x) const;
    // Strain at which a falling branch of the positive (negative) backbone, reached at strain x,
    // comes down to zero stress; +1e16 (-1e16) when it never does.
    double posZeroLimit(double x) const;
    double negZeroLimit(double x) const;

    // The lines "mom1p: ", "rot1p: ", "E1p: ", ... "E3n: " of a material's print.
    void print(TVL_Stream &s) const;
};

#endif
