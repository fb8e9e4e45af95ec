// integrator: builds a static or transient scheme from its keyword and values, keeps it in the
// shell's slot and hands it at once to an analysis that already exists, so an integrator command
// between two analyze commands switches the scheme of the running analysis. Every refused input
// leaves the current integrator in place.

#include <tcl.h>
#include "interpreter/KeywordTables.h"

#include <cstring>
#include <cmath>
#include <string>

#include "analysis/DirectIntegrationAnalysis.h"
#include "analysis/StaticAnalysis.h"
#include "analysis/integrator/ArcLength.h"
#include "analysis/integrator/ArcLength1.h"
#include "analysis/integrator/DisplacementControl.h"
#include "analysis/integrator/HSConstraint.h"
#include "analysis/integrator/LoadControl.h"
#include "analysis/integrator/MinUnbalDispNorm.h"
#include "analysis/integrator/Newmark.h"
#include "interpreter/PluginServices.h"
#include "core/ArithmeticRangeCheck.h"
#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "interpreter/GlobalCommands.h"
#include "interpreter/analysis/integrator/IntegratorTransientCommand.h"
#include "interpreter/ParserCursor.h"
#include "interpreter/ShellState.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/analysis/AnalysisTeardown.h"
#include "interpreter/sensitivity/SensitivityShell.h"

namespace {

// Routines loaded at run time for `integrator Static|Transient type`, newest first.
struct IntegratorRoutine {
    // The type word as written in the script, without the TVL_ prefix used for the library
    // function.
    std::string name;
    // Takes no arguments: the routine gets its words through the parser cursor, which must be set
    // before each call. A null return means that no integrator was made.
    void *(*routine)();
    IntegratorRoutine *next;
};
// Static and transient routines are kept in separate lists, so one type name can stand in both.
IntegratorRoutine *theStaticRoutines = nullptr;
IntegratorRoutine *theTransientRoutines = nullptr;

// Looks the type up among the routines already loaded, and otherwise tries to load it from a
// library. Either way the routine builds the object and the matching install function puts it into
// use.
int runTimeIntegrator(Tcl_Interp *interp, int argc, const char **argv, bool isStatic) {
    if (argc < 3) {
        errorStream << "WARNING integrator " << argv[1] << " type - no integrator type given\n";
        return TCL_ERROR;
    }
    const char *type = argv[2];
    // A reference to the list head, not a copy, so that adding an entry below changes the right
    // list.
    IntegratorRoutine *&head = isStatic ? theStaticRoutines : theTransientRoutines;
    void *result = nullptr;
    bool found = false;
    for (IntegratorRoutine *entry = head; entry != nullptr; entry = entry->next) {
        if (entry->name == type) {
            // Reading starts at word 3, since words 0 to 2 are the command, Static or Transient,
            // and the type. This replaces the start at word 2 set by integratorCommand.
            setParserCursor(nullptr, interp, 3, argc, argv, &theDomain, nullptr);
            result = entry->routine();
            found = true;
            break;
        }
    }
    if (!found) {
        // Type `Foo` is looked up as function `TVL_Foo` in the library `Foo`.
        std::string funcName = std::string("TVL_") + type;
        void *libHandle = nullptr;
        void *funcHandle = nullptr;
        // Zero means that the function was found; any other value leaves `result` null.
        if (loadExtensionFunction(type, funcName.c_str(), &libHandle, &funcHandle) == 0) {
            auto routine = reinterpret_cast<void *(*)()>(funcHandle);
            // The routine is remembered before it runs, so the next command with this type finds
            // it in the list and skips the loading.
            head = new IntegratorRoutine{type, routine, head};
            setParserCursor(nullptr, interp, 3, argc, argv, &theDomain, nullptr);
            result = routine();
        }
    }
    if (result == nullptr) {
        // The slot empties; an integrator no analysis holds is freed.
        if (isStatic) {
            if (theStaticAnalysis == nullptr)
                delete theStaticIntegrator;
            theStaticIntegrator = nullptr;
            errorStream << "Static Integrator Not Found \n";
        } else {
            if (theTransientAnalysis == nullptr)
                delete theTransientIntegrator;
            theTransientIntegrator = nullptr;
            errorStream << "Transient Integrator Not Found \n";
        }
        return TCL_ERROR;
    }
    // The routine returns a void pointer, so nothing checks the type here: a routine used with
    // Static must return the address of a StaticIntegrator, one used with Transient that of a
    // TransientIntegrator.
    if (isStatic)
        installStaticIntegrator(static_cast<StaticIntegrator *>(result));
    else
        installTransientIntegrator(static_cast<TransientIntegrator *>(result));
    return TCL_OK;
}

// A value of a static scheme's words; a word that is not one is named with the command's usage and
// the value it stands for.
void reportInvalid(const char *usage, const char *name, const char *word) {
    errorStream << "WARNING integrator " << usage << " - invalid " << name << " \"" << word << "\"\n";
}

// On false the message has already been written, so callers just return TCL_ERROR; `value` is to
// be used only on true.
bool readInt(Tcl_Interp *interp, const char *usage, const char *name, const char *word, int &value) {
    if (Tcl_GetInt(interp, word, &value) == TCL_OK)
        return true;
    reportInvalid(usage, name, word);
    return false;
}

bool readDouble(Tcl_Interp *interp, const char *usage, const char *name, const char *word, double &value) {
    if (Tcl_GetDouble(interp, word, &value) == TCL_OK)
        return true;
    reportInvalid(usage, name, word);
    return false;
}

// The words after the last value a static scheme reads; numbers that start an incomplete group of
// optional values are named as such.
void warnStaticRest(int argc, const char **argv, int from, bool partialGroup, const char *group) {
    const std::string command = SkippedWords::commandName(argv, 2);
    std::string reason = "beyond the last value of " + command;
    // For LoadControl the reason then ends in "(Jd, dlamMin and dlamMax come together)", which
    // tells the user why numbers that looked like optional values were left out.
    if (partialGroup)
        reason += std::string(" (") + group + " come together)";
    SkippedWords::warnRest(command, "", argc, argv, from, reason);
}

// Tries the static keywords in turn. `handled` tells whether the type was one of them, the return
// value whether the command succeeded; a known type with bad values therefore gives handled true
// with TCL_ERROR, and the caller tries no further types. Values are checked before an integrator
// is built, so those errors leave the shell's slot untouched.
int staticKeyword(Tcl_Interp *interp, int argc, const char **argv, bool &handled) {
    handled = true;
    std::string type = argv[1];
    // The number of words after the type. The n-th of them is argv[n + 1], so k >= 4 means that
    // argv[5] exists.
    int k = argc - 2;
    if (type == "LoadControl") {
        if (k == 0) {
            errorStream << "WARNING incorrect # args - integrator LoadControl dlam <Jd dlamMin dlamMax>\n";
            return TCL_ERROR;
        }
        double dLambda;
        int numIter = 1;
        const char *usage = "LoadControl dlam <Jd dlamMin dlamMax>";
        if (!readDouble(interp, usage, "dlam", argv[2], dLambda))
            return TCL_ERROR;
        // Without the optional group both bounds equal the step: `LoadControl 0.1` gives numIter 1
        // and the range 0.1 to 0.1.
        double minIncr = dLambda, maxIncr = dLambda;
        // The three optional values are taken only as a whole. `LoadControl 0.1 5 0.01 0.2` has k
        // = 4 and reads Jd 5 and the bounds 0.01 and 0.2; with k of 2 or 3 they stay at their
        // defaults.
        if (k >= 4) {
            if (!readInt(interp, usage, "Jd", argv[3], numIter) ||
                !readDouble(interp, usage, "dlamMin", argv[4], minIncr) ||
                !readDouble(interp, usage, "dlamMax", argv[5], maxIncr))
                return TCL_ERROR;
        }
        // load-factor increments: Tcl reads "Inf" as a number, a load factor cannot be infinite
        if (!std::isfinite(dLambda) || !std::isfinite(minIncr) || !std::isfinite(maxIncr)) {
            errorStream << "WARNING integrator LoadControl dlam <Jd dlamMin dlamMax> - the load-factor increments "
                           "must be finite\n";
            return TCL_ERROR;
        }
        if (k >= 4) {
            // Zero is accepted; only negative counts are refused.
            if (numIter < 0) {
                errorStream << "WARNING integrator LoadControl dlam Jd dlamMin dlamMax - Jd must not be negative\n";
                return TCL_ERROR;
            }
        }
        installStaticIntegrator(new LoadControl(dLambda, numIter, minIncr, maxIncr));
        // The first unread word is 6 after a full group and 3 after dlam alone. For `LoadControl
        // 0.1 5 0.01` k is 3, so the words from argv[3] on are reported as an incomplete group,
        // while the scheme runs with 0.1.
        warnStaticRest(argc, argv, k >= 4 ? 6 : 3, k < 4, "Jd, dlamMin and dlamMax");
        return TCL_OK;
    }
    if (type == "ArcLength" || type == "ArcLength1") {
        // Exactly two values are required here, so there can be no left-over words to warn about.
        if (k != 2) {
            errorStream << "WARNING integrator " << type.c_str() << " arcLength alpha \n";
            return TCL_ERROR;
        }
        double arcLength, alpha;
        const std::string usage = type + " arcLength alpha";
        if (!readDouble(interp, usage.c_str(), "arcLength", argv[2], arcLength) ||
            !readDouble(interp, usage.c_str(), "alpha", argv[3], alpha))
            return TCL_ERROR;
        if (type == "ArcLength")
            installStaticIntegrator(new ArcLength(arcLength, alpha));
        else
            installStaticIntegrator(new ArcLength1(arcLength, alpha));
        return TCL_OK;
    }
    if (type == "HSConstraint") {
        if (k == 0 || k > 4) {
            errorStream << "WARNING integrator HSConstraint <arcLength> <psi_u> <psi_f> <u_ref> \n";
            return TCL_ERROR;
        }
        // Values that are not given keep these defaults. Words fill the array from the left, so
        // u_ref can be given only after the other three.
        double values[4] = {0.0, 1.0, 1.0, 1.0};
        static const char *const names[] = {"arcLength", "psi_u", "psi_f", "u_ref"};
        for (int i = 0; i < k; i++)
            if (!readDouble(interp, "HSConstraint <arcLength> <psi_u> <psi_f> <u_ref>", names[i], argv[2 + i],
                            values[i]))
                return TCL_ERROR;
        // The default of 1.0 passes, so this can fail only when a fourth value was given.
        if (values[3] <= 0.0) {
            errorStream << "WARNING integrator HSConstraint <arcLength> <psi_u> <psi_f> <u_ref> "
                        << "- u_ref must be positive\n";
            return TCL_ERROR;
        }
        installStaticIntegrator(new HSConstraint(values[0], values[1], values[2], values[3]));
        return TCL_OK;
    }
    if (type == "MinUnbalDispNorm") {
        if (k == 0) {
            errorStream << "WARNING integrator MinUnbalDispNorm lambda11 <Jd minLambda1j maxLambda1j>\n";
            return TCL_ERROR;
        }
        double lambda11;
        const char *usage = "MinUnbalDispNorm lambda11 <Jd minLambda1j maxLambda1j>";
        if (!readDouble(interp, usage, "lambda11", argv[2], lambda11))
            return TCL_ERROR;
        int numIter = 1;
        double minLambda = lambda11, maxLambda = lambda11;
        // As with LoadControl, Jd and the two bounds are read together or not at all; otherwise
        // both bounds stay at lambda11.
        if (k >= 4) {
            if (!readInt(interp, usage, "Jd", argv[3], numIter) ||
                !readDouble(interp, usage, "minLambda1j", argv[4], minLambda) ||
                !readDouble(interp, usage, "maxLambda1j", argv[5], maxLambda))
                return TCL_ERROR;
            if (numIter < 0) {
                errorStream << "WARNING integrator MinUnbalDispNorm lambda11 Jd minLambda1j maxLambda1j"
                            << " - Jd must not be negative\n";
                return TCL_ERROR;
            }
        }
        int signRule = 1;
        // The flag can follow lambda11 alone (k = 2) or the full group (k = 5), and in both cases
        // it is the last word. Another word in that place leaves signRule at 1.
        if (k == 2 || k == 5) {
            const char *flag = argv[argc - 1];
            if (std::strcmp(flag, "-determinant") == 0 || std::strcmp(flag, "-det") == 0)
                signRule = 2;
        }
        installStaticIntegrator(new MinUnbalDispNorm(lambda11, numIter, minLambda, maxLambda, signRule));
        // With the flag recognised each word has been used, so the rest starts at argc and is
        // empty. An unrecognised last word is still in the range: for k = 5 the rest starts at
        // word 6, which is that word.
        warnStaticRest(argc, argv, signRule == 2 ? argc : (k >= 4 ? 6 : 3), k == 3, "Jd, minLambda1j and maxLambda1j");
        return TCL_OK;
    }
    if (type == "DisplacementControl") {
        if (k < 3) {
            errorStream << "WARNING integrator DisplacementControl node dof dU \n"
                        << "<Jd minIncrement maxIncrement>\n";
            return TCL_ERROR;
        }
        int node, dof, numIter = 1;
        double increment;
        const char *usage = "DisplacementControl node dof dU <Jd minIncrement maxIncrement>";
        if (!readInt(interp, usage, "node", argv[2], node) || !readInt(interp, usage, "dof", argv[3], dof) ||
            !readDouble(interp, usage, "dU", argv[4], increment))
            return TCL_ERROR;
        double minIncr = increment, maxIncr = increment;
        // Three values are mandatory here, so the optional group is complete at k = 6 and occupies
        // argv[5] to argv[7].
        if (k >= 6) {
            if (!readInt(interp, usage, "Jd", argv[5], numIter) ||
                !readDouble(interp, usage, "minIncrement", argv[6], minIncr) ||
                !readDouble(interp, usage, "maxIncrement", argv[7], maxIncr))
                return TCL_ERROR;
            if (numIter < 0) {
                errorStream << "WARNING integrator DisplacementControl node dof dU Jd minIncrement maxIncrement"
                            << " - Jd must not be negative\n";
                return TCL_ERROR;
            }
        }
        // The node must already be in the domain when the command is given, because its DOF count
        // is needed for the next check.
        Node *theNode = theDomain.getNode(node);
        if (theNode == nullptr) {
            errorStream << "WARNING integrator DisplacementControl node dof dU : Node does not exist\n";
            return TCL_ERROR;
        }
        // Scripts count DOFs from 1, the integrator from 0. On a node with 3 DOFs the values 1 to
        // 3 pass and reach the constructor as 0 to 2.
        if (dof <= 0 || dof > theNode->getDofCount()) {
            errorStream << "WARNING integrator DisplacementControl node dof dU : invalid dof given\n";
            return TCL_ERROR;
        }
        installStaticIntegrator(
            new DisplacementControl(node, dof - 1, increment, &theDomain, numIter, minIncr, maxIncr));
        warnStaticRest(argc, argv, k >= 6 ? 8 : 5, k < 6, "Jd, minIncrement and maxIncrement");
        return TCL_OK;
    }
    // Not a static keyword: TCL_OK here carries no meaning, and the caller goes on to the
    // transient keywords.
    handled = false;
    return TCL_OK;
}

}  // namespace

namespace {
// An integrator whose values carry its arithmetic beyond the range of a double (ArcLength's alpha
// squared overflowing, say) is not installed: the analysis keeps the one it had and the command
// fails.
bool theIntegratorRefused = false;
// Takes over the new integrator when it refuses it: the object is deleted and the caller must not
// use the pointer again. The flag carries the refusal to TclCommand_integrator, since the install
// functions return nothing.
bool refusedOutOfRange(Integrator *theNew) {
    if (!ArithmeticRangeCheck::refuseOutOfRange("integrator"))
        return false;
    delete theNew;
    theIntegratorRefused = true;
    return true;
}
}  // namespace

// Takes ownership of `theNew`. The range check comes first, so a refusal returns before the
// reliability analyses or the current integrator are touched.
void installStaticIntegrator(StaticIntegrator *theNew) {
    if (refusedOutOfRange(theNew))
        return;
    // Must run while the old integrator still exists, as the reliability analyses are found by its
    // address. With an empty slot the argument is null, which releases both of them.
    releaseReliabilityAnalyses(theStaticIntegrator);
    // With an analysis present the old integrator is not deleted here, because the analysis holds
    // it; the exchange is left to setIntegrator. Without one the shell is the owner and deletes it
    // below.
    if (theStaticAnalysis != nullptr) {
        theStaticIntegrator = theNew;
        theStaticAnalysis->setIntegrator(*theStaticIntegrator);
    } else {
        delete theStaticIntegrator;
        theStaticIntegrator = theNew;
    }
}

// Follows the same order and ownership as installStaticIntegrator, but for the transient slot and
// analysis, and ends by renewing the sensitivity links.
void installTransientIntegrator(TransientIntegrator *theNew) {
    if (refusedOutOfRange(theNew))
        return;
    releaseReliabilityAnalyses(theTransientIntegrator);
    if (theTransientAnalysis != nullptr) {
        theTransientIntegrator = theNew;
        theTransientAnalysis->setIntegrator(*theTransientIntegrator);
    } else {
        delete theTransientIntegrator;
        theTransientIntegrator = theNew;
    }
    // a sensitivity integrator that was the replaced scheme is gone with it
    renewSensitivityLinks();
}

// The static words of staticKeyword's chain, in its order, then the transient ones ("Static" and
// "Transient" load an integrator from a library and are no keywords).
std::vector<std::string> integratorKeywords() {
    // This list is separate from the comparisons in staticKeyword, so a keyword added there must
    // be added here as well.
    std::vector<std::string> names = {"LoadControl",      "ArcLength",          "ArcLength1",
                                      "HSConstraint",     "MinUnbalDispNorm",   "DisplacementControl"};
    for (const std::string &name : transientIntegratorKeywords())
        names.push_back(name);
    return names;
}

// The command's words dispatched by type (installStaticIntegrator, installTransientIntegrator).
static int integratorCommand(Tcl_Interp *interp, int argc, const char **argv);

int TclCommand_integrator(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    // The flag outlives a command, so it is cleared first; otherwise one refusal would make each
    // later integrator command fail.
    theIntegratorRefused = false;
    const int code = integratorCommand(interp, argc, argv);
    // The keyword branches return TCL_OK after installing, whether or not the integrator was
    // refused, so the flag has to override their code.
    return theIntegratorRefused ? TCL_ERROR : code;
}

static int integratorCommand(Tcl_Interp *interp, int argc, const char **argv) {
    // Word 2 is the first one after the integrator type.
    setParserCursor(nullptr, interp, 2, argc, argv, &theDomain, nullptr);
    if (argc < 2) {
        errorStream << "WARNING need to specify an Integrator type \n";
        return TCL_ERROR;
    }
    bool handled = false;
    // The order matters: static keywords, then transient ones, then the two library forms. A type
    // is passed on only while `handled` comes back false, so an error in a known keyword is
    // returned at once and does not end in the message for unknown types.
    int result = staticKeyword(interp, argc, argv, handled);
    if (handled)
        return result;
    result = transientIntegratorKeyword(interp, argc, argv, handled);
    if (handled)
        return result;
    if (std::strcmp(argv[1], "Transient") == 0)
        return runTimeIntegrator(interp, argc, argv, false);
    if (std::strcmp(argv[1], "Static") == 0)
        return runTimeIntegrator(interp, argc, argv, true);
    errorStream << "WARNING No Integrator type exists \n";
    return TCL_ERROR;
}
