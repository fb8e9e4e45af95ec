/*
 * Computes an eight-node brick with a single material point, stabilized against the deformation
 * modes that one point cannot feel. setDomain calls setUp once, which derives from the coordinates
 * and the initial material tangent the volume, the mean shape gradients, the nodal weights and a
 * constant stabilization matrix. Afterwards update forms the mean strain for the material, and
 * stiffness and force add the material's part to the stabilization part. None of these can be used
 * before setDomain has succeeded. Loads gathered between calls of clearLoads enter the resisting
 * force.
 */
#include "element/ssp/SSPbrick.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "domain/ElementalLoad.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "domain/Parameter.h"
#include "element/ssp/SingleMaterialRecords.h"
#include "material/nd/NDMaterial.h"

namespace {
// Natural corner positions. Each shape function is the product of (1 + n_r xi_r) / 2 over the
// three directions, so these signs also give the mode vectors in setUp.
const double nat[8][3] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                          {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};

// Jacobian J(a, r) = dx_a/dxi_r at a natural point and its determinant
double jacobian(const double x[8][3], const double p[3], double J[3][3]) {
    // J is cleared here because the node loop only adds to it; callers pass it uninitialized.
    for (int a = 0; a < 3; a++)
        for (int r = 0; r < 3; r++)
            J[a][r] = 0.0;
    for (int i = 0; i < 8; i++) {
        const double f[3] = {1 + nat[i][0] * p[0], 1 + nat[i][1] * p[1], 1 + nat[i][2] * p[2]};
        // Derivative of the product: the factor of the direction concerned becomes the node's
        // sign, and the other two factors stay.
        const double d[3] = {nat[i][0] * f[1] * f[2] / 8, nat[i][1] * f[0] * f[2] / 8, nat[i][2] * f[0] * f[1] / 8};
        for (int a = 0; a < 3; a++)
            for (int r = 0; r < 3; r++)
                J[a][r] += x[i][a] * d[r];
    }
    return J[0][0] * (J[1][1] * J[2][2] - J[1][2] * J[2][1]) - J[0][1] * (J[1][0] * J[2][2] - J[1][2] * J[2][0]) +
           J[0][2] * (J[1][0] * J[2][1] - J[1][1] * J[2][0]);
}

// inverse of a 3 x 3 matrix with its determinant
void inverse3(const double J[3][3], double det, double inv[3][3]) {
    // Transposed cofactors over the determinant. The caller passes det, which jacobian has already
    // computed, and it must not be zero.
    inv[0][0] = (J[1][1] * J[2][2] - J[1][2] * J[2][1]) / det;
    inv[0][1] = (J[0][2] * J[2][1] - J[0][1] * J[2][2]) / det;
    inv[0][2] = (J[0][1] * J[1][2] - J[0][2] * J[1][1]) / det;
    inv[1][0] = (J[1][2] * J[2][0] - J[1][0] * J[2][2]) / det;
    inv[1][1] = (J[0][0] * J[2][2] - J[0][2] * J[2][0]) / det;
    inv[1][2] = (J[0][2] * J[1][0] - J[0][0] * J[1][2]) / det;
    inv[2][0] = (J[1][0] * J[2][1] - J[1][1] * J[2][0]) / det;
    inv[2][1] = (J[0][1] * J[2][0] - J[0][0] * J[2][1]) / det;
    inv[2][2] = (J[0][0] * J[1][1] - J[0][1] * J[1][0]) / det;
}

// F(H): the full form with C00 on the diagonal, C01 off it and the shear constant C33; S(H) the
// shear form alone
void fullForm(const double H[3][3], double C00, double C01, double C33, bool shearOnly, double out[3][3]) {
    const double tr = H[0][0] + H[1][1] + H[2][2];
    for (int a = 0; a < 3; a++)
        for (int b = 0; b < 3; b++) {
            // H(a, b) holds integrals of gradient products of two fields. The shear term uses H(b,
            // a) because shear pairs the derivative of one field in b with that of the other in a;
            // H need not be symmetric for two different fields.
            if (a == b)
                out[a][b] = (shearOnly ? 0.0 : C00 * H[a][a]) + C33 * (tr - H[a][a]);
            else
                out[a][b] = (shearOnly ? 0.0 : C01 * H[a][b]) + C33 * H[b][a];
        }
}
}  // namespace

// Tests the centre and the eight corners. The negated comparison makes a NaN determinant, as from
// a NaN coordinate, count as not positive.
bool SSPbrick::hasPositiveJacobian(const double x[8][3]) {
    double J[3][3];
    const double centre[3] = {0, 0, 0};
    if (!(jacobian(x, centre, J) > 0.0))
        return false;
    for (int i = 0; i < 8; i++)
        if (!(jacobian(x, nat[i], J) > 0.0))
            return false;
    return true;
}

// Derives all constants of the element from the coordinates and the elastic matrix C. The mean
// gradients carry the constant strain; the four hourglass modes get a stiffness of their own,
// softened by nine enhanced strain parameters that are eliminated here. C is read at three entries
// only, so it enters in isotropic form.
void SSPbrick::setUp(const double x[8][3], const Matrix &C, double &V, double w[8], double b[8][3], Matrix &stab,
                     bool fullModeCoupling) {
    // centre Jacobian and Q = J0^-1 (Q(r, a) = dxi_r/dx_a)
    double J0[3][3], Q[3][3];
    const double centre[3] = {0, 0, 0};
    // jacobian fills J0 while the arguments are being evaluated, and inverse3 reads it only in its
    // body, so the order of the arguments does not matter.
    inverse3(J0, jacobian(x, centre, J0), Q);
    // hourglass mode vectors over the nodes: xi eta, eta zeta, xi zeta, xi eta zeta (values / 8)
    double h[4][8], m[7][8];  // m: xi, eta, zeta, xi eta, eta zeta, xi zeta, xi eta zeta
    for (int i = 0; i < 8; i++) {
        const double *n = nat[i];
        const double v[7] = {n[0], n[1], n[2], n[0] * n[1], n[1] * n[2], n[0] * n[2], n[0] * n[1] * n[2]};
        for (int k = 0; k < 7; k++)
            m[k][i] = v[k] / 8.0;
        h[0][i] = m[3][i];
        h[1][i] = m[4][i];
        h[2][i] = m[5][i];
        h[3][i] = m[6][i];
    }
    // exact integrals by the 3x3x3 Gauss rule
    const double g = std::sqrt(0.6), gp[3] = {-g, 0.0, g}, gw[3] = {5.0 / 9.0, 8.0 / 9.0, 5.0 / 9.0};
    // These sums over the points start at zero: the integrals of the seven monomials, then the
    // gradient products mode-mode (Hkl), enhanced-enhanced (Ars) and enhanced-mode (Grk).
    double moment[7] = {0, 0, 0, 0, 0, 0, 0};
    double Hkl[4][4][3][3] = {}, Ars[3][3][3][3] = {}, Grk[3][3][3][3] = {};
    V = 0.0;
    for (int i = 0; i < 8; i++)
        b[i][0] = b[i][1] = b[i][2] = 0.0;
    for (int p = 0; p < 27; p++) {
        // p is read as three base-3 digits. For p = 14 these are 1, 1, 2, giving the point (0, 0,
        // g) with weight 8/9 * 8/9 * 5/9.
        const double pt[3] = {gp[p / 9], gp[(p / 3) % 3], gp[p % 3]};
        const double wt = gw[p / 9] * gw[(p / 3) % 3] * gw[p % 3];
        double J[3][3], Ji[3][3];
        const double det = jacobian(x, pt, J);
        inverse3(J, det, Ji);
        const double dv = wt * det;
        V += dv;
        const double mono[7] = {pt[0], pt[1], pt[2], pt[0] * pt[1], pt[1] * pt[2], pt[0] * pt[2], pt[0] * pt[1] * pt[2]};
        for (int k = 0; k < 7; k++)
            moment[k] += dv * mono[k];
        for (int i = 0; i < 8; i++) {
            const double f[3] = {1 + nat[i][0] * pt[0], 1 + nat[i][1] * pt[1], 1 + nat[i][2] * pt[2]};
            const double d[3] = {nat[i][0] * f[1] * f[2] / 8, nat[i][1] * f[0] * f[2] / 8, nat[i][2] * f[0] * f[1] / 8};
            // The true Jacobian of the point is used here, unlike the centre one for the modes
            // below. This makes b, once divided by V, the exact average of the gradients at the
            // points.
            for (int a = 0; a < 3; a++)
                b[i][a] += dv * (d[0] * Ji[0][a] + d[1] * Ji[1][a] + d[2] * Ji[2][a]);
        }
        // Cartesian gradients (with the centre Q) of the mode functions and of the enhanced fields
        const double dphi[4][3] = {{pt[1], pt[0], 0.0},
                                   {0.0, pt[2], pt[1]},
                                   {pt[2], 0.0, pt[0]},
                                   {pt[1] * pt[2], pt[0] * pt[2], pt[0] * pt[1]}};
        // Q is constant, so P and E are polynomials in the natural coordinates; the distortion of
        // the element enters them only through dv.
        double P[4][3], E[3][3];
        for (int k = 0; k < 4; k++)
            for (int a = 0; a < 3; a++)
                P[k][a] = dphi[k][0] * Q[0][a] + dphi[k][1] * Q[1][a] + dphi[k][2] * Q[2][a];
        for (int r = 0; r < 3; r++)
            for (int a = 0; a < 3; a++)
                E[r][a] = pt[r] * Q[r][a];
        for (int a = 0; a < 3; a++)
            for (int c = 0; c < 3; c++) {
                for (int k = 0; k < 4; k++)
                    for (int l = 0; l < 4; l++)
                        Hkl[k][l][a][c] += dv * P[k][a] * P[l][c];
                for (int r = 0; r < 3; r++) {
                    for (int s = 0; s < 3; s++)
                        Ars[r][s][a][c] += dv * E[r][a] * E[s][c];
                    for (int k = 0; k < 3; k++)
                        Grk[r][k][a][c] += dv * E[r][a] * P[k][c];
                }
            }
    }
    for (int i = 0; i < 8; i++) {
        // Division has to wait until V is complete. For a unit cube V is 1 and b of a node is a
        // quarter of its signs, so the sum of b_x times x is 8 * 1/4 * 1/2 = 1.
        for (int a = 0; a < 3; a++)
            b[i][a] /= V;
        w[i] = V / 8.0;
        for (int k = 0; k < 7; k++)
            w[i] += m[k][i] * moment[k] / 8.0;
    }
    const double C00 = C(0, 0), C01 = C(0, 1), C33 = C(3, 3);
    Matrix K12(12, 12), A(9, 9), G(9, 12);
    double blk[3][3];
    for (int k = 0; k < 4; k++)
        for (int l = 0; l < 4; l++) {
            // True for a block that couples the xi eta zeta mode with one of the three others;
            // without full coupling only its shear part is kept. Blocks within either group take
            // the full form.
            const bool shear = !fullModeCoupling && (k == 3) != (l == 3);
            fullForm(Hkl[k][l], C00, C01, C33, shear, blk);
            for (int a = 0; a < 3; a++)
                for (int c = 0; c < 3; c++)
                    K12(3 * k + a, 3 * l + c) = blk[a][c];
        }
    for (int r = 0; r < 3; r++) {
        for (int s = 0; s < 3; s++) {
            fullForm(Ars[r][s], C00, C01, C33, false, blk);
            for (int a = 0; a < 3; a++)
                for (int c = 0; c < 3; c++)
                    A(3 * r + a, 3 * s + c) = blk[a][c];
        }
        // The enhanced fields are coupled with the first three modes only, so k stops before the
        // xi eta zeta mode.
        for (int k = 0; k < 3; k++) {
            fullForm(Grk[r][k], C00, C01, C33, false, blk);
            for (int a = 0; a < 3; a++)
                for (int c = 0; c < 3; c++)
                    G(3 * r + a, 3 * k + c) = blk[a][c];
        }
    }
    // condensed mode stiffness K12 - G^T A^-1 G
    Matrix AinvG(9, 12);
    // Solves A X = G instead of inverting A. Subtracting G^T X eliminates the nine enhanced
    // parameters, so they never appear as unknowns of the element.
    A.Solve(G, AinvG);
    K12.addMatrixTransposeProduct(1.0, G, AinvG, -1.0);
    // Gamma_k(i) = h_k(i) - sum_a b_i(a) (h_k . x_a)
    Matrix Gamma(12, 24);
    // The correction removes from each mode vector whatever a linear field would excite. Since the
    // sum of b_i(a) x_i(c) is 1 for a = c and 0 otherwise, Gamma_k gives zero for a displacement
    // equal to any coordinate, and zero for a translation. The stabilization thus leaves constant
    // strain to the material point.
    for (int k = 0; k < 4; k++) {
        double hx[3] = {0, 0, 0};
        for (int j = 0; j < 8; j++)
            for (int a = 0; a < 3; a++)
                hx[a] += h[k][j] * x[j][a];
        for (int i = 0; i < 8; i++) {
            const double gk = h[k][i] - (b[i][0] * hx[0] + b[i][1] * hx[1] + b[i][2] * hx[2]);
            // The same number serves the three directions, so mode k of direction a takes only the
            // displacements in a.
            for (int a = 0; a < 3; a++)
                Gamma(3 * k + a, 3 * i + a) = gk;
        }
    }
    stab.Zero();
    // Gamma^T K12 Gamma, which takes the 12 mode amplitudes back to the 24 nodal displacements.
    stab.addMatrixTripleProduct(0.0, Gamma, K12, 1.0);
}

// The class number 22 is the one under which enterSSPClasses enters this class, so the two have to
// agree. Volume, gradients and stabilization stay zero until setDomain, because they need the
// coordinates.
SSPbrick::SSPbrick(int tag, const int tags[8], NDMaterial &m, double b1, double b2, double b3)
    : Element(tag, 22), material(nullptr), nodeTags(8), nodes{}, bodyForce{b1, b2, b3}, appliedBodyForce{0, 0, 0},
      useAppliedBodyForce(0), volume(0.0), weight{}, b{}, stabilization(24, 24), tangent(24, 24), mass(24, 24),
      force(24), inertiaLoad(24) {
    for (int a = 0; a < 8; a++)
        nodeTags(a) = tags[a];
    material = m.getCopy("ThreeDimensional");
    if (material == nullptr)
        errorStream << "SSPbrick::SSPbrick - failed to get copy of material model\n";
}

SSPbrick::SSPbrick()
    : Element(0, 22), material(nullptr), nodeTags(8), nodes{}, bodyForce{0, 0, 0}, appliedBodyForce{0, 0, 0},
      useAppliedBodyForce(0), volume(0.0), weight{}, b{}, stabilization(24, 24), tangent(24, 24), mass(24, 24),
      force(24), inertiaLoad(24) {}

// The material copy is the one thing owned through a raw pointer; the nodes belong to the domain.
SSPbrick::~SSPbrick() { delete material; }

// Entries 0 to 3 are the tag and the body force, and the helper is told to continue at 4. The
// geometry and the stabilization are not in the record, since setDomain forms them again.
int SSPbrick::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(10);
    data(0) = getTag();
    data(1) = bodyForce[0];
    data(2) = bodyForce[1];
    data(3) = bodyForce[2];
    return sendSingleMaterialRecord(*this, "SSPbrick", material, data, 4, nodeTags, commitTag, theChannel);
}

int SSPbrick::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(10);
    const int res =
        recvSingleMaterialRecord(*this, "SSPbrick", material, 6, data, 4, nodeTags, commitTag, theChannel, theBroker,
                                 {{1, nullptr, "b1"}, {2, nullptr, "b2"}, {3, nullptr, "b3"}});
    // Nothing is taken over from the record when the helper refuses it.
    if (res < 0)
        return res;
    for (int i = 0; i < 3; i++)
        bodyForce[i] = data(1 + i);
    // Entries 6 to 9 carry the four Rayleigh factors.
    setDampingFactorsFromRecord(data(6), data(7), data(8), data(9));
    return 0;
}

// Looks the nodes up without storing them, so a refusal leaves the element as it was. The shape is
// tested only once all eight nodes have the right number of DOFs and coordinates.
int SSPbrick::checkSetDomain(Domain *theDomain) {
    double x[8][3];
    for (int a = 0; a < 8; a++) {
        Node *n = theDomain->getNode(nodeTags(a));
        if (n == nullptr)
            return 0;  // the Domain reports a missing node
        if (n->getDofCount() != 3 || n->getCoordinates().Size() != 3) {
            errorStream << "SSPbrick::setDomain - node " << nodeTags(a) << " has " << n->getDofCount()
                        << " DOFs, needs 3\n";
            return -1;
        }
        for (int d = 0; d < 3; d++)
            x[a][d] = n->getCoordinates()(d);
    }
    if (!hasPositiveJacobian(x)) {
        errorStream << "WARNING SSPbrick: Determinant<=0 in tag " << getTag() << "\n";
        return -1;
    }
    return 0;
}

bool SSPbrick::tangentUnchangedSinceCommittedStiffness() {
    return material != nullptr && committedTangent.unchanged(&material, 1);
}

// The committed tangent is forgotten first, since the stiffness also depends on the coordinates
// that are about to be read.
void SSPbrick::setDomain(Domain *theDomain) {
    committedTangent.forget();
    if (theDomain == nullptr) {
        for (Node *&n : nodes)
            n = nullptr;
        return;
    }
    double x[8][3];
    for (int a = 0; a < 8; a++) {
        nodes[a] = theDomain->getNode(nodeTags(a));
        if (nodes[a] == nullptr || nodes[a]->getDofCount() != 3)
            return;
        for (int d = 0; d < 3; d++)
            x[a][d] = nodes[a]->getCoordinates()(d);
    }
    // The stabilization is formed here from the initial tangent and then stays as it is: later
    // changes of the material reach the element only through the tangent and stress of its single
    // point.
    setUp(x, material->getInitialTangent(), volume, weight, b, stabilization);
    DomainComponent::setDomain(theDomain);
}

int SSPbrick::commitState() {
    int result = Element::commitState();
    if (result != 0)
        errorStream << "SSPbrick::commitState() - failed in base class\n";
    return material->commitState();
}

int SSPbrick::revertToLastCommit() { return material->revertToLastCommit(); }

int SSPbrick::revertToStart() { return material->revertToStart(); }

// Mean strain from the total trial displacements, in the order xx, yy, zz, xy, yz, zx with
// engineering shears. The same order is used for D in the stiffness and for the stress in the
// resisting force, so the three must change together.
int SSPbrick::update() {
    static Vector eps(6);
    eps.Zero();
    for (int i = 0; i < 8; i++) {
        const Vector &d = nodes[i]->getTrialDisp();
        const double *bi = b[i];
        eps(0) += bi[0] * d(0);
        eps(1) += bi[1] * d(1);
        eps(2) += bi[2] * d(2);
        eps(3) += bi[1] * d(0) + bi[0] * d(1);
        eps(4) += bi[2] * d(1) + bi[1] * d(2);
        eps(5) += bi[2] * d(0) + bi[0] * d(2);
    }
    return material->setTrialStrain(eps);
}

// Stabilization plus V B^T D B. The matrix starts as a copy of the constant part, so nothing has
// to be cleared.
const Matrix &SSPbrick::getTangentStiff() {
    tangent = stabilization;
    const Matrix &D = material->getTangent();
    for (int i = 0; i < 8; i++) {
        const double x = b[i][0], y = b[i][1], z = b[i][2];
        // rows of B_i^T: columns of the strain matrix of node i
        const double Bt[3][6] = {{x, 0, 0, y, 0, z}, {0, y, 0, x, z, 0}, {0, 0, z, 0, y, x}};
        for (int a = 0; a < 3; a++) {
            double BtD[6];
            for (int s = 0; s < 6; s++) {
                double v = 0.0;
                // The full product with D is taken, without using symmetry, so a material tangent
                // that is not symmetric is carried over as it is.
                for (int r = 0; r < 6; r++)
                    v += Bt[a][r] * D(r, s);
                BtD[s] = volume * v;
            }
            for (int j = 0; j < 8; j++) {
                const double X = b[j][0], Y = b[j][1], Z = b[j][2];
                // The three columns of B_j are written out with their non-zero entries only: for x
                // these are the strains xx, xy and zx, hence BtD 0, 3 and 5.
                tangent(3 * i + a, 3 * j) += BtD[0] * X + BtD[3] * Y + BtD[5] * Z;
                tangent(3 * i + a, 3 * j + 1) += BtD[1] * Y + BtD[3] * X + BtD[4] * Z;
                tangent(3 * i + a, 3 * j + 2) += BtD[2] * Z + BtD[4] * Y + BtD[5] * X;
            }
        }
    }
    return tangent;
}

const Matrix &SSPbrick::getInitialStiff() { return getTangentStiff(); }

// Diagonal mass, density times nodal weight in all three directions. The callers in this class
// rely on this and read the diagonal alone.
const Matrix &SSPbrick::getMass() {
    mass.Zero();
    const double rho = material->getRho();
    if (rho == 0.0)
        return mass;
    for (int i = 0; i < 8; i++)
        for (int a = 0; a < 3; a++)
            mass(3 * i + a, 3 * i + a) = rho * weight[i];
    return mass;
}

// With the flag back at 0 the resisting force uses the element's own body force in full again, not
// zero.
void SSPbrick::clearLoads() {
    useAppliedBodyForce = 0;
    appliedBodyForce[0] = appliedBodyForce[1] = appliedBodyForce[2] = 0.0;
    inertiaLoad.Zero();
}

int SSPbrick::addLoad(ElementalLoad *theLoad, double loadFactor) {
    int type;
    theLoad->getData(type);
    if (type == 10) {
        // From the first self-weight load on, the scaled sum replaces the element's own body
        // force. With b3 = -10 and two loads of factors 0.5 and 0.25, the force used is -7.5;
        // without any load it is -10.
        useAppliedBodyForce = 1;
        for (int a = 0; a < 3; a++)
            appliedBodyForce[a] += loadFactor * bodyForce[a];
        return 0;
    }
    errorStream << "SSPbrick::addLoad - load type unknown for ele with tag: " << getTag() << "\n";
    return -1;
}

// Adds -M R a to the inertia load. The nodes are all read before anything is changed, so a wrong
// size leaves the load untouched.
int SSPbrick::addInertiaLoadToUnbalance(const Vector &accel) {
    if (material->getRho() == 0.0)
        return 0;
    double r[24];
    for (int i = 0; i < 8; i++) {
        const Vector &Ra = nodes[i]->getRV(accel);
        if (Ra.Size() != 3) {
            errorStream << "SSPbrick::addInertiaLoadToUnbalance matrix and vector sizes are incompatable\n";
            return -1;
        }
        for (int a = 0; a < 3; a++)
            r[3 * i + a] = Ra(a);
    }
    const Matrix &M = getMass();
    for (int j = 0; j < 24; j++)
        inertiaLoad(j) -= M(j, j) * r[j];
    return 0;
}

// Three parts: the stabilization times the displacements, the stress of the material point through
// the mean gradients, and the loads with negative sign. The stabilization force follows the
// present trial displacements, while the stress is that of the last update.
const Vector &SSPbrick::getResistingForce() {
    double u[24];
    for (int i = 0; i < 8; i++) {
        const Vector &d = nodes[i]->getTrialDisp();
        for (int a = 0; a < 3; a++)
            u[3 * i + a] = d(a);
    }
    for (int r = 0; r < 24; r++) {
        double s = 0.0;
        for (int c = 0; c < 24; c++)
            s += stabilization(r, c) * u[c];
        force(r) = s;
    }
    const Vector &sig = material->getStress();
    // Chosen by the flag and not by the values, so a self-weight with load factor 0 really gives
    // no body force.
    const double *f = useAppliedBodyForce == 1 ? appliedBodyForce : bodyForce;
    for (int i = 0; i < 8; i++) {
        const double x = b[i][0], y = b[i][1], z = b[i][2];
        // Row x of B^T takes the stresses xx, xy and zx. The body force is multiplied by the nodal
        // weight alone, without the density, so here it is a force per unit volume.
        force(3 * i) += volume * (x * sig(0) + y * sig(3) + z * sig(5)) - weight[i] * f[0];
        force(3 * i + 1) += volume * (y * sig(1) + x * sig(3) + z * sig(4)) - weight[i] * f[1];
        force(3 * i + 2) += volume * (z * sig(2) + y * sig(4) + x * sig(5)) - weight[i] * f[2];
    }
    // inertiaLoad holds -M R a, so this adds +M R a.
    force -= inertiaLoad;
    return force;
}

const Vector &SSPbrick::getResistingForceIncInertia() {
    const double rho = material->getRho();
    // Called for its effect: it fills force, onto which the inertia and damping terms are then
    // added in place.
    getResistingForce();
    if (rho != 0.0) {
        const Matrix &M = getMass();
        for (int i = 0; i < 8; i++) {
            const Vector &a = nodes[i]->getTrialAccel();
            for (int d = 0; d < 3; d++)
                force(3 * i + d) += M(3 * i + d, 3 * i + d) * a(d);
        }
    }
    // alphaM scales the mass, which is zero without density, so by itself it does not call for the
    // damping forces in that case.
    if (betaK != 0.0 || betaK0 != 0.0 || betaKc != 0.0 || (rho != 0.0 && alphaM != 0.0))
        force += getDampingForces();
    return force;
}

// With a single point the element has no responses of its own: the request goes to the material,
// and getResponse passes on the ids that the material handed out.
Response *SSPbrick::setResponse(const char **argv, int argc, TVL_Stream &output) {
    return material->setResponse(argv, argc, output);
}

int SSPbrick::getResponse(int responseID, Information &eleInfo) { return material->getResponse(responseID, eleInfo); }

int SSPbrick::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc < 1)
        return -1;
    // Has to be tested before the search for "material" below, which this word also contains.
    if (std::strcmp(argv[0], "materialState") == 0)
        return param.addTarget(5, this);
    if (std::strcmp(argv[0], "pressure") == 0)
        return param.addTarget(2, this);
    if (std::strstr(argv[0], "material") != nullptr) {
        // The word, a point number and at least one word for the material are needed.
        if (argc < 3)
            return -1;
        // The number must lie in 1 to 4, and a word that is no number gives 0 and is refused.
        // Whichever number is given, the single material receives the rest of the words.
        const int k = std::atoi(argv[1]);
        if (k < 1 || k > 4)
            return -1;
        return material->setParameter(argv + 2, argc - 2, param);
    }
    return material->setParameter(argv, argc, param);
}

int SSPbrick::updateParameter(int parameterID, Information &info) {
    // Parameter 5 is the one registered above for "materialState"; the material itself acts on it.
    if (parameterID == 1 || parameterID == 5)
        return material->updateParameter(parameterID, info);
    if (parameterID == 2)
        return 0;
    return -1;
}

void SSPbrick::Print(TVL_Stream &s, int flag) {
    s << "SSPbrick, element id:  " << getTag() << "\n";
    s << "   Connected external nodes:  ";
    // The tags are printed, not the node pointers, so this works outside a domain too.
    for (int a = 0; a < 8; a++)
        s << nodeTags(a) << " ";
}
