#ifndef NineNodeMixedQuad_h
#define NineNodeMixedQuad_h

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Element.h"
#include "element/solid/SolidElementSupport.h"

class NDMaterial;
class Node;

// Nine-node (biquadratic Lagrange) plane-strain quadrilateral with a mixed formulation: the volume
// change is projected onto the linear field c(s, t) = (1, s, t) over the element and eliminated at
// element level, which gives a B-bar element (3x3 Gauss rule, unit thickness, "AxiSymmetric2D"
// material copies with e33 = 0). With G = sum_k c c^T dV_k and H_a = sum_k grad N_a(k) c^T dV_k,
// the projected volumetric derivatives of node a at a point are (bx, by)_a = c^T G^-1 H_a, and the
// strain rows are the deviatoric part of the point's own strain plus one third of them (planeBbarRows).
// Node order: corners i, j, k, l (counter-clockwise), mid-sides i-j, j-k, k-l, l-i, centre.
// Consistent mass from the materials' densities.
class NineNodeMixedQuad : public Element {
  public:
    NineNodeMixedQuad(int tag, const int nodeTags[9], NDMaterial &m);
    NineNodeMixedQuad();
    ~NineNodeMixedQuad() override;

    const char *classTypeName() const override { return "NineNodeMixedQuad"; }

    bool hasMaterials() const { return materials[0] != nullptr; }
    // Creation check: nodes with 2 DOFs and 2 coordinates, det J positive at every point.
    int checkSetDomain(Domain *theDomain);

    int getNodeCount() const override { return 9; }
    const ID &getNodeTags() override { return nodeTags; }
    Node **getNodes() override { return nodes; }
    int getDofCount() override { return 18; }
    void setDomain(Domain *theDomain) override;

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    // The strains reach the materials in the force and tangent requests; an update only notes that
    // the point states no longer follow the nodes, so that a commit or a response query made before
    // the next request (after algorithm Linear's solve, say) forms them first.
    int update() override {
        pointStatesCurrent = false;
        return 0;
    }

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
    // Draws the element through the renderer in the display mode, magnified by fact.
    int drawSelf(Renderer &theRenderer, int displayMode, float fact) override;

    // Shape values and natural derivatives of the nine nodes at (s, t): rows N, dN/ds, dN/dt.
    static void computeShapeFunctions(double s, double t, double shape[3][9]);

  private:
    struct Geometry {
        double shape[9][3][9];  // per point: dN/dx, dN/dy, N
        double dV[9];
        double b[9][9][2];      // per point and node: projected volumetric derivatives (bx, by)
    };
    // geometry of the nine points; false when the projection matrix G is singular
    bool formGeometry(Node *const which[9], Geometry &g) const;
    // the geometry of the element's nodes, formed when first asked for after setDomain or a receive and
    // kept (it depends on the undeformed coordinates only)
    const Geometry &geometry();
    void geometryChanged();
    // the node-pair masses for the point densities of now
    void keepMassBlocks();
    bool tangentUnchangedSinceCommittedStiffness() override;
    void formForceAndTangent(bool tangent, bool initial);
    void formInertia(bool mass);

    ID nodeTags;
    Node *nodes[9];
    NDMaterial *materials[9];
    Vector *elementLoad;
    Matrix *initialStiffness;
    Geometry kept;
    bool geometryFormed = false;
    double massBlocks[9][9];
    double massDensities[9];
    bool massFormed = false;
    bool pointStatesCurrent = false;  // the materials hold the strains of the nodes' trial displacements
    PointTangentRecord committedTangents;

    static Matrix stiffness;
    static Matrix mass;
    static Vector residual;
    static Vector residualWithInertia;
};

#endif
