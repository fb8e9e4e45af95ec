/*
 * Models a two-node axial spring whose force follows a smooth hysteretic variable z and whose
 * strength factors r1 and r2 fall with dissipated energy and recover with time. setDomain fixes
 * the axis, and update then integrates one step from the committed state into trial members, which
 * the force, stiffness and response methods read. commitState makes the trial state the base of
 * the next step, and revertToLastCommit goes back to it. A step that cannot be evaluated is
 * refused before a trial member changes.
 */
#include "element/contact/PY_Macro2D.h"
#include "core/InputRefusal.h"

#include <cmath>
#include <cstring>

#include "channel/Channel.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "recorder/ElementResponse.h"

namespace {
// sign with sign(0) = -1
double signum(double x) { return x > 0.0 ? 1.0 : -1.0; }
}  // namespace

PY_Macro2D::PY_Macro2D(int tag, int iNode, int jNode, const double p[13])
    : Element(tag, 2105), nodeTags(2), theNodes{}, K(p[0]), C(p[1]), a(p[2]), gamma(p[3]), beta(p[4]),
      zt(0.67 * p[6] / p[5]), energyScale(p[7]), recoveryPower(p[8]), responseConstant(p[9]), recoveryRate(p[10]),
      T{0.0, 0.0, 0.0, 0.0}, work(4, 4), force(4), response2(2), response4(4) {
    nodeTags(0) = iNode;
    nodeTags(1) = jNode;
    startState();
}

void PY_Macro2D::startState() {
    U = z = F = Kt = E = t = 0.0;
    r1 = r2 = 1.0;
    // The order is U, z, F, Kt, E, r1, r2, t, as in commitState; the two ones are the strength
    // factors, which start undiminished.
    committed = {0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 1.0, 0.0};
}

int PY_Macro2D::checkParameters(int tag, const double p[13]) {
    const char *names[4] = {"capacity", "shapeFactor", "thresholdDivisor", "energyScale"};
    // Each of these entries ends up in a denominator: C and tanh(a) in the hysteretic law, p[5] in
    // zt, and energyScale in the degradation.
    const int at[4] = {1, 2, 5, 7};
    for (int k = 0; k < 4; k++)
        if (p[at[k]] == 0.0) {
            errorStream << "WARNING PY_Macro2D " << tag << ": " << names[k] << " must not be zero\n";
            return -1;
        }
    // the dissipated energy |F dU| K/C^2 over energyScale is taken to the powers 0.4 and 1.4
    if (!(p[0] > 0.0) || !(p[7] > 0.0)) {
        errorStream << "WARNING PY_Macro2D " << tag << ": " << (p[0] > 0.0 ? "energyScale" : "stiffness K")
                    << " must be positive (the degradation takes powers of the energy over energyScale)\n";
        return -1;
    }
    return 0;
}

int PY_Macro2D::checkSetDomain(Domain *theDomain) {
    Node *nodes[2];
    for (int k = 0; k < 2; k++) {
        nodes[k] = theDomain->getNode(nodeTags(k));
        if (nodes[k] == nullptr) {
            InputRefusal::missing("PY_Macro2D", getTag(), "node", nodeTags(k));
            return -1;
        }
    }
    for (int k = 0; k < 2; k++)
        if (nodes[k]->getDofCount() != 2) {
            errorStream << "WARNING PY_Macro2D::setDomain(): node " << k + 1 << ": " << nodeTags(k)
                        << " needs 2 dof\n ";
            return -1;
        }
    const Vector &a1 = nodes[0]->getCoordinates();
    const Vector &a2 = nodes[1]->getCoordinates();
    if (a1.Size() != 2 || a2.Size() != 2) {
        errorStream << "WARNING PY_Macro2D::setDomain() - PY_Macro2D " << getTag() << " needs 2-D node coordinates\n";
        return -1;
    }
    // setDomain divides by the length to get the axis, so coincident nodes must be refused here.
    if (a2(0) == a1(0) && a2(1) == a1(1)) {
        errorStream << "WARNING PY_Macro2D::setDomain() - PY_Macro2D " << getTag() << " has zero length\n";
        return -1;
    }
    return 0;
}

void PY_Macro2D::setDomain(Domain *theDomain) {
    if (theDomain == nullptr || checkSetDomain(theDomain) != 0) {
        // The null pointer is what update tests, so a refused element fails its steps instead of
        // reading old nodes.
        theNodes[0] = theNodes[1] = nullptr;
        return;
    }
    theNodes[0] = theDomain->getNode(nodeTags(0));
    theNodes[1] = theDomain->getNode(nodeTags(1));
    DomainComponent::setDomain(theDomain);
    const Vector &a1 = theNodes[0]->getCoordinates();
    const Vector &a2 = theNodes[1]->getCoordinates();
    const double dx = a2(0) - a1(0), dy = a2(1) - a1(1), L = std::sqrt(dx * dx + dy * dy);
    // T maps axial force to the four nodal components and is fixed by the undeformed geometry.
    // Nodes at (0, 0) and (0, 2) give (0, -1, 0, 1).
    T[0] = -dx / L;
    T[1] = -dy / L;
    T[2] = dx / L;
    T[3] = dy / L;
}

int PY_Macro2D::update() {
    if (theNodes[0] == nullptr)
        return -1;
    const double tNew = getDomain()->getCurrentTime();
    // Time and displacement increments are taken from the committed state, so repeated trials
    // within a step do not add up energy or recovery.
    const double dt = tNew - committed.t;
    const Vector &u1 = theNodes[0]->getTrialDisp();
    const Vector &u2 = theNodes[1]->getTrialDisp();
    const double h = u1(1);
    // T[0] and T[1] point from the second node to the first, so the minus sign makes lengthening
    // positive: with the axis (0, -1, 0, 1), moving the second node up by 0.01 gives 0.01.
    const double Un = -((u2(0) - u1(0)) * T[0] + (u2(1) - u1(1)) * T[1]);
    const double dU = Un - committed.U;
    const double ta = std::tanh(a);
    const double zc = committed.z;
    // The tanh ratio is 0 at z = 0 and 1 at |z| = 1, so with beta + gamma = 1 loading brings z to
    // rest at 1. On reversal signum turns the factor into gamma - beta. From z = 0 with K = 100, C
    // = 10 and dU = 0.02, zn is 0.2.
    const double zn = zc + (K / C) * dU * (1.0 - (std::tanh(std::fabs(zc) * a) / ta) * (beta * signum(zc * dU) + gamma));
    // The force uses the committed factor, so strength lost in this step acts on the force from
    // the next one. Here 0.2 * 10 * 1 gives 2.
    const double Fn = zn * C * committed.r1;
    const double Ktn = (1.0 - (beta * signum(zn * dU) + gamma) * std::tanh(std::fabs(zn) * a) / ta) * K * r1;
    double En = committed.E, D = 0.0;
    const double dissipated = std::fabs(Fn * dU) * K / (C * C);
    // Energy accumulates, and strength is lost, only while |z| is within zt. D is the slope of 1 -
    // exp(-x^1.4) times the increment of x; at x = 1 the slope is about 0.515.
    if (std::fabs(zn) <= zt) {
        En = committed.E + dissipated;
        const double x = En / energyScale;
        D = 1.4 * std::pow(x, 0.4) * std::exp(-std::pow(x, 1.4)) * dissipated / energyScale;
    }
    // The 0.01 keeps the denominator above zero when r2 already equals 1 - h. With no time passed
    // k is 0 and nothing recovers; k = 1 closes half of the distance from the committed r1 to 1 -
    // h.
    const double k = recoveryRate * std::pow(committed.r1, recoveryPower) * dt /
                     (0.99 * std::fabs(1.0 - h - committed.r2) + 0.01);
    const double r2n = committed.r2 - D + (k / (k + 1.0)) * (1.0 - h - committed.r1);
    double r1n = r2n;
    if (std::fabs(zn) > zt) {
        // At |z| = zt the root is 1 and r1 equals r2, so the two branches join without a jump. For
        // zt = 0.5 and |z| = 1 the root is 0.25 and r1 is 1.25 r2. It turns negative once |z|
        // passes about 1.118, and the square root would be NaN.
        const double root = (1.0 - zn * zn) * (zt * zt + 1.0) + (zn * zt) * (zn * zt);
        if (root < 0.0) {
            errorStream << "WARNING PY_Macro2D::update() - element " << getTag() << ": the hysteretic variable "
                        << zn << " is beyond the strength transition, the step is refused\n";
            return -1;
        }
        r1n = (zt * zt + 1.0) * r2n / (std::sqrt(root) + std::fabs(zn) * zt);
    }
    // A negative committed r1 raised to a fractional recoveryPower gives NaN, which would
    // otherwise enter the history at the next commit.
    if (!std::isfinite(r1n) || !std::isfinite(zn) || !std::isfinite(Ktn)) {
        errorStream << "WARNING PY_Macro2D::update() - element " << getTag()
                    << ": the strength factor is not finite, the step is refused\n";
        return -1;
    }
    t = tNew;
    U = Un;
    z = zn;
    F = Fn;
    Kt = Ktn;
    E = En;
    r2 = r2n;
    r1 = r1n;
    return 0;
}

int PY_Macro2D::commitState() {
    // Positional, so this list must keep the member order of the committed record that startState
    // also fills.
    committed = {U, z, F, Kt, E, r1, r2, t};
    return 0;
}

int PY_Macro2D::revertToLastCommit() {
    U = committed.U;
    z = committed.z;
    F = committed.F;
    Kt = committed.Kt;
    E = committed.E;
    r1 = committed.r1;
    r2 = committed.r2;
    return 0;
}

int PY_Macro2D::revertToStart() {
    startState();
    return 0;
}

const Matrix &PY_Macro2D::axial(double k) {
    // The product k T T^T is written into work, which the damping and mass matrices also use; a
    // returned reference holds its values only until the next of these calls.
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++)
            work(i, j) = k * T[i] * T[j];
    return work;
}

const Matrix &PY_Macro2D::getTangentStiff() { return axial(Kt); }

const Matrix &PY_Macro2D::getInitialStiff() { return axial(K); }

const Matrix &PY_Macro2D::getDampMatrix() {
    work.Zero();
    return work;
}

const Matrix &PY_Macro2D::getMass() {
    work.Zero();
    return work;
}

const Vector &PY_Macro2D::getResistingForce() {
    // T holds opposite directions for the two nodes, so the nodal forces balance.
    for (int i = 0; i < 4; i++)
        force(i) = T[i] * F;
    return force;
}

Response *PY_Macro2D::setResponse(const char **argv, int argc, TVL_Stream &output) {
    output.tag("ElementOutput");
    output.attr("eleType", "PY_Macro2D");
    output.attr("eleTag", getTag());
    output.attr("node1", nodeTags(0));
    output.attr("node2", nodeTags(1));
    Response *response = nullptr;
    if (argc >= 1) {
        const char *w = argv[0];
        if (std::strcmp(w, "force") == 0 || std::strcmp(w, "forces") == 0) {
            const char *labels[4] = {"P1_1", "P1_2", "P2_1", "P2_2"};
            for (const char *label : labels)
                output.tag("ResponseType", label);
            // The numbers 1, 2 and 3 given to the responses are the cases of getResponse and must
            // change together with them.
            response = new ElementResponse(this, 1, Vector(4));
        } else if (std::strcmp(w, "deformation") == 0 || std::strcmp(w, "deformations") == 0) {
            output.tag("ResponseType", "U");
            response = new ElementResponse(this, 2, 0.0);
        } else if (std::strcmp(w, "state") == 0) {
            const char *labels[4] = {"z", "r1", "r2", "E"};
            for (const char *label : labels)
                output.tag("ResponseType", label);
            response = new ElementResponse(this, 3, Vector(4));
        }
    }
    // Reached for an unknown word as well, so the opened output element is closed even when null
    // is returned.
    output.endTag();
    return response;
}

int PY_Macro2D::getResponse(int responseID, Information &eleInfo) {
    switch (responseID) {
    case 1:
        return eleInfo.setVector(getResistingForce());
    case 2:
        return eleInfo.setDouble(U);
    case 3:
        // These are the trial values of the last accepted update, whether or not they have been
        // committed.
        response4(0) = z;
        response4(1) = r1;
        response4(2) = r2;
        response4(3) = E;
        return eleInfo.setVector(response4);
    default:
        return -1;
    }
}

// No record: the element cannot be sent, nor rebuilt on the other side.
int PY_Macro2D::sendSelf(int, Channel &theChannel) {
    return theChannel.refuseRecord("element", getTag(), classTypeName(), "it has no record");
}

void PY_Macro2D::Print(TVL_Stream &s, int) {
    s << "Element: " << getTag() << " type: PY_Macro2D  iNode: " << nodeTags(0) << " jNode: " << nodeTags(1) << "\n";
}
