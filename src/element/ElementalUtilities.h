#ifndef ElementalUtilities_h
#define ElementalUtilities_h

class Matrix;
class Vector;

// Cross product x times y of the first three entries of each operand (the caller gives at least three):
//   w = (x1 y2 - x2 y1, x2 y0 - x0 y2, x0 y1 - x1 y0).
Vector crossProduct3(const Vector &x, const Vector &y);

// Eigenvalues of a symmetric 3 x 3 matrix (only A(0,0), A(1,1), A(2,2), A(0,1), A(1,2), A(2,0) are read)
// by the cyclic Jacobi iteration in its threshold form (Press et al., Numerical Recipes, section 11.1):
// rotations on the off-diagonal entries until their absolute sum is at most 1e-8, with a threshold of
// 0.011 times that sum for the first three sweeps and 0 afterwards, at most 50 sweeps. The eigenvalues
// are returned unsorted, each in the diagonal position where it converged.
Vector symmetricEigenvalues3(const Matrix &A);

// b = a^-1 through the LU factors of a (Matrix::Invert, LAPACK dgetrf and dgetri). The result is the
// inversion's: 0 on success, a negative code for a singular matrix or one that is not square. The three
// forms serve the callers' dispatch by order; invertMatrix does not use n.
double invert2by2Matrix(const Matrix &a, Matrix &b);
double invert3by3Matrix(const Matrix &a, Matrix &b);
int invertMatrix(int n, const Matrix &a, Matrix &b);

// Curvature-based displacement interpolation of a force-based beam-column with n integration points at
// the relative locations xi[0..n-1] over a member of length L. With the curvature at each point fitted by
// a polynomial of degree n-1, kappa(xi) = sum_j a_j xi^j (G a = kappa, G(i, j) = xi_i^j), the transverse
// displacement from the chord w'' = kappa with w(0) = w(1) = 0 is
//     w(xi) = L^2 sum_j a_j (xi^(j+2) - xi) / ((j+1)(j+2)),
// so w at the points is ls kappa with ls = L^2 l G^-1, l(i, j) = (xi_i^(j+2) - xi_i) / ((j+1)(j+2)).
// ls must be n x n; its previous contents are discarded. Locations that make G singular (two equal
// points) are reported and give ls = 0.
void getCBDIinfluenceMatrix(int n, const double *xi, double L, Matrix &ls);

#endif
