/*
 * Replaces the strain, stiffness, stress-force, coupling and flux kernels of the eight-node u-p
 * brick with B-bar ones. evaluateShape() stores the volume averages of the shape derivatives in
 * the element, and tablesForCall() expands them into class-wide tables that the point methods
 * read. Those tables belong to whichever element built them last, so tablesForCall() has to run
 * before the point methods serve another element.
 */
#include "element/up/BBarBrickUP.h"

double BBarBrickUP::bbar[8][8][6][3];
double BBarBrickUP::rRows[8][3][8];
double BBarBrickUP::volRows[8][3][8];
long BBarBrickUP::tablesStamp = 0;

BBarBrickUP::BBarBrickUP(int tag, const int tags[8], NDMaterial &m, double bulk, double rhoF, double kx, double ky,
                         double kz, double b1, double b2, double b3)
    : BrickUP(tag, 7016, "BBarBrickUP", tags, m, bulk, rhoF, kx, ky, kz, b1, b2, b3) {}

BBarBrickUP::BBarBrickUP() : BrickUP(7016) {}

void BBarBrickUP::evaluateShape() {
    BrickUP::evaluateShape();
    double(&avg)[3][8] = average;
    double V = 0.0;
    for (int d = 0; d < 3; d++)
        for (int a = 0; a < 8; a++)
            avg[d][a] = 0.0;
    // Weighting by dV and dividing by the summed V leaves a constant derivative unchanged; V must
    // not be zero.
    for (int g = 0; g < 8; g++) {
        V += dV[g];
        for (int d = 0; d < 3; d++)
            for (int a = 0; a < 8; a++)
                avg[d][a] += dV[g] * shape[g][d][a];
    }
    for (int d = 0; d < 3; d++)
        for (int a = 0; a < 8; a++)
            avg[d][a] /= V;
}

void BBarBrickUP::tablesForCall() {
    // An equal stamp means the tables already hold this geometry. Two geometries must not share a
    // stamp, or one would read the other's rows.
    if (tablesStamp == geometryStamp)
        return;
    tablesStamp = geometryStamp;
    const double(&avg)[3][8] = average;
    for (int g = 0; g < 8; g++)
        for (int a = 0; a < 8; a++) {
            const double n[3] = {shape[g][0][a], shape[g][1][a], shape[g][2][a]};
            double(&B)[6][3] = bbar[g][a];
            // With n = 0.6 and average 0.3 in column d, the entry in row d is 0.5 and the other
            // two are -0.1; their sum 0.3 is what volRows keeps.
            for (int i = 0; i < 3; i++)
                for (int d = 0; d < 3; d++)
                    B[i][d] = i == d ? (2.0 * n[d] + avg[d][a]) / 3.0 : (avg[d][a] - n[d]) / 3.0;
            B[3][0] = n[1]; B[3][1] = n[0]; B[3][2] = 0.0;
            B[4][0] = 0.0;  B[4][1] = n[2]; B[4][2] = n[1];
            B[5][0] = n[2]; B[5][1] = 0.0;  B[5][2] = n[0];
            for (int d = 0; d < 3; d++) {
                rRows[g][d][a] = B[d][d];
                volRows[g][d][a] = B[0][d] + B[1][d] + B[2][d];
            }
        }
}

void BBarBrickUP::pointStrain(int g, const double u[8][3], Vector &eps) const {
    for (int r = 0; r < 6; r++) {
        double e = 0.0;
        for (int a = 0; a < 8; a++)
            e += bbar[g][a][r][0] * u[a][0] + bbar[g][a][r][1] * u[a][1] + bbar[g][a][r][2] * u[a][2];
        eps(r) = e;
    }
}

// D already carries the factor dV[g] from formStiffness(), so none is applied here. The full
// product is taken, without assuming that D is symmetric.
void BBarBrickUP::addPointStiffness(int g, const double D[6][6], Matrix &into) const {
    for (int a = 0; a < 8; a++) {
        double BtD[3][6];  // Bbar_a^T D
        for (int i = 0; i < 3; i++)
            for (int s = 0; s < 6; s++) {
                double v = 0.0;
                for (int r = 0; r < 6; r++)
                    v += bbar[g][a][r][i] * D[r][s];
                BtD[i][s] = v;
            }
        for (int b = 0; b < 8; b++)
            for (int i = 0; i < 3; i++)
                for (int j = 0; j < 3; j++) {
                    double v = 0.0;
                    for (int s = 0; s < 6; s++)
                        v += BtD[i][s] * bbar[g][b][s][j];
                    into(4 * a + i, 4 * b + j) += v;
                }
    }
}

void BBarBrickUP::pointStressForce(int g, const double s[6], double out[8][3]) const {
    for (int a = 0; a < 8; a++)
        for (int i = 0; i < 3; i++) {
            double v = 0.0;
            for (int r = 0; r < 6; r++)
                v += bbar[g][a][r][i] * s[r];
            out[a][i] = v;
        }
}
