#ifndef BBarBBarBrickUP_h
#define BBarBBarBrickUP_h

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Element.h"

class NDMaterial;
class Node;

// The u-p brick with a B-bar volumetric strain: the normal rows of each node's strain matrix take
// their volumetric part from the element averages Nbar_a = (1/V) int grad N_a,
//   row i (normal): (Nbar_a,d - N_a,d)/3 in column d != i, (2 N_a,i + Nbar_a,i)/3 in column i;
// shear rows as in BrickUP. The coupling uses the sum of the normal rows (the averaged derivatives),
// the permeability and the gravity flux the rows R_a = (2 grad N_a + Nbar_a)/3. Mass, loads and
// responses as in BrickUP.
class BBarBrickUP : public Element {
  public:
    BBarBrickUP(int tag, const int nodeTags[8], NDMaterial &m, double bulk, double fluidDensity, double kx, double ky,
            double kz, double b1 = 0.0, double b2 = 0.0, double b3 = 0.0);
    ~BBarBrickUP() override;

    const char *classTypeName() const override { return "BBarBrickUP"; }

    bool hasMaterials() const { return materials != nullptr; }
    // Creation check: nodes with 4 DOFs and 3 coordinates, det J positive at every point.
    int checkSetDomain(Domain *theDomain);

    int getNodeCount() const override { return 8; }
    const ID &getNodeTags() override { return nodeTags; }
    Node **getNodes() override { return nodes; }
    int getDofCount() override { return 32; }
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

    Response *setResponse(const char **argv, int argc, TVL_Stream &output) override;
    int getResponse(int responseID, Information &eleInfo) override;
    int setParameter(const char **argv, int argc, Parameter &param) override;
    int updateParameter(int parameterID, Information &info) override;

    int sendSelf(int commitTag, Channel &theChannel) override { return -1; }
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override { return -1; }
    void Print(TVL_Stream &s, int flag = 0) override;

  private:
    void evaluateShape();
    void formStiffness(bool initial, Matrix &into);

    NDMaterial **materials;
    ID nodeTags;
    Node *nodes[8];
    double bodyForce[3];
    double appliedBodyForce[3];
    int useAppliedBodyForce;
    double fluidDensity, fluidBulk;
    double perm[3];
    Vector inertiaLoad;
    Matrix *initialStiffness;

    // shared by every BBarBrickUP: a result is valid until the next call on any of them
    static double shape[8][4][8];  // point, (dN/dx, dN/dy, dN/dz, N), node
    static double dV[8];
    static double bbar[8][8][6][3];  // point, node, strain row, displacement column
    static double rRows[8][8][3];    // point, node, (2 grad N + Nbar)/3
    static Matrix resultMatrix;
    static Matrix dampWork;
    static Vector resultVector;
};

#endif
