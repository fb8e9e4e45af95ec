#ifndef SimpleBearing3d_h
#define SimpleBearing3d_h

#include <cstring>

#include "element/bearing/SimpleBearingFrame.h"

// The frame of the spatial two-node bearings (6 DOF per node). Local axes: x along the bearing (node
// I to J unless given), y from the given vector made orthogonal to x, z = x cross y. Basic system of
// node J relative to node I, with a = s L and b = (1 - s) L the distances of the shear point:
//   u0 = uJx - uIx (axial),
//   u1 = uJy - uIy - a rIz - b rJz,  u2 = uJz - uIz + a rIy + b rJy (shear at the shear point),
//   u3 = rJx - rIx (torsion), u4 = rJy - rIy, u5 = rJz - rIz (rocking).
// Materials carry u0, u3, u4, u5 (axial, torsion, moment y, moment z); u1, u2 belong to the
// subclass's shear model, as do the second-order terms. K = T^T (A^T kb A + Kg) T and
// P = T^T (A^T qb + Pg) - Pload, with the products written out for the zero pattern of A and T.
class SimpleBearing3d : public SimpleBearingFrame {
  public:
    SimpleBearing3d(int tag, int classTag, int Nd1, int Nd2, UniaxialMaterial **theMaterials, const Vector &x,
                    const Vector &y, double shearDistI, double mass);

    // An empty bearing that a record fills.
    explicit SimpleBearing3d(int classTag);

    const Matrix &getTangentStiff() override;
    const Matrix &getInitialStiff() override;

    const Vector &getResistingForce() override;

  protected:
    // uLocal, ub and the basic rates from the nodes' trial displacements and velocities.
    void formBasic();
    // The materials' trial states for basic components 3, 4, 5 (torsion, rocking).
    void updateRocking();
    // The class's P-Delta terms, added in local coordinates.
    virtual void addGeometricTangent(double kl[12][12]) = 0;
    virtual void addGeometricForce(double ql[12]) = 0;
    // C = T^T A^T cb A T from the basic damping of the materials (cb diagonal).
    void basicDamping(const double cb[6], Matrix &C);
    // The state determination of update() after formBasic. A received trial state (held, at the
    // basic deformations heldUb) is given back by the first update at those deformations, so that
    // a restored bearing resumes the sent one's iteration exactly: determine() then only sets the
    // materials' trial strains, and the received forces, tangent and slip stand.
    template <class Determine>
    int determineOrResume(bool &held, const double (&heldUb)[6], double (&shearPlastic)[2], Determine determine);
    void printMaterials(TVL_Stream &s);

    bool checkOrientation(Node *nodeI, Node *nodeJ) override;
    void setUp() override;
    void localForce(double *ql) override;
    const char *const *globalForceLabels() const override;
    const char *const *localForceLabels() const override;
    const char *const *localDispLabels() const override;

    // theMaterials: axial, torsion, moment y, moment z
    double rot[3][3];  // node block of the global-to-local rotation: rows are the local unit axes
    double kb[6][6];
    double kbInit[6][6];

  private:
    bool orient(Node *nodeI, Node *nodeJ, double xl[3], double yl[3], double zl[3], double &len, bool report);
    void basicToLocal(const double k[6][6], double kl[12][12]);
    void localToGlobal(const double kl[12][12], Matrix &K);
};

template <class Determine>
int SimpleBearing3d::determineOrResume(bool &held, const double (&heldUb)[6], double (&shearPlastic)[2],
                                       Determine determine) {
    if (held) {
        held = false;
        if (std::memcmp(heldUb, ub, sizeof(heldUb)) == 0) {
            double q[6], k[6][6];
            const double sp[2] = {shearPlastic[0], shearPlastic[1]};
            std::memcpy(q, qb, sizeof(q));
            std::memcpy(k, kb, sizeof(k));
            determine();  // the materials take their trial strains; the received forces stand
            std::memcpy(qb, q, sizeof(q));
            std::memcpy(kb, k, sizeof(k));
            shearPlastic[0] = sp[0];
            shearPlastic[1] = sp[1];
            return 0;
        }
    }
    return determine();
}

#endif
