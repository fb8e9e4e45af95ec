/*
 * Computes forces, stiffness and mass for a four-node shell with 24 degrees of freedom, whose
 * transverse shear is tied to its edges and whose drilling rotation gets a stiffness of its own.
 * setDomain fetches the nodes and forms the local basis, one table per Gauss point and the offsets
 * from the mean plane; the strain, force and stiffness methods then work from these. Nodal
 * displacements become strains for one section per point, and the section resultants are summed
 * into matrices and a residual shared by the whole class. A returned reference therefore holds its
 * values only until another call refills it.
 */
#include "element/shell/ShellMITC4.h"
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
// Coordinate of the two-point Gauss rule, about 0.577. It must stay above gaussPoint, because
// objects in one source file are initialised in the order of their definitions.
const double oneOverRoot3 = 1.0 / std::sqrt(3.0);
}  // namespace

// The points follow the order of the corner signs in shapeAt, so point i is the one nearest node
// i. Each has weight 1, which is why detJ alone serves as the point's area further down.
const double ShellMITC4::gaussPoint[4][2] = {
    {-oneOverRoot3, -oneOverRoot3}, {oneOverRoot3, -oneOverRoot3}, {oneOverRoot3, oneOverRoot3},
    {-oneOverRoot3, oneOverRoot3}};

Matrix ShellMITC4::stiffness(24, 24);
Vector ShellMITC4::residual(24);
Matrix ShellMITC4::mass(24, 24);

// Each Gauss point gets its own copy of the section, because the points see different strains. A
// failed copy is reported and leaves a null entry, which hasSections detects.
ShellMITC4::ShellMITC4(int tag, int node1, int node2, int node3, int node4, SectionForceDeformation &section)
    : Element(tag, 2024), nodeTags(4), drillStiffness(0.0), appliedLoad(nullptr), initialStiffness(nullptr) {
    nodeTags(0) = node1;
    nodeTags(1) = node2;
    nodeTags(2) = node3;
    nodeTags(3) = node4;
    for (int i = 0; i < 4; i++) {
        nodes[i] = nullptr;
        sections[i] = section.getCopy();
        if (sections[i] == nullptr)
            errorStream << "ShellMITC4::constructor - failed to get a material of type: ShellSection\n";
    }
    for (int i = 0; i < 3; i++)
        e1[i] = e2[i] = e3[i] = 0.0;
    for (double &z : offsets)
        z = 0.0;
    for (int n = 0; n < 4; n++)
        localCoords[0][n] = localCoords[1][n] = 0.0;
}

ShellMITC4::ShellMITC4()
    : Element(0, 2024), nodeTags(4), drillStiffness(0.0), appliedLoad(nullptr), initialStiffness(nullptr) {
    for (int i = 0; i < 4; i++) {
        nodes[i] = nullptr;
        sections[i] = nullptr;
    }
    for (int i = 0; i < 3; i++)
        e1[i] = e2[i] = e3[i] = 0.0;
    for (double &z : offsets)
        z = 0.0;
    for (int n = 0; n < 4; n++)
        localCoords[0][n] = localCoords[1][n] = 0.0;
}

ShellMITC4::~ShellMITC4() {
    for (SectionForceDeformation *s : sections)
        delete s;
    delete appliedLoad;
    delete initialStiffness;
}

bool ShellMITC4::hasSections() const {
    for (SectionForceDeformation *s : sections)
        if (s == nullptr || s->getOrder() != 8)
            return false;
    return true;
}

// Takes the nodes as an argument so that checkSetDomain can try nodes it has just looked up,
// before the member array is filled. A null node gives false before the basis or localCoords
// change.
bool ShellMITC4::formReferenceBasis(Node *const which[4]) {
    double P[4][3];
    for (int n = 0; n < 4; n++) {
        if (which[n] == nullptr)
            return false;
        const Vector &x = which[n]->getCoordinates();
        for (int c = 0; c < 3; c++)
            P[n][c] = x(c);
    }
    if (!ShellKernel::formBasis(P, e1, e2, e3))
        return false;
    // Projects without subtracting an origin. A common shift cancels later: the shape derivatives
    // sum to zero over the nodes, and assumedShear uses coordinate differences.
    for (int n = 0; n < 4; n++) {
        localCoords[0][n] = P[n][0] * e1[0] + P[n][1] * e1[1] + P[n][2] * e1[2];
        localCoords[1][n] = P[n][0] * e2[0] + P[n][1] * e2[1] + P[n][2] * e2[2];
    }
    return true;
}

// Tests the element against a domain without storing the nodes, though it does leave the basis and
// localCoords set. A missing node returns 0 here; setDomain repeats the lookup and reports it.
int ShellMITC4::checkSetDomain(Domain *theDomain) {
    int bad = -1;
    Node *found[4];
    switch (checkSolidNodes(*theDomain, nodeTags, 6, 3, found, bad)) {
    case SolidNodeCheck::MissingNode:
        return 0;
    case SolidNodeCheck::WrongDofCount:
    case SolidNodeCheck::WrongCoordinateCount:
        reportSolidNodeMismatch("ShellMITC4", getTag(), nodeTags(bad), 6, 3);
        return -1;
    case SolidNodeCheck::Ok:
        break;
    }
    if (!formReferenceBasis(found)) {
        errorStream << "WARNING ShellMITC4 element: " << getTag()
                    << " - the corners span no quadrilateral (a zero or a parallel midline: collinear or crossed nodes)\n";
        return -1;
    }
    for (int i = 0; i < 4; i++) {
        PointShape p;
        shapeAt(gaussPoint[i][0], gaussPoint[i][1], p);
        // Written as a negation so that a NaN determinant is refused too. shapeAt has already
        // divided by detJ here, but p is dropped on refusal.
        if (!(p.detJ > 0.0)) {
            char where[32];
            std::snprintf(where, sizeof(where), "Gauss point %d", i + 1);
            reportNonPositiveJacobian("ShellMITC4", getTag(), where, p.detJ);
            return -1;
        }
    }
    return 0;
}

void ShellMITC4::setDomain(Domain *theDomain) {
    if (theDomain == nullptr) {
        for (Node *&n : nodes)
            n = nullptr;
        return;
    }
    for (int n = 0; n < 4; n++) {
        nodes[n] = theDomain->getNode(nodeTags(n));
        if (nodes[n] == nullptr) {
            InputRefusal::missing("ShellMITC4", getTag(), "node", nodeTags(n));
            for (Node *&m : nodes)
                m = nullptr;
            return;
        }
    }
    // A value taken by recvSelf has precedence over one derived from the sections. Otherwise the
    // first section speaks for all four, which the constructor copied from one original.
    if (!drillFromRecord)
        drillStiffness = ShellKernel::drillingStiffness(*sections[0]);
    // The order matters: formTable needs localCoords, and formOffsets needs the tables for its
    // area weights and e3 for the normal.
    formReferenceBasis(nodes);
    tables.resize(4);
    for (int i = 0; i < 4; i++)
        formTable(i, tables[i]);
    formOffsets();
    DomainComponent::setDomain(theDomain);
}

int ShellMITC4::commitState() {
    int result = Element::commitState();
    if (result != 0)
        errorStream << "ShellMITC4::commitState () - failed in base class";
    for (SectionForceDeformation *s : sections)
        result += s->commitState();
    return result;
}

int ShellMITC4::revertToLastCommit() {
    int result = 0;
    for (SectionForceDeformation *s : sections)
        result += s->revertToLastCommit();
    return result;
}

int ShellMITC4::revertToStart() {
    int result = 0;
    for (SectionForceDeformation *s : sections)
        result += s->revertToStart();
    return result;
}

void ShellMITC4::shapeAt(double xi, double eta, PointShape &p) const {
    const double s[4] = {-1.0, 1.0, 1.0, -1.0};
    const double t[4] = {-1.0, -1.0, 1.0, 1.0};
    double dxi[4], deta[4];
    for (int n = 0; n < 4; n++) {
        p.N[n] = 0.25 * (1.0 + s[n] * xi) * (1.0 + t[n] * eta);
        dxi[n] = 0.25 * s[n] * (1.0 + t[n] * eta);
        deta[n] = 0.25 * t[n] * (1.0 + s[n] * xi);
    }
    double xxi = 0.0, xeta = 0.0, yxi = 0.0, yeta = 0.0;
    for (int n = 0; n < 4; n++) {
        xxi += dxi[n] * localCoords[0][n];
        xeta += deta[n] * localCoords[0][n];
        yxi += dxi[n] * localCoords[1][n];
        yeta += deta[n] * localCoords[1][n];
    }
    // For a rectangle 2 long in x and 1 in y, xxi = 1, yeta = 0.5 and the cross terms are 0, so
    // detJ = 0.5; four points of weight 1 then give the area 2.
    p.detJ = xxi * yeta - xeta * yxi;
    for (int n = 0; n < 4; n++) {
        p.Nx[n] = (dxi[n] * yeta - deta[n] * yxi) / p.detJ;
        p.Ny[n] = (-dxi[n] * xeta + deta[n] * xxi) / p.detJ;
    }
}

// Tying matrix G (4 x 12) of the edges 1-4, 1-2, 2-3, 4-3 on (w, theta1, theta2) of the nodes; the edge
// strains are interpolated with M (2 x 4), scaled by the edge lengths r1, r2 over 8 det J and turned
// from the natural directions into the local axes with R.
void ShellMITC4::assumedShear(double xi, double eta, double detJ, double shear[4][2][3]) const {
    const double *x = localCoords[0];
    const double *y = localCoords[1];
    // Each edge runs towards increasing natural coordinate, so opposite edges agree in sign and
    // can be blended. Rows 0 and 2 follow eta, rows 1 and 3 follow xi.
    static const int edges[4][2] = {{0, 3}, {0, 1}, {1, 2}, {3, 2}};
    double G[4][12] = {};
    for (int e = 0; e < 4; e++) {
        const int a = edges[e][0], b = edges[e][1];
        const double dx = x[b] - x[a], dy = y[b] - y[a];
        // A rigid tilt must give no shear. With dx = 2, dy = 0, a rise in w of 2 and theta2 = -1
        // at both ends, the row yields 0.5 * 2 - 0.25 * 2 * (1 + 1) = 0.
        G[e][3 * a] = -0.5;
        G[e][3 * b] = 0.5;
        G[e][3 * a + 1] = G[e][3 * b + 1] = -0.25 * dy;
        G[e][3 * a + 2] = G[e][3 * b + 2] = 0.25 * dx;
    }
    // A and C are four times the centre derivatives of the coordinates along xi and eta, and B is
    // the bilinear part. Hence r1 is four times the length of the eta tangent at this point, and
    // r2 that of the xi tangent.
    const double Ax = -x[0] + x[1] + x[2] - x[3], Bx = x[0] - x[1] + x[2] - x[3], Cx = -x[0] - x[1] + x[2] + x[3];
    const double Ay = -y[0] + y[1] + y[2] - y[3], By = y[0] - y[1] + y[2] - y[3], Cy = -y[0] - y[1] + y[2] + y[3];
    const double r1 = std::sqrt((Cx + xi * Bx) * (Cx + xi * Bx) + (Cy + xi * By) * (Cy + xi * By));
    const double r2 = std::sqrt((Ax + eta * Bx) * (Ax + eta * Bx) + (Ay + eta * By) * (Ay + eta * By));
    double S[2][12];
    for (int c = 0; c < 12; c++) {
        // Blends linearly between opposite edges: at eta = -1 only edge 1-2 counts, at eta = 1
        // only edge 4-3. This tying keeps thin shells from locking in shear. In the 2 by 1
        // rectangle r1 = 2 and detJ = 0.5, so the factor is 0.5; w = x makes both edge rows 1, and
        // the strain is (1 - eta + 1 + eta) * 0.5 = 1, the exact slope.
        S[0][c] = ((1.0 - eta) * G[1][c] + (1.0 + eta) * G[3][c]) * r1 / (8.0 * detJ);
        S[1][c] = ((1.0 - xi) * G[0][c] + (1.0 + xi) * G[2][c]) * r2 / (8.0 * detJ);
    }
    // Angles of the xi and eta directions against e1, taken from the centre terms only, so R is
    // the same at all points while r1 and r2 may vary. For a rectangle along e1, alpha = 0, beta =
    // pi / 2 and R is the identity.
    const double alpha = std::atan(Ay / Ax);
    const double beta = 1.5707963267948966 - std::atan(Cx / Cy);
    const double R[2][2] = {{std::sin(beta), -std::sin(alpha)}, {-std::cos(beta), std::cos(alpha)}};
    for (int n = 0; n < 4; n++)
        for (int k = 0; k < 3; k++) {
            const int c = 3 * n + k;
            shear[n][0][k] = R[0][0] * S[0][c] + R[0][1] * S[1][c];
            shear[n][1][k] = R[1][0] * S[0][c] + R[1][1] * S[1][c];
        }
}

void ShellMITC4::formTable(int i, PointTable &t) const {
    // shapeAt comes first because assumedShear divides by its detJ. The table holds geometry
    // alone, so it stays valid while displacements change.
    shapeAt(gaussPoint[i][0], gaussPoint[i][1], t.p);
    assumedShear(gaussPoint[i][0], gaussPoint[i][1], t.p.detJ, t.shear);
}

void ShellMITC4::formRows(const PointTable &t, double B[4][8][6], double d[4][6]) const {
    for (int n = 0; n < 4; n++) {
        ShellKernel::nodeStrainMatrix(t.p.Nx[n], t.p.Ny[n], t.shear[n], e1, e2, e3, B[n]);
        ShellKernel::drillingRow(t.p.N[n], t.p.Nx[n], t.p.Ny[n], e1, e2, e3, d[n]);
    }
}

// X0 = sum_n w_n X_n with w_n = sum_i det J_i N_n(i) / A, the area share of node n
void ShellMITC4::formOffsets() {
    double X[4][3], w[4] = {};
    double area = 0.0;
    for (int i = 0; i < 4; i++) {
        const PointShape &p = tables[i].p;
        const double dA = p.detJ;  // weights 1
        area += dA;
        for (int n = 0; n < 4; n++)
            w[n] += dA * p.N[n];
    }
    for (int n = 0; n < 4; n++) {
        // Dividing by the area makes the weights sum to 1, as the shape functions do at each
        // point. In a rectangle each weight is 0.25.
        w[n] /= area;
        const Vector &x = nodes[n]->getCoordinates();
        for (int c = 0; c < 3; c++)
            X[n][c] = x(c);
    }
    warped = ShellKernel::meanPlaneOffsets(4, X, w, e3, offsets);
}

void ShellMITC4::pointStrain(const double B[4][8][6], const double d[4][6], const double linked[4][6],
                             Vector &strain, double &epsDrill) const {
    if (warped)
        ShellKernel::pointStrain(4, linked, B, d, strain, epsDrill);
    else
        ShellKernel::pointStrain(4, nodes, B, d, strain, epsDrill);
}

// Clears both shared results first, and leaves them zero if there are no tables. Callers add
// inertia and subtract applied load afterwards, relying on that fresh start.
void ShellMITC4::formForceAndTangent(bool tangent) {
    static Vector strain(8);
    static Vector sigma(8);
    stiffness.Zero();
    residual.Zero();
    if (tables.empty())
        return;
    double linked[4][6];
    if (warped)
        ShellKernel::linkedDisplacements(4, nodes, offsets, e3, linked);
    for (int i = 0; i < 4; i++) {
        const PointTable &t = tables[i];
        const PointShape &p = t.p;
        double B[4][8][6], d[4][6];
        formRows(t, B, d);
        const double dV = p.detJ;
        double epsDrill;
        pointStrain(B, d, linked, strain, epsDrill);
        // Sets the strain again before the resultants are read, so the force does not depend on a
        // preceding update call.
        sections[i]->setTrialSectionDeformation(strain);
        const Vector &s = sections[i]->getStressResultant();
        for (int r = 0; r < 8; r++)
            sigma(r) = s(r) * dV;
        ShellKernel::addPointForce(4, B, d, sigma, epsDrill * drillStiffness * dV, residual);
        if (tangent)
            ShellKernel::addPointStiffness(4, B, d, sections[i]->getSectionTangent(), dV, drillStiffness,
                                           stiffness);
    }
    // The loop worked with linked displacements, so its sums still have to be carried over to the
    // real nodes. This must happen once, after the loop; inside it, earlier contributions would be
    // transformed again.
    if (warped) {
        ShellKernel::linkForce(4, offsets, e3, residual);
        if (tangent)
            ShellKernel::linkStiffness(4, offsets, e3, stiffness);
    }
}

int ShellMITC4::update() {
    static Vector strain(8);
    if (tables.empty())
        return -1;  // not in a domain
    double linked[4][6];
    if (warped)
        ShellKernel::linkedDisplacements(4, nodes, offsets, e3, linked);
    int result = 0;
    for (int i = 0; i < 4; i++) {
        const PointTable &t = tables[i];
        double B[4][8][6], d[4][6];
        formRows(t, B, d);
        double epsDrill;
        pointStrain(B, d, linked, strain, epsDrill);
        result += sections[i]->setTrialSectionDeformation(strain);
    }
    return result;
}

const Matrix &ShellMITC4::getTangentStiff() {
    formForceAndTangent(true);
    return stiffness;
}

const Matrix &ShellMITC4::getInitialStiff() {
    if (initialStiffness != nullptr)
        return *initialStiffness;
    stiffness.Zero();
    if (tables.empty())
        return stiffness;
    for (int i = 0; i < 4; i++) {
        const PointTable &t = tables[i];
        const PointShape &p = t.p;
        double B[4][8][6], d[4][6];
        formRows(t, B, d);
        ShellKernel::addPointStiffness(4, B, d, sections[i]->getInitialTangent(), p.detJ, drillStiffness, stiffness);
    }
    if (warped)
        ShellKernel::linkStiffness(4, offsets, e3, stiffness);
    initialStiffness = new Matrix(stiffness);
    return *initialStiffness;
}

// Adds to whatever residual holds, so formForceAndTangent, which clears it, has to run first.
void ShellMITC4::formInertia(bool withMass) {
    mass.Zero();
    for (int i = 0; i < static_cast<int>(tables.size()); i++) {
        const PointShape &p = tables[i].p;
        ShellKernel::addPointInertia(4, nodes, p.N, sections[i]->getRho(), p.detJ, residual,
                                     withMass ? &mass : nullptr);
    }
}

const Matrix &ShellMITC4::getMass() {
    static Vector scratch(24);
    // the inertia force goes to a scratch vector: getMass leaves the residual alone
    mass.Zero();
    for (int i = 0; i < static_cast<int>(tables.size()); i++) {
        const PointShape &p = tables[i].p;
        ShellKernel::addPointInertia(4, nodes, p.N, sections[i]->getRho(), p.detJ, scratch, &mass);
    }
    return mass;
}

// Zeroes the vector but keeps it allocated; null means that no load has been stored.
void ShellMITC4::clearLoads() {
    if (appliedLoad != nullptr)
        appliedLoad->Zero();
}

int ShellMITC4::addLoad(ElementalLoad *theLoad, double loadFactor) {
    errorStream << "ShellMITC4::addLoad - load type unknown for ele with tag: " << getTag() << "\n";
    return -1;
}

int ShellMITC4::addInertiaLoadToUnbalance(const Vector &accel) {
    if (!ShellKernel::anyMass(4, sections))
        return 0;
    return ShellKernel::addInertiaLoad(4, nodes, accel, getMass(), appliedLoad);
}

const Vector &ShellMITC4::getResistingForce() {
    formForceAndTangent(false);
    if (appliedLoad != nullptr)
        residual.addVector(1.0, *appliedLoad, -1.0);
    return residual;
}

const Vector &ShellMITC4::getResistingForceIncInertia() {
    static Vector result(24);
    formForceAndTangent(false);
    formInertia(false);
    // The total is built in its own vector because residual is shared and any later force call
    // refills it.
    result = residual;
    if (alphaM != 0.0 || betaK != 0.0 || betaK0 != 0.0 || betaKc != 0.0)
        result.addVector(1.0, getDampingForces(), 1.0);
    if (appliedLoad != nullptr)
        result.addVector(1.0, *appliedLoad, -1.0);
    return result;
}

Response *ShellMITC4::setResponse(const char **argv, int argc, TVL_Stream &output) {
    return ShellKernel::setResponse(this, "ShellMITC4", nodeTags, 4, gaussPoint, sections, residual, argv, argc,
                                    output);
}

int ShellMITC4::getResponse(int responseID, Information &eleInfo) {
    static Vector values(32);
    if (responseID == 1)
        return eleInfo.setVector(getResistingForce());
    return ShellKernel::getSectionResponse(responseID, 4, sections, values, eleInfo);
}

void ShellMITC4::Print(TVL_Stream &s, int flag) {
    ShellKernel::print(s, flag, "EL_ShellMITC4", "MITC4 Non-Locking Four Node Shell", getTag(), nodeTags, 4, sections);
}

// The element record goes first and the sections after it. recvSelf reads in the same order with
// the same lengths, 13 and 5, so the two must change together.
int ShellMITC4::sendSelf(int commitTag, Channel &theChannel) {
    static ID idData(13);
    static Vector data(5);
    int res = ShellKernel::sendRecord(*this, "ShellMITC4", 4, nodeTags, drillStiffness, sections, hasSections(), idData,
                                      data, commitTag, theChannel);
    if (res < 0)
        return res;
    return sendPointMaterials(sections, 4, commitTag, theChannel, res, "ShellMITC4", getTag());
}

// The reference basis, the point tables and the drilling stiffness are formed again by setDomain
// from the received nodes and sections.
int ShellMITC4::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static ID idData(13);
    static Vector data(5);
    int res = ShellKernel::recvRecord(*this, "ShellMITC4", 4, nodeTags, idData, data, commitTag, theChannel);
    if (res < 0)
        return res;
    // the drilling stiffness its sections gave it, then the damping factors
    if (!RecordChecks::checkedDouble(data(0), "ShellMITC4", getTag(), "drilling stiffness") ||
        !takeDampingFactorsFromRecord(data, 1, "ShellMITC4", getTag()))
        return -1;
    // Assigned only after both checks pass. The flag then stops setDomain from replacing the
    // received value with one computed from the sections.
    drillStiffness = data(0);
    drillFromRecord = true;
    // The cached matrix belonged to the previous nodes and sections.
    delete initialStiffness;
    initialStiffness = nullptr;
    res = recvPointMaterials(sections, 4, idData, 0, 4, commitTag, theChannel, theBroker, res, "ShellMITC4");
    // the plate sections of its constructor: eight resultants
    return res < 0 || pointMaterialsOfOrder(sections, 4, 8, "ShellMITC4") ? res : -1;
}

// One polygon through the corners placed in the shape the display mode asks for; the values are
// stress resultant displayMode - 1 of the corner's section for display modes 1 to 8, else 0.
int ShellMITC4::drawSelf(Renderer &theRenderer, int displayMode, float fact) {
    return ShellKernel::drawCorners(theRenderer, nodes, sections, 8, displayMode, fact);
}
