/*
 * Replaces the fixed axis of the base element with one that follows the nodes, so large rotations
 * are handled. formGeometry sets up the frame R once at binding; formDeformation then keeps the
 * current chord and its length Ln, which formForces and formStiffness read, so it must run first
 * for each new trial state. Connection, exchange and loads stay with the base class.
 */
#include "element/hybrid/ActuatorCorot.h"

#include <cmath>

#include "domain/Node.h"

ActuatorCorot::ActuatorCorot(int tag, int dim, int iNode, int jNode, double theEA, int port, double theRho)
    : Actuator(tag, 9907, "ActuatorCorot", dim, iNode, jNode, theEA, port, theRho), Ln(0.0) {
    for (auto &row : R)
        for (double &v : row) v = 0.0;
    chord[0] = chord[1] = chord[2] = 0.0;
}

// R row 0 along the chord, rows 1 and 2 perpendicular unit vectors.
bool ActuatorCorot::formGeometry(const Vector &dx) {
    Ln = L;
    double x[3] = {dx(0) / L, dx(1) / L, dx(2) / L};
    for (int i = 0; i < 3; i++) R[0][i] = x[i];
    // The first form needs x[0] != 0, or a chord along the third axis would give zero rows. A
    // chord (3, 4, 0) gives rows (0.6, 0.8, 0), (-0.8, 0.6, 0) and (0, 0, 1).
    if (std::fabs(x[0]) > 0.0) {
        R[1][0] = -x[1], R[1][1] = x[0], R[1][2] = 0.0;
        R[2][0] = -x[0] * x[2], R[2][1] = -x[1] * x[2], R[2][2] = x[0] * x[0] + x[1] * x[1];
    } else {
        R[1][0] = 0.0, R[1][1] = -x[2], R[1][2] = x[1];
        R[2][0] = 1.0, R[2][1] = 0.0, R[2][2] = 0.0;
    }
    for (int r = 1; r < 3; r++) {
        double n = std::sqrt(R[r][0] * R[r][0] + R[r][1] * R[r][1] + R[r][2] * R[r][2]);
        for (int i = 0; i < 3; i++) R[r][i] /= n;
    }
    chord[0] = L, chord[1] = 0.0, chord[2] = 0.0;
    return true;
}

// For L = 2 along the first axis and du = (-2, 2), a quarter turn, chord is (0, 2, 0), Ln is 2 and
// db is 0.
void ActuatorCorot::formDeformation(const Vector &du) {
    for (int k = 0; k < 3; k++) {
        double sum = k == 0 ? L : 0.0;
        for (int i = 0; i < numDIM; i++) sum += R[k][i] * du(i);
        chord[k] = sum;
    }
    Ln = std::sqrt(chord[0] * chord[0] + chord[1] * chord[1] + chord[2] * chord[2]);
    db(0) = Ln - L;
}

// Scales the unit vector of the current chord by q, then turns it to global axes with the
// transpose of R.
void ActuatorCorot::formForces() {
    double fl[3], g[3];
    for (int k = 0; k < 3; k++) fl[k] = chord[k] * q(0) / Ln;
    for (int i = 0; i < 3; i++) g[i] = R[0][i] * fl[0] + R[1][i] * fl[1] + R[2][i] * fl[2];
    for (int i = 0; i < numDIM; i++) {
        theForce(i) = -g[i];
        theForce(ndf + i) = g[i];
    }
}

// K_global = R^T k_local R, placed in the four translation blocks.
void ActuatorCorot::placeBlocks(const double kl[3][3]) {
    double kg[3][3];
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) {
            double sum = 0.0;
            for (int a = 0; a < 3; a++)
                for (int b = 0; b < 3; b++) sum += R[a][i] * kl[a][b] * R[b][j];
            kg[i][j] = sum;
        }
    theMatrix.Zero();
    for (int i = 0; i < numDIM; i++)
        for (int j = 0; j < numDIM; j++) {
            theMatrix(i, j) = kg[i][j];
            theMatrix(i, ndf + j) = -kg[i][j];
            theMatrix(ndf + i, j) = -kg[i][j];
            theMatrix(ndf + i, ndf + j) = kg[i][j];
        }
}

void ActuatorCorot::formStiffness(bool initial) {
    double kl[3][3] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    if (L == 0.0 || Ln == 0.0) {
        theMatrix.Zero();
        return;
    }
    if (initial) {
        kl[0][0] = EA / L;
    } else {
        // Refreshed because update may have changed db since the last force computation; the
        // target is still the one read then.
        q(0) = (db(0) - ctrlDisp(0)) * EA / L;
        double a = EA / (Ln * Ln * L), b = q(0) / Ln;
        // The b term acts across the chord: for chord = (L, 0, 0) it leaves EA/L along the axis
        // and q/Ln on the other two diagonals.
        for (int i = 0; i < 3; i++)
            for (int j = 0; j < 3; j++)
                kl[i][j] = a * chord[i] * chord[j] + b * ((i == j ? 1.0 : 0.0) - chord[i] * chord[j] / (Ln * Ln));
    }
    placeBlocks(kl);
}

const Matrix &ActuatorCorot::getInitialStiff() {
    formStiffness(true);
    return theMatrix;
}
