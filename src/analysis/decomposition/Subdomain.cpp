/*
 * Lets an outer model move a part and read back its stiffness and force as if it were one element.
 * Targets for the external DOFs arrive through update or applyTargets, become increments in the
 * order of the external equations, and the attached analysis recovers the interior and condenses
 * again. The position table translates between element DOF order and equation order in both
 * directions, and is rebuilt when the model's change stamp moves. Flags record which condensed
 * results still match the present state, so repeated requests can skip work. A part without
 * interior equations takes a separate path: it is only updated, and its forms are made on request.
 */
#include "analysis/decomposition/Subdomain.h"

#include "analysis/ConstraintHandler.h"
#include "analysis/DOF_Group.h"
#include "analysis/decomposition/DomainDecompositionAnalysis.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "domain/Node.h"

// A node missing from the part is kept as null, so index i means the same node in externalNodes,
// innerNodes and outerNodes; mapExternalEquations reports it later. Two external nodes with 3 and
// 6 DOFs give numDOF = 9.
Subdomain::Subdomain(int tag, Domain &theSubdomainDomain, const ID &external)
    : Element(tag, 0), theModel(theSubdomainDomain), externalNodes(external), numDOF(0) {
    for (int i = 0; i < externalNodes.Size(); i++) {
        Node *node = theModel.getNode(externalNodes(i));
        innerNodes.push_back(node);
        if (node != nullptr)
            numDOF += node->getDofCount();
    }
    outerNodes.assign(static_cast<size_t>(externalNodes.Size()), nullptr);
    if (numDOF > 0) {
        position.resize(numDOF);
        deltaExternal.resize(numDOF);
        tangent.resize(numDOF, numDOF);
        force.resize(numDOF);
    }
}

Subdomain::~Subdomain() = default;

// Results and mapping came from the previous analysis or its previous links, so none of them
// carries over.
void Subdomain::attachAnalysis(DomainDecompositionAnalysis &analysis) {
    theAnalysis = &analysis;
    formed = false;
    settled = false;
    tangentReady = false;
    mapped = false;
}

bool Subdomain::mapExternalEquations(std::string &message) {
    if (theAnalysis == nullptr) {
        message = "Subdomain - no analysis is attached\n";
        return false;
    }
    mapped = false;
    settled = false;
    // the tangent at the present state numbers the equations
    if (theAnalysis->formTangent() < 0) {
        message = "Subdomain - the subdomain's tangent could not be formed\n";
        return false;
    }
    tangentReady = true;
    int numInt = theAnalysis->getInternalEqnCount();
    int numExt = theAnalysis->getExternalEqnCount();
    int k = 0;
    for (int i = 0; i < externalNodes.Size(); i++) {
        Node *node = innerNodes[static_cast<size_t>(i)];
        if (node == nullptr) {
            message = "Subdomain - node " + std::to_string(externalNodes(i)) + " does not exist in the subdomain\n";
            return false;
        }
        DOF_Group *group = node->getDofGroup();
        for (int d = 0; d < node->getDofCount(); d++, k++) {
            // A DOF without a group or beyond the group's ID gets -1. That fails the range test
            // below, as does a DOF that was numbered among the interior equations.
            int eq = group == nullptr || d >= group->getID().Size() ? -1 : group->getID()(d);
            if (eq < numInt || eq >= numInt + numExt) {
                message = "Subdomain - DOF " + std::to_string(d + 1) + " of node " + std::to_string(externalNodes(i)) +
                          " has no external equation of its own: external nodes must be free\n";
                return false;
            }
            // With 24 interior equations, equation 27 is stored as 3, its place in the condensed
            // matrix and vectors.
            position(k) = eq - numInt;
        }
    }
    // Each DOF can have a valid equation while the totals still differ, for instance when two DOFs
    // share one. The table is accepted only if the counts agree.
    if (numExt != numDOF) {
        message = "Subdomain - " + std::to_string(numExt) + " external equations for " + std::to_string(numDOF) +
                  " DOFs of the external nodes\n";
        return false;
    }
    mapped = true;
    // The stamp is read after the tangent was formed, so it stands for the numbering just mapped.
    mappedStamp = theModel.updateChangeStamp();
    return true;
}

// Rebuilds the table only when the stamp has moved, and writes the reason to the error stream on
// failure. Success also means that innerNodes holds no null, which the loops over it rely on.
bool Subdomain::ensureMapped() {
    if (theAnalysis == nullptr)
        return false;
    if (mapped && mappedStamp == theModel.updateChangeStamp())
        return true;
    mapped = false;
    std::string message;
    if (mapExternalEquations(message))
        return true;
    errorStream << message.c_str();
    return false;
}

const Vector &Subdomain::getExternalResponse() { return deltaExternal; }

// If the move fails after it has begun, the condensed forms are still made, and the move's error
// takes precedence over theirs.
int Subdomain::applyTargets(const double *targets, double time) {
    bool formAgain = false;
    int result = moveToTargets(targets, time, formAgain);
    if (!formAgain)
        return result;
    int condensed = formCondensed();
    return result < 0 ? result : condensed;
}

int Subdomain::moveToTargets(const double *targets, double time, bool &formAgain) {
    formAgain = false;
    if (!ensureMapped())
        return -1;
    bool still = true;
    int k = 0;
    for (Node *node : innerNodes) {
        const Vector &u = node->getTrialDisp();
        for (int d = 0; d < u.Size(); d++, k++) {
            // A target of 0.5 on a DOF whose trial value is 0.25 stores 0.25 at that DOF's
            // equation. solveInternal needs these increments, so they are written first, before
            // any trial value changes.
            deltaExternal(position(k)) = targets[k] - u(d);
            still = still && targets[k] == u(d);
        }
    }
    // Δu_e = 0 and R_i = 0 give Δu_i = 0: the update would leave every trial state as it is
    if (condensing() && still && settled && time == settledTime && theAnalysis->isInteriorResidualZero())
        return 0;
    // From here on the state changes, so the flags are dropped before anything can fail.
    settled = false;
    theModel.applyLoad(time);
    tangentReady = false;
    if (!condensing()) {
        // nothing inside to recover: the external DOFs take the targets and the part is updated
        // once, as an outer model updates the elements on those nodes; tangent and residual are
        // formed when asked for, as an outer model asks its elements
        k = 0;
        for (Node *node : innerNodes)
            for (int d = 0; d < node->getDofCount(); d++, k++)
                node->setTrialDisp(targets[k], d);
        int result = theModel.update();
        // The handler follows only a model update that returned 0. formAgain stays false on this
        // path, so applyTargets condenses nothing.
        ConstraintHandler *handler = theAnalysis->getConstraintHandler();
        if (result == 0 && handler != nullptr)
            result = handler->update();
        return result < 0 ? -1 : 0;
    }
    int result = theAnalysis->solveInternal();
    // The increments land on the targets up to rounding; the external DOFs take them exactly,
    // and the part is brought to that state once more only when rounding moved one.
    bool moved = false;
    k = 0;
    for (Node *node : innerNodes) {
        const Vector &u = node->getTrialDisp();
        for (int d = 0; d < u.Size(); d++, k++)
            if (u(d) != targets[k]) {
                node->setTrialDisp(targets[k], d);
                moved = true;
            }
    }
    if (moved && theModel.update() < 0)
        result = -1;
    formAgain = true;
    return result;
}

// The tangent goes first because the residual is condensed with it. Only when both succeed are the
// forms marked as belonging to the present state and time.
int Subdomain::formCondensed() {
    if (theAnalysis == nullptr)
        return -1;
    int result = theAnalysis->formTangent();
    if (result < 0)
        return result;
    tangentReady = true;
    result = theAnalysis->formResidual();
    formed = result >= 0;
    settle(formed);
    return result;
}

int Subdomain::formCondensedResidual() {
    if (!ensureMapped())
        return -1;
    // Without interior equations there is nothing to prepare; getCondensedForce forms the residual
    // at each request.
    if (!condensing())
        return 0;
    // The displacements have moved since the last condensed tangent, so the residual alone would
    // be condensed with the wrong one.
    if (!tangentReady)
        return formCondensed();
    int result = theAnalysis->formResidual();
    formed = result >= 0;
    settle(formed);
    return result;
}

const Matrix &Subdomain::getCondensedTangent() {
    if (!ensureMapped())
        return tangent;
    if (!condensing()) {
        if (theAnalysis->formTangent() < 0)
            return tangent;
        tangentReady = true;
    } else if (!formed) {
        formCondensed();
    }
    const Matrix &A = theAnalysis->getTangent();
    if (A.noRows() != numDOF)
        return tangent;
    // Reorders from equation order to element order: with position = (1, 0), tangent(0, 1) is A(1,
    // 0) and tangent(0, 0) is A(1, 1).
    for (int c = 0; c < numDOF; c++)
        for (int r = 0; r < numDOF; r++)
            tangent(r, c) = A(position(r), position(c));
    return tangent;
}

const Vector &Subdomain::getCondensedForce() {
    if (!ensureMapped())
        return force;
    if (!condensing()) {
        if (theAnalysis->formResidual() < 0)
            return force;
    } else if (!formed) {
        formCondensed();
    }
    const Vector &R = theAnalysis->getResidual();
    if (R.Size() != numDOF)
        return force;
    // The residual is load minus internal force, while an element reports a resisting force, hence
    // the sign: a residual of 4 becomes a force of -4.
    for (int r = 0; r < numDOF; r++)
        force(r) = -R(position(r));
    return force;
}

// Looks the external tags up in the outer model. A null domain empties the list, and a tag the
// outer model lacks stays null, which makes update return -1.
void Subdomain::setDomain(Domain *theOuterDomain) {
    DomainComponent::setDomain(theOuterDomain);
    for (int i = 0; i < externalNodes.Size(); i++)
        outerNodes[static_cast<size_t>(i)] =
            theOuterDomain == nullptr ? nullptr : theOuterDomain->getNode(externalNodes(i));
}

// The count comes from the last numbering, so the methods that branch on it after a possible model
// change call ensureMapped first.
bool Subdomain::condensing() const { return theAnalysis != nullptr && theAnalysis->getInternalEqnCount() > 0; }

// The time is kept with the flag because moveToTargets skips the move only for the same time as
// well as the same displacements.
void Subdomain::settle(bool done) {
    settled = done;
    settledTime = theModel.getCurrentTime();
}

// After a commit the same targets must run through the full move again, so settled is dropped.
// With interior equations the condensed tangent remains usable for formCondensedResidual.
int Subdomain::commitState() {
    settled = false;
    if (!condensing())
        tangentReady = false;
    Element::commitState();
    return theModel.commit();
}

int Subdomain::revertToLastCommit() {
    errorStream << "Subdomain::revertToLastCommit() - a subdomain cannot revert\n";
    return -1;
}

// As an element of an outer model in this process: the outer nodes' trial displacements are the
// targets.
int Subdomain::update() {
    // The buffer is a member, so its storage is reused from one update to the next.
    std::vector<double> &targets = targetBuffer;
    targets.assign(static_cast<size_t>(numDOF), 0.0);
    int k = 0;
    for (Node *node : outerNodes) {
        if (node == nullptr)
            return -1;
        const Vector &u = node->getTrialDisp();
        // Outer nodes fill the targets one after another: two nodes with 3 DOFs each take entries
        // 0 to 2 and 3 to 5. The bound on k keeps extra outer DOFs from writing past the buffer.
        for (int d = 0; d < u.Size() && k < numDOF; d++)
            targets[static_cast<size_t>(k++)] = u(d);
    }
    Domain *outer = getDomain();
    // The loads follow the outer model's time; without an outer domain the part's own time is
    // used.
    return applyTargets(targets.data(), outer == nullptr ? theModel.getCurrentTime() : outer->getCurrentTime());
}

void Subdomain::Print(TVL_Stream &s, int) {
    s << "Subdomain " << getTag() << " external nodes:";
    for (int i = 0; i < externalNodes.Size(); i++)
        s << " " << externalNodes(i);
    s << "\n";
}

int Subdomain::sendSelf(int, Channel &) {
    errorStream << "Subdomain::sendSelf() - a subdomain is not sent: its model stays in its process\n";
    return -1;
}

int Subdomain::recvSelf(int, Channel &, FEM_ObjectBroker &) {
    errorStream << "Subdomain::recvSelf() - a subdomain is not received: its model stays in its process\n";
    return -1;
}
