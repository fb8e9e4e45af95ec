/*
 * Keeps the undeformed length and a fixed local frame, and follows the bar by recomputing its
 * chord in that frame. setUp() has to succeed before anything else, as the frame and the divisions
 * by Lo depend on it. computeChord() then stores the chord that the rate, tangent and force
 * methods read, so they describe the last displacements given to it.
 */
#include "element/truss_zerolength_joint/CorotTrussGeometry.h"

#include <cmath>

#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Node.h"

CorotTrussGeometry::CorotTrussGeometry() : dimension(0), Lo(0.0), Ln(0.0) {
    for (int i = 0; i < 3; i++) {
        d21[i] = 0.0;
        for (int j = 0; j < 3; j++)
            R[i][j] = 0.0;
    }
}

// Builds three orthonormal rows from the end points. For dx = (3, 4, 0), Lo is 5 and the rows are
// (0.6, 0.8, 0), (-0.8, 0.6, 0) and (0, 0, 1).
double CorotTrussGeometry::setUp(int dim, const Vector &x1, const Vector &x2) {
    dimension = dim;
    double dx[3] = {0.0, 0.0, 0.0};
    for (int i = 0; i < dimension; i++)
        dx[i] = x2(i) - x1(i);
    Lo = std::sqrt(dx[0] * dx[0] + dx[1] * dx[1] + dx[2] * dx[2]);
    Ln = Lo;
    if (Lo == 0.0)
        return 0.0;
    d21[0] = Lo;
    d21[1] = d21[2] = 0.0;
    for (int i = 0; i < 3; i++)
        R[0][i] = dx[i] / Lo;
    // Here row 1 is perpendicular to the axis and row 2 is their cross product. Both would vanish
    // for an axis along the third direction, hence the other branch, where dx = (0, 0, 2) gives
    // rows 1 and 2 as (0, -1, 0) and (1, 0, 0).
    if (std::fabs(R[0][0]) > 0.0) {
        R[1][0] = -R[0][1];
        R[1][1] = R[0][0];
        R[1][2] = 0.0;
        R[2][0] = -R[0][2] * R[0][0];
        R[2][1] = -R[0][2] * R[0][1];
        R[2][2] = R[0][0] * R[0][0] + R[0][1] * R[0][1];
    } else {
        // member in the plane of the second and third axes
        R[1][0] = 0.0;
        R[1][1] = -R[0][2];
        R[1][2] = R[0][1];
        R[2][0] = 1.0;
        R[2][1] = 0.0;
        R[2][2] = 0.0;
    }
    for (int r = 1; r < 3; r++) {
        const double n = std::sqrt(R[r][0] * R[r][0] + R[r][1] * R[r][1] + R[r][2] * R[r][2]);
        for (int j = 0; j < 3; j++)
            R[r][j] /= n;
    }
    return Lo;
}

double CorotTrussGeometry::computeChord(const Vector &u1, const Vector &u2) {
    double du[3] = {0.0, 0.0, 0.0};
    // Only translations are read; rotations that follow them in the nodal vectors are ignored.
    for (int j = 0; j < dimension; j++)
        du[j] = u2(j) - u1(j);
    d21[0] = Lo;
    d21[1] = d21[2] = 0.0;
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < dimension; j++)
            d21[i] += R[i][j] * du[j];
    // With Lo = 3 and a sideways movement of 4, the chord is (3, 4, 0), Ln is 5 and the strain is
    // 2 / 3.
    Ln = std::sqrt(d21[0] * d21[0] + d21[1] * d21[1] + d21[2] * d21[2]);
    return (Ln - Lo) / Lo;
}

double CorotTrussGeometry::strainRate(const Vector &w1, const Vector &w2) const {
    // A bar collapsed to a point has no direction to project on.
    if (Ln == 0.0)
        return 0.0;
    double r21[3] = {0.0, 0.0, 0.0};
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < dimension; j++)
            r21[i] += R[i][j] * (w2(j) - w1(j));
    return (d21[0] * r21[0] + d21[1] * r21[1] + d21[2] * r21[2]) / Ln / Lo;
}

double CorotTrussGeometry::strainSensitivity(Node *const nodes[2], int gradIndex) const {
    double d1[3] = {0.0, 0.0, 0.0}, d2[3] = {0.0, 0.0, 0.0};
    for (int i = 0; i < dimension; i++) {
        // Node DOFs are numbered from 1 in this call.
        d1[i] = nodes[0]->getDispSensitivity(i + 1, gradIndex);
        d2[i] = nodes[1]->getDispSensitivity(i + 1, gradIndex);
    }
    const Vector du1(d1, 3), du2(d2, 3);
    return strainRate(du1, du2);
}

void CorotTrussGeometry::place(Matrix &K, const double kl[3][3]) const {
    // kg = R^T kl R
    double t[3][3], kg[3][3];
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) {
            double v = 0.0;
            for (int k = 0; k < 3; k++)
                v += kl[i][k] * R[k][j];
            t[i][j] = v;
        }
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) {
            double v = 0.0;
            for (int k = 0; k < 3; k++)
                v += R[k][i] * t[k][j];
            kg[i][j] = v;
        }
    K.Zero();
    // The second node starts at half the matrix. In a 6 by 6 matrix of a plane bar n is 3, so rows
    // 2 and 5, the rotations, stay zero.
    const int n = K.noRows() / 2;
    for (int i = 0; i < dimension; i++)
        for (int j = 0; j < dimension; j++) {
            K(i, j) = kg[i][j];
            K(n + i, n + j) = kg[i][j];
            K(i, n + j) = -kg[i][j];
            K(n + i, j) = -kg[i][j];
        }
}

void CorotTrussGeometry::formTangent(Matrix &K, double EA, double q) const {
    double kl[3][3];
    const double EAoverL3 = EA / (Ln * Ln * Lo);
    const double qOverL = q / Ln;
    const double qOverL3 = q / (Ln * Ln * Ln);
    // For a chord along the axis this leaves EA / Lo axially and q / Ln across, so tension
    // stiffens the bar sideways and compression softens it.
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            kl[i][j] = (EAoverL3 - qOverL3) * d21[i] * d21[j] + (i == j ? qOverL : 0.0);
    place(K, kl);
}

void CorotTrussGeometry::formInitial(Matrix &K, double EA0) const {
    double kl[3][3] = {{EA0 / Lo, 0.0, 0.0}, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}};
    place(K, kl);
}

void CorotTrussGeometry::formForce(Vector &P, double q) const {
    P.Zero();
    const int n = P.Size() / 2;
    for (int i = 0; i < dimension; i++) {
        double qg = 0.0;
        for (int k = 0; k < 3; k++)
            qg += R[k][i] * q / Ln * d21[k];
        P(i) = -qg;
        P(n + i) = qg;
    }
}
