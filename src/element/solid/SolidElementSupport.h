#ifndef SolidElementSupport_h
#define SolidElementSupport_h

#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/nd/NDMaterial.h"

class Domain;
class ID;
class Information;
class MovableObject;
class NDMaterial;
class Node;
class Parameter;
class Response;
class TVL_Stream;

// Pieces shared by the continuum elements (plane quadrilaterals and triangles, bricks): the plane
// material-type words, the node part of the creation check, the density rule, the body force with
// its self-weight scaling, edge-pressure loads and the response descriptions every solid writes.

// The plane elements accept exactly "PlaneStrain", "PlaneStress", "PlaneStrain2D" and
// "PlaneStress2D" (whole word, case-sensitive).
bool isPlaneTypeWord(const char *type);

// Mass density of an integration point: the element's own rho when it is nonzero, else the
// density of the point's material. Mass, inertia loads and inertia forces all use it.
inline double pointDensity(double elementRho, NDMaterial &material) {
    return elementRho != 0.0 ? elementRho : material.getRho();
}

// Body force of a solid, per unit volume (or per unit mass, as the element says). It acts at its
// full value in every step, unless self-weight element loads were applied in the step: then the
// sum of their load factors times the constant value acts instead, until the next clearLoads.
class SolidBodyForce {
  public:
    SolidBodyForce(double b1 = 0.0, double b2 = 0.0, double b3 = 0.0);
    void set(double b1, double b2, double b3);
    void clearLoads();
    void addSelfWeight(double loadFactor);
    // the body force acting now (3 entries)
    const double *current() const { return selfWeightActive ? scaled : constant; }
    const double *value() const { return constant; }
    bool isZero() const { return constant[0] == 0.0 && constant[1] == 0.0 && constant[2] == 0.0; }

  private:
    double constant[3];
    double scaled[3];
    int selfWeightActive;
};

// Node part of the creation check: every node of `tags` must exist in the Domain with `ndf` DOFs and
// `ndm` coordinates. The pointers found go to `nodes` (null for a missing node); `badNode` is the
// position of the first node that fails.
enum class SolidNodeCheck { Ok, MissingNode, WrongDofCount, WrongCoordinateCount };
SolidNodeCheck checkSolidNodes(Domain &domain, const ID &tags, int ndf, int ndm, Node **nodes, int &badNode);

// The creation refusal of an element whose node `nodeTag` lacks the DOF or coordinate count it needs.
void reportSolidNodeMismatch(const char *className, int tag, int nodeTag, int ndf, int ndm);

// The creation refusal of an element whose Jacobian determinant is not positive at a point (nodes
// numbered clockwise, or an element collapsed onto a line or a plane).
void reportNonPositiveJacobian(const char *className, int tag, const char *where, double detJ);

// Nodal loads equivalent to a uniform pressure p on the edges of a polygon with its corners
// counter-clockwise: with h = p/2, each edge from corner a to corner b adds +h (y_b - y_a) to the x
// entries and -h (x_b - x_a) to the y entries of both ends, so that a positive pressure pushes every
// edge outward with half of p times the edge length at each end (a force per unit edge length).
// load holds 2 entries per corner; it is overwritten.
void formEdgePressureLoad(int numCorners, const double (*xy)[2], double pressure, double *load);

// Consistent mass and inertia force of one integration point of an element with numNodes nodes and dim
// translations each, N the point's shape values: force(dim a + d) += N_a dV rho sum_b N_b acc_b(d) with
// the nodes' trial accelerations, and, when mass is given, mass(dim a + d, dim b + d) += rho N_a N_b dV.
void addConsistentInertia(int numNodes, int dim, const double *N, double rho, double dV, Node *const *nodes,
                          Vector &force, Matrix *mass);

// The consistent mass of one integration point in node-pair form, as addConsistentInertia forms it in
// each direction: m[a numNodes + b] += ((N_a dV) N_b) rho.
void addConsistentMassBlocks(int numNodes, const double *N, double rho, double dV, double *m);

// Inverse G = J^-1 of a 3 x 3 Jacobian through its adjugate A (J A = det J I), G = A (1 / det J);
// returns det J = J00 A00 + J01 A10 + J02 A20. A singular J (det J = 0) has no inverse: G is 0 and
// the caller's check of det J refuses the element.
double invertJacobian3(const double J[3][3], double G[3][3]);

// Kernels of the three-dimensional solids over numNodes nodes whose global shape derivatives are
// dN[0][a], dN[1][a], dN[2][a] (a = 0..numNodes-1, rows of length `stride`), with the standard strain
// rows B_a = [[Nx,0,0], [0,Ny,0], [0,0,Nz], [Ny,Nx,0], [0,Nz,Ny], [Nz,0,Nx]] (engineering shears):
// the strain sum_a B_a u_a of the nodal displacements u[a][0..2];
void solidStrain(int numNodes, const double *dN, int stride, const double (*u)[3], double eps[6]);
// P(3a..3a+2) += B_a^T sigma (sigma already times the point volume);
void addSolidInternalForce(Vector &P, int numNodes, const double *dN, int stride, const double sigma[6]);
// K(3a.., 3b..) += B_a^T D B_b for all node pairs (D already times the point volume; all 36 entries used).
void addSolidStiffnessBlocks(Matrix &K, int numNodes, const double *dN, int stride, const double D[6][6]);
// D = the material tangent times dV.
void scaledSolidTangent(const Matrix &tangent, double dV, double D[6][6]);

// The mixed (B-bar) strain rows of node a of a plane-strain point in the 4-component layout
// (e11, e22, e33, g12): the deviatoric part of the point's own strain plus one third of the given
// volumetric derivatives (bx, by) in each normal row:
//   rows 11, 22, 33: ((2ax + bx)/3, (-ay + by)/3), ((-ax + bx)/3, (2ay + by)/3), ((-ax + bx)/3, (-ay + by)/3),
//   row 12: (ay, ax),  with (ax, ay) = (dN_a/dx, dN_a/dy).
void planeBbarRows(double ax, double ay, double bx, double by, double Bbar[4][2]);

// Solves A X = B in place for a small dense system (A n x n with n <= 8 and B n x nrhs, both
// row-major) by Gaussian elimination with partial pivoting; X replaces B and A holds its LU factors.
// -1 for a zero or non-finite pivot (a singular A), and B is then unchanged.
int solveSmallSystem(int n, double *A, double *B, int nrhs);

// The point-material tangents an element's committed stiffness was last formed from, to tell at a
// commit whether that stiffness can have changed: for an element whose tangent depends only on its
// geometry and these tangents, equal tangents (to the bit) and an unchanged geometry give the same
// stiffness to the bit. The record is taken anew on every comparison. Materials that give a
// constants revision (NDMaterial::constantsRevision) are compared by it: when every point's revision
// is the one recorded, the tangents are not asked for, and while no material has taken a new
// revision since (NDMaterial::latestConstantsRevision) the materials are not asked at all.
class PointTangentRecord {
  public:
    PointTangentRecord() = default;
    PointTangentRecord(const PointTangentRecord &) = delete;
    PointTangentRecord &operator=(const PointTangentRecord &) = delete;
    ~PointTangentRecord();
    // True when a record was kept (and not forgotten since) and the tangents of the n materials
    // equal it entry by entry; the tangents of now are recorded in either case. The storage is
    // taken on the first call (when the committed stiffness is first formed, at set-up).
    bool unchanged(NDMaterial *const *materials, int n);
    // Some other input of the stiffness changed (the geometry, a thickness): the next comparison fails.
    void forget() { kept = false; }
    // Takes the storage for this many tangent entries of this many points (at set-up, so that no
    // pass allocates; a record that needs more takes it on its first comparison).
    void reserve(int entries, int points = 0);
    // The recorded tangent of point i (column-major), for materials whose tangents all have count
    // entries.
    const double *recorded(int i, int count) const { return values + i * count; }
    // Entries recorded by the last comparison.
    int entries() const { return size; }

  private:
    bool sameRevisions(NDMaterial *const *materials, int n) const;

    double *values = nullptr;
    int size = 0;      // entries recorded
    int capacity = 0;  // entries the storage holds
    long *revisions = nullptr;  // each point's constants revision at the last comparison (-1: none)
    int points = 0;             // points recorded
    int pointCapacity = 0;
    long latestSeen = -1;  // the latest revision of any material when every point gave one, else -1
    bool kept = false;
};

// The Element base's Rayleigh damping force of an element with N DOFs, to the bit, in local storage:
// C is formed as the base forms it (alphaM M when alphaM is not 0, else 0; then + betaK K, + betaK0 K0,
// + betaKc Kc, entry by entry, for the factors that are not 0) and the force is C v with v the nodes'
// trial velocities in element order, each row summed over the columns in order, four columns at a
// time, as Vector::addMatrixVector sums it. The element skips the base's pool matrix and vector and,
// with a lumped mass, the full mass matrix; the fixed size lets the compiler unroll and vectorize.
template <int N> class RayleighDampingForce {
  public:
    // C = alphaM M for a mass of the diagonal d, or C = 0 when alphaM is 0.
    void startWithLumpedMass(double alphaM, const double *d) {
        const double offDiagonal = alphaM != 0.0 ? alphaM * 0.0 : 0.0;  // the product with each zero of M
        fill(C, offDiagonal);
        if (alphaM != 0.0)
            for (int i = 0; i < N; i++)
                C[i * N + i] = alphaM * d[i];
    }
    // The same, then C += factor X, in one pass (X N x N, a factor that is not 0).
    void startWithLumpedMass(double alphaM, const double *d, double factor, const Matrix &X) {
        const double offDiagonal = alphaM != 0.0 ? alphaM * 0.0 : 0.0;
        const double *x = &X(0, 0);
        fillScaled(C, offDiagonal, x, factor);
        if (alphaM != 0.0)
            for (int i = 0; i < N; i++)
                C[i * N + i] = alphaM * d[i] + factor * x[i * N + i];
    }
    // C = alphaM M for a consistent mass that is diagonal in each node block: M(dim a + d, dim b + d)
    // = m[a numNodes + b] for nodes a, b and each of the dim directions, 0 elsewhere (N = dim numNodes);
    // C = 0 when alphaM is 0.
    void startWithNodeBlockMass(double alphaM, const double *m, int dim) {
        if (alphaM == 0.0) {
            fill(C, 0.0);
            return;
        }
        const int numNodes = N / dim;
        const double offDirection = alphaM * 0.0;
        for (int b = 0; b < numNodes; b++)
            for (int e = 0; e < dim; e++)
                for (int a = 0; a < numNodes; a++)
                    for (int d = 0; d < dim; d++)
                        C[(dim * b + e) * N + dim * a + d] = d == e ? alphaM * m[a * numNodes + b] : offDirection;
    }
    // C = alphaM M for a full mass matrix (N x N), or C = 0 when alphaM is 0.
    void startWithMass(double alphaM, const Matrix &M) {
        if (alphaM == 0.0)
            fill(C, 0.0);
        else
            scaled(C, &M(0, 0), alphaM);
    }
    // C += factor X (X N x N, a factor that is not 0).
    void add(double factor, const Matrix &X) { addScaled(C, &X(0, 0), factor); }
    // C, column-major.
    const double *matrix() const { return C; }
    // P(i) += (C v)_i for the velocities v (N entries, element order).
    void addForce(const double *v, Vector &P) const { addForce(v, &P(0)); }
    // p[i] += (C v)_i, p of N entries.
    void addForce(const double *v, double *p) const {
        double f[N];
        product(f, C, v);
        for (int i = 0; i < N; i++)
            p[i] += f[i];
    }

  private:
    static void fill(double *__restrict c, double value) {
        for (int e = 0; e < N * N; e++)
            c[e] = value;
    }
    static void fillScaled(double *__restrict c, double value, const double *__restrict x, double factor) {
        for (int e = 0; e < N * N; e++)
            c[e] = value + factor * x[e];
    }
    static void scaled(double *__restrict c, const double *__restrict x, double factor) {
        for (int e = 0; e < N * N; e++)
            c[e] = factor * x[e];
    }
    static void addScaled(double *__restrict c, const double *__restrict x, double factor) {
        for (int e = 0; e < N * N; e++)
            c[e] += factor * x[e];
    }
    static void product(double *__restrict f, const double *__restrict c, const double *__restrict v) {
        for (int i = 0; i < N; i++)
            f[i] = 0.0;
        constexpr int blocked = N - N % 4;
        for (int j = 0; j < blocked; j += 4) {
            const double *c0 = c + j * N, *c1 = c0 + N, *c2 = c1 + N, *c3 = c2 + N;
            const double v0 = v[j], v1 = v[j + 1], v2 = v[j + 2], v3 = v[j + 3];
            for (int i = 0; i < N; i++)
                f[i] = (((f[i] + v0 * c0[i]) + v1 * c1[i]) + v2 * c2[i]) + v3 * c3[i];
        }
        if constexpr (N % 4 != 0)
            for (int j = blocked; j < N; j++) {
                const double *col = c + j * N;
                const double vj = v[j];
                for (int i = 0; i < N; i++)
                    f[i] += vj * col[i];
            }
    }

    double C[N * N];  // column-major
};

// Sums of the materials' results.
int commitMaterials(NDMaterial *const *materials, int n);
int revertMaterials(NDMaterial *const *materials, int n);
int revertMaterialsToStart(NDMaterial *const *materials, int n);

// Parameters of a solid: "materialState" (id 5, when the element offers it) and "pressure" (id 2,
// likewise) register the element; a word containing "material" followed by k and further words goes
// to material k (1..n); any other word goes to every material, and the result is the last one that
// is not -1.
int setSolidParameter(const char **argv, int argc, Parameter &param, MovableObject &element,
                      NDMaterial *const *materials, int n, bool offersMaterialState, bool offersPressure);
// Parameter ids 1 and 5 passed to every material: the last material's result unless it is -1.
int updateMaterialParameters(NDMaterial *const *materials, int n, int id, Information &info);

// The '#'-record print lines of the point averages: "#AVERAGE_STRESS " and "#AVERAGE_STRAIN ", each
// followed by the `components` averaged values, each value followed by " ".
void printPointAverages(TVL_Stream &s, NDMaterial *const *materials, int n, int components);

// Opens "ElementOutput" with "eleType", "eleTag" and "node1" ... "nodeN".
void openElementOutput(TVL_Stream &output, const char *eleType, int tag, const ID &nodeTags);
// Response descriptions inside "ElementOutput":
// "ResponseType" labels P1_a, P2_a (, P3_a) for node a = 1..numNodes.
void writeForceLabels(TVL_Stream &output, int numNodes, int dofPerNode);
// For every point: "GaussPoint" ("number", and "eta"/"neta" when natural coordinates are given)
// holding "NdMaterialOutput" ("classType", "tag") and one "ResponseType" per label.
void writePointOutputs(TVL_Stream &output, NDMaterial *const *materials, int numPoints, const double (*natural)[2],
                       const char *const *labels, int numLabels);
// The "material k ..." / "integrPoint k ..." response: point k (argv[1], 1..numPoints) answers
// argv + 2 inside a "GaussPoint" element. Null without argv[1] or for a point out of range.
Response *pointMaterialResponse(const char **argv, int argc, TVL_Stream &output, NDMaterial *const *materials,
                                int numPoints, const double (*natural)[2]);

#endif
