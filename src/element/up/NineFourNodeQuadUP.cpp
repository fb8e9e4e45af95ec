/*
 * Computes the stiffness, damping, mass and resisting force of a nine-node plane quadrilateral for
 * a fluid-saturated medium, with displacements at nine nodes and pressure at the four corners, 22
 * entries in total. Nodal displacements pass through the kept shape tables to strains in update,
 * and the nine point materials then supply the stresses and tangents that are integrated back to
 * the nodes. The pressure terms enter through the mass and damping matrices, so the pressure acts
 * as the velocity of its entry. Results are returned in static storage shared by the elements, so
 * one must be used or copied before the next is requested.
 */
#include "element/up/NineFourNodeQuadUP.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "domain/ElementalLoad.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "domain/Parameter.h"
#include "element/up/PorousElementRecords.h"
#include "element/solid/SolidElementSupport.h"
#include "material/nd/NDMaterial.h"
#include "recorder/ElementResponse.h"

// The stiffness, mass and damping getters write here, so a reference returned by one of them is
// overwritten by the next call, even on another element.
Matrix NineFourNodeQuadUP::resultMatrix(22, 22);
// Damping is summed here because the stiffness and mass getters it calls overwrite resultMatrix.
Matrix NineFourNodeQuadUP::dampWork(22, 22);
// getResistingForce fills this vector and getResistingForceIncInertia adds to it in place.
Vector NineFourNodeQuadUP::resultVector(22);

namespace {
// node (and point) positions: corners, mid-sides 1-2, 2-3, 3-4, 4-1, centre
const double sNode[9] = {-1, 1, 1, -1, 0, 1, 0, -1, 0};
// The first four entries are the corners, so the same tables also serve the bilinear functions and
// the 2x2 points when read up to index 3.
const double tNode[9] = {-1, -1, 1, 1, -1, 0, 1, 0, 0};
// Scaling the node positions by these factors gives the Gauss points: cu for the 3x3 rule, cp for
// the 2x2 rule. Point i therefore lies on the ray from the centre to node i.
const double cu = std::sqrt(0.6), cp = 1.0 / std::sqrt(3.0);
// Products of the one-dimensional weights 5/9 and 8/9: corner points 25/81, mid-side points 40/81,
// centre 64/81. They sum to 4, the area of the natural square. The 2x2 rule has unit weights and
// needs no table.
const double wu[9] = {25.0 / 81, 25.0 / 81, 25.0 / 81, 25.0 / 81, 40.0 / 81, 40.0 / 81, 40.0 / 81, 40.0 / 81, 64.0 / 81};

// one-dimensional quadratic Lagrange function of node position s (-1, 0, 1) and its derivative
void lagrange(double s, double x, double &L, double &dL) {
    // The half-way thresholds select among the positions -1, 0 and 1 without testing doubles for
    // equality. At x = 0.5 the three functions are -0.125, 0.75 and 0.375, which sum to 1.
    if (s < -0.5) {
        L = 0.5 * x * (x - 1.0);
        dL = x - 0.5;
    } else if (s > 0.5) {
        L = 0.5 * x * (x + 1.0);
        dL = x + 0.5;
    } else {
        L = 1.0 - x * x;
        dL = -2.0 * x;
    }
}
// natural shapes (N,xi, N,eta, N) of n = 9 (biquadratic) or n = 4 (bilinear) nodes at (xi, eta)
void natural(int n, double xi, double eta, double out[3][9]) {
    // With n = 4 the columns 4 to 8 of out are left unset, so callers must read the first four
    // only.
    for (int a = 0; a < n; a++) {
        if (n == 4) {
            out[0][a] = 0.25 * sNode[a] * (1 + tNode[a] * eta);
            out[1][a] = 0.25 * tNode[a] * (1 + sNode[a] * xi);
            out[2][a] = 0.25 * (1 + sNode[a] * xi) * (1 + tNode[a] * eta);
        } else {
            // A biquadratic function is the product of two one-dimensional ones, so each natural
            // derivative differentiates one factor and keeps the other.
            double Lx, dLx, Ly, dLy;
            lagrange(sNode[a], xi, Lx, dLx);
            lagrange(tNode[a], eta, Ly, dLy);
            out[0][a] = dLx * Ly;
            out[1][a] = Lx * dLy;
            out[2][a] = Lx * Ly;
        }
    }
}
// maps a natural table to global derivatives on the first n nodes of xy; returns det J
double toGlobal(int n, const double xy[9][2], double nat[3][9], double *dNx, double *dNy) {
    // Rows are the natural directions and columns the global ones: J12 is dy/dxi and J21 is
    // dx/deta.
    double J11 = 0, J12 = 0, J21 = 0, J22 = 0;
    for (int a = 0; a < n; a++) {
        J11 += nat[0][a] * xy[a][0];
        J12 += nat[0][a] * xy[a][1];
        J21 += nat[1][a] * xy[a][0];
        J22 += nat[1][a] * xy[a][1];
    }
    // For an upright rectangle 2 wide and 4 high, J11 = 1, J22 = 2 and the off-diagonal terms
    // vanish, so det is 2, a quarter of the area.
    const double det = J11 * J22 - J21 * J12;
    // a determinant that is not positive makes the element refused: no derivatives of it
    if (!(det > 0.0)) {
        // The negated test above also catches a NaN determinant. Zeros keep the output defined
        // while the caller learns of the refusal from the returned value.
        for (int a = 0; a < n; a++)
            dNx[a] = dNy[a] = 0.0;
        return det;
    }
    for (int a = 0; a < n; a++) {
        // This applies the inverse Jacobian to the natural derivatives, written out for the 2x2
        // case.
        dNx[a] = (nat[0][a] * J22 - nat[1][a] * J12) / det;
        dNy[a] = (nat[1][a] * J11 - nat[0][a] * J21) / det;
    }
    return det;
}
// First displacement entry of node a. Corners carry three entries and the other nodes two, so
// corners start at 0, 3, 6, 9 and nodes 4 to 8 at 12, 14, 16, 18, 20. The pressure of corner a
// sits at 3a + 2.
int displacementIndex(int a) { return a < 4 ? 3 * a : 2 * a + 4; }
}  // namespace

// Fills three tables: shapeU (nine-node functions at the 3x3 points) for the skeleton, shapeP
// (four-node functions at the 2x2 points) for the fluid, and shapeQ (nine-node functions at those
// same 2x2 points) for the coupling. Returns false if a determinant in any of the three passes is
// not positive, though the loops still run to the end.
bool NineFourNodeQuadUP::mapShapes(const double xy[9][2], double t) {
    double nat[3][9], dx[9], dy[9];
    bool positive = true;
    for (int i = 0; i < 9; i++) {
        natural(9, cu * sNode[i], cu * tNode[i], nat);
        const double det = toGlobal(9, xy, nat, dx, dy);
        positive = positive && det > 0.0;
        for (int a = 0; a < 9; a++) {
            shapeU[i][0][a] = dx[a];
            shapeU[i][1][a] = dy[a];
            shapeU[i][2][a] = nat[2][a];
        }
        dVu[i] = t * wu[i] * det;
    }
    for (int j = 0; j < 4; j++) {
        natural(4, cp * sNode[j], cp * tNode[j], nat);
        // This mapping uses the corners alone, so it ignores any curvature that the mid-side nodes
        // give the sides.
        double det = toGlobal(4, xy, nat, dx, dy);
        positive = positive && det > 0.0;
        for (int a = 0; a < 4; a++) {
            shapeP[j][0][a] = dx[a];
            shapeP[j][1][a] = dy[a];
            shapeP[j][2][a] = nat[2][a];
        }
        dVp[j] = t * det;
        // Coupling multiplies nine-node derivatives by four-node values, so both must be known at
        // the same points.
        natural(9, cp * sNode[j], cp * tNode[j], nat);
        det = toGlobal(9, xy, nat, dx, dy);
        positive = positive && det > 0.0;
        for (int a = 0; a < 9; a++) {
            shapeQ[j][0][a] = dx[a];
            shapeQ[j][1][a] = dy[a];
            shapeQ[j][2][a] = nat[2][a];
        }
        // dVq comes from the nine-node mapping and dVp from the four-node one. They can differ
        // when sides are curved or mid-side nodes are off centre.
        dVq[j] = t * det;
    }
    return positive;
}

// Takes one material copy per 3x3 point and owns them. If a copy fails, materials stays null, and
// callers have to test for that before using the element.
NineFourNodeQuadUP::NineFourNodeQuadUP(int tag, const int tags[9], NDMaterial &m, const char *type, double t,
                                       double bulk, double rhoF, double kx, double ky, double b1, double b2)
    : Element(tag, 7012), materials(nullptr), nodeTags(9), nodes{}, inertiaLoad(22), bodyForce{b1, b2},
      appliedBodyForce{0, 0}, useAppliedBodyForce(0), thickness(t), fluidDensity(rhoF), fluidBulk(bulk), perm{kx, ky},
      initialStiffness(nullptr) {
    for (int a = 0; a < 9; a++)
        nodeTags(a) = tags[a];
    // The copies gather in a local array, so the member is set only once the set of nine is
    // complete.
    NDMaterial **copies = new NDMaterial *[9];
    for (int i = 0; i < 9; i++) {
        copies[i] = m.getCopy(type);
        if (copies[i] == nullptr) {
            errorStream << "NineFourNodeQuadUP::NineFourNodeQuadUP -- failed to get a copy of material model\n";
            // Releases the i copies already obtained; entry i is null and later entries were never
            // set.
            for (int j = 0; j < i; j++)
                delete copies[j];
            delete[] copies;
            return;
        }
    }
    materials = copies;
}

NineFourNodeQuadUP::NineFourNodeQuadUP()
    : Element(0, 7012), materials(nullptr), nodeTags(9), nodes{}, inertiaLoad(22), bodyForce{0, 0},
      appliedBodyForce{0, 0}, useAppliedBodyForce(0), thickness(0.0), fluidDensity(0.0), fluidBulk(0.0), perm{0, 0},
      initialStiffness(nullptr) {}

NineFourNodeQuadUP::~NineFourNodeQuadUP() {
    if (materials != nullptr) {
        for (int i = 0; i < 9; i++)
            delete materials[i];
        delete[] materials;
    }
    delete initialStiffness;
}

// Tests the nodes and the mapping without storing node pointers. Corners must have 3 DOFs, the
// other nodes 2, and every node two coordinates.
int NineFourNodeQuadUP::checkSetDomain(Domain *theDomain) {
    double xy[9][2];
    for (int a = 0; a < 9; a++) {
        Node *n = theDomain->getNode(nodeTags(a));
        if (n == nullptr)
            return 0;  // the Domain reports a missing node
        if (n->getDofCount() != (a < 4 ? 3 : 2) || n->getCoordinates().Size() != 2) {
            errorStream << "FATAL ERROR NineFourNodeQuadUP, has wrong number of DOFs at its nodes " << getTag()
                        << "\n";
            return -1;
        }
        xy[a][0] = n->getCoordinates()(0);
        xy[a][1] = n->getCoordinates()(1);
    }
    // Unit thickness is enough here because the test depends on the sign of the determinants,
    // which thickness does not enter.
    const bool positive = mapShapes(xy, 1.0);
    shapeFormed = false;  // the tables of the check, not of the element's thickness
    if (!positive) {
        errorStream << "WARNING NineFourNodeQuadUP: Determinant<=0 in tag " << getTag() << "\n";
        return -1;
    }
    return 0;
}

// Builds the tables on first use and keeps them until geometryChanged. The node pointers must be
// set by then, since the coordinates are read through them.
void NineFourNodeQuadUP::keepShape() {
    if (shapeFormed)
        return;
    double xy[9][2];
    coordinates(xy);
    mapShapes(xy, thickness);
    shapeFormed = true;
}

// The mass and coupling sums contain the volumes dVu, dVp and dVq, so they become stale together
// with the shape tables. The record of committed tangents goes too, because the stiffness depends
// on the same geometry.
void NineFourNodeQuadUP::geometryChanged() {
    shapeFormed = false;
    massFormed = false;
    couplingFormed = false;
    committedTangents.forget();
}

// The kept tables are dropped first, so the next request reads the coordinates of the new nodes. A
// null domain clears the node pointers and returns.
void NineFourNodeQuadUP::setDomain(Domain *theDomain) {
    geometryChanged();
    if (theDomain == nullptr) {
        for (Node *&n : nodes)
            n = nullptr;
        return;
    }
    for (int a = 0; a < 9; a++) {
        nodes[a] = theDomain->getNode(nodeTags(a));
        if (nodes[a] == nullptr || nodes[a]->getDofCount() != (a < 4 ? 3 : 2))
            return;
    }
    // Reached only when the nine nodes were found with the expected DOF counts.
    DomainComponent::setDomain(theDomain);
}

void NineFourNodeQuadUP::coordinates(double xy[9][2]) const {
    for (int a = 0; a < 9; a++) {
        const Vector &c = nodes[a]->getCoordinates();
        xy[a][0] = c(0);
        xy[a][1] = c(1);
    }
}

// The materials are committed even if the base class reports a failure; the two results are added.
int NineFourNodeQuadUP::commitState() {
    int result = Element::commitState();
    if (result != 0)
        errorStream << "NineFourNodeQuadUP::commitState () - failed in base class";
    return result + commitMaterials(materials, 9);
}

int NineFourNodeQuadUP::revertToLastCommit() { return revertMaterials(materials, 9); }

int NineFourNodeQuadUP::revertToStart() { return revertMaterialsToStart(materials, 9); }

// Turns the trial displacements into a strain at each 3x3 point and hands it to that point's
// material. Pressures are not read here.
int NineFourNodeQuadUP::update() {
    static Vector eps(3);
    double u[9][2];
    keepShape();
    for (int a = 0; a < 9; a++) {
        const Vector &d = nodes[a]->getTrialDisp();
        u[a][0] = d(0);
        u[a][1] = d(1);
    }
    int result = 0;
    for (int i = 0; i < 9; i++) {
        eps.Zero();
        for (int a = 0; a < 9; a++) {
            eps(0) += shapeU[i][0][a] * u[a][0];
            eps(1) += shapeU[i][1][a] * u[a][1];
            // This is the engineering shear strain, the full sum du/dy + dv/dx, matching the third
            // column of the strain rows in formStiffness.
            eps(2) += shapeU[i][1][a] * u[a][0] + shapeU[i][0][a] * u[a][1];
        }
        result += materials[i]->setTrialStrain(eps);
    }
    return result;
}

// Integrates B^T D B over the 3x3 points into the displacement entries. The pressure rows and
// columns stay zero.
void NineFourNodeQuadUP::formStiffness(bool initial, Matrix &into) {
    into.Zero();
    keepShape();
    for (int i = 0; i < 9; i++) {
        const Matrix &D = initial ? materials[i]->getInitialTangent() : materials[i]->getTangent();
        for (int a = 0; a < 9; a++) {
            const double ax = shapeU[i][0][a], ay = shapeU[i][1][a];
            // Row ca holds the strains (11, 22, 12) caused by a unit displacement of node a in
            // direction ca.
            const double r[2][3] = {{ax, 0.0, ay}, {0.0, ay, ax}};
            for (int ca = 0; ca < 2; ca++) {
                double rc[3];
                // rc is one row of B^T D dV, computed once and reused for the nine column nodes.
                // No symmetry of D is assumed, so a nonsymmetric tangent is carried through.
                for (int j = 0; j < 3; j++)
                    rc[j] = dVu[i] * (r[ca][0] * D(0, j) + r[ca][1] * D(1, j) + r[ca][2] * D(2, j));
                for (int b2 = 0; b2 < 9; b2++) {
                    const double bx = shapeU[i][0][b2], by = shapeU[i][1][b2];
                    into(displacementIndex(a) + ca, displacementIndex(b2)) += rc[0] * bx + rc[2] * by;
                    into(displacementIndex(a) + ca, displacementIndex(b2) + 1) += rc[1] * by + rc[2] * bx;
                }
            }
        }
    }
}

const Matrix &NineFourNodeQuadUP::getTangentStiff() {
    formStiffness(false, resultMatrix);
    return resultMatrix;
}

// Formed once from the initial tangents and owned by the element. Later calls return the kept
// matrix, which is not shared storage.
const Matrix &NineFourNodeQuadUP::getInitialStiff() {
    if (initialStiffness == nullptr) {
        formStiffness(true, resultMatrix);
        initialStiffness = new Matrix(resultMatrix);
    }
    return *initialStiffness;
}

// The tangent is a function of the geometry, the thickness and the nine material tangents.
bool NineFourNodeQuadUP::tangentUnchangedSinceCommittedStiffness() {
    return materials != nullptr && committedTangents.unchanged(materials, 9);
}

// solid: sum_i rho_i dV_i N_a N_b (nine-node); fluid: -sum_j dV_j N_a N_b / Kf (four-node), the sums
// getMass adds entry by entry
void NineFourNodeQuadUP::keepMassBlocks() {
    // Densities are read on each call because a material may change its own. Comparing them with
    // the kept set decides whether the sums are formed again.
    double rho[9];
    for (int i = 0; i < 9; i++)
        rho[i] = materials[i]->getRho();
    // The comparison is bitwise, so the slightest change triggers a rebuild. The fluid modulus is
    // not compared; when it is replaced in recvSelf, geometryChanged clears massFormed.
    if (massFormed && std::memcmp(rho, massDensities, sizeof(rho)) == 0)
        return;
    keepShape();
    for (int a = 0; a < 9; a++)
        for (int b2 = 0; b2 < 9; b2++)
            solidMass[a][b2] = 0.0;
    for (int i = 0; i < 9; i++)
        for (int a = 0; a < 9; a++)
            for (int b2 = 0; b2 < 9; b2++)
                solidMass[a][b2] += rho[i] * dVu[i] * shapeU[i][2][a] * shapeU[i][2][b2];
    for (int a = 0; a < 4; a++)
        for (int b2 = 0; b2 < 4; b2++)
            fluidMass[a][b2] = 0.0;
    for (int j = 0; j < 4; j++)
        for (int a = 0; a < 4; a++)
            for (int b2 = 0; b2 < 4; b2++)
                fluidMass[a][b2] -= dVp[j] * shapeP[j][2][a] * shapeP[j][2][b2] / fluidBulk;
    std::memcpy(massDensities, rho, sizeof(rho));
    massFormed = true;
}

// Both displacement directions take the same solid block, with no terms between them. The pressure
// block is negative, since keepMassBlocks subtracts its terms.
const Matrix &NineFourNodeQuadUP::getMass() {
    keepMassBlocks();
    resultMatrix.Zero();
    for (int a = 0; a < 9; a++)
        for (int b2 = 0; b2 < 9; b2++) {
            resultMatrix(displacementIndex(a), displacementIndex(b2)) = solidMass[a][b2];
            resultMatrix(displacementIndex(a) + 1, displacementIndex(b2) + 1) = solidMass[a][b2];
        }
    for (int a = 0; a < 4; a++)
        for (int b2 = 0; b2 < 4; b2++)
            resultMatrix(3 * a + 2, 3 * b2 + 2) = fluidMass[a][b2];
    return resultMatrix;
}

// Q_ab = sum_j dV_j N_a,i (nine-node) N_b (four-node) and H_ab = sum_j dV_j (kx N_a,x N_b,x + ky N_a,y
// N_b,y) (four-node) for the permeabilities of now
void NineFourNodeQuadUP::keepCouplingBlocks() {
    // Permeabilities can change through updateParameter without any flag being cleared, so this
    // comparison is what notices the change.
    if (couplingFormed && std::memcmp(couplingPermeability, perm, sizeof(perm)) == 0)
        return;
    keepShape();
    for (int a = 0; a < 9; a++)
        for (int b2 = 0; b2 < 4; b2++) {
            double qx = 0.0, qy = 0.0;
            for (int j = 0; j < 4; j++) {
                // The derivative belongs to displacement node a and the plain value to pressure
                // corner b2, which makes the block 9 by 4 in each direction.
                qx += dVq[j] * shapeQ[j][0][a] * shapeP[j][2][b2];
                qy += dVq[j] * shapeQ[j][1][a] * shapeP[j][2][b2];
            }
            couplingX[a][b2] = qx;
            couplingY[a][b2] = qy;
        }
    for (int a = 0; a < 4; a++)
        for (int b2 = 0; b2 < 4; b2++) {
            double h = 0.0;
            for (int j = 0; j < 4; j++)
                h += dVp[j] * (perm[0] * shapeP[j][0][a] * shapeP[j][0][b2] + perm[1] * shapeP[j][1][a] * shapeP[j][1][b2]);
            permeability[a][b2] = h;
        }
    std::memcpy(couplingPermeability, perm, sizeof(perm));
    couplingFormed = true;
}

// Adds the Rayleigh terms, then the coupling with a minus sign in both off-diagonal blocks, then
// minus the permeability block on the pressure entries.
const Matrix &NineFourNodeQuadUP::getDampMatrix() {
    dampWork.Zero();
    if (betaK != 0.0)
        dampWork.addMatrix(1.0, getTangentStiff(), betaK);
    if (betaK0 != 0.0)
        dampWork.addMatrix(1.0, getInitialStiff(), betaK0);
    if (betaKc != 0.0 && Kc != nullptr)
        dampWork.addMatrix(1.0, *Kc, betaKc);
    // Mass-proportional damping runs over displacement entries only; scaling the whole matrix
    // would also bring in the fluid block.
    if (alphaM != 0.0) {
        const Matrix &M = getMass();
        for (int a = 0; a < 9; a++)
            for (int b2 = 0; b2 < 9; b2++)
                for (int d = 0; d < 2; d++)
                    dampWork(displacementIndex(a) + d, displacementIndex(b2) + d) +=
                        alphaM * M(displacementIndex(a) + d, displacementIndex(b2) + d);
    }
    keepCouplingBlocks();
    for (int a = 0; a < 9; a++)
        for (int b2 = 0; b2 < 4; b2++) {
            const int r = displacementIndex(a);
            dampWork(r, 3 * b2 + 2) -= couplingX[a][b2];
            dampWork(r + 1, 3 * b2 + 2) -= couplingY[a][b2];
            // Copying the entry just formed places the transpose of the coupling in the pressure
            // rows.
            dampWork(3 * b2 + 2, r) = dampWork(r, 3 * b2 + 2);
            dampWork(3 * b2 + 2, r + 1) = dampWork(r + 1, 3 * b2 + 2);
        }
    for (int a = 0; a < 4; a++)
        for (int b2 = 0; b2 < 4; b2++)
            dampWork(3 * a + 2, 3 * b2 + 2) -= permeability[a][b2];
    // The copy into resultMatrix comes last because the calls above have been using that matrix
    // for their own results.
    resultMatrix = dampWork;
    return resultMatrix;
}

// With the flag back at 0, getResistingForce uses the element's own bodyForce again, at full
// value.
void NineFourNodeQuadUP::clearLoads() {
    inertiaLoad.Zero();
    useAppliedBodyForce = 0;
    appliedBodyForce[0] = appliedBodyForce[1] = 0.0;
}

int NineFourNodeQuadUP::addLoad(ElementalLoad *theLoad, double loadFactor) {
    int type;
    theLoad->getData(type);
    if (type == 10) {
        useAppliedBodyForce = 1;
        appliedBodyForce[0] += loadFactor * bodyForce[0];
        appliedBodyForce[1] += loadFactor * bodyForce[1];
        return 0;
    }
    errorStream << "NineFourNodeQuadUP::addLoad - load type unknown for ele with tag: " << getTag() << "\n";
    return -1;
}

// Subtracts M r from the inertia load, where r holds the nodal accelerations. The pressure entries
// of r stay zero, so the fluid block contributes nothing. A node result that is too short returns
// -1 before the load is touched.
int NineFourNodeQuadUP::addInertiaLoadToUnbalance(const Vector &accel) {
    double r[22] = {};
    for (int a = 0; a < 9; a++) {
        const Vector &Ra = nodes[a]->getRV(accel);
        if (Ra.Size() < 2) {
            errorStream << "NineFourNodeQuadUP::addInertiaLoadToUnbalance matrix and vector sizes are incompatable\n";
            return -1;
        }
        r[displacementIndex(a)] = Ra(0);
        r[displacementIndex(a) + 1] = Ra(1);
    }
    const Matrix &M = getMass();
    for (int i = 0; i < 22; i++)
        for (int j = 0; j < 22; j++)
            inertiaLoad(i) -= M(i, j) * r[j];
    return 0;
}

// Sums the material stresses, the body force on the material density and the gravity-driven flux
// at the corners. Pore pressure is not part of this sum; it enters through the damping matrix in
// getResistingForceIncInertia.
const Vector &NineFourNodeQuadUP::getResistingForce() {
    resultVector.Zero();
    keepShape();
    // Once a body-force load has been added, the applied values replace the constructor's values
    // rather than adding to them.
    const double *f = useAppliedBodyForce == 1 ? appliedBodyForce : bodyForce;
    for (int i = 0; i < 9; i++) {
        const Vector &s = materials[i]->getStress();
        const double rho = materials[i]->getRho();
        for (int a = 0; a < 9; a++) {
            const double ax = shapeU[i][0][a], ay = shapeU[i][1][a], N = shapeU[i][2][a];
            const int r = displacementIndex(a);
            resultVector(r) += dVu[i] * (s(0) * ax + s(2) * ay - rho * N * f[0]);
            resultVector(r + 1) += dVu[i] * (s(1) * ay + s(2) * ax - rho * N * f[1]);
        }
    }
    for (int j = 0; j < 4; j++)
        for (int a = 0; a < 4; a++)
            resultVector(3 * a + 2) +=
                dVp[j] * fluidDensity * (perm[0] * f[0] * shapeP[j][0][a] + perm[1] * f[1] * shapeP[j][1][a]);
    // inertiaLoad already carries a minus sign, so subtracting it adds M r to the resisting force.
    resultVector -= inertiaLoad;
    return resultVector;
}

// Adds M a and C v to the static force. The velocity entry of a corner's third DOF is its
// pressure, so C v brings in both the pressure force on the skeleton and the seepage terms.
const Vector &NineFourNodeQuadUP::getResistingForceIncInertia() {
    double a[22], v[22];
    for (int n = 0; n < 9; n++) {
        const Vector &acc = nodes[n]->getTrialAccel();
        const Vector &vel = nodes[n]->getTrialVel();
        const int r = displacementIndex(n), k = n < 4 ? 3 : 2;
        for (int d = 0; d < k; d++) {
            a[r + d] = acc(d);
            v[r + d] = vel(d);
        }
    }
    // Must come before the additions, because it zeroes resultVector.
    getResistingForce();
    const Matrix &M = getMass();
    for (int i = 0; i < 22; i++)
        for (int j = 0; j < 22; j++)
            resultVector(i) += M(i, j) * a[j];
    // M and C refer to the same static matrix, so the mass product has to be finished before the
    // damping matrix is formed.
    const Matrix &C = getDampMatrix();
    for (int i = 0; i < 22; i++)
        for (int j = 0; j < 22; j++)
            resultVector(i) += C(i, j) * v[j];
    return resultVector;
}

// Maps a request word to a response whose number getResponse later switches on. An unknown word or
// an empty request returns null.
Response *NineFourNodeQuadUP::setResponse(const char **argv, int argc, TVL_Stream &output) {
    Response *response = nullptr;
    openElementOutput(output, "NineFourNodeQuadUP", getTag(), nodeTags);
    if (argc > 0) {
        const char *w = argv[0];
        if (std::strcmp(w, "force") == 0 || std::strcmp(w, "forces") == 0) {
            char label[16];
            // Labels follow the order of the force vector: three for each corner, then two for
            // each remaining node, 22 in total.
            for (int i = 1; i <= 9; i++) {
                std::snprintf(label, sizeof(label), "P1_%d", i);
                output.tag("ResponseType", label);
                std::snprintf(label, sizeof(label), "P2_%d", i);
                output.tag("ResponseType", label);
                if (i <= 4) {
                    std::snprintf(label, sizeof(label), "Pp_%d", i);
                    output.tag("ResponseType", label);
                }
            }
            response = new ElementResponse(this, 1, resultVector);
        } else if (std::strcmp(w, "stiff") == 0 || std::strcmp(w, "stiffness") == 0) {
            response = new ElementResponse(this, 2, resultMatrix);
        } else if (std::strcmp(w, "mass") == 0) {
            response = new ElementResponse(this, 3, resultMatrix);
        } else if (std::strcmp(w, "damp") == 0) {
            response = new ElementResponse(this, 4, resultMatrix);
        } else if (std::strcmp(w, "material") == 0 || std::strcmp(w, "integrPoint") == 0) {
            response = pointMaterialResponse(argv, argc, output, materials, 9, nullptr);
        }
    }
    // Closes the element entry opened above on every path, including requests that gave no
    // response.
    output.endTag();
    return response;
}

int NineFourNodeQuadUP::getResponse(int responseID, Information &eleInfo) {
    switch (responseID) {
    case 1:
        return eleInfo.setVector(getResistingForce());
    case 2:
        return eleInfo.setMatrix(getTangentStiff());
    case 3:
        return eleInfo.setMatrix(getMass());
    case 4:
        return eleInfo.setMatrix(getDampMatrix());
    default:
        return -1;
    }
}

// The four names handled here take the numbers that updateParameter switches on; other names are
// passed to setSolidParameter. The name rho refers to the fluid density, not to the density of the
// materials.
int NineFourNodeQuadUP::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc < 1)
        return -1;
    static const char *const own[4] = {"rho", "hPerm", "vPerm", "materialState"};
    static const int ids[4] = {1, 3, 4, 5};
    for (int i = 0; i < 4; i++)
        if (std::strcmp(argv[0], own[i]) == 0)
            return param.addTarget(ids[i], this);
    return setSolidParameter(argv, argc, param, *this, materials, 9, false, false);
}

int NineFourNodeQuadUP::updateParameter(int parameterID, Information &info) {
    switch (parameterID) {
    case 1:
        // No kept sum depends on the fluid density, which getResistingForce reads directly, so
        // nothing has to be invalidated.
        fluidDensity = info.theDouble;
        return 0;
    case 3:
        perm[0] = info.theDouble;
        return 0;
    case 4:
        perm[1] = info.theDouble;
        return 0;
    case 5:
        // The materials hold this state, so the value is passed on to the nine of them.
        return updateMaterialParameters(materials, 9, 5, info);
    default:
        return -1;
    }
}

void NineFourNodeQuadUP::Print(TVL_Stream &s, int flag) {
    s << "\nNineFourNodeQuadUP, element id:  " << getTag() << "\n";
    s << "\tConnected external nodes:  ";
    for (int a = 0; a < 9; a++)
        s << nodeTags(a) << " ";
    s << "\n\tthickness:  " << thickness << "\n\tmass density:  " << fluidDensity << "\n";
    s << "\tbody forces:  " << bodyForce[0] << " " << bodyForce[1] << "\n";
    if (materials != nullptr)
        materials[0]->Print(s, flag);
}

int NineFourNodeQuadUP::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(13);
    // Three entries for each of the nine points or nodes: material class tags, material database
    // tags and node tags.
    static ID idData(27);
    data(0) = getTag();
    data(1) = thickness;
    data(2) = fluidDensity;
    data(3) = bodyForce[0];
    data(4) = bodyForce[1];
    // This slot holds the pressure in the four-node element's record. It is zero here, which keeps
    // the 13-entry layout the same.
    data(5) = 0.0;
    data(6) = alphaM;
    data(7) = betaK;
    data(8) = betaK0;
    data(9) = betaKc;
    data(10) = fluidBulk;
    data(11) = perm[0];
    data(12) = perm[1];
    return sendPorousElementRecords(*this, materials, 9, data, idData, nodeTags, commitTag, theChannel);
}

// Reads the records into the element, then checks the numbers before accepting them. The slot
// numbers below must match those written by sendSelf, with the damping factors starting at slot 6.
int NineFourNodeQuadUP::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(13);
    static ID idData(27);
    const int res =
        recvPorousElementRecords(*this, materials, 9, 3, data, idData, nodeTags, commitTag, theChannel, theBroker);
    if (res < 0)
        return res;
    // the ranges the command takes: a positive thickness and fluid bulk modulus, a fluid density
    // and permeabilities not negative
    using RecordChecks::nonNegative;
    using RecordChecks::positive;
    if (!RecordChecks::storedDoubles(data, "NineFourNodeQuadUP", getTag(),
                                     {{1, &thickness, "thickness", positive},
                                      {2, &fluidDensity, "fluid mass density", nonNegative},
                                      {3, &bodyForce[0], "b1"},
                                      {4, &bodyForce[1], "b2"},
                                      {10, &fluidBulk, "fluid bulk modulus", positive},
                                      {11, &perm[0], "lateral permeability", nonNegative},
                                      {12, &perm[1], "vertical permeability", nonNegative}}) ||
        !takeDampingFactorsFromRecord(data, 6, "NineFourNodeQuadUP", getTag()))
        return -1;
    // Thickness, fluid modulus and node tags may have changed, so the tables and sums formed from
    // the earlier values are dropped.
    geometryChanged();
    // geometryChanged does not cover the kept initial stiffness, so it is released here and formed
    // again on the next request.
    delete initialStiffness;
    initialStiffness = nullptr;
    return res;
}
