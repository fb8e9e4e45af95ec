// The commands that choose the pieces of an analysis: system, numberer, constraints, algorithm,
// test, testNorms, testIter. A piece the script replaces before any analysis holds it
// belongs to the shell and is deleted; once an analysis holds a piece, the analysis's setter
// deletes what it replaces.

#include <tcl.h>
#include "interpreter/KeywordTables.h"

#include <cstdlib>
#include <string>

#include "analysis/AMD.h"
#include "analysis/AcceleratedNewton.h"
#include "analysis/BFGS.h"
#include "analysis/BisectionLineSearch.h"
#include "analysis/Broyden.h"
#include "analysis/CTestEnergyIncr.h"
#include "analysis/CTestFixedNumIter.h"
#include "analysis/CTestNormDispIncr.h"
#include "analysis/CTestNormUnbalance.h"
#include "analysis/CTestRelativeEnergyIncr.h"
#include "analysis/CTestRelativeNormDispIncr.h"
#include "analysis/CTestRelativeNormUnbalance.h"
#include "analysis/CTestRelativeTotalNormDispIncr.h"
#include "analysis/DOF_Numberer.h"
#include "analysis/DirectIntegrationAnalysis.h"
#include "analysis/InitialInterpolatedLineSearch.h"
#include "analysis/KrylovAccelerator.h"
#include "analysis/LagrangeConstraintHandler.h"
#include "analysis/Linear.h"
#include "analysis/ModifiedNewton.h"
#include "analysis/NewtonLineSearch.h"
#include "analysis/NewtonRaphson.h"
#include "analysis/NormDispAndUnbalance.h"
#include "analysis/NormDispOrUnbalance.h"
#include "analysis/PenaltyConstraintHandler.h"
#include "analysis/PeriodicAccelerator.h"
#include "analysis/PlainHandler.h"
#include "analysis/PlainNumberer.h"
#include "analysis/RCM.h"
#include "analysis/RaphsonAccelerator.h"
#include "analysis/RegulaFalsiLineSearch.h"
#include "analysis/SecantAccelerator2.h"
#include "analysis/SecantLineSearch.h"
#include "analysis/StaticAnalysis.h"
#include "analysis/TransformationConstraintHandler.h"
#include "analysis/integrator/IncrementalIntegrator.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "interpreter/PluginServices.h"
#include "interpreter/GlobalCommands.h"
#include "interpreter/ParserCursor.h"
#include "interpreter/ResultFormat.h"
#include "interpreter/ShellState.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/analysis/AnalysisTeardown.h"
#include "interpreter/sensitivity/SensitivityShell.h"
#include "interpreter/WordRanges.h"
#include "system_of_eqn/BandGenLinLapackSolver.h"
#include "system_of_eqn/BandGenLinSOE.h"
#include "system_of_eqn/BandSPDLinLapackSolver.h"
#include "system_of_eqn/BandSPDLinSOE.h"
#include "system_of_eqn/DiagonalDirectSolver.h"
#include "system_of_eqn/DiagonalSOE.h"
#include "system_of_eqn/FullGenLinLapackSolver.h"
#include "system_of_eqn/FullGenLinSOE.h"
#include "system_of_eqn/ProfileSPDLinDirectSolver.h"
#include "system_of_eqn/ProfileSPDLinSOE.h"
#include "system_of_eqn/SparseGenColLinSOE.h"
#include "system_of_eqn/SuperLU.h"
#include "system_of_eqn/SymSparseLinSOE.h"
#include "system_of_eqn/SymSparseLinSolver.h"
#include "system_of_eqn/UmfpackGenLinSOE.h"
#include "system_of_eqn/UmfpackGenLinSolver.h"

namespace {
// Systems of equations supplied by extension libraries: one entry per type name, newest first.
typedef void *(*SystemRoutine)();
// Each entry pairs a system type with the function that makes it. The entries form a singly linked
// list whose head is systemRoutines, and nothing in this code removes one.
struct SystemRoutineEntry {
    // An owned copy of the type word, because the argv strings belong to one command call and the
    // entry outlives it.
    std::string name;
    SystemRoutine routine;
    SystemRoutineEntry *next;
};
// Head of the list, null until the first extension system is loaded. It is one list for the whole
// process, so every interpreter running `system` here shares it.
SystemRoutineEntry *systemRoutines = nullptr;

// The system made by the routine of a run-time type (found in the list, else loaded from the
// library named after the type); null when there is none or it made nothing.
LinearSOE *runTimeSystem(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv) {
    SystemRoutine routine = nullptr;
    // A linear search by exact, case-sensitive name. A hit skips the library loading below
    // altogether, so a library is asked for its function only the first time its type is used.
    for (SystemRoutineEntry *e = systemRoutines; e != nullptr; e = e->next)
        if (e->name == argv[1]) {
            routine = e->routine;
            break;
        }
    if (routine == nullptr) {
        void *libHandle = nullptr;
        void *funcHandle = nullptr;
        // The function looked up in the library is the type word with TVL_ in front, so `system
        // MySOE` looks for TVL_MySOE in the library MySOE.
        std::string function = std::string("TVL_") + argv[1];
        // A nonzero return and a null function pointer both count as "no such type". The caller
        // turns the null result into the message and the Tcl error.
        if (loadExtensionFunction(argv[1], function.c_str(), &libHandle, &funcHandle) != 0 || funcHandle == nullptr)
            return nullptr;
        // The loader hands back an untyped pointer. The extension's function must really take no
        // arguments and return void *, since the cast checks nothing.
        routine = reinterpret_cast<SystemRoutine>(funcHandle);
        // The entry is added before the routine runs, so a routine that makes nothing this time is
        // still found in the list by the next `system` with that type.
        systemRoutines = new SystemRoutineEntry{argv[1], routine, systemRoutines};
    }
    // This must come before the call: the routine takes no arguments, so the script's words have
    // to reach it through the cursor. Position 2 is the first word after the type name.
    setParserCursor(clientData, interp, 2, argc, argv, &theDomain, nullptr);
    // The routine's void * is taken as a LinearSOE * without any adjustment. An extension must
    // therefore convert its object to LinearSOE * before it returns it as void *, which matters
    // when its class has several bases.
    return static_cast<LinearSOE *>(routine());
}

// Decides who deletes a replaced system of equations: with neither analysis present the shell
// does, otherwise it is left to the analysis's setter.
bool anyAnalysis() { return theStaticAnalysis != nullptr || theTransientAnalysis != nullptr; }

// A handler or numberer given to `constraints` / `numberer` is only handed to a driver by the next
// `analysis`; until then a replaced one that no driver holds belongs to nobody and is deleted here.
static bool driverHolds(const ConstraintHandler *handler) {
    // Compares addresses, not kinds: another handler of the same class does not count as held. A
    // missing analysis is skipped before its getter would be called.
    return (theStaticAnalysis != nullptr && theStaticAnalysis->getConstraintHandler() == handler) ||
           (theTransientAnalysis != nullptr && theTransientAnalysis->getConstraintHandler() == handler);
}

// The same test for numberers. Example: after `numberer RCM`, `analysis ...`, `numberer Plain`,
// `numberer AMD`, the driver still holds the RCM one, which stays alive, while the Plain one was
// never handed over and is deleted by the last command.
static bool driverHolds(const DOF_Numberer *numberer) {
    return (theStaticAnalysis != nullptr && theStaticAnalysis->getDOF_Numberer() == numberer) ||
           (theTransientAnalysis != nullptr && theTransientAnalysis->getDOF_Numberer() == numberer);
}

// A strict positive integer option value (the lenient C conversion would turn a typo into 0).
bool readPositiveInt(Tcl_Interp *interp, const char *cmd, const char *option, const char *word, int &value) {
    // The order of the two tests matters: value is looked at only once the conversion has
    // succeeded. Words such as "abc", "0" and "-3" all end in this branch.
    if (Tcl_GetInt(interp, word, &value) != TCL_OK || value < 1) {
        // A failed Tcl_GetInt leaves its own message in the interpreter's result. It is cleared so
        // that the result holds just the message appended below.
        Tcl_ResetResult(interp);
        errorStream << "WARNING " << cmd << " - " << option << " needs an integer of at least 1, got \"" << word
                    << "\"\n";
        Tcl_AppendResult(interp, cmd, " ", option, " needs an integer of at least 1", nullptr);
        return false;
    }
    // By now value already holds the number that is too large. A caller must give up on false and
    // not go on with the variable it passed in.
    if (value > maxCountWord) {
        errorStream << "WARNING " << cmd << " - " << option << " needs an integer of at most " << maxCountWord
                    << ", got \"" << word << "\"\n";
        // Tcl_AppendResult takes a list of C strings ended by a null pointer. The temporary from
        // std::to_string lives until the end of this statement, which is long enough because Tcl
        // copies the text.
        Tcl_AppendResult(interp, cmd, " ", option, " needs an integer of at most ", std::to_string(maxCountWord).c_str(),
                         nullptr);
        return false;
    }
    return true;
}
}  // namespace

// Works in two stages: build the new system from the words, then swap it into the shell and into
// the analyses that exist. Each error return lies in the first stage, so a rejected command leaves
// the current system in place.
int TclCommand_system(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 2) {
        errorStream << "WARNING need to specify a system type \n";
        return TCL_ERROR;
    }
    std::string type = argv[1];
    const std::string command = SkippedWords::commandName(argv, 2);
    int unread = 2;  // the first word a type without options leaves unread
    LinearSOE *theNewSOE = nullptr;
    if (type == "BandGeneral" || type == "BandGEN" || type == "BandGen") {
        theNewSOE = new BandGenLinSOE(*new BandGenLinLapackSolver());
    } else if (type == "BandSPD") {
        theNewSOE = new BandSPDLinSOE(*new BandSPDLinLapackSolver());
    } else if (type == "Diagonal" || type == "MPIDiagonal") {
        theNewSOE = new DiagonalSOE(*new DiagonalDirectSolver(1.0e-18));
    } else if (type == "ProfileSPD") {
        theNewSOE = new ProfileSPDLinSOE(*new ProfileSPDLinDirectSolver(1.0e-12));
    } else if (type == "SparseGeneral" || type == "SuperLU" || type == "SparseGEN") {
        // Stays 'N' unless one of the symmetric words appears. Example: `system SparseGeneral -np
        // 4 -symm` reads 4 as the value of -np, steps over it, then sets 'Y'.
        char symmetric = 'N';
        for (int i = 2; i < argc; i++) {
            std::string w = argv[i];
            if (w == "s" || w == "symmetric" || w == "-symm") {
                symmetric = 'Y';
            } else if (w == "-np" || w == "np" || w == "npRow" || w == "-npRow" || w == "npCol" || w == "-npCol") {
                int np;
                // The value after a process-count word must be present and be an integer, or the
                // command fails, but the number itself is not used for the solver made below.
                if (i + 1 >= argc || Tcl_GetInt(interp, argv[i + 1], &np) != TCL_OK)
                    return TCL_ERROR;
                i++;
            } else {
                // The helper returns the index of the last word it passed over, and the loop's own
                // i++ carries on from there. Dropping the assignment could make a skipped word be
                // read again as an option.
                i = SkippedWords::warnOption(command, "", argc, argv, i);
            }
        }
        // The loop has dealt with each word itself, so nothing is left for warnRest to report.
        unread = argc;
        theNewSOE = new SparseGenColLinSOE(*new SuperLU(0, 0.0, 6, 6, symmetric));
    } else if (type == "SparseSPD" || type == "SparseSYM") {
        int ordering = 1;
        // The ordering is read only when it is the single word after the type. `system SparseSPD
        // 2` gives 2, while `system SparseSPD 2 x` keeps 1 and hands both words to warnRest as
        // unread.
        if (argc == 3) {
            if (Tcl_GetInt(interp, argv[2], &ordering) != TCL_OK)
                return TCL_ERROR;
            if (ordering < 1) {
                errorStream << "WARNING system " << argv[1] << " - the ordering must be 1 or more\n";
                return TCL_ERROR;
            }
            unread = 3;
        }
        theNewSOE = new SymSparseLinSOE(*new SymSparseLinSolver(), ordering);
    } else if (type == "UmfPack" || type == "Umfpack") {
        int lValueFact = 10, factorOnce = 0, printTime = 0;
        for (int i = 2; i < argc; i++) {
            std::string w = argv[i];
            if (w == "-lValueFact" || w == "-lvalueFact") {
                if (i + 1 >= argc || Tcl_GetInt(interp, argv[i + 1], &lValueFact) != TCL_OK) {
                    // Only the missing value needs a message here. When the word is there but is
                    // no integer, Tcl_GetInt has already put its own message in the interpreter's
                    // result.
                    if (i + 1 >= argc)
                        errorStream << "WARNING system UmfPack -lValueFact needs a value\n";
                    return TCL_ERROR;
                }
                if (lValueFact < 1) {
                    errorStream << "WARNING system UmfPack -lValueFact must be 1 or more\n";
                    return TCL_ERROR;
                }
                i++;
            } else if (w == "-factorOnce" || w == "-FactorOnce") {
                factorOnce = 1;
            } else if (w == "-printTime" || w == "-time") {
                printTime = 1;
            } else {
                i = SkippedWords::warnOption(command, "", argc, argv, i);
            }
        }
        unread = argc;
        theNewSOE = new UmfpackGenLinSOE(*new UmfpackGenLinSolver(), lValueFact, factorOnce, printTime);
    } else if (type == "FullGeneral") {
        theNewSOE = new FullGenLinSOE(*new FullGenLinLapackSolver());
    } else {
        // Extension types are tried last, so a library cannot replace a built-in type name. The
        // type word is then matched by runTimeSystem against the list and the libraries.
        theNewSOE = runTimeSystem(clientData, interp, argc, argv);
        if (theNewSOE == nullptr) {
            errorStream << "WARNING system " << argv[1] << " - no such system of equations\n";
            return TCL_ERROR;
        }
        unread = argc;  // the routine's own words
    }
    // Reports the words from unread on. `system BandSPD extra` has unread 2 and argc 3, so "extra"
    // is reported but the command still succeeds.
    SkippedWords::warnRest(command, "", argc, argv, unread);

    // Called with the outgoing system while it still exists, before the delete below or an
    // analysis's setter can destroy it. The other commands here keep the same order.
    releaseReliabilityAnalyses(theSOE);
    // On the first `system` command theSOE may be null, and deleting a null pointer does nothing.
    if (!anyAnalysis())
        delete theSOE;
    // The global is changed before the setters run, so the shell and the analyses end up with the
    // same object. The setters take a reference, so theSOE must not be null at that point.
    theSOE = theNewSOE;
    if (theStaticAnalysis != nullptr)
        theStaticAnalysis->setLinearSOE(*theSOE);
    if (theTransientAnalysis != nullptr)
        theTransientAnalysis->setLinearSOE(*theSOE);
    // Comes last, when the analyses already hold the new system. `algorithm` ends with the same
    // call; `numberer`, `constraints` and `test` do not make it.
    renewSensitivityLinks();
    return TCL_OK;
}

// Puts the new numberer in the shell state only. An existing analysis is not told, and goes on
// with the numberer it holds until `analysis` hands over another.
int TclCommand_numberer(ClientData, Tcl_Interp *, int argc, const char **argv) {
    if (argc < 2) {
        errorStream << "WARNING need to specify a Nemberer type \n";
        return TCL_ERROR;
    }
    std::string type = argv[1];
    DOF_Numberer *theNewNumberer = nullptr;
    if (type == "Plain")
        theNewNumberer = new PlainNumberer();
    else if (type == "RCM")
        theNewNumberer = new DOF_Numberer(*new RCM(false));
    else if (type == "AMD")
        theNewNumberer = new DOF_Numberer(*new AMD());
    else {
        errorStream << "WARNING No Numberer type exists (Plain, RCM only) \n";
        return TCL_ERROR;
    }
    SkippedWords::warnRest(SkippedWords::commandName(argv, 2), "", argc, argv, 2);
    releaseReliabilityAnalyses(theNumberer);
    // If a driver still uses the old numberer, deleting it here would leave that driver with a
    // dangling pointer. When theNumberer is null either outcome is harmless.
    if (!driverHolds(theNumberer))
        delete theNumberer;
    theNumberer = theNewNumberer;
    return TCL_OK;
}

// Like `numberer`, it changes the shell state and leaves existing analyses alone. The new handler
// is complete before the old one is touched, so a bad word or number changes nothing.
int TclCommand_constraints(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 2) {
        errorStream << "WARNING need to specify a constraint handler type \n";
        return TCL_ERROR;
    }
    std::string type = argv[1];
    ConstraintHandler *theNewHandler = nullptr;
    int unread = 2;
    if (type == "Plain") {
        theNewHandler = new PlainHandler();
    } else if (type == "Penalty") {
        // Penalty has no default factors: both numbers are required, as in `constraints Penalty
        // 1.0e8 1.0e8`, which gives argc 4.
        if (argc < 4) {
            errorStream << "WARNING: need to specify alpha: handler Penalty alpha \n";
            return TCL_ERROR;
        }
        double alpha1, alpha2;
        if (Tcl_GetDouble(interp, argv[2], &alpha1) != TCL_OK)
            return TCL_ERROR;
        if (Tcl_GetDouble(interp, argv[3], &alpha2) != TCL_OK)
            return TCL_ERROR;
        theNewHandler = new PenaltyConstraintHandler(alpha1, alpha2);
        unread = 4;
    } else if (type == "Lagrange") {
        double alpha1 = 1.0, alpha2 = 1.0;
        // The factors are read only when exactly two words follow the type. `constraints Lagrange
        // 5.0` has argc 3, so both factors stay 1.0 and "5.0" is handed to warnRest as unread.
        if (argc == 4) {
            if (Tcl_GetDouble(interp, argv[2], &alpha1) != TCL_OK)
                return TCL_ERROR;
            if (Tcl_GetDouble(interp, argv[3], &alpha2) != TCL_OK)
                return TCL_ERROR;
            unread = 4;
        }
        theNewHandler = new LagrangeConstraintHandler(alpha1, alpha2);
    } else if (type == "Transformation") {
        theNewHandler = new TransformationConstraintHandler();
    } else {
        errorStream << "WARNING No ConstraintHandler type exists (Plain, Penalty,\n"
                    << " Lagrange, Transformation) only\n";
        return TCL_ERROR;
    }
    SkippedWords::warnRest(SkippedWords::commandName(argv, 2), "", argc, argv, unread);
    releaseReliabilityAnalyses(theHandler);
    // Asks whether a driver holds this very handler, not merely whether an analysis exists,
    // because a handler chosen after `analysis` can still belong to the shell alone.
    if (!driverHolds(theHandler))
        delete theHandler;
    theHandler = theNewHandler;
    return TCL_OK;
}

// Tangent words of the accelerated algorithms: current 0, initial 1, noTangent 4; any other word
// leaves the tangent as it was (and is reported as passed over).
static void tangentWord(const std::string &command, const char *option, const char *word, int &tangent) {
    std::string w = word;
    if (w == "current")
        tangent = CURRENT_TANGENT;
    else if (w == "initial")
        tangent = INITIAL_TANGENT;
    else if (w == "noTangent")
        tangent = NO_TANGENT;
    else
        SkippedWords::warn(command, "", word,
                           std::string("is not a tangent of ") + option + " (current, initial, noTangent)");
}

// Builds the algorithm named by argv[1] and passes ownership to the caller, leaving the shell
// state alone. A null return means failure and goes with failed set to true. The caller must make
// sure argv[1] exists.
static EquiSolnAlgo *buildAlgorithm(Tcl_Interp *interp, int argc, const char **argv, bool &failed) {
    failed = false;
    std::string type = argv[1];
    const std::string command = SkippedWords::commandName(argv, 2);
    // Each type except Linear is constructed with *theTest, so this check has to pass before the
    // constructor call. It reports the error and sets failed itself, so a caller only has to
    // return nullptr.
    auto needTest = [&]() {
        if (theTest == nullptr) {
            errorStream << "ERROR: No ConvergenceTest yet specified\n";
            failed = true;
            return false;
        }
        return true;
    };

    if (type == "Linear") {
        int tangent = 0, factorOnce = 0;
        // Options may come in any order and combine. `algorithm Linear -initial -factorOnce` gives
        // the initial tangent with factorOnce 1; of two tangent words the later one wins.
        for (int i = 2; i < argc; i++) {
            std::string w = argv[i];
            if (w == "-secant" || w == "-Secant")
                tangent = SECANT_TANGENT;
            else if (w == "-initial" || w == "-Initial")
                tangent = INITIAL_TANGENT;
            else if (w == "-factorOnce" || w == "-FactorOnce")
                factorOnce = 1;
            else
                i = SkippedWords::warnOption(command, "", argc, argv, i);
        }
        return new Linear(tangent, factorOnce);
    }
    if (type == "Newton") {
        int tangent = 0, unread = 2;
        if (argc > 2) {
            std::string w = argv[2];
            if (w == "-secant")
                tangent = SECANT_TANGENT;
            else if (w == "-initial")
                tangent = INITIAL_TANGENT;
            else if (w == "-initialThenCurrent" || w == "-initialCurrent")
                tangent = INITIAL_THEN_CURRENT_TANGENT;
            // Only argv[2] can be an option, and a tangent still at 0 means it was not recognised.
            // `algorithm Newton -initial x` leaves unread at 3, so just "x" is reported;
            // `algorithm Newton x` leaves it at 2, so "x" is reported too.
            unread = tangent != 0 ? 3 : 2;
        }
        if (!needTest())
            return nullptr;
        SkippedWords::warnRest(command, "", argc, argv, unread);
        return new NewtonRaphson(*theTest, tangent);
    }
    if (type == "KrylovNewton" || type == "RaphsonNewton" || type == "MillerNewton" || type == "SecantNewton" ||
        type == "PeriodicNewton") {
        // These types share one option loop. `algorithm KrylovNewton -maxDim 5 -iterate initial`
        // ends with maxDim 5, the initial tangent for the iterations and 0 for the increment.
        int incrementTangent = 0, iterateTangent = 0, maxDim = 3;
        for (int i = 2; i < argc; i++) {
            std::string w = argv[i];
            // This check comes first so that the branches below can read argv[++i] without running
            // past the last word. A lone trailing word is only warned about; the algorithm is
            // still built.
            if (i + 1 >= argc) {  // an option as the last word has no value
                SkippedWords::warn(command, "", argv[i],
                                   w == "-iterate" || w == "-increment" || w == "-maxDim"
                                       ? std::string("has no value")
                                       : "is not an option of " + command);
                break;
            }
            if (w == "-iterate") {
                // The option's name is saved before the index moves. Using argv[i] and argv[++i]
                // in the same call would leave it open which word each of them sees, since C++
                // does not fix the order in which arguments are evaluated.
                const char *option = argv[i];
                tangentWord(command, option, argv[++i], iterateTangent);
            } else if (w == "-increment") {
                const char *option = argv[i];
                tangentWord(command, option, argv[++i], incrementTangent);
            } else if (w == "-maxDim" && type != "RaphsonNewton") {
                // Unlike an unknown tangent word, a bad dimension stops the command. For
                // RaphsonNewton the option is not accepted and goes to the warning branch, as its
                // accelerator takes no dimension.
                if (!readPositiveInt(interp, "algorithm", "-maxDim", argv[++i], maxDim)) {
                    failed = true;
                    return nullptr;
                }
            } else {
                i = SkippedWords::warnOption(command, "", argc, argv, i);
            }
        }
        // Checked after the options and before anything is allocated, so no early return has an
        // accelerator to free.
        if (!needTest())
            return nullptr;
        Accelerator *theAccel = nullptr;
        if (type == "KrylovNewton")
            theAccel = new KrylovAccelerator(maxDim, iterateTangent);
        else if (type == "RaphsonNewton")
            theAccel = new RaphsonAccelerator(iterateTangent);
        else if (type == "SecantNewton")
            theAccel = new SecantAccelerator2(maxDim, iterateTangent);
        else if (type == "PeriodicNewton")
            theAccel = new PeriodicAccelerator(maxDim, iterateTangent);
        // The two tangents go to different objects: iterateTangent went into the accelerator
        // above, incrementTangent goes to the algorithm itself.
        return new AcceleratedNewton(*theTest, theAccel, incrementTangent);
    }
    if (type == "Broyden" || type == "BFGS") {
        // Broyden asks for the test before reading its options, so a missing test is reported
        // ahead of a bad -count. BFGS reads its options first and meets the check after the loop.
        if (type == "Broyden" && !needTest())
            return nullptr;
        int tangent = 0, count = 10;
        for (int i = 2; i < argc; i++) {
            std::string w = argv[i];
            if (w == "-secant") {
                tangent = SECANT_TANGENT;
            } else if (w == "-initial") {
                tangent = INITIAL_TANGENT;
            } else {
                if (w == "-count") {
                    if (i + 1 >= argc) {
                        errorStream << "WARNING algorithm " << argv[1] << " -count needs a value\n";
                        failed = true;
                        return nullptr;
                    }
                    // -1 asks for the default number of updates
                    int given = 0;
                    // The word is read once here just to recognise -1, then again by
                    // readPositiveInt. `-count 5` stores 5, `-count -1` stores 10, and `-count 0`
                    // or `-count abc` fails.
                    if (Tcl_GetInt(interp, argv[i + 1], &given) == TCL_OK && given == -1)
                        count = 10;
                    else if (!readPositiveInt(interp, "algorithm", "-count", argv[i + 1], count)) {
                        failed = true;
                        return nullptr;
                    }
                } else {
                    // an unknown word takes the word after it along
                    SkippedWords::warn(command, "", argv[i],
                                       i + 1 < argc ? "is not an option of " + command + " (the word " + argv[i + 1] +
                                                          " after it goes with it)"
                                                    : std::string(""));
                }
                // Steps over the second word of the pair, either the value of -count or the word
                // after an unknown one. The tangent options take no value and do not come here.
                i++;
            }
        }
        if (!needTest())
            return nullptr;
        if (type == "Broyden")
            return new Broyden(*theTest, tangent, count);
        return new BFGS(*theTest, tangent, count);
    }
    if (type == "ModifiedNewton") {
        int tangent = 0;
        if (argc > 2) {
            std::string w = argv[2];
            if (w == "-secant")
                tangent = SECANT_TANGENT;
            else if (w == "-initial")
                tangent = INITIAL_TANGENT;
        }
        if (!needTest())
            return nullptr;
        // As for Newton, a tangent other than 0 shows that argv[2] was used as an option, so
        // reporting starts one word later.
        SkippedWords::warnRest(command, "", argc, argv, tangent != 0 ? 3 : 2);
        return new ModifiedNewton(*theTest, tangent);
    }
    if (type == "NewtonLineSearch") {
        if (!needTest())
            return nullptr;
        // The values used for options the script leaves out. `algorithm NewtonLineSearch -type
        // Secant -tol 0.6` builds a SecantLineSearch with 0.6, 10, 0.1, 10.0 and 1.
        double tol = 0.8, minEta = 0.1, maxEta = 10.0;
        int maxIter = 10, pFlag = 1;
        std::string lsType = "InitialInterpolated";
        for (int i = 2; i < argc; i++) {
            std::string w = argv[i];
            // Known options are sorted out before looking for a value, so an unknown last word
            // brings only a warning, while a known option as the last word is an error.
            bool isOption = w == "-tol" || w == "-maxIter" || w == "-pFlag" || w == "-minEta" || w == "-maxEta" ||
                            w == "-type";
            if (!isOption) {
                i = SkippedWords::warnOption(command, "", argc, argv, i);
                continue;
            }
            if (i + 1 >= argc) {
                errorStream << "WARNING algorithm NewtonLineSearch " << argv[i] << " needs a value\n";
                failed = true;
                return nullptr;
            }
            const char *value = argv[++i];
            // Stays TCL_OK for -type, whose value needs no conversion: an unknown line search name
            // is warned about and the type chosen so far is kept.
            int ok = TCL_OK;
            if (w == "-tol")
                ok = Tcl_GetDouble(interp, value, &tol);
            else if (w == "-maxIter")
                ok = Tcl_GetInt(interp, value, &maxIter);
            else if (w == "-pFlag")
                ok = Tcl_GetInt(interp, value, &pFlag);
            else if (w == "-minEta")
                ok = Tcl_GetDouble(interp, value, &minEta);
            else if (w == "-maxEta")
                ok = Tcl_GetDouble(interp, value, &maxEta);
            else {
                std::string v = value;
                if (v == "Bisection" || v == "Secant" || v == "RegulaFalsi" || v == "LinearInterpolated" ||
                    v == "InitialInterpolated")
                    lsType = v;
                else
                    SkippedWords::warn(command, "", value,
                                       "is not a line search of -type (Bisection, Secant, RegulaFalsi, "
                                       "LinearInterpolated, InitialInterpolated)");
            }
            // Nothing is printed here, as the Tcl conversion that failed has left its message in
            // the interpreter's result.
            if (ok != TCL_OK) {
                failed = true;
                return nullptr;
            }
        }
        // lsType can hold only one of the five names accepted above, so the final else stands for
        // InitialInterpolated. RegulaFalsi and LinearInterpolated are two names for the same
        // class.
        LineSearch *theLineSearch;
        if (lsType == "Bisection")
            theLineSearch = new BisectionLineSearch(tol, maxIter, minEta, maxEta, pFlag);
        else if (lsType == "Secant")
            theLineSearch = new SecantLineSearch(tol, maxIter, minEta, maxEta, pFlag);
        else if (lsType == "RegulaFalsi" || lsType == "LinearInterpolated")
            theLineSearch = new RegulaFalsiLineSearch(tol, maxIter, minEta, maxEta, pFlag);
        else
            theLineSearch = new InitialInterpolatedLineSearch(tol, maxIter, minEta, maxEta, pFlag);
        // The line search is allocated only after all words have been read, so the error returns
        // above have nothing to free.
        return new NewtonLineSearch(*theTest, theLineSearch);
    }
    errorStream << "WARNING No EquiSolnAlgo type " << argv[1] << " exists\n";
    failed = true;
    return nullptr;
}

int TclCommand_algorithm(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 2) {
        errorStream << "WARNING need to specify an Algorithm type \n";
        return TCL_ERROR;
    }
    bool failed;
    // Built before the shell state is touched: a failure returns with the old algorithm, and an
    // analysis that uses it, unchanged.
    EquiSolnAlgo *theNewAlgo = buildAlgorithm(interp, argc, argv, failed);
    if (theNewAlgo == nullptr)
        return TCL_ERROR;
    releaseReliabilityAnalyses(theAlgorithm);
    if (theStaticAnalysis != nullptr) {
        theAlgorithm = theNewAlgo;
        theStaticAnalysis->setAlgorithm(*theAlgorithm);
    } else if (theTransientAnalysis != nullptr) {
        theAlgorithm = theNewAlgo;
        theTransientAnalysis->setAlgorithm(*theAlgorithm);
    } else {
        // With no analysis the shell owns the old algorithm and deletes it here. In the branches
        // above this delete must not be added, because there the old one is left to the analysis's
        // setter.
        delete theAlgorithm;
        theAlgorithm = theNewAlgo;
    }
    renewSensitivityLinks();
    return TCL_OK;
}

// Checks the type first, then the word count, then the numbers, and only then creates the test.
// The count limits depend on the type, and a refused command leaves the current test as it was.
int TclCommand_test(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 2) {
        errorStream << "WARNING need to specify a ConvergenceTest Type type \n";
        return TCL_ERROR;
    }
    std::string type = argv[1];
    double tol = 0.0, tol2 = 0.0;
    int numIter = 0, printIt = 0, normType = 2;
    bool two = type == "NormDispAndUnbalance" || type == "NormDispOrUnbalance";
    bool fixed = type == "FixedNumIter";
    // A new type must be added to this list, to the chain that constructs the tests and to
    // testKeywords. If it were listed here without its own branch, the final else would build a
    // RelativeTotalNormDispIncr test for it.
    static const char *const knownTypes[] = {"NormUnbalance",      "NormDispIncr",         "NormDispAndUnbalance",
                                             "NormDispOrUnbalance", "EnergyIncr",          "RelativeNormUnbalance",
                                             "RelativeNormDispIncr", "RelativeEnergyIncr", "RelativeTotalNormDispIncr",
                                             "FixedNumIter"};
    bool known = false;
    for (const char *k : knownTypes)
        known = known || type == k;
    if (!known) {
        errorStream << "WARNING No ConvergenceTest type " << argv[1] << " (NormUnbalance, NormDispIncr, EnergyIncr, \n";
        errorStream << "RelativeNormUnbalance, RelativeNormDispIncr, RelativeEnergyIncr, \n";
        errorStream << "RelativeTotalNormDispIncr, FixedNumIter)\n";
        return TCL_ERROR;
    }
    const char *want = fixed ? "numIter? <printFlag?> <normType?>"
                       : two ? "tolIncr? tolR? numIter? <printFlag?> <normType?>"
                             : "tol? numIter? <printFlag?> <normType?>";
    // The smallest valid argc, and also the index of the optional printFlag. `test FixedNumIter
    // 10` has 3 words, `test NormDispIncr 1e-6 10` has 4, and the two-tolerance types need 5.
    int first = fixed ? 3 : two ? 5 : 4;
    if (argc < first) {
        errorStream << "ERROR: no numIter specified in test command\n";
        return TCL_ERROR;
    }
    // At most two optional words follow. For NormDispIncr first is 4, so 6 words are the limit and
    // a seventh, argv[6], is named as the extra one.
    if (argc > first + 2) {
        // first also happens to be the largest count of numbers: the limit of first + 2 words
        // includes `test` and the type, which are not numbers.
        errorStream << "ERROR: test " << argv[1] << " takes at most " << first << " numbers: the word "
                    << argv[first + 2] << " is one too many (want: test " << argv[1] << " " << want << ")\n";
        return TCL_ERROR;
    }
    // the words in their order; a word that is no number is named
    static const char *const names[] = {"tol", "tolR", "numIter", "printFlag", "normType"};
    int w = 2;
    // Reads the word at w, as a double when d is given and as an integer otherwise, so exactly one
    // of the two pointers must be non-null. It moves w on each time, so the calls have to follow
    // the order of the words.
    auto readNumber = [&](const char *name, double *d, int *i) {
        const int ok = d != nullptr ? Tcl_GetDouble(interp, argv[w], d) : Tcl_GetInt(interp, argv[w], i);
        if (ok != TCL_OK)
            errorStream << "ERROR: test " << argv[1] << " - invalid " << name << " " << argv[w] << " (want: test "
                        << argv[1] << " " << want << ")\n";
        w++;
        return ok == TCL_OK;
    };
    // For FixedNumIter the && stops before the call, so w stays at 2 and that word is read as
    // numIter instead.
    if (!fixed && !readNumber(names[0], &tol, nullptr))
        return TCL_ERROR;
    if (two && !readNumber(names[1], &tol2, nullptr))
        return TCL_ERROR;
    if (!readNumber(names[2], nullptr, &numIter))
        return TCL_ERROR;
    // The argc tests keep w inside argv. A word left out keeps its starting value: 0 for
    // printFlag, 2 for normType.
    if (argc > first && !readNumber(names[3], nullptr, &printIt))
        return TCL_ERROR;
    if (argc > first + 1 && !readNumber(names[4], nullptr, &normType))
        return TCL_ERROR;
    if (numIter == 0) {
        errorStream << "ERROR: no numIter specified in test command\n";
        return TCL_ERROR;
    }
    if (numIter < 0) {
        errorStream << "ERROR: the number of iterations in the test command must be positive\n";
        return TCL_ERROR;
    }
    if (numIter > maxCountWord) {
        errorStream << "ERROR: the number of iterations in the test command must be at most " << maxCountWord << "\n";
        return TCL_ERROR;
    }

    ConvergenceTest *theNewTest = nullptr;
    if (fixed) {
        theNewTest = new CTestFixedNumIter(numIter, printIt, normType);
    } else {
        // Checked only in this branch because FixedNumIter reads no tolerance and its tol is still
        // the starting 0.0.
        if (tol == 0.0) {
            errorStream << "ERROR: no tolerance specified in test command\n";
            return TCL_ERROR;
        }
        if (type == "NormUnbalance")
            theNewTest = new CTestNormUnbalance(tol, numIter, printIt, normType);
        else if (type == "NormDispIncr")
            theNewTest = new CTestNormDispIncr(tol, numIter, printIt, normType);
        else if (type == "NormDispAndUnbalance")
            theNewTest = new NormDispAndUnbalance(tol, tol2, numIter, printIt, normType);
        else if (type == "NormDispOrUnbalance")
            theNewTest = new NormDispOrUnbalance(tol, tol2, numIter, printIt, normType);
        else if (type == "EnergyIncr")
            theNewTest = new CTestEnergyIncr(tol, numIter, printIt, normType);
        else if (type == "RelativeNormUnbalance")
            theNewTest = new CTestRelativeNormUnbalance(tol, numIter, printIt, normType);
        else if (type == "RelativeNormDispIncr")
            theNewTest = new CTestRelativeNormDispIncr(tol, numIter, printIt, normType);
        else if (type == "RelativeEnergyIncr")
            theNewTest = new CTestRelativeEnergyIncr(tol, numIter, printIt, normType);
        else  // RelativeTotalNormDispIncr: the type was checked against the known ones above
            theNewTest = new CTestRelativeTotalNormDispIncr(tol, numIter, printIt, normType);
    }
    releaseReliabilityAnalyses(theTest);
    if (theStaticAnalysis != nullptr) {
        theTest = theNewTest;
        theStaticAnalysis->setConvergenceTest(*theTest);
    } else if (theTransientAnalysis != nullptr) {
        theTest = theNewTest;
        theTransientAnalysis->setConvergenceTest(*theTest);
    } else {
        // No analysis holds the old test; the current algorithm takes the new one when `analysis`
        // links them.
        if (theAlgorithm != nullptr)
            theAlgorithm->setConvergenceTest(theNewTest);
        // Deleted only after the algorithm has been given the new test; the other way round, the
        // algorithm would for a moment refer to a deleted test.
        delete theTest;
        theTest = theNewTest;
    }
    return TCL_OK;
}

// Returns the norm history of the current test as a Tcl list in the order of the vector. An empty
// history gives an empty result, not an error; only a missing test is an error.
int TclCommand_testNorms(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (theTest == nullptr) {
        errorStream << "ERROR testNorms - no convergence test!\n";
        return TCL_ERROR;
    }
    SkippedWords::warnRest("testNorms", "", argc, argv, 1);
    const Vector &data = theTest->getNormHistory();
    std::string text;
    for (int i = 0; i < data.Size(); i++)
        appendListNumber(text, data(i));
    // TCL_VOLATILE makes Tcl copy the string, which is needed because text is a local variable.
    // The const_cast is there for the parameter type only.
    Tcl_SetResult(interp, const_cast<char *>(text.c_str()), TCL_VOLATILE);
    return TCL_OK;
}

int TclCommand_testIter(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (theTest == nullptr) {
        errorStream << "ERROR testIter - no convergence test!\n";
        return TCL_ERROR;
    }
    SkippedWords::warnRest("testIter", "", argc, argv, 1);
    std::string text;
    // The count is formatted as a plain integer, and the result is copied by Tcl as in testNorms.
    appendFormatted(text, "%d", theTest->getIterationCount());
    Tcl_SetResult(interp, const_cast<char *>(text.c_str()), TCL_VOLATILE);
    return TCL_OK;
}

// The words of the chains of the commands above, each in its order.
std::vector<std::string> systemKeywords() {
    // Lists the built-in names only; a type loaded by runTimeSystem does not appear here. A name
    // added to the chain in `system` has to be added by hand, as the two are not linked.
    return {"BandGeneral", "BandGEN",    "BandGen",   "BandSPD",   "Diagonal", "MPIDiagonal",
            "ProfileSPD",  "SparseGeneral", "SuperLU", "SparseGEN", "SparseSPD", "SparseSYM",
            "UmfPack",     "Umfpack",    "FullGeneral"};
}

std::vector<std::string> numbererKeywords() { return {"Plain", "RCM", "AMD"}; }

std::vector<std::string> constraintsKeywords() { return {"Plain", "Penalty", "Lagrange", "Transformation"}; }

// Must be kept in step with the type comparisons in buildAlgorithm, which do not read this list.
// The option words of the algorithms are not part of it.
std::vector<std::string> algorithmKeywords() {
    return {"Linear",       "Newton",        "KrylovNewton", "RaphsonNewton", "MillerNewton",   "SecantNewton",
            "PeriodicNewton", "Broyden",     "BFGS",         "ModifiedNewton", "NewtonLineSearch"};
}

// Holds the same ten names as knownTypes in `test`, but in the order in which that command
// constructs them, with FixedNumIter first.
std::vector<std::string> testKeywords() {
    return {"FixedNumIter",          "NormUnbalance",       "NormDispIncr",       "NormDispAndUnbalance",
            "NormDispOrUnbalance",   "EnergyIncr",          "RelativeNormUnbalance", "RelativeNormDispIncr",
            "RelativeEnergyIncr",    "RelativeTotalNormDispIncr"};
}
