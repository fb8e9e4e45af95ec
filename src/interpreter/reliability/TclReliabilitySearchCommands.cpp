// The commands that choose the pieces of the design-point search, run the analyses and read
// the FORM results back. Each tool command first clears its role, so a command that fails
// leaves its role empty; objects built earlier keep the pieces they were built from.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/StandardStream.h"
#include "interpreter/NativeFileName.h"
#include "interpreter/reliability/OptionWords.h"
#include "interpreter/reliability/ReliabilityCommandSet.h"
#include "interpreter/reliability/ReliabilityCommands.h"
#include "reliability/ScriptHost.h"
#include "reliability/analysis/AdkZhangMeritFunctionCheck.h"
#include "reliability/analysis/ArmijoStepSizeRule.h"
#include "reliability/analysis/CurvaturesBySearchAlgorithm.h"
#include "reliability/analysis/FORMAnalysis.h"
#include "reliability/analysis/FirstPrincipalCurvature.h"
#include "reliability/analysis/IPCM.h"
#include "reliability/analysis/MVNcdf.h"
#include "reliability/analysis/PCM.h"
#include "reliability/analysis/SCIS.h"
#include "reliability/analysis/SORMAnalysis.h"
#include "reliability/analysis/SystemAnalysis.h"
#include "reliability/analysis/GradientProjectionSearchDirection.h"
#include "reliability/analysis/PolakHeSearchDirectionAndMeritFunction.h"
#include "reliability/analysis/SQPsearchDirectionMeritFunctionAndHessian.h"
#include "reliability/analysis/SecantRootFinding.h"
#include "reliability/analysis/FOSMAnalysis.h"
#include "reliability/analysis/FiniteDifferenceGradient.h"
#include "reliability/analysis/FixedStepSizeRule.h"
#include "reliability/analysis/HLRFSearchDirection.h"
#include "reliability/analysis/ImplicitGradient.h"
#include "interpreter/sensitivity/SensitivityShell.h"
#include "interpreter/ResultFormat.h"
#include "reliability/analysis/OptimalityConditionReliabilityConvergenceCheck.h"
#include "reliability/analysis/SearchWithStepSizeAndStepDirection.h"
#include "reliability/analysis/StandardReliabilityConvergenceCheck.h"
#include "reliability/analysis/TclEvaluator.h"
#include "reliability/domain/ReliabilityDomain.h"
#include "reliability/transformation/ProbabilityTransformation.h"

namespace {

// The client data has to be a pointer to a ReliabilityCommandSet; the cast does not check it. The
// tool commands depend on each other through the roles of that set, so a script has to choose
// pieces in order: the function evaluator before the gradient evaluator, the root finder and the
// Armijo rule, a PolakHe or SQP direction before its merit function check, and the search pieces
// before the design-point search. The run commands then build an analysis from the roles and run
// it, and formResult reads FORM values back through the function evaluator.
ReliabilityCommandSet &commandSet(ClientData cd) { return *static_cast<ReliabilityCommandSet *>(cd); }

using OptionWords::readDouble;
using OptionWords::readInt;

// An option given as the last word, without its value.
int missingValue(const char *option) {
    // Returns TCL_ERROR so that a command can return the call itself. readNumberOptions, which
    // reports through a bool, uses it for the message and drops the value.
    errorStream << "ERROR: " << option << " needs a value\n";
    return TCL_ERROR;
}

const int maxFileName = 255;

// Measures the name as the script wrote it; the callers convert it with nativeFileName afterwards.
// A name of exactly 255 characters passes. The message is printed here, so a caller just returns
// TCL_ERROR.
bool fileNameFits(const char *name) {
    if (std::strlen(name) > static_cast<size_t>(maxFileName)) {
        errorStream << "ERROR: file name longer than " << maxFileName << " characters: " << name << "\n";
        return false;
    }
    return true;
}

}  // namespace

namespace {

// Reads "-name value" pairs of numbers; false with the message of the option that failed.
struct NumberOption {
    const char *name;
    // Points at the caller's variable, which holds the default beforehand and keeps it when the
    // option is not given.
    double *value;
    // Printed as it stands, so it ends in its own newline, unlike the text for an unknown option,
    // to which readNumberOptions adds one.
    const char *message;
};

// Walks the words from index from in steps of two and writes straight into the caller's variables.
// For the words PolakHe -gamma 0.5 the walk starts at word 2, sets gamma to 0.5 and leaves delta
// at 1.0. An option given twice keeps its last value. Values read before a failing pair stay
// written, so a caller has to give up on false and not use them.
bool readNumberOptions(Tcl_Interp *interp, int argc, const char **argv, int from, NumberOption *options,
                       int count, const char *unknown) {
    for (int i = from; i < argc; i += 2) {
        NumberOption *o = nullptr;
        for (int k = 0; k < count; k++)
            if (!std::strcmp(argv[i], options[k].name))
                o = &options[k];
        if (o == nullptr) {
            errorStream << unknown << "\n";
            return false;
        }
        if (i + 1 >= argc) {
            missingValue(argv[i]);
            return false;
        }
        if (!readDouble(interp, argv[i + 1], *o->value)) {
            errorStream << o->message;
            return false;
        }
    }
    return true;
}

}  // namespace

// Replacing the direction clears every role that names the old combined object or one of its parts.
int searchDirectionCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    ReliabilityCommandSet &set = commandSet(cd);
    // A role is cleared only when it points at the old direction object itself; an AdkZhang check,
    // for instance, stays. The combined object is converted to MeritFunctionCheck first because
    // with several base classes the address of a base part can differ from that of the whole
    // object, and the comparison must be between pointers of one kind.
    if (set.thePolakHeSearchDirection &&
        set.theMeritFunctionCheck.get() == static_cast<MeritFunctionCheck *>(set.thePolakHeSearchDirection.get()))
        set.theMeritFunctionCheck.reset();
    if (set.theSQPSearchDirection) {
        if (set.theMeritFunctionCheck.get() == static_cast<MeritFunctionCheck *>(set.theSQPSearchDirection.get()))
            set.theMeritFunctionCheck.reset();
        // An SQP object can fill the Hessian role too, so that role gets the same test. Without it
        // a later search would be built with the Hessian approximation of a direction that is no
        // longer chosen.
        if (set.theHessianApproximation.get() ==
            static_cast<HessianApproximation *>(set.theSQPSearchDirection.get()))
            set.theHessianApproximation.reset();
    }
    // These resets come after the comparisons, which need the old pointers; resetting first would
    // skip the tests above and leave the other roles naming the old object.
    set.theSearchDirection.reset();
    set.thePolakHeSearchDirection.reset();
    set.theSQPSearchDirection.reset();
    if (argc < 2) {
        errorStream << "ERROR: unrecognized type of SearchDirection \n";
        return TCL_ERROR;
    }
    if (!std::strcmp(argv[1], "iHLRF")) {
        if (argc != 2) {
            errorStream << "ERROR: Wrong number of arguments to iHLRF search direction. " << "\n";
            return TCL_ERROR;
        }
        set.theSearchDirection = std::make_shared<HLRFSearchDirection>();
        return TCL_OK;
    }
    if (!std::strcmp(argv[1], "PolakHe")) {
        double gamma = 1.0, delta = 1.0;
        NumberOption options[] = {{"-gamma", &gamma, "ERROR: invalid input: gamma for Polak-He algorithm\n"},
                                  {"-delta", &delta, "ERROR: invalid input: delta for Polak-He algorithm\n"}};
        if (!readNumberOptions(interp, argc, argv, 2, options, 2, "ERROR: Invalid input to Polak-He algorithm."))
            return TCL_ERROR;
        // One object serves two roles. The typed role is kept beside theSearchDirection so that
        // meritFunctionCheckCommand can find the PolakHe object, set its factor and reuse it as
        // the merit function; the merit role itself is not filled here.
        auto ph = std::make_shared<PolakHeSearchDirectionAndMeritFunction>(gamma, delta);
        set.thePolakHeSearchDirection = ph;
        set.theSearchDirection = ph;
        return TCL_OK;
    }
    if (!std::strcmp(argv[1], "SQP")) {
        double cBar = 200.0, eBar = 0.5;
        NumberOption options[] = {{"-c_bar", &cBar, "ERROR: invalid input: c_bar for algorithm\n"},
                                  {"-e_bar", &eBar, "ERROR: invalid input: e_bar for SQP algorithm\n"}};
        if (!readNumberOptions(interp, argc, argv, 2, options, 2, "ERROR: Invalid input to SQP algorithm."))
            return TCL_ERROR;
        auto sqp = std::make_shared<SQPsearchDirectionMeritFunctionAndHessian>(cBar, eBar);
        // The object is its own Hessian approximation. It is given a raw pointer to itself; a
        // shared pointer held inside the object would keep its own count above zero and it would
        // never be freed.
        sqp->setHessianApproximation(sqp.get());
        // Three roles share the one object, so choosing SQP also replaces a Hessian approximation
        // chosen before. The merit function role is not filled until meritFunctionCheckCommand is
        // called for it.
        set.theSQPSearchDirection = sqp;
        set.theSearchDirection = sqp;
        set.theHessianApproximation = sqp;
        return TCL_OK;
    }
    if (!std::strcmp(argv[1], "GradientProjection")) {
        if (argc != 2) {
            errorStream << "ERROR: Wrong number of arguments to GradientProjection search direction. " << "\n";
            return TCL_ERROR;
        }
        // This direction takes other tools as parts, and they are taken from the roles now. The
        // step size rule and the root finder must be chosen first, and after either is replaced
        // the direction has to be chosen again for the new one to reach it.
        if (!set.theStepSizeRule) {
            errorStream << "Need theStepSizeRule before a GradientProjectionSearchDirection can be created" << "\n";
            return TCL_ERROR;
        }
        auto t = set.defaultTransformation();
        if (!set.theGFunEvaluator) {
            errorStream << "Need theGFunEvaluator before a GradientProjectionSearchDirection can be created" << "\n";
            return TCL_ERROR;
        }
        if (!set.theRootFindingAlgorithm) {
            errorStream << "Need theRootFindingAlgorithm before a GradientProjectionSearchDirection can be created"
                        << "\n";
            return TCL_ERROR;
        }
        set.theSearchDirection = std::make_shared<GradientProjectionSearchDirection>(
            set.theStepSizeRule, t, set.theGFunEvaluator, set.theRootFindingAlgorithm);
        return TCL_OK;
    }
    errorStream << "ERROR: unrecognized type of SearchDirection \n";
    return TCL_ERROR;
}

int hessianApproximationCommand(ClientData cd, Tcl_Interp *, int argc, const char **argv) {
    ReliabilityCommandSet &set = commandSet(cd);
    set.theHessianApproximation.reset();
    if (argc < 2 || std::strcmp(argv[1], "SQP_BFGS") != 0) {
        errorStream << "ERROR: unrecognized type of HessianApproximation \n";
        return TCL_ERROR;
    }
    if (!set.theSQPSearchDirection) {
        errorStream << "Need theSQPSearchDirection before a SQP Hessian Approximation can be created" << "\n";
        return TCL_ERROR;
    }
    // No new object is made: the role is pointed at the current SQP direction, and the direction
    // is told again to use itself. Right after searchDirectionCommand chose SQP both already hold,
    // so the call then restores the same state.
    set.theHessianApproximation = set.theSQPSearchDirection;
    set.theSQPSearchDirection->setHessianApproximation(set.theSQPSearchDirection.get());
    return TCL_OK;
}

int meritFunctionCheckCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    ReliabilityCommandSet &set = commandSet(cd);
    set.theMeritFunctionCheck.reset();
    if (argc < 2) {
        errorStream << "ERROR: unrecognized type of MeritFunctionCheck \n";
        return TCL_ERROR;
    }
    if (!std::strcmp(argv[1], "AdkZhang")) {
        double multi = 2.0, add = 10.0, factor = 0.0;
        NumberOption options[] = {{"-multi", &multi, "ERROR: invalid input: multi \n"},
                                  {"-add", &add, "ERROR: invalid input: add \n"},
                                  {"-factor", &factor, "ERROR: invalid input: factor \n"}};
        if (!readNumberOptions(interp, argc, argv, 2, options, 3,
                               "ERROR: Invalid input to AdkZhang merit function check. "))
            return TCL_ERROR;
        // The values are judged together once the options are read, so the order of the options
        // does not matter. multi may be exactly 1.0 and add exactly 0.0; factor has no range test.
        if (multi < 1.0 || add < 0.0) {
            errorStream << "ERROR: Invalid values of multi/add parameters to AdkZhang merit function check." << "\n";
            return TCL_ERROR;
        }
        set.theMeritFunctionCheck = std::make_shared<AdkZhangMeritFunctionCheck>(multi, add, factor);
        return TCL_OK;
    }
    bool polakHe = !std::strcmp(argv[1], "PolakHe");
    if (polakHe || !std::strcmp(argv[1], "SQP")) {
        // Both kinds reuse the object made by searchDirectionCommand, so the direction of the same
        // name has to be the current one. The typed roles are used for the test, because
        // theSearchDirection does not tell which kind it holds.
        if (polakHe ? !set.thePolakHeSearchDirection : !set.theSQPSearchDirection) {
            errorStream << (polakHe ? "Need thePolakHeSearchDirection before a PolakHe merit function can be created"
                                    : "Need theSQPSearchDirection before a SQP merit function can be created")
                        << "\n";
            return TCL_ERROR;
        }
        double factor = 0.5;
        NumberOption options[] = {{"-factor", &factor, "ERROR: invalid input: factor \n"}};
        if (!readNumberOptions(interp, argc, argv, 2, options, 1,
                               polakHe ? "ERROR: Invalid input to Polak He merit function check. "
                                       : "ERROR: Invalid input to SQP merit function check. "))
            return TCL_ERROR;
        // The factor is written into the existing object, which the search direction role shares,
        // so this changes an object in use and not a fresh one. It happens once the options have
        // been read without an error, so a refused command leaves the old factor. Without -factor
        // the value 0.5 is set, even if another was set before.
        if (polakHe) {
            set.thePolakHeSearchDirection->setAlpha(factor);
            set.theMeritFunctionCheck = set.thePolakHeSearchDirection;
        } else {
            set.theSQPSearchDirection->setAlpha(factor);
            set.theMeritFunctionCheck = set.theSQPSearchDirection;
        }
        return TCL_OK;
    }
    errorStream << "ERROR: unrecognized type of MeritFunctionCheck \n";
    return TCL_ERROR;
}

int reliabilityConvergenceCheckCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    ReliabilityCommandSet &set = commandSet(cd);
    set.theReliabilityConvergenceCheck.reset();
    if (argc < 2) {
        errorStream << "ERROR: Wrong number of arguments to reliability convergence check." << "\n";
        return TCL_ERROR;
    }
    // One flag carries the choice between the two kinds to the end: they take the same options,
    // defaults and constructor arguments and differ only in the class made.
    bool standard = !std::strcmp(argv[1], "Standard");
    if (!standard && std::strcmp(argv[1], "OptimalityCondition") != 0) {
        errorStream << "ERROR: unrecognized type of ReliabilityConvergenceCheck \n";
        return TCL_ERROR;
    }
    double e1 = 0.001, e2 = 0.001, scaleValue = 0.0;
    int print = 1;
    for (int i = 2; i < argc; i += 2) {
        const char *o = argv[i];
        bool known = !std::strcmp(o, "-e1") || !std::strcmp(o, "-e2") || !std::strcmp(o, "-scaleValue") ||
                     !std::strcmp(o, "-print");
        if (!known) {
            errorStream << "ERROR: Invalid input to standard reliability convergence check. " << "\n";
            return TCL_ERROR;
        }
        if (i + 1 >= argc)
            return missingValue(o);
        // The chain relies on the known test above: a word that is none of the first three must be
        // -print, the one option read as an int. An option added to the known list alone would be
        // read into print.
        bool ok = !std::strcmp(o, "-e1")   ? readDouble(interp, argv[i + 1], e1)
                  : !std::strcmp(o, "-e2") ? readDouble(interp, argv[i + 1], e2)
                  : !std::strcmp(o, "-scaleValue") ? readDouble(interp, argv[i + 1], scaleValue)
                                                   : readInt(interp, argv[i + 1], print);
        if (!ok) {
            // o + 1 skips the dash, so a bad value for -e1 is reported as invalid input: e1.
            errorStream << "ERROR: invalid input: " << (o + 1) << " \n";
            return TCL_ERROR;
        }
    }
    if (standard)
        set.theReliabilityConvergenceCheck =
            std::make_shared<StandardReliabilityConvergenceCheck>(e1, e2, scaleValue, print);
    else
        set.theReliabilityConvergenceCheck =
            std::make_shared<OptimalityConditionReliabilityConvergenceCheck>(e1, e2, scaleValue, print);
    return TCL_OK;
}

int stepSizeRuleCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    ReliabilityCommandSet &set = commandSet(cd);
    set.theStepSizeRule.reset();
    if (argc >= 2 && !std::strcmp(argv[1], "Fixed")) {
        double stepSize = 1.0;
        // -stepSize is the one option here, so the loop does no more than accept it repeatedly;
        // the last value counts, and with no option the step stays 1.0.
        for (int i = 2; i < argc; i += 2) {
            if (std::strcmp(argv[i], "-stepSize") != 0) {
                errorStream << "ERROR: Invalid input to Fixed step size rule. " << "\n";
                return TCL_ERROR;
            }
            if (i + 1 >= argc)
                return missingValue(argv[i]);
            if (!readDouble(interp, argv[i + 1], stepSize)) {
                errorStream << "ERROR: Invalid step size input to Fixed step size rule." << "\n";
                return TCL_ERROR;
            }
        }
        set.theStepSizeRule = std::make_shared<FixedStepSizeRule>(stepSize);
        return TCL_OK;
    }
    if (argc >= 2 && !std::strcmp(argv[1], "Armijo")) {
        if (!set.theGFunEvaluator) {
            errorStream << "Need theGFunEvaluator before an ArmijoStepSizeRule can be created" << "\n";
            return TCL_ERROR;
        }
        auto t = set.defaultTransformation();
        // With a PolakHe or SQP check the order is direction, check, rule, since that check needs
        // its direction. A GradientProjection direction comes after the rule instead, because it
        // takes the rule as a part.
        if (!set.theMeritFunctionCheck) {
            errorStream << "Need theMeritFunctionCheck before a ArmijoStepSizeRule can be created" << "\n";
            return TCL_ERROR;
        }
        int print = 0, maxNum = 10, shortSteps = 2;
        double base = 0.5, b0 = 1.0, radius = 50.0, distance = 0.1, evolution = 0.5;
        for (int i = 2; i < argc;) {
            const char *o = argv[i];
            // The options take different numbers of values, so this gives the count, with 0 for an
            // unknown word, and the loop has no fixed step. For -initial 1.0 2 at i = 2 the count
            // is 2: word 4 must exist, so argc has to be 5 or more, and i then moves to 5.
            int values = !std::strcmp(o, "-initial") ? 2 : !std::strcmp(o, "-sphere") ? 3
                         : (!std::strcmp(o, "-print") || !std::strcmp(o, "-maxNum") || !std::strcmp(o, "-base")) ? 1
                                                                                                                : 0;
            if (values == 0) {
                errorStream << "ERROR: Invalid input to Armijo rule. " << "\n";
                return TCL_ERROR;
            }
            if (i + values >= argc)
                return missingValue(o);
            const char *w = argv[i + 1];
            bool ok = true;
            const char *message = nullptr;
            if (!std::strcmp(o, "-print")) {
                ok = readInt(interp, w, print);
                message = "ERROR: invalid input: printFlag \n";
            } else if (!std::strcmp(o, "-maxNum")) {
                ok = readInt(interp, w, maxNum);
                message = "ERROR: invalid input: maxNumReductions \n";
            } else if (!std::strcmp(o, "-base")) {
                ok = readDouble(interp, w, base);
                message = "ERROR: invalid input: base \n";
            } else if (!std::strcmp(o, "-initial")) {
                // For the options with several values the message is set before each read and
                // reading stops at the first failure, so the text printed below belongs to the
                // value that failed.
                message = "ERROR: invalid input: b0 \n";
                ok = readDouble(interp, w, b0);
                if (ok) {
                    message = "ERROR: invalid input: numberOfShortSteps \n";
                    ok = readInt(interp, argv[i + 2], shortSteps);
                }
            } else {
                message = "ERROR: invalid input: radius \n";
                ok = readDouble(interp, w, radius);
                if (ok) {
                    message = "ERROR: invalid input: surfaceDistance \n";
                    ok = readDouble(interp, argv[i + 2], distance);
                }
                if (ok) {
                    message = "ERROR: invalid input: evolution \n";
                    ok = readDouble(interp, argv[i + 3], evolution);
                }
            }
            if (!ok) {
                errorStream << message;
                return TCL_ERROR;
            }
            i += values + 1;
        }
        // The root-finding role is passed on as it stands and may be empty, since this command
        // does not test it.
        set.theStepSizeRule = std::make_shared<ArmijoStepSizeRule>(
            set.getReliabilityDomain(), set.theGFunEvaluator, t, set.theMeritFunctionCheck,
            set.theRootFindingAlgorithm, base, maxNum, b0, shortSteps, radius, distance, evolution, print);
        return TCL_OK;
    }
    errorStream << "ERROR: unrecognized type of StepSizeRule \n";
    return TCL_ERROR;
}

int rootFindingCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    ReliabilityCommandSet &set = commandSet(cd);
    set.theRootFindingAlgorithm.reset();
    if (!set.theGFunEvaluator) {
        errorStream << "Need theGFunEvaluator before a root-finding algorithm can be created" << "\n";
        return TCL_ERROR;
    }
    if (argc < 2) {
        errorStream << "ERROR: unrecognized type of root-finding algorithm \n";
        return TCL_ERROR;
    }
    auto t = set.defaultTransformation();
    int maxIter = 50;
    double tol = 0.001, maxStep = 1.0;
    for (int i = 2; i < argc; i += 2) {
        const char *o = argv[i];
        bool isIter = !std::strcmp(o, "-maxIter"), isTol = !std::strcmp(o, "-tol");
        if (!isIter && !isTol && std::strcmp(o, "-maxStepLength") != 0) {
            errorStream << "ERROR: Invalid input to projection algorithm. " << "\n";
            return TCL_ERROR;
        }
        if (i + 1 >= argc)
            return missingValue(o);
        // isTol ? tol : maxStep names one of two doubles as an lvalue, so readDouble writes into
        // the chosen variable itself. The third option needs no flag, because the test above has
        // refused every other word.
        if (isIter ? !readInt(interp, argv[i + 1], maxIter)
                   : !readDouble(interp, argv[i + 1], isTol ? tol : maxStep)) {
            errorStream << (isIter ? "ERROR: invalid input: maxIter for projection\n"
                                   : isTol ? "ERROR: invalid input: tol factor \n"
                                           : "ERROR: invalid input: maxStepLength factor \n");
            return TCL_ERROR;
        }
    }
    if (std::strcmp(argv[1], "Secant") != 0) {
        errorStream << "ERROR: unrecognized type of root-finding algorithm \n";
        return TCL_ERROR;
    }
    set.theRootFindingAlgorithm = std::make_shared<SecantRootFinding>(set.getReliabilityDomain(), t,
                                                                      set.theGFunEvaluator, maxIter, tol, maxStep);
    return TCL_OK;
}

int findCurvaturesCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    ReliabilityCommandSet &set = commandSet(cd);
    set.theFindCurvatures.reset();
    ReliabilityCommandSet *owner = &set;
    // The provider looks the role up when it is called and not now, so a curvature object gets the
    // design-point search chosen at that time, even one chosen after this command. It captures a
    // pointer by value and so does not depend on this call's stack frame; the command set has to
    // outlive the curvature object.
    FindCurvatures::SearchProvider provider = [owner] { return owner->theFindDesignPointAlgorithm; };
    if (argc >= 2 && !std::strcmp(argv[1], "firstPrincipal")) {
        // Accepted are the bare kind and the kind followed by -exe. With -exe the curvature is
        // computed right away; otherwise the object waits for a later use.
        bool exe = argc >= 3 && !std::strcmp(argv[2], "-exe");
        if (argc > 3 || (argc == 3 && !exe)) {
            errorStream << "ERROR: findCurvatures firstPrincipal takes only -exe\n";
            return TCL_ERROR;
        }
        set.theFindCurvatures = std::make_shared<FirstPrincipalCurvature>(provider);
        if (exe && set.theFindCurvatures->computeCurvatures(set.getReliabilityDomain()) < 0) {
            errorStream << "ERROR: findCurvatures -exe could not compute the curvature\n";
            return TCL_ERROR;
        }
        return TCL_OK;
    }
    if (argc >= 2 && !std::strcmp(argv[1], "bySearchAlgorithm")) {
        if (!set.theFindDesignPointAlgorithm) {
            errorStream << "Need theFindDesignPointAlgorithm before a CurvaturesBySearchAlgorithm can be created"
                        << "\n";
            return TCL_ERROR;
        }
        int count;
        // The tests run from left to right: argv[2] is read only when it exists, and count, which
        // has no initial value, is compared only after readInt has filled it. A count of 0 is
        // refused.
        if (argc != 3 || !readInt(interp, argv[2], count) || count < 1) {
            errorStream << "ERROR: invalid input: numberOfCurvatures \n";
            return TCL_ERROR;
        }
        auto t = set.defaultTransformation();
        set.theFindCurvatures = std::make_shared<CurvaturesBySearchAlgorithm>(count, provider, t);
        return TCL_OK;
    }
    errorStream << "ERROR: unrecognized type of FindCurvatures \n";
    return TCL_ERROR;
}

// functionEvaluator Tcl [-command script | -file name]
int functionEvaluatorCommand(ClientData cd, Tcl_Interp *, int argc, const char **argv) {
    ReliabilityCommandSet &set = commandSet(cd);
    set.theGFunEvaluator.reset();
    if (argc < 2) {
        errorStream << "ERROR: unrecognized type of FunctionEvaluator \n";
        return TCL_ERROR;
    }
    if (!std::strcmp(argv[1], "Matlab")) {
        errorStream << "ERROR: The Matlab function evaluator is not implemented in this " << "\n"
                    << " version of your Tremvale executable file. Please contact the " << "\n"
                    << " developer for more information." << "\n";
        return TCL_ERROR;
    }
    if (!std::strcmp(argv[1], "Analyzer")) {
        // When the factory returns a null pointer the role is empty and the command is a script
        // error.
        set.theGFunEvaluator = makeAnalyzerGFunEvaluator(set);
        return set.theGFunEvaluator ? TCL_OK : TCL_ERROR;
    }
    if (std::strcmp(argv[1], "Tcl") != 0) {
        errorStream << "ERROR: unrecognized type of FunctionEvaluator \n";
        return TCL_ERROR;
    }
    ReliabilityDomain *rd = set.getReliabilityDomain();
    // With no further words the evaluator is made without a script; otherwise exactly one option
    // and its value are wanted, four words in all, so three words or five are refused.
    if (argc == 2) {
        set.theGFunEvaluator = std::make_shared<TclEvaluator>(set.getScriptHost(), rd, set.getStructuralDomain());
        return TCL_OK;
    }
    if (argc != 4) {
        errorStream << "ERROR: Wrong input to Tcl function evaluator." << "\n";
        return TCL_ERROR;
    }
    bool file = !std::strcmp(argv[2], "-file");
    if (!file && std::strcmp(argv[2], "-command") != 0) {
        errorStream << "ERROR: Tcl function evaluator only takes -file and -command arguments." << "\n";
        return TCL_ERROR;
    }
    // Tcl runs the file by the script's name; the check here opens it by the system's
    if (file && !std::ifstream(nativeFileName(argv[3]))) {
        errorStream << "ERROR: the analysis file " << argv[3] << " cannot be read\n";
        return TCL_ERROR;
    }
    // argv[3] is passed in the script's own spelling, and the kind tells the evaluator whether to
    // take it as a file name or as the script text.
    set.theGFunEvaluator =
        std::make_shared<TclEvaluator>(set.getScriptHost(), rd, set.getStructuralDomain(), argv[3],
                                       file ? TclEvaluator::ScriptKind::File : TclEvaluator::ScriptKind::Text);
    return TCL_OK;
}

int gradientEvaluatorCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    ReliabilityCommandSet &set = commandSet(cd);
    set.theGradientEvaluator.reset();
    if (argc < 2) {
        errorStream << "ERROR: unrecognized type of gradientEvaluator \n";
        return TCL_ERROR;
    }
    if (!std::strcmp(argv[1], "FiniteDifference")) {
        if (!set.theGFunEvaluator) {
            errorStream << "Need FunctionEvaluator before a FiniteDifferenceGradient can be created" << "\n";
            return TCL_ERROR;
        }
        // Five words are the most a full call has: the command, FiniteDifference, -pert with its
        // number, and -check.
        if (argc > 5) {
            errorStream << "ERROR: Wrong number of arguments to FiniteDifferenceGradient. " << "\n";
            return TCL_ERROR;
        }
        // -pert and -check are accepted; each parameter gives its own perturbation size.
        for (int i = 2; i < argc; i++) {
            // -pert takes a value and -check does not, so the loop goes word by word and steps
            // over the number itself. The number must be readable but is not kept.
            if (!std::strcmp(argv[i], "-pert")) {
                double pert;
                if (i + 1 >= argc || !readDouble(interp, argv[i + 1], pert)) {
                    errorStream << "ERROR: invalid input: perturbationFactor \n";
                    return TCL_ERROR;
                }
                i++;
            } else if (std::strcmp(argv[i], "-check") != 0) {
                errorStream << "ERROR: Error in input to FiniteDifferenceGradient. " << "\n";
                return TCL_ERROR;
            }
        }
        set.theGradientEvaluator = std::make_shared<FiniteDifferenceGradient>(
            set.theGFunEvaluator, set.getReliabilityDomain(), set.getStructuralDomain());
        return TCL_OK;
    }
    if (!std::strcmp(argv[1], "Implicit") || !std::strcmp(argv[1], "Tremvale")) {
        if (theSensitivityAlgorithm == nullptr)
            errorStream << "Warning:Need a DDM sensitivity algorithm before a Tremvale sensitivity evaluator can be "
                           "created"
                        << "\n";
        if (argc > 3) {
            errorStream << "ERROR: Wrong number of arguments to gradGEvaluator. " << "\n";
            return TCL_ERROR;
        }
        if (!set.theGFunEvaluator) {
            errorStream << "Need FunctionEvaluator before an ImplicitGradient can be created" << "\n";
            return TCL_ERROR;
        }
        // The lambda reads theSensitivityAlgorithm when it is called, so an algorithm set up after
        // this command is found too. This goes with the absence of one being no more than a
        // warning above.
        set.theGradientEvaluator = std::make_shared<ImplicitGradient>(
            set.theGFunEvaluator, set.getReliabilityDomain(), set.getStructuralDomain(),
            [] { return theSensitivityAlgorithm; });
        return TCL_OK;
    }
    if (!std::strcmp(argv[1], "Analyzer")) {
        errorStream << "Need Analyzer before a Analyzer sensitivity evaluator can be created" << "\n";
        return TCL_ERROR;
    }
    errorStream << "ERROR: unrecognized type of gradientEvaluator \n";
    return TCL_ERROR;
}

int findDesignPointCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    ReliabilityCommandSet &set = commandSet(cd);
    set.theFindDesignPointAlgorithm.reset();
    if (argc < 2) {
        errorStream << "ERROR: Wrong number of arguments to find design point algorithm." << "\n";
        return TCL_ERROR;
    }
    bool stepSearch = !std::strcmp(argv[1], "StepSearch");
    if (!stepSearch && std::strcmp(argv[1], "NewStepSearch") != 0) {
        errorStream << "ERROR: unrecognized type of FindDesignPointAlgorithm Algorithm \n";
        return TCL_ERROR;
    }
    // The chain stops at the first role that is empty, so one missing piece is named at a time.
    // The convergence check is tested separately below. theHessianApproximation is not tested in
    // this command and may be passed on empty, as the directions other than SQP do not fill it.
    const char *missing = !set.theGFunEvaluator         ? "theGFunEvaluator"
                          : !set.theGradientEvaluator   ? "theGradientEvaluator"
                          : !set.theStepSizeRule        ? "theStepSizeRule"
                          : !set.theSearchDirection     ? "theSearchDirection"
                                                        : nullptr;
    if (missing != nullptr) {
        errorStream << "Need " << missing << " before a FindDesignPointAlgorithm can be created" << "\n";
        return TCL_ERROR;
    }
    auto transformation = set.defaultTransformation();
    if (!set.theReliabilityConvergenceCheck) {
        errorStream << "Need theReliabilityConvergenceCheck before a FindDesignPointAlgorithm can be created" << "\n";
        return TCL_ERROR;
    }
    int maxNumIter = 100, printCode = 0;
    std::string printFile = "initialized";
    static const char *const printOptions[] = {"-printAllPointsX", "-printAllPointsY", "-printDesignPointX",
                                               "-printDesignPointY", "-printCurrentPointX", "-printCurrentPointY"};
    for (int i = 2; i < argc; i += 2) {
        // The code is the option's place in printOptions counted from 1, so 0 is left to mean no
        // print option. -printDesignPointX stands at index 2 and gives code 3. One code and one
        // file are kept, so of several print options the last one counts.
        int code = 0;
        for (int k = 0; k < 6; k++)
            if (!std::strcmp(argv[i], printOptions[k]))
                code = k + 1;
        if (code == 0 && std::strcmp(argv[i], "-maxNumIter") != 0) {
            errorStream << "ERROR: Invalid input to SearchWithStepSizeAndStepDirection. " << "\n";
            return TCL_ERROR;
        }
        if (i + 1 >= argc)
            return missingValue(argv[i]);
        if (code == 0) {
            if (!readInt(interp, argv[i + 1], maxNumIter)) {
                errorStream << "ERROR: invalid input: maxNumIter \n";
                return TCL_ERROR;
            }
        } else {
            if (!fileNameFits(argv[i + 1]))
                return TCL_ERROR;
            printCode = code;
            printFile = nativeFileName(argv[i + 1]);
        }
    }
    if (!stepSearch) {
        errorStream << "ERROR: could not create theFindDesignPointAlgorithm \n";
        return TCL_ERROR;
    }
    set.theFindDesignPointAlgorithm = std::make_shared<SearchWithStepSizeAndStepDirection>(
        maxNumIter, set.getReliabilityDomain(), set.getStructuralDomain(), set.theGFunEvaluator,
        set.theGradientEvaluator, set.theStepSizeRule, set.theSearchDirection, transformation,
        set.theHessianApproximation, set.theReliabilityConvergenceCheck, printCode, printFile);
    return TCL_OK;
}

namespace {

// A Tcl error naming the limit states whose analysis failed.
int failedLimitStates(Tcl_Interp *interp, const char *analysis, const std::vector<int> &tags) {
    // For tags 2 and 5 of a FORM run this gives: FORM analysis failed for limit-state functions 2
    // 5. Callers test for an empty list first, since the text would otherwise name no function.
    std::ostringstream s;
    s << analysis << " failed for limit-state function";
    if (tags.size() > 1)
        s << "s";
    for (int t : tags)
        s << " " << t;
    errorStream << "ERROR: " << s.str().c_str() << "\n";
    Tcl_SetResult(interp, const_cast<char *>(s.str().c_str()), TCL_VOLATILE);
    return TCL_ERROR;
}

}  // namespace

int runFORMAnalysisCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    ReliabilityCommandSet &set = commandSet(cd);
    set.theFORMAnalysis.reset();
    // The return code of inputCheck is ignored and its result is cleared, so it neither stops the
    // analysis nor shows up in this command's result.
    Tcl_Eval(interp, "inputCheck");
    Tcl_ResetResult(interp);
    // Two words are the command and the file name; four add -relSens and its value. Three words
    // would be an option without its value.
    if (argc != 2 && argc != 4) {
        errorStream << "ERROR: Wrong number of input parameter to FORM analysis" << "\n";
        return TCL_ERROR;
    }
    if (!set.theFindDesignPointAlgorithm) {
        errorStream << "Need theFindDesignPointAlgorithm before a FORMAnalysis can be created" << "\n";
        return TCL_ERROR;
    }
    auto transformation = set.defaultTransformation();
    int relSens = 0;
    if (argc == 4) {
        if (std::strcmp(argv[2], "-relSens") != 0) {
            errorStream << "ERROR: Invalid input to FORMAnalysis." << "\n";
            return TCL_ERROR;
        }
        if (!readInt(interp, argv[3], relSens)) {
            errorStream << "ERROR: invalid input: relSensTag \n";
            return TCL_ERROR;
        }
    }
    if (!fileNameFits(argv[1]))
        return TCL_ERROR;
    // The analysis is kept in its role although the run may fail: the failed limit states are read
    // from it below, and runSORMAnalysisCommand looks at this role to see whether a FORM analysis
    // was run.
    set.theFORMAnalysis =
        std::make_shared<FORMAnalysis>(set.getReliabilityDomain(), set.theFindDesignPointAlgorithm,
                                       set.theGFunEvaluator, transformation, set.getScriptHost(),
                                       nativeFileName(argv[1]), relSens);
    if (set.theFORMAnalysis->analyze() < 0) {
        // An empty list gives no limit state to name, so a general text is used. That text is a
        // literal, which lives as long as the program, so TCL_STATIC lets Tcl keep the pointer
        // without a copy.
        if (set.theFORMAnalysis->getFailedLimitStates().empty()) {
            Tcl_SetResult(interp, const_cast<char *>("FORM analysis failed"), TCL_STATIC);
            return TCL_ERROR;
        }
        return failedLimitStates(interp, "FORM analysis", set.theFORMAnalysis->getFailedLimitStates());
    }
    return TCL_OK;
}

int runFOSMAnalysisCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    ReliabilityCommandSet &set = commandSet(cd);
    set.theFOSMAnalysis.reset();
    Tcl_Eval(interp, "inputCheck");
    Tcl_ResetResult(interp);
    if (argc != 2) {
        errorStream << "ERROR: Wrong number of input parameter to FOSM analysis" << "\n";
        return TCL_ERROR;
    }
    // FOSM is built without a design-point search: it gets the function evaluator and the gradient
    // evaluator directly, so those two roles are tested instead of theFindDesignPointAlgorithm.
    if (!set.theGFunEvaluator) {
        errorStream << "Need theGFunEvaluator before a FOSMAnalysis can be created" << "\n";
        return TCL_ERROR;
    }
    if (!set.theGradientEvaluator) {
        errorStream << "Need theGradientEvaluator before a FOSMAnalysis can be created" << "\n";
        return TCL_ERROR;
    }
    if (!fileNameFits(argv[1]))
        return TCL_ERROR;
    set.theFOSMAnalysis = std::make_shared<FOSMAnalysis>(set.getReliabilityDomain(), set.getStructuralDomain(),
                                                         set.theGFunEvaluator, set.theGradientEvaluator,
                                                         nativeFileName(argv[1]));
    if (set.theFOSMAnalysis->analyze() < 0) {
        Tcl_SetResult(interp, const_cast<char *>("FOSM analysis failed"), TCL_STATIC);
        return TCL_ERROR;
    }
    return TCL_OK;
}

int runSORMAnalysisCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    ReliabilityCommandSet &set = commandSet(cd);
    set.theSORMAnalysis.reset();
    Tcl_Eval(interp, "inputCheck");
    Tcl_ResetResult(interp);
    if (!set.theFindCurvatures) {
        errorStream << "Need theFindCurvatures before a SORMAnalysis can be created" << "\n";
        return TCL_ERROR;
    }
    // The FORM object is not passed to the SORM analysis; this test just enforces the order of the
    // two commands. A FORM command that refuses its words clears the role, so after one of those
    // SORM is refused until FORM has been run again.
    if (!set.theFORMAnalysis) {
        errorStream << "ERROR: The current SORM implementation requires a FORM analysis" << "\n"
                    << " to have been executed previously in the same session." << "\n";
        return TCL_ERROR;
    }
    if (argc != 2) {
        errorStream << "ERROR: Wrong number of arguments to SORM analysis" << "\n";
        return TCL_ERROR;
    }
    if (!set.theGFunEvaluator) {
        errorStream << "Need theGFunEvaluator before a SORMAnalysis can be created" << "\n";
        return TCL_ERROR;
    }
    if (!fileNameFits(argv[1]))
        return TCL_ERROR;
    set.theSORMAnalysis = std::make_shared<SORMAnalysis>(set.getReliabilityDomain(), set.theFindCurvatures,
                                                         set.theGFunEvaluator, nativeFileName(argv[1]));
    if (set.theSORMAnalysis->analyze() < 0) {
        if (set.theSORMAnalysis->getFailedLimitStates().empty()) {
            Tcl_SetResult(interp, const_cast<char *>("SORM analysis failed"), TCL_STATIC);
            return TCL_ERROR;
        }
        return failedLimitStates(interp, "SORM analysis", set.theSORMAnalysis->getFailedLimitStates());
    }
    return TCL_OK;
}

// runSystemAnalysis fileName method type [-Nmax n] [-tol t] [betaFile rhoFile]
int runSystemAnalysisCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    ReliabilityCommandSet &set = commandSet(cd);
    set.theSystemAnalysis.reset();
    if (!set.theGFunEvaluator) {
        errorStream << "Need theFunctionEvaluator before a SystemAnalysis can be created" << "\n";
        return TCL_ERROR;
    }
    Tcl_Eval(interp, "inputCheck");
    Tcl_ResetResult(interp);
    // The command, the file name, the method and the type are four words and the rest comes in
    // pairs, the two file names being one pair, so the count is even. With -tol 0.001 and both
    // files it is 4 + 2 + 2 = 8.
    if (argc < 4 || argc % 2 != 0) {
        errorStream << "ERROR: Wrong number of arguments to System Reliability analysis" << "\n"
                    << "Want: runSystemAnalysis fileName? analysisMethod? (allInParallel | allInSeries) <-Nmax val?> "
                       "<-tol val?> <B_fileName R_fileName>"
                    << "\n"
                    << "analysisMethod options are: PCM, IPCM, MVN, and SCIS" << "\n";
        return TCL_ERROR;
    }
    // Zero stands for not given: -Nmax refuses values below 1, so a 0 that reaches MVNcdf or SCIS
    // comes from here.
    int Nmax = 0;
    double tol = 0.0;
    std::string betaFile, rhoFile;
    for (int i = 4; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "-Nmax")) {
            char *end = nullptr;
            // The whole word has to be a decimal integer. For 500 end stops at the closing null
            // and the value is taken; for 5e3 it stops at the e and the word is refused; for abc
            // it does not move from the start, which the first test catches.
            long v = std::strtol(argv[i + 1], &end, 10);
            if (end == argv[i + 1] || *end != '\0' || v < 1 || v > 2147483647L) {
                errorStream << "WARNING invalid Nmax = " << argv[i + 1] << "\n";
                return TCL_ERROR;
            }
            Nmax = static_cast<int>(v);
        } else if (!std::strcmp(argv[i], "-tol")) {
            if (!readDouble(interp, argv[i + 1], tol)) {
                errorStream << "WARNING invalid tol = " << argv[i + 1] << "\n";
                return TCL_ERROR;
            }
        } else {
            // A pair that does not begin with one of the two options is taken as the two file
            // names, beta first and then rho. A second such pair replaces the first.
            betaFile = argv[i];
            rhoFile = argv[i + 1];
        }
    }
    const char *type = argv[3];
    // -1 lies outside the codes handed on, 0 to 2, and so can mark an unknown word.
    int analysisType = !std::strcmp(type, "allInParallel") ? 0
                       : !std::strcmp(type, "allInSeries") ? 1
                       : !std::strcmp(type, "cutsets")     ? 2
                                                           : -1;
    if (analysisType < 0) {
        errorStream << "ERROR: Invalid system reliability analysis type input:" << type << "\n";
        return TCL_ERROR;
    }
    if (!fileNameFits(argv[1]) || !fileNameFits(betaFile.c_str()) || !fileNameFits(rhoFile.c_str()))
        return TCL_ERROR;
    const char *method = argv[2];
    const std::string output = nativeFileName(argv[1]);
    betaFile = nativeFileName(betaFile);
    rhoFile = nativeFileName(rhoFile);
    // The method chooses the class behind the common pointer. PCM and IPCM are not given Nmax or
    // tol, so these options are accepted with them but have no effect.
    std::shared_ptr<SystemAnalysis> analysis;
    ReliabilityDomain *rd = set.getReliabilityDomain();
    if (!std::strcmp(method, "PCM"))
        analysis = std::make_shared<PCM>(rd, set.theGFunEvaluator, output, analysisType, betaFile, rhoFile);
    else if (!std::strcmp(method, "IPCM"))
        analysis = std::make_shared<IPCM>(rd, set.theGFunEvaluator, output, analysisType, betaFile, rhoFile);
    else if (!std::strcmp(method, "MVN"))
        analysis = std::make_shared<MVNcdf>(rd, set.theGFunEvaluator, output, analysisType, betaFile, rhoFile,
                                            Nmax, tol);
    else if (!std::strcmp(method, "SCIS"))
        analysis = std::make_shared<SCIS>(rd, set.theGFunEvaluator, output, analysisType, betaFile, rhoFile, Nmax,
                                          tol);
    else {
        errorStream << "ERROR: Invalid system reliability analysis type input:" << method << "\n";
        return TCL_ERROR;
    }
    // The object stays local until initialize() succeeds, so the role remains empty when it fails.
    // analyze() comes after both steps, and a run that fails there leaves the analysis in the
    // role.
    if (analysis->initialize() < 0) {
        errorStream << "SystemAnalysis::SystemAnalysis() ERROR - SystemAnalysis failed to initialize" << "\n";
        return TCL_ERROR;
    }
    set.theSystemAnalysis = analysis;
    if (analysis->analyze() < 0) {
        Tcl_SetResult(interp, const_cast<char *>("system reliability analysis failed"), TCL_STATIC);
        return TCL_ERROR;
    }
    return TCL_OK;
}

namespace {

// Serves the three FORM queries; the label both selects the form of the call and is the name under
// which the value is fetched. betaFORM needs a limit-state tag, the other two need a
// random-variable tag as well. A label that is neither betaFORM nor gammaFORM is treated as
// alphaFORM.
int formResult(ClientData cd, Tcl_Interp *interp, int argc, const char **argv, const char *label) {
    ReliabilityCommandSet &set = commandSet(cd);
    bool beta = !std::strcmp(label, "betaFORM");
    const char *getName = beta ? "getBetaFORM" : !std::strcmp(label, "gammaFORM") ? "getGammaFORM" : "getAlphaFORM";
    if (argc < (beta ? 2 : 3)) {
        errorStream << "ERROR: Invalid number of arguments to " << getName << " command." << "\n";
        return TCL_ERROR;
    }
    if (!set.theGFunEvaluator) {
        errorStream << "WARNING " << label << " -- no function evaluator defined\n";
        return TCL_ERROR;
    }
    const char *usage = beta ? " lsfTag? - " : " lsfTag? rvTag? - ";
    int lsfTag, rvTag = 0;
    if (!readInt(interp, argv[1], lsfTag)) {
        errorStream << "WARNING " << label << usage << "could not read lsfTag\n";
        return TCL_ERROR;
    }
    if (!beta) {
        if (!readInt(interp, argv[2], rvTag)) {
            errorStream << "WARNING " << label << usage << "could not read rvTag\n";
            return TCL_ERROR;
        }
        // The tag is looked up before the query, so an unknown random variable gets a message of
        // its own and not the general one about a missing FORM result.
        if (set.getReliabilityDomain()->getRandomVariablePtr(rvTag) == nullptr) {
            errorStream << "WARNING " << label << " RV with tag " << rvTag << " not found\n";
            return TCL_ERROR;
        }
    }
    FunctionEvaluator &fe = *set.theGFunEvaluator;
    // failed() is asked right after the fetch, before the number is used, because the returned
    // double alone does not tell a missing result from a real one.
    double value = beta ? fe.getResponseVariable(label, lsfTag) : fe.getResponseVariable(label, lsfTag, rvTag);
    if (fe.failed()) {
        Tcl_SetResult(interp, const_cast<char *>("no FORM result for that limit-state function"), TCL_STATIC);
        return TCL_ERROR;
    }
    setNumberResult(interp, value);
    return TCL_OK;
}

}  // namespace

// The three commands differ only in the label they pass, so a change in formResult reaches all of
// them.
int betaFORMCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    return formResult(cd, interp, argc, argv, "betaFORM");
}
int gammaFORMCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    return formResult(cd, interp, argc, argv, "gammaFORM");
}
int alphaFORMCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    return formResult(cd, interp, argc, argv, "alphaFORM");
}
