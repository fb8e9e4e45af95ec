#ifndef UpdatedLagrangianBeam2D_h
#define UpdatedLagrangianBeam2D_h

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Element.h"

class Node;

// Two-node plane frame element in an updated-Lagrangian description. The committed chord
// (L_hist, cs_hist, sn_hist) is the reference of each step; the local end forces advance from
// their committed values by K d with d the natural deformation increments since the last commit:
// end rotations relative to the chord rotation rho = atan(dv / (L + du)) and the chord extension
// du + (du^2 + dv^2) / (2 L). K is the subclass's local stiffness plus the geometric stiffness
// of the committed axial force. Local dofs: node i axial, transverse, rotation, then node j.
class UpdatedLagrangianBeam2D : public Element {
  public:
    UpdatedLagrangianBeam2D(int tag, int classTag, int nd1, int nd2, bool isLinear);
    ~UpdatedLagrangianBeam2D() override;

    void setDomain(Domain *theDomain) override;
    int drawSelf(Renderer &theRenderer, int displayMode, float fact) override;
    int getNodeCount() const override { return 2; }
    const ID &getNodeTags() override { return connectedNodes; }
    Node **getNodes() override;
    int getDofCount() override { return numDof; }
    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    int update() override { return 0; }

    const Matrix &getTangentStiff() override;
    const Matrix &getInitialStiff() override;
    const Matrix &getMass() override;
    void clearLoads() override { load.Zero(); }
    int addLoad(ElementalLoad *, double) override { return -1; }
    int addInertiaLoadToUnbalance(const Vector &) override { return -1; }
    const Vector &getResistingForce() override;
    const Vector &getResistingForceIncInertia() override;
    Response *setResponse(const char **argv, int argc, TVL_Stream &output) override;
    int getResponse(int responseID, Information &info) override;

    // A creation check before the Domain takes a beam: both nodes exist, have 3 dofs and do not
    // coincide. Writes the reason and returns -1 otherwise.
    static int checkNodes(Domain *domain, int tag, int nd1, int nd2);

    const Vector &setLinearLoad(double wi, double wj);

  protected:
    // The local 6 x 6 stiffness, written into K, which every caller zeroes first.
    virtual void getLocalStiff(Matrix &K) = 0;
    virtual void getLocalMass(Matrix &M) = 0;
    void updateState();

    void addInternalGeomStiff(Matrix &K);
    void transformToGlobal(Matrix &K);
    void getIncrLocalDisp(Vector &d);
    void getTrialLocalDisp(Vector &d);
    void getIncrNaturalDisp(Vector &d);
    void getTrialNaturalDisp(Vector &d);
    void getTrialLocalForce(Vector &f);
    // P = T^T F with the current direction.
    void localToGlobalForce(const Vector &F, Vector &P) const;
    // The initial geometry and zero forces.
    void resetGeometry();

    bool isLinear;
    int numDof = 6;
    double L = 0, sn = 0, cs = 0;
    double massDof = -1.0;
    ID connectedNodes;
    Vector load;
    Node *end1Ptr = nullptr, *end2Ptr = nullptr;
    double L_hist = 0, cs_hist = 0, sn_hist = 0;
    Vector eleForce, eleForce_hist;
    int nodeRecord = 0, dofRecord = 0;
    Matrix *Ki = nullptr;

    static Matrix K_work, M_work, ZeroMatrix;
    static Vector P_work, d_work, ZeroVector;

  private:
    void naturalFrom(const Vector &local, Vector &d) const;
    Node *nodes[2] = {nullptr, nullptr};
};

#endif
