#ifndef TwoNodeLink_h
#define TwoNodeLink_h

#include <vector>

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Element.h"

class UniaxialMaterial;
class Node;

// Two nodes joined by independent uniaxial materials, each along one local direction (0 axial,
// 1 shear y, 2 shear z, 3 torsion, 4 rotation y, 5 rotation z; in a plane frame 2 is the rotation).
// Basic deformation i: ub_i = uJ,d - uI,d, the shears corrected by the end rotations about the shear
// point (sy L from node I). K = Tgl^T (Tlb^T kb Tlb + Kpd) Tgl, P = Tgl^T (Tlb^T qb + Ppd) - Pload,
// where the optional P-Delta terms split the moment N delta between the shear (1 - r1 - r2) and the
// end moments (r1, r2).
class TwoNodeLink : public Element {
  public:
    // directions 0-based; Mratio empty or (rMy1, rMy2, rMz1, rMz2); shearDist empty or (sy, sz).
    TwoNodeLink(int tag, int dimension, int Nd1, int Nd2, const ID &direction, UniaxialMaterial **theMaterials,
                const Vector &y, const Vector &x, const Vector &Mratio, const Vector &shearDistI, double mass);
    // An empty link that a record fills (recvSelf).
    TwoNodeLink();
    ~TwoNodeLink() override;

    const char *classTypeName() const override { return "TwoNodeLink"; }

    // The checks of setDomain without changing the element (0, or -1 after the message): both
    // nodes exist with equal DOF, a layout fits, the orientation is usable, and a zero-length link
    // with P-Delta ratios puts the whole moment into the end moments.
    int checkSetDomain(Domain *theDomain);

    int getNodeCount() const override { return 2; }
    const ID &getNodeTags() override { return connectedExternalNodes; }
    Node **getNodes() override { return theNodes; }
    int getDofCount() override { return numDOF; }
    void setDomain(Domain *theDomain) override;

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    int update() override;

    const Matrix &getTangentStiff() override;
    const Matrix &getInitialStiff() override;
    const Matrix &getDampMatrix() override;
    const Matrix &getMass() override;

    void clearLoads() override;
    int addLoad(ElementalLoad *theLoad, double loadFactor) override;
    int addInertiaLoadToUnbalance(const Vector &accel) override;

    const Vector &getResistingForce() override;
    const Vector &getResistingForceIncInertia() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;
    int drawSelf(Renderer &theRenderer, int displayMode, float fact) override;

    Response *setResponse(const char **argv, int argc, TVL_Stream &output) override;
    int getResponse(int responseID, Information &eleInfo) override;

    // "material k words" (k from 1, in the order of the directions) reaches one material; other
    // words are offered to every material.
    int setParameter(const char **argv, int argc, Parameter &param) override;
    // Direct differentiation: dP/dθ|u = Tgl^T (Tlb^T dqb/dθ + Ppd(dN/dθ)), dqb_i the materials'
    // stress derivatives at fixed deformation (the P-Delta forces are linear in the axial force);
    // the commit hands material i dub_i/dθ = (Tlb Tgl du/dθ)_i.
    const Vector &getResistingForceSensitivity(int gradIndex) override;
    int commitGradient(int gradIndex, int numGrads) override;
    void auditSensitivity(SensitivityAudit &audit) override;

  private:
    // layout from the dimension and DOF per node, or -1
    int layoutFor(int ndf) const;
    bool orient(Node *nI, Node *nJ, Vector &x, Vector &y, double &len, double rows[3][3], bool report);
    void setTransformations();
    // basic tangent of the materials' tangents (0), initial tangents (1) or damping tangents (2)
    const Matrix &formMatrix(int kind);
    void addPDeltaStiff(Matrix &kLocal);
    void addPDeltaForces(Vector &pLocal);
    // the same with the basic forces q in place of qb
    void addPDeltaForces(Vector &pLocal, const Vector &q);
    void formLocalForces();

    int layout;
    int dimension;
    int numDOF;
    ID connectedExternalNodes;
    Node *theNodes[2];
    std::vector<UniaxialMaterial *> theMaterials;
    int numDir;
    ID dir;
    double trans[3][3];
    Vector x, y;
    Vector Mratio;
    Vector shearDistI;
    Vector givenX, givenY;  // the orientation vectors as given, which the record carries
    double mass;
    double L;
    Vector ub, ubdot, qb;
    Vector ul;
    Matrix Tgl, Tlb;
    Vector elementLoad;
    // work storage sized in setDomain
    Matrix theMatrix, kLocal;
    Vector theVector, pLocal, ug, vg, vl, both;
    // database tags of the parts of the record that share a size with another part
    int dirDbTag, materialDbTag, orientDbTag;
};

#endif
