#ifndef StaticCondensation_h
#define StaticCondensation_h

class NDMaterial;
class Vector;
class Matrix;

// Static condensation of a three-dimensional law onto a subset of its six strain components
// (order eps11 eps22 eps33 gamma12 gamma23 gamma31). The kept components are imposed; the condensed
// ones are found by Newton's method so that their stresses vanish:
//     r = sigma_c(eps_k, eps_c) = 0,   eps_c <- eps_c - K_cc^-1 r,
// and the tangent is K_kk - K_kc K_cc^-1 K_ck. Work arrays are fixed-size; nothing is allocated.
namespace condensation {
struct Split {
    int nKept;
    int kept[6];  // 3-D component of each kept component, in the reduced layout's order
    int nCond;
    int cond[6];  // 3-D component of each condensed component
};

struct Outcome {
    int status;       // 0 converged, -1 the wrapped law failed, -2 no convergence, -3 singular K_cc
    int passes;
    double residual;  // |r| of the last evaluated pass
};

// Iterates until |r| <= 1e-8 max(|sigma|, 1) (sigma the full stress of the pass), at most maxPasses
// evaluations. eps6 is work storage of size 6; condStrain holds the condensed strains (updated).
Outcome iterate(NDMaterial &law, const Split &split, const double *keptStrain, double *condStrain, int maxPasses,
                Vector &eps6);

// Condensed tangent from a 6x6 tangent into out (nKept x nKept); false when K_cc is singular.
bool condenseTangent(const Matrix &D, const Split &split, Matrix &out);

// Solves the n x n system A x = b in place (Gaussian elimination with partial pivoting, n <= 6).
bool solveSmall(int n, double *A, double *b);

}  // namespace condensation

#endif
