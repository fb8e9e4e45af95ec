#ifndef CorotTrussGeometry_h
#define CorotTrussGeometry_h

class Matrix;
class Vector;
class Node;

// Kinematics of a two-node corotational bar, in a frame R fixed to the initial member axis (row 0 of R
// along the undeformed member):
//   d21 = (Lo, 0, 0) + R (u2 - u1),   Ln = |d21|,   strain = (Ln - Lo) / Lo
// and with the axial force q and the axial tangent EA, in the local frame
//   kl = EA / (Ln^2 Lo) d21 d21^T + q / Ln (I - d21 d21^T / Ln^2),   ql = q / Ln d21,
// turned to global axes by kg = R^T kl R, qg = R^T ql and laid into the two-node blocks.
class CorotTrussGeometry {
  public:
    CorotTrussGeometry();

    // Undeformed geometry from the end coordinates (first `dimension` entries); returns Lo (0 when the
    // nodes coincide, then nothing else is set).
    double setUp(int dimension, const Vector &x1, const Vector &x2);
    // Current chord from the nodes' trial displacements (or any pair of vectors); returns the strain.
    double computeChord(const Vector &u1, const Vector &u2);
    // Rate of elongation per unit length, d21 . R (w2 - w1) / (Ln Lo), for the last chord.
    double strainRate(const Vector &w1, const Vector &w2) const;
    // strainRate with the derivatives of the two nodes' displacements for parameter gradIndex as the
    // rates: the derivative of the strain.
    double strainSensitivity(Node *const nodes[2], int gradIndex) const;

    // K (element DOF count 2n, zeroed first) for the axial tangent EA and force q.
    void formTangent(Matrix &K, double EA, double q) const;
    // K of the undeformed bar, EA0 / Lo along the member.
    void formInitial(Matrix &K, double EA0) const;
    // P = (-qg, qg) for the axial force q (zeroed first).
    void formForce(Vector &P, double q) const;

    double getLo() const { return Lo; }
    double getLn() const { return Ln; }
    int getDimension() const { return dimension; }
    double R[3][3];

  private:
    void place(Matrix &K, const double kl[3][3]) const;

    int dimension;
    double Lo, Ln;
    double d21[3];
};

#endif
