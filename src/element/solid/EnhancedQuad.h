#ifndef EnhancedQuad_h
#define EnhancedQuad_h

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Element.h"

class NDMaterial;
class Node;

// Four-node plane quadrilateral with four enhanced (incompatible) strain modes, unit thickness, 2x2
// Gauss rule. The strain at point i is
//   eps_i = sum_a B_a u_a + G_0 (alpha0, alpha1) + G_1 (alpha2, alpha3),
//   G_m = [[c0, 0], [0, c1], [c1, c0]],  (c0, c1) = (xi_i / detJ_i) (J0^-1(0,0), J0^-1(0,1)) for m = 0,
//                                         (c0, c1) = (eta_i / detJ_i) (J0^-1(1,0), J0^-1(1,1)) for m = 1,
// with J0 the Jacobian at the centre. The parameters alpha are internal: every force or tangent
// request solves sum_i G_i^T sigma_i dV_i = 0 for them by Newton's method from the current values
// (at least 2 and at most 11 passes, absolute tolerance 1e-8 on the enhanced residual) and condenses
// them out of the stiffness: K = K_uu - K_ua K_aa^-1 K_au (Simo and Rifai 1990; Taylor, Beresford and
// Wilson 1976). Consistent mass from the materials' densities.
class EnhancedQuad : public Element {
  public:
    EnhancedQuad(int tag, int nd1, int nd2, int nd3, int nd4, NDMaterial &m, const char *type);
    EnhancedQuad();
    ~EnhancedQuad() override;

    const char *classTypeName() const override { return "EnhancedQuad"; }

    bool hasMaterials() const { return materials[0] != nullptr; }
    // Creation check: nodes with 2 DOFs and 2 coordinates, det J positive at every point and at the
    // centre. Writes the refusal and returns -1; missing nodes are left to the Domain.
    int checkSetDomain(Domain *theDomain);

    int getNodeCount() const override { return 4; }
    const ID &getNodeTags() override { return nodeTags; }
    Node **getNodes() override { return nodes; }
    int getDofCount() override { return 8; }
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

    // the enhanced parameters (alpha0 .. alpha3)
    const Vector &getEnhancedParameters() const { return alpha; }

  private:
    struct PointGeometry {
        double shape[3][4];  // dN/dx, dN/dy, N
        double dV;           // det J times the weight (1)
        double G[2][3][2];   // the two enhanced-mode matrices
    };
    void formGeometry(Node *const which[4], PointGeometry *points) const;
    // The geometry of the element's nodes, formed when first asked for after setDomain or a receive
    // and kept (the undeformed coordinates only).
    const PointGeometry *geometry();
    void geometryChanged();
    // the node-pair masses for the point densities of now
    void keepMassBlocks();
    void formForceAndTangent(bool tangent);
    void formInitialStiffness();
    void formInertia(bool mass);  // adds M a to workForce; with mass, also forms workMass

    ID nodeTags;
    Node *nodes[4];
    Vector alpha;
    NDMaterial *materials[4];
    Vector *elementLoad;
    Matrix *initialStiffness;
    PointGeometry kept[4];
    bool geometryFormed = false;
    double massBlocks[4][4];
    double massDensities[4];
    bool massFormed = false;
    bool pointStatesCurrent = false;  // the materials hold the strains of the nodes' trial displacements

    static Matrix workStiffness;
    static Matrix workMass;
    static Vector workForce;
};

#endif
