/*
 * Gives the four-node u-p quadrilateral B-bar strain rows. evaluateShape() runs the plain
 * evaluation, averages the derivatives over the element and fills the per-element tables bbar,
 * modified and averaged. The strain, stiffness and stress methods then read those tables, so they
 * need evaluateShape() to have run for the current geometry.
 */
#include "element/up/BBarFourNodeQuadUP.h"

#include "domain/Information.h"
#include "material/nd/NDMaterial.h"


BBarFourNodeQuadUP::BBarFourNodeQuadUP(int tag, int nd1, int nd2, int nd3, int nd4, NDMaterial &m, const char *type,
                                       double t, double bulk, double rhoF, double permX, double permY, double b1,
                                       double b2, double p)
    : FourNodeQuadUP(tag, 7015, "BBarFourNodeQuadUP", nd1, nd2, nd3, nd4, m, type, t, bulk, rhoF, permX, permY, b1, b2,
                     p) {
    // the soils report all four stress components (11, 22, 33, 12) to this element
    if (materials != nullptr)
        for (int i = 0; i < 4; i++) {
            // The request is carried by the id 20; no value is put into the Information.
            Information full;
            materials[i]->updateParameter(20, full);
        }
}

BBarFourNodeQuadUP::BBarFourNodeQuadUP() : FourNodeQuadUP(7015) {}

void BBarFourNodeQuadUP::evaluateShape() {
    FourNodeQuadUP::evaluateShape();
    double V = 0.0;
    for (int a = 0; a < 4; a++)
        averaged[0][a] = averaged[1][a] = 0.0;
    // A constant factor in dV cancels in the division by V, so only the relative weights of the
    // points matter.
    for (int i = 0; i < 4; i++) {
        V += dV[i];
        for (int a = 0; a < 4; a++) {
            averaged[0][a] += dV[i] * shape[i][0][a];
            averaged[1][a] += dV[i] * shape[i][1][a];
        }
    }
    for (int a = 0; a < 4; a++) {
        averaged[0][a] /= V;
        averaged[1][a] /= V;
    }
    for (int i = 0; i < 4; i++)
        for (int a = 0; a < 4; a++) {
            // With nx = 0.2 and bx = 0.5 the x entries of rows 11, 22 and 33 are 0.3, 0.1 and 0.1.
            // They add up to 0.5 = bx, which is why the coupling can use averaged directly.
            const double nx = shape[i][0][a], ny = shape[i][1][a], bx = averaged[0][a], by = averaged[1][a];
            double(&B)[4][4][2] = bbar[i];
            B[0][a][0] = (2.0 * nx + bx) / 3.0;
            B[0][a][1] = (by - ny) / 3.0;
            B[1][a][0] = (bx - nx) / 3.0;
            B[1][a][1] = (2.0 * ny + by) / 3.0;
            B[2][a][0] = (bx - nx) / 3.0;
            B[2][a][1] = (by - ny) / 3.0;
            B[3][a][0] = ny;
            B[3][a][1] = nx;
            modified[i][0][a] = B[0][a][0];
            modified[i][1][a] = B[1][a][1];
        }
}

void BBarFourNodeQuadUP::pointStrain(int i, const double u[4][2], Vector &eps) const {
    eps.Zero();
    for (int a = 0; a < 4; a++) {
        eps(0) += bbar[i][0][a][0] * u[a][0] + bbar[i][0][a][1] * u[a][1];
        eps(1) += bbar[i][1][a][0] * u[a][0] + bbar[i][1][a][1] * u[a][1];
        // The third strain slot is the shear, read from table row 3. The 33 row is not passed to
        // the material, though it does enter the stiffness and the force.
        eps(2) += bbar[i][3][a][0] * u[a][0] + bbar[i][3][a][1] * u[a][1];
    }
}

void BBarFourNodeQuadUP::addPointStiffness(int i, const Matrix &D, Matrix &into) const {
    // rows used: (11, 22, 33, 12) with four components, (11, 22, 12) with three
    const int n = D.noRows() >= 4 ? 4 : 3;
    // Maps a material component to its table row: with three components, index 2 is the shear and
    // must skip to row 3; the last entry is then unused.
    const int rows[4] = {0, 1, n == 4 ? 2 : 3, 3};
    for (int a = 0; a < 4; a++)
        for (int ca = 0; ca < 2; ca++) {
            double BtD[4];
            for (int s = 0; s < n; s++) {
                double v = 0.0;
                for (int r = 0; r < n; r++)
                    v += bbar[i][rows[r]][a][ca] * D(r, s);
                // The integration weight enters here, once, because D comes in unweighted, unlike
                // in the brick's version.
                BtD[s] = v * dV[i];
            }
            for (int b = 0; b < 4; b++)
                for (int cb = 0; cb < 2; cb++) {
                    double v = 0.0;
                    for (int s = 0; s < n; s++)
                        v += BtD[s] * bbar[i][rows[s]][b][cb];
                    into(3 * a + ca, 3 * b + cb) += v;
                }
        }
}

// Adds one point's share for one node to the shared resultVector, so the caller has to clear it
// first. The body force uses the plain shape function in shape[i][2], and slot 3a+2 is left alone.
void BBarFourNodeQuadUP::addPointStress(int i, int a, const Vector &sigma, double rho, const double *b) const {
    const int n = sigma.Size() >= 4 ? 4 : 3;
    const int rows[4] = {0, 1, n == 4 ? 2 : 3, 3};
    for (int ca = 0; ca < 2; ca++) {
        double v = 0.0;
        for (int r = 0; r < n; r++)
            v += bbar[i][rows[r]][a][ca] * sigma(r);
        resultVector(3 * a + ca) += dV[i] * (v - rho * shape[i][2][a] * b[ca]);
    }
}
