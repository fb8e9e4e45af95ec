#ifndef BeamContact3Dp_h
#define BeamContact3Dp_h

#include "element/contact/BeamContact3DBase.h"

// Penalty form of the 3-D beam contact: a slave node against the surface of a beam of circular
// section (BeamSurface3D), the normal force lambda = penalty * gap while the slave penetrates:
//   F = s1 Bs1 + s2 Bs2 - lambda Bn,
//   K = Bs C_t Bs^T + p Bn Bn^T + p (C(1,3) Bs1 + C(2,3) Bs2) Bn^T.
// Every update decides the contact from the current gap (gap < 1e-6 R within the beam); the contact
// point moves only at commits.
class BeamContact3Dp : public BeamContact3DBase {
  public:
    BeamContact3Dp(int tag, int iNode, int jNode, int slaveNode, double radius, CrdTransf &crdTransf,
                   NDMaterial &material, double penalty, int cSwitch);
    // An empty element, without nodes, material or transformation, that a record fills.
    BeamContact3Dp();

    const char *classTypeName() const override { return "BeamContact3Dp"; }

    int update() override;

    const Matrix &getTangentStiff() override;

    const Vector &getResistingForce() override;

    bool isInContact() const { return inContact; }

  private:
    // Record: tag, radius, penalty, cSwitch, the material's class and database tags; own state:
    // the three contact flags.
    int dataSize() const override { return 6; }
    int materialTagsAt() const override { return 4; }
    void fillData(Vector &data) const override;
    bool dataAcceptable(const Vector &data, int tag) const override;
    void takeData(const Vector &data) override;
    int classStateSize() const override { return 3; }
    void classState(StatePut &c) override { ownState(c); }
    void classState(StateCheck &c) override { ownState(c); }
    void classState(StateTake &c) override { ownState(c); }
    template <class Cursor> void ownState(Cursor &c);

    void startFlags() override;
    void resetFlags() override;
    void commitFlags() override;

    double penalty;
    bool inContact, wasInContact, inBounds;
};

#endif
