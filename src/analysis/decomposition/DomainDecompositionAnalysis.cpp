/*
 * Numbers, forms and condenses the equations of one subdomain, and recovers its interior. Forming
 * and fetching calls first compare the domain's change stamp with the one last seen; a new stamp
 * sends them through domainChanged, which renumbers, resizes the system and drops the tangent
 * state. The tangent has to be condensed before a residual or a product can be, so formResidual
 * and formTangentProduct form it themselves when there is none since the last numbering. The
 * integrator and the element loop fill the linear system, and the domain solver condenses it onto
 * the external equations. The pieces come either through the long constructor or through recvSelf,
 * and both end in linkPieces.
 */
#include "analysis/decomposition/DomainDecompositionAnalysis.h"

#include <algorithm>

#include "analysis/AnalysisModel.h"
#include "analysis/ConstraintHandler.h"
#include "analysis/ConvergenceTest.h"
#include "analysis/DOF_Group.h"
#include "analysis/DOF_Numberer.h"
#include "analysis/FE_EleIter.h"
#include "analysis/FE_Element.h"
#include "analysis/decomposition/DomainDecompAlgo.h"
#include "analysis/decomposition/Subdomain.h"
#include "analysis/integrator/IncrementalIntegrator.h"
#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "system_of_eqn/DomainSolver.h"
#include "system_of_eqn/LinearSOE.h"

// Only the subdomain is attached here. Until recvSelf fills the piece pointers they stay null, and
// domainChanged, newStep, solveInternal and sendSelf answer -1.
DomainDecompositionAnalysis::DomainDecompositionAnalysis(Subdomain &theSubdomain)
    : Analysis(theSubdomain.getSubdomainDomain()), MovableObject(1), subdomain(theSubdomain) {
    subdomain.attachAnalysis(*this);
}

DomainDecompositionAnalysis::DomainDecompositionAnalysis(Subdomain &theSubdomain, ConstraintHandler &theHandler,
                                                         DOF_Numberer &theNumberer, AnalysisModel &theModel,
                                                         DomainDecompAlgo &theAlgorithm,
                                                         IncrementalIntegrator &theIntegrator, LinearSOE &theSOE,
                                                         DomainSolver &theSolver, ConvergenceTest *theTest)
    : Analysis(theSubdomain.getSubdomainDomain()), MovableObject(1), subdomain(theSubdomain), handler(&theHandler),
      numberer(&theNumberer), analysisModel(&theModel), algorithm(&theAlgorithm), integrator(&theIntegrator),
      linearSystem(&theSOE), domainSolver(&theSolver), convergenceTest(theTest) {
    linkPieces();
}

DomainDecompositionAnalysis::~DomainDecompositionAnalysis() { delete condensedResidual; }

// Every piece except the convergence test is dereferenced, so all must exist before this runs; the
// test goes on as a pointer and may be null.
void DomainDecompositionAnalysis::linkPieces() {
    Domain &theDomain = subdomain.getSubdomainDomain();
    analysisModel->setLinks(theDomain, *handler);
    handler->setLinks(theDomain, *analysisModel, *integrator);
    numberer->setLinks(*analysisModel);
    integrator->setLinks(*analysisModel, *linearSystem, convergenceTest);
    algorithm->setLinks(*analysisModel, *integrator, *linearSystem, *domainSolver, subdomain);
    // Attaching makes the subdomain drop its equation mapping and its formed flags, which belonged
    // to the earlier links.
    subdomain.attachAnalysis(*this);
}

// Numbers the external equations last and sizes the system. Every step runs; the first
// negative result is passed up.
int DomainDecompositionAnalysis::domainChanged() {
    // The first failure wins while the later steps still run: step results 0, -2, -5 return -2.
    int result = 0;
    auto keep = [&result](int r) {
        if (r < 0 && result == 0)
            result = r;
    };
    if (handler == nullptr || numberer == nullptr || analysisModel == nullptr || linearSystem == nullptr ||
        integrator == nullptr || algorithm == nullptr) {
        errorStream << "DomainDecompositionAnalysis::domainChanged() - the analysis has no pieces yet\n";
        return -1;
    }
    Domain &theDomain = subdomain.getSubdomainDomain();
    // the nodes forget their groups before the groups go
    handler->clearAll();
    analysisModel->clearAll();

    // The subdomain's node tags tell the handler which nodes are external. Its non-negative answer
    // is taken as the number of external equations; a negative one is kept as the error and counts
    // as 0 equations.
    const ID &externalNodes = subdomain.getNodeTags();
    int marked = handler->handle(&externalNodes);
    keep(marked);
    externalEquationCount = marked < 0 ? 0 : marked;

    // Starts with no entries and grows by one per group found, so the numberer is handed just the
    // groups to place last. The node count is only the room reserved.
    ID lastGroups(0, externalNodes.Size());
    int numLast = 0;
    for (int i = 0; i < externalNodes.Size(); i++) {
        Node *node = theDomain.getNode(externalNodes(i));
        if (node == nullptr)
            continue;
        DOF_Group *group = node->getDofGroup();
        if (group == nullptr)
            continue;
        // A group belongs at the end when at least one entry of its ID is -3 at this point, after
        // handle and before numberDOF. External nodes without such an entry are left to the
        // ordinary numbering.
        const ID &id = group->getID();
        bool last = false;
        for (int j = 0; j < id.Size(); j++)
            if (id(j) == -3)
                last = true;
        if (!last)
            continue;
        // Two external nodes may lead to the same group; its tag is listed once.
        bool seen = false;
        for (int k = 0; k < numLast; k++)
            if (lastGroups(k) == group->getTag())
                seen = true;
        if (!seen)
            lastGroups[numLast++] = group->getTag();
    }
    // Numbering comes before the system is sized, since the size is taken from the DOF graph of
    // the numbered model. The graph serves only that call and is cleared right after it.
    keep(numberer->numberDOF(lastGroups));
    keep(handler->doneNumberingDOF());

    linearSystem->setLinks(*analysisModel);
    keep(linearSystem->setSize(analysisModel->getDOFGraph()));
    analysisModel->clearDOFGraph();
    // The interior count follows by subtraction: with 30 equations of which 6 are external, 24 are
    // interior and the external ones are numbers 24 to 29.
    equationCount = linearSystem->getNumEqn();

    // The integrator and the algorithm are told last, when the system already has its new size.
    keep(integrator->domainChanged());
    keep(algorithm->domainChanged());
    // A tangent condensed under the old numbering no longer fits, so the next residual or product
    // must form a new one.
    tangentFormed = false;
    tangentFormedCount = 0;
    interiorResidualZero = false;
    return result;
}

// Returns 0 without touching anything while the stamp is unchanged, so callers can afford it on
// each request. Otherwise the caller gets domainChanged's result.
int DomainDecompositionAnalysis::checkStamp() {
    int stamp = subdomain.getSubdomainDomain().updateChangeStamp();
    if (stamp == lastChangeStamp)
        return 0;
    lastChangeStamp = stamp;
    return domainChanged();
}

// The handler clears its work first, while the model and the nodes' groups it refers to still
// exist; only then are the pieces deleted. Null pointers are fine here, so it can also run on a
// partly received analysis.
int DomainDecompositionAnalysis::clearAll() {
    if (handler != nullptr)
        handler->clearAll();
    delete analysisModel;
    delete handler;
    delete numberer;
    delete integrator;
    delete algorithm;
    delete linearSystem;
    analysisModel = nullptr;
    handler = nullptr;
    numberer = nullptr;
    integrator = nullptr;
    algorithm = nullptr;
    linearSystem = nullptr;
    // the domain solver went with its system
    domainSolver = nullptr;
    // Back to the starting value, so that pieces received later are numbered on the first request
    // that sees a different stamp.
    lastChangeStamp = 0;
    return 0;
}

int DomainDecompositionAnalysis::newStep(double dT) {
    if (integrator == nullptr)
        return -1;
    return integrator->newStep(dT);
}

int DomainDecompositionAnalysis::advanceStep(double dT) { return newStep(dT); }

int DomainDecompositionAnalysis::eigenAnalysis() {
    errorStream << "DomainDecompositionAnalysis::eigenAnalysis() - should not be called\n";
    return -1;
}

// Recovers the interior for the external increments. Subdomain::moveToTargets writes those
// increments and applies the loads before it calls this.
int DomainDecompositionAnalysis::solveInternal() {
    if (algorithm == nullptr) {
        errorStream << "DomainDecompAlgo::solveCurrentStep() "
                    << "no links have been set\n";
        return -1;
    }
    return algorithm->solveCurrentStep();
}

// Forms and condenses the tangent, except when the count is -1: formResidual or formTangentProduct
// has then just formed it on demand, and the first explicit request after that takes it over.
// Example: after domainChanged the count is 0; formResidual forms the tangent (1) and sets -1; the
// next formTangent forms nothing and leaves 0; the one after that forms again and leaves 1.
int DomainDecompositionAnalysis::formTangent() {
    int result = checkStamp();
    if (result < 0)
        return result;
    if (tangentFormedCount != -1) {
        // without interior equations nothing is condensed: the elements' tangents are formed once
        // and go both into the system and, with both triangles, into the external tangent
        result = getInternalEqnCount() == 0 ? assembleExternalTangent() : integrator->formTangent(CURRENT_TANGENT);
        if (result < 0)
            return result;
        result = domainSolver->condenseA(getInternalEqnCount());
        if (result < 0)
            return result;
    } else {
        result = 0;
    }
    tangentFormedCount++;
    tangentFormed = true;
    return result;
}

int DomainDecompositionAnalysis::formResidual() {
    int result = checkStamp();
    if (result < 0)
        return result;
    // The condensation of the right-hand side uses the condensed tangent, so one must exist. An
    // existing one is used as it stands, even if displacements have moved since; a caller who
    // wants a current tangent calls formTangent first.
    if (!tangentFormed) {
        result = formTangent();
        if (result < 0)
            return result;
        tangentFormedCount = -1;
    }
    // Stays false if forming the unbalance fails, so no caller skips work on the strength of an
    // old residual.
    interiorResidualZero = false;
    result = integrator->formUnbalance();
    if (result < 0)
        return result;
    // The interior entries come first and are tested before condenseRHS works on the system. The
    // test is exact: with 3 interior equations, (0, 0, 0, 5) counts as zero because 5 is external,
    // while (0, 1e-12, 0, 5) does not. Without interior equations the loop does not run and the
    // answer is true.
    const Vector &residual = linearSystem->getB();
    int numInt = std::min(getInternalEqnCount(), residual.Size());
    interiorResidualZero = true;
    for (int i = 0; i < numInt && interiorResidualZero; i++)
        interiorResidualZero = residual(i) == 0.0;
    return domainSolver->condenseRHS(getInternalEqnCount(), nullptr);
}

// Computes the condensed tangent times u and leaves the product in the domain solver, where
// getTangentProduct fetches it. A missing tangent is formed first, with the same -1 mark as in
// formResidual.
int DomainDecompositionAnalysis::formTangentProduct(const Vector &u) {
    int result = checkStamp();
    if (result < 0)
        return result;
    if (!tangentFormed) {
        result = formTangent();
        if (result < 0)
            return result;
        tangentFormedCount = -1;
    }
    return domainSolver->computeCondensedMatVect(getInternalEqnCount(), u);
}

const Matrix &DomainDecompositionAnalysis::getTangent() {
    checkStamp();
    if (!tangentFormed)
        formTangent();
    // The assembled matrix is used only when its size agrees with the external count; otherwise
    // the solver's condensed matrix is returned.
    if (getInternalEqnCount() == 0 && externalTangent.noRows() == externalEquationCount && externalEquationCount > 0)
        return externalTangent;
    return domainSolver->getCondensedA();
}

// A = sum of the element tangents at their equations, in the order the system assembles them;
// each element's tangent is asked for once (an element may iterate in forming it, from the state
// its last forming left). The integrator's formTangent with the current tangent, done here.
int DomainDecompositionAnalysis::assembleExternalTangent() {
    // There are no interior equations here, so the external equations start at 0 and an equation
    // number is directly a row or column of externalTangent.
    const int n = externalEquationCount;
    if (externalTangent.noRows() != n)
        externalTangent.resize(n, n);
    externalTangent.Zero();
    linearSystem->zeroA();
    int result = 0;
    FE_EleIter &elements = analysisModel->getFEs();
    for (FE_Element *fe = elements(); fe != nullptr; fe = elements()) {
        const ID &eq = fe->getID();
        const Matrix &k = fe->getTangent(integrator);
        // One fetched tangent serves both targets. A failed addA is remembered as -3 and the loop
        // goes on, so the remaining elements are still asked for their tangents.
        if (linearSystem->addA(k, eq, 1.0) < 0) {
            errorStream << "WARNING DomainDecompositionAnalysis::formTangent - failed in addA for ID " << eq;
            result = -3;
        }
        // Entries whose equation lies outside 0 to n-1 are skipped. With n = 3 and eq = (2, -1,
        // 0), k(0, 2) is added at (2, 0), and row 1 and column 1 of k are left out.
        for (int c = 0; c < eq.Size(); c++) {
            const int col = eq(c);
            if (col < 0 || col >= n)
                continue;
            for (int r = 0; r < eq.Size(); r++) {
                const int row = eq(r);
                if (row >= 0 && row < n)
                    externalTangent(row, col) += k(r, c);
            }
        }
    }
    return result;
}

// When the stamp is new, the equations are renumbered and the residual is formed again before it
// is read; otherwise the one last condensed is returned, even if the state has moved since.
const Vector &DomainDecompositionAnalysis::getResidual() {
    int stamp = subdomain.getSubdomainDomain().updateChangeStamp();
    if (stamp != lastChangeStamp) {
        lastChangeStamp = stamp;
        domainChanged();
        formResidual();
    }
    // The result is copied into a vector of this class, so the returned reference does not depend
    // on the solver's storage. The vector is reused while its size fits, so the next call may
    // overwrite or replace what an earlier reference pointed to.
    const Vector &condensed = domainSolver->getCondensedRHS();
    if (condensedResidual != nullptr && condensedResidual->Size() == externalEquationCount) {
        *condensedResidual = condensed;
    } else {
        delete condensedResidual;
        condensedResidual = new Vector(condensed);
    }
    return *condensedResidual;
}

// Needs a formTangentProduct call beforehand; nothing is computed here beyond the stamp check.
const Vector &DomainDecompositionAnalysis::getTangentProduct() {
    checkStamp();
    return domainSolver->getCondensedMatVect();
}

// The four setters from here on and setEigenSOE ignore their argument and return -1: pieces cannot
// be exchanged one at a time.
int DomainDecompositionAnalysis::setAlgorithm(DomainDecompAlgo &) {
    errorStream << "DomainDecompositionAnalysis::setAlgorithm() - not implemented\n";
    return -1;
}

int DomainDecompositionAnalysis::setIntegrator(IncrementalIntegrator &) {
    errorStream << "DomainDecompositionAnalysis::setIntegrator() - not implemented\n";
    return -1;
}

int DomainDecompositionAnalysis::setLinearSOE(LinearSOE &) {
    errorStream << "DomainDecompositionAnalysis::setLinearSOE() - not implemented\n";
    return -1;
}

int DomainDecompositionAnalysis::setEigenSOE(EigenSOE &) {
    errorStream << "DomainDecompositionAnalysis::setEigenSOE() - should not be called\n";
    return -1;
}

int DomainDecompositionAnalysis::setConvergenceTest(ConvergenceTest &) {
    errorStream << "DomainDecompositionAnalysis::setConvergenceTest() - not implemented\n";
    return -1;
}

int DomainDecompositionAnalysis::sendSelf(int commitTag, Channel &theChannel) {
    if (handler == nullptr || numberer == nullptr || analysisModel == nullptr || algorithm == nullptr ||
        integrator == nullptr || linearSystem == nullptr || domainSolver == nullptr) {
        errorStream << "DomainDecompositionAnalysis::sendSelf - the analysis has no pieces to send\n";
        return -1;
    }
    // Entries 0 to 6 hold the class tags and 7 to 13 the database tags in the same order, so piece
    // i has its tags at i and i + 7. recvSelf reads the same places, and the pieces must be sent
    // in the order it receives them.
    ID data(14);
    data(0) = handler->getClassTag();
    data(1) = numberer->getClassTag();
    data(2) = analysisModel->getClassTag();
    data(3) = algorithm->getClassTag();
    data(4) = integrator->getClassTag();
    data(5) = linearSystem->getClassTag();
    data(6) = domainSolver->getClassTag();
    data(7) = handler->getDbTag();
    data(8) = numberer->getDbTag();
    data(9) = analysisModel->getDbTag();
    data(10) = algorithm->getDbTag();
    data(11) = integrator->getDbTag();
    data(12) = linearSystem->getDbTag();
    data(13) = domainSolver->getDbTag();
    theChannel.sendID(getDbTag(), commitTag, data);
    handler->sendSelf(commitTag, theChannel);
    numberer->sendSelf(commitTag, theChannel);
    analysisModel->sendSelf(commitTag, theChannel);
    algorithm->sendSelf(commitTag, theChannel);
    integrator->sendSelf(commitTag, theChannel);
    linearSystem->sendSelf(commitTag, theChannel);
    domainSolver->sendSelf(commitTag, theChannel);
    return 0;
}

int DomainDecompositionAnalysis::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    // The tags are read before clearAll, so if they do not arrive the present pieces stay in use.
    ID data(14);
    if (theChannel.recvID(getDbTag(), commitTag, data) < 0) {
        errorStream << "DomainDecompositionAnalysis::recvSelf - failed to receive the class tags\n";
        return -1;
    }
    // whatever the analysis held before goes
    clearAll();
    const char *lead = "DomainDecompositionAnalysis::recvSelf";
    // one piece: made empty by the broker, given its database tag, filled from the channel
    auto receive = [&](auto *piece, int dbTag, const char *what) {
        if (piece == nullptr) {
            errorStream << lead << " - failed to get the " << what << "\n";
            clearAll();
            return false;
        }
        // The database tag must be set first, because it is the key under which a piece finds its
        // own record in the channel.
        piece->setDbTag(dbTag);
        // a piece that could not take its record is no piece of this analysis
        if (piece->recvSelf(commitTag, theChannel, theBroker) < 0) {
            errorStream << lead << " - failed to receive the " << what << "\n";
            clearAll();
            return false;
        }
        return true;
    };
    // Each new piece is stored in its member before it is checked, so clearAll can delete it when
    // a later step fails. The || chain stops at the first failure.
    if (!receive(handler = theBroker.getNewConstraintHandler(data(0)), data(7), "ConstraintHandler") ||
        !receive(numberer = theBroker.getNewNumberer(data(1)), data(8), "DOF Numberer") ||
        !receive(analysisModel = theBroker.getNewAnalysisModel(data(2)), data(9), "AnalysisModel") ||
        !receive(algorithm = theBroker.getNewDomainDecompAlgo(data(3)), data(10), "Domain Decomp Algo") ||
        !receive(integrator = theBroker.getNewIncrementalIntegrator(data(4)), data(11), "IncrementalIntegrator"))
        return -1;
    // The broker makes the system together with its solver from both class tags. The solver is
    // then asked for separately, and must be fetched before the broker makes another one.
    linearSystem = theBroker.getNewLinearSOE(data(5), data(6));
    domainSolver = linearSystem == nullptr ? nullptr : theBroker.getLastDomainSolver();
    if (linearSystem == nullptr || domainSolver == nullptr) {
        errorStream << lead << " - failed to get the LinearSOE and the DomainSolver \n";
        clearAll();
        return -1;
    }
    linearSystem->setDbTag(data(12));
    domainSolver->setDbTag(data(13));
    if (linearSystem->recvSelf(commitTag, theChannel, theBroker) < 0 ||
        domainSolver->recvSelf(commitTag, theChannel, theBroker) < 0) {
        errorStream << lead << " - failed to receive the LinearSOE and the DomainSolver \n";
        clearAll();
        return -1;
    }
    // The convergence test is not part of what sendSelf writes, so a received analysis runs
    // without one.
    convergenceTest = nullptr;
    linkPieces();
    return 0;
}
