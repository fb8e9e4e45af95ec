#ifndef FourNodeQuadKernel_h
#define FourNodeQuadKernel_h

class Matrix;
class Vector;

// The bilinear isoparametric quadrilateral in its own plane, shared by FourNodeQuad (a plane model)
// and FourNodeQuad3d (the same element on two global axes of a space model). Every routine works on
// the plane quantities of one integration point and writes through a DOF map: plane entry 2a + i
// (node a, in-plane direction i) is element entry dof[2a + i].
//
//   N1 = (1-xi)(1-eta)/4, N2 = (1+xi)(1-eta)/4, N3 = (1+xi)(1+eta)/4, N4 = (1-xi)(1+eta)/4
//   B_a = [[N_a,x, 0], [0, N_a,y], [N_a,y, N_a,x]],  eps = (e11, e22, gamma12) = sum_a B_a u_a
//   K_ab += B_a^T D B_b dV,  P_a += B_a^T sigma dV - N_a b dV
// The B matrices are never formed: their products are expanded entry by entry.
class FourNodeQuadKernel {
  public:
    // Gauss points of the 2x2 rule, counter-clockwise from the corner of node 1, weight 1 each.
    static const double gaussPoint[4][2];

    // Shape table of the point (xi, eta) for the corner coordinates xy (undeformed): row 0 dN_a/dx,
    // row 1 dN_a/dy, row 2 N_a; returns det J. The routines that take dN read its rows 0 and 1 only.
    // A degenerate point (det J = 0) has no x, y derivatives: rows 0 and 1 are 0, for the caller's
    // check of det J to refuse.
    static double evaluateShape(double xi, double eta, const double xy[4][2], double shape[3][4]);
    // N_a at Gauss point i (row 2 of every element's shape table there, to the bit).
    static const double (&gaussShapeValues())[4][4];
    // Strain of the point from the in-plane nodal displacements u[a][i].
    static void strain(const double dN[2][4], const double u[4][2], Vector &eps);
    static void strain(const double dN[2][4], const double u[4][2], double eps[3]) {
        double e0 = 0.0, e1 = 0.0, e2 = 0.0;
        for (int a = 0; a < 4; a++) {
            e0 += dN[0][a] * u[a][0];
            e1 += dN[1][a] * u[a][1];
            e2 += dN[0][a] * u[a][1] + dN[1][a] * u[a][0];
        }
        eps[0] = e0;
        eps[1] = e1;
        eps[2] = e2;
    }
    // K += B^T D B dV on the mapped entries (all nine entries of D are used).
    static void addStiffness(Matrix &K, const int dof[8], const double shape[3][4], const Matrix &D, double dV);
    // The plane stiffness in four node-by-node blocks (xx[a][b] = K(2a, 2b), xy[a][b] = K(2a, 2b + 1),
    // ...), summed point by point in a local array: the same sums, entry by entry, as addStiffness.
    struct PlaneStiffness {
        double xx[4][4], xy[4][4], yx[4][4], yy[4][4];
        void zero();
    };
    static void addStiffness(PlaneStiffness &K, const double dN[2][4], const Matrix &D, double dV);
    // The same with D given column-major (D[i + 3 j] = D(i, j)).
    static void addStiffness(PlaneStiffness &K, const double dN[2][4], const double *D, double dV);
    // K(dof[2a + i], dof[2b + j]) = the block entries; the other entries of K are left as they are.
    static void scatter(const PlaneStiffness &K, const int dof[8], Matrix &into);
    // P += B^T sigma dV - N b dV on the mapped entries.
    static void addForce(Vector &P, const int dof[8], const double shape[3][4], const Vector &sigma, const double b[2],
                         double dV);
    // The same on the plane entries p[2a + i] (the sums of the mapped form, in a local array).
    static void addForce(double p[8], const double shape[3][4], const Vector &sigma, const double b[2], double dV);
    static void addForce(double p[8], const double shape[3][4], const double sigma[3], const double b[2], double dV);
    // p[2a + i] += (B^T sigma dV)_(2a + i): the sums above without the body-force term.
    static void addStressForce(double p[8], const double dN[2][4], const Vector &sigma, double dV);
    static void addStressForce(double p[8], const double dN[2][4], const double sigma[3], double dV) {
        const double s11 = sigma[0], s22 = sigma[1], s12 = sigma[2];
        for (int a = 0; a < 4; a++) {
            const double ax = dN[0][a], ay = dN[1][a];
            p[2 * a] += dV * (ax * s11 + ay * s12);
            p[2 * a + 1] += dV * (ay * s22 + ax * s12);
        }
    }
    // Lumped mass of the point: m N_a on both in-plane diagonal entries of node a.
    static void addLumpedMass(Matrix &M, const int dof[8], const double shape[3][4], double m);
};

#endif
