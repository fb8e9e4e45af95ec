/*
 * Forms the matrices and residual of a u-p brick with displacements on twenty nodes (27 points)
 * and pressure on the first eight (8 points). update hands strains to the materials; the stiffness
 * and force methods read tangents and stresses back. Pressure is the velocity of a corner's fourth
 * DOF, so coupling and permeability stand in the damping matrix and fluid compressibility in the
 * mass. Shape tables and node-pair blocks are formed on first use, need the nodes from setDomain,
 * and are dropped by geometryChanged. Matrices and forces come back mostly in static storage
 * shared by the class, valid until a later call overwrites it.
 */
#include "element/up/TwentyEightNodeBrickUP.h"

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
#include "element/solid/TwentyNodeShapeFunctions.h"
#include "material/nd/NDMaterial.h"
#include "recorder/ElementResponse.h"

// In the natural tables the first index is 0 to 2 for the natural derivatives and 3 for the shape
// value, the second is the node and the third the point. They do not depend on the geometry, so
// one set serves the whole class.
double TwentyEightNodeBrickUP::naturalU[4][20][27];
double TwentyEightNodeBrickUP::naturalP[4][20][27];
double TwentyEightNodeBrickUP::naturalQ[4][20][27];
double TwentyEightNodeBrickUP::weightU[27];
double TwentyEightNodeBrickUP::weightP[27];
bool TwentyEightNodeBrickUP::tablesReady = false;
Matrix TwentyEightNodeBrickUP::resultMatrix(68, 68);
Matrix TwentyEightNodeBrickUP::dampWork(68, 68);
Vector TwentyEightNodeBrickUP::resultVector(68);

namespace {
// First equation of node a: corners take four, the other nodes three. Corner 7 starts at 28, node
// 8 follows at 3 * 8 + 8 = 32, and node 19 starts at 65, so the last equation is 67 of the 68.
int dofIndex(int a) { return a < 8 ? 4 * a : 3 * a + 8; }

// global derivatives of the first n nodes at point j of a natural table; returns det J
double toGlobal(int n, const double x[20][3], const double nat[4][20][27], int j, double out[4][20]) {
    double J[3][3] = {};
    for (int a = 0; a < n; a++)
        for (int r = 0; r < 3; r++)
            for (int d = 0; d < 3; d++)
                J[r][d] += nat[r][a][j] * x[a][d];  // J(r, d) = dx_d/dxi_r
    const double det = J[0][0] * (J[1][1] * J[2][2] - J[1][2] * J[2][1]) -
                       J[0][1] * (J[1][0] * J[2][2] - J[1][2] * J[2][0]) +
                       J[0][2] * (J[1][0] * J[2][1] - J[1][1] * J[2][0]);
    // a determinant that is not positive makes the element refused: no derivatives of it
    if (!(det > 0.0)) {
        // A NaN determinant ends here too, since NaN > 0.0 is false. The shape values are still
        // copied because they do not depend on the map.
        for (int a = 0; a < n; a++) {
            out[0][a] = out[1][a] = out[2][a] = 0.0;
            out[3][a] = nat[3][a][j];
        }
        return det;
    }
    double G[3][3];  // inverse of J: G(d, r) = dxi_r/dx_d
    G[0][0] = (J[1][1] * J[2][2] - J[1][2] * J[2][1]) / det;
    G[0][1] = (J[0][2] * J[2][1] - J[0][1] * J[2][2]) / det;
    G[0][2] = (J[0][1] * J[1][2] - J[0][2] * J[1][1]) / det;
    G[1][0] = (J[1][2] * J[2][0] - J[1][0] * J[2][2]) / det;
    G[1][1] = (J[0][0] * J[2][2] - J[0][2] * J[2][0]) / det;
    G[1][2] = (J[0][2] * J[1][0] - J[0][0] * J[1][2]) / det;
    G[2][0] = (J[1][0] * J[2][1] - J[1][1] * J[2][0]) / det;
    G[2][1] = (J[0][1] * J[2][0] - J[0][0] * J[2][1]) / det;
    G[2][2] = (J[0][0] * J[1][1] - J[0][1] * J[1][0]) / det;
    // Chain rule: dN/dx_d is the sum over r of dxi_r/dx_d times dN/dxi_r, which is row d of G
    // times the natural derivatives.
    for (int a = 0; a < n; a++) {
        for (int d = 0; d < 3; d++)
            out[d][a] = G[d][0] * nat[0][a][j] + G[d][1] * nat[1][a][j] + G[d][2] * nat[2][a][j];
        out[3][a] = nat[3][a][j];
    }
    return det;
}
}  // namespace

bool TwentyEightNodeBrickUP::mapShapes(const double x[20][3]) {
    // Runs once, on the first call by an element of this class. The Q and P tables share the same
    // 8 points, so one array weightP serves both.
    if (!tablesReady) {
        computeTwentyNodeShapeFunctions(&naturalU[0][0][0], weightU, 27, 20);
        computeTwentyNodeShapeFunctions(&naturalQ[0][0][0], weightP, 8, 20);
        computeTwentyNodeShapeFunctions(&naturalP[0][0][0], weightP, 8, 8);
        tablesReady = true;
    }
    // A bad point does not end the loops: the remaining tables are still filled, and the result is
    // false if a determinant at one of the points is not positive.
    bool positive = true;
    for (int j = 0; j < 27; j++) {
        const double det = toGlobal(20, x, naturalU, j, shapeU[j]);
        positive = positive && det > 0.0;
        dVu[j] = det * weightU[j];
    }
    double tmp[4][20];
    for (int j = 0; j < 8; j++) {
        // toGlobal writes rows of twenty nodes, while the pressure table is kept for the eight
        // corners, so the values pass through tmp.
        double det = toGlobal(8, x, naturalP, j, tmp);
        positive = positive && det > 0.0;
        for (int c = 0; c < 4; c++)
            for (int a = 0; a < 8; a++)
                shapeP[j][c][a] = tmp[c][a];
        dVp[j] = det * weightP[j];
        // Same points as above, but mapped with the twenty nodes, because the coupling needs the
        // displacement derivatives there. dVp and dVq agree when the mid-side nodes lie at the
        // middle of straight edges and can differ when they do not.
        det = toGlobal(20, x, naturalQ, j, shapeQ[j]);
        positive = positive && det > 0.0;
        dVq[j] = det * weightP[j];
    }
    return positive;
}

TwentyEightNodeBrickUP::TwentyEightNodeBrickUP(int tag, const int tags[20], NDMaterial &m, double bulk, double rhoF,
                                               double kx, double ky, double kz, double b1, double b2, double b3)
    : Element(tag, 7013), materials(nullptr), nodeTags(20), nodes{}, inertiaLoad(68), bodyForce{b1, b2, b3},
      appliedBodyForce{0, 0, 0}, useAppliedBodyForce(0), fluidDensity(rhoF), fluidBulk(bulk), perm{kx, ky, kz},
      initialStiffness(nullptr) {
    for (int a = 0; a < 20; a++)
        nodeTags(a) = tags[a];
    // The copies are collected in a local array and handed to materials only when there are 27. If
    // one fails, the earlier ones are deleted and materials stays null, the state that the
    // destructor, Print and the sending code test for.
    NDMaterial **copies = new NDMaterial *[27];
    for (int i = 0; i < 27; i++) {
        copies[i] = m.getCopy("ThreeDimensional");
        if (copies[i] == nullptr) {
            errorStream << "TwentyEightNodeBrickUP::TwentyEightNodeBrickUP - failed to get a material of type: "
                           "ThreeDimensional\n";
            for (int j = 0; j < i; j++)
                delete copies[j];
            delete[] copies;
            return;
        }
    }
    materials = copies;
}

TwentyEightNodeBrickUP::TwentyEightNodeBrickUP()
    : Element(0, 7013), materials(nullptr), nodeTags(20), nodes{}, inertiaLoad(68), bodyForce{0, 0, 0},
      appliedBodyForce{0, 0, 0}, useAppliedBodyForce(0), fluidDensity(0.0), fluidBulk(0.0), perm{0, 0, 0},
      initialStiffness(nullptr) {}

TwentyEightNodeBrickUP::~TwentyEightNodeBrickUP() {
    if (materials != nullptr) {
        for (int i = 0; i < 27; i++)
            delete materials[i];
        delete[] materials;
    }
    delete initialStiffness;
}

// Takes the coordinates from the domain by node tag and not through nodes[], so it can run before
// setDomain.
int TwentyEightNodeBrickUP::checkSetDomain(Domain *theDomain) {
    double x[20][3];
    for (int a = 0; a < 20; a++) {
        Node *n = theDomain->getNode(nodeTags(a));
        if (n == nullptr)
            return 0;  // the Domain reports a missing node
        if (n->getDofCount() != (a < 8 ? 4 : 3) || n->getCoordinates().Size() != 3) {
            errorStream << "FATAL ERROR TwentyEightNodeBrickUP (" << getTag() << "): has wrong number of DOFs at its nodes\n";
            return -1;
        }
        for (int d = 0; d < 3; d++)
            x[a][d] = n->getCoordinates()(d);
    }
    const bool positive = mapShapes(x);
    // mapShapes has written into the member tables, so the flag is cleared and keepShape forms
    // them again from the nodes that setDomain stores.
    shapeFormed = false;  // the tables of the check
    if (!positive) {
        errorStream << "TwentyEightNodeBrickUP::Jacobian3d - Non-positive Jacobian: element " << getTag() << "\n";
        return -1;
    }
    return 0;
}

// Needs nodes[] filled, since coordinates reads through the pointers without a test. The methods
// that use shape tables call it first, directly or through the block methods.
void TwentyEightNodeBrickUP::keepShape() {
    if (shapeFormed)
        return;
    double x[20][3];
    coordinates(x);
    mapShapes(x);
    shapeFormed = true;
}

// Drops what rests on the node positions. The mass and coupling blocks compare only densities and
// permeabilities before reuse, so they would not notice moved nodes or a new bulk modulus by
// themselves; a change of either has to come through here.
void TwentyEightNodeBrickUP::geometryChanged() {
    shapeFormed = false;
    massFormed = false;
    couplingFormed = false;
    committedTangents.forget();
}

void TwentyEightNodeBrickUP::setDomain(Domain *theDomain) {
    geometryChanged();
    if (theDomain == nullptr) {
        for (Node *&n : nodes)
            n = nullptr;
        return;
    }
    // The base class gets the domain only after the twenty nodes are found with the right DOF
    // counts, four at nodes 0 to 7 and three at the others.
    for (int a = 0; a < 20; a++) {
        nodes[a] = theDomain->getNode(nodeTags(a));
        if (nodes[a] == nullptr || nodes[a]->getDofCount() != (a < 8 ? 4 : 3))
            return;
    }
    DomainComponent::setDomain(theDomain);
}

void TwentyEightNodeBrickUP::coordinates(double x[20][3]) const {
    for (int a = 0; a < 20; a++) {
        const Vector &c = nodes[a]->getCoordinates();
        for (int d = 0; d < 3; d++)
            x[a][d] = c(d);
    }
}

int TwentyEightNodeBrickUP::commitState() {
    // The materials are committed even when the base class fails; the codes are added, so the
    // caller sees the failure in the sum.
    int result = Element::commitState();
    if (result != 0)
        errorStream << "TwentyEightNodeBrickUP::commitState () - failed in base class";
    return result + commitMaterials(materials, 27);
}

int TwentyEightNodeBrickUP::revertToLastCommit() { return revertMaterials(materials, 27); }

int TwentyEightNodeBrickUP::revertToStart() { return revertMaterialsToStart(materials, 27); }

int TwentyEightNodeBrickUP::update() {
    static Vector eps(6);
    double u[20][3];
    keepShape();
    // Only the three displacements are read. A corner's fourth entry is the time integral of the
    // pressure and has no part in the strain.
    for (int a = 0; a < 20; a++) {
        const Vector &d = nodes[a]->getTrialDisp();
        for (int c = 0; c < 3; c++)
            u[a][c] = d(c);
    }
    int result = 0;
    for (int i = 0; i < 27; i++) {
        double e[6];
        solidStrain(20, &shapeU[i][0][0], 20, u, e);
        for (int c = 0; c < 6; c++)
            eps(c) = e[c];
        // A failing point does not stop the loop; the later points still get their strain and the
        // codes are summed.
        result += materials[i]->setTrialStrain(eps);
    }
    return result;
}

void TwentyEightNodeBrickUP::formStiffness(bool initial, Matrix &into) {
    into.Zero();
    keepShape();
    // Solid stiffness with three equations per node and no gaps for the pressure, the numbering
    // the solid helpers work in.
    static Matrix block(60, 60);
    block.Zero();
    for (int i = 0; i < 27; i++) {
        double D[6][6];
        scaledSolidTangent(initial ? materials[i]->getInitialTangent() : materials[i]->getTangent(), dVu[i], D);
        addSolidStiffnessBlocks(block, 20, &shapeU[i][0][0], 20, D);
    }
    // Spreads the 60 equations over the 68. Direction 1 of node 10 moves from 3 * 10 + 1 = 31 to
    // 38 + 1 = 39. Pressure rows and columns keep the zeros set at the start.
    for (int a = 0; a < 20; a++)
        for (int b = 0; b < 20; b++)
            for (int c = 0; c < 3; c++)
                for (int d = 0; d < 3; d++)
                    into(dofIndex(a) + c, dofIndex(b) + d) = block(3 * a + c, 3 * b + d);
}

const Matrix &TwentyEightNodeBrickUP::getTangentStiff() {
    formStiffness(false, resultMatrix);
    return resultMatrix;
}

const Matrix &TwentyEightNodeBrickUP::getInitialStiff() {
    if (initialStiffness == nullptr) {
        // resultMatrix is the work space here, so a first call overwrites a result returned
        // earlier. The copy is kept for later calls until recvSelf deletes it.
        formStiffness(true, resultMatrix);
        initialStiffness = new Matrix(resultMatrix);
    }
    return *initialStiffness;
}

// The tangent is a function of the geometry and the 27 material tangents.
bool TwentyEightNodeBrickUP::tangentUnchangedSinceCommittedStiffness() {
    return materials != nullptr && committedTangents.unchanged(materials, 27);
}

// solid: sum_i rho_i dV_i N_a N_b (twenty-node, points with a density); fluid: -sum_j dV_j N_a N_b / Kf
// (eight-node), the sums getMass adds entry by entry
void TwentyEightNodeBrickUP::keepMassBlocks() {
    // The densities are gathered on each call because a material can change its own. They are
    // compared bit by bit with those of the last forming, and massFormed keeps the first call from
    // comparing with unset values.
    double rho[27];
    for (int i = 0; i < 27; i++)
        rho[i] = materials[i]->getRho();
    if (massFormed && std::memcmp(rho, massDensities, sizeof(rho)) == 0)
        return;
    keepShape();
    for (int a = 0; a < 20; a++)
        for (int b = 0; b < 20; b++)
            solidMass[a][b] = 0.0;
    for (int i = 0; i < 27; i++) {
        if (rho[i] == 0.0)
            continue;
        for (int a = 0; a < 20; a++)
            for (int b = 0; b < 20; b++)
                solidMass[a][b] += rho[i] * dVu[i] * shapeU[i][3][a] * shapeU[i][3][b];
    }
    for (int a = 0; a < 8; a++)
        for (int b = 0; b < 8; b++)
            fluidMass[a][b] = 0.0;
    // The minus sign belongs to the symmetric form of the system: the fluid equation is written
    // with its sign turned, so compressibility and permeability both enter negative.
    for (int j = 0; j < 8; j++)
        for (int a = 0; a < 8; a++)
            for (int b = 0; b < 8; b++)
                fluidMass[a][b] -= dVp[j] * shapeP[j][3][a] * shapeP[j][3][b] / fluidBulk;
    std::memcpy(massDensities, rho, sizeof(rho));
    massFormed = true;
}

const Matrix &TwentyEightNodeBrickUP::getMass() {
    keepMassBlocks();
    resultMatrix.Zero();
    // Solid mass links equal directions only, so one node-pair value serves the three directions.
    // Corner pressures sit at 4 * a + 3 and share no entry with the solid part.
    for (int a = 0; a < 20; a++)
        for (int b = 0; b < 20; b++)
            for (int c = 0; c < 3; c++)
                resultMatrix(dofIndex(a) + c, dofIndex(b) + c) = solidMass[a][b];
    for (int a = 0; a < 8; a++)
        for (int b = 0; b < 8; b++)
            resultMatrix(4 * a + 3, 4 * b + 3) = fluidMass[a][b];
    return resultMatrix;
}

// Q^c_ab = sum_j dV_j N_a,c (twenty-node) N_b (eight-node) and H_ab = sum_j sum_c dV_j k_c N_a,c N_b,c
// (eight-node) for the permeabilities of now
void TwentyEightNodeBrickUP::keepCouplingBlocks() {
    // perm can be changed by updateParameter without any flag being cleared; this comparison is
    // what notices it and forms the blocks again.
    if (couplingFormed && std::memcmp(couplingPermeability, perm, sizeof(perm)) == 0)
        return;
    keepShape();
    for (int a = 0; a < 20; a++)
        for (int b = 0; b < 8; b++)
            for (int c = 0; c < 3; c++) {
                double q = 0.0;
                for (int j = 0; j < 8; j++)
                    q += dVq[j] * shapeQ[j][c][a] * shapeP[j][3][b];
                coupling[c][a][b] = q;
            }
    for (int a = 0; a < 8; a++)
        for (int b = 0; b < 8; b++) {
            // Permeability is diagonal: perm[c] weighs the product of the two pressure gradients
            // in direction c, with no cross terms.
            double h = 0.0;
            for (int j = 0; j < 8; j++)
                for (int c = 0; c < 3; c++)
                    h += dVp[j] * perm[c] * shapeP[j][c][a] * shapeP[j][c][b];
            permeability[a][b] = h;
        }
    std::memcpy(couplingPermeability, perm, sizeof(perm));
    couplingFormed = true;
}

const Matrix &TwentyEightNodeBrickUP::getDampMatrix() {
    // The sum is built in dampWork because getTangentStiff, getMass and a first getInitialStiff
    // write resultMatrix and would wipe out a sum kept there.
    dampWork.Zero();
    if (betaK != 0.0)
        dampWork.addMatrix(1.0, getTangentStiff(), betaK);
    if (betaK0 != 0.0)
        dampWork.addMatrix(1.0, getInitialStiff(), betaK0);
    if (betaKc != 0.0 && Kc != nullptr)
        dampWork.addMatrix(1.0, *Kc, betaKc);
    if (alphaM != 0.0) {
        // Only displacement entries are taken from M. The fluid block of the mass is
        // compressibility, not inertia, and gets no mass-proportional damping.
        const Matrix &M = getMass();
        for (int a = 0; a < 20; a++)
            for (int b = 0; b < 20; b++)
                for (int c = 0; c < 3; c++)
                    dampWork(dofIndex(a) + c, dofIndex(b) + c) += alphaM * M(dofIndex(a) + c, dofIndex(b) + c);
    }
    keepCouplingBlocks();
    for (int a = 0; a < 20; a++)
        for (int b = 0; b < 8; b++)
            for (int c = 0; c < 3; c++) {
                // The pressure row takes a copy of the finished entry, which keeps the matrix
                // symmetric. For node 8, direction 0 and corner 1 the pair is (32, 7) and (7, 32).
                dampWork(dofIndex(a) + c, 4 * b + 3) -= coupling[c][a][b];
                dampWork(4 * b + 3, dofIndex(a) + c) = dampWork(dofIndex(a) + c, 4 * b + 3);
            }
    for (int a = 0; a < 8; a++)
        for (int b = 0; b < 8; b++)
            dampWork(4 * a + 3, 4 * b + 3) -= permeability[a][b];
    // Callers get the shared resultMatrix, so a reference from an earlier getMass or
    // getTangentStiff now shows the damping matrix.
    resultMatrix = dampWork;
    return resultMatrix;
}

void TwentyEightNodeBrickUP::clearLoads() {
    inertiaLoad.Zero();
    // With the flag at 0 the residual goes back to the constant bodyForce given at construction.
    useAppliedBodyForce = 0;
    appliedBodyForce[0] = appliedBodyForce[1] = appliedBodyForce[2] = 0.0;
}

int TwentyEightNodeBrickUP::addLoad(ElementalLoad *theLoad, double loadFactor) {
    int type;
    theLoad->getData(type);
    if (type == 7 || type == 10) {
        // From the first such load on, the scaled sum replaces the constant body force and is not
        // added to it. Two loads with factors 0.5 and 0.25 give 0.75 of bodyForce, and a factor of
        // 0 gives none.
        useAppliedBodyForce = 1;
        for (int c = 0; c < 3; c++)
            appliedBodyForce[c] += loadFactor * bodyForce[c];
        return 0;
    }
    errorStream << "TwentyEightNodeBrickUP::addLoad - load type unknown for ele with tag: " << getTag() << "\n";
    return -1;
}

int TwentyEightNodeBrickUP::addInertiaLoadToUnbalance(const Vector &accel) {
    // Pressure entries stay zero, so support motion acts on the displacement equations only.
    // inertiaLoad is touched only after the twenty nodes have passed the size test.
    double r[68] = {};
    for (int a = 0; a < 20; a++) {
        const Vector &Ra = nodes[a]->getRV(accel);
        if (Ra.Size() < 3) {
            errorStream << "TwentyEightNodeBrickUP::addInertiaLoadToUnbalance matrix and vector sizes are "
                           "incompatable\n";
            return -1;
        }
        for (int c = 0; c < 3; c++)
            r[dofIndex(a) + c] = Ra(c);
    }
    const Matrix &M = getMass();
    for (int i = 0; i < 68; i++)
        for (int j = 0; j < 68; j++)
            inertiaLoad(i) -= M(i, j) * r[j];
    return 0;
}

// Holds the solid internal force less body forces and inertia load. The pore pressure has no term
// here: it is a velocity and acts through the damping matrix in getResistingForceIncInertia.
const Vector &TwentyEightNodeBrickUP::getResistingForce() {
    resultVector.Zero();
    keepShape();
    const double *f = useAppliedBodyForce == 1 ? appliedBodyForce : bodyForce;
    static Vector work(60);
    work.Zero();
    for (int i = 0; i < 27; i++) {
        const Vector &sig = materials[i]->getStress();
        double s[6];
        // Stress times volume weight, so the helper only has to multiply by the shape derivatives
        // and sum.
        for (int c = 0; c < 6; c++)
            s[c] = sig(c) * dVu[i];
        addSolidInternalForce(work, 20, &shapeU[i][0][0], 20, s);
        const double rho = materials[i]->getRho();
        for (int a = 0; a < 20; a++)
            for (int c = 0; c < 3; c++)
                resultVector(dofIndex(a) + c) -= rho * dVu[i] * shapeU[i][3][a] * f[c];
    }
    for (int a = 0; a < 20; a++)
        for (int c = 0; c < 3; c++)
            resultVector(dofIndex(a) + c) += work(3 * a + c);
    // Body force acting on the pore fluid, weighted by permeability and pressure gradient. It goes
    // into the corner pressure equations and uses the same f as the solid part.
    for (int j = 0; j < 8; j++)
        for (int a = 0; a < 8; a++)
            resultVector(4 * a + 3) += dVp[j] * fluidDensity *
                                       (perm[0] * f[0] * shapeP[j][0][a] + perm[1] * f[1] * shapeP[j][1][a] +
                                        perm[2] * f[2] * shapeP[j][2][a]);
    resultVector -= inertiaLoad;
    return resultVector;
}

const Vector &TwentyEightNodeBrickUP::getResistingForceIncInertia() {
    double a[68], v[68];
    for (int n = 0; n < 20; n++) {
        const Vector &acc = nodes[n]->getTrialAccel();
        const Vector &vel = nodes[n]->getTrialVel();
        // Corners carry a fourth value. vel(3) is the pore pressure itself, and acc(3) its rate,
        // which the fluid block of M multiplies.
        const int r = dofIndex(n), k = n < 8 ? 4 : 3;
        for (int d = 0; d < k; d++) {
            a[r + d] = acc(d);
            v[r + d] = vel(d);
        }
    }
    getResistingForce();
    // M is used up before getDampMatrix is called, and the order matters: both return a reference
    // to resultMatrix, so M would hold the damping matrix afterwards. resultVector is not written
    // by either.
    const Matrix &M = getMass();
    for (int i = 0; i < 68; i++)
        for (int j = 0; j < 68; j++)
            resultVector(i) += M(i, j) * a[j];
    const Matrix &C = getDampMatrix();
    for (int i = 0; i < 68; i++)
        for (int j = 0; j < 68; j++)
            resultVector(i) += C(i, j) * v[j];
    return resultVector;
}

Response *TwentyEightNodeBrickUP::setResponse(const char **argv, int argc, TVL_Stream &output) {
    Response *response = nullptr;
    // Opens the element's output tag; endTag below closes it on every path, also when the word is
    // unknown and null is returned.
    openElementOutput(output, "TwentyEightNodeBrickUP", getTag(), nodeTags);
    if (argc > 0) {
        const char *w = argv[0];
        if (std::strcmp(w, "force") == 0 || std::strcmp(w, "forces") == 0) {
            char label[16];
            for (int i = 1; i <= 20; i++)
                for (const char *fmt : {"P1_%d", "P2_%d", "P3_%d", "Pp_%d"}) {
                    // Nodes 9 to 20 have no pressure, so their Pp label is left out. That gives 8
                    // * 4 + 12 * 3 = 68 labels in the order of the equations, matching
                    // resultVector.
                    if (i > 8 && fmt[1] == 'p')
                        continue;
                    std::snprintf(label, sizeof(label), fmt, i);
                    output.tag("ResponseType", label);
                }
            response = new ElementResponse(this, 1, resultVector);
        } else if (std::strcmp(w, "stiff") == 0 || std::strcmp(w, "stiffness") == 0) {
            response = new ElementResponse(this, 2, resultMatrix);
        } else if (std::strcmp(w, "mass") == 0) {
            response = new ElementResponse(this, 3, resultMatrix);
        } else if (std::strcmp(w, "damp") == 0) {
            response = new ElementResponse(this, 4, resultMatrix);
        } else if (std::strcmp(w, "material") == 0 || std::strcmp(w, "integrPoint") == 0) {
            response = pointMaterialResponse(argv, argc, output, materials, 27, nullptr);
        } else if (std::strcmp(w, "stresses") == 0) {
            static const char *const labels[6] = {"sigma11", "sigma22", "sigma33", "sigma12", "sigma13", "sigma23"};
            writePointOutputs(output, materials, 27, nullptr, labels, 6);
            // 27 points with six stresses make 162 values. The number 5, like 1 to 4 above, is the
            // case getResponse answers to.
            response = new ElementResponse(this, 5, Vector(162));
        }
    }
    output.endTag();
    return response;
}

int TwentyEightNodeBrickUP::getResponse(int responseID, Information &eleInfo) {
    switch (responseID) {
    case 1:
        return eleInfo.setVector(getResistingForce());
    case 2:
        return eleInfo.setMatrix(getTangentStiff());
    case 3:
        return eleInfo.setMatrix(getMass());
    case 4:
        return eleInfo.setMatrix(getDampMatrix());
    case 5: {
        static Vector stresses(162);
        for (int i = 0; i < 27; i++) {
            const Vector &s = materials[i]->getStress();
            for (int c = 0; c < 6; c++)
                stresses(6 * i + c) = s(c);
        }
        return eleInfo.setVector(stresses);
    }
    default:
        return -1;
    }
}

int TwentyEightNodeBrickUP::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc < 1)
        return -1;
    static const char *const own[3] = {"hPerm", "vPerm", "materialState"};
    // These numbers are the cases of updateParameter and must change together with them. Names not
    // in the list go on to setSolidParameter.
    static const int ids[3] = {3, 4, 5};
    for (int i = 0; i < 3; i++)
        if (std::strcmp(argv[0], own[i]) == 0)
            return param.addTarget(ids[i], this);
    return setSolidParameter(argv, argc, param, *this, materials, 27, false, false);
}

int TwentyEightNodeBrickUP::updateParameter(int parameterID, Information &info) {
    switch (parameterID) {
    case 3:
        // No cache is cleared here: the next damping matrix compares perm with the values its
        // blocks were formed for, and the body force term reads perm directly.
        perm[0] = info.theDouble;
        return 0;
    case 4:
        perm[1] = perm[2] = info.theDouble;
        return 0;
    case 5:
        // The element keeps nothing of this value; it is handed on to the 27 materials.
        return updateMaterialParameters(materials, 27, 5, info);
    default:
        return -1;
    }
}

void TwentyEightNodeBrickUP::Print(TVL_Stream &s, int flag) {
    s << "\nTwentyEightNodeBrickUP, element id:  " << getTag() << "\n";
    s << "\tConnected external nodes:  ";
    for (int a = 0; a < 20; a++)
        s << nodeTags(a) << " ";
    s << "\n";
    if (materials != nullptr)
        materials[0]->Print(s, flag);
}

int TwentyEightNodeBrickUP::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(13);
    // 27 class tags, 27 database tags and 20 node tags: 2 * 27 + 20 = 74.
    static ID idData(74);
    // This order fills entries 5 to 8 of the record, and recvSelf has the factors read back from
    // entry 5 on.
    const double rayleigh[4] = {alphaM, betaK, betaK0, betaKc};
    writeBrickScalars(data, getTag(), fluidDensity, bodyForce, rayleigh, fluidBulk, perm);
    return sendPorousElementRecords(*this, materials, 27, data, idData, nodeTags, commitTag, theChannel);
}

int TwentyEightNodeBrickUP::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(13);
    static ID idData(74);
    const int res =
        recvPorousElementRecords(*this, materials, 27, 6, data, idData, nodeTags, commitTag, theChannel, theBroker);
    if (res < 0)
        return res;
    // Both tests come before readBrickScalars, so a refused record leaves density, body force,
    // bulk modulus and permeabilities as they were. The damping factors are taken only once the
    // other scalars have passed.
    if (!brickScalarsAcceptable(data, classTypeName(), getTag()) ||
        !takeDampingFactorsFromRecord(data, 5, classTypeName(), getTag()))
        return -1;
    readBrickScalars(data, fluidDensity, bodyForce, fluidBulk, perm);
    // Node tags, materials and bulk modulus may all be new, so the kept tables, blocks and initial
    // stiffness of the former state have to go.
    geometryChanged();
    delete initialStiffness;
    initialStiffness = nullptr;
    return res;
}
