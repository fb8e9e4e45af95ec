/*
 * Couples the one-point solid of SSPquad with a pore pressure at each corner, using three DOFs per
 * node: two displacements and one whose velocity is the pressure. The stiffness therefore holds
 * the solid part alone, the damping matrix carries pressure coupling and flow, and the mass matrix
 * carries fluid storage and pressure stabilization. setDomain prepares the geometry,
 * stabilization, Laplacian and permeability that the matrices use, and update then drives the
 * material. The full balance, pressures included, appears only in getResistingForceIncInertia.
 */
#include "element/ssp/SSPquadUP.h"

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
#include "element/solid/FourNodeQuadKernel.h"
#include "element/ssp/SSPquad.h"
#include "material/nd/NDMaterial.h"

namespace {
// These must list the corners in the same order as SSPquad, because detJ, Bx and By come from its
// setUp and are combined with these signs in nodalShare.
const double xiNode[4] = {-1.0, 1.0, 1.0, -1.0};
const double etaNode[4] = {-1.0, -1.0, 1.0, 1.0};
}  // namespace

SSPquadUP::SSPquadUP(int tag, int nd1, int nd2, int nd3, int nd4, NDMaterial &m, double t, double bulk, double den,
                     double perm1, double perm2, double e, double a, double b1, double b2)
    : Element(tag, 19), material(nullptr), nodeTags(4), nodes{nullptr, nullptr, nullptr, nullptr}, thickness(t),
      fBulk(bulk), fDen(den), k1(perm1), k2(perm2), porosity(e / (1.0 + e)), alpha(a), bodyForce{b1, b2},
      appliedBodyForce{0.0, 0.0}, useAppliedBodyForce(0), xy{}, detJ{0.0, 0.0, 0.0}, Bx{}, By{}, laplacian{},
      permeability{}, stabilization(8, 8), solidStiffness(8, 8), tangent(12, 12), damping(12, 12), mass(12, 12),
      force(12), inertiaLoad(12) {
    nodeTags(0) = nd1;
    nodeTags(1) = nd2;
    nodeTags(2) = nd3;
    nodeTags(3) = nd4;
    // The element owns this copy and deletes it in the destructor. A null copy leaves the element
    // without a material, which its other methods need.
    material = m.getCopy("PlaneStrain");
    if (material == nullptr)
        errorStream << "SSPquadUP::SSPquadUP - failed to get copy of material model\n";
}

SSPquadUP::SSPquadUP()
    : Element(0, 19), material(nullptr), nodeTags(4), nodes{nullptr, nullptr, nullptr, nullptr}, thickness(0.0),
      fBulk(0.0), fDen(0.0), k1(0.0), k2(0.0), porosity(0.0), alpha(0.0), bodyForce{0.0, 0.0},
      appliedBodyForce{0.0, 0.0}, useAppliedBodyForce(0), xy{}, detJ{0.0, 0.0, 0.0}, Bx{}, By{}, laplacian{},
      permeability{}, stabilization(8, 8), solidStiffness(8, 8), tangent(12, 12), damping(12, 12), mass(12, 12),
      force(12), inertiaLoad(12) {}

SSPquadUP::~SSPquadUP() { delete material; }

int SSPquadUP::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(16);
    data(0) = getTag();
    data(1) = thickness;
    data(2) = fBulk;
    data(3) = fDen;
    data(4) = k1;
    data(5) = k2;
    // The porosity itself travels, so recvSelf must not convert it from a void ratio again.
    data(6) = porosity;
    data(7) = bodyForce[0];
    data(8) = bodyForce[1];
    // alpha sits apart from the other element values because slots 9 and 10, from the offset
    // passed to the helper, lie between them. The Rayleigh factors are read back from slots 12 to
    // 15.
    data(11) = alpha;
    return sendSingleMaterialRecord(*this, "SSPquadUP", material, data, 9, nodeTags, commitTag, theChannel);
}

int SSPquadUP::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(16);
    const int res =
        recvSingleMaterialRecord(*this, "SSPquadUP", material, 3, data, 9, nodeTags, commitTag, theChannel, theBroker,
                                 {{1, nullptr, "thickness", RecordChecks::positive},
                                  {2, nullptr, "fBulk", RecordChecks::positive},
                                  {3, nullptr, "fDen", RecordChecks::nonNegative},
                                  {4, nullptr, "k1", RecordChecks::nonNegative},
                                  {5, nullptr, "k2", RecordChecks::nonNegative},
                                  {6, nullptr, "porosity", {0.0, 1.0, false, true}},
                                  {7, nullptr, "b1"},
                                  {8, nullptr, "b2"},
                                  {11, nullptr, "alpha", RecordChecks::nonNegative}});
    // On failure the element's own parameters below stay as they were.
    if (res < 0)
        return res;
    thickness = data(1);
    fBulk = data(2);
    fDen = data(3);
    k1 = data(4);
    k2 = data(5);
    porosity = data(6);
    bodyForce[0] = data(7);
    bodyForce[1] = data(8);
    alpha = data(11);
    // The geometry, stabilization, Laplacian and permeability matrices are not in the record;
    // setDomain computes them from the received values.
    setDampingFactorsFromRecord(data(12), data(13), data(14), data(15));
    return 0;
}

// The third DOF carries the pressure, hence 3 per node. A missing node is not refused here, since
// only a negative result counts.
int SSPquadUP::checkSetDomain(Domain *theDomain) {
    double x[4][2];
    return SSPquad::checkNodes(*theDomain, nodeTags, 3, "SSPquadUP", getTag(), x) < 0 ? -1 : 0;
}

bool SSPquadUP::tangentUnchangedSinceCommittedStiffness() {
    return material != nullptr && committedTangent.unchanged(&material, 1);
}

void SSPquadUP::setDomain(Domain *theDomain) {
    // The recorded tangent is dropped because the stiffness also depends on the geometry and
    // stabilization, which may change below.
    committedTangent.forget();
    if (theDomain == nullptr) {
        for (Node *&n : nodes)
            n = nullptr;
        return;
    }
    for (int a = 0; a < 4; a++) {
        nodes[a] = theDomain->getNode(nodeTags(a));
        // Returns before anything is computed and before the base class attaches the element.
        if (nodes[a] == nullptr || nodes[a]->getDofCount() != 3)
            return;
    }
    for (int a = 0; a < 4; a++) {
        const Vector &c = nodes[a]->getCoordinates();
        xy[a][0] = c(0);
        xy[a][1] = c(1);
    }
    // Fixes the hourglass stiffness from the initial tangent; later changes of the material
    // tangent do not alter it.
    SSPquad::setUp(xy, thickness, material->getInitialTangent(), detJ, Bx, By, stabilization);
    // the pressure Laplacian with the 2x2 rule
    double shape[3][4];
    // The sums below accumulate, so values from an earlier setDomain have to be cleared.
    for (auto &row : laplacian)
        for (double &v : row)
            v = 0.0;
    // Four points are needed here. At the centre the alternating pressure pattern (1, -1, 1, -1)
    // has zero gradient, so a one-point Laplacian would not see it and could not stabilize it.
    for (int i = 0; i < 4; i++) {
        const double *g = FourNodeQuadKernel::gaussPoint[i];
        const double dV = FourNodeQuadKernel::evaluateShape(g[0], g[1], xy, shape) * thickness;
        for (int I = 0; I < 4; I++)
            for (int J = 0; J < 4; J++)
                laplacian[I][J] += dV * (shape[0][I] * shape[0][J] + shape[1][I] * shape[1][J]);
    }
    // Has to follow setUp, whose detJ, Bx and By it reads.
    formPermeability();
    DomainComponent::setDomain(theDomain);
}

// Integrates the flow matrix with the centre gradients alone. The result is stored, so a change of
// k1 or k2 must be followed by another call, as updateParameter does.
void SSPquadUP::formPermeability() {
    const double v = 4.0 * detJ[0] * thickness;
    for (int I = 0; I < 4; I++)
        for (int J = 0; J < 4; J++)
            permeability[I][J] = v * (k1 * Bx[I] * Bx[J] + k2 * By[I] * By[J]);
}

// rho is weighted by the solid fraction: with porosity 0.375, rho = 2.6 and fDen = 1 the mixture
// has 0.625 * 2.6 + 0.375 = 2. A zero rho switches off the fluid's share as well, and with it both
// mass and weight.
double SSPquadUP::mixtureDensity() const {
    const double rho = material->getRho();
    return rho == 0.0 ? 0.0 : (1.0 - porosity) * rho + porosity * fDen;
}

// As in SSPquad, the integral of N_I det J. The four shares add up to the area 4 detJ[0].
double SSPquadUP::nodalShare(int I) const { return detJ[0] + detJ[1] * xiNode[I] + detJ[2] * etaNode[I]; }

int SSPquadUP::commitState() {
    int result = Element::commitState();
    if (result != 0)
        errorStream << "SSPquadUP::commitState() - failed in base class\n";
    return material->commitState();
}

int SSPquadUP::revertToLastCommit() { return material->revertToLastCommit(); }

int SSPquadUP::revertToStart() { return material->revertToStart(); }

// Only the two displacement DOFs enter the strain; the third is skipped, so the material receives
// no pore pressure and its stress is the effective stress.
int SSPquadUP::update() {
    static Vector eps(3);
    eps.Zero();
    for (int I = 0; I < 4; I++) {
        const Vector &d = nodes[I]->getTrialDisp();
        eps(0) += Bx[I] * d(0);
        eps(1) += By[I] * d(1);
        eps(2) += By[I] * d(0) + Bx[I] * d(1);
    }
    return material->setTrialStrain(eps);
}

// Builds the solid part in compact 8 x 8 numbering, two entries per node. getTangentStiff and
// getDampMatrix spread it into the 12 x 12 numbering.
void SSPquadUP::formSolidStiffness() {
    solidStiffness = stabilization;
    const Matrix &C = material->getTangent();
    const double v = 4.0 * detJ[0] * thickness;
    for (int I = 0; I < 4; I++) {
        const double r[2][3] = {{Bx[I], 0.0, By[I]}, {0.0, By[I], Bx[I]}};
        for (int a = 0; a < 2; a++) {
            double rc[3];
            for (int j = 0; j < 3; j++)
                rc[j] = v * (r[a][0] * C(0, j) + r[a][1] * C(1, j) + r[a][2] * C(2, j));
            for (int J = 0; J < 4; J++) {
                solidStiffness(2 * I + a, 2 * J) += rc[0] * Bx[J] + rc[2] * By[J];
                solidStiffness(2 * I + a, 2 * J + 1) += rc[1] * By[J] + rc[2] * Bx[J];
            }
        }
    }
}

// The rows and columns of the pressure DOFs stay zero, because pressure acts through velocity and
// acceleration and not through displacement.
const Matrix &SSPquadUP::getTangentStiff() {
    formSolidStiffness();
    tangent.Zero();
    for (int I = 0; I < 4; I++)
        for (int J = 0; J < 4; J++)
            for (int a = 0; a < 2; a++)
                for (int b = 0; b < 2; b++)
                    tangent(3 * I + a, 3 * J + b) = solidStiffness(2 * I + a, 2 * J + b);
    return tangent;
}

const Matrix &SSPquadUP::getInitialStiff() { return getTangentStiff(); }

const Matrix &SSPquadUP::getDampMatrix() {
    damping.Zero();
    // The three stiffness factors are summed and applied to one matrix, the current solid
    // stiffness. Rayleigh damping is confined to the displacement DOFs.
    const double betaSum = betaK + betaK0 + betaKc;
    if (betaSum != 0.0 || alphaM != 0.0) {
        formSolidStiffness();
        const double rhoMix = mixtureDensity();
        for (int I = 0; I < 4; I++)
            for (int J = 0; J < 4; J++)
                for (int a = 0; a < 2; a++)
                    for (int b = 0; b < 2; b++) {
                        double c = betaSum * solidStiffness(2 * I + a, 2 * J + b);
                        // The mixture mass is lumped, so the alphaM term goes only on the diagonal
                        // of the solid block.
                        if (I == J && a == b)
                            c += alphaM * rhoMix * thickness * nodalShare(I);
                        damping(3 * I + a, 3 * J + b) = c;
                    }
    }
    // Each shape function is 1/4 at the centre, so the volume 4 detJ[0] t becomes detJ[0] t. On a
    // unit square with t = 1, q = 0.25 and Bx[0] = -0.5, which makes the coupling entry of node 0
    // equal to 0.125 for each pressure node.
    const double q = thickness * detJ[0];
    for (int I = 0; I < 4; I++)
        for (int J = 0; J < 4; J++) {
            // Writing both positions together keeps the matrix symmetric. Multiplied by the
            // velocities, the pressure columns subtract the pore pressure from the effective
            // stress in the solid rows.
            damping(3 * I, 3 * J + 2) = damping(3 * J + 2, 3 * I) = -q * Bx[I];
            damping(3 * I + 1, 3 * J + 2) = damping(3 * J + 2, 3 * I + 1) = -q * By[I];
            damping(3 * I + 2, 3 * J + 2) = -permeability[I][J];
        }
    return damping;
}

const Matrix &SSPquadUP::getMass() {
    mass.Zero();
    const double rhoMix = mixtureDensity();
    // Equals V n / (16 fBulk), since both shape functions are 1/4 at the centre; it is the same
    // for all node pairs. fBulk must not be zero.
    const double S = detJ[0] * thickness * porosity / (4.0 * fBulk);
    for (int I = 0; I < 4; I++) {
        const double m = rhoMix * thickness * nodalShare(I);
        mass(3 * I, 3 * I) = m;
        mass(3 * I + 1, 3 * I + 1) = m;
        // The acceleration of this DOF is the pressure rate. The alpha term resists the
        // alternating pressure pattern, for which the uniform S terms cancel.
        for (int J = 0; J < 4; J++)
            mass(3 * I + 2, 3 * J + 2) = -S - alpha * laplacian[I][J];
    }
    return mass;
}

void SSPquadUP::clearLoads() {
    useAppliedBodyForce = 0;
    appliedBodyForce[0] = appliedBodyForce[1] = 0.0;
    inertiaLoad.Zero();
}

int SSPquadUP::addLoad(ElementalLoad *theLoad, double loadFactor) {
    int type;
    theLoad->getData(type);
    if (type == 10) {
        // From now on the accumulated, scaled body force replaces the constant one, in the weight
        // and in the fluid flux alike.
        useAppliedBodyForce = 1;
        appliedBodyForce[0] += loadFactor * bodyForce[0];
        appliedBodyForce[1] += loadFactor * bodyForce[1];
        return 0;
    }
    errorStream << "SSPquadUP::addLoad - load type unknown for ele with tag: " << getTag() << "\n";
    return -1;
}

int SSPquadUP::addInertiaLoadToUnbalance(const Vector &accel) {
    if (material->getRho() == 0.0)
        return 0;
    double r[12];
    for (int I = 0; I < 4; I++) {
        const Vector &Ra = nodes[I]->getRV(accel);
        if (Ra.Size() != 3) {
            errorStream << "SSPquadUP::addInertiaLoadToUnbalance matrix and vector sizes are incompatable\n";
            return -1;
        }
        r[3 * I] = Ra(0);
        r[3 * I + 1] = Ra(1);
        // Ground acceleration does not drive the pressure DOF. With zeros here the diagonal
        // product below is exact, although the pressure block of the mass matrix is full.
        r[3 * I + 2] = 0.0;
    }
    const Matrix &M = getMass();
    for (int i = 0; i < 12; i++)
        inertiaLoad(i) -= M(i, i) * r[i];
    return 0;
}

// Leaves out the pore pressure, which enters through the damping matrix. What it returns is solid
// stress, hourglass force, weight, the gravity part of the flow and the inertia load.
const Vector &SSPquadUP::getResistingForce() {
    double u[8];
    for (int I = 0; I < 4; I++) {
        const Vector &d = nodes[I]->getTrialDisp();
        u[2 * I] = d(0);
        u[2 * I + 1] = d(1);
    }
    const Vector &sigma = material->getStress();
    const double v = 4.0 * detJ[0] * thickness;
    const double *b = useAppliedBodyForce == 1 ? appliedBodyForce : bodyForce;
    const double rhoMix = mixtureDensity();
    for (int I = 0; I < 4; I++) {
        for (int a = 0; a < 2; a++) {
            double s = 0.0;
            for (int j = 0; j < 8; j++)
                s += stabilization(2 * I + a, j) * u[j];
            force(3 * I + a) = s;
        }
        // Here b is an acceleration and is multiplied by the mixture density, unlike in SSPquad,
        // where it is a force per unit volume.
        const double share = nodalShare(I) * thickness * rhoMix;
        force(3 * I) += v * (Bx[I] * sigma(0) + By[I] * sigma(2)) - share * b[0];
        force(3 * I + 1) += v * (By[I] * sigma(1) + Bx[I] * sigma(2)) - share * b[1];
        // Assigned rather than added, as nothing was written to this row before. It balances the
        // -H p term of the damping matrix when the pressure gradient equals fDen b, so a
        // hydrostatic state causes no flow.
        force(3 * I + 2) = v * fDen * (k1 * Bx[I] * b[0] + k2 * By[I] * b[1]);
    }
    force -= inertiaLoad;
    return force;
}

const Vector &SSPquadUP::getResistingForceIncInertia() {
    double a[12], vel[12];
    for (int n = 0; n < 4; n++) {
        const Vector &acc = nodes[n]->getTrialAccel();
        const Vector &v = nodes[n]->getTrialVel();
        for (int d = 0; d < 3; d++) {
            a[3 * n + d] = acc(d);
            vel[3 * n + d] = v(d);
        }
    }
    // Must precede both products, because it resets force.
    getResistingForce();
    const Matrix &M = getMass();
    // Full products are needed: the pressure block of the mass is not diagonal, and the damping
    // matrix couples displacements with pressures.
    for (int i = 0; i < 12; i++)
        for (int j = 0; j < 12; j++)
            force(i) += M(i, j) * a[j];
    // Added even when all Rayleigh factors are zero, because it holds the coupling and
    // permeability. Rayleigh damping is already inside, so no separate damping force is added.
    const Matrix &C = getDampMatrix();
    for (int i = 0; i < 12; i++)
        for (int j = 0; j < 12; j++)
            force(i) += C(i, j) * vel[j];
    return force;
}

Response *SSPquadUP::setResponse(const char **argv, int argc, TVL_Stream &output) {
    return material->setResponse(argv, argc, output);
}

int SSPquadUP::getResponse(int responseID, Information &eleInfo) {
    return material->getResponse(responseID, eleInfo);
}

int SSPquadUP::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc < 1)
        return -1;
    static const char *const own[4] = {"materialState", "pressure", "hPerm", "vPerm"};
    static const int ids[4] = {5, 2, 3, 4};
    // Exact names come first, since "materialState" would otherwise match the "material" search
    // below and be read as a numbered request.
    for (int i = 0; i < 4; i++)
        if (std::strcmp(argv[0], own[i]) == 0)
            return param.addTarget(ids[i], this);
    if (std::strstr(argv[0], "material") != nullptr) {
        if (argc < 3)
            return -1;
        // Corner numbers 1 to 4 all lead to the one material, which receives the arguments after
        // the number. Text that is not a number becomes 0 and is rejected.
        const int k = std::atoi(argv[1]);
        if (k < 1 || k > 4)
            return -1;
        return material->setParameter(argv + 2, argc - 2, param);
    }
    return material->setParameter(argv, argc, param);
}

int SSPquadUP::updateParameter(int parameterID, Information &info) {
    switch (parameterID) {
    case 1:
    case 5:
        return material->updateParameter(parameterID, info);
    case 2:
        return 0;
    case 3:
        // getResistingForce reads k1 and k2 directly while getDampMatrix reads the stored matrix.
        // Re-forming it at once keeps the gravity flux and the pressure flow consistent.
        k1 = info.theDouble;
        formPermeability();
        return 0;
    case 4:
        k2 = info.theDouble;
        formPermeability();
        return 0;
    default:
        return -1;
    }
}

void SSPquadUP::Print(TVL_Stream &s, int flag) {
    s << "SSPquadUP, element id:  " << getTag() << "\n";
    s << "   Connected external nodes:  ";
    for (int a = 0; a < 4; a++)
        s << nodeTags(a) << " ";
}
