#ifndef ConstantPressureVolumeQuad_h
#define ConstantPressureVolumeQuad_h

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Element.h"
#include "element/solid/SolidElementSupport.h"

class NDMaterial;
class Node;

// Four-node plane-strain quadrilateral with constant pressure and volume change over the element
// (mean dilatation, B-bar; Simo, Taylor and Pister 1985), unit thickness, 2x2 Gauss rule. Each point
// carries an "AxiSymmetric2D" material copy (components 11, 22, 33, 12 with e33 = 0). With the
// volume-averaged gradients b_a = (1/V) sum_k grad N_a(k) dV_k and the deviatoric projector P,
//   Bbar_a = P B_a + (1/3) one b_a^T,  eps_k = sum_a Bbar_a u_a,  K = sum_k Bbar^T D_k Bbar dV_k,
// and the resisting force uses each point's deviatoric stress plus the element's mean pressure.
// Consistent mass from the materials' densities.
class ConstantPressureVolumeQuad : public Element {
  public:
    ConstantPressureVolumeQuad(int tag, int nd1, int nd2, int nd3, int nd4, NDMaterial &m);
    ConstantPressureVolumeQuad();
    ~ConstantPressureVolumeQuad() override;

    const char *classTypeName() const override { return "ConstantPressureVolumeQuad"; }

    bool hasMaterials() const { return materials[0] != nullptr; }
    // Creation check: nodes with 2 DOFs and 2 coordinates, det J positive at every point.
    int checkSetDomain(Domain *theDomain);

    int getNodeCount() const override { return 4; }
    const ID &getNodeTags() override { return nodeTags; }
    Node **getNodes() override { return nodes; }
    int getDofCount() override { return 8; }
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
    // Draws the element through the renderer in the display mode, magnified by fact.
    int drawSelf(Renderer &theRenderer, int displayMode, float fact) override;

  private:
    struct Geometry {
        double shape[4][3][4];  // per point: dN/dx, dN/dy, N
        double dV[4];
        double volume;
        double meanGradient[4][2];  // b_a
    };
    void formGeometry(Geometry &g) const;
    // the geometry of the node coordinates copied by setDomain, formed when first asked for and kept
    const Geometry &geometry() {
        if (!geometryFormed) {
            formGeometry(kept);
            geometryFormed = true;
        }
        return kept;
    }
    // the node-pair masses for the point densities of now
    void keepMassBlocks();
    bool tangentUnchangedSinceCommittedStiffness() override;
    void formStiffness(bool initial);
    void formInternalForce();     // into residual, without the element loads
    void formInertia(bool mass);  // adds M a to residual; with mass, also forms the mass

    ID nodeTags;
    Node *nodes[4];
    NDMaterial *materials[4];
    double xl[2][4];  // x and y of the nodes, copied by setDomain
    Vector *elementLoad;
    Geometry kept;
    bool geometryFormed = false;
    double massBlocks[4][4];
    double massDensities[4];
    bool massFormed = false;
    PointTangentRecord committedTangents;

    static Matrix stiffness;
    static Matrix mass;
    static Vector residual;
    static Vector residualWithInertia;
};

#endif
