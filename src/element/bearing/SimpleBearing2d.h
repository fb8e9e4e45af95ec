#ifndef SimpleBearing2d_h
#define SimpleBearing2d_h

#include <cstring>

#include "element/bearing/SimpleBearingFrame.h"

// The frame of the plane two-node bearings (3 DOF per node). Local axes: x along the bearing (node I
// to J unless given), y orthogonal in the plane. Basic system of node J relative to node I:
//   u0 = uJx - uIx (axial),  u1 = uJy - uIy - s L rIz - (1 - s) L rJz (shear at s L from I),
//   u2 = rJz - rIz (rotation).
// The axial and moment responses are uniaxial materials; the shear model and the second-order terms
// belong to the subclass. K = T^T (A^T kb A + Kg) T and P = T^T (A^T qb + Pg) - Pload.
class SimpleBearing2d : public SimpleBearingFrame {
  public:
    SimpleBearing2d(int tag, int classTag, int Nd1, int Nd2, UniaxialMaterial **theMaterials, const Vector &x,
                    const Vector &y, double shearDistI, double mass);

    // An empty bearing that a record fills.
    explicit SimpleBearing2d(int classTag);

    const Matrix &getTangentStiff() override;
    const Matrix &getInitialStiff() override;

    const Vector &getResistingForce() override;

  protected:
    // uLocal, ub and the basic rates from the nodes' trial displacements and velocities.
    void formBasic();
    // The class's P-Delta terms, added in local coordinates.
    virtual void addGeometricTangent(double kl[6][6]) = 0;
    virtual void addGeometricForce(double ql[6]) = 0;
    // C = T^T A^T cb A T from the basic damping of the materials (cb diagonal).
    void basicDamping(const double cb[3], Matrix &C);
    // The state determination of update() after formBasic. A received trial state (held, at the
    // basic deformations heldUb) is given back by the first update at those deformations, so that
    // a restored bearing resumes the sent one's iteration exactly: determine() then only sets the
    // materials' trial strains, and the received forces, tangent and slip stand.
    template <class Determine>
    int determineOrResume(bool &held, const double (&heldUb)[3], double &shearPlastic, Determine determine);

    bool checkOrientation(Node *nodeI, Node *nodeJ) override;
    void setUp() override;
    void localForce(double *ql) override;
    const char *const *globalForceLabels() const override;
    const char *const *localForceLabels() const override;
    const char *const *localDispLabels() const override;

    // theMaterials: axial, moment
    double rot[3][3];  // node block of the global-to-local rotation
    double kb[3];      // the basic tangent is diagonal
    double kbInit[3];

  private:
    bool orient(Node *nodeI, Node *nodeJ, double xl[3], double yl[3], double &len, bool report);
};

template <class Determine>
int SimpleBearing2d::determineOrResume(bool &held, const double (&heldUb)[3], double &shearPlastic,
                                       Determine determine) {
    if (held) {
        held = false;
        if (std::memcmp(heldUb, ub, sizeof(heldUb)) == 0) {
            const double q[3] = {qb[0], qb[1], qb[2]}, k[3] = {kb[0], kb[1], kb[2]}, sp = shearPlastic;
            determine();  // the materials take their trial strains; the received forces stand
            std::memcpy(qb, q, sizeof(q));
            std::memcpy(kb, k, sizeof(k));
            shearPlastic = sp;
            return 0;
        }
    }
    return determine();
}

#endif
