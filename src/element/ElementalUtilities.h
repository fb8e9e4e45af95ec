#ifndef ElementalUtilities_h
#define ElementalUtilities_h

class Matrix;

// Curvature-based displacement interpolation of a force-based beam-column with n integration points at
// the relative locations xi[0..n-1] over a member of length L. With the curvature at each point fitted by
// a polynomial of degree n-1, kappa(xi) = sum_j a_j xi^j (G a = kappa, G(i, j) = xi_i^j), the transverse
// displacement from the chord w'' = kappa with w(0) = w(1) = 0 is
//     w(xi) = L^2 sum_j a_j (xi^(j+2) - xi) / ((j+1)(j+2)),
// so w at the points is ls kappa with ls = L^2 l G^-1, l(i, j) = (xi_i^(j+2) - xi_i) / ((j+1)(j+2)).
// ls must be n x n; its previous contents are discarded.
void getCBDIinfluenceMatrix(int n, const double *xi, double L, Matrix &ls);

#endif
