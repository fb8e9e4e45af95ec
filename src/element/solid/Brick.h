#ifndef Brick_h
#define Brick_h

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Element.h"
#include "element/solid/SolidElementSupport.h"

class NDMaterial;
class Node;

// Trilinear isoparametric hexahedron (computeBrickShapeFunctions), one "ThreeDimensional" material
// copy at each point of the 2x2x2 Gauss rule:
//   eps = sum_a B_a u_a in the order (e11, e22, e33, g12, g23, g31), g the engineering shear strains,
//   K = sum_k B^T D_k B dV_k,  P = sum_k (B^T sigma_k - N b) dV_k - p_element,
// consistent mass sum_k rho_k N_a N_b dV_k (diagonal in each 3 x 3 node block). The body force b is
// per unit volume. Stresses and strains are reported in the material's order 11, 22, 33, 12, 23, 31
// (labelled sigma11 sigma22 sigma33 sigma12 sigma13 sigma23 as the material names them). Gauss
// point k = 4i + 2j + l + 1 sits at (xi, eta, zeta) = (g_i, g_j, g_l), xi varying slowest.
//
// BbarBrick replaces the strain operator (formForceAndTangent, formInitialStiffness) and hands in
// its own work objects; everything else is shared.
class Brick : public Element {
  public:
    Brick(int tag, const int nodeTags[8], NDMaterial &m, double b1 = 0.0, double b2 = 0.0, double b3 = 0.0);
    Brick();
    ~Brick() override;

    const char *classTypeName() const override { return className; }

    bool hasMaterials() const { return materials[0] != nullptr; }
    // Creation check: nodes with 3 DOFs and 3 coordinates, det J positive at every point. Writes the
    // refusal and returns -1; missing nodes are left to the Domain.
    int checkSetDomain(Domain *theDomain);

    int getNodeCount() const override { return 8; }
    const ID &getNodeTags() override { return nodeTags; }
    Node **getNodes() override { return nodes; }
    int getDofCount() override { return 24; }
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
    int setParameter(const char **argv, int argc, Parameter &param) override;
    int updateParameter(int parameterID, Information &info) override;

    // Record: an ID of 26 (material class tags, material database tags, node tags, tag, a flag set
    // when a Rayleigh factor or the body force is nonzero), with the flag a Vector of 7 (the four
    // Rayleigh factors, then the body force), then the eight materials.
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;
    // Draws the element through the renderer in the display mode, magnified by fact.
    int drawSelf(Renderer &theRenderer, int displayMode, float fact) override;

    // The natural coordinates of the eight Gauss points, in point order.
    static const double gaussPoint[8][3];

  protected:
    // Shape tables and volumes of the eight points for the current element.
    struct PointTables {
        double shape[8][4][8];
        double dV[8];
    };

    Brick(int tag, int classTag, const char *className, Matrix &K, Matrix &M, Vector &P, const int nodeTags[8],
          NDMaterial &m, double b1, double b2, double b3);
    Brick(int classTag, const char *className, Matrix &K, Matrix &M, Vector &P);

    // false when a node is missing (the tables are then left as they were)
    bool formPointTables(Node *const which[8], PointTables &t) const;
    // The tables of the element's nodes, formed when first asked for after setDomain or a receive and
    // kept (they depend on the undeformed coordinates only).
    const PointTables &pointTables() {
        if (!tablesFormed)
            formKeptTables();
        return tables;
    }
    // The nodes may be others or have moved: the kept geometry, mass and tangent records go.
    void geometryChanged();
    // Internal force minus body force into P and, with tangent, the stiffness into K; sets the trial
    // strains first where the operator needs it.
    virtual void formForceAndTangent(bool tangent);
    virtual void formInitialStiffness();
    // Consistent mass into M (with mass) and the inertia force of the trial accelerations added to P.
    void formMassAndInertia(bool mass);
    virtual void reportRefusedLoad(int type);
    void gatherDisplacements(double u[8][3]) const;
    // Entries 0-23 of a record ID: material class tags, material database tags (drawn from the
    // channel where still 0), node tags.
    void fillRecordID(Channel &theChannel, ID &idData);
    // The materials' own records, in point order; the sum of the results, stopping at a negative one.
    int sendMaterials(int commitTag, Channel &theChannel, int res);
    // Node tags and materials from a received record ID (entries 0-23), the materials made by the
    // broker where missing or of another class; the running sum, stopping at a negative one.
    int recvMaterials(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker, const ID &idData, int res);

    const char *className;
    ID nodeTags;
    Node *nodes[8];
    NDMaterial *materials[8];
    SolidBodyForce bodyForce;
    Vector *elementLoad;
    Matrix *initialStiffness;
    Matrix *K;  // the class's work matrices and vector
    Matrix *M;
    Vector *P;

    // the volume-averaged shape table of the B-bar form, kept with the geometry
    double meanShape[4][8];
    bool meanShapeFormed = false;

  private:
    void formKeptTables();
    // the consistent mass of node pair (a, b) in each direction for the point densities massDensities
    void formMassBlocks(const double rho[8]);
    // the node-pair masses for the point densities of now
    void keepMassBlocks();
    bool tangentUnchangedSinceCommittedStiffness() override;

    PointTables tables;
    bool tablesFormed = false;
    double massBlocks[8][8];
    double massDensities[8];
    bool massFormed = false;
    PointTangentRecord committedTangents;

    static Matrix tangentWork;
    static Matrix massWork;
    static Vector forceWork;
};

#endif
