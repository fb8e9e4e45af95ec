/*
 * Supplies the continuum elements with kernels for node checks, loads, mass, strains, stiffness
 * and output, plus two small state holders. The kernels work on arrays the caller owns, and those
 * that assemble add into their target, so it must be cleared before the loop over points. For a
 * stiffness, scaledSolidTangent puts the point volume into D and addSolidStiffnessBlocks then uses
 * D as it stands. SolidBodyForce gathers load factors between two clearLoads calls, while
 * PointTangentRecord keeps the tangents and revisions of its last comparison. The material helpers
 * walk a pointer array and delete nothing.
 */
#include "element/solid/SolidElementSupport.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/Parameter.h"
#include "material/nd/NDMaterial.h"
#include "recorder/Response.h"

bool isPlaneTypeWord(const char *type) {
    // The null test has to come first, since strcmp on a null pointer is undefined.
    return type != nullptr && (std::strcmp(type, "PlaneStrain") == 0 || std::strcmp(type, "PlaneStress") == 0 ||
                               std::strcmp(type, "PlaneStrain2D") == 0 || std::strcmp(type, "PlaneStress2D") == 0);
}

SolidBodyForce::SolidBodyForce(double b1, double b2, double b3) : constant{b1, b2, b3}, scaled{0, 0, 0},
                                                                  selfWeightActive(0) {}

// Only the constant value changes here; a sum already gathered by addSelfWeight keeps the old
// value until clearLoads.
void SolidBodyForce::set(double b1, double b2, double b3) {
    constant[0] = b1;
    constant[1] = b2;
    constant[2] = b3;
}

void SolidBodyForce::clearLoads() {
    selfWeightActive = 0;
    scaled[0] = scaled[1] = scaled[2] = 0.0;
}

// Factors accumulate: with a constant of -10, calls with 0.5 and 0.25 leave -7.5 acting. A factor
// of 0 still switches from the constant to the scaled value, so the force acting can be zero.
void SolidBodyForce::addSelfWeight(double loadFactor) {
    selfWeightActive = 1;
    for (int i = 0; i < 3; i++)
        scaled[i] += loadFactor * constant[i];
}

SolidNodeCheck checkSolidNodes(Domain &domain, const ID &tags, int ndf, int ndm, Node **nodes, int &badNode) {
    SolidNodeCheck result = SolidNodeCheck::Ok;
    badNode = -1;
    for (int a = 0; a < tags.Size(); a++) {
        nodes[a] = domain.getNode(tags(a));
        // The loop goes on after a failure so that every entry of nodes is set, while result and
        // badNode keep the first failure. If the second of four nodes is missing, badNode is 1 and
        // the last two are still looked up.
        if (result != SolidNodeCheck::Ok)
            continue;
        // The null test guards the two calls through the pointer in the branches below.
        if (nodes[a] == nullptr)
            result = SolidNodeCheck::MissingNode;
        else if (nodes[a]->getDofCount() != ndf)
            result = SolidNodeCheck::WrongDofCount;
        else if (nodes[a]->getCoordinates().Size() != ndm)
            result = SolidNodeCheck::WrongCoordinateCount;
        if (result != SolidNodeCheck::Ok)
            badNode = a;
    }
    return result;
}

void reportSolidNodeMismatch(const char *className, int tag, int nodeTag, int ndf, int ndm) {
    errorStream << "WARNING " << className << " element: " << tag << " - node " << nodeTag << " must have " << ndf
                << " DOFs and " << ndm << " coordinates\n";
}

void reportNonPositiveJacobian(const char *className, int tag, const char *where, double detJ) {
    errorStream << "WARNING " << className << " element: " << tag << " - non-positive Jacobian determinant " << detJ
                << " at " << where << ": number the nodes counter-clockwise (bricks: the first face "
                << "counter-clockwise seen from the second) and do not collapse the element\n";
}

void formEdgePressureLoad(int numCorners, const double (*xy)[2], double pressure, double *load) {
    for (int i = 0; i < 2 * numCorners; i++)
        load[i] = 0.0;
    if (pressure == 0.0)
        return;
    // For the unit square (0,0), (1,0), (1,1), (0,1) and a pressure of 2, h is 1. The bottom edge
    // has dx = 1 and dy = 0, so both its ends get -1 in y, which points out of the square.
    const double h = 0.5 * pressure;
    for (int a = 0; a < numCorners; a++) {
        // The modulo closes the polygon: the last corner pairs with corner 0.
        const int b = (a + 1) % numCorners;
        const double dx = xy[b][0] - xy[a][0];
        const double dy = xy[b][1] - xy[a][1];
        load[2 * a] += h * dy;
        load[2 * a + 1] -= h * dx;
        load[2 * b] += h * dy;
        load[2 * b + 1] -= h * dx;
    }
}

void addConsistentInertia(int numNodes, int dim, const double *N, double rho, double dV, Node *const *nodes,
                          Vector &force, Matrix *mass) {
    // The acceleration is first interpolated to the point, so the force needs no mass matrix and
    // costs one pass over the nodes. The three entries limit dim to 3.
    double acc[3] = {0.0, 0.0, 0.0};
    for (int b = 0; b < numNodes; b++) {
        const Vector &a = nodes[b]->getTrialAccel();
        for (int d = 0; d < dim; d++)
            acc[d] += N[b] * a(d);
    }
    for (int a = 0; a < numNodes; a++) {
        const double t = N[a] * dV;
        for (int d = 0; d < dim; d++)
            force(dim * a + d) += t * rho * acc[d];
        if (mass != nullptr)
            for (int b = 0; b < numNodes; b++) {
                // The factors are multiplied in the same order as in addConsistentMassBlocks;
                // another order could round differently and the two forms of the mass would no
                // longer agree to the bit.
                const double m = t * N[b] * rho;
                for (int d = 0; d < dim; d++)
                    (*mass)(dim * a + d, dim * b + d) += m;
            }
    }
}

void addConsistentMassBlocks(int numNodes, const double *N, double rho, double dV, double *m) {
    for (int a = 0; a < numNodes; a++) {
        const double t = N[a] * dV;
        for (int b = 0; b < numNodes; b++)
            m[a * numNodes + b] += t * N[b] * rho;
    }
}

double invertJacobian3(const double J[3][3], double G[3][3]) {
    // A holds the cofactors already transposed, so no transpose follows. For J = diag(2, 4, 5), A
    // is diag(20, 10, 8), det is 2 * 20 = 40 and G is diag(0.5, 0.25, 0.2).
    double A[3][3];
    A[0][0] = J[1][1] * J[2][2] - J[1][2] * J[2][1];
    A[0][1] = J[0][2] * J[2][1] - J[0][1] * J[2][2];
    A[0][2] = J[0][1] * J[1][2] - J[0][2] * J[1][1];
    A[1][0] = J[1][2] * J[2][0] - J[1][0] * J[2][2];
    A[1][1] = J[0][0] * J[2][2] - J[0][2] * J[2][0];
    A[1][2] = J[0][2] * J[1][0] - J[0][0] * J[1][2];
    A[2][0] = J[1][0] * J[2][1] - J[1][1] * J[2][0];
    A[2][1] = J[0][1] * J[2][0] - J[0][0] * J[2][1];
    A[2][2] = J[0][0] * J[1][1] - J[0][1] * J[1][0];
    const double det = J[0][0] * A[0][0] + J[0][1] * A[1][0] + J[0][2] * A[2][0];
    const double oneOverDet = det != 0.0 ? 1.0 / det : 0.0;
    for (int j = 0; j < 3; j++)
        for (int k = 0; k < 3; k++)
            G[j][k] = A[j][k] * oneOverDet;
    return det;
}

void solidStrain(int numNodes, const double *dN, int stride, const double (*u)[3], double eps[6]) {
    // The stride lets dN point into an array with rows longer than numNodes, so the y and z
    // derivatives start at multiples of stride, not of numNodes.
    const double *Nx = dN, *Ny = dN + stride, *Nz = dN + 2 * stride;
    // The component order is 11, 22, 33, 12, 23, 31, and the force and stiffness kernels rely on
    // the same order. Summing in a local array means eps is overwritten, not added to.
    double e[6] = {0, 0, 0, 0, 0, 0};
    for (int a = 0; a < numNodes; a++) {
        e[0] += Nx[a] * u[a][0];
        e[1] += Ny[a] * u[a][1];
        e[2] += Nz[a] * u[a][2];
        e[3] += Ny[a] * u[a][0] + Nx[a] * u[a][1];
        e[4] += Nz[a] * u[a][1] + Ny[a] * u[a][2];
        e[5] += Nz[a] * u[a][0] + Nx[a] * u[a][2];
    }
    for (int c = 0; c < 6; c++)
        eps[c] = e[c];
}

void addSolidInternalForce(Vector &P, int numNodes, const double *dN, int stride, const double s[6]) {
    const double *Nx = dN, *Ny = dN + stride, *Nz = dN + 2 * stride;
    for (int a = 0; a < numNodes; a++) {
        // Each line is one column of B_a times the stress, so the shear entries 3, 4 and 5 must
        // pair with the same derivatives as in solidStrain; otherwise force and strain would not
        // be work-conjugate.
        P(3 * a) += Nx[a] * s[0] + Ny[a] * s[3] + Nz[a] * s[5];
        P(3 * a + 1) += Ny[a] * s[1] + Nx[a] * s[3] + Nz[a] * s[4];
        P(3 * a + 2) += Nz[a] * s[2] + Ny[a] * s[4] + Nx[a] * s[5];
    }
}

void addSolidStiffnessBlocks(Matrix &K, int numNodes, const double *dN, int stride, const double D[6][6]) {
    const double *Nx = dN, *Ny = dN + stride, *Nz = dN + 2 * stride;
    for (int a = 0; a < numNodes; a++) {
        const double ax = Nx[a], ay = Ny[a], az = Nz[a];
        // This product depends on node a alone, so it is formed once and reused for every node b.
        // Each column of B_a has three nonzero entries, hence three terms instead of six.
        double BtD[3][6];  // B_a^T D
        for (int j = 0; j < 6; j++) {
            BtD[0][j] = ax * D[0][j] + ay * D[3][j] + az * D[5][j];
            BtD[1][j] = ay * D[1][j] + ax * D[3][j] + az * D[4][j];
            BtD[2][j] = az * D[2][j] + ay * D[4][j] + ax * D[5][j];
        }
        for (int b = 0; b < numNodes; b++) {
            const double bx = Nx[b], by = Ny[b], bz = Nz[b];
            for (int p = 0; p < 3; p++) {
                const double *r = BtD[p];
                K(3 * a + p, 3 * b) += r[0] * bx + r[3] * by + r[5] * bz;
                K(3 * a + p, 3 * b + 1) += r[1] * by + r[3] * bx + r[4] * bz;
                K(3 * a + p, 3 * b + 2) += r[2] * bz + r[4] * by + r[5] * bx;
            }
        }
    }
}

void scaledSolidTangent(const Matrix &tangent, double dV, double D[6][6]) {
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 6; j++)
            D[i][j] = tangent(i, j) * dV;
}

// The three normal rows of a column sum to the projected derivative. With ax = 3 and bx = 6 the
// first column is 4, 1, 1, whose sum is 6. If bx equals ax and by equals ay, the ordinary strain
// rows come back. The shear row is not projected.
void planeBbarRows(double ax, double ay, double bx, double by, double Bbar[4][2]) {
    const double third = 1.0 / 3.0;
    Bbar[0][0] = (2.0 * ax + bx) * third;
    Bbar[0][1] = (-ay + by) * third;
    Bbar[1][0] = (-ax + bx) * third;
    Bbar[1][1] = (2.0 * ay + by) * third;
    Bbar[2][0] = (-ax + bx) * third;
    Bbar[2][1] = (-ay + by) * third;
    Bbar[3][0] = ay;
    Bbar[3][1] = ax;
}

int solveSmallSystem(int n, double *A, double *B, int nrhs) {
    // One entry per column, which is where the limit of n to 8 comes from.
    int pivotRow[8];
    if (n > 8)
        return -1;
    // LU with partial pivoting in A; B is touched only once A has proved regular
    for (int k = 0; k < n; k++) {
        int p = k;
        for (int i = k + 1; i < n; i++)
            if (std::fabs(A[i * n + k]) > std::fabs(A[p * n + k]))
                p = i;
        const double pivot = A[p * n + k];
        // A NaN on the diagonal is caught here too: comparisons with NaN are false, so the search
        // above leaves it as the pivot.
        if (pivot == 0.0 || !std::isfinite(pivot))
            return -1;
        pivotRow[k] = p;
        // Whole rows are swapped, including the multipliers already stored left of column k. The
        // stored factors therefore match the final row order, and B can take all swaps before the
        // substitution starts.
        if (p != k)
            for (int j = 0; j < n; j++)
                std::swap(A[k * n + j], A[p * n + j]);
        for (int i = k + 1; i < n; i++) {
            const double l = A[i * n + k] / pivot;
            A[i * n + k] = l;
            for (int j = k + 1; j < n; j++)
                A[i * n + j] -= l * A[k * n + j];
        }
    }
    // For A = [0 2; 4 0] and B = (6, 8), the first step recorded row 1 as pivot, so B becomes (8,
    // 6) and the solution is (2, 3).
    for (int k = 0; k < n; k++)
        if (pivotRow[k] != k)
            for (int c = 0; c < nrhs; c++)
                std::swap(B[k * nrhs + c], B[pivotRow[k] * nrhs + c]);
    for (int c = 0; c < nrhs; c++) {
        // Forward substitution with the multipliers, whose unit diagonal is not stored; back
        // substitution with the upper factor follows.
        for (int i = 1; i < n; i++)
            for (int j = 0; j < i; j++)
                B[i * nrhs + c] -= A[i * n + j] * B[j * nrhs + c];
        for (int i = n - 1; i >= 0; i--) {
            for (int j = i + 1; j < n; j++)
                B[i * nrhs + c] -= A[i * n + j] * B[j * nrhs + c];
            B[i * nrhs + c] /= A[i * n + i];
        }
    }
    return 0;
}

// The record owns both arrays, and its deleted copy operations keep two records from freeing the
// same storage.
PointTangentRecord::~PointTangentRecord() {
    delete[] values;
    delete[] revisions;
}

namespace {
// Whether a and b hold the same bit patterns; b is copied into a.
bool sameBitsCopied(double *__restrict a, const double *__restrict b, int count) {
    // Comparing bits differs from comparing values: 0.0 and -0.0 count as different, and a NaN
    // equals a NaN of the same pattern. Differences are gathered with OR over the whole array,
    // without an early exit.
    std::uint64_t differ = 0;
    for (int k = 0; k < count; k++) {
        std::uint64_t x, y;
        std::memcpy(&x, a + k, sizeof x);
        std::memcpy(&y, b + k, sizeof y);
        differ |= x ^ y;
    }
    if (differ != 0)
        std::memcpy(a, b, count * sizeof(double));
    return differ == 0;
}
}  // namespace

namespace {
// array of at least `needed` entries; true when it had to be allocated anew (its contents gone)
template <class T> bool growArray(T *&array, int &capacity, int needed) {
    if (needed <= capacity)
        return false;
    // Old contents are dropped, not copied, so a caller that gets true must invalidate what it had
    // recorded.
    delete[] array;
    array = new T[needed];
    capacity = needed;
    return true;
}
}  // namespace

void PointTangentRecord::reserve(int entries, int numPoints) {
    if (growArray(values, capacity, entries)) {
        size = 0;
        kept = false;
    }
    if (growArray(revisions, pointCapacity, numPoints)) {
        points = 0;
        kept = false;
    }
}

// Every point gives a revision and it is the one recorded: the same tangents as recorded. When
// every point gave one and no material has taken a new one since, they are the ones recorded.
bool PointTangentRecord::sameRevisions(NDMaterial *const *materials, int n) const {
    if (!kept || n != points)
        return false;
    // This shortcut needs latestSeen to be nonnegative, which holds only if every point gave a
    // revision at the last comparison.
    if (latestSeen >= 0 && latestSeen == NDMaterial::latestConstantsRevision())
        return true;
    for (int i = 0; i < n; i++) {
        const long r = materials[i]->constantsRevision();
        if (r < 0 || r != revisions[i])
            return false;
    }
    return true;
}

bool PointTangentRecord::unchanged(NDMaterial *const *materials, int n) {
    if (sameRevisions(materials, n)) {
        // The revisions matched, so the latest number is noted again; the next call can then take
        // the shortcut even if unrelated materials caused the change.
        latestSeen = NDMaterial::latestConstantsRevision();
        return true;
    }
    // After forget the answer is false, yet the loop below still runs to record the current
    // tangents for the next comparison.
    bool same = kept;
    if (n > pointCapacity) {
        delete[] revisions;
        revisions = new long[n];
        pointCapacity = n;
    }
    int at = 0;
    // Read before the loop over the materials: should one take a new revision during it, the
    // stored number is already outdated and the next call checks point by point.
    const long latest = NDMaterial::latestConstantsRevision();
    bool allRevised = true;
    for (int i = 0; i < n; i++) {
        revisions[i] = materials[i]->constantsRevision();
        allRevised = allRevised && revisions[i] >= 0;
        const Matrix &D = materials[i]->getTangent();
        const int count = D.noRows() * D.noCols();
        if (at + count > capacity) {
            // first call (or a material of another size): room for every point at this size
            const int wanted = at + count * (n - i);
            double *grown = new double[wanted];
            if (at > 0)
                std::memcpy(grown, values, at * sizeof(double));
            delete[] values;
            values = grown;
            capacity = wanted;
            same = false;
        }
        // The call also stores the tangent, so it must run for each point even once same is false.
        if (count > 0 && !sameBitsCopied(values + at, &D(0, 0), count))  // column-major, contiguous
            same = false;
        at += count;
    }
    if (at != size || n != points)
        same = false;
    size = at;
    points = n;
    // One point without a revision disables the shortcut, since its tangent could change without
    // the common counter moving.
    latestSeen = allRevised ? latest : -1;
    kept = true;
    return same;
}

// The loop does not stop at a nonzero result, so the remaining materials are committed as well.
int commitMaterials(NDMaterial *const *materials, int n) {
    int result = 0;
    for (int i = 0; i < n; i++)
        result += materials[i]->commitState();
    return result;
}

int revertMaterials(NDMaterial *const *materials, int n) {
    int result = 0;
    for (int i = 0; i < n; i++)
        result += materials[i]->revertToLastCommit();
    return result;
}

int revertMaterialsToStart(NDMaterial *const *materials, int n) {
    int result = 0;
    for (int i = 0; i < n; i++)
        result += materials[i]->revertToStart();
    return result;
}

int setSolidParameter(const char **argv, int argc, Parameter &param, MovableObject &element,
                      NDMaterial *const *materials, int n, bool offersMaterialState, bool offersPressure) {
    if (argc < 1)
        return -1;
    // This exact match has to precede the search for "material" below, because "materialState"
    // contains that word too.
    if (offersMaterialState && std::strcmp(argv[0], "materialState") == 0)
        return param.addTarget(5, &element);
    if (offersPressure && std::strcmp(argv[0], "pressure") == 0)
        return param.addTarget(2, &element);
    if (std::strstr(argv[0], "material") != nullptr) {
        if (argc < 3)
            return -1;
        // With "material 3 E", material index 2 receives just "E". Text that is not a number gives
        // 0 and is refused by the range test.
        const int k = std::atoi(argv[1]);
        if (k < 1 || k > n)
            return -1;
        return materials[k - 1]->setParameter(argv + 2, argc - 2, param);
    }
    int result = -1;
    for (int i = 0; i < n; i++) {
        const int r = materials[i]->setParameter(argv, argc, param);
        if (r != -1)
            result = r;
    }
    return result;
}

// Each result replaces the one before, so the last material decides; with n = 0 the result is -1.
int updateMaterialParameters(NDMaterial *const *materials, int n, int id, Information &info) {
    int result = -1;
    for (int i = 0; i < n; i++)
        result = materials[i]->updateParameter(id, info);
    return result;
}

// A plain mean over the points, not weighted by volume: stresses of 10 and 20 print as 15. It
// needs n of at least 1 and at most 6 components.
void printPointAverages(TVL_Stream &s, NDMaterial *const *materials, int n, int components) {
    double stress[6] = {0, 0, 0, 0, 0, 0}, strain[6] = {0, 0, 0, 0, 0, 0};
    for (int i = 0; i < n; i++) {
        const Vector &sig = materials[i]->getStress();
        const Vector &eps = materials[i]->getStrain();
        for (int c = 0; c < components; c++) {
            stress[c] += sig(c);
            strain[c] += eps(c);
        }
    }
    s << "#AVERAGE_STRESS ";
    for (int c = 0; c < components; c++)
        s << stress[c] / n << " ";
    s << "\n#AVERAGE_STRAIN ";
    for (int c = 0; c < components; c++)
        s << strain[c] / n << " ";
    s << "\n";
}

// The tag is left open so that the caller can add response descriptions inside it; the caller must
// end it.
void openElementOutput(TVL_Stream &output, const char *eleType, int tag, const ID &nodeTags) {
    output.tag("ElementOutput");
    output.attr("eleType", eleType);
    output.attr("eleTag", tag);
    char name[32];
    for (int a = 0; a < nodeTags.Size(); a++) {
        std::snprintf(name, sizeof(name), "node%d", a + 1);
        output.attr(name, nodeTags(a));
    }
}

void writeForceLabels(TVL_Stream &output, int numNodes, int dofPerNode) {
    char label[32];
    // Directions run fastest (P1_1, P2_1, P1_2, ...), matching the position dim * a + d of the
    // force entries.
    for (int a = 1; a <= numNodes; a++)
        for (int d = 1; d <= dofPerNode; d++) {
            std::snprintf(label, sizeof(label), "P%d_%d", d, a);
            output.tag("ResponseType", label);
        }
}

namespace {
// Leaves "GaussPoint" open for the caller to close; k counts from 0 but is written from 1.
void openGaussPoint(TVL_Stream &output, int k, const double (*natural)[2]) {
    output.tag("GaussPoint");
    output.attr("number", k + 1);
    if (natural != nullptr) {
        output.attr("eta", natural[k][0]);
        output.attr("neta", natural[k][1]);
    }
}
}  // namespace

void writePointOutputs(TVL_Stream &output, NDMaterial *const *materials, int numPoints, const double (*natural)[2],
                       const char *const *labels, int numLabels) {
    for (int k = 0; k < numPoints; k++) {
        openGaussPoint(output, k, natural);
        output.tag("NdMaterialOutput");
        output.attr("classType", materials[k]->getClassTag());
        output.attr("tag", materials[k]->getTag());
        for (int i = 0; i < numLabels; i++)
            output.tag("ResponseType", labels[i]);
        // Closes "NdMaterialOutput" first, then the "GaussPoint" opened by openGaussPoint.
        output.endTag();
        output.endTag();
    }
}

Response *pointMaterialResponse(const char **argv, int argc, TVL_Stream &output, NDMaterial *const *materials,
                                int numPoints, const double (*natural)[2]) {
    if (argc < 2)
        return nullptr;
    const int k = std::atoi(argv[1]);
    if (k < 1 || k > numPoints)
        return nullptr;
    // Opened before the material is asked, so that its own descriptions nest inside. The tag is
    // closed even when the material returns no response, which keeps the output balanced.
    openGaussPoint(output, k - 1, natural);
    Response *response = materials[k - 1]->setResponse(argv + 2, argc - 2, output);
    output.endTag();
    return response;
}
