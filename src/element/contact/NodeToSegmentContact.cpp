/*
 * Forms the stiffness and resisting force of frictional contact between two chains of nodes by
 * testing the nodes of one chain against the segments of the other, in both directions. setDomain
 * must accept the nodes first, because it sets the DOF offsets and sizes the matrices. After that
 * a stiffness or force request rebuilds the response from the trial displacements: a pair test
 * gives gap, slip and shape rows, and FrictionReturn chooses stick or slide. The stick points are
 * the history carried between steps, and commitState moves them. sendSelf and recvSelf share one
 * record layout.
 */
#include "element/contact/NodeToSegmentContact.h"
#include "core/InputRefusal.h"

#include <cmath>
#include <vector>

#include "channel/Channel.h"
#include "core/IntegerConversion.h"
#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "element/contact/FrictionReturn.h"

// nodes must hold nS + nM tags, secondary nodes first, since list position alone decides the group
// of a node. phi is in degrees and is kept as its tangent: 30 gives fs of about 0.577. numDOF
// stays 0 until setDomain accepts the nodes, and an evaluation before that adds no contact.
NodeToSegmentContact::NodeToSegmentContact(int tag, int classTag, int nS, int nM, const ID &nodes, double kn,
                                           double kt, double phi)
    : Element(tag, classTag), nodeTags(nS + nM), numNodes(nS + nM), numSecondary(nS), numPrimary(nM),
      nodePointers(nS + nM, nullptr), dofOffset(nS + nM, 0), normalForce(nS + nM, 0.0), gaps(nS + nM, 0.0),
      tangentialDisp(nS + nM, 0.0), stickPoint(nS + nM, 0.0), slideSign(nS + nM, 0.0), slideLimit(nS + nM, 0.0),
      nodeFlag(nS + nM, 0), alphaOf(nS + nM, 0.0), Kn(kn), Kt(kt), fs(std::tan(phi * 3.14159265358979323846 / 180.0)),
      N{0, 0, 0, 0, 0, 0}, T{0, 0, 0, 0, 0, 0}, n{0, 0}, numDOF(0), normalOut(nS + nM), gapOut(nS + nM) {
    for (int k = 0; k < numNodes; k++)
        nodeTags(k) = nodes(k);
}

NodeToSegmentContact::~NodeToSegmentContact() = default;

int NodeToSegmentContact::checkSetDomain(Domain *theDomain) {
    for (int k = 0; k < numNodes; k++) {
        Node *node = theDomain->getNode(nodeTags(k));
        if (node == nullptr)
            return 0;  // the Domain reports missing nodes itself
        // The pair map addresses two DOFs per node and the geometry reads two coordinates, so both
        // minimums hold whatever count the subclass asks for.
        if (node->getDofCount() != requiredDofs(k) || node->getDofCount() < 2 || node->getCoordinates().Size() < 2) {
            reportDofs(k, node->getDofCount());
            return -1;
        }
    }
    // a segment without length has no direction
    for (int group = 0; group < 2; group++) {
        // The groups are walked separately so that the last secondary node and the first primary
        // node, neighbours in the list, are not taken for a segment. A lone secondary node forms
        // none.
        const int first = group == 0 ? 0 : numSecondary;
        const int last = group == 0 ? numSecondary : numNodes;
        for (int k = first; k + 1 < last; k++) {
            const Vector &Xa = theDomain->getNode(nodeTags(k))->getCoordinates();
            const Vector &Xb = theDomain->getNode(nodeTags(k + 1))->getCoordinates();
            if (std::hypot(Xb(0) - Xa(0), Xb(1) - Xa(1)) == 0.0) {
                errorStream << "WARNING " << classTypeName() << "::setDomain() - the segment from node "
                            << nodeTags(k) << " to node " << nodeTags(k + 1) << " of element " << getTag()
                            << " has zero length\n";
                return -1;
            }
        }
    }
    return 0;
}

void NodeToSegmentContact::setDomain(Domain *theDomain) {
    // Zero marks the element as not connected. It is replaced only after the checks below pass, so
    // a refused domain leaves an element that contributes nothing.
    numDOF = 0;
    for (Node *&p : nodePointers)
        p = nullptr;
    if (theDomain == nullptr)
        return;
    DomainComponent::setDomain(theDomain);
    int dofs = 0;
    for (int k = 0; k < numNodes; k++) {
        Node *node = theDomain->getNode(nodeTags(k));
        if (node == nullptr) {
            InputRefusal::missing(classTypeName(), getTag(), "node", nodeTags(k));
            for (Node *&p : nodePointers)
                p = nullptr;
            return;
        }
        nodePointers[k] = node;
        // Nodes may carry different DOF counts, so the offset is a running sum: counts of 3, 2 and
        // 2 give offsets 0, 3 and 5 and numDOF 7.
        dofOffset[k] = dofs;
        dofs += node->getDofCount();
    }
    if (checkSetDomain(theDomain) != 0) {
        for (Node *&p : nodePointers)
            p = nullptr;
        return;
    }
    numDOF = dofs;
    stiff = Matrix(numDOF, numDOF);
    zero = Matrix(numDOF, numDOF);
    force = Vector(numDOF);
}

// Tests probing node c against segment a -> b and returns true when they touch. n, gaps and
// tangentialDisp are written even for an open pair, while alphaOf, N and T change only on contact.
// The caller may therefore use the rows only after a true result.
bool NodeToSegmentContact::checkPairContact(int c, int a, int b, int pass) {
    double x[3][2], X[3][2];
    const int k[3] = {c, a, b};
    for (int i = 0; i < 3; i++) {
        const Vector &crd = nodePointers[k[i]]->getCoordinates();
        const Vector &u = nodePointers[k[i]]->getTrialDisp();
        for (int d = 0; d < 2; d++) {
            X[i][d] = crd(d);
            x[i][d] = crd(d) + u(d);
        }
    }
    const double dx = x[2][0] - x[1][0], dy = x[2][1] - x[1][1];
    const double L = std::hypot(dx, dy);
    const double L0 = std::hypot(X[2][0] - X[1][0], X[2][1] - X[1][1]);
    if (L == 0.0 || L0 == 0.0)
        return false;  // a segment collapsed to a point has no direction
    const double e[2] = {dx / L, dy / L};
    // n is e turned a quarter turn to the left, so the node order of a segment decides which side
    // counts as penetration. With a = (0, 0), b = (2, 0) and c = (0.5, 0.01), n is (0, 1) and the
    // gap is 0.01, which is contact.
    n[0] = -e[1];
    n[1] = e[0];
    const double rc[2] = {x[0][0] - x[1][0], x[0][1] - x[1][1]};
    const double alpha = (rc[0] * e[0] + rc[1] * e[1]) / L;
    gaps[c] = rc[0] * n[0] + rc[1] * n[1];
    // The undeformed offset is projected on the current tangent, and the change of alpha is scaled
    // back to a length by L0. With L = L0 = 2 and a node going from 0.5 to 0.7 along the segment,
    // alpha0 = 0.25, alpha = 0.35 and the slip is 0.2.
    const double alpha0 = ((X[0][0] - X[1][0]) * e[0] + (X[0][1] - X[1][1]) * e[1]) / L0;
    tangentialDisp[c] = (alpha - alpha0) * L0;
    bool inContact = false;
    if (gaps[c] >= 0.0) {
        // A secondary node exactly over a primary node (alpha 0 or 1) is left out here; the second
        // pass, where the primary node probes, includes the ends and picks that position up.
        if (pass == 0)
            inContact = alpha > 0.0 && alpha < 1.0;
        else if (pass == 1)
            inContact = alpha >= 0.0 && alpha <= 1.0;
    }
    if (!inContact)
        return false;
    alphaOf[c] = alpha;
    N[0] = n[0];
    N[1] = n[1];
    // The segment nodes share the opposite of the node's unit force by lever arm, so each row sums
    // to zero per direction and the pair is in equilibrium. At alpha = 0.25, node a takes 0.75 and
    // node b 0.25.
    N[2] = -(1.0 - alpha) * n[0];
    N[3] = -(1.0 - alpha) * n[1];
    N[4] = -alpha * n[0];
    N[5] = -alpha * n[1];
    T[0] = e[0];
    T[1] = e[1];
    T[2] = -(1.0 - alpha) * e[0];
    T[3] = -(1.0 - alpha) * e[1];
    T[4] = -alpha * e[0];
    T[5] = -alpha * e[1];
    return true;
}

void NodeToSegmentContact::formPairResponse(bool tangent, int c, int a, int b, int pass) {
    if (!checkPairContact(c, a, b, pass))
        return;
    // Rows N and T are ordered c, a, b with two translations each; the map sends those six entries
    // to element DOFs and skips any further DOFs of a node.
    const int map[6] = {dofOffset[c], dofOffset[c] + 1, dofOffset[a], dofOffset[a] + 1, dofOffset[b],
                        dofOffset[b] + 1};
    const double p = gaps[c] * Kn;
    // Added rather than assigned, because one node can touch several segments in an evaluation;
    // formElementResponse clears the sum first.
    normalForce[c] += p;
    const double limit = fs * p;
    double t, m, tNorm;
    // With Kn = 1000, gap 0.01 and fs = 0.5, p is 10 and the limit 5. For Kt = 100, slip 0.2 and
    // stick point 0 the trial force is 20, so the pair slides with m = 1. m is not set when the
    // spring sticks, so it is read only below this block.
    if (!FrictionReturn::trial(1, Kt, limit, &tangentialDisp[c], &stickPoint[c], &t, &m, tNorm)) {
        nodeFlag[c] = 1;
        if (tangent)
            for (int i = 0; i < 6; i++)
                for (int j = 0; j < 6; j++)
                    stiff(map[i], map[j]) += Kn * N[i] * N[j] + Kt * T[i] * T[j];
        for (int i = 0; i < 6; i++)
            force(map[i]) += p * N[i] + t * T[i];
        return;
    }
    nodeFlag[c] = 2;
    // Kept for commitState, which needs the direction and limit of the slide to place the new
    // stick point.
    slideSign[c] = m;
    slideLimit[c] = limit;
    // A sliding pair has no Kt term, since its friction force follows the normal force and not the
    // slip. The T N^T product makes stiff unsymmetric.
    if (tangent)
        for (int i = 0; i < 6; i++)
            for (int j = 0; j < 6; j++)
                stiff(map[i], map[j]) += Kn * N[i] * N[j] - Kn * fs * m * T[i] * N[j];
    for (int i = 0; i < 6; i++)
        force(map[i]) += p * N[i] + limit * m * T[i];
}

// Every evaluation starts from zero stiffness, force and normal forces; each pair in contact adds its share.
void NodeToSegmentContact::formElementResponse(bool tangent) {
    // Cleared before the early return, so an unconnected element does not hand out an earlier
    // response.
    stiff.Zero();
    force.Zero();
    if (numDOF == 0)
        return;
    for (int k = 0; k < numNodes; k++) {
        normalForce[k] = 0.0;
        nodeFlag[k] = 0;
    }
    // First pass: secondary nodes probe primary segments. The second pass swaps the roles, and
    // both add to the same stiffness and force. With a single secondary node the second pass has
    // no segment to visit.
    for (int c = 0; c < numSecondary; c++)
        for (int k = numSecondary; k + 1 < numNodes; k++)
            formPairResponse(tangent, c, k, k + 1, 0);
    for (int c = numSecondary; c < numNodes; c++)
        for (int k = 0; k + 1 < numSecondary; k++)
            formPairResponse(tangent, c, k, k + 1, 1);
}

// Each node whose pair slides at the converged state moves its own stick point to the friction limit.
int NodeToSegmentContact::commitState() {
    // Flags, signs and limits must belong to the state being committed, so they are formed afresh
    // instead of relying on the last request. In the example of slip 0.2, limit 5 and Kt 100 the
    // stick point moves to 0.15, and a trial at the same slip gives 5 again and sticks.
    formElementResponse(false);
    for (int k = 0; k < numNodes; k++)
        if (nodeFlag[k] == 2)
            FrictionReturn::slidingStickPoint(1, Kt, slideLimit[k], &tangentialDisp[k], &slideSign[k],
                                              &stickPoint[k]);
    return 0;
}

int NodeToSegmentContact::revertToStart() {
    // Only the stick points need resetting, because the other contact values are formed again from
    // the trial displacements.
    for (double &s : stickPoint)
        s = 0.0;
    return 0;
}

const Matrix &NodeToSegmentContact::getTangentStiff() {
    formElementResponse(true);
    return stiff;
}

const Matrix &NodeToSegmentContact::getInitialStiff() {
    formElementResponse(true);
    return stiff;
}

const Matrix &NodeToSegmentContact::getDampMatrix() {
    zero.Zero();
    return zero;
}

const Matrix &NodeToSegmentContact::getMass() {
    zero.Zero();
    return zero;
}

const Vector &NodeToSegmentContact::getResistingForce() {
    formElementResponse(false);
    return force;
}

const Vector &NodeToSegmentContact::getResistingForceIncInertia() { return getResistingForce(); }

// 1 the resisting force, 2 the damping force (zero: the element has none), 3 the nodes' normal forces,
// 4 the nodes' gaps.
void NodeToSegmentContact::sizeFor(int nS, int nM) {
    // Resizing drops the node pointers and offsets as well as the history, so setDomain has to run
    // again before the next evaluation.
    numSecondary = nS;
    numPrimary = nM;
    numNodes = nS + nM;
    nodeTags.resize(numNodes);
    nodePointers.assign(numNodes, nullptr);
    dofOffset.assign(numNodes, 0);
    for (std::vector<double> *v : {&normalForce, &gaps, &tangentialDisp, &stickPoint, &slideSign, &slideLimit, &alphaOf})
        v->assign(numNodes, 0.0);
    nodeFlag.assign(numNodes, 0);
    normalOut = Vector(numNodes);
    gapOut = Vector(numNodes);
}

namespace {
const int headSize = 5;       // tag, secondary and primary counts, the subclass's two integers
const int scalarState = 17;   // Kn, Kt, fs, N (6), T (6), n (2)
const int perNodeState = 9;   // the node tag, its last pair's normal force, gap, tangential
                              // displacement, slide sign and limit, contact state and alpha, its stick point
}

// Record: an ID of the tag, the secondary and primary node counts and the subclass's two integers;
// a Vector of the stiffnesses, the friction coefficient, the rows and normal of the last pair, then
// per node its tag, the state of its last pair as probing node and its stick point.
int NodeToSegmentContact::sendSelf(int commitTag, Channel &theChannel) {
    static ID head(headSize);
    // The static buffers are shared by all elements of this type, so a record must be complete
    // before another element starts its own. Two secondary and three primary nodes need 17 + 9 * 5
    // = 62 values.
    static std::vector<double> stateStore;
    head(0) = getTag();
    head(1) = numSecondary;
    head(2) = numPrimary;
    recordExtras(head(3), head(4));
    stateStore.resize(scalarState + perNodeState * numNodes);
    double *p = stateStore.data();
    *p++ = Kn;
    *p++ = Kt;
    *p++ = fs;
    for (int i = 0; i < 6; i++)
        *p++ = N[i];
    for (int i = 0; i < 6; i++)
        *p++ = T[i];
    *p++ = n[0];
    *p++ = n[1];
    for (int k = 0; k < numNodes; k++) {
        // The order is a contract with recvSelf, which checks entry 0 as the tag and entry 6 as
        // the contact state and then reads all nine in sequence. A 32-bit tag survives the trip
        // through double exactly.
        const double values[perNodeState] = {double(nodeTags(k)), normalForce[k], gaps[k],
                                              tangentialDisp[k],   slideSign[k],   slideLimit[k],
                                              double(nodeFlag[k]), alphaOf[k],     stickPoint[k]};
        for (double v : values)
            *p++ = v;
    }
    Vector state(stateStore.data(), static_cast<int>(stateStore.size()));
    // The ID goes first because the receiver sizes its state vector from the counts in it.
    if (theChannel.sendID(getDbTag(), commitTag, head) < 0 || theChannel.sendVector(getDbTag(), commitTag, state) < 0) {
        errorStream << classTypeName() << "::sendSelf() - element " << getTag() << " failed to send its record\n";
        return -1;
    }
    return 0;
}

// Counts that are negative or leave no segment, node tags that are not integers, values that are not
// finite, contact states that are not the element's or integers the subclass does not take are
// refused and leave the element as it was.
int NodeToSegmentContact::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static ID head(headSize);
    static std::vector<double> stateStore;
    const int dbTag = getDbTag();
    if (theChannel.recvID(dbTag, commitTag, head) < 0) {
        errorStream << classTypeName() << "::recvSelf() - element " << getTag() << " failed to receive its record\n";
        return -1;
    }
    const int nS = head(1), nM = head(2);
    // Checked before any storage is sized from the counts. The upper bounds keep the state length
    // at 1800017 values or fewer, well inside an int.
    if (nS < 1 || nM < 2 || nS > 100000 || nM > 100000) {
        errorStream << classTypeName() << "::recvSelf() - element " << getTag()
                    << ": the record's node counts are not those of a contact element\n";
        return -1;
    }
    const int nn = nS + nM;
    stateStore.resize(scalarState + perNodeState * nn);
    Vector state(stateStore.data(), static_cast<int>(stateStore.size()));
    if (theChannel.recvVector(dbTag, commitTag, state) < 0) {
        errorStream << classTypeName() << "::recvSelf() - element " << getTag() << " failed to receive its record\n";
        return -1;
    }
    // the command's Kn, Kt and fs lead the state; every value is finite
    bool ok = RecordChecks::checkedDouble(state(0), classTypeName(), head(0), "Kn") &&
              RecordChecks::checkedDouble(state(1), classTypeName(), head(0), "Kt") &&
              RecordChecks::checkedDouble(state(2), classTypeName(), head(0), "fs") &&
              RecordChecks::finiteEntries(state, classTypeName(), head(0), "state", 3);
    int tag;
    for (int k = 0; k < nn && ok; k++) {
        const double *node = &stateStore[scalarState + perNodeState * k];
        ok = IntegerConversion::stored(node[0], tag) && (node[6] == 0.0 || node[6] == 1.0 || node[6] == 2.0);
    }
    // takeExtras may alter the subclass even when the record is refused, so its present integers
    // are saved first and put back on failure. If ok is already false, the received ones are not
    // tried.
    int oldA, oldB;
    recordExtras(oldA, oldB);
    if (!ok || !takeExtras(head(3), head(4))) {
        takeExtras(oldA, oldB);
        errorStream << classTypeName() << "::recvSelf() - element " << getTag()
                    << ": the record's state is not that of the element\n";
        return -1;
    }
    // The lists depend on the total alone. A change from 2 + 3 to 3 + 2 nodes keeps them, and the
    // split is set below.
    if (nn != numNodes)
        sizeFor(nS, nM);
    setTag(head(0));
    numSecondary = nS;
    numPrimary = nM;
    const double *p = stateStore.data();
    Kn = *p++;
    Kt = *p++;
    fs = *p++;
    for (double &v : N)
        v = *p++;
    for (double &v : T)
        v = *p++;
    n[0] = *p++;
    n[1] = *p++;
    for (int k = 0; k < numNodes; k++) {
        nodeTags(k) = static_cast<int>(*p++);
        normalForce[k] = *p++;
        gaps[k] = *p++;
        tangentialDisp[k] = *p++;
        slideSign[k] = *p++;
        slideLimit[k] = *p++;
        nodeFlag[k] = static_cast<int>(*p++);
        alphaOf[k] = *p++;
        stickPoint[k] = *p++;
    }
    return 0;
}

int NodeToSegmentContact::getResponse(int responseID, Information &eleInfo) {
    switch (responseID) {
    case 1:
        return eleInfo.setVector(getResistingForce());
    case 2:
        // force can serve as the zero vector because getResistingForce rebuilds it on each call.
        force.Zero();
        return eleInfo.setVector(force);
    case 3:
        // Cases 3 and 4 copy what the latest evaluation left and do not start a new one.
        for (int k = 0; k < numNodes; k++)
            normalOut(k) = normalForce[k];
        return eleInfo.setVector(normalOut);
    case 4:
        for (int k = 0; k < numNodes; k++)
            gapOut(k) = gaps[k];
        return eleInfo.setVector(gapOut);
    default:
        return -1;
    }
}

void NodeToSegmentContact::printNodes(TVL_Stream &s, const char *type, int flag) {
    if (flag == 0) {
        s << "Element: " << getTag() << " type: " << type << "  Nodes: ";
        for (int k = 0; k < numNodes; k++)
            s << nodeTags(k) << " ";
        s << "\n" << "\n";
    } else if (flag == 1) {
        s << getTag() << "  ";
    }
}
