#include "element/contact/BeamContact2Dp.h"

#include <cmath>
#include <cstring>

#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "domain/Parameter.h"
#include "material/nd/soil/ContactMaterial2D.h"
#include "recorder/ElementResponse.h"

namespace {
double dot2(const double *a, const double *b) { return a[0] * b[0] + a[1] * b[1]; }
// the quarter turn S v = (-v_y, v_x)
void turn(const double *v, double *out) {
    out[0] = -v[1];
    out[1] = v[0];
}
const int maxProjectionSteps = 50;
}  // namespace

BeamContact2Dp::BeamContact2Dp(int tag, int iNode, int jNode, int slaveNode, NDMaterial &material, double width,
                               double penalty, int cSwitch)
    : Element(tag, 24), nodeTags(3), theNodes{}, contactMaterial(nullptr), stiff(8, 8), zeroMatrix(8, 8),
      resid(8), radius(0.5 * width), penalty(penalty), normalForce(0.0), cSwitch(cSwitch), xi(0.0), gap(0.0),
      L(0.0), rho(0.0), N{}, dN{}, ddN{}, n{0.0, 1.0}, g{1.0, 0.0}, e{1.0, 0.0}, t1{1.0, 0.0},
      t2{1.0, 0.0}, X1{}, X2{}, Xs{}, x1{}, x2{}, xs{}, d1{}, d2{}, Bn{}, Bs{}, strainWork(3), response2(2),
      response6(6) {
    nodeTags(0) = iNode;
    nodeTags(1) = jNode;
    nodeTags(2) = slaveNode;
    NDMaterial *copy = material.getCopy("ContactMaterial2D");
    contactMaterial = dynamic_cast<ContactMaterial2D *>(copy);
    if (contactMaterial == nullptr) {
        delete copy;
        errorStream << "BeamContact2Dp::BeamContact2Dp - material needs to be of type ContactMaterial2D for ele: "
                    << tag << "\n";
        errorStream << "BeamContact2Dp::BeamContact2Dp - failed allocate material model pointer\n";
    }
    flags.start(cSwitch == 0);
}

BeamContact2Dp::~BeamContact2Dp() { delete contactMaterial; }

// Hermite values, slopes and curvatures at the given xi.
void BeamContact2Dp::shapes(double at) {
    const double s = at, s2 = at * at, s3 = s2 * at;
    N[0] = 1 - 3 * s2 + 2 * s3;
    N[1] = s - 2 * s2 + s3;
    N[2] = 3 * s2 - 2 * s3;
    N[3] = s3 - s2;
    dN[0] = 6 * s2 - 6 * s;
    dN[1] = 1 - 4 * s + 3 * s2;
    dN[2] = 6 * s - 6 * s2;
    dN[3] = 3 * s2 - 2 * s;
    ddN[0] = 12 * s - 6;
    ddN[1] = 6 * s - 4;
    ddN[2] = 6 - 12 * s;
    ddN[3] = 6 * s - 2;
}

// xc, xc' and xc'' from the current shapes, positions and the given end tangents.
void BeamContact2Dp::centreline(const double t1v[2], const double t2v[2], double out[3][2]) const {
    const double *w[3] = {N, dN, ddN};
    for (int k = 0; k < 3; k++)
        for (int i = 0; i < 2; i++)
            out[k][i] = w[k][0] * x1[i] + w[k][1] * L * t1v[i] + w[k][2] * x2[i] + w[k][3] * L * t2v[i];
}

// Each end tangent turned by the end's rotation increment since the last turn (first order).
void BeamContact2Dp::updateEndTangents() {
    const Vector &u1 = theNodes[0]->getTrialDisp();
    const Vector &u2 = theNodes[1]->getTrialDisp();
    double s[2];
    turn(t1, s);
    const double dr1 = u1(2) - d1[2], dr2 = u2(2) - d2[2];
    t1[0] += dr1 * s[0];
    t1[1] += dr1 * s[1];
    turn(t2, s);
    t2[0] += dr2 * s[0];
    t2[1] += dr2 * s[1];
    for (int i = 0; i < 3; i++) {
        d1[i] = u1(i);
        d2[i] = u2(i);
    }
}

// Newton on r = (x_s - xc) . xc' from the given start; false when the slave lies on the centreline.
bool BeamContact2Dp::project(double start) {
    updateEndTangents();
    double c[3][2];
    xi = start;
    shapes(xi);
    centreline(t1, t2, c);
    double diff[2] = {xs[0] - c[0][0], xs[1] - c[0][1]};
    double r = dot2(diff, c[1]);
    int steps = 0;
    while (std::fabs(r / L) > 1.0e-10) {
        const double slope = dot2(diff, c[2]) - dot2(c[1], c[1]);
        if (slope == 0.0 || steps == maxProjectionSteps) {
            errorStream << "WARNING BeamContact2Dp::project() - element " << getTag()
                        << ": the projection stopped with residual " << r << "\n";
            break;
        }
        xi -= r / slope;
        shapes(xi);
        centreline(t1, t2, c);
        diff[0] = xs[0] - c[0][0];
        diff[1] = xs[1] - c[0][1];
        r = dot2(diff, c[1]);
        steps++;
    }
    const double len = std::hypot(diff[0], diff[1]);
    if (len == 0.0)
        return false;
    n[0] = diff[0] / len;
    n[1] = diff[1] / len;
    return true;
}

// The unit tangent g^ of the offset surface xc + rho S e at xi.
void BeamContact2Dp::updateSurfaceTangent() {
    double c[3][2];
    centreline(t1, t2, c);
    const double len = std::hypot(c[1][0], c[1][1]);
    e[0] = c[1][0] / len;
    e[1] = c[1][1] / len;
    const double ea2 = dot2(e, c[2]);
    const double r[2] = {(c[2][0] - ea2 * e[0]) / len, (c[2][1] - ea2 * e[1]) / len};
    double s[2];
    turn(e, s);
    rho = dot2(n, s) * radius;
    const double rs = dot2(r, s);
    double gv[2] = {c[1][0] - rho * rs * e[0], c[1][1] - rho * rs * e[1]};
    const double glen = std::hypot(gv[0], gv[1]);
    if (glen > 0.0) {
        g[0] = gv[0] / glen;
        g[1] = gv[1] / glen;
    }
}

void BeamContact2Dp::computeB() {
    double s1[2], s2[2];
    turn(t1, s1);
    turn(t2, s2);
    const double a = dot2(s1, n), b = dot2(s2, n), c = dot2(s1, g), d = dot2(s2, g);
    const double R = radius;
    const double Bnv[8] = {-N[0] * n[0], -N[0] * n[1], -N[1] * L * a, -N[2] * n[0], -N[2] * n[1], -N[3] * L * b,
                           n[0], n[1]};
    const double Bsv[8] = {-(N[0] + R * dN[0]) * g[0], -(N[0] + R * dN[0]) * g[1], -(N[1] + R * dN[1]) * L * c,
                           -(N[2] + R * dN[2]) * g[0], -(N[2] + R * dN[2]) * g[1], -(N[3] + R * dN[3]) * L * d,
                           g[0], g[1]};
    for (int i = 0; i < 8; i++) {
        Bn[i] = Bnv[i];
        Bs[i] = Bsv[i];
    }
}

int BeamContact2Dp::checkSetDomain(Domain *theDomain) {
    const int wanted[3] = {3, 3, 2};
    Node *nodes[3];
    for (int k = 0; k < 3; k++) {
        nodes[k] = theDomain->getNode(nodeTags(k));
        if (nodes[k] == nullptr) {
            errorStream << "BeamContact2Dp::setDomain() - element " << getTag() << " node " << nodeTags(k)
                        << " does not exist in the model\n";
            return -1;
        }
        if (nodes[k]->getDofCount() != wanted[k]) {
            errorStream << "BeamContact2Dp::setDomain() - element " << getTag() << " node " << nodeTags(k)
                        << " needs " << wanted[k] << " dof, has " << nodes[k]->getDofCount() << "\n";
            return -1;
        }
        if (nodes[k]->getCoordinates().Size() != 2) {
            errorStream << "BeamContact2Dp::setDomain() - element " << getTag() << " node " << nodeTags(k)
                        << " needs 2 coordinates\n";
            return -1;
        }
    }
    const Vector &a = nodes[0]->getCoordinates();
    const Vector &b = nodes[1]->getCoordinates();
    const Vector &s = nodes[2]->getCoordinates();
    const double dx = b(0) - a(0), dy = b(1) - a(1), len2 = dx * dx + dy * dy;
    if (len2 == 0.0) {
        errorStream << "BeamContact2Dp::setDomain() - element " << getTag() << ": the beam ends " << nodeTags(0)
                    << " and " << nodeTags(1) << " share the same coordinates\n";
        return -1;
    }
    // the undeformed beam is straight: the slave must lie off its axis
    const double cross = dx * (s(1) - a(1)) - dy * (s(0) - a(0));
    if (cross == 0.0) {
        errorStream << "BeamContact2Dp::setDomain() - element " << getTag() << ": the slave node " << nodeTags(2)
                    << " lies on the beam axis\n";
        return -1;
    }
    return 0;
}

// The undeformed straight beam, the projection from xi0 = (x_s - x1) . (x2 - x1) / L^2 and the start
// flags from cSwitch.
void BeamContact2Dp::startGeometry() {
    const Vector &c1 = theNodes[0]->getCoordinates();
    const Vector &c2 = theNodes[1]->getCoordinates();
    const Vector &cs = theNodes[2]->getCoordinates();
    for (int i = 0; i < 2; i++) {
        X1[i] = x1[i] = c1(i);
        X2[i] = x2[i] = c2(i);
        Xs[i] = xs[i] = cs(i);
    }
    for (int i = 0; i < 3; i++)
        d1[i] = d2[i] = 0.0;
    const double dx[2] = {x2[0] - x1[0], x2[1] - x1[1]};
    L = std::hypot(dx[0], dx[1]);
    t1[0] = t2[0] = dx[0] / L;
    t1[1] = t2[1] = dx[1] / L;
    const double xi0 = ((xs[0] - x1[0]) * dx[0] + (xs[1] - x1[1]) * dx[1]) / (L * L);
    // d1, d2 are zero here, so the first turn sees the full current end rotations: hold them back
    const Vector &u1 = theNodes[0]->getTrialDisp();
    const Vector &u2 = theNodes[1]->getTrialDisp();
    for (int i = 0; i < 3; i++) {
        d1[i] = u1(i);
        d2[i] = u2(i);
    }
    project(xi0);
    flags.start(cSwitch == 0);
    flags.inBounds = xi > 0.0 && xi < 1.0;
    flags.inContact = flags.wasInContact && flags.inBounds;
    updateSurfaceTangent();
    computeB();
}

void BeamContact2Dp::setDomain(Domain *theDomain) {
    if (theDomain == nullptr || checkSetDomain(theDomain) != 0) {
        for (auto &node : theNodes)
            node = nullptr;
        return;
    }
    for (int k = 0; k < 3; k++)
        theNodes[k] = theDomain->getNode(nodeTags(k));
    startGeometry();
    gap = normalForce = 0.0;
    DomainComponent::setDomain(theDomain);
}

int BeamContact2Dp::update() {
    if (theNodes[0] == nullptr)
        return -1;
    const Vector &us = theNodes[2]->getTrialDisp();
    const Vector &u1 = theNodes[0]->getTrialDisp();
    const Vector &u2 = theNodes[1]->getTrialDisp();
    for (int i = 0; i < 2; i++) {
        xs[i] = Xs[i] + us(i);
        x1[i] = X1[i] + u1(i);
        x2[i] = X2[i] + u2(i);
    }
    double s[2], t1t[2], t2t[2];
    turn(t1, s);
    t1t[0] = t1[0] + (u1(2) - d1[2]) * s[0];
    t1t[1] = t1[1] + (u1(2) - d1[2]) * s[1];
    turn(t2, s);
    t2t[0] = t2[0] + (u2(2) - d2[2]) * s[0];
    t2t[1] = t2[1] + (u2(2) - d2[2]) * s[1];
    double xc[2];
    for (int i = 0; i < 2; i++)
        xc[i] = N[0] * x1[i] + N[1] * L * t1t[i] + N[2] * x2[i] + N[3] * L * t2t[i];
    const double diff[2] = {xs[0] - xc[0], xs[1] - xc[1]};
    gap = dot2(diff, n) - radius;
    // contact is decided here: a penetration within the beam carries penalty * gap at once
    if (gap < 0.0 && flags.inBounds) {
        flags.inContact = true;
    } else {
        gap = 0.0;
        flags.inContact = false;
    }
    normalForce = flags.inContact ? penalty * gap : 0.0;
    strainWork(0) = gap;
    strainWork(1) = 0.0;
    strainWork(2) = -normalForce;
    if (flags.inContact) {
        double a1[2];
        for (int i = 0; i < 2; i++)
            a1[i] = dN[0] * x1[i] + dN[1] * L * t1[i] + dN[2] * x2[i] + dN[3] * L * t2[i];
        double p[2];
        turn(a1, p);
        const double rel[2] = {diff[0] - rho * p[0], diff[1] - rho * p[1]};
        strainWork(1) = dot2(g, rel);
    }
    contactMaterial->setTrialStrain(strainWork);
    return 0;
}

int BeamContact2Dp::commitState() {
    if (!project(xi))
        errorStream << "WARNING BeamContact2Dp::commitState() - element " << getTag()
                    << ": the slave node lies on the centreline, the last normal is kept\n";
    updateSurfaceTangent();
    computeB();
    flags.wasInContact = gap < 0.0;
    flags.inBounds = xi > 0.0 && xi < 1.0;
    flags.inContact = flags.wasInContact && flags.inBounds;
    if (Element::commitState() != 0)
        errorStream << "BeamContact2Dp::commitState() - failed in base class";
    return contactMaterial->commitState();
}

int BeamContact2Dp::revertToLastCommit() { return contactMaterial->revertToLastCommit(); }

int BeamContact2Dp::revertToStart() {
    if (theNodes[0] != nullptr)
        startGeometry();
    else
        flags.start(cSwitch == 0);
    return contactMaterial->revertToStart();
}

const Matrix &BeamContact2Dp::getTangentStiff() {
    stiff.Zero();
    if (flags.inContact) {
        const Matrix &C = contactMaterial->getTangent();
        const double Css = C(1, 1), Csl = C(1, 2);
        for (int i = 0; i < 8; i++)
            for (int j = 0; j < 8; j++)
                stiff(i, j) = Css * Bs[i] * Bs[j] + penalty * Bn[i] * Bn[j] - penalty * Csl * Bs[i] * Bn[j];
    }
    return stiff;
}

const Matrix &BeamContact2Dp::getMass() {
    zeroMatrix.Zero();
    return zeroMatrix;
}

const Vector &BeamContact2Dp::getResistingForce() {
    resid.Zero();
    if (flags.inContact) {
        const Vector &s = contactMaterial->getStress();
        for (int i = 0; i < 8; i++)
            resid(i) = normalForce * Bn[i] + s(1) * Bs[i];
    }
    return resid;
}

Response *BeamContact2Dp::setResponse(const char **argv, int argc, TVL_Stream &) {
    if (argc < 1)
        return nullptr;
    const char *w = argv[0];
    if (std::strcmp(w, "force") == 0 || std::strcmp(w, "forces") == 0)
        return new ElementResponse(this, 1, Vector(2));
    if (std::strcmp(w, "frictionforce") == 0 || std::strcmp(w, "frictionforces") == 0)
        return new ElementResponse(this, 2, Vector(2));
    if (std::strcmp(w, "forcescalar") == 0 || std::strcmp(w, "forcescalars") == 0)
        return new ElementResponse(this, 3, Vector(2));
    if (std::strcmp(w, "masterforce") == 0 || std::strcmp(w, "masterforces") == 0)
        return new ElementResponse(this, 4, Vector(6));
    errorStream << "BeamContact2Dp::setResponse(const char **argv, int argc, TVL_Stream &eleInfo): " << w
                << " unknown request" << "\n";
    return nullptr;
}

// 1 the contact force on the slave, 2 s1 g^, 3 (s0, s1), 4 the forces on the beam ends.
int BeamContact2Dp::getResponse(int responseID, Information &eleInfo) {
    const Vector &s = contactMaterial->getStress();
    switch (responseID) {
    case 1: {
        const Vector &F = getResistingForce();
        response2(0) = -F(6);
        response2(1) = -F(7);
        return eleInfo.setVector(response2);
    }
    case 2:
        response2(0) = s(1) * g[0];
        response2(1) = s(1) * g[1];
        return eleInfo.setVector(response2);
    case 3:
        response2(0) = s(0);
        response2(1) = s(1);
        return eleInfo.setVector(response2);
    case 4: {
        const Vector &F = getResistingForce();
        for (int i = 0; i < 6; i++)
            response6(i) = -F(i);
        return eleInfo.setVector(response6);
    }
    default:
        errorStream << "BeamContact2Dp::getResponse(int responseID = " << responseID << ", Information &eleInfo); "
                    << " unknown request" << "\n";
        return -1;
    }
}

int BeamContact2Dp::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc < 1 || std::strcmp(argv[0], "friction") != 0)
        return -1;
    return param.addTarget(1, this);
}

int BeamContact2Dp::updateParameter(int parameterID, Information &info) {
    return contactMaterial->updateParameter(parameterID, info);
}

void BeamContact2Dp::Print(TVL_Stream &s, int) {
    s << "BeamContact2Dp, element id:  " << getTag() << "\n";
    s << "   Connected external nodes:  ";
    for (int k = 0; k < 4; k++)
        s << nodeTags(k) << " ";
}
