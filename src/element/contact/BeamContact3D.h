#ifndef BeamContact3D_h
#define BeamContact3D_h

#include "element/contact/BeamContact3DBase.h"
#include "element/contact/ContactFlags.h"

// Frictional contact of a slave node with the surface of a 3-D beam of circular section
// (BeamSurface3D: gap, slip, Bn, Bs from the Hermite centreline and the end frames), the multiplier
// lambda being the first DOF of a fourth node:
//   in contact: F = s1 Bs1 + s2 Bs2 + lambda Bn, F_lambda = -gap, K(a,lambda) = K(lambda,a) = Bn(a)
//               (+ C(k,3) Bs_k in the lambda column while sliding), K += Bs C_t Bs^T;
//   open:       F_lambda = lambda with unit diagonals.
// The contact point and the contact state change only at commits.
class BeamContact3D : public BeamContact3DBase {
  public:
    BeamContact3D(int tag, int iNode, int jNode, int slaveNode, int lambdaNode, double radius, CrdTransf &crdTransf,
                  NDMaterial &material, double tolGap, double tolF, int cSwitch);
    // An empty element, without nodes, material or transformation, that a record fills.
    BeamContact3D();

    const char *classTypeName() const override { return "BeamContact3D"; }

    int update() override;

    const Matrix &getTangentStiff() override;
    const Matrix &getDampMatrix() override;

    const Vector &getResistingForce() override;

    const ContactFlags &getFlags() const { return flags; }

  private:
    // Record: tag, the DOF count 18, tolGap, the material's class and database tags; own state:
    // tolF and the five contact flags.
    int dataSize() const override { return 5; }
    int materialTagsAt() const override { return 3; }
    void fillData(Vector &data) const override;
    bool dataAcceptable(const Vector &data, int tag) const override;
    void takeData(const Vector &data) override;
    int classStateSize() const override { return 6; }
    void classState(StatePut &c) override { ownState(c); }
    void classState(StateCheck &c) override { ownState(c); }
    void classState(StateTake &c) override { ownState(c); }
    template <class Cursor> void ownState(Cursor &c);

    void startFlags() override;
    void resetFlags() override;
    void commitFlags() override;

    double tolGap, tolF;
    ContactFlags flags;
};

#endif
