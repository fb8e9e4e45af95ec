#ifndef TwentyNodeShapeFunctions_h
#define TwentyNodeShapeFunctions_h

// Shape functions of a brick with its eight corners and any subset of nineteen further nodes (the
// twelve edge mid-points, the six face centres, the centre), numbered in this fixed order of their
// natural positions (xi, eta, zeta):
//    1-4  (-1,-1,-1) (+1,-1,-1) (+1,+1,-1) (-1,+1,-1)     5-8  the same at zeta = +1
//    9-12 mid-edges of 1-2, 2-3, 3-4, 4-1                 13-16 mid-edges of 5-6, 6-7, 7-8, 8-5
//   17-20 mid-edges of 1-5, 2-6, 3-7, 4-8
//   21-26 face centres xi = +1, eta = +1, zeta = +1, xi = -1, eta = -1, zeta = -1;  27 the centre.
// The functions start from the triquadratic Lagrange products (one-dimensional factors (1 + x)/2,
// 1 - x^2, (1 - x)/2 for a node at +1, 0, -1) and are corrected, for the absent nodes, from the
// centre outward: faces lose half the centre, edges a quarter of the centre and half their two
// faces, corners an eighth of the centre, half their three edges and a quarter of their three faces.
// All 27 nodes give the Lagrange family, nodes 1-20 the serendipity family, the corners alone the
// trilinear one.

// At the point (3 doubles), with flags[p] = 0 for an absent node p + 1 (the corner flags are not
// read): result[p] = (dN/dxi, dN/deta, dN/dzeta, N) of node p + 1, 0 for absent nodes.
void computeVariableNodeBrickShape(const double point[3], const int flags[27], double result[27][4]);

// Tabulates the functions of nodes 1..numNodes (8 to 20) at the points of the 2x2x2 (numPoints 8) or
// 3x3x3 (27) Gauss rule, point j lying at a times the position of node j (a = 1/sqrt(3) or
// sqrt(0.6)). shape holds 4 x 20 x 27 doubles, entry [c][k][j] at 540 c + 27 k + j with c = dN/dxi,
// dN/deta, dN/dzeta, N; weight holds the 27 weights (adding up to 8). Returns 0, or -1 for another
// number of points (weight[0] is then 8 and shape untouched) or a node count outside 8..20.
int computeTwentyNodeShapeFunctions(double *shape, double *weight, int numPoints, int numNodes);

#endif
