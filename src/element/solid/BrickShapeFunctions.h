#ifndef BrickShapeFunctions_h
#define BrickShapeFunctions_h

// Trilinear isoparametric interpolation of an eight-node hexahedron at the natural point
// (xi, eta, zeta) of [-1, 1]^3. Nodes 1-4 lie counter-clockwise (seen from +zeta) on zeta = -1 at
// (-1,-1), (+1,-1), (+1,+1), (-1,+1) in (xi, eta); nodes 5-8 lie above them on zeta = +1:
//   N_a = (1 + xi_a xi)(1 + eta_a eta)(1 + zeta_a zeta) / 8.
// With J(i, j) = dx_i/dxi_j and G = J^-1, the global derivatives are dN_a/dx_k = sum_j dN_a/dxi_j G(j, k).
//
// natural: the point (xi, eta, zeta). determinant: det J, written. shape: row 0 dN_a/dx, row 1
// dN_a/dy, row 2 dN_a/dz, row 3 N_a, column a - 1 for node a, written. coordinates: row 0 the x,
// row 1 the y, row 2 the z of nodes 1..8, read. Nothing is allocated, nothing reported: a singular
// Jacobian gives non-finite derivatives, a left-handed numbering a negative determinant.
void computeBrickShapeFunctions(const double natural[3], double &determinant, double shape[4][8],
                                const double coordinates[3][8]);

#endif
