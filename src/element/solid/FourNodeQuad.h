#ifndef FourNodeQuad_h
#define FourNodeQuad_h

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Element.h"
#include "element/solid/FourNodeQuadKernel.h"
#include "element/solid/SolidElementSupport.h"
#include "material/nd/ElasticIsotropicPlaneStrain2D.h"

class NDMaterial;
class Node;

// Bilinear isoparametric quadrilateral for plane stress or plane strain (FourNodeQuadKernel), one
// material copy at each point of the 2x2 Gauss rule, thickness t:
//   K = sum_i B_i^T D_i B_i t detJ_i,   P = sum_i (B_i^T sigma_i - N_i b) t detJ_i - p_edge - p_element
// Lumped mass m_i N_a per point with m_i = rho_i t detJ_i, rho_i the element's rho when nonzero, else
// the point material's density. The edge pressure p acts on all four edges as a force per unit edge
// length, positive outward; the body force b is per unit volume.
//
// FourNodeQuad3d runs the same element on two global axes of a space model: it sets the plane axes
// and the DOF map through which every operation here writes, and hands in its own work objects.
class FourNodeQuad : public Element {
  public:
    FourNodeQuad(int tag, int nd1, int nd2, int nd3, int nd4, NDMaterial &m, const char *type, double thickness,
                 double pressure = 0.0, double rho = 0.0, double b1 = 0.0, double b2 = 0.0);
    FourNodeQuad();
    ~FourNodeQuad() override;

    const char *classTypeName() const override { return "FourNodeQuad"; }

    // False when the constructor refused the type word or the material gave no copy.
    bool hasMaterials() const { return materials != nullptr; }
    // Creation check before the Domain takes the element: nodes with 2 DOFs and 2 coordinates, det J
    // positive at every point. Writes the refusal and returns -1; missing nodes are left to the Domain.
    virtual int checkSetDomain(Domain *theDomain);

    int getNodeCount() const override { return 4; }
    const ID &getNodeTags() override { return nodeTags; }
    Node **getNodes() override { return nodes; }
    int getDofCount() override { return 4 * dofPerNode; }
    void setDomain(Domain *theDomain) override;

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    int update() override;

    const Matrix &getTangentStiff() override;
    const Matrix &getInitialStiff() override;
    const Matrix &getMass() override;
    const Matrix &getDampMatrix() override;
    // In one pass on a plane element (8 DOFs) whose Rayleigh matrix is kept (or not asked for).
    bool formTransientTangent(double cK, double cC, double cM, Matrix &T) override;

    void clearLoads() override;
    int addLoad(ElementalLoad *theLoad, double loadFactor) override;
    int addInertiaLoadToUnbalance(const Vector &accel) override;

    const Vector &getResistingForce() override;
    const Vector &getResistingForceIncInertia() override;

    Response *setResponse(const char **argv, int argc, TVL_Stream &output) override;
    int getResponse(int responseID, Information &eleInfo) override;
    int setParameter(const char **argv, int argc, Parameter &param) override;
    int updateParameter(int parameterID, Information &info) override;

    // Record: a Vector of 11 (tag, thickness, 0, b1, b2, pressure, the four Rayleigh factors, rho),
    // an ID of 12 (material class tags, material database tags, node tags), then the materials.
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;
    // Draws the element through the renderer in the display mode, magnified by fact.
    int drawSelf(Renderer &theRenderer, int displayMode, float fact) override;

    // The integration-point materials, in integration-point order (read by the liquefaction springs).
    int getNumMaterials() const { return 4; }
    NDMaterial *getMaterial(int i) const { return materials[i]; }

  protected:
    // The element on the plane axes (axis0, axis1) of nodes with dofPerNode DOFs, results in K and P.
    FourNodeQuad(int tag, int classTag, const char *className, int dofPerNode, Matrix &K, Vector &P, int nd1, int nd2,
                 int nd3, int nd4, NDMaterial &m, const char *type, double thickness, double pressure, double rho,
                 double b1, double b2);
    FourNodeQuad(int classTag, const char *className, int dofPerNode, Matrix &K, Vector &P);
    // Plane axes (0 x, 1 y, 2 z) and the DOF map they give.
    void setPlaneAxes(int axis0, int axis1);
    // The Jacobian part of the creation check, on the plane coordinates of the nodes found.
    int checkJacobians(Node *const found[4]);
    void formEdgePressureLoad();
    // The record after its Vector: an ID of 12 (material class tags, material database tags, node
    // tags), then the four materials; res is the result so far, returned with theirs added.
    int sendMaterials(int commitTag, Channel &theChannel, int res);
    int recvMaterials(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker, int res);
    // Receives the leading Vector of a record and takes the tag from its first entry; negative
    // when the receive fails or the tag is no int (a damaged record).
    int recvLeadingVector(int commitTag, Channel &theChannel, Vector &data);

    const char *className;
    int dofPerNode;
    int planeAxes[2];
    int dofMap[8];  // element entry of plane entry 2a + i
    bool planeEntriesOnly;  // the element entries are the plane entries (dofMap[k] = k)
    Matrix *K;      // the class's work matrix (stiffness, mass)
    Vector *P;      // the class's work vector (resisting force)
    bool cachesInitialStiffness;

    void planeCoordinates(Node *const which[4], double xy[4][2]) const;

    // point densities (pointDensity: the element's rho when nonzero, else the material's); returns
    // their sum
    virtual double pointDensities(double rhoAt[4]) const;

    // The geometry of the four points, from the undeformed plane coordinates: det J and the shape
    // derivatives (rows 0 and 1 of the shape table; row 2, N_a, is every element's:
    // FourNodeQuadKernel::gaussShapeValues). Formed when first asked for after setDomain, a receive
    // or new plane axes, and kept (the nodes' coordinates change only through those).
    struct PointGeometry {
        double detJ[4];
        double dN[4][2][4];
    };
    const PointGeometry &pointGeometry() {
        if (!geometryFormed)
            formPointGeometry();
        return geometry;
    }
    // An input of the geometry, the mass or the stiffness other than the materials changed (the
    // nodes, the plane axes, the thickness): what was kept is formed again when next asked for.
    void geometryChanged();
    // Takes the storage of the tangent records (at set-up: no pass allocates).
    void reserveTangentRecords();

  private:
    void formPointGeometry();
    bool materialStatesFollowStrain();
    // Binds the point states of the materials into pointStates when every point's material is a
    // plane-strain elastic one (statesBound), else leaves the states in the materials.
    void bindPointStates();
    void formStiffness(bool initial);
    // The point sums of the resisting force on the plane entries (2a + i), without the loads.
    void planePointForces(double p[8]);
    // p less the edge pressure and element loads, for element entries that are the plane entries.
    void subtractPlaneLoads(double p[8]) const;
    // The lumped mass on the element entries for the point densities rhoAt, formed again only when
    // they or the geometry changed: the kept plane diagonal itself when the element entries are the
    // plane entries, else spread into d (0 off the plane DOFs) and d returned.
    const double *massDiagonal(const double rhoAt[4], double d[12]);
    // The Rayleigh matrix of the N element DOFs from the lumped mass diagonal d, and into += its
    // force (N entries).
    template <int N> void formDamping(const double *d, RayleighDampingForce<N> &C);
    template <int N> void addDampingForce(const double *d, double *into);
    // The Rayleigh matrix of a plane element (8 DOFs) without the current-tangent term (betaK = 0),
    // for the lumped diagonal d: kept with the factors and the diagonal it was formed from, and
    // formed again when one of those, the committed stiffness or the geometry changed.
    bool keepsDamping() const { return dofPerNode == 2 && betaK == 0.0; }
    // The plane stiffness blocks of the present tangent, formed again only when a point tangent or
    // the geometry changed; null when the tangents are not four 3 x 3 (formStiffness then forms K).
    const FourNodeQuadKernel::PlaneStiffness *currentPlaneStiffness();
    const RayleighDampingForce<8> &keptRayleighDamping(const double *d);
    bool tangentUnchangedSinceCommittedStiffness() override;

  protected:
    NDMaterial **materials;
    ID nodeTags;
    Node *nodes[4];
    SolidBodyForce bodyForce;
    Vector edgePressureLoad;
    double thickness;
    double pressure;
    double rho;
    Matrix *initialStiffness;

  private:
    // what the passes read next to the element's own data, then what only the tangent and the commit use
    bool geometryFormed = false;
    bool massFormed = false;
    // update(): the plane displacements the materials' trial strains were last set from, kept while
    // setting them again would change nothing (every material's state follows its strain, and no
    // revert, parameter or receive came since)
    bool updateKept = false;
    signed char strainStateMaterials = -1;  // every material's state follows its strain (1) or not (0); -1 not asked
    double updatedDisp[8];
    // the states of plane-strain elastic point materials, next to each other: update, the resisting
    // force and the commit set, read and commit them here, without a call to the materials
    bool statesBound = false;
    ElasticIsotropicPlaneStrain2D::PointState pointStates[4];
    PointGeometry geometry;
    // the diagonal of the lumped mass on the plane entries (2a + i) and the point densities it was
    // formed from: formed again when a density or the geometry changes
    double lumpedMass[8];
    double massDensities[4];
    // the inertia loads of the step on the element entries (clearLoads zeroes them)
    double elementLoad[12] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    // pointDensities: the densities and their sum, kept while every material gives a constants
    // revision and no material has taken a new one since densitiesSeen (-1: asked every time)
    mutable long densitiesSeen = -1;
    mutable double keptDensitySum = 0.0;
    mutable double keptDensities[4];
    // the kept Rayleigh matrix (keptRayleighDamping), its inputs (alphaM, betaK, betaK0, betaKc, the
    // eight diagonal entries) and whether a committed stiffness took part
    bool dampingKept = false;
    bool keptDampingWithKc = false;
    // the forms of the lumped diagonal (massDiagonal) and the form the kept matrix was checked
    // against (-1: another diagonal)
    long massForms = 0;
    long keptDampingMassForm = -1;
    double keptDampingInputs[12];
    RayleighDampingForce<8> keptDamping;
    PointTangentRecord committedTangents;
    // the plane stiffness blocks of the last tangent (and the same as an 8 x 8 column-major matrix
    // on the plane entries) and the point tangents they were formed from
    FourNodeQuadKernel::PlaneStiffness keptStiffness;
    double keptStiffnessColumns[64];
    PointTangentRecord keptTangents;

    // shared by every FourNodeQuad: a result is valid until the next call on any of them
    static Matrix workMatrix;
    static Vector workVector;
};

#endif
