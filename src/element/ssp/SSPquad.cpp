/*
 * Turns the nodal displacements of a four-node plane element into one strain at its centre, hands
 * it to a single material, and builds force and stiffness from the returned stress and tangent
 * plus a constant hourglass stiffness. setDomain must run first, because it fills the determinant
 * coefficients, centre derivatives and stabilization that the later calculations read. In a step,
 * update sets the material's trial strain, and getResistingForce and getTangentStiff then read the
 * material's state. setUp and checkNodes are static and work only on their arguments, so SSPquadUP
 * uses them too.
 */
#include "element/ssp/SSPquad.h"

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
#include "element/solid/SolidElementSupport.h"
#include "material/nd/NDMaterial.h"

namespace {
// Corner positions in natural coordinates, counter-clockwise from (-1, -1). The node tags,
// coordinates and derivative arrays all use this order.
const double xiNode[4] = {-1.0, 1.0, 1.0, -1.0};
const double etaNode[4] = {-1.0, -1.0, 1.0, 1.0};
// The product xi * eta at each corner. It is orthogonal to the constant, xi and eta patterns, so
// the centre derivatives give zero strain for it and only the stabilization resists it.
const double hourglass[4] = {1.0, -1.0, 1.0, -1.0};

// the determinant coefficients of the bilinear map: det J = d0 + 3 d1 xi + 3 d2 eta
void determinantCoefficients(const double x[4][2], double &d0, double &d1, double &d2) {
    // For corners (0,0), (2,0), (1,1), (0,1) this gives d0 = 3/8, d1 = 0 and d2 = -1/24. The area
    // is 4 d0 = 1.5, and det J runs from 0.5 on the bottom edge to 0.25 on the top edge.
    d0 = ((x[3][1] - x[1][1]) * (x[2][0] - x[0][0]) + (x[1][0] - x[3][0]) * (x[2][1] - x[0][1])) * 0.125;
    d1 = ((x[2][0] - x[3][0]) * (x[0][1] - x[1][1]) + (x[2][1] - x[3][1]) * (x[1][0] - x[0][0])) / 24.0;
    d2 = ((x[2][1] - x[1][1]) * (x[0][0] - x[3][0]) + (x[2][0] - x[1][0]) * (x[3][1] - x[0][1])) / 24.0;
}
}  // namespace

SSPquad::SSPquad(int tag, int nd1, int nd2, int nd3, int nd4, NDMaterial &m, const char *type, double t, double b1,
                 double b2)
    : Element(tag, 18), material(nullptr), nodeTags(4), nodes{nullptr, nullptr, nullptr, nullptr}, thickness(t),
      bodyForce{b1, b2}, appliedBodyForce{0.0, 0.0}, useAppliedBodyForce(0), xy{}, detJ0(0.0), detJ1(0.0),
      detJ2(0.0), Bx{}, By{}, stabilization(8, 8), tangent(8, 8), mass(8, 8), force(8), inertiaLoad(8) {
    nodeTags(0) = nd1;
    nodeTags(1) = nd2;
    nodeTags(2) = nd3;
    nodeTags(3) = nd4;
    // After a refusal material stays null, which is what hasMaterials() reports; the other methods
    // need a material.
    if (std::strcmp(type, "PlaneStrain") != 0 && std::strcmp(type, "PlaneStress") != 0) {
        errorStream << "SSPquad::SSPquad - improper material type: " << type << "for SSPquad\n";
        return;
    }
    // The argument serves as a prototype. The element owns the copy and deletes it in the
    // destructor.
    material = m.getCopy(type);
    if (material == nullptr)
        errorStream << "SSPquad::SSPquad - failed to get copy of material model\n";
}

SSPquad::SSPquad()
    : Element(0, 18), material(nullptr), nodeTags(4), nodes{nullptr, nullptr, nullptr, nullptr}, thickness(0.0),
      bodyForce{0.0, 0.0}, appliedBodyForce{0.0, 0.0}, useAppliedBodyForce(0), xy{}, detJ0(0.0), detJ1(0.0),
      detJ2(0.0), Bx{}, By{}, stabilization(8, 8), tangent(8, 8), mass(8, 8), force(8), inertiaLoad(8) {}

SSPquad::~SSPquad() { delete material; }

int SSPquad::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(10);
    data(0) = getTag();
    data(1) = thickness;
    data(2) = bodyForce[0];
    data(3) = bodyForce[1];
    // Slots 0 to 3 are filled here. The 4 tells the helper where the element's own values end;
    // recvSelf reads the Rayleigh factors back from slots 6 to 9.
    return sendSingleMaterialRecord(*this, "SSPquad", material, data, 4, nodeTags, commitTag, theChannel);
}

int SSPquad::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(10);
    const int res = recvSingleMaterialRecord(
        *this, "SSPquad", material, 3, data, 4, nodeTags, commitTag, theChannel, theBroker,
        {{1, nullptr, "thickness", RecordChecks::positive}, {2, nullptr, "b1"}, {3, nullptr, "b2"}});
    // On failure the thickness, body force and damping factors keep their previous values.
    // Geometry and stabilization are not in the record, so setDomain has to rebuild them after a
    // receive.
    if (res < 0)
        return res;
    thickness = data(1);
    bodyForce[0] = data(2);
    bodyForce[1] = data(3);
    setDampingFactorsFromRecord(data(6), data(7), data(8), data(9));
    return 0;
}

int SSPquad::checkNodes(Domain &domain, const ID &tags, int ndf, const char *className, int tag, double xy[4][2]) {
    for (int a = 0; a < 4; a++) {
        Node *n = domain.getNode(tags(a));
        // Returns before the remaining nodes are read, so xy is only partly filled when the result
        // is 1.
        if (n == nullptr)
            return 1;
        if (n->getDofCount() != ndf || n->getCoordinates().Size() != 2) {
            errorStream << className << "::setDomain - node " << tags(a) << " has " << n->getDofCount()
                        << " DOFs, needs " << ndf << "\n";
            return -1;
        }
        xy[a][0] = n->getCoordinates()(0);
        xy[a][1] = n->getCoordinates()(1);
    }
    if (!hasPositiveJacobian(xy)) {
        errorStream << "WARNING " << className << ": Determinant<=0 in tag " << tag << "\n";
        return -1;
    }
    return 0;
}

// det J is linear in xi and eta, so its smallest value lies at a corner and positive corners mean
// a positive determinant throughout. The comparisons are also false for NaN coordinates, which are
// therefore refused.
bool SSPquad::hasPositiveJacobian(const double xy[4][2]) {
    double d0, d1, d2;
    determinantCoefficients(xy, d0, d1, d2);
    bool positive = d0 > 0.0;
    for (int I = 0; I < 4; I++)
        positive = positive && d0 + 3.0 * d1 * xiNode[I] + 3.0 * d2 * etaNode[I] > 0.0;
    return positive;
}

int SSPquad::checkSetDomain(Domain *theDomain) {
    double x[4][2];
    const int r = checkNodes(*theDomain, nodeTags, 2, "SSPquad", getTag(), x);
    // Only a negative result refuses the element; the 1 for a missing node becomes 0. The
    // coordinates in x are discarded, and setDomain reads them again.
    return r < 0 ? -1 : 0;
}

bool SSPquad::tangentUnchangedSinceCommittedStiffness() {
    return material != nullptr && committedTangent.unchanged(&material, 1);
}

void SSPquad::setDomain(Domain *theDomain) {
    // Geometry and stabilization are about to change, so a comparison with the tangent recorded
    // earlier would no longer tell whether the element stiffness is the same.
    committedTangent.forget();
    if (theDomain == nullptr) {
        for (Node *&n : nodes)
            n = nullptr;
        return;
    }
    for (int a = 0; a < 4; a++) {
        nodes[a] = theDomain->getNode(nodeTags(a));
        // Leaves before the base class call at the end, so neither the set-up nor the attachment
        // to the Domain takes place.
        if (nodes[a] == nullptr || nodes[a]->getDofCount() != 2)
            return;
    }
    for (int a = 0; a < 4; a++) {
        const Vector &c = nodes[a]->getCoordinates();
        xy[a][0] = c(0);
        xy[a][1] = c(1);
    }
    double d[3];
    // The stabilization uses the initial tangent and is not updated as the material yields; only
    // the centre-point part of the stiffness follows the current tangent.
    setUp(xy, thickness, material->getInitialTangent(), d, Bx, By, stabilization);
    detJ0 = d[0];
    detJ1 = d[1];
    detJ2 = d[2];
    DomainComponent::setDomain(theDomain);
}

// The integral of N_I det J over the natural square. The integral of N_I xi is xi_I / 3, which
// cancels the factor 3 in det J. For the trapezoid with d0 = 3/8 and d2 = -1/24, each bottom node
// gets 10/24 and each top node 8/24, together the area 1.5.
double SSPquad::nodalShare(int I) const { return detJ0 + detJ1 * xiNode[I] + detJ2 * etaNode[I]; }

void SSPquad::setUp(const double xy[4][2], double thickness, const Matrix &C, double detJ[3], double Bx[4],
                    double By[4], Matrix &stabilization) {
    determinantCoefficients(xy, detJ[0], detJ[1], detJ[2]);
    const double detJ0 = detJ[0];
    // centre Jacobian J = [[dx/dxi, dx/deta], [dy/dxi, dy/deta]] and its inverse Q
    double J00 = 0.0, J01 = 0.0, J10 = 0.0, J11 = 0.0;
    for (int I = 0; I < 4; I++) {
        J00 += 0.25 * xiNode[I] * xy[I][0];
        J01 += 0.25 * etaNode[I] * xy[I][0];
        J10 += 0.25 * xiNode[I] * xy[I][1];
        J11 += 0.25 * etaNode[I] * xy[I][1];
    }
    const double det = J00 * J11 - J01 * J10;
    // Q holds the derivatives of xi (first row) and eta (second row) with respect to x and y. The
    // division needs det nonzero, which the creation check ensures by requiring a positive centre
    // determinant.
    const double Q00 = J11 / det, Q01 = -J01 / det, Q10 = -J10 / det, Q11 = J00 / det;
    double hx = 0.0, hy = 0.0;
    for (int I = 0; I < 4; I++) {
        const double a = 0.25 * xiNode[I], b = 0.25 * etaNode[I];
        Bx[I] = a * Q00 + b * Q10;
        By[I] = a * Q01 + b * Q11;
        hx += hourglass[I] * xy[I][0];
        hy += hourglass[I] * xy[I][1];
    }
    // Removing the hx and hy terms makes gamma orthogonal to constant and linear displacement
    // fields, even on distorted shapes. Rigid translation and uniform strain therefore cause no
    // hourglass force.
    double gamma[4];
    for (int I = 0; I < 4; I++)
        gamma[I] = 0.25 * (hourglass[I] - hx * Bx[I] - hy * By[I]);
    // unit directions of the natural axes
    double a1[2] = {J00, J10}, a2[2] = {J01, J11};
    for (double *v : {a1, a2}) {
        const double n = std::sqrt(v[0] * v[0] + v[1] * v[1]);
        if (n > 0.0) {
            v[0] /= n;
            v[1] /= n;
        }
    }
    // On a unit square with t = 1, detJ0 = 1/4, so f = 1/3, H00 = H11 = 1/3 and H01 = 0. With Q00
    // = Q11 = 2 this gives K[0][0] = K[1][1] = s/3, and as gamma is +-1/4, each diagonal
    // stabilization entry is s/48.
    const double f = 4.0 / 3.0 * thickness * detJ0;
    const double H00 = f * (a1[0] * a1[0] + a2[0] * a2[0]);
    const double H01 = f * (a1[0] * a1[1] + a2[0] * a2[1]);
    const double H11 = f * (a1[1] * a1[1] + a2[1] * a2[1]);
    const double s = C(0, 0) + C(1, 1) - C(0, 1) - C(1, 0);
    double K[2][2];
    K[0][0] = 0.25 * s * (H00 * Q10 * Q10 + H01 * Q00 * Q10 + H11 * Q00 * Q00);
    K[1][1] = 0.25 * s * (H00 * Q11 * Q11 + H01 * Q01 * Q11 + H11 * Q01 * Q01);
    K[0][1] = K[1][0] = -0.25 * s * (H00 * Q11 * Q10 + H01 * (Q01 * Q10 + Q11 * Q00) + H11 * Q01 * Q00);
    // An outer product of gamma with itself, so the 8 x 8 matrix has rank two at most: one
    // hourglass mode for each displacement direction.
    for (int I = 0; I < 4; I++)
        for (int Jn = 0; Jn < 4; Jn++)
            for (int a = 0; a < 2; a++)
                for (int b = 0; b < 2; b++)
                    stabilization(2 * I + a, 2 * Jn + b) = gamma[I] * gamma[Jn] * K[a][b];
}

int SSPquad::commitState() {
    int result = Element::commitState();
    if (result != 0)
        errorStream << "SSPquad::commitState() - failed in base class\n";
    return material->commitState();
}

int SSPquad::revertToLastCommit() { return material->revertToLastCommit(); }

int SSPquad::revertToStart() { return material->revertToStart(); }

// Forms the centre strain from the trial displacements; eps(2) is the engineering shear du/dy +
// dv/dx, not half of it. Stress and tangent read later belong to this strain.
int SSPquad::update() {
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

const Matrix &SSPquad::getTangentStiff() {
    // Starting from the stabilization overwrites the previous result. The loops then add B^T C B
    // times the volume 4 detJ0 t, with rc holding one row of B^T C.
    tangent = stabilization;
    const Matrix &C = material->getTangent();
    const double v = 4.0 * detJ0 * thickness;
    for (int I = 0; I < 4; I++) {
        // rows of B^T for node I: (Bx, 0, By) and (0, By, Bx)
        const double r[2][3] = {{Bx[I], 0.0, By[I]}, {0.0, By[I], Bx[I]}};
        for (int a = 0; a < 2; a++) {
            double rc[3];
            for (int j = 0; j < 3; j++)
                rc[j] = v * (r[a][0] * C(0, j) + r[a][1] * C(1, j) + r[a][2] * C(2, j));
            for (int Jn = 0; Jn < 4; Jn++) {
                tangent(2 * I + a, 2 * Jn) += rc[0] * Bx[Jn] + rc[2] * By[Jn];
                tangent(2 * I + a, 2 * Jn + 1) += rc[1] * By[Jn] + rc[2] * Bx[Jn];
            }
        }
    }
    return tangent;
}

const Matrix &SSPquad::getInitialStiff() { return getTangentStiff(); }

const Matrix &SSPquad::getMass() {
    mass.Zero();
    const double rho = material->getRho();
    // The zero matrix is returned as it stands for a massless material.
    if (rho == 0.0)
        return mass;
    for (int I = 0; I < 4; I++) {
        const double m = rho * thickness * nodalShare(I);
        mass(2 * I, 2 * I) = m;
        mass(2 * I + 1, 2 * I + 1) = m;
    }
    return mass;
}

// Dropping the flag puts the constant body force back in effect, at full value, until a load of
// type 10 arrives.
void SSPquad::clearLoads() {
    useAppliedBodyForce = 0;
    appliedBodyForce[0] = appliedBodyForce[1] = 0.0;
    inertiaLoad.Zero();
}

int SSPquad::addLoad(ElementalLoad *theLoad, double loadFactor) {
    int type;
    theLoad->getData(type);
    // Loads of this type scale the element's own body force and add up. With b2 = -10 and factors
    // 0.5 and 0.25 the applied value is -7.5, which replaces the constant -10 rather than adding
    // to it.
    if (type == 10) {
        useAppliedBodyForce = 1;
        appliedBodyForce[0] += loadFactor * bodyForce[0];
        appliedBodyForce[1] += loadFactor * bodyForce[1];
        return 0;
    }
    errorStream << "SSPquad::addLoad - load type unknown for ele with tag: " << getTag() << "\n";
    return -1;
}

int SSPquad::addInertiaLoadToUnbalance(const Vector &accel) {
    if (material->getRho() == 0.0)
        return 0;
    // All nodes are read before inertiaLoad changes, so a size mismatch leaves the accumulated
    // load untouched.
    double r[8];
    for (int I = 0; I < 4; I++) {
        const Vector &Ra = nodes[I]->getRV(accel);
        if (Ra.Size() != 2) {
            errorStream << "SSPquad::addInertiaLoadToUnbalance matrix and vector sizes are incompatable\n";
            return -1;
        }
        r[2 * I] = Ra(0);
        r[2 * I + 1] = Ra(1);
    }
    const Matrix &M = getMass();
    // The mass is lumped, so its diagonal is enough. The minus sign here and the subtraction in
    // getResistingForce together add M r to the resisting force.
    for (int i = 0; i < 8; i++)
        inertiaLoad(i) -= M(i, i) * r[i];
    return 0;
}

const Vector &SSPquad::getResistingForce() {
    double u[8];
    for (int I = 0; I < 4; I++) {
        const Vector &d = nodes[I]->getTrialDisp();
        u[2 * I] = d(0);
        u[2 * I + 1] = d(1);
    }
    const Vector &sigma = material->getStress();
    const double v = 4.0 * detJ0 * thickness;
    const double *b = useAppliedBodyForce == 1 ? appliedBodyForce : bodyForce;
    // Assigns every entry of force, so nothing remains from an earlier call; the stress and body
    // force terms are added afterwards.
    for (int i = 0; i < 8; i++) {
        double s = 0.0;
        for (int j = 0; j < 8; j++)
            s += stabilization(i, j) * u[j];
        force(i) = s;
    }
    for (int I = 0; I < 4; I++) {
        const double share = nodalShare(I) * thickness;
        // Stress acts through the whole volume v, while the body force is split by nodal share. b
        // is a force per unit volume here, so no density appears.
        force(2 * I) += v * (Bx[I] * sigma(0) + By[I] * sigma(2)) - share * b[0];
        force(2 * I + 1) += v * (By[I] * sigma(1) + Bx[I] * sigma(2)) - share * b[1];
    }
    force -= inertiaLoad;
    return force;
}

const Vector &SSPquad::getResistingForceIncInertia() {
    const double rho = material->getRho();
    // Must come before the additions below, because it rewrites force from scratch.
    getResistingForce();
    if (rho != 0.0) {
        const Matrix &M = getMass();
        for (int I = 0; I < 4; I++) {
            const Vector &a = nodes[I]->getTrialAccel();
            force(2 * I) += M(2 * I, 2 * I) * a(0);
            force(2 * I + 1) += M(2 * I + 1, 2 * I + 1) * a(1);
        }
        // alphaM counts only in this branch: without density the mass is zero and
        // mass-proportional damping vanishes.
        if (alphaM != 0.0 || betaK != 0.0 || betaK0 != 0.0 || betaKc != 0.0)
            force += getDampingForces();
    } else if (betaK != 0.0 || betaK0 != 0.0 || betaKc != 0.0) {
        force += getDampingForces();
    }
    return force;
}

Response *SSPquad::setResponse(const char **argv, int argc, TVL_Stream &output) {
    return material->setResponse(argv, argc, output);
}

int SSPquad::getResponse(int responseID, Information &eleInfo) { return material->getResponse(responseID, eleInfo); }

int SSPquad::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc < 1)
        return -1;
    // Tested before the substring search below, because "materialState" also contains "material"
    // and would be taken for the numbered form.
    if (std::strcmp(argv[0], "materialState") == 0)
        return param.addTarget(5, this);
    if (std::strcmp(argv[0], "pressure") == 0)
        return param.addTarget(2, this);
    // "material k ..." with any k of the four corners reaches the one centre material
    if (std::strstr(argv[0], "material") != nullptr) {
        if (argc < 3)
            return -1;
        // atoi gives 0 for text that is not a number, which the range check rejects. For "material
        // 3 E" the material receives just "E".
        const int k = std::atoi(argv[1]);
        if (k < 1 || k > 4)
            return -1;
        return material->setParameter(argv + 2, argc - 2, param);
    }
    return material->setParameter(argv, argc, param);
}

// Ids 1 and 5 go on to the material under the same number. Id 2 is accepted without changing
// anything, and other ids return -1.
int SSPquad::updateParameter(int parameterID, Information &info) {
    if (parameterID == 1 || parameterID == 5)
        return material->updateParameter(parameterID, info);
    if (parameterID == 2)
        return 0;
    return -1;
}

void SSPquad::Print(TVL_Stream &s, int flag) {
    s << "SSPquad, element id:  " << getTag() << "\n";
    s << "   Connected external nodes:  ";
    for (int a = 0; a < 4; a++)
        s << nodeTags(a) << " ";
}
