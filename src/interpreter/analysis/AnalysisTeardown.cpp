/*
 * Takes down the analysis objects that the shell state points to, and prints the current algorithm
 * or integrator. A piece such as a handler or an equation system belongs to the driver that holds
 * it, or to the shell when no driver does, and the teardown rests on telling these two cases
 * apart. It first drops the reliability and sensitivity objects that refer to pieces, then asks
 * the live drivers what they hold, deletes the shell's remaining pieces, and deletes the drivers
 * last. The getters must be called before any driver is deleted, and the shell slots end up null,
 * so a second call finds nothing to delete.
 */
#include "interpreter/analysis/AnalysisTeardown.h"

#include <tcl.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "analysis/AnalysisModel.h"
#include "analysis/ConstraintHandler.h"
#include "analysis/ConvergenceTest.h"
#include "analysis/DOF_Numberer.h"
#include "analysis/DirectIntegrationAnalysis.h"
#include "analysis/EquiSolnAlgo.h"
#include "analysis/StaticAnalysis.h"
#include "analysis/VariableTimeStepDirectIntegrationAnalysis.h"
#include "analysis/integrator/StaticIntegrator.h"
#include "analysis/integrator/TransientIntegrator.h"
#include "analysis/sensitivity/ReliabilityDirectIntegrationAnalysis.h"
#include "analysis/sensitivity/ReliabilityStaticAnalysis.h"
#include "interpreter/ShellState.h"
#include "interpreter/sensitivity/SensitivityShell.h"
#include "system_of_eqn/EigenSOE.h"
#include "system_of_eqn/LinearSOE.h"

// Every driver-held piece, so that the shell's pieces no driver holds can be told apart.
static void collectHeldPieces(std::vector<const void *> &held) {
    // The drivers have different types but share these getter names, so a generic lambda serves
    // them. A getter may put a null in the list; that does no harm, since deleteIfLoose tests for
    // null before it searches.
    auto add = [&](auto *analysis) {
        if (analysis == nullptr)
            return;
        held.push_back(analysis->getAnalysisModel());
        held.push_back(analysis->getAlgorithm());
        held.push_back(analysis->getConstraintHandler());
        held.push_back(analysis->getDOF_Numberer());
        held.push_back(analysis->getLinearSOE());
        held.push_back(analysis->getEigenSOE());
        held.push_back(analysis->getIntegrator());
        held.push_back(analysis->getConvergenceTest());
    };
    add(theStaticAnalysis);
    add(theTransientAnalysis);
    // When both slots name one driver, its pieces are already in the list.
    if (theVariableTimeStepAnalysis != theTransientAnalysis)
        add(theVariableTimeStepAnalysis);
}

// Takes the shell slot by reference and nulls it in either case: a loose piece is deleted, a held
// one merely loses its shell reference and stays with its driver. Without the search in `held`, a
// held piece would be deleted here and again by its driver.
template <class Piece> static void deleteIfLoose(Piece *&piece, const std::vector<const void *> &held) {
    if (piece != nullptr && std::find(held.begin(), held.end(), piece) == held.end())
        delete piece;
    piece = nullptr;
}

void releaseReliabilityAnalyses(const void *piece) {
    auto refersTo = [piece](auto *analysis) {
        if (piece == nullptr)
            return true;
        // The getters return unrelated pointer types; as plain addresses they can be compared with
        // `piece` in one search.
        const void *pieces[] = {analysis->getAnalysisModel(),  analysis->getAlgorithm(),
                                analysis->getConstraintHandler(), analysis->getDOF_Numberer(),
                                analysis->getLinearSOE(),      analysis->getIntegrator(),
                                analysis->getConvergenceTest()};
        return std::find(std::begin(pieces), std::end(pieces), piece) != std::end(pieces);
    };
    if (theReliabilityStaticAnalysis != nullptr && refersTo(theReliabilityStaticAnalysis)) {
        delete theReliabilityStaticAnalysis;
        // Nulled at once, so that a later call does not test or delete the same analysis again.
        theReliabilityStaticAnalysis = nullptr;
    }
    if (theReliabilityTransientAnalysis != nullptr && refersTo(theReliabilityTransientAnalysis)) {
        delete theReliabilityTransientAnalysis;
        theReliabilityTransientAnalysis = nullptr;
    }
}

void clearAnalysisPieces() {
    // The default null argument matches whatever reliability analysis exists, so both go while the
    // pieces they refer to are still alive.
    releaseReliabilityAnalyses();
    // the sensitivity pieces point into the analysis pieces: they go first
    dropSensitivityObjects();
    // Pieces made by their commands but not (or no longer) handed to a driver belong to the shell alone:
    // `analysis` was never given, or a driver of the other kind was built. They go first.
    std::vector<const void *> held;
    collectHeldPieces(held);
    deleteIfLoose(theAlgorithm, held);
    deleteIfLoose(theHandler, held);
    deleteIfLoose(theNumberer, held);
    deleteIfLoose(theSOE, held);
    deleteIfLoose(theEigenSOE, held);
    // Both integrator slots can be filled. If only a static driver was built, its getIntegrator
    // yields the static scheme, so that one is kept for the driver and the transient one is
    // deleted here.
    deleteIfLoose(theStaticIntegrator, held);
    deleteIfLoose(theTransientIntegrator, held);
    deleteIfLoose(theTest, held);
    deleteIfLoose(theAnalysisModel, held);

    // Each analysis deletes every piece it holds; the variable-step analysis is the transient one.
    if (theStaticAnalysis != nullptr) {
        theStaticAnalysis->clearAll();
        delete theStaticAnalysis;
    }
    DirectIntegrationAnalysis *variable = theVariableTimeStepAnalysis;
    if (theTransientAnalysis != nullptr) {
        theTransientAnalysis->clearAll();
        delete theTransientAnalysis;
    }
    if (variable != nullptr && variable != theTransientAnalysis) {
        variable->clearAll();
        delete variable;
    }
    theAnalysisModel = nullptr;
    theAlgorithm = nullptr;
    theHandler = nullptr;
    theNumberer = nullptr;
    theSOE = nullptr;
    theEigenSOE = nullptr;
    theStaticIntegrator = nullptr;
    theTransientIntegrator = nullptr;
    // deleteIfLoose has not touched the driver slots, so they still hold the addresses of deleted
    // objects until they are nulled here.
    theStaticAnalysis = nullptr;
    theTransientAnalysis = nullptr;
    theVariableTimeStepAnalysis = nullptr;
    theTest = nullptr;
}

int printAnalysisPieceWithFlag(TVL_Stream &output, bool algorithm, int flag) {
    if (algorithm) {
        // A request for the algorithm ends here even when there is none; it does not fall through
        // to the integrators.
        if (theAlgorithm != nullptr)
            theAlgorithm->Print(output, flag);
        return TCL_OK;
    }
    // With both integrators set, only the static one is printed.
    if (theStaticIntegrator != nullptr)
        theStaticIntegrator->Print(output, flag);
    else if (theTransientIntegrator != nullptr)
        theTransientIntegrator->Print(output, flag);
    return TCL_OK;
}
