#include "element/shell/ShellKernel.h"

#include <cmath>

#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Node.h"

namespace ShellKernel {

bool formBasis(const double P[4][3], double e1[3], double e2[3], double e3[3]) {
    double s1[3], s2[3];
    for (int i = 0; i < 3; i++) {
        s1[i] = 0.5 * (P[2][i] + P[1][i] - P[3][i] - P[0][i]);
        s2[i] = 0.5 * (P[3][i] + P[2][i] - P[1][i] - P[0][i]);
    }
    double l1 = std::sqrt(s1[0] * s1[0] + s1[1] * s1[1] + s1[2] * s1[2]);
    if (!(l1 > 0.0))
        return false;
    for (int i = 0; i < 3; i++)
        e1[i] = s1[i] / l1;
    double p = s2[0] * e1[0] + s2[1] * e1[1] + s2[2] * e1[2];
    for (int i = 0; i < 3; i++)
        s2[i] -= p * e1[i];
    double l2 = std::sqrt(s2[0] * s2[0] + s2[1] * s2[1] + s2[2] * s2[2]);
    // relative to s1: a corner order folded onto a line leaves only round-off
    if (!(l2 > 1e-12 * l1))
        return false;
    for (int i = 0; i < 3; i++)
        e2[i] = s2[i] / l2;
    e3[0] = e1[1] * e2[2] - e1[2] * e2[1];
    e3[1] = e1[2] * e2[0] - e1[0] * e2[2];
    e3[2] = e1[0] * e2[1] - e1[1] * e2[0];
    return true;
}

void nodeStrainMatrix(double Nx, double Ny, const double shear[2][3], const double e1[3], const double e2[3],
                      const double e3[3], double B[8][6]) {
    for (int r = 0; r < 8; r++)
        for (int c = 0; c < 6; c++)
            B[r][c] = 0.0;
    for (int c = 0; c < 3; c++) {
        // membrane on the translations
        B[0][c] = Nx * e1[c];
        B[1][c] = Ny * e2[c];
        B[2][c] = Ny * e1[c] + Nx * e2[c];
        // bending on the rotations: (0, -Nx), (Ny, 0), (Nx, -Ny) times (e1; e2)
        B[3][3 + c] = -Nx * e2[c];
        B[4][3 + c] = Ny * e1[c];
        B[5][3 + c] = Nx * e1[c] - Ny * e2[c];
        // shear: (w, theta1, theta2) = (e3 . u, e1 . r, e2 . r)
        for (int s = 0; s < 2; s++) {
            B[6 + s][c] = shear[s][0] * e3[c];
            B[6 + s][3 + c] = shear[s][1] * e1[c] + shear[s][2] * e2[c];
        }
    }
}

void drillingRow(double N, double Nx, double Ny, const double e1[3], const double e2[3], const double e3[3],
                 double d[6]) {
    for (int c = 0; c < 3; c++) {
        d[c] = 0.5 * Nx * e2[c] - 0.5 * Ny * e1[c];
        d[3 + c] = -N * e3[c];
    }
}

void pointStrain(int numNodes, Node *const *nodes, const double (*B)[8][6], const double (*d)[6], Vector &strain,
                 double &epsDrill) {
    strain.Zero();
    epsDrill = 0.0;
    for (int n = 0; n < numNodes; n++) {
        const Vector &u = nodes[n]->getTrialDisp();
        for (int c = 0; c < 6; c++) {
            const double uc = u(c);
            for (int r = 0; r < 8; r++)
                strain(r) += B[n][r][c] * uc;
            epsDrill += d[n][c] * uc;
        }
    }
}

namespace {
// Bf(r, c) = B(r, c) with rows 3-5 by columns 3-5 negated
inline double forceRow(const double B[8][6], int r, int c) {
    return (r >= 3 && r <= 5 && c >= 3) ? -B[r][c] : B[r][c];
}
}  // namespace

void addPointForce(int numNodes, const double (*B)[8][6], const double (*d)[6], const Vector &sigma, double tau,
                   Vector &residual) {
    for (int j = 0; j < numNodes; j++)
        for (int c = 0; c < 6; c++) {
            double v = d[j][c] * tau;
            for (int r = 0; r < 8; r++)
                v += forceRow(B[j], r, c) * sigma(r);
            residual(6 * j + c) += v;
        }
}

// B_n is block-sparse: its translation columns 0-2 are non-zero only in the membrane and shear rows
// (0, 1, 2, 6, 7), its rotation columns 3-5 only in the bending and shear rows (3, 4, 5, 6, 7).
namespace {
const int activeRows[2][5] = {{0, 1, 2, 6, 7}, {3, 4, 5, 6, 7}};
}

void addPointStiffness(int numNodes, const double (*B)[8][6], const double (*d)[6], const Matrix &D, double dV,
                       double kDrill, Matrix &stiffness) {
    double Dd[8][8];
    for (int r = 0; r < 8; r++)
        for (int s = 0; s < 8; s++)
            Dd[r][s] = D(r, s) * dV;
    const double kd = kDrill * dV;
    // Bf^T with the bending block negated, per node: BfT[n][a][q] = Bf(activeRows[a / 3][q], a)
    double BfT[9][6][5];
    for (int n = 0; n < numNodes; n++)
        for (int a = 0; a < 6; a++)
            for (int q = 0; q < 5; q++) {
                const int r = activeRows[a / 3][q];
                BfT[n][a][q] = (r >= 3 && r <= 5) ? -B[n][r][a] : B[n][r][a];
            }
    for (int k = 0; k < numNodes; k++) {
        // DB = D B_k (8 x 6) over the active rows of B_k
        double DB[8][6];
        for (int c = 0; c < 6; c++) {
            const int *rows = activeRows[c / 3];
            const double b0 = B[k][rows[0]][c], b1 = B[k][rows[1]][c], b2 = B[k][rows[2]][c], b3 = B[k][rows[3]][c],
                         b4 = B[k][rows[4]][c];
            for (int r = 0; r < 8; r++)
                DB[r][c] = Dd[r][rows[0]] * b0 + Dd[r][rows[1]] * b1 + Dd[r][rows[2]] * b2 + Dd[r][rows[3]] * b3 +
                           Dd[r][rows[4]] * b4;
        }
        // column by column of the (j, k) block: the stiffness is stored column-major
        for (int c = 0; c < 6; c++) {
            const double x0 = DB[0][c], x1 = DB[1][c], x2 = DB[2][c], x3 = DB[3][c], x4 = DB[4][c], x5 = DB[5][c],
                         x6 = DB[6][c], x7 = DB[7][c];
            const double dc = kd * d[k][c];
            for (int j = 0; j < numNodes; j++) {
                double *column = &stiffness(6 * j, 6 * k + c);
                for (int a = 0; a < 3; a++) {
                    const double *f = BfT[j][a];
                    column[a] += dc * d[j][a] + f[0] * x0 + f[1] * x1 + f[2] * x2 + f[3] * x6 + f[4] * x7;
                }
                for (int a = 3; a < 6; a++) {
                    const double *f = BfT[j][a];
                    column[a] += dc * d[j][a] + f[0] * x3 + f[1] * x4 + f[2] * x5 + f[3] * x6 + f[4] * x7;
                }
            }
        }
    }
}

void addPointInertia(int numNodes, Node *const *nodes, const double *N, double rho, double dV, Vector &residual,
                     Matrix *mass) {
    double a[3] = {0.0, 0.0, 0.0};
    for (int k = 0; k < numNodes; k++) {
        const Vector &acc = nodes[k]->getTrialAccel();
        for (int c = 0; c < 3; c++)
            a[c] += N[k] * acc(c);
    }
    for (int j = 0; j < numNodes; j++) {
        const double t = N[j] * dV;
        for (int c = 0; c < 3; c++)
            residual(6 * j + c) += t * rho * a[c];
        if (mass != nullptr && rho != 0.0)
            for (int k = 0; k < numNodes; k++)
                for (int c = 0; c < 3; c++)
                    (*mass)(6 * j + c, 6 * k + c) += t * N[k] * rho;
    }
}

}  // namespace ShellKernel
