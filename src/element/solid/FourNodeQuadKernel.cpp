/*
 * Evaluates the bilinear shape functions of a four-node quadrilateral and adds one integration
 * point's share of stiffness, force and lumped mass. A caller gets the shape table and det J from
 * evaluateShape, forms the volume factor dV, and passes both to the add functions once per point.
 * These only accumulate, so the target must be zeroed before the first point. Some variants write
 * through a DOF map into element-sized objects, others into compact plane arrays or blocks that
 * scatter later places in the element matrix.
 */
#include "element/solid/FourNodeQuadKernel.h"

#include "core/Matrix.h"
#include "core/Vector.h"

namespace {
const double g = 0.5773502691896258;  // 1/sqrt(3)
}

// Points run counter-clockwise like the nodes, so point i is the one nearest node i. The 2x2 rule
// has unit weights, which is why no weight appears in the sums.
const double FourNodeQuadKernel::gaussPoint[4][2] = {{-g, -g}, {g, -g}, {g, g}, {-g, g}};

// Fills rows 0 and 1 with the x and y derivatives and row 2 with the shape values, and returns det
// J. A 4 by 2 rectangle aligned with the axes has J00 = 2, J11 = 1 and det J = 2 at every point.
// Clockwise nodes make the result negative.
double FourNodeQuadKernel::evaluateShape(double xi, double eta, const double xy[4][2], double shape[3][4]) {
    const double oneMinusXi = 1.0 - xi, onePlusXi = 1.0 + xi;
    const double oneMinusEta = 1.0 - eta, onePlusEta = 1.0 + eta;
    shape[2][0] = 0.25 * oneMinusXi * oneMinusEta;
    shape[2][1] = 0.25 * onePlusXi * oneMinusEta;
    shape[2][2] = 0.25 * onePlusXi * onePlusEta;
    shape[2][3] = 0.25 * oneMinusXi * onePlusEta;
    // natural derivatives
    const double dXi[4] = {-0.25 * oneMinusEta, 0.25 * oneMinusEta, 0.25 * onePlusEta, -0.25 * onePlusEta};
    const double dEta[4] = {-0.25 * oneMinusXi, -0.25 * onePlusXi, 0.25 * onePlusXi, 0.25 * oneMinusXi};
    double J00 = 0.0, J01 = 0.0, J10 = 0.0, J11 = 0.0;  // dx/dxi, dy/dxi, dx/deta, dy/deta
    for (int a = 0; a < 4; a++) {
        J00 += dXi[a] * xy[a][0];
        J01 += dXi[a] * xy[a][1];
        J10 += dEta[a] * xy[a][0];
        J11 += dEta[a] * xy[a][1];
    }
    const double detJ = J00 * J11 - J01 * J10;
    // A zero determinant yields zero derivatives instead of a division by zero; the returned det J
    // is what tells the caller.
    const double oneOverDet = detJ != 0.0 ? 1.0 / detJ : 0.0;
    for (int a = 0; a < 4; a++) {
        // Multiplies the natural derivatives by the inverse Jacobian, written out as the adjugate
        // over the determinant.
        shape[0][a] = (J11 * dXi[a] - J01 * dEta[a]) * oneOverDet;
        shape[1][a] = (-J10 * dXi[a] + J00 * dEta[a]) * oneOverDet;
    }
    return detJ;
}

// Shape values at the Gauss points depend on xi and eta alone, so one table serves every element.
// It is built on the first call, using the reference square as a valid geometry, and the returned
// reference stays good for the rest of the run.
const double (&FourNodeQuadKernel::gaussShapeValues())[4][4] {
    static const struct Values {
        double N[4][4];
        Values() : N() {
            const double corners[4][2] = {{-1.0, -1.0}, {1.0, -1.0}, {1.0, 1.0}, {-1.0, 1.0}};
            for (int i = 0; i < 4; i++) {
                double shape[3][4];
                evaluateShape(gaussPoint[i][0], gaussPoint[i][1], corners, shape);
                for (int a = 0; a < 4; a++)
                    N[i][a] = shape[2][a];
            }
        }
    } values;
    return values.N;
}

void FourNodeQuadKernel::strain(const double dN[2][4], const double u[4][2], Vector &eps) {
    strain(dN, u, &eps(0));
}

// Adds B^T D B dV node pair by node pair, with strains ordered 11, 22, 12. The full D is used, so
// an unsymmetric tangent gives an unsymmetric K.
void FourNodeQuadKernel::addStiffness(Matrix &K, const int dof[8], const double shape[3][4], const Matrix &D,
                                      double dV) {
    double Dv[3][3];
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            Dv[i][j] = D(i, j) * dV;
    for (int a = 0; a < 4; a++) {
        const double ax = shape[0][a], ay = shape[1][a];
        // rows of B_a^T D
        double r0[3], r1[3];
        for (int j = 0; j < 3; j++) {
            // The x column of B_a is (ax, 0, ay), so row 1 of D drops out here; the y column (0,
            // ay, ax) likewise drops row 0 below.
            r0[j] = ax * Dv[0][j] + ay * Dv[2][j];
            r1[j] = ay * Dv[1][j] + ax * Dv[2][j];
        }
        const int ra = dof[2 * a], rb = dof[2 * a + 1];
        for (int b = 0; b < 4; b++) {
            const double bx = shape[0][b], by = shape[1][b];
            const int ca = dof[2 * b], cb = dof[2 * b + 1];
            K(ra, ca) += r0[0] * bx + r0[2] * by;
            K(ra, cb) += r0[1] * by + r0[2] * bx;
            K(rb, ca) += r1[0] * bx + r1[2] * by;
            K(rb, cb) += r1[1] * by + r1[2] * bx;
        }
    }
}

void FourNodeQuadKernel::PlaneStiffness::zero() {
    for (int a = 0; a < 4; a++)
        for (int b = 0; b < 4; b++)
            xx[a][b] = xy[a][b] = yx[a][b] = yy[a][b] = 0.0;
}

void FourNodeQuadKernel::addStiffness(PlaneStiffness &K, const double dN[2][4], const Matrix &D, double dV) {
    addStiffness(K, dN, &D(0, 0), dV);
}

// D is read column by column: D(0,2) is entry 6 and D(2,0) is entry 2.
void FourNodeQuadKernel::addStiffness(PlaneStiffness &K, const double dN[2][4], const double *D, double dV) {
    const double(*shape)[4] = dN;
    double Dv[3][3];
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            Dv[i][j] = D[i + 3 * j] * dV;
    const double *bx = shape[0], *by = shape[1];
    for (int a = 0; a < 4; a++) {
        const double ax = shape[0][a], ay = shape[1][a];
        double r0[3], r1[3];
        for (int j = 0; j < 3; j++) {
            r0[j] = ax * Dv[0][j] + ay * Dv[2][j];
            r1[j] = ay * Dv[1][j] + ax * Dv[2][j];
        }
        for (int b = 0; b < 4; b++) {
            K.xx[a][b] += r0[0] * bx[b] + r0[2] * by[b];
            K.xy[a][b] += r0[1] * by[b] + r0[2] * bx[b];
            K.yx[a][b] += r1[0] * bx[b] + r1[2] * by[b];
            K.yy[a][b] += r1[1] * by[b] + r1[2] * bx[b];
        }
    }
}

// Assigns instead of adding, so K must already hold the sum over all points. Entries outside the
// DOF map keep their old contents, and the caller has to clear them if they should be zero.
void FourNodeQuadKernel::scatter(const PlaneStiffness &K, const int dof[8], Matrix &into) {
    for (int b = 0; b < 4; b++) {
        const int cx = dof[2 * b], cy = dof[2 * b + 1];
        for (int a = 0; a < 4; a++) {
            const int rx = dof[2 * a], ry = dof[2 * a + 1];
            into(rx, cx) = K.xx[a][b];
            into(rx, cy) = K.xy[a][b];
            into(ry, cx) = K.yx[a][b];
            into(ry, cy) = K.yy[a][b];
        }
    }
}

// Adds the stress term B^T sigma less the body force term N b. With ax = 0.5, ay = 0, s11 = 10, dV
// = 2 and no body force, the node's first entry grows by 10.
void FourNodeQuadKernel::addForce(Vector &P, const int dof[8], const double shape[3][4], const Vector &sigma,
                                  const double b[2], double dV) {
    const double s11 = sigma(0), s22 = sigma(1), s12 = sigma(2);
    for (int a = 0; a < 4; a++) {
        const double ax = shape[0][a], ay = shape[1][a];
        P(dof[2 * a]) += dV * (ax * s11 + ay * s12) - dV * shape[2][a] * b[0];
        P(dof[2 * a + 1]) += dV * (ay * s22 + ax * s12) - dV * shape[2][a] * b[1];
    }
}

void FourNodeQuadKernel::addForce(double p[8], const double shape[3][4], const Vector &sigma, const double b[2],
                                  double dV) {
    addForce(p, shape, &sigma(0), b, dV);
}

void FourNodeQuadKernel::addForce(double p[8], const double shape[3][4], const double sigma[3], const double b[2],
                                  double dV) {
    const double s11 = sigma[0], s22 = sigma[1], s12 = sigma[2];
    for (int a = 0; a < 4; a++) {
        const double ax = shape[0][a], ay = shape[1][a];
        p[2 * a] += dV * (ax * s11 + ay * s12) - dV * shape[2][a] * b[0];
        p[2 * a + 1] += dV * (ay * s22 + ax * s12) - dV * shape[2][a] * b[1];
    }
}

void FourNodeQuadKernel::addStressForce(double p[8], const double dN[2][4], const Vector &sigma, double dV) {
    addStressForce(p, dN, &sigma(0), dV);
}

// Puts N_a m on the diagonal for both directions. The shape values sum to one, so each direction
// receives exactly m: at the first Gauss point m = 4 splits into about 2.488, 0.667, 0.179 and
// 0.667.
void FourNodeQuadKernel::addLumpedMass(Matrix &M, const int dof[8], const double shape[3][4], double m) {
    for (int a = 0; a < 4; a++) {
        M(dof[2 * a], dof[2 * a]) += shape[2][a] * m;
        M(dof[2 * a + 1], dof[2 * a + 1]) += shape[2][a] * m;
    }
}
