#ifndef Twenty_Node_Brick_h
#define Twenty_Node_Brick_h

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Element.h"
#include "element/solid/SolidElementSupport.h"

class NDMaterial;
class Node;

// Quadratic serendipity hexahedron: 20 nodes in the order of computeTwentyNodeShapeFunctions (corners,
// then the mid-edge nodes), 60 DOFs, one "ThreeDimensional" material copy at each of the 27 points of
// the 3x3x3 Gauss rule:
//   K = sum_j B^T D_j B dV_j,  P = sum_j (B^T sigma_j - rho_j N f dV_j) - p_element,
//   M(3a + d, 3b + d) = sum_j rho_j N_a N_b dV_j,
// with the body force f per unit mass (it acts through the materials' densities). The stiffness is
// summed in 3 x 3 node blocks. Damping is the Rayleigh combination, formed only when a factor is set.
class Twenty_Node_Brick : public Element {
  public:
    Twenty_Node_Brick(int tag, const int nodeTags[20], NDMaterial &m, double b1 = 0.0, double b2 = 0.0,
                      double b3 = 0.0);
    Twenty_Node_Brick();
    ~Twenty_Node_Brick() override;

    const char *classTypeName() const override { return "Twenty_Node_Brick"; }

    bool hasMaterials() const { return materials[0] != nullptr; }
    // Creation check: nodes exist with 3 DOFs and 3 coordinates, det J positive at every point.
    // Writes the refusal and returns -1.
    int checkSetDomain(Domain *theDomain);
    // True when some material point has no density (the body force per unit mass then does nothing there).
    bool hasMasslessPoint() const;

    int getNodeCount() const override { return 20; }
    const ID &getNodeTags() override { return nodeTags; }
    Node **getNodes() override { return nodes; }
    int getDofCount() override { return 60; }
    void setDomain(Domain *theDomain) override;

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    int update() override;

    const Matrix &getTangentStiff() override;
    const Matrix &getInitialStiff() override;
    const Matrix &getMass() override;

    void clearLoads() override;
    int addLoad(ElementalLoad *theLoad, double loadFactor) override;
    int addInertiaLoadToUnbalance(const Vector &accel) override;

    const Vector &getResistingForce() override;
    const Vector &getResistingForceIncInertia() override;

    Response *setResponse(const char **argv, int argc, TVL_Stream &output) override;
    int getResponse(int responseID, Information &eleInfo) override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

  private:
    // dN/dx, dN/dy, dN/dz, N per point and the point volumes
    struct Geometry {
        double shape[27][4][20];
        double volume[27];
    };
    // The Cartesian shape table and point volumes of the nodes `which`; returns the first point
    // (0-based) with a non-positive determinant, or -1.
    static int formGeometry(Node *const which[20], Geometry &g, double &badDeterminant);
    // The geometry of the element's nodes, formed when first asked for after setDomain or a receive
    // and kept (it depends on the undeformed coordinates only).
    const Geometry &geometry();
    void geometryChanged();
    void formStiffness(bool initial);
    // the node-pair masses for the point densities of now
    void keepMassBlocks();
    bool tangentUnchangedSinceCommittedStiffness() override;

    Geometry kept;
    bool geometryFormed = false;
    double massBlocks[20][20];
    double massDensities[27];
    bool massFormed = false;
    PointTangentRecord committedTangents;

    ID nodeTags;
    Node *nodes[20];
    NDMaterial *materials[27];
    SolidBodyForce bodyForce;
    Vector *elementLoad;
    Matrix *initialStiffness;

    static Matrix stiffness;
    static Matrix mass;
    static Vector resistingForce;
};

#endif
