/*
 * Helper functions for running an analysis: they rebuild the model and its systems after the
 * Domain changes, solve the eigenproblem, check a converged step and explain a failed one.
 * rebuildIfDomainChanged decides by the Domain's change stamp whether to rebuild, and
 * rebuildAnalysisModel runs the build in a fixed order and notes the stamp at its end.
 * solveEigenproblem works on a model built and numbered beforehand and writes modes back through
 * it only after every eigenvalue has passed its checks. Failures come back as negative codes, and
 * the argument who puts the caller's name into the messages.
 */
#include "analysis/AnalysisSupport.h"

#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/Analysis.h"
#include "analysis/AnalysisModel.h"
#include "analysis/ConstraintHandler.h"
#include "analysis/DOF_Group.h"
#include "analysis/DOF_Numberer.h"
#include "analysis/EquiSolnAlgo.h"
#include "analysis/FE_Element.h"
#include "analysis/integrator/IncrementalIntegrator.h"
#include "analysis/sensitivity/SensitivityAlgorithm.h"
#include "core/ArithmeticRangeCheck.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/ElementIter.h"
#include "domain/Node.h"
#include "domain/NodeIter.h"
#include "domain/ElementalLoadIter.h"
#include "domain/LoadPatternIter.h"
#include "domain/NodalLoad.h"
#include "domain/NodalLoadIter.h"
#include "domain/pattern/LoadPattern.h"
#include "system_of_eqn/EigenSOE.h"
#include "system_of_eqn/LinearSOE.h"

// Purely diagnostic: it compares the largest entry of the right-hand side with the largest
// factored nodal load, and returns silently whenever the comparison would mean nothing.
void describeFailedStepUnbalance(const char *who, LinearSOE &soe, Domain &domain) {
    double load = 0.0;
    LoadPatternIter &patterns = domain.getLoadPatterns();
    while (LoadPattern *pattern = patterns()) {
        ElementalLoadIter &elementLoads = pattern->getElementalLoads();
        if (elementLoads() != nullptr)
            return;  // their share of the unbalance is not a nodal load
        const double factor = pattern->getLoadFactor();
        NodalLoadIter &loads = pattern->getNodalLoads();
        while (NodalLoad *nodalLoad = loads()) {
            const Vector *values = nodalLoad->getLoad();
            if (values != nullptr)
                for (int i = 0; i < values->Size(); i++)
                    load = std::fmax(load, std::fabs(factor * (*values)(i)));
        }
    }
    // Written as a negated test so that zero load also leaves here, before the division below. An
    // infinite load is caught by isfinite.
    if (!(load > 0.0) || !std::isfinite(load))
        return;
    const Vector &b = soe.getB();
    double unbalance = 0.0;
    for (int i = 0; i < b.Size(); i++) {
        // Each entry is tested by itself because fmax ignores a NaN operand, which would leave the
        // maximum looking finite.
        if (!std::isfinite(b(i)))
            return;
        unbalance = std::fmax(unbalance, std::fabs(b(i)));
    }
    // With a largest load of 50 and an unbalance of 2.0e6 the ratio is 40000, which passes the
    // threshold below; its logarithm is about 4.6, reported as 4 orders of magnitude.
    const double ratio = unbalance / load;
    if (!(ratio >= 1.0e4))
        return;
    errorStream << "WARNING " << who << " - the unbalance of the failed step, " << unbalance << ", is "
                << static_cast<int>(std::floor(std::log10(ratio))) << " orders of magnitude above the largest load "
                << "applied, " << load << ": the model cannot carry its loads as given (a support or fix missing, "
                << "a mechanism, or loads, lengths and moduli in different units), which more iterations or a "
                << "looser tolerance will not mend\n";
}

// domainStamp is the caller's record of the last stamp it built for. The value 0 means no valid
// build and forces one even when the Domain has not changed.
int rebuildIfDomainChanged(Analysis &analysis, int &domainStamp) {
    int stamp = analysis.getDomainPtr()->updateChangeStamp();
    if (stamp != domainStamp || domainStamp == 0) {
        // Stored before the rebuild and set back to 0 if that fails, so the next call tries again.
        // With 3 stored and the Domain at 4, a failure leaves 0, and the next call rebuilds
        // although the Domain is still at 4.
        domainStamp = stamp;
        if (analysis.domainChanged() < 0) {
            domainStamp = 0;
            return -1;
        }
    }
    return 0;
}

// The handler creates elements and groups, the numberer gives them equations, the handler
// finishes, and only then can the graph size the systems. The codes are -1 for handling, -2 for
// either numbering stage, -3 for sizing, -4 for the integrator and -5 for the algorithm. After a
// failure the built stamp is still the -1 left by clearAll.
int rebuildAnalysisModel(const char *who, ConstraintHandler &handler, DOF_Numberer &numberer,
                         AnalysisModel &model, LinearSOE &soe, EigenSOE *eigenSOE,
                         IncrementalIntegrator &integrator, EquiSolnAlgo &algorithm) {
    // The nodes forget their groups before the groups go, so no node keeps a stale pointer.
    handler.clearAll();
    model.clearAll();
    Domain *theDomain = model.getDomainPtr();
    // Read before the handler looks at the Domain, so a change registered during the build leaves
    // the noted stamp behind the Domain's own.
    const int stamp = theDomain != nullptr ? theDomain->updateChangeStamp() : -1;
    if (handler.handle() < 0) {
        errorStream << who << "ConstraintHandler::handle() failed";
        return -1;
    }
    if (numberer.numberDOF() < 0) {
        errorStream << who << "DOF_Numberer::numberDOF() failed";
        return -2;
    }
    if (handler.doneNumberingDOF() < 0) {
        errorStream << who << "ConstraintHandler::doneNumberingDOF() failed";
        return -2;
    }
    // Must follow doneNumberingDOF, since the graph takes the equation numbers as they stand and
    // caches the result.
    Graph &theGraph = model.getDOFGraph();
    // the system may take its method from the model (a penalty handler, for one)
    soe.setLinks(model);
    if (soe.setSize(theGraph) < 0) {
        errorStream << who << "LinearSOE::setSize() failed";
        model.clearDOFGraph();
        return -3;
    }
    if (eigenSOE != nullptr && eigenSOE->setSize(theGraph) < 0) {
        errorStream << who << "EigenSOE::setSize() failed";
        model.clearDOFGraph();
        return -3;
    }
    // The graph serves only to size the systems. theGraph dangles from here on, so nothing below
    // may use it.
    model.clearDOFGraph();
    if (integrator.domainChanged() < 0) {
        errorStream << who << "Integrator::domainChanged() failed";
        return -4;
    }
    if (algorithm.domainChanged() < 0) {
        errorStream << who << "Algorithm::domainChanged() failed";
        return -5;
    }
    // Reached only after every stage has succeeded, so a stamp other than -1 tells of a complete
    // build.
    model.noteBuiltAt(stamp);
    return 0;
}

namespace {
// Adds the diagonal of a mass contribution to the equations it reaches.
void addMassDiagonal(std::vector<double> &diagonal, const Matrix &m, const ID &id) {
    const int n = static_cast<int>(diagonal.size());
    // Entries without an equation, or beyond the vector, are skipped: the ID {2, -1, 5} adds m(0,
    // 0) to equation 2 and m(2, 2) to equation 5. Contributions to the same equation add up.
    for (int i = 0; i < id.Size(); i++)
        if (id(i) >= 0 && id(i) < n)
            diagonal[id(i)] += m(i, i);
}

// "mode 3" or "modes 2 to 3".
std::string modeRange(int first, int last) {
    if (first == last)
        return "mode " + std::to_string(first);
    return "modes " + std::to_string(first) + " to " + std::to_string(last);
}
}  // namespace

// K x = lambda M x has as many finite eigenvalues as M has rank on the free equations, at most the
// number of equations whose mass diagonal is not zero (a positive semi-definite M has a zero row
// wherever its diagonal is zero): a mode beyond that has no mass to vibrate, and its eigenvalue is
// infinite for every solver.
int solveEigenproblem(const char *who, AnalysisModel &model, EigenSOE &eigenSOE, int numMode,
                      bool generalized) {
    // Both matrices are built up by adding contributions, so what an earlier solve left must go
    // first. The function returns -4 when the solver fails and -5 when a requested mode has no
    // finite eigenvalue.
    eigenSOE.zeroA();
    eigenSOE.zeroM();

    FE_EleIter &theEles = model.getFEs();
    FE_Element *elePtr;
    while ((elePtr = theEles()) != nullptr) {
        // An element has one tangent that serves for stiffness here and for mass in the second
        // pass, so it is zeroed before each use.
        elePtr->zeroTangent();
        elePtr->addKToTang(1.0);
        if (eigenSOE.addA(elePtr->getTangent(nullptr), elePtr->getID(), 1.0) < 0)
            errorStream << "WARNING " << who << " failed in addA for ID " << elePtr->getID();
    }
    // The standard problem has no mass matrix, so both the assembly and the count of massed
    // equations are left out for it.
    if (generalized) {
        const int numEqn = model.getNumEqn();
        // A negative count would turn into a huge unsigned size, so it is taken as zero.
        std::vector<double> massDiagonal(numEqn > 0 ? numEqn : 0, 0.0);
        FE_EleIter &theEles2 = model.getFEs();
        while ((elePtr = theEles2()) != nullptr) {
            // Constraint elements (penalty springs, multipliers) carry no mass.
            if (elePtr->getElement() == nullptr)
                continue;
            elePtr->zeroTangent();
            elePtr->addMToTang(1.0);
            const Matrix &m = elePtr->getTangent(nullptr);
            if (eigenSOE.addM(m, elePtr->getID(), 1.0) < 0)
                errorStream << "WARNING " << who << " failed in addM for ID " << elePtr->getID();
            addMassDiagonal(massDiagonal, m, elePtr->getID());
        }
        // DOF groups are the second source of mass. They add to the same matrix and diagonal as
        // the elements, so an equation counts as massed whichever source supplies it.
        DOF_GrpIter &theDofs = model.getDOFs();
        DOF_Group *dofPtr;
        while ((dofPtr = theDofs()) != nullptr) {
            dofPtr->zeroTangent();
            dofPtr->addMtoTang(1.0);
            const Matrix &m = dofPtr->getTangent(nullptr);
            if (eigenSOE.addM(m, dofPtr->getID(), 1.0) < 0)
                errorStream << "WARNING " << who << " failed in addM for ID " << dofPtr->getID();
            addMassDiagonal(massDiagonal, m, dofPtr->getID());
        }
        int massed = 0;
        for (double d : massDiagonal)
            if (d != 0.0)
                massed++;
        // Refuses before the solver runs. Five modes asked with three massed equations names modes
        // 4 to 5; four modes asked names mode 4 alone, in the singular.
        if (numMode > massed) {
            const std::string which = (numMode - massed > 1 ? "the eigenvalues of " : "the eigenvalue of ") +
                                      modeRange(massed + 1, numMode) + (numMode - massed > 1 ? " are" : " is");
            if (massed == 0)
                errorStream << "WARNING " << who << " no mass on the free degrees of freedom: " << which.c_str()
                            << " infinite\n";
            else
                errorStream << "WARNING " << who << " only " << massed << " of the " << numEqn
                            << " free degrees of freedom " << (massed > 1 ? "carry" : "carries")
                            << " mass: " << which.c_str() << " infinite\n";
            return -5;
        }
    }

    if (eigenSOE.solve(numMode, generalized) < 0) {
        errorStream << "WARNING " << who << " EigenSOE failed in solve()\n";
        return -4;
    }

    // A mass matrix of lower rank than its nonzero diagonal (masses coupled between degrees of
    // freedom) still leaves modes without mass: the solver marks their eigenvalues as infinite. An
    // eigenvalue that is not a number is no answer either.
    std::string infinite, notNumber;
    int numInfinite = 0, numNotNumber = 0;
    for (int i = 1; i <= numMode; i++) {
        const double lambda = eigenSOE.getEigenvalue(i);
        // The counter is tested before it is incremented, so the first hit gets no separator and
        // later ones get a comma: modes 1 and 3 give "1, 3". DBL_MAX counts as infinite besides a
        // true infinity.
        if (std::isnan(lambda))
            notNumber += (numNotNumber++ == 0 ? "" : ", ") + std::to_string(i);
        else if (std::isinf(lambda) || lambda == DBL_MAX)
            infinite += (numInfinite++ == 0 ? "" : ", ") + std::to_string(i);
    }
    if (numInfinite > 0)
        errorStream << "WARNING " << who << " the eigenvalue" << (numInfinite > 1 ? "s of modes " : " of mode ")
                    << infinite.c_str() << (numInfinite > 1 ? " are" : " is")
                    << " undetermined or infinite: the mass matrix is singular on the free degrees of freedom\n";
    if (numNotNumber > 0)
        errorStream << "WARNING " << who << " the eigenvalue" << (numNotNumber > 1 ? "s of modes " : " of mode ")
                    << notNumber.c_str() << (numNotNumber > 1 ? " are" : " is") << " not a number\n";
    // Tested after both messages, so a solve with both kinds of bad eigenvalue reports both.
    if (numInfinite > 0 || numNotNumber > 0)
        return -5;

    // The number of modes goes to the nodes before the vectors of the single modes are handed over
    // below.
    model.setNumEigenvectors(numMode);
    Vector theEigenvalues(numMode);
    for (int i = 1; i <= numMode; i++) {
        // Modes count from 1 and vector entries from 0, so mode 1 lands in entry 0.
        theEigenvalues[i - 1] = eigenSOE.getEigenvalue(i);
        model.setEigenvector(i, eigenSOE.getEigenvector(i));
    }
    model.setEigenvalues(theEigenvalues);
    return 0;
}

// Decided by the class tag alone: a handler with any other tag answers false, whatever it adds to
// the system.
bool handlerHasMultipliers(ConstraintHandler &handler) { return handler.getClassTag() == 2; }

int checkConvergedStep(const char *who, IncrementalIntegrator &integrator, const ArithmeticRangeCheck &stepRange) {
    // Checked ahead of the state itself, because a value that underflowed to zero along the way
    // can leave a final state that still looks finite. Both checks return the same code, -3.
    if (stepRange.outOfRange()) {
        errorStream << "WARNING " << who
                    << " - the step's values left the range of a double (a value overflowed, or underflowed to"
                       " zero and was then divided by): the step is not committed";
        return -3;
    }
    std::string what;
    // The integrator describes what it found in what, which is printed only when its result is not
    // zero.
    if (integrator.checkConvergedState(what) == 0)
        return 0;
    errorStream << who << " - the converged state is not finite: " << what.c_str();
    return -3;
}

int computeSensitivities(SensitivityAlgorithm *theAlgorithm) {
    // Having no sensitivity algorithm is a valid setup and counts as success.
    return theAlgorithm == nullptr ? 0 : theAlgorithm->computeSensitivities();
}

int checkPatternsForTransient(const char *who, Domain &domain) {
    LoadPattern *pattern;
    LoadPatternIter &patterns = domain.getLoadPatterns();
    // Stops at the first pattern that refuses, so later ones are not asked. A Domain without
    // patterns passes.
    while ((pattern = patterns()) != nullptr)
        if (pattern->checkForTransient(who) < 0) return -1;
    return 0;
}

namespace {
// Compares with exactly zero, without a tolerance, so even a tiny entry counts, and so does a NaN.
// A matrix without rows or columns gives false.
bool anyNonZero(const Matrix &m) {
    for (int i = 0; i < m.noRows(); i++)
        for (int j = 0; j < m.noCols(); j++)
            if (m(i, j) != 0.0) return true;
    return false;
}
}  // namespace

// Returns at the first nonzero entry, looking at nodal masses, then element masses, then damping.
// A Domain without nodes and elements answers false.
bool domainHasMassOrDamping(Domain &domain) {
    Node *node;
    NodeIter &nodes = domain.getNodes();
    while ((node = nodes()) != nullptr)
        if (anyNonZero(node->getMass())) return true;
    Element *element;
    ElementIter &elements = domain.getElements();
    while ((element = elements()) != nullptr)
        if (anyNonZero(element->getMass())) return true;
    // the damping matrices only for a model without mass, where they decide what the response is
    ElementIter &damped = domain.getElements();
    while ((element = damped()) != nullptr)
        if (anyNonZero(element->getDampMatrix())) return true;
    return false;
}
