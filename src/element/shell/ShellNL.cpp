/*
 * Evaluates a nine-node shell with 54 degrees of freedom on a three by three Gauss grid, using
 * biquadratic shape functions and taking the transverse shear directly from them. setDomain
 * prepares the geometry once, as basis, point tables and mean-plane offsets, and an empty table
 * list marks an element that has none yet. From then on update passes strains to the nine
 * sections, while formForceAndTangent does the same and also gathers their resultants. Stiffness,
 * residual and mass are shared by all elements of the class, so results must be used or copied
 * before the next call.
 */
#include "element/shell/ShellNL.h"
#include "core/InputRefusal.h"

#include <cmath>
#include <cstdio>

#include "channel/Channel.h"
#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "element/PointMaterialRecords.h"
#include "element/shell/ShellKernel.h"
#include "element/solid/SolidElementSupport.h"
#include "material/section/SectionForceDeformation.h"

namespace {
// Coordinate of the three-point Gauss rule, about 0.775. The weights are products of 5/9 and 8/9,
// such as 5/9 * 8/9 = 40/81 for a side. Together they give (4 * 25 + 4 * 40 + 64) / 81 = 4, the
// area of the natural square.
const double r = std::sqrt(3.0) / std::sqrt(5.0);
const double corner = 25.0 / 81.0, side = 40.0 / 81.0, centre = 64.0 / 81.0;
}  // namespace

// The points go round the rim, corner and side in turn, and end at the centre, whereas the nodes
// list four corners, four midsides and the centre. Index i therefore means different places: point
// 1 lies at (0, -r), close to node index 4. gaussWeight must keep the order of the points.
const double ShellNL::gaussPoint[9][2] = {{-r, -r}, {0.0, -r}, {r, -r}, {r, 0.0}, {r, r},
                                          {0.0, r}, {-r, r},   {-r, 0.0}, {0.0, 0.0}};
const double ShellNL::gaussWeight[9] = {corner, side, corner, side, corner, side, corner, side, centre};

Matrix ShellNL::stiffness(54, 54);
Vector ShellNL::residual(54);
Matrix ShellNL::mass(54, 54);

ShellNL::ShellNL(int tag, const int tags[9], SectionForceDeformation &section)
    : Element(tag, 2025), nodeTags(9), drillStiffness(0.0), appliedLoad(nullptr), initialStiffness(nullptr) {
    for (int n = 0; n < 9; n++) {
        nodeTags(n) = tags[n];
        nodes[n] = nullptr;
        sections[n] = section.getCopy();
        if (sections[n] == nullptr)
            errorStream << "ShellNL::constructor - failed to get a material of type: ShellSection\n";
        localCoords[0][n] = localCoords[1][n] = 0.0;
    }
    for (int i = 0; i < 3; i++)
        e1[i] = e2[i] = e3[i] = 0.0;
    for (double &z : offsets)
        z = 0.0;
}

ShellNL::ShellNL()
    : Element(0, 2025), nodeTags(9), drillStiffness(0.0), appliedLoad(nullptr), initialStiffness(nullptr) {
    for (int n = 0; n < 9; n++) {
        nodes[n] = nullptr;
        sections[n] = nullptr;
        localCoords[0][n] = localCoords[1][n] = 0.0;
    }
    for (int i = 0; i < 3; i++)
        e1[i] = e2[i] = e3[i] = 0.0;
    for (double &z : offsets)
        z = 0.0;
}

// Sections, load vector and cached stiffness belong to the element. The nodes come from the domain
// and are not deleted here.
ShellNL::~ShellNL() {
    for (SectionForceDeformation *s : sections)
        delete s;
    delete appliedLoad;
    delete initialStiffness;
}

// Order 8 is required because the strain vector and the rows of B have eight entries, and the
// force loop reads eight resultants.
bool ShellNL::hasSections() const {
    for (SectionForceDeformation *s : sections)
        if (s == nullptr || s->getOrder() != 8)
            return false;
    return true;
}

bool ShellNL::formReferenceBasis(Node *const which[9]) {
    double P[9][3];
    for (int n = 0; n < 9; n++) {
        if (which[n] == nullptr)
            return false;
        const Vector &x = which[n]->getCoordinates();
        for (int c = 0; c < 3; c++)
            P[n][c] = x(c);
    }
    if (!ShellKernel::formBasis(P, e1, e2, e3))
        return false;
    for (int n = 0; n < 9; n++) {
        localCoords[0][n] = P[n][0] * e1[0] + P[n][1] * e1[1] + P[n][2] * e1[2];
        localCoords[1][n] = P[n][0] * e2[0] + P[n][1] * e2[1] + P[n][2] * e2[2];
    }
    return true;
}

int ShellNL::checkSetDomain(Domain *theDomain) {
    int bad = -1;
    Node *found[9];
    switch (checkSolidNodes(*theDomain, nodeTags, 6, 3, found, bad)) {
    case SolidNodeCheck::MissingNode:
        return 0;
    case SolidNodeCheck::WrongDofCount:
    case SolidNodeCheck::WrongCoordinateCount:
        reportSolidNodeMismatch("ShellNL", getTag(), nodeTags(bad), 6, 3);
        return -1;
    case SolidNodeCheck::Ok:
        break;
    }
    if (!formReferenceBasis(found)) {
        errorStream << "WARNING ShellNL element: " << getTag()
                    << " - the corners span no quadrilateral (a zero or a parallel midline: collinear or crossed nodes)\n";
        return -1;
    }
    // shapeAt reads localCoords, so this loop has to follow formReferenceBasis.
    for (int i = 0; i < 9; i++) {
        PointShape p;
        shapeAt(gaussPoint[i][0], gaussPoint[i][1], p);
        if (!(p.detJ > 0.0)) {
            char where[32];
            std::snprintf(where, sizeof(where), "Gauss point %d", i + 1);
            reportNonPositiveJacobian("ShellNL", getTag(), where, p.detJ);
            return -1;
        }
    }
    return 0;
}

void ShellNL::setDomain(Domain *theDomain) {
    if (theDomain == nullptr) {
        for (Node *&n : nodes)
            n = nullptr;
        return;
    }
    // Attaches all nine nodes or none: one missing node clears the whole array and returns before
    // the tables are touched.
    for (int n = 0; n < 9; n++) {
        nodes[n] = theDomain->getNode(nodeTags(n));
        if (nodes[n] == nullptr) {
            InputRefusal::missing("ShellNL", getTag(), "node", nodeTags(n));
            for (Node *&m : nodes)
                m = nullptr;
            return;
        }
    }
    if (!drillFromRecord)
        drillStiffness = ShellKernel::drillingStiffness(*sections[0]);
    formReferenceBasis(nodes);
    tables.resize(9);
    for (int i = 0; i < 9; i++)
        formTable(i, tables[i]);
    formOffsets();
    DomainComponent::setDomain(theDomain);
}

int ShellNL::commitState() {
    // A failure in the base class is reported and kept in the result, but the sections are still
    // committed, so none is skipped.
    int result = Element::commitState();
    if (result != 0)
        errorStream << "ShellNL::commitState () - failed in base class";
    for (SectionForceDeformation *s : sections)
        result += s->commitState();
    return result;
}

// Only the sections are rolled back; the basis, tables and offsets depend on coordinates alone and
// need no restoring.
int ShellNL::revertToLastCommit() {
    int result = 0;
    for (SectionForceDeformation *s : sections)
        result += s->revertToLastCommit();
    return result;
}

int ShellNL::revertToStart() {
    int result = 0;
    for (SectionForceDeformation *s : sections)
        result += s->revertToStart();
    return result;
}

// Biquadratic Lagrange functions built hierarchically: the centre bubble, the midside functions
// corrected by it, the bilinear corners corrected by both.
void ShellNL::shapeAt(double s, double t, PointShape &p) const {
    // a and c fall to zero on the edges t = 1 and t = -1, b and d on s = 1 and s = -1, while P and
    // Q vanish on both edges of their direction. Products of these give functions that are zero on
    // the right edges from the start.
    const double a = 0.5 * (1.0 - t), b = 0.5 * (1.0 - s), c = 0.5 * (1.0 + t), d = 0.5 * (1.0 + s);
    const double P = 1.0 - t * t, Q = 1.0 - s * s;
    // value, d/ds, d/dt of a, b, c, d, P, Q
    const double as = 0.0, at = -0.5, bs = -0.5, bt = 0.0, cs = 0.0, ct = 0.5, ds = 0.5, dt = 0.0;
    // The names join a factor and a variable: Pt is the derivative of P by t, and ds and dt are
    // the derivatives of d, not increments.
    const double Ps = 0.0, Pt = -2.0 * t, Qs = -2.0 * s, Qt = 0.0;
    double N[9], Ns[9], Nt[9];
    N[8] = P * Q;
    Ns[8] = Ps * Q + P * Qs;
    Nt[8] = Pt * Q + P * Qt;
    // midsides 5 (a q), 6 (d p), 7 (c q), 8 (b p)
    const double mv[4] = {a * Q, d * P, c * Q, b * P};
    const double ms[4] = {as * Q + a * Qs, ds * P + d * Ps, cs * Q + c * Qs, bs * P + b * Ps};
    const double mt[4] = {at * Q + a * Qt, dt * P + d * Pt, ct * Q + c * Qt, bt * P + b * Pt};
    // Has to run before the corner loop, which subtracts these corrected midside values. Each
    // plain product is 0.5 at the centre, where the bubble is 1, so taking off half the bubble
    // makes it vanish there.
    for (int k = 0; k < 4; k++) {
        N[4 + k] = mv[k] - 0.5 * N[8];
        Ns[4 + k] = ms[k] - 0.5 * Ns[8];
        Nt[4 + k] = mt[k] - 0.5 * Nt[8];
    }
    // corners 1 (a b), 2 (a d), 3 (c d), 4 (b c), each less half of its two midsides and a quarter of 9
    const double cv[4] = {a * b, a * d, c * d, b * c};
    // Corner derivatives by s; the trailing underscore keeps the array apart from cs, the
    // derivative of c.
    const double cs_[4] = {as * b + a * bs, as * d + a * ds, cs * d + c * ds, bs * c + b * cs};
    const double ct_[4] = {at * b + a * bt, at * d + a * dt, ct * d + c * dt, bt * c + b * ct};
    // Zero-based indices of the two midside nodes next to each corner: corner 0 at (-1, -1)
    // adjoins node 7 at (-1, 0) and node 4 at (0, -1).
    const int sides[4][2] = {{7, 4}, {5, 4}, {6, 5}, {7, 6}};
    for (int k = 0; k < 4; k++) {
        const int m1 = sides[k][0], m2 = sides[k][1];
        // Makes the function 1 at its own corner and 0 at the other eight nodes. At the centre a *
        // b = 0.25, both midside values are 0 and the bubble is 1, so 0.25 - 0 - 0.25 = 0. Midway
        // along an adjoining side a * b = 0.5 and that midside is 1, which gives 0.5 - 0.5 = 0.
        N[k] = cv[k] - 0.5 * (N[m1] + N[m2]) - 0.25 * N[8];
        Ns[k] = cs_[k] - 0.5 * (Ns[m1] + Ns[m2]) - 0.25 * Ns[8];
        Nt[k] = ct_[k] - 0.5 * (Nt[m1] + Nt[m2]) - 0.25 * Nt[8];
    }
    double xs = 0.0, xt = 0.0, ys = 0.0, yt = 0.0;
    for (int n = 0; n < 9; n++) {
        xs += Ns[n] * localCoords[0][n];
        xt += Nt[n] * localCoords[0][n];
        ys += Ns[n] * localCoords[1][n];
        yt += Nt[n] * localCoords[1][n];
    }
    p.detJ = xs * yt - xt * ys;
    // Applies the inverse Jacobian, so detJ must not be zero; checkSetDomain tests it at the Gauss
    // points.
    for (int n = 0; n < 9; n++) {
        p.N[n] = N[n];
        p.Nx[n] = (Ns[n] * yt - Nt[n] * ys) / p.detJ;
        p.Ny[n] = (-Ns[n] * xt + Nt[n] * xs) / p.detJ;
    }
}

// direct shear on (w, theta1, theta2): (N,x, 0, N), (N,y, -N, 0)
void ShellNL::formTable(int i, PointTable &t) const {
    // The shear rows below read N, Nx and Ny, so shapeAt comes first. A rigid tilt gives no shear:
    // with w = x and theta2 = -1 at all nodes, the N,x terms sum to 1 and the N terms to -1.
    shapeAt(gaussPoint[i][0], gaussPoint[i][1], t.p);
    for (int n = 0; n < 9; n++) {
        t.shear[n][0][0] = t.p.Nx[n];
        t.shear[n][0][1] = 0.0;
        t.shear[n][0][2] = t.p.N[n];
        t.shear[n][1][0] = t.p.Ny[n];
        t.shear[n][1][1] = -t.p.N[n];
        t.shear[n][1][2] = 0.0;
    }
}

// Expands a point table into strain rows B and drilling rows d, six columns per node. They are
// rebuilt on the caller's stack for each point, so only the smaller table is stored.
void ShellNL::formRows(const PointTable &t, double B[9][8][6], double d[9][6]) const {
    for (int n = 0; n < 9; n++) {
        ShellKernel::nodeStrainMatrix(t.p.Nx[n], t.p.Ny[n], t.shear[n], e1, e2, e3, B[n]);
        ShellKernel::drillingRow(t.p.N[n], t.p.Nx[n], t.p.Ny[n], e1, e2, e3, d[n]);
    }
}

// X0 = sum_n w_n X_n with w_n = sum_i weight_i det J_i N_n(i) / A, the area share of node n
void ShellNL::formOffsets() {
    double X[9][3], w[9] = {};
    double area = 0.0;
    for (int i = 0; i < 9; i++) {
        const PointShape &p = tables[i].p;
        // In a flat 2 by 1 rectangle detJ is 0.5 throughout, so the weights, which sum to 4, add
        // up to the area 2.
        const double dA = gaussWeight[i] * p.detJ;
        area += dA;
        for (int n = 0; n < 9; n++)
            w[n] += dA * p.N[n];
    }
    for (int n = 0; n < 9; n++) {
        // After the division the shares sum to 1. In a rectangle a corner gets 1/36, a midside 1/9
        // and the centre 4/9, so the centre node pulls the mean plane most.
        w[n] /= area;
        const Vector &x = nodes[n]->getCoordinates();
        for (int c = 0; c < 3; c++)
            X[n][c] = x(c);
    }
    warped = ShellKernel::meanPlaneOffsets(9, X, w, e3, offsets);
}

void ShellNL::pointStrain(const double B[9][8][6], const double d[9][6], const double linked[9][6],
                          Vector &strain, double &epsDrill) const {
    if (warped)
        ShellKernel::pointStrain(9, linked, B, d, strain, epsDrill);
    else
        ShellKernel::pointStrain(9, nodes, B, d, strain, epsDrill);
}

int ShellNL::update() {
    static Vector strain(8);
    if (tables.empty())
        return -1;  // not in a domain
    // Filled only for a warped element. pointStrain tests the same flag and reads the nodes
    // directly otherwise, so the unset array is not used.
    double linked[9][6];
    if (warped)
        ShellKernel::linkedDisplacements(9, nodes, offsets, e3, linked);
    int result = 0;
    for (int i = 0; i < 9; i++) {
        const PointTable &t = tables[i];
        double B[9][8][6], d[9][6];
        formRows(t, B, d);
        double epsDrill;
        pointStrain(B, d, linked, strain, epsDrill);
        result += sections[i]->setTrialSectionDeformation(strain);
    }
    return result;
}

void ShellNL::formForceAndTangent(bool tangent) {
    static Vector strain(8);
    static Vector sigma(8);
    stiffness.Zero();
    residual.Zero();
    if (tables.empty())
        return;
    double linked[9][6];
    if (warped)
        ShellKernel::linkedDisplacements(9, nodes, offsets, e3, linked);
    for (int i = 0; i < 9; i++) {
        const PointTable &t = tables[i];
        const PointShape &p = t.p;
        double B[9][8][6], d[9][6];
        formRows(t, B, d);
        const double dV = gaussWeight[i] * p.detJ;
        double epsDrill;
        pointStrain(B, d, linked, strain, epsDrill);
        sections[i]->setTrialSectionDeformation(strain);
        const Vector &s = sections[i]->getStressResultant();
        for (int k = 0; k < 8; k++)
            sigma(k) = s(k) * dV;
        // The drilling force is linear in its strain and bypasses the section. addPointStiffness
        // receives the same drillStiffness, which keeps force and tangent consistent.
        ShellKernel::addPointForce(9, B, d, sigma, epsDrill * drillStiffness * dV, residual);
        if (tangent)
            ShellKernel::addPointStiffness(9, B, d, sections[i]->getSectionTangent(), dV, drillStiffness,
                                           stiffness);
    }
    if (warped) {
        ShellKernel::linkForce(9, offsets, e3, residual);
        if (tangent)
            ShellKernel::linkStiffness(9, offsets, e3, stiffness);
    }
}

const Matrix &ShellNL::getTangentStiff() {
    formForceAndTangent(true);
    return stiffness;
}

const Matrix &ShellNL::getInitialStiff() {
    // Formed once and kept as a separate copy, since the shared matrix is overwritten by other
    // calls. recvSelf discards it.
    if (initialStiffness != nullptr)
        return *initialStiffness;
    stiffness.Zero();
    // Returned without caching, so that a call made before setDomain does not fix a zero matrix
    // for good.
    if (tables.empty())
        return stiffness;
    for (int i = 0; i < 9; i++) {
        const PointTable &t = tables[i];
        const PointShape &p = t.p;
        double B[9][8][6], d[9][6];
        formRows(t, B, d);
        ShellKernel::addPointStiffness(9, B, d, sections[i]->getInitialTangent(), gaussWeight[i] * p.detJ,
                                       drillStiffness, stiffness);
    }
    if (warped)
        ShellKernel::linkStiffness(9, offsets, e3, stiffness);
    initialStiffness = new Matrix(stiffness);
    return *initialStiffness;
}

// Serves two callers. getMass passes true and gets a fresh mass matrix;
// getResistingForceIncInertia passes false, which adds inertia forces to the residual just formed
// and leaves the mass matrix as it was.
void ShellNL::formInertia(bool withMass) {
    static Vector scratch(54);
    if (withMass)
        mass.Zero();
    for (int i = 0; i < static_cast<int>(tables.size()); i++) {
        const PointShape &p = tables[i].p;
        // the mass alone leaves the residual alone: its inertia force goes to a scratch vector
        ShellKernel::addPointInertia(9, nodes, p.N, sections[i]->getRho(), gaussWeight[i] * p.detJ,
                                     withMass ? scratch : residual, withMass ? &mass : nullptr);
    }
}

const Matrix &ShellNL::getMass() {
    formInertia(true);
    return mass;
}

void ShellNL::clearLoads() {
    if (appliedLoad != nullptr)
        appliedLoad->Zero();
}

int ShellNL::addLoad(ElementalLoad *theLoad, double loadFactor) {
    errorStream << "ShellNL::addLoad - load type unknown for ele with tag: " << getTag() << "\n";
    return -1;
}

int ShellNL::addInertiaLoadToUnbalance(const Vector &accel) {
    // Without mass the early return saves the loop in getMass and leaves appliedLoad untouched.
    if (!ShellKernel::anyMass(9, sections))
        return 0;
    return ShellKernel::addInertiaLoad(9, nodes, accel, getMass(), appliedLoad);
}

const Vector &ShellNL::getResistingForce() {
    formForceAndTangent(false);
    // Applied load counts against the internal force: 10 inside and 4 applied leave 6.
    if (appliedLoad != nullptr)
        residual.addVector(1.0, *appliedLoad, -1.0);
    return residual;
}

const Vector &ShellNL::getResistingForceIncInertia() {
    static Vector result(54);
    formForceAndTangent(false);
    formInertia(false);
    result = residual;
    // With all four factors zero the damping forces are not computed at all.
    if (alphaM != 0.0 || betaK != 0.0 || betaK0 != 0.0 || betaKc != 0.0)
        result.addVector(1.0, getDampingForces(), 1.0);
    if (appliedLoad != nullptr)
        result.addVector(1.0, *appliedLoad, -1.0);
    return result;
}

Response *ShellNL::setResponse(const char **argv, int argc, TVL_Stream &output) {
    return ShellKernel::setResponse(this, "ShellNL", nodeTags, 9, gaussPoint, sections, residual, argv, argc,
                                    output);
}

int ShellNL::getResponse(int responseID, Information &eleInfo) {
    // Room for eight values at each of nine points, 9 * 8 = 72.
    static Vector values(72);
    if (responseID == 1)
        return eleInfo.setVector(getResistingForce());
    return ShellKernel::getSectionResponse(responseID, 9, sections, values, eleInfo);
}

void ShellNL::Print(TVL_Stream &s, int flag) {
    ShellKernel::print(s, flag, "EL_ShellNL", "NL Nine Node Shell", getTag(), nodeTags, 9, sections);
}

int ShellNL::sendSelf(int commitTag, Channel &theChannel) {
    static ID idData(28);
    static Vector data(5);
    int res = ShellKernel::sendRecord(*this, "ShellNL", 9, nodeTags, drillStiffness, sections, hasSections(), idData,
                                      data, commitTag, theChannel);
    if (res < 0)
        return res;
    return sendPointMaterials(sections, 9, commitTag, theChannel, res, "ShellNL", getTag());
}

// The reference basis, the point tables and the drilling stiffness are formed again by setDomain
// from the received nodes and sections.
int ShellNL::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static ID idData(28);
    static Vector data(5);
    int res = ShellKernel::recvRecord(*this, "ShellNL", 9, nodeTags, idData, data, commitTag, theChannel);
    if (res < 0)
        return res;
    // the drilling stiffness its sections gave it, then the damping factors
    if (!RecordChecks::checkedDouble(data(0), "ShellNL", getTag(), "drilling stiffness") ||
        !takeDampingFactorsFromRecord(data, 1, "ShellNL", getTag()))
        return -1;
    drillStiffness = data(0);
    drillFromRecord = true;
    // Dropped because it was formed from the sections that are about to be replaced; the next
    // getInitialStiff call builds a new one.
    delete initialStiffness;
    initialStiffness = nullptr;
    res = recvPointMaterials(sections, 9, idData, 0, 9, commitTag, theChannel, theBroker, res, "ShellNL");
    // the plate sections of its constructor: eight resultants
    return res < 0 || pointMaterialsOfOrder(sections, 9, 8, "ShellNL") ? res : -1;
}

// One polygon through the corners placed in the shape the display mode asks for; the four corner
// nodes, the values stress resultant displayMode - 1 of sections 1-4 (the points nearest the
// corners) for display modes 1 to 7, else 0.
int ShellNL::drawSelf(Renderer &theRenderer, int displayMode, float fact) {
    return ShellKernel::drawCorners(theRenderer, nodes, sections, 7, displayMode, fact);
}
