// The commands that build and run analyses: analysis, analyze, eigen, build, initialize, reset,
// loadConst, setTime, getTime, getLoadFactor.

#include <tcl.h>
#include "interpreter/KeywordTables.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/AnalysisModel.h"
#include "analysis/CTestNormUnbalance.h"
#include "analysis/ConstraintHandler.h"
#include "analysis/DOF_Numberer.h"
#include "analysis/DirectIntegrationAnalysis.h"
#include "analysis/NewtonRaphson.h"
#include "analysis/PlainHandler.h"
#include "analysis/RCM.h"
#include "analysis/StaticAnalysis.h"
#include "analysis/TransformationConstraintHandler.h"
#include "analysis/VariableTimeStepDirectIntegrationAnalysis.h"
#include "analysis/integrator/LoadControl.h"
#include "analysis/integrator/Newmark.h"
#include "analysis/sensitivity/ReliabilityDirectIntegrationAnalysis.h"
#include "analysis/sensitivity/ReliabilityStaticAnalysis.h"
#include "analysis/sensitivity/SensitivityAlgorithm.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/NodeIter.h"
#include "domain/pattern/LoadPattern.h"
#include "interpreter/analysis/AnalysisDefaults.h"
#include "interpreter/GlobalCommands.h"
#include "interpreter/ModelBuilder.h"
#include "interpreter/ResultFormat.h"
#include "interpreter/ShellState.h"
#include "interpreter/ScriptLocation.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/sensitivity/SensitivityShell.h"
#include "system_of_eqn/ArpackSOE.h"
#include "system_of_eqn/BandGenLinLapackSolver.h"
#include "system_of_eqn/BandGenLinSOE.h"
#include "system_of_eqn/FullGenEigenSOE.h"
#include "system_of_eqn/FullGenEigenSolver.h"
#include "system_of_eqn/ProfileSPDLinDirectSolver.h"
#include "system_of_eqn/ProfileSPDLinSOE.h"
#include "system_of_eqn/SparseGenColLinSOE.h"
#include "system_of_eqn/SuperLU.h"
#include "system_of_eqn/SymBandEigenSOE.h"
#include "system_of_eqn/SymBandEigenSolver.h"
#include "system_of_eqn/SymSparseLinSOE.h"
#include "system_of_eqn/SymSparseLinSolver.h"
#include "system_of_eqn/UmfpackGenLinSOE.h"
#include "system_of_eqn/UmfpackGenLinSolver.h"

// Fills only the slots that are still null, so pieces chosen by earlier commands survive. The
// eigen command passes a null kind with eigenDefaults set: that silences the warnings and selects
// the Transformation handler instead of the Plain one. A null kind counts as not static, which
// matters only for the wording of warnings.
void supplyDefaultPieces(const char *kind, bool eigenDefaults) {
    bool isStatic = kind != nullptr && std::string(kind) == "Static";
    if (theAnalysisModel == nullptr)
        theAnalysisModel = new AnalysisModel();
    // The test has to exist before the algorithm below, whose constructor dereferences theTest.
    if (theTest == nullptr)
        theTest = new CTestNormUnbalance(1.0e-6, 25, 0, 2);
    if (theAlgorithm == nullptr) {
        if (!eigenDefaults) {
            errorStream << (isStatic ? "WARNING analysis Static - no Algorithm yet specified, \n"
                                     : "WARNING analysis Transient - no Algorithm yet specified, \n");
            errorStream << " NewtonRaphson default will be used\n";
        }
        theAlgorithm = new NewtonRaphson(*theTest, 0);
    }
    if (theHandler == nullptr) {
        if (eigenDefaults) {
            theHandler = new TransformationConstraintHandler();
        } else {
            if (isStatic) {
                errorStream << "WARNING analysis Static - no ConstraintHandler yet specified, \n";
                errorStream << " PlainHandler default will be used\n";
            } else {
                errorStream << "WARNING analysis Transient dt tFinal - no ConstraintHandler\n";
                errorStream << " yet specified, PlainHandler default will be used\n";
            }
            theHandler = new PlainHandler();
        }
    }
    if (theNumberer == nullptr) {
        if (!eigenDefaults) {
            errorStream << (isStatic ? "WARNING analysis Static - no Numberer specified, \n"
                                     : "WARNING analysis Transient dt tFinal - no Numberer specified, \n");
            errorStream << " RCM default will be used\n";
        }
        theNumberer = new DOF_Numberer(*new RCM(false));
    }
}

// Kept apart from supplyDefaultPieces so that a caller can make its own checks between the two.
// The kind is read only to word the warning, and an equation system that is already set is left
// alone without a message.
static void supplyDefaultSOE(const char *kind, bool silent) {
    if (theSOE != nullptr)
        return;
    if (!silent) {
        bool isStatic = std::string(kind) == "Static";
        errorStream << (isStatic ? "WARNING analysis Static - no LinearSOE specified, \n"
                                 : "WARNING analysis Transient dt tFinal - no LinearSOE specified, \n");
        errorStream << " ProfileSPDLinSOE default will be used\n";
    }
    theSOE = new ProfileSPDLinSOE(*new ProfileSPDLinDirectSolver(1.0e-12));
}

static void deleteAnalysisDrivers() {
    // The drivers go; the pieces they hold stay in the shell state for the next driver. A handler,
    // numberer or integrator that its command replaced while a driver held it is no longer in the shell
    // state: nobody else owns it, so it goes with its driver.
    std::vector<ConstraintHandler *> oldHandlers;
    std::vector<DOF_Numberer *> oldNumberers;
    // Gathers the pieces that only a driver still refers to. Both drivers may hold the same
    // replaced handler or numberer, so the search keeps each pointer in its list once; a second
    // entry would be deleted twice. Pieces that are still the current ones in the shell state are
    // passed over.
    auto collect = [&](ConstraintHandler *handler, DOF_Numberer *numberer) {
        if (handler != nullptr && handler != theHandler &&
            std::find(oldHandlers.begin(), oldHandlers.end(), handler) == oldHandlers.end())
            oldHandlers.push_back(handler);
        if (numberer != nullptr && numberer != theNumberer &&
            std::find(oldNumberers.begin(), oldNumberers.end(), numberer) == oldNumberers.end())
            oldNumberers.push_back(numberer);
    };
    // The pointers are read out of the drivers while these still exist. After the drivers are
    // deleted there would be no way left to reach a replaced piece.
    if (theStaticAnalysis != nullptr)
        collect(theStaticAnalysis->getConstraintHandler(), theStaticAnalysis->getDOF_Numberer());
    if (theTransientAnalysis != nullptr)
        collect(theTransientAnalysis->getConstraintHandler(), theTransientAnalysis->getDOF_Numberer());
    for (ConstraintHandler *handler : oldHandlers)
        delete handler;
    for (DOF_Numberer *numberer : oldNumberers)
        delete numberer;
    // the same for an integrator replaced by `integrator` while the driver held the old one
    if (theStaticAnalysis != nullptr && theStaticAnalysis->getIntegrator() != theStaticIntegrator)
        delete theStaticAnalysis->getIntegrator();
    // No duplicate check is needed for integrators, as the static and the transient driver hold
    // different kinds. An integrator that is still the current one stays for the next driver.
    if (theTransientAnalysis != nullptr && theTransientAnalysis->getIntegrator() != theTransientIntegrator)
        delete theTransientAnalysis->getIntegrator();
    delete theStaticAnalysis;
    theStaticAnalysis = nullptr;
    delete theTransientAnalysis;
    theTransientAnalysis = nullptr;
    // This pointer is only cleared, not deleted: when it is set, it names the same object as
    // theTransientAnalysis, which has just been deleted.
    theVariableTimeStepAnalysis = nullptr;
}

// `analysis ReliabilityStatic|ReliabilityTransient`: a driver that runs the each-step sensitivity
// algorithm after every converged step. The integrator of its kind and that algorithm must exist;
// a refused command stores no analysis.
static int buildReliabilityAnalysis(bool isStatic) {
    const char *kind = isStatic ? "Static" : "Transient";
    // The default pieces are stored before the checks, so a refusal below leaves them in the shell
    // state for the next command. The equation system is added only once the checks have passed.
    supplyDefaultPieces(kind, false);
    if (isStatic && theStaticIntegrator == nullptr) {
        errorStream << "Fatal ! theStaticIntegrator must be defined before defining\n"
                    << "ReliabilityStaticAnalysis by NewStaticSensitivity\n";
        return TCL_ERROR;
    }
    if (!isStatic && theTransientIntegrator == nullptr) {
        errorStream << "Fatal ! theTransientIntegrator must be defined before defining\n"
                    << "ReliabilityTransientAnalysis by NewNewmarkWithSensitivity\n";
        return TCL_ERROR;
    }
    // Existence alone is not enough: a sensitivity algorithm that is not set to compute at each
    // step is refused with the same message as a missing one.
    if (theSensitivityAlgorithm == nullptr || !theSensitivityAlgorithm->shouldComputeAtEachStep()) {
        errorStream << "Faltal SensitivityAlgorithm must be definde before defining \n"
                    << (isStatic ? "ReliabilityStaticAnalysis with computeateachstep\n"
                                 : "ReliabilityTransientAnalysis with computeateachstep\n");
        return TCL_ERROR;
    }
    supplyDefaultSOE(kind, false);
    if (isStatic) {
        // Replaces only the reliability analysis of the same kind; one of the other kind stays as
        // it is. deleteAnalysisDrivers does not touch either of them, so the old object has to be
        // deleted here.
        delete theReliabilityStaticAnalysis;
        theReliabilityStaticAnalysis = new ReliabilityStaticAnalysis(
            theDomain, *theHandler, *theNumberer, *theAnalysisModel, *theAlgorithm, *theSOE, *theStaticIntegrator,
            theTest);
        theReliabilityStaticAnalysis->setSensitivityAlgorithm(theSensitivityAlgorithm);
    } else {
        delete theReliabilityTransientAnalysis;
        theReliabilityTransientAnalysis = new ReliabilityDirectIntegrationAnalysis(
            theDomain, *theHandler, *theNumberer, *theAnalysisModel, *theAlgorithm, *theSOE,
            *theTransientIntegrator, theTest);
        theReliabilityTransientAnalysis->setSensitivityAlgorithm(theSensitivityAlgorithm);
    }
    renewSensitivityLinks();
    return TCL_OK;
}

// Builds the driver that analyze and eigen later run. The work goes in a fixed order: remove the
// old drivers, recognise the type word, fill the missing pieces with defaults, construct the
// driver from them, then attach an eigen system if one exists. The constructors take most pieces
// by reference, so each of those pointers must be set before it is dereferenced.
int TclCommand_analysis(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 2) {
        errorStream << "WARNING need to specify an analysis type (Static, Transient)\n";
        return TCL_ERROR;
    }
    // From here on the previous static or transient driver is gone, whatever the type word turns
    // out to be. Removing both first also means that at most one of the two exists after this
    // command.
    deleteAnalysisDrivers();

    std::string type = argv[1];
    bool isStatic = type == "Static";
    bool isTransient = type == "Transient";
    bool isVariable =
        type == "VariableTimeStepTransient" || type == "TransientWithVariableTimeStep" || type == "VariableTransient";
    // The reliability kinds branch off before the defaults below, because they require an
    // integrator given by the script instead of receiving a default one. Surplus words are
    // reported only if the analysis was built.
    if (type == "ReliabilityStatic" || type == "ReliabilityTransient") {
        int result = buildReliabilityAnalysis(type == "ReliabilityStatic");
        if (result == TCL_OK)
            SkippedWords::warnRest(SkippedWords::commandName(argv, 2), "", argc, argv, 2);
        return result;
    }
    if (!isStatic && !isTransient && !isVariable) {
        errorStream << "WARNING No Analysis type exists (Static Transient only) \n";
        return TCL_ERROR;
    }
    // The three variable time step names count as Transient here, so they share its warnings, its
    // integrator slot and its default integrator.
    const char *kind = isStatic ? "Static" : "Transient";
    supplyDefaultPieces(kind, false);
    if (isStatic) {
        if (theStaticIntegrator == nullptr) {
            errorStream << "WARNING analysis Static - no Integrator specified, \n";
            errorStream << " StaticIntegrator default will be used\n";
            theStaticIntegrator = new LoadControl(1.0, 1, 1.0, 1.0);
        }
    } else if (theTransientIntegrator == nullptr) {
        errorStream << "WARNING analysis Transient dt tFinal - no Integrator specified, \n";
        errorStream << " Newmark(.5,.25) default will be used\n";
        theTransientIntegrator = new Newmark(0.5, 0.25, true);
    }
    supplyDefaultSOE(kind, false);

    if (isStatic) {
        theStaticAnalysis = new StaticAnalysis(theDomain, *theHandler, *theNumberer, *theAnalysisModel, *theAlgorithm,
                                               *theSOE, *theStaticIntegrator, theTest);
    } else if (isTransient) {
        theTransientAnalysis = new DirectIntegrationAnalysis(theDomain, *theHandler, *theNumberer, *theAnalysisModel,
                                                             *theAlgorithm, *theSOE, *theTransientIntegrator, theTest);
    } else {
        theVariableTimeStepAnalysis = new VariableTimeStepDirectIntegrationAnalysis(
            theDomain, *theHandler, *theNumberer, *theAnalysisModel, *theAlgorithm, *theSOE, *theTransientIntegrator,
            theTest);
        // Both pointers name one object. Through theTransientAnalysis the driver serves every
        // command that works on a transient analysis, while the second pointer gives analyze
        // access to the call that takes step limits. Ownership rests with theTransientAnalysis.
        theTransientAnalysis = theVariableTimeStepAnalysis;
    }
    SkippedWords::warnRest(SkippedWords::commandName(argv, 2), "", argc, argv, 2);

    // An eigen system made by an earlier eigen command outlives the driver it was made for, so the
    // new driver has to be given it here. Without this, the next eigen would find the system
    // already present and not attach it.
    if (theEigenSOE != nullptr) {
        if (theStaticAnalysis != nullptr)
            theStaticAnalysis->setEigenSOE(*theEigenSOE);
        else if (theTransientAnalysis != nullptr)
            theTransientAnalysis->setEigenSOE(*theEigenSOE);
    }
    renewSensitivityLinks();
    return TCL_OK;
}

// A time or a time step read from a word must be finite: Tcl reads "Inf" as a number, but the
// model's time cannot be infinite. Leaves Tcl's kind of conversion message as the result.
static bool finiteTime(Tcl_Interp *interp, const char *word, double value, const char *what) {
    // The test refuses NaN as well as both infinities.
    if (std::isfinite(value))
        return true;
    const std::string text = std::string("expected a finite ") + what + " but got \"" + word + "\"";
    // Tcl copies the characters into the new object, so the local string may end with this
    // function. The length -1 tells it to read up to the terminating null.
    Tcl_SetObjResult(interp, Tcl_NewStringObj(text.c_str(), -1));
    return false;
}

// Runs whichever driver exists and leaves its return code as the command's result. Bad words, a
// missing driver or an empty model are Tcl errors, but an analysis that fails to converge is not:
// the command still succeeds, and a script has to look at the number, negative on failure, to
// notice.
int TclCommand_analyze(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    int result = 0;
    if (theStaticAnalysis == nullptr && theTransientAnalysis == nullptr) {
        // The reliability analyses are run by the random-vibration analyzer, not by analyze.
        if (theReliabilityStaticAnalysis != nullptr || theReliabilityTransientAnalysis != nullptr) {
            const char *kind = theReliabilityStaticAnalysis != nullptr ? "ReliabilityStatic" : "ReliabilityTransient";
            errorStream << "WARNING No Analysis type has been specified for analyze: analysis " << kind
                        << " is run by the random-vibration command analyzer, not by analyze"
                        << scriptLocation().c_str() << " \n";
            return TCL_ERROR;
        }
        errorStream << "WARNING No Analysis type has been specified" << scriptLocation().c_str() << " \n";
        return TCL_ERROR;
    }
    // Checked before the words are read, so an empty model gives this message even if the
    // arguments are wrong too.
    if (theDomain.getNumNodes() == 0) {
        errorStream << "WARNING analyze - the model has no nodes, there is nothing to analyze\n";
        // TCL_STATIC lets Tcl keep the pointer without copying, which is right for a literal
        // because it lives as long as the program.
        Tcl_SetResult(interp, const_cast<char *>("analyze - the model has no nodes"), TCL_STATIC);
        return TCL_ERROR;
    }
    if (theStaticAnalysis != nullptr) {
        if (argc < 2) {
            errorStream << "WARNING static analysis: analysis numIncr?\n";
            return TCL_ERROR;
        }
        int numIncr;
        if (Tcl_GetInt(interp, argv[1], &numIncr) != TCL_OK)
            return TCL_ERROR;
        SkippedWords::warnRest("analyze", "", argc, argv, 2, "beyond the last value of a static analyze");
        result = theStaticAnalysis->analyze(numIncr);
    } else {
        if (argc < 3) {
            errorStream << "WARNING transient analysis: analysis numIncr? deltaT?\n";
            return TCL_ERROR;
        }
        int numIncr;
        double dT;
        if (Tcl_GetInt(interp, argv[1], &numIncr) != TCL_OK)
            return TCL_ERROR;
        if (Tcl_GetDouble(interp, argv[2], &dT) != TCL_OK || !finiteTime(interp, argv[2], dT, "time step"))
            return TCL_ERROR;
        // The three variable step words count only as a complete set: "analyze 10 0.01 0.001 0.1
        // 5" has argc 6 and takes this branch. With one or two of them, or with more words than
        // that, the run uses the fixed step and the surplus is reported. A variable time step
        // driver can therefore also be run with a fixed step.
        if (argc == 6) {
            double dtMin, dtMax;
            int Jd;
            if (Tcl_GetDouble(interp, argv[3], &dtMin) != TCL_OK || !finiteTime(interp, argv[3], dtMin, "time step"))
                return TCL_ERROR;
            if (Tcl_GetDouble(interp, argv[4], &dtMax) != TCL_OK || !finiteTime(interp, argv[4], dtMax, "time step"))
                return TCL_ERROR;
            if (Tcl_GetInt(interp, argv[5], &Jd) != TCL_OK)
                return TCL_ERROR;
            // An ordinary transient driver cannot take step limits, so the pointer that is set
            // only for the variable kind decides.
            if (theVariableTimeStepAnalysis == nullptr) {
                errorStream << "WARNING analyze - no variable time step transient analysis object constructed\n";
                return TCL_ERROR;
            }
            // With dT 0.01, dtMin 0.001, dtMax 0.1 and Jd 5 the run is accepted. Equal limits are
            // allowed, and dT itself need not lie between them. NaN cannot slip through these
            // comparisons because finiteTime has already refused it.
            if (dT <= 0.0 || dtMin <= 0.0 || dtMax < dtMin || Jd < 1) {
                errorStream << "WARNING analyze - the variable time step needs dT > 0, 0 < dtMin <= dtMax"
                            << " and Jd >= 1\n";
                return TCL_ERROR;
            }
            // Set before the run because code called during it reads this global:
            // WrapperElement::callRoutine passes it to element routines as the current step. It is
            // changed only after all checks, so a refused command leaves the old step in place.
            ops_Dt = dT;
            result = theVariableTimeStepAnalysis->analyze(numIncr, dT, dtMin, dtMax, Jd);
        } else {
            SkippedWords::warnRest("analyze", "", argc, argv, 3,
                                   "beyond the last value of a transient analyze (dtMin, dtMax and Jd come together)");
            // The fixed step run publishes its step in the same way, before the first increment.
            ops_Dt = dT;
            result = theTransientAnalysis->analyze(numIncr, dT);
        }
    }
    if (result < 0)
        // the prompt is the interactive shell's: a message carries no "Tremvale > " in front
        errorStream << "WARNING analyze failed, returned: " << result << " error flag\n";
    // The code is returned even when it is negative, after the warning, so that scripts can react
    // to a failed step, for example by trying a smaller one.
    Tcl_SetObjResult(interp, Tcl_NewIntObj(result));
    return TCL_OK;
}

// The eigen system of the kind the options chose, linked to the analysis model.
static EigenSOE *makeEigenSOE(const std::string &kind) {
    // The two LAPACK kinds need no linear equation system and return at once. The ARPACK kinds
    // further down differ only in the linear system that the eigen system works with.
    if (kind == "symmBandLapack")
        return new SymBandEigenSOE(*new SymBandEigenSolver(), *theAnalysisModel);
    if (kind == "fullGenLapack")
        return new FullGenEigenSOE(*new FullGenEigenSolver(), *theAnalysisModel);
    // The last branch takes genBandArpack, the default kind of the eigen command, along with any
    // name not tested above. A new option word in TclCommand_eigen thus needs its own branch here,
    // or it silently gets the general band system.
    LinearSOE *linear = nullptr;
    if (kind == "symmSparseArpack")
        linear = new SymSparseLinSOE(*new SymSparseLinSolver(), 1);
    else if (kind == "umfpack")
        linear = new UmfpackGenLinSOE(*new UmfpackGenLinSolver(), 10, 0, 0);
    else if (kind == "superlu")
        linear = new SparseGenColLinSOE(*new SuperLU(0, 0.0, 6, 6, 'N'));
    else if (kind == "profileSPD")
        linear = new ProfileSPDLinSOE(*new ProfileSPDLinDirectSolver(1.0e-12));
    else
        linear = new BandGenLinSOE(*new BandGenLinLapackSolver());
    ArpackSOE *eigen = new ArpackSOE(*linear, 0.0);
    // Dereferences theAnalysisModel, so a driver or the default pieces must have been set up
    // before this function is called. TclCommand_eigen does that first.
    eigen->setLinks(*theAnalysisModel);
    return eigen;
}

// The number of dofs the nodes of the model carry, fixed ones included.
static long long domainDofCount() {
    // Counted in long long so that the sum over a large model cannot overflow an int. Comparing it
    // with the int numModes widens the latter without loss.
    long long count = 0;
    NodeIter &nodes = theDomain.getNodes();
    // The iterator returns null after the last node, which ends the loop; a model without nodes
    // gives 0.
    for (Node *node; (node = nodes()) != nullptr;)
        count += node->getDofCount();
    return count;
}

// Solves for the requested number of modes on the current driver, or on a transient one it sets up
// itself, and returns the eigenvalues as text. Options come first and the mode count is the last
// word. All words are checked before anything is created, so a command with a bad option or count
// leaves the shell state as it was.
int TclCommand_eigen(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 2) {
        errorStream << "WARNING want - eigen <type> numModes?\n";
        return TCL_ERROR;
    }
    bool generalized = true;
    std::string kind = "genBandArpack";
    const char *kindWord = nullptr;  // the solver option the script gave, if any
    // Stops short of the last word, which is the mode count: in "eigen -fullGenLapack 3" only
    // argv[1] is taken as an option. If several solver options or several problem types are given,
    // the last of each wins.
    for (int i = 1; i < argc - 1; i++) {
        std::string w = argv[i];
        // Remembers only words that choose a solver. The problem type may differ from one eigen
        // command to the next, so it must not set off the warning below that the option has no
        // effect.
        if (w != "frequency" && w != "-frequency" && w != "generalized" && w != "-generalized" &&
            w != "standard" && w != "-standard")
            kindWord = argv[i];
        if (w == "frequency" || w == "-frequency" || w == "generalized" || w == "-generalized")
            generalized = true;
        else if (w == "standard" || w == "-standard")
            generalized = false;
        else if (w == "symmBandLapackEigen" || w == "-symmBandLapackEigen" || w == "symmBandLapack" ||
                 w == "-symmBandLapack")
            kind = "symmBandLapack";
        else if (w == "symmSparseArpack" || w == "-symmSparseArpack" || w == "-symmSparse")
            kind = "symmSparseArpack";
        else if (w == "genBandArpack" || w == "-genBandArpack" || w == "-BandGeneral" || w == "BandGeneral")
            kind = "genBandArpack";
        else if (w == "fullGenLapack" || w == "-fullGenLapack")
            kind = "fullGenLapack";
        else if (w == "umfpack" || w == "-UmfPack" || w == "-Umfpack" || w == "UmfPack" || w == "Umfpack")
            kind = "umfpack";
        else if (w == "SparseGeneral" || w == "-SparseGeneral" || w == "-SuperLU" || w == "SuperLU")
            kind = "superlu";
        else if (w == "ProfileSPD" || w == "-ProfileSPD")
            kind = "profileSPD";
        else {
            errorStream << "eigen - unknown option specified " << argv[i] << "\n";
            return TCL_ERROR;
        }
    }
    // For two nodes with 3 dofs each the limit is 6: a request for 6 modes passes and one for 7 is
    // refused. Zero passes here and is dealt with after the setup.
    int numModes;
    // More modes than the nodes have dofs cannot exist for any solver.
    if (Tcl_GetInt(interp, argv[argc - 1], &numModes) != TCL_OK || numModes < 0 ||
        numModes > domainDofCount()) {
        // Drops the message Tcl_GetInt may have left, so that a word that is not a number and a
        // number out of range end the same way.
        Tcl_ResetResult(interp);
        errorStream << "WARNING eigen numModes?  - illegal numModes\n";
        return TCL_ERROR;
    }

    // Without a driver the command builds a transient one from silent defaults. It stays in the
    // shell state afterwards, so a later analyze with a step count and a time step runs on it.
    if (theStaticAnalysis == nullptr && theTransientAnalysis == nullptr) {
        supplyDefaultPieces(nullptr, true);
        if (theTransientIntegrator == nullptr)
            theTransientIntegrator = new Newmark(0.5, 0.25, true);
        supplyDefaultSOE("Transient", true);
        theTransientAnalysis = new DirectIntegrationAnalysis(theDomain, *theHandler, *theNumberer, *theAnalysisModel,
                                                             *theAlgorithm, *theSOE, *theTransientIntegrator, theTest);
    }
    // The handler is asked of the driver and not read from theHandler, because a command may have
    // replaced theHandler while the driver still holds the earlier one. One of the two drivers
    // exists at this point.
    ConstraintHandler *handler = theStaticAnalysis != nullptr ? theStaticAnalysis->getConstraintHandler()
                                                              : theTransientAnalysis->getConstraintHandler();
    if (handler != nullptr && handler->getClassTag() == 2) {
        errorStream << "WARNING eigen - the Lagrange constraint handler adds multipliers without mass;"
                    << " use the Transformation or Penalty handler for an eigen analysis\n";
        Tcl_SetResult(interp, const_cast<char *>("eigen - Lagrange constraint handler not supported"), TCL_STATIC);
        return TCL_ERROR;
    }
    // The eigen system is made once and reused by later eigen commands, so the solver option
    // matters only while none exists.
    if (theEigenSOE == nullptr) {
        theEigenSOE = makeEigenSOE(kind);
        if (theStaticAnalysis != nullptr)
            theStaticAnalysis->setEigenSOE(*theEigenSOE);
        else
            theTransientAnalysis->setEigenSOE(*theEigenSOE);
    } else if (kindWord != nullptr) {
        // The eigen system of the first `eigen` stays; say so rather than ignore the option silently.
        errorStream << "WARNING eigen - an eigen system exists already, the solver option " << kindWord
                    << " has no effect (wipeAnalysis lets the next eigen choose again)\n";
    }
    // A request for zero modes stops after the setup: the driver and the eigen system exist, but
    // nothing is solved.
    if (numModes == 0)
        return TCL_OK;

    int result = theStaticAnalysis != nullptr ? theStaticAnalysis->eigen(numModes, generalized)
                                              : theTransientAnalysis->eigen(numModes, generalized);
    // Either sign of failure is enough, a negative code or a domain left without eigenvalues. The
    // ARPACK hint counts numModes plus the smaller of numModes and 8: 3 modes give 6 degrees of
    // freedom with mass, 10 modes give 18.
    if (result < 0 || !theDomain.hasEigenvalues()) {
        // The solver has written its reason; a failed analysis must not look like an empty success.
        errorStream << "WARNING eigen - the eigen analysis failed, no eigenvalues for " << numModes << " modes\n";
        // The Lanczos basis of ARPACK spans K^-1 M, of dimension at most the number of degrees of freedom
        // with mass, and needs min(2 numModes, numModes + 8) vectors: lumped-mass models with few massive
        // DOFs (a rigid floor with its mass on the master node) hit this bound.
        if (dynamic_cast<ArpackSOE *>(theEigenSOE) != nullptr && result != -5)
            errorStream << "WARNING eigen - ARPACK needs at least " << numModes + std::min(numModes, 8)
                        << " degrees of freedom with mass for " << numModes
                        << " modes; with fewer, ask for fewer modes or use wipeAnalysis and eigen -fullGenLapack\n";
        Tcl_SetResult(interp, const_cast<char *>("eigen - the eigen analysis failed"), TCL_STATIC);
        return TCL_ERROR;
    }
    const Vector &eigenvalues = theDomain.getEigenvalues();
    std::string text;
    // The loop is bounded by the stored vector as well as by the request, so it cannot read past
    // the end if fewer values are held than were asked for.
    int count = numModes < eigenvalues.Size() ? numModes : eigenvalues.Size();
    // Each value is followed by two spaces, the last one too. Tcl ignores extra white space
    // between list elements, so a script can treat the result as a list.
    for (int i = 0; i < count; i++) {
        appendNumber(text, eigenvalues(i));
        text += "  ";
    }
    // TCL_VOLATILE makes Tcl copy the characters, which is necessary because the local string is
    // destroyed on return.
    Tcl_SetResult(interp, const_cast<char *>(text.c_str()), TCL_VOLATILE);
    return TCL_OK;
}

int TclCommand_build(ClientData, Tcl_Interp *, int argc, const char **argv) {
    SkippedWords::warnRest("build", "", argc, argv, 1);
    if (theModelBuilder == nullptr) {
        errorStream << "WARNING No ModelBuilder type has been specified \n";
        return TCL_ERROR;
    }
    if (theModelBuilt) {
        errorStream << "WARNING Model has already been built - not built again \n";
        return TCL_ERROR;
    }
    // Set before the builder runs and not taken back afterwards, so a further build is refused
    // whatever buildModel returns. That return value is passed to Tcl unchanged as the command's
    // completion code.
    theModelBuilt = true;
    return theModelBuilder->buildModel();
}

// At most one driver is initialized, the transient one if it exists. The domain follows in every
// case, so the command also works before any analysis has been defined.
int TclCommand_initialize(ClientData, Tcl_Interp *, int argc, const char **argv) {
    SkippedWords::warnRest("initialize", "", argc, argv, 1);
    if (theTransientAnalysis != nullptr)
        theTransientAnalysis->initialize();
    else if (theStaticAnalysis != nullptr)
        theStaticAnalysis->initialize();
    theDomain.initialize();
    return TCL_OK;
}

// Works on the domain and on the transient integrator held in the shell state, so no driver is
// needed. The integrator is reverted as well because it would otherwise keep the response of the
// steps that the domain has just dropped.
int TclCommand_reset(ClientData, Tcl_Interp *, int argc, const char **argv) {
    SkippedWords::warnRest("reset", "", argc, argv, 1);
    theDomain.revertToStart();
    if (theTransientIntegrator != nullptr)
        theTransientIntegrator->revertToStart();
    return TCL_OK;
}

// The time is read before the loads are made constant, so that a refused command changes nothing.
int TclCommand_loadConst(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    // Only the exact form "loadConst -time value" sets a time. With any other words the loads are
    // still made constant, and the words are reported as skipped.
    const bool newTimeGiven = argc == 3 && std::string(argv[1]) == "-time";
    double newTime = 0.0;
    if (newTimeGiven &&
        (Tcl_GetDouble(interp, argv[2], &newTime) != TCL_OK || !finiteTime(interp, argv[2], newTime, "time"))) {
        errorStream << "WARNING reading value - loadConst -time value \n";
        return TCL_ERROR;
    }
    // Nothing after this line can refuse the command, since the new time has already been read and
    // checked.
    theDomain.makeLoadsConstant();
    if (newTimeGiven) {
        // Current and committed time are set together, so their difference is 0 and the jump to
        // the new time is not taken for a step.
        theDomain.setCurrentTime(newTime);
        theDomain.setCommittedTime(newTime);
        return TCL_OK;
    }
    // A lone "-time" gets its own message, because it is a known option that lacks its value;
    // everything else is listed as surplus.
    if (argc == 2 && std::string(argv[1]) == "-time")
        SkippedWords::warn("loadConst", "", argv[1], "has no value (the time stays)");
    else
        SkippedWords::warnRest("loadConst", "", argc, argv, 1);
    return TCL_OK;
}

int TclCommand_setTime(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 2) {
        errorStream << "WARNING illegal command - time pseudoTime? \n";
        return TCL_ERROR;
    }
    double newTime;
    // The value is checked in full before the domain is touched, so a refused command keeps the
    // old time.
    if (Tcl_GetDouble(interp, argv[1], &newTime) != TCL_OK || !finiteTime(interp, argv[1], newTime, "time")) {
        errorStream << "WARNING reading time value - time pseudoTime? \n";
        return TCL_ERROR;
    }
    SkippedWords::warnRest("setTime", "", argc, argv, 2);
    // Both times move together, as in loadConst, so that no step appears between them.
    theDomain.setCurrentTime(newTime);
    theDomain.setCommittedTime(newTime);
    return TCL_OK;
}

int TclCommand_getTime(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    SkippedWords::warnRest("getTime", "", argc, argv, 1);
    setNumberResult(interp, theDomain.getCurrentTime());
    return TCL_OK;
}

int TclCommand_getLoadFactor(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 2) {
        errorStream << "WARNING no load pattern supplied -- getLoadFactor\n";
        return TCL_ERROR;
    }
    int pattern;
    if (Tcl_GetInt(interp, argv[1], &pattern) != TCL_OK) {
        errorStream << "ERROR reading load pattern tag -- getLoadFactor\n";
        return TCL_ERROR;
    }
    LoadPattern *thePattern = theDomain.getLoadPattern(pattern);
    // A well-formed tag may still name no pattern, and the lookup then gives null. This must be
    // caught before the pattern is asked for its factor below.
    if (thePattern == nullptr) {
        errorStream << "ERROR load pattern with tag " << pattern << " not found in domain -- getLoadFactor\n";
        return TCL_ERROR;
    }
    SkippedWords::warnRest("getLoadFactor", pattern, argc, argv, 2);
    setNumberResult(interp, thePattern->getLoadFactor());
    return TCL_OK;
}

// The words of the analysis chain of TclCommand_analysis, in its order.
std::vector<std::string> analysisKeywords() {
    // TclCommand_analysis compares its type word with its own literals and does not read this
    // list, so a type added to or removed from that chain has to be changed here as well.
    return {"Static", "Transient", "VariableTimeStepTransient", "TransientWithVariableTimeStep", "VariableTransient",
            "ReliabilityStatic", "ReliabilityTransient"};
}
