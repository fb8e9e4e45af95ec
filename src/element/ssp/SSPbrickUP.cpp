/*
 * Computes an eight-node brick for a fluid-filled solid, with three displacements and one pressure
 * unknown per node. setDomain derives the mean derivatives, nodal weights, solid stabilization and
 * flow matrices from the corner coordinates; the stiffness, mass, damping and force routines reuse
 * them, so it must run first. update passes one averaged strain to the single material point,
 * whose stress and tangent enter the force and stiffness. The pressure is the velocity of the
 * fourth nodal DOF and its rate the acceleration, so the fluid terms sit in the damping and mass
 * matrices and not in the tangent.
 */
#include "element/ssp/SSPbrickUP.h"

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
#include "element/solid/BrickShapeFunctions.h"
#include "element/ssp/SSPbrick.h"
#include "material/nd/NDMaterial.h"

namespace {
// Corner signs in node order: around the zeta = -1 face, then around the zeta = +1 face. flowShape
// scales the same rows into sampling points, so flow point i lies on the line from the centre to
// node i.
const double nat[8][3] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                          {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
// About 0.2165, so the flow points lie closer to the centre than the 0.577 of the 2x2x2 Gauss
// rule.
const double flowPoint = std::sqrt(3.0) / 8.0;

// shape table (dN/dx, dN/dy, dN/dz, N) and det J at flow point i
double flowShape(const double x[8][3], int i, double shape[4][8]) {
    // The shape function routine takes coordinates as [axis][node], the transpose of x.
    double crd[3][8];
    for (int a = 0; a < 8; a++)
        for (int d = 0; d < 3; d++)
            crd[d][a] = x[a][d];
    const double p[3] = {flowPoint * nat[i][0], flowPoint * nat[i][1], flowPoint * nat[i][2]};
    double det;
    computeBrickShapeFunctions(p, det, shape, crd);
    // checkSetDomain tests the sign of this value, and formFlowMatrices uses it as the integration
    // weight of the point.
    return det;
}
}  // namespace

// The argument e is a void ratio and is stored as the porosity e / (1 + e), so e = 0.6 becomes
// 0.375. The stabilization and flow matrices stay zero until setDomain has the node coordinates.
SSPbrickUP::SSPbrickUP(int tag, const int tags[8], NDMaterial &m, double bulk, double den, double k1, double k2,
                       double k3, double e, double a, double b1, double b2, double b3)
    : Element(tag, 23), material(nullptr), nodeTags(8), nodes{}, fBulk(bulk), fDen(den), perm{k1, k2, k3},
      porosity(e / (e + 1.0)), alpha(a), bodyForce{b1, b2, b3}, appliedBodyForce{0, 0, 0}, useAppliedBodyForce(0),
      x{}, volume(0.0), weight{}, b{}, permeability{}, pressureStabilization{}, stabilization(24, 24),
      solidStiffness(24, 24), tangent(32, 32), damping(32, 32), mass(32, 32), force(32), inertiaLoad(32) {
    for (int i = 0; i < 8; i++)
        nodeTags(i) = tags[i];
    // The element owns this copy and deletes it in the destructor, so its state is separate from
    // that of the material passed in.
    material = m.getCopy("ThreeDimensional");
    if (material == nullptr)
        errorStream << "SSPbrickUP::SSPbrickUP - failed to get copy of material model\n";
}

SSPbrickUP::SSPbrickUP()
    : Element(0, 23), material(nullptr), nodeTags(8), nodes{}, fBulk(0.0), fDen(0.0), perm{0.0, 0.0, 0.0},
      porosity(0.0), alpha(0.0), bodyForce{0, 0, 0}, appliedBodyForce{0, 0, 0}, useAppliedBodyForce(0), x{},
      volume(0.0), weight{}, b{}, permeability{}, pressureStabilization{}, stabilization(24, 24),
      solidStiffness(24, 24), tangent(32, 32), damping(32, 32), mass(32, 32), force(32), inertiaLoad(32) {}

SSPbrickUP::~SSPbrickUP() { delete material; }

// Slots 0 to 10 are filled here; the rest, from slot 11 on, is left to the shared helper, and
// recvSelf reads the damping factors back from slots 13 to 16. The geometry-based matrices are not
// sent because setDomain rebuilds them. The slot order must match recvSelf.
int SSPbrickUP::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(17);
    data(0) = getTag();
    data(1) = fBulk;
    data(2) = fDen;
    for (int i = 0; i < 3; i++) {
        data(3 + i) = perm[i];
        data(8 + i) = bodyForce[i];
    }
    // The porosity travels already converted, so the receiver stores it as it is and must not
    // apply e / (1 + e) again.
    data(6) = porosity;
    data(7) = alpha;
    return sendSingleMaterialRecord(*this, "SSPbrickUP", material, data, 11, nodeTags, commitTag, theChannel);
}

int SSPbrickUP::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(17);
    const int res =
        recvSingleMaterialRecord(*this, "SSPbrickUP", material, 6, data, 11, nodeTags, commitTag, theChannel, theBroker,
                                 {{1, nullptr, "fBulk", RecordChecks::positive},
                                  {2, nullptr, "fDen", RecordChecks::nonNegative},
                                  {3, nullptr, "k1", RecordChecks::nonNegative},
                                  {4, nullptr, "k2", RecordChecks::nonNegative},
                                  {5, nullptr, "k3", RecordChecks::nonNegative},
                                  {6, nullptr, "porosity", {0.0, 1.0, false, true}},
                                  {7, nullptr, "alpha", RecordChecks::nonNegative},
                                  {8, nullptr, "b1"},
                                  {9, nullptr, "b2"},
                                  {10, nullptr, "b3"}});
    // Leaving here keeps the fluid, permeability and body force members as they were when the
    // record is rejected.
    if (res < 0)
        return res;
    fBulk = data(1);
    fDen = data(2);
    for (int i = 0; i < 3; i++) {
        perm[i] = data(3 + i);
        bodyForce[i] = data(8 + i);
    }
    porosity = data(6);
    alpha = data(7);
    setDampingFactorsFromRecord(data(13), data(14), data(15), data(16));
    return 0;
}

int SSPbrickUP::checkSetDomain(Domain *theDomain) {
    double c[8][3];
    for (int a = 0; a < 8; a++) {
        Node *n = theDomain->getNode(nodeTags(a));
        if (n == nullptr)
            return 0;  // the Domain reports a missing node
        if (n->getDofCount() != 4 || n->getCoordinates().Size() != 3) {
            errorStream << "SSPbrickUP::setDomain - node " << nodeTags(a) << " has " << n->getDofCount()
                        << " DOFs, needs 4\n";
            return -1;
        }
        for (int d = 0; d < 3; d++)
            c[a][d] = n->getCoordinates()(d);
    }
    // The flow points are tested as well as the centre and corners, because det J varies inside a
    // distorted brick and is the weight of each flow matrix term. The loop stops at the first
    // value that is not positive.
    bool positive = SSPbrick::hasPositiveJacobian(c);
    double shape[4][8];
    for (int i = 0; positive && i < 8; i++)
        positive = flowShape(c, i, shape) > 0.0;
    if (!positive) {
        errorStream << "WARNING SSPbrickUP: Determinant<=0 in tag " << getTag() << "\n";
        return -1;
    }
    return 0;
}

// The solid stabilization is fixed by setDomain and the pressure rows of the tangent are zero, so
// the material tangent is the one part that can change between steps.
bool SSPbrickUP::tangentUnchangedSinceCommittedStiffness() {
    return material != nullptr && committedTangent.unchanged(&material, 1);
}

void SSPbrickUP::setDomain(Domain *theDomain) {
    // A remembered tangent belongs to the old geometry, so it is dropped before anything else.
    committedTangent.forget();
    if (theDomain == nullptr) {
        for (Node *&n : nodes)
            n = nullptr;
        return;
    }
    for (int a = 0; a < 8; a++) {
        nodes[a] = theDomain->getNode(nodeTags(a));
        // Returning here skips the base class call at the end, so the element is not attached with
        // an incomplete node set.
        if (nodes[a] == nullptr || nodes[a]->getDofCount() != 4)
            return;
        for (int d = 0; d < 3; d++)
            x[a][d] = nodes[a]->getCoordinates()(d);
    }
    // The last argument asks for the full form of the mode coupling. x must be complete by now,
    // since formFlowMatrices reads it too.
    SSPbrick::setUp(x, material->getInitialTangent(), volume, weight, b, stabilization, true);
    formFlowMatrices();
    DomainComponent::setDomain(theDomain);
}

// Sums over eight points of unit weight, so det J alone scales each term: in a unit cube det J is
// 1/8 and the eight points add up to the volume 1. Shape function gradients sum to zero over the
// nodes, so a uniform pressure drives no flow and a uniform pressure rate meets no stabilization.
// Both matrices are cleared first, which lets updateParameter call this again.
void SSPbrickUP::formFlowMatrices() {
    for (int i = 0; i < 8; i++)
        for (int j = 0; j < 8; j++)
            permeability[i][j] = pressureStabilization[i][j] = 0.0;
    double shape[4][8];
    for (int p = 0; p < 8; p++) {
        const double det = flowShape(x, p, shape);
        for (int i = 0; i < 8; i++)
            for (int j = 0; j < 8; j++) {
                double h = 0.0, l = 0.0;
                for (int d = 0; d < 3; d++) {
                    h += perm[d] * shape[d][i] * shape[d][j];
                    l += shape[d][i] * shape[d][j];
                }
                permeability[i][j] += det * h;
                pressureStabilization[i][j] += det * alpha * l;
            }
    }
}

// Weighs fluid and solid by their volume shares: porosity 0.4, fluid 1.0 and solid 2.65 give 0.4 +
// 0.6 * 2.65 = 1.99. A solid density of zero makes the whole mixture massless, fluid included.
double SSPbrickUP::mixtureDensity() const {
    const double rho = material->getRho();
    return rho == 0.0 ? 0.0 : porosity * fDen + (1.0 - porosity) * rho;
}

int SSPbrickUP::commitState() {
    int result = Element::commitState();
    if (result != 0)
        errorStream << "SSPbrickUP::commitState() - failed in base class\n";
    return material->commitState();
}

int SSPbrickUP::revertToLastCommit() { return material->revertToLastCommit(); }

int SSPbrickUP::revertToStart() { return material->revertToStart(); }

// Forms the strain from the mean derivatives in the order xx, yy, zz, xy, yz, zx, with engineering
// shears. The fourth nodal value is left out, so the material sees the strain of the solid
// skeleton and no pressure.
int SSPbrickUP::update() {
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

// Starts from a copy of the stabilization, which discards the previous result, and adds V B^T D B.
// The product is not symmetrized, so an unsymmetric material tangent stays unsymmetric.
void SSPbrickUP::formSolidStiffness() {
    solidStiffness = stabilization;
    const Matrix &D = material->getTangent();
    for (int i = 0; i < 8; i++) {
        const double bx = b[i][0], by = b[i][1], bz = b[i][2];
        // Transposed strain matrix of node i: rows are displacement directions, columns the strain
        // order used in update. The sparse sums below multiply by the same pattern for node j and
        // must change with it.
        const double Bt[3][6] = {{bx, 0, 0, by, 0, bz}, {0, by, 0, bx, bz, 0}, {0, 0, bz, 0, by, bx}};
        for (int a = 0; a < 3; a++) {
            double BtD[6];
            for (int s = 0; s < 6; s++) {
                double v = 0.0;
                for (int r = 0; r < 6; r++)
                    v += Bt[a][r] * D(r, s);
                BtD[s] = volume * v;
            }
            for (int j = 0; j < 8; j++) {
                const double X = b[j][0], Y = b[j][1], Z = b[j][2];
                solidStiffness(3 * i + a, 3 * j) += BtD[0] * X + BtD[3] * Y + BtD[5] * Z;
                solidStiffness(3 * i + a, 3 * j + 1) += BtD[1] * Y + BtD[3] * X + BtD[4] * Z;
                solidStiffness(3 * i + a, 3 * j + 2) += BtD[2] * Z + BtD[4] * Y + BtD[5] * X;
            }
        }
    }
}

// Spreads the 24 solid rows over 32 by skipping each fourth DOF: node 2 in z moves from row 8 to
// row 10. Pressure rows and columns stay zero here.
const Matrix &SSPbrickUP::getTangentStiff() {
    formSolidStiffness();
    tangent.Zero();
    for (int i = 0; i < 8; i++)
        for (int j = 0; j < 8; j++)
            for (int a = 0; a < 3; a++)
                for (int c = 0; c < 3; c++)
                    tangent(4 * i + a, 4 * j + c) = solidStiffness(3 * i + a, 3 * j + c);
    return tangent;
}

const Matrix &SSPbrickUP::getInitialStiff() { return getTangentStiff(); }

const Matrix &SSPbrickUP::getMass() {
    mass.Zero();
    const double rhoMix = mixtureDensity();
    // Fluid storage with each pressure shape function taken as 1/8, hence 1/64 per node pair; the
    // 64 entries add up to volume * porosity / fBulk.
    const double S = volume * porosity / (64.0 * fBulk);
    for (int i = 0; i < 8; i++) {
        for (int a = 0; a < 3; a++)
            mass(4 * i + a, 4 * i + a) = rhoMix * weight[i];
        // This block multiplies the pressure rate. It is negative so that the pressure rows carry
        // the same sign as the coupling and permeability terms in getDampMatrix. Unlike the lumped
        // solid mass it is full.
        for (int j = 0; j < 8; j++)
            mass(4 * i + 3, 4 * j + 3) = -S - pressureStabilization[i][j];
    }
    return mass;
}

const Matrix &SSPbrickUP::getDampMatrix() {
    damping.Zero();
    const double betaSum = betaK + betaK0 + betaKc;
    // Rayleigh damping acts on the solid DOFs alone. The stiffness is formed only when a factor is
    // nonzero, and the three stiffness factors multiply the same current solid stiffness.
    if (betaSum != 0.0 || alphaM != 0.0) {
        formSolidStiffness();
        const double rhoMix = mixtureDensity();
        for (int i = 0; i < 8; i++)
            for (int j = 0; j < 8; j++)
                for (int a = 0; a < 3; a++)
                    for (int c = 0; c < 3; c++) {
                        double v = betaSum * solidStiffness(3 * i + a, 3 * j + c);
                        if (i == j && a == c)
                            v += alphaM * rhoMix * weight[i];
                        damping(4 * i + a, 4 * j + c) = v;
                    }
    }
    for (int i = 0; i < 8; i++)
        for (int j = 0; j < 8; j++) {
            for (int a = 0; a < 3; a++) {
                // Coupling of solid and pressure, with 1/8 as the mean pressure shape function, so
                // it is the same for each pressure node j. In a unit cube b is -0.25 in x at node
                // 0, so q = -0.03125 and the stored entry is +0.03125. Writing both positions
                // keeps the block symmetric: one carries pressure into the solid rows, the other
                // solid velocity into the pressure rows.
                const double q = volume * b[i][a] / 8.0;
                damping(4 * i + a, 4 * j + 3) = -q;
                damping(4 * j + 3, 4 * i + a) = -q;
            }
            damping(4 * i + 3, 4 * j + 3) = -permeability[i][j];
        }
    return damping;
}

// Clearing the flag makes getResistingForce use the full constant bodyForce again until the next
// body force load arrives.
void SSPbrickUP::clearLoads() {
    useAppliedBodyForce = 0;
    appliedBodyForce[0] = appliedBodyForce[1] = appliedBodyForce[2] = 0.0;
    inertiaLoad.Zero();
}

int SSPbrickUP::addLoad(ElementalLoad *theLoad, double loadFactor) {
    int type;
    theLoad->getData(type);
    if (type == 10) {
        useAppliedBodyForce = 1;
        // Contributions accumulate: factors 0.5 and 0.25 give 0.75 of bodyForce. From the first
        // such load on, the sum replaces the constant bodyForce instead of adding to it.
        for (int a = 0; a < 3; a++)
            appliedBodyForce[a] += loadFactor * bodyForce[a];
        return 0;
    }
    errorStream << "SSPbrickUP::addLoad - load type unknown for ele with tag: " << getTag() << "\n";
    return -1;
}

int SSPbrickUP::addInertiaLoadToUnbalance(const Vector &accel) {
    if (material->getRho() == 0.0)
        return 0;
    double r[32];
    for (int i = 0; i < 8; i++) {
        const Vector &Ra = nodes[i]->getRV(accel);
        if (Ra.Size() != 4) {
            errorStream << "SSPbrickUP::addInertiaLoadToUnbalance matrix and vector sizes are incompatable\n";
            return -1;
        }
        for (int a = 0; a < 3; a++)
            r[4 * i + a] = Ra(a);
        // The pressure DOF gets no base acceleration, which also makes it enough to use the
        // diagonal of the mass matrix below, as the solid part is lumped.
        r[4 * i + 3] = 0.0;
    }
    const Matrix &M = getMass();
    for (int j = 0; j < 32; j++)
        inertiaLoad(j) -= M(j, j) * r[j];
    return 0;
}

const Vector &SSPbrickUP::getResistingForce() {
    double u[24];
    for (int i = 0; i < 8; i++) {
        const Vector &d = nodes[i]->getTrialDisp();
        for (int a = 0; a < 3; a++)
            u[3 * i + a] = d(a);
    }
    const Vector &sig = material->getStress();
    // These components act as accelerations, since they are multiplied by the mixture density in
    // the solid rows and by the fluid density in the pressure rows.
    const double *f = useAppliedBodyForce == 1 ? appliedBodyForce : bodyForce;
    const double rhoMix = mixtureDensity();
    for (int i = 0; i < 8; i++) {
        for (int a = 0; a < 3; a++) {
            double s = 0.0;
            for (int c = 0; c < 24; c++)
                s += stabilization(3 * i + a, c) * u[c];
            // Plain assignment resets the entry from the last call; the stress terms are added to
            // it afterwards, so this order matters.
            force(4 * i + a) = s - rhoMix * weight[i] * f[a];
        }
        const double bx = b[i][0], by = b[i][1], bz = b[i][2];
        force(4 * i) += volume * (bx * sig(0) + by * sig(3) + bz * sig(5));
        force(4 * i + 1) += volume * (by * sig(1) + bx * sig(3) + bz * sig(4));
        force(4 * i + 2) += volume * (bz * sig(2) + by * sig(4) + bx * sig(5));
        // Flow driven by the body force on the fluid. The part driven by the pressure gradient
        // comes from the permeability block, which getResistingForceIncInertia multiplies by the
        // nodal velocities.
        force(4 * i + 3) = fDen * volume * (bx * perm[0] * f[0] + by * perm[1] * f[1] + bz * perm[2] * f[2]);
    }
    // inertiaLoad holds minus mass times base acceleration, so subtracting it adds that inertia to
    // the resisting force.
    force -= inertiaLoad;
    return force;
}

// Adds M a and C v to the static force. Pore pressure reaches the solid rows here, through the
// coupling block times the fourth velocity component; getResistingForce alone does not contain it.
// getResistingForce must come first because it overwrites force.
const Vector &SSPbrickUP::getResistingForceIncInertia() {
    double a[32], v[32];
    for (int n = 0; n < 8; n++) {
        const Vector &acc = nodes[n]->getTrialAccel();
        const Vector &vel = nodes[n]->getTrialVel();
        for (int d = 0; d < 4; d++) {
            a[4 * n + d] = acc(d);
            v[4 * n + d] = vel(d);
        }
    }
    getResistingForce();
    const Matrix &M = getMass();
    for (int i = 0; i < 32; i++)
        for (int j = 0; j < 32; j++)
            force(i) += M(i, j) * a[j];
    const Matrix &C = getDampMatrix();
    for (int i = 0; i < 32; i++)
        for (int j = 0; j < 32; j++)
            force(i) += C(i, j) * v[j];
    return force;
}

Response *SSPbrickUP::setResponse(const char **argv, int argc, TVL_Stream &output) {
    return material->setResponse(argv, argc, output);
}

int SSPbrickUP::getResponse(int responseID, Information &eleInfo) {
    return material->getResponse(responseID, eleInfo);
}

int SSPbrickUP::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc < 1)
        return -1;
    static const char *const own[5] = {"materialState", "pressure", "xPerm", "yPerm", "zPerm"};
    static const int ids[5] = {5, 2, 3, 4, 6};
    // Exact names are tried before the substring test below, since "materialState" also contains
    // "material" and would be caught there.
    for (int i = 0; i < 5; i++)
        if (std::strcmp(argv[0], own[i]) == 0)
            return param.addTarget(ids[i], this);
    if (std::strstr(argv[0], "material") != nullptr) {
        if (argc < 3)
            return -1;
        const int k = std::atoi(argv[1]);
        // Point numbers 1 to 4 are accepted, but each leads to the same single material.
        if (k < 1 || k > 4)
            return -1;
        return material->setParameter(argv + 2, argc - 2, param);
    }
    return material->setParameter(argv, argc, param);
}

int SSPbrickUP::updateParameter(int parameterID, Information &info) {
    switch (parameterID) {
    case 1:
    case 5:
        return material->updateParameter(parameterID, info);
    case 2:
        // The "pressure" parameter is accepted and changes nothing in the element.
        return 0;
    case 3:
    case 4:
    case 6:
        // Ids 3, 4 and 6 map to x, y and z, that is to indices 0, 1 and 2. The flow matrices hold
        // the old value until they are rebuilt, while getResistingForce reads perm directly, so
        // both steps belong together.
        perm[parameterID == 6 ? 2 : parameterID - 3] = info.theDouble;
        formFlowMatrices();
        return 0;
    default:
        return -1;
    }
}

void SSPbrickUP::Print(TVL_Stream &s, int flag) {
    s << "SSPbrickUP, element id:  " << getTag() << "\n";
    s << "   Connected external nodes:  ";
    for (int a = 0; a < 8; a++)
        s << nodeTags(a) << " ";
}
