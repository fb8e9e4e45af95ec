/*
 * Computes the stiffness, mass and forces of a four-node plane quadrilateral whose strain is the
 * displacement strain plus internal modes with four amplitudes alpha. A local Newton iteration
 * adjusts alpha until the point stresses do no work on those modes, and alpha is then eliminated,
 * leaving an 8 by 8 stiffness and an 8-entry force. The iteration reads a geometry record formed
 * on first use and leaves its trial state in the point materials for commit and stress output.
 * setDomain must supply the nodes before that. Work storage is shared between elements, so they
 * cannot be evaluated concurrently.
 */
#include "element/solid/EnhancedQuad.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "channel/Channel.h"
#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "domain/ElementalLoad.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "element/PointMaterialRecords.h"
#include "element/solid/FourNodeQuadKernel.h"
#include "element/solid/SolidElementSupport.h"
#include "material/nd/NDMaterial.h"
#include "recorder/ElementResponse.h"
#include "element/ContinuumDrawing.h"
#include "renderer/Renderer.h"

// Results are returned by reference to these class-wide buffers, so a caller must use or copy one
// before another element, or a further call on this one, refills it. The size 8 is four nodes
// times two displacements.
Matrix EnhancedQuad::workStiffness(8, 8);
Matrix EnhancedQuad::workMass(8, 8);
Vector EnhancedQuad::workForce(8);


namespace {
const double (*const gaussPoint)[2] = FourNodeQuadKernel::gaussPoint;
// Same component order as the rows of the strain matrices: 11, 22, then 12.
const char *const stressLabels[3] = {"sigma11", "sigma22", "sigma12"};

// Per-point state of the last pass of the local iteration, already times the point volume.
double pointStress[4][3];
// Both point buffers are overwritten on each pass and by each element. They are valid only inside
// the formForceAndTangent call that filled them, which is why assembly follows the loop in that
// same function.
double pointTangent[4][3][3];

// The third row gives the engineering shear du/dy + dv/dx, not half of it, so the stress paired
// with it is sigma12 counted once. A node with dN/dx = 0.5 and dN/dy = 0.25 has the rows (0.5, 0),
// (0, 0.25) and (0.25, 0.5).
void strainMatrix(const double shape[3][4], int a, double B[3][2]) {
    B[0][0] = shape[0][a];
    B[0][1] = 0.0;
    B[1][0] = 0.0;
    B[1][1] = shape[1][a];
    B[2][0] = shape[1][a];
    B[2][1] = shape[0][a];
}

// out = X^T D Y for 3 x 2 matrices X, Y
void productXtDY(const double X[3][2], const double D[3][3], const double Y[3][2], double out[2][2]) {
    // Forming D Y first lets the same routine serve node and mode matrices, since G has the 3 by 2
    // layout of a strain matrix. D is used in full, with no assumption of symmetry.
    double DY[3][2];
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 2; j++)
            DY[i][j] = D[i][0] * Y[0][j] + D[i][1] * Y[1][j] + D[i][2] * Y[2][j];
    for (int r = 0; r < 2; r++)
        for (int c = 0; c < 2; c++)
            out[r][c] = X[0][r] * DY[0][c] + X[1][r] * DY[1][c] + X[2][r] * DY[2][c];
}

// out = X^T s for a 3 x 2 matrix X
void productXts(const double X[3][2], const double s[3], double out[2]) {
    for (int r = 0; r < 2; r++)
        out[r] = X[0][r] * s[0] + X[1][r] * s[1] + X[2][r] * s[2];
}

// The coupling blocks of one point: K_ua(2a, 2m) += B_a^T D G_m, K_au(2m, 2a) += G_m^T D B_a and, with
// Kuu, K_uu(2a, 2b) += B_a^T D B_b.
void addPointCoupling(const double shape[3][4], const double G[2][3][2], const double D[3][3], double Kua[8][4],
                      double Kau[4][8], Matrix *Kuu) {
    double Ba[3][2], Bb[3][2], block[2][2];
    for (int a = 0; a < 4; a++) {
        strainMatrix(shape, a, Ba);
        if (Kuu != nullptr)
            for (int b = 0; b < 4; b++) {
                strainMatrix(shape, b, Bb);
                productXtDY(Ba, D, Bb, block);
                for (int r = 0; r < 2; r++)
                    for (int c = 0; c < 2; c++)
                        (*Kuu)(2 * a + r, 2 * b + c) += block[r][c];
            }
        for (int m = 0; m < 2; m++) {
            productXtDY(Ba, D, G[m], block);
            for (int r = 0; r < 2; r++)
                for (int c = 0; c < 2; c++)
                    Kua[2 * a + r][2 * m + c] += block[r][c];
            // Formed separately instead of transposing K_ua: the two blocks are transposes only
            // when D is symmetric, which a material tangent need not be.
            productXtDY(G[m], D, Ba, block);
            for (int r = 0; r < 2; r++)
                for (int c = 0; c < 2; c++)
                    Kau[2 * m + r][2 * a + c] += block[r][c];
        }
    }
}

// K_aa(2m, 2n) += G_m^T D G_n
void addEnhancedStiffness(const double G[2][3][2], const double D[3][3], double Kaa[4][4]) {
    double block[2][2];
    for (int m = 0; m < 2; m++)
        for (int n = 0; n < 2; n++) {
            productXtDY(G[m], D, G[n], block);
            for (int r = 0; r < 2; r++)
                for (int c = 0; c < 2; c++)
                    Kaa[2 * m + r][2 * n + c] += block[r][c];
        }
}

// K -= K_ua K_aa^-1 K_au; false (K unchanged) when K_aa is singular
bool condense(Matrix &K, const double Kaa[4][4], double Kua[8][4], const double Kau[4][8]) {
    // The solver works on copies because K_aa and K_au are const here. X holds the eight
    // right-hand sides row by row and is read back as K_aa^-1 K_au, so entry (k, c) sits at 8 k +
    // c; row 2, column 3 is X[19].
    double A[16], X[32];
    std::memcpy(A, Kaa, sizeof(A));
    std::memcpy(X, Kau, sizeof(X));
    // The solve comes before the first write to K, which is what keeps K intact on failure.
    if (solveSmallSystem(4, A, X, 8) != 0)
        return false;
    for (int r = 0; r < 8; r++)
        for (int c = 0; c < 8; c++) {
            double sum = 0.0;
            for (int k = 0; k < 4; k++)
                sum += Kua[r][k] * X[8 * k + c];
            K(r, c) -= sum;
        }
    return true;
}
}  // namespace

// The material is only a prototype: each point gets its own copy in the requested plane type,
// owned by the element and deleted in the destructor. After a failure the four pointers are null,
// never partly filled, so a test of one pointer tells whether the element has materials.
EnhancedQuad::EnhancedQuad(int tag, int nd1, int nd2, int nd3, int nd4, NDMaterial &m, const char *type)
    : Element(tag, 3459), nodeTags(4), nodes{nullptr, nullptr, nullptr, nullptr}, alpha(4),
      materials{nullptr, nullptr, nullptr, nullptr}, elementLoad(nullptr), initialStiffness(nullptr) {
    nodeTags(0) = nd1;
    nodeTags(1) = nd2;
    nodeTags(2) = nd3;
    nodeTags(3) = nd4;
    if (!isPlaneTypeWord(type)) {
        errorStream << "EnhancedQuad::EnhancedQuad -- improper material type " << type << " for EnhancedQuad\n";
        return;
    }
    for (int i = 0; i < 4; i++) {
        materials[i] = m.getCopy(type);
        if (materials[i] == nullptr) {
            errorStream << "EnhancedQuad::EnhancedQuad -- failed to get a material of type " << type << "\n";
            // Copies 0 to i - 1 exist at this point and are released. Nulling them as well keeps
            // the destructor from deleting them a second time.
            for (int j = 0; j < i; j++) {
                delete materials[j];
                materials[j] = nullptr;
            }
            return;
        }
    }
}

// Leaves an empty shell for recvSelf, which fills in the tag, node tags, alpha and materials.
// Until then the material pointers are null.
EnhancedQuad::EnhancedQuad()
    : Element(0, 3459), nodeTags(4), nodes{nullptr, nullptr, nullptr, nullptr}, alpha(4),
      materials{nullptr, nullptr, nullptr, nullptr}, elementLoad(nullptr), initialStiffness(nullptr) {}

EnhancedQuad::~EnhancedQuad() {
    for (NDMaterial *m : materials)
        delete m;
    delete elementLoad;
    delete initialStiffness;
}

// Fills, for each point, the shape function values and gradients, the volume weight and the two
// mode matrices G. It divides by the Jacobian determinants at the centre and at the points, which
// checkSetDomain tests for being positive.
void EnhancedQuad::formGeometry(Node *const which[4], PointGeometry *points) const {
    double xy[4][2];
    for (int a = 0; a < 4; a++) {
        const Vector &crd = which[a]->getCoordinates();
        xy[a][0] = crd(0);
        xy[a][1] = crd(1);
    }
    // J0 = [[dx/dxi, dx/deta], [dy/dxi, dy/deta]] at the centre, and its inverse
    const double dXi[4] = {-0.25, 0.25, 0.25, -0.25}, dEta[4] = {-0.25, -0.25, 0.25, 0.25};
    // The factors above are dN/dxi and dN/deta at the centre, a quarter of each node's natural
    // coordinates. For a 4 by 2 rectangle starting at the origin, J[0][0] = 0.25 (4 + 4) = 2 and
    // J[1][1] = 0.25 (2 + 2) = 1, the half widths, and det0 = 2.
    double J[2][2] = {{0, 0}, {0, 0}};
    for (int a = 0; a < 4; a++)
        for (int r = 0; r < 2; r++) {
            J[r][0] += xy[a][r] * dXi[a];
            J[r][1] += xy[a][r] * dEta[a];
        }
    const double det0 = J[0][0] * J[1][1] - J[1][0] * J[0][1];
    const double J0inv[2][2] = {{J[1][1] / det0, -J[0][1] / det0}, {-J[1][0] / det0, J[0][0] / det0}};
    for (int i = 0; i < 4; i++) {
        PointGeometry &p = points[i];
        const double detJ = FourNodeQuadKernel::evaluateShape(gaussPoint[i][0], gaussPoint[i][1], xy, p.shape);
        // The Gauss weights of the 2x2 rule are 1 and the thickness is 1, so the determinant alone
        // is the point volume.
        p.dV = detJ;
        for (int m = 0; m < 2; m++) {
            // Dividing by detJ cancels the dV applied later, so G dV is linear in the natural
            // coordinate and sums to zero over the symmetric points. A constant stress therefore
            // does no work on the modes, which the patch test requires. In the 4 by 2 rectangle,
            // mode 0 has c0 = (xi / 2) 0.5 = 0.25 xi and c1 = 0.
            const double factor = gaussPoint[i][m] / detJ;
            const double c0 = factor * J0inv[m][0], c1 = factor * J0inv[m][1];
            p.G[m][0][0] = c0;
            p.G[m][0][1] = 0.0;
            p.G[m][1][0] = 0.0;
            p.G[m][1][1] = c1;
            p.G[m][2][0] = c1;
            p.G[m][2][1] = c0;
        }
    }
}

// Returns 0 when the element is usable and -1 after reporting a fault. A node that is not found
// gives 0 too, so a zero result does not prove that the nodes exist.
int EnhancedQuad::checkSetDomain(Domain *theDomain) {
    int bad = -1;
    Node *found[4];
    switch (checkSolidNodes(*theDomain, nodeTags, 2, 2, found, bad)) {
    case SolidNodeCheck::MissingNode:
        return 0;
    case SolidNodeCheck::WrongDofCount:
    case SolidNodeCheck::WrongCoordinateCount:
        reportSolidNodeMismatch("EnhancedQuad", getTag(), nodeTags(bad), 2, 2);
        return -1;
    case SolidNodeCheck::Ok:
        break;
    }
    double xy[4][2], shape[3][4];
    for (int a = 0; a < 4; a++) {
        const Vector &crd = found[a]->getCoordinates();
        xy[a][0] = crd(0);
        xy[a][1] = crd(1);
    }
    // Pass 4 tests the centre in addition to the points, because formGeometry inverts the Jacobian
    // there.
    for (int i = 0; i <= 4; i++) {
        const bool centre = i == 4;
        const double detJ = centre ? FourNodeQuadKernel::evaluateShape(0.0, 0.0, xy, shape)
                                   : FourNodeQuadKernel::evaluateShape(gaussPoint[i][0], gaussPoint[i][1], xy, shape);
        // Written as a negated comparison so that a NaN determinant, from NaN coordinates for
        // instance, is rejected as well.
        if (!(detJ > 0.0)) {
            char where[32];
            // For the centre the format has no conversion, and the surplus argument is ignored.
            std::snprintf(where, sizeof(where), centre ? "the centre" : "integration point %d", i + 1);
            reportNonPositiveJacobian("EnhancedQuad", getTag(), where, detJ);
            return -1;
        }
    }
    return 0;
}

// Forms the record on first use and keeps it until geometryChanged. The nodes must be set by then,
// as their coordinates are read here.
const EnhancedQuad::PointGeometry *EnhancedQuad::geometry() {
    if (!geometryFormed) {
        formGeometry(nodes, kept);
        geometryFormed = true;
    }
    return kept;
}

// The mass blocks depend on the shape values and point volumes, so they have to be dropped
// together with the geometry.
void EnhancedQuad::geometryChanged() {
    geometryFormed = false;
    massFormed = false;
}

// The kept geometry is dropped first because the new nodes may have other coordinates; the next
// request forms it again.
void EnhancedQuad::setDomain(Domain *theDomain) {
    geometryChanged();
    if (theDomain == nullptr) {
        for (Node *&n : nodes)
            n = nullptr;
        return;
    }
    for (int a = 0; a < 4; a++)
        nodes[a] = theDomain->getNode(nodeTags(a));
    DomainComponent::setDomain(theDomain);
}

int EnhancedQuad::commitState() {
    // Materials commit whatever trial strain they hold. If the local iteration has not run for the
    // present state, it runs now so that they do not commit an older strain.
    if (!pointStatesCurrent)
        formForceAndTangent(false);
    int result = Element::commitState();
    if (result != 0)
        errorStream << "EnhancedQuad::commitState () - failed in base class";
    return result + commitMaterials(materials, 4);
}

int EnhancedQuad::revertToLastCommit() { return revertMaterials(materials, 4); }

int EnhancedQuad::revertToStart() {
    // The local iteration starts from the stored alpha, so a return to the start has to clear it
    // along with the material histories.
    alpha.Zero();
    return revertMaterialsToStart(materials, 4);
}

// Solves for alpha at the present trial displacements, then assembles workForce without element
// loads and, if asked, the condensed tangent in workStiffness. It also changes alpha and the trial
// strains of the materials, so even a stiffness request has these effects.
void EnhancedQuad::formForceAndTangent(bool tangent) {
    static Vector eps(3);
    const PointGeometry *points = geometry();
    // compatible part of each point's strain
    double compatible[4][3];
    // The displacements stay fixed during the local iteration, so this part of the strain is
    // computed once and only the alpha part changes from pass to pass.
    for (int i = 0; i < 4; i++)
        compatible[i][0] = compatible[i][1] = compatible[i][2] = 0.0;
    for (int a = 0; a < 4; a++) {
        const Vector &d = nodes[a]->getTrialDisp();
        for (int i = 0; i < 4; i++) {
            const double(&shape)[3][4] = points[i].shape;
            compatible[i][0] += shape[0][a] * d(0);
            compatible[i][1] += shape[1][a] * d(1);
            compatible[i][2] += shape[1][a] * d(0) + shape[0][a] * d(1);
        }
    }
    double Kaa[4][4], r[4];
    int passes = 0;
    for (;;) {
        std::memset(Kaa, 0, sizeof(Kaa));
        r[0] = r[1] = r[2] = r[3] = 0.0;
        for (int i = 0; i < 4; i++) {
            const PointGeometry &p = points[i];
            for (int c = 0; c < 3; c++)
                eps(c) = compatible[i][c] + p.G[0][c][0] * alpha(0) + p.G[0][c][1] * alpha(1) +
                         p.G[1][c][0] * alpha(2) + p.G[1][c][1] * alpha(3);
            materials[i]->setTrialStrain(eps);
            const Vector &sigma = materials[i]->getStress();
            // Stress and tangent are weighted by the point volume here, so the sums below and the
            // assembly after the loop must not apply dV again.
            for (int c = 0; c < 3; c++)
                pointStress[i][c] = sigma(c) * p.dV;
            const Matrix &D = materials[i]->getTangent();
            for (int c = 0; c < 3; c++)
                for (int k = 0; k < 3; k++)
                    pointTangent[i][c][k] = D(c, k) * p.dV;
            double rm[2];
            for (int m = 0; m < 2; m++) {
                productXts(p.G[m], pointStress[i], rm);
                // r is minus the work of the stresses on each mode, the right-hand side of K_aa
                // dalpha = r. Entry 2 m + c belongs to mode m, direction c.
                r[2 * m] -= rm[0];
                r[2 * m + 1] -= rm[1];
            }
            addEnhancedStiffness(p.G, pointTangent[i], Kaa);
        }
        // dalpha enters as the right-hand side and comes back as the solution. The solver gets a
        // copy of K_aa because the matrix of the last pass is needed again for the condensation
        // after the loop.
        double A[16], dalpha[4] = {r[0], r[1], r[2], r[3]};
        std::memcpy(A, Kaa, sizeof(A));
        if (solveSmallSystem(4, A, dalpha, 1) != 0) {
            errorStream << "EnhancedQuad::formForceAndTangent - singular enhanced-strain matrix, element " << getTag()
                        << "\n";
            break;
        }
        if (dalpha[0] > 1.0e10) {
            errorStream << "dalpha: ";
            errorStream.write(r, 4);
            errorStream.write(dalpha, 4);
        }
        for (int k = 0; k < 4; k++)
            alpha(k) += dalpha[k];
        passes++;
        // The count is raised before this test, so an unconverged element stops after its eleventh
        // pass and goes on with the state of that pass.
        if (passes > 10) {
            errorStream << "Exceeded " << 10 << " iterations solving for enhanced strain parameters " << "\n";
            break;
        }
        // r was formed before the correction just added, so the norm measures the same pass whose
        // stresses are assembled below. The tolerance is absolute, not scaled by load or
        // stiffness. At least two passes run unless the solve fails, and a NaN norm ends the loop
        // instead of using up the passes.
        const double norm = std::sqrt(r[0] * r[0] + r[1] * r[1] + r[2] * r[2] + r[3] * r[3]);
        if (!(norm > 1.0e-8) && passes >= 2)
            break;
    }
    // The materials now hold the strains of the last pass, which lets commitState and the stress
    // response skip the iteration.
    pointStatesCurrent = true;
    // assembly from the state of the last pass
    workForce.Zero();
    for (int i = 0; i < 4; i++) {
        double Ba[3][2], ra[2];
        for (int a = 0; a < 4; a++) {
            strainMatrix(points[i].shape, a, Ba);
            productXts(Ba, pointStress[i], ra);
            workForce(2 * a) += ra[0];
            workForce(2 * a + 1) += ra[1];
        }
    }
    if (!tangent)
        return;
    workStiffness.Zero();
    double Kua[8][4], Kau[4][8];
    std::memset(Kua, 0, sizeof(Kua));
    std::memset(Kau, 0, sizeof(Kau));
    for (int i = 0; i < 4; i++)
        addPointCoupling(points[i].shape, points[i].G, pointTangent[i], Kua, Kau, &workStiffness);
    // Eliminating alpha gives K_uu - K_ua K_aa^-1 K_au, the stiffness seen by the nodes once the
    // modes have adjusted to the displacements.
    condense(workStiffness, Kaa, Kua, Kau);
}

// Same assembly and condensation as the tangent, but with the materials' initial tangents. No
// iteration is needed, so alpha and the material trial strains stay untouched; workStiffness is
// overwritten.
void EnhancedQuad::formInitialStiffness() {
    const PointGeometry *points = geometry();
    workStiffness.Zero();
    double Kaa[4][4], Kua[8][4], Kau[4][8], D[3][3];
    std::memset(Kaa, 0, sizeof(Kaa));
    std::memset(Kua, 0, sizeof(Kua));
    std::memset(Kau, 0, sizeof(Kau));
    for (int i = 0; i < 4; i++) {
        const Matrix &D0 = materials[i]->getInitialTangent();
        for (int c = 0; c < 3; c++)
            for (int k = 0; k < 3; k++)
                D[c][k] = D0(c, k) * points[i].dV;
        addEnhancedStiffness(points[i].G, D, Kaa);
        addPointCoupling(points[i].shape, points[i].G, D, Kua, Kau, &workStiffness);
    }
    if (!condense(workStiffness, Kaa, Kua, Kau))
        errorStream << "EnhancedQuad::formForceAndTangent - singular enhanced-strain matrix, element " << getTag()
                    << "\n";
}

const Matrix &EnhancedQuad::getTangentStiff() {
    formForceAndTangent(true);
    return workStiffness;
}

// The first call keeps its own copy, since workStiffness is soon refilled by other calls. Later
// calls return the copy, which lasts until recvSelf or the destructor deletes it.
const Matrix &EnhancedQuad::getInitialStiff() {
    if (initialStiffness != nullptr)
        return *initialStiffness;
    formInitialStiffness();
    initialStiffness = new Matrix(workStiffness);
    return workStiffness;
}

// Consistent mass sum_i rho_i N_a N_b dV_i (the same in both directions) and its inertia force on the
// trial accelerations, added to workForce.
void EnhancedQuad::formInertia(bool mass) {
    // This branch only fills workMass; workForce is left as it is.
    if (mass) {
        getMass();
        return;
    }
    const PointGeometry *points = geometry();
    for (int i = 0; i < 4; i++)
        addConsistentInertia(4, 2, points[i].shape[2], materials[i]->getRho(), points[i].dV, nodes, workForce,
                             nullptr);
}

// The node-pair masses are kept with the point densities they were formed from and formed again when
// one of those or the geometry changes.
void EnhancedQuad::keepMassBlocks() {
    double rho[4];
    for (int i = 0; i < 4; i++)
        rho[i] = materials[i]->getRho();
    // The comparison is bitwise, so any change in a density, however small, forms the blocks
    // again.
    if (massFormed && std::memcmp(rho, massDensities, sizeof(rho)) == 0)
        return;
    const PointGeometry *points = geometry();
    for (int a = 0; a < 4; a++)
        for (int b = 0; b < 4; b++)
            massBlocks[a][b] = 0.0;
    for (int i = 0; i < 4; i++)
        addConsistentMassBlocks(4, points[i].shape[2], rho[i], points[i].dV, &massBlocks[0][0]);
    std::memcpy(massDensities, rho, sizeof(rho));
    massFormed = true;
}

const Matrix &EnhancedQuad::getMass() {
    keepMassBlocks();
    workMass.Zero();
    // One scalar per node pair serves both directions, and the x-y couplings stay zero. The pair a
    // = 1, b = 2 in direction d = 1 lands in row 3, column 5.
    for (int a = 0; a < 4; a++)
        for (int b = 0; b < 4; b++)
            for (int d = 0; d < 2; d++)
                workMass(2 * a + d, 2 * b + d) = massBlocks[a][b];
    return workMass;
}

// Zeroed but not freed, so that the next inertia load can reuse the vector.
void EnhancedQuad::clearLoads() {
    if (elementLoad != nullptr)
        elementLoad->Zero();
}

// No elemental load type is accepted; the load vector is filled by addInertiaLoadToUnbalance
// alone.
int EnhancedQuad::addLoad(ElementalLoad *, double) {
    errorStream << "EnhancedQuad::addLoad - load type unknown for ele with tag: " << getTag() << "\n";
    return -1;
}

int EnhancedQuad::addInertiaLoadToUnbalance(const Vector &accel) {
    bool massive = false;
    for (NDMaterial *m : materials)
        massive = massive || m->getRho() != 0.0;
    // With zero density at the four points there is nothing to add, and the load vector need not
    // be allocated.
    if (!massive)
        return 0;
    static Vector r(8);
    for (int a = 0; a < 4; a++) {
        const Vector &Ra = nodes[a]->getRV(accel);
        r(2 * a) = Ra(0);
        r(2 * a + 1) = Ra(1);
    }
    if (elementLoad == nullptr)
        elementLoad = new Vector(8);
    // Adds -M r to the loads. The resisting force subtracts the loads, so the inertia of the
    // imposed acceleration appears there as +M r.
    elementLoad->addMatrixVector(1.0, getMass(), r, -1.0);
    return 0;
}

const Vector &EnhancedQuad::getResistingForce() {
    formForceAndTangent(false);
    if (elementLoad != nullptr)
        workForce -= *elementLoad;
    return workForce;
}

const Vector &EnhancedQuad::getResistingForceIncInertia() {
    static Vector result(8);
    formForceAndTangent(false);
    formInertia(false);
    // Copied out before the damping forces are requested, because workForce is refilled whenever
    // the element forms its force or tangent. The loads are subtracted last, once.
    result = workForce;
    if (alphaM != 0.0 || betaK != 0.0 || betaK0 != 0.0 || betaKc != 0.0)
        result += getDampingForces();
    if (elementLoad != nullptr)
        result -= *elementLoad;
    return result;
}

// The numbers given to ElementResponse, 1 for forces and 3 for stresses, are the ones getResponse
// switches on, so the two must change together. Unknown or absent words give a null response, and
// the output tag opened at the top is closed in those cases too.
Response *EnhancedQuad::setResponse(const char **argv, int argc, TVL_Stream &output) {
    Response *response = nullptr;
    openElementOutput(output, "EnhancedQuad", getTag(), nodeTags);
    if (argc > 0) {
        const char *w = argv[0];
        if (std::strcmp(w, "force") == 0 || std::strcmp(w, "forces") == 0) {
            writeForceLabels(output, 4, 2);
            response = new ElementResponse(this, 1, workForce);
        } else if (std::strcmp(w, "material") == 0 || std::strcmp(w, "integrPoint") == 0) {
            response = pointMaterialResponse(argv, argc, output, materials, 4, gaussPoint);
        } else if (std::strcmp(w, "stresses") == 0) {
            writePointOutputs(output, materials, 4, gaussPoint, stressLabels, 3);
            response = new ElementResponse(this, 3, Vector(12));
        }
    }
    output.endTag();
    return response;
}

int EnhancedQuad::getResponse(int responseID, Information &eleInfo) {
    if (responseID == 1)
        return eleInfo.setVector(getResistingForce());
    if (responseID == 3) {
        static Vector stresses(12);
        // The stresses are read straight from the materials, so the local iteration must have run
        // for the present state.
        if (!pointStatesCurrent)
            formForceAndTangent(false);
        for (int i = 0; i < 4; i++) {
            const Vector &s = materials[i]->getStress();
            // Three components per point, point after point: sigma12 of the second point (i = 1, c
            // = 2) is entry 5.
            for (int c = 0; c < 3; c++)
                stresses(3 * i + c) = s(c);
        }
        return eleInfo.setVector(stresses);
    }
    return -1;
}

void EnhancedQuad::Print(TVL_Stream &s, int flag) {
    s << "\n";
    s << "Enhanced Strain Four Node Quad \n";
    s << "Element Number: " << getTag() << "\n";
    for (int a = 0; a < 4; a++)
        s << "Node " << a + 1 << " : " << nodeTags(a) << "\n";
    s << "Material Information : \n ";
    if (materials[0] != nullptr)
        materials[0]->Print(s, flag);
    s << "\n";
}

// The enhanced parameters travel with the element: the next local iteration starts from them.
int EnhancedQuad::sendSelf(int commitTag, Channel &theChannel) {
    static ID idData(14);
    static Vector factors(5);
    if (!hasMaterials()) {
        errorStream << "WARNING EnhancedQuad::sendSelf() - " << getTag() << " failed to send its Material\n";
        return -1;
    }
    // The material tags take the entries before 8; the element's own data follow: node tags in 8
    // to 11, the element tag in 12 and the damping flag in 13.
    fillPointMaterialTags(theChannel, materials, 4, idData, 0, 4);
    for (int a = 0; a < 4; a++)
        idData(8 + a) = nodeTags(a);
    idData(12) = getTag();
    // The flag tells the receiver whether a vector of damping factors follows, so undamped
    // elements send one message less.
    idData(13) = alphaM != 0.0 || betaK != 0.0 || betaK0 != 0.0 || betaKc != 0.0 ? 1 : 0;
    int res = theChannel.sendID(getDbTag(), commitTag, idData);
    if (res < 0) {
        errorStream << "WARNING EnhancedQuad::sendSelf() - " << getTag() << " failed to send ID\n";
        return res;
    }
    res += theChannel.sendVector(getDbTag(), commitTag, alpha);
    if (res < 0) {
        errorStream << "WARNING EnhancedQuad::sendSelf() - " << getTag() << " failed to send its parameters\n";
        return res;
    }
    if (idData(13) == 1) {
        // Only four of the five entries are set below; clearing first makes the last one zero.
        factors.Zero();
        factors(0) = alphaM;
        factors(1) = betaK;
        factors(2) = betaK0;
        factors(3) = betaKc;
        if (theChannel.sendVector(getDbTag(), commitTag, factors) < 0) {
            errorStream << "EnahnacedQuad::sendSelf() - failed to send double data\n";
            return -1;
        }
    }
    return sendPointMaterials(materials, 4, commitTag, theChannel, res, "EnhancedQuad", getTag());
}

// Reads the messages in the order sendSelf writes them: ID, alpha, the damping factors if flagged,
// then the materials. A change to one side has to be made on the other.
int EnhancedQuad::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static ID idData(14);
    static Vector factors(5);
    int res = theChannel.recvID(getDbTag(), commitTag, idData);
    if (res < 0) {
        errorStream << "WARNING EnhancedQuad::recvSelf() - " << getTag() << " failed to receive ID\n";
        return res;
    }
    // The flag decides whether another vector is read, so a value other than 0 or 1 is refused
    // before it can upset the message order.
    if (idData(13) < 0 || idData(13) > 1) {
        errorStream << "WARNING EnhancedQuad::recvSelf() - " << getTag() << " failed to receive ID\n";
        return -1;
    }
    setTag(idData(12));
    for (int a = 0; a < 4; a++)
        nodeTags(a) = idData(8 + a);
    // The node tags have just been replaced, so geometry and mass kept for the former nodes no
    // longer apply.
    geometryChanged();
    res += theChannel.recvVector(getDbTag(), commitTag, alpha);
    if (res < 0) {
        errorStream << "WARNING EnhancedQuad::recvSelf() - " << getTag() << " failed to receive its parameters\n";
        return res;
    }
    // A NaN or infinite amplitude would enter the strains on the first pass of the next local
    // iteration and spread to the stresses.
    if (!RecordChecks::finiteEntries(alpha, "EnhancedQuad", getTag(), "enhanced mode"))
        return -1;
    if (idData(13) == 1) {
        if (theChannel.recvVector(getDbTag(), commitTag, factors) < 0) {
            errorStream << "EnhancedQuad::recvSelf() - failed to receive the damping factors\n";
            return -1;
        }
        if (!takeDampingFactorsFromRecord(factors, 0, "EnhancedQuad", getTag()))
            return -1;
    }
    // The stored matrix came from the former materials and geometry; the next getInitialStiff
    // forms it anew.
    delete initialStiffness;
    initialStiffness = nullptr;
    res = recvPointMaterials(materials, 4, idData, 0, 4, commitTag, theChannel, theBroker, res, "EnhancedQuad");
    // The conditional covers the whole "or": an earlier failure keeps its own code, and otherwise
    // res is returned only if the materials have order 3, matching the three strain components set
    // at each point.
    return res < 0 || pointMaterialsOfOrder(materials, 4, 3, "EnhancedQuad") ? res : -1;
}

// One polygon through the corners placed in the shape the display mode asks for; the values are
// stress component displayMode - 1 of the corner's point material for display modes 1 to 3, else 0.
int EnhancedQuad::drawSelf(Renderer &theRenderer, int displayMode, float fact) {
    static const int corner[4] = {0, 1, 2, 3};
    static Matrix corners(4, 3);
    static Vector values(4);
    const bool coloured = displayMode >= 1 && displayMode <= 3;
    Node *drawn[4];
    for (int k = 0; k < 4; k++) drawn[k] = nodes[corner[k]];
    const ContinuumDrawing::Shape shape = ContinuumDrawing::shapeFor(drawn[0], displayMode);
    // Placement is checked for the four corners before the first one is written, so a refusal
    // returns -1 with nothing drawn.
    if (!ContinuumDrawing::canPlace(drawn, 4, shape, displayMode)) return -1;
    for (int k = 0; k < 4; k++) {
        ContinuumDrawing::place(drawn[k], shape, displayMode, fact, 2, corners, k);
        // Corner k takes the stress of point k as it is, with no extrapolation to the node.
        // Display mode 2 gives component 1, which is sigma22.
        values(k) = coloured ? ContinuumDrawing::stress(materials[k], displayMode - 1) : 0.0;
    }
    return theRenderer.drawPolygon(corners, values);
}
