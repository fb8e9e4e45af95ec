/*
 * Evaluates the eight trilinear shape functions and their global derivatives at one natural point,
 * working in a single table. The natural derivatives are written first, the Jacobian is built from
 * them and the node coordinates, and its inverse then turns the derivatives into global ones in
 * place.
 */
#include "element/solid/BrickShapeFunctions.h"

#include "element/solid/SolidElementSupport.h"

namespace {
const double nodeXi[8] = {-1, 1, 1, -1, -1, 1, 1, -1};
const double nodeEta[8] = {-1, -1, 1, 1, -1, -1, 1, 1};
const double nodeZeta[8] = {-1, -1, -1, -1, 1, 1, 1, 1};
}  // namespace

void computeBrickShapeFunctions(const double natural[3], double &determinant, double shape[4][8],
                                const double coordinates[3][8]) {
    const double xi = natural[0], eta = natural[1], zeta = natural[2];
    // natural derivatives (rows 0-2 until step 5) and values; the sign of the differentiated
    // coordinate is applied last
    for (int a = 0; a < 8; a++) {
        const double fXi = 1.0 + nodeXi[a] * xi, fEta = 1.0 + nodeEta[a] * eta, fZeta = 1.0 + nodeZeta[a] * zeta;
        const double dXi = 0.125 * fEta * fZeta, dEta = 0.125 * fXi * fZeta, dZeta = 0.125 * fXi * fEta;
        // The factor nodeXi[a] is -1 or +1, so it reduces to a sign: at the element centre node 1
        // gets -0.125 and node 2 gets +0.125.
        shape[0][a] = nodeXi[a] < 0 ? -dXi : dXi;
        shape[1][a] = nodeEta[a] < 0 ? -dEta : dEta;
        shape[2][a] = nodeZeta[a] < 0 ? -dZeta : dZeta;
        shape[3][a] = 0.125 * fXi * fEta * fZeta;
    }
    // Jacobian, pairing the nodes along the edges (the derivatives of a pair differ only in sign);
    // node numbers below are 0-based
    double J[3][3];
    for (int i = 0; i < 3; i++) {
        const double *X = coordinates[i];
        // Each difference runs along one xi edge. For a unit cube at its centre the four terms are
        // 1 * 0.125, so J[0][0] = 0.5.
        J[i][0] = (X[1] - X[0]) * shape[0][1] + (X[2] - X[3]) * shape[0][2] + (X[5] - X[4]) * shape[0][5] +
                  (X[6] - X[7]) * shape[0][6];
        J[i][1] = (X[2] - X[1]) * shape[1][2] + (X[3] - X[0]) * shape[1][3] + (X[6] - X[5]) * shape[1][6] +
                  (X[7] - X[4]) * shape[1][7];
        J[i][2] = (X[5] - X[1]) * shape[2][5] + (X[4] - X[0]) * shape[2][4] + (X[6] - X[2]) * shape[2][6] +
                  (X[7] - X[3]) * shape[2][7];
    }
    double G[3][3];
    determinant = invertJacobian3(J, G);
    for (int a = 0; a < 8; a++) {
        // All three natural derivatives are saved first, because the next lines overwrite the
        // entries they come from.
        const double d0 = shape[0][a], d1 = shape[1][a], d2 = shape[2][a];
        shape[0][a] = d0 * G[0][0] + d1 * G[1][0] + d2 * G[2][0];
        shape[1][a] = d0 * G[0][1] + d1 * G[1][1] + d2 * G[2][1];
        shape[2][a] = d0 * G[0][2] + d1 * G[1][2] + d2 * G[2][2];
    }
}
