/*
 * Provides the Tcl commands that describe an optimization problem: design variables, their links
 * to the structural model, and objective and constraint functions. The command `optimization`
 * creates one OptimizationCommandSet, which registers the handlers with itself as client data, so
 * they share its optimization domain, structural domain and script host. A defining handler parses
 * its words, checks them, builds the object in a unique_ptr and gives up ownership once the domain
 * has accepted it. Design variables should be defined first: positioners look them up by tag, and
 * the linear arrays of the functions are sized by their number at that moment.
 */
#include "interpreter/reliability/OptimizationCommandSet.h"
#include "interpreter/KeywordTables.h"

#include <cstring>
#include <memory>
#include <string>

#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "domain/DomainComponent.h"
#include "domain/Element.h"
#include "domain/Node.h"
#include "domain/Parameter.h"
#include "domain/pattern/LoadPattern.h"
#include "interpreter/ShellState.h"
#include "interpreter/reliability/OptionWords.h"
#include "interpreter/reliability/TclScriptHost.h"
#include "reliability/optimization/ConstraintFunction.h"
#include "reliability/optimization/DesignVariable.h"
#include "reliability/optimization/DesignVariablePositioner.h"
#include "reliability/optimization/ObjectiveFunction.h"
#include "reliability/optimization/OptimizationDomain.h"
#include "interpreter/ReasonedCommand.h"

namespace {

// Null until `optimization` has run; afterwards it marks that the commands exist and makes a
// second call fail.
OptimizationCommandSet *theOptimizationCommands = nullptr;

// Relies on the client data being the `this` pointer that the constructor passed at registration;
// a handler registered with other data must not use it.
OptimizationCommandSet &setOf(ClientData cd) { return *static_cast<OptimizationCommandSet *>(cd); }

using OptionWords::readDouble;
using OptionWords::readInt;

// Compares whole words, case included, against one or two accepted spellings: with "-name" and
// "-Name" given, "-NAME" does not match.
bool is(const char *w, const char *a, const char *b = nullptr) {
    return !std::strcmp(w, a) || (b != nullptr && !std::strcmp(w, b));
}

// A text longer than its limit is refused, never cut.
bool fits(const char *what, const std::string &text, size_t limit) {
    // The limit itself is still allowed: with a limit of 19, a text of 19 characters passes and
    // one of 20 is refused.
    if (text.size() <= limit)
        return true;
    errorStream << "ERROR: " << what << " " << text.c_str() << " is longer than " << static_cast<int>(limit)
                << " characters\n";
    return false;
}

// Returns TCL_ERROR so that an option loop can report and leave in a single return statement.
int missingValue(const char *option) {
    errorStream << "ERROR: " << option << " needs a value\n";
    return TCL_ERROR;
}

// designVariable tag -name name -startPt value -lowerBound value -upperBound value
int designVariableCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    OptimizationCommandSet &set = setOf(cd);
    // The count includes the command word, so 3 means a tag and at least one further word. The
    // real need for -name is checked after the loop.
    if (argc < 3) {
        errorStream << "ERROR: invalid number of arguments to designVariable command \n";
        return TCL_ERROR;
    }
    int tag;
    if (!readInt(interp, argv[1], tag)) {
        errorStream << "ERROR: invalid input: tag \n";
        return TCL_ERROR;
    }
    // The start value is also kept as typed, since the script variable is set from the text:
    // "1.50" stays "1.50" there, while the design variable gets the number 1.5.
    std::string name, startText;
    double start = 0.0, lower = 0.0, upper = 0.0;
    // A known option consumes two words, an unknown one just itself. After `-foo 3` the loop
    // therefore looks at "3" as an option too and warns twice, without failing the command.
    for (int i = 2; i < argc; i++) {
        const char *o = argv[i];
        bool known = is(o, "-name", "-Name") || is(o, "-startPt") || is(o, "-lowerBound") || is(o, "-upperBound");
        if (!known) {
            errorStream << "warning: unknown command: " << o << "\n";
            continue;
        }
        // Has to come before the increment below, which would otherwise step past the last word.
        if (i + 1 >= argc)
            return missingValue(o);
        const char *v = argv[++i];
        if (is(o, "-name", "-Name")) {
            name = v;
        } else if (is(o, "-startPt")) {
            if (!readDouble(interp, v, start)) {
                errorStream << "ERROR: invalid input: startPt \n";
                return TCL_ERROR;
            }
            startText = v;
            // Without bounds the variable is fixed at its start value. Options act from left to
            // right, so bounds count when they follow: `-startPt 5 -lowerBound 0 -upperBound 10`
            // gives the range 0 to 10, while a bound placed before -startPt is replaced by 5.
            lower = upper = start;
        } else if (is(o, "-lowerBound")) {
            if (!readDouble(interp, v, lower)) {
                errorStream << "ERROR: invalid input: lowerBound \n";
                return TCL_ERROR;
            }
        } else if (!readDouble(interp, v, upper)) {
            errorStream << "ERROR: invalid input: upperBound \n";
            return TCL_ERROR;
        }
    }
    if (name.empty()) {
        errorStream << "ERROR: designVariable " << tag << " needs -name\n";
        return TCL_ERROR;
    }
    // Checked after the loop, so when an option is repeated its last value is the one that is
    // measured.
    if (!fits("design variable name", name, 19) || !fits("start value", startText, 19))
        return TCL_ERROR;
    // The tag is tested before the script variable is created, so a duplicate tag is refused
    // without leaving a new variable in the interpreter.
    if (set.getOptimizationDomain()->getDesignVariable(tag) != nullptr) {
        errorStream << "ERROR: failed to add theDesignVariable variable to the domain (wrong number of arguments?)\n"
                    << "theDesignVariable variable: " << tag << "\n";
        return TCL_ERROR;
    }
    ScriptHost &host = set.getScriptHost();
    // An existing script variable of this name would be overwritten by the start value below, so
    // the name must be new to the script as well as the tag to the domain.
    if (host.exists(name.c_str())) {
        errorStream << "Fatal::the variable with name: " << name.c_str()
                    << " is already in system, please use another name!" << "\n";
        return TCL_ERROR;
    }
    // The script variable holds the start value; it is set through the host, never by
    // evaluating a command built from the name.
    if (host.setScalar(name.c_str(), startText.empty() ? std::string("0") : startText) != 0) {
        errorStream << "Fatal::can not set varuable with name: " << name.c_str() << "in tcl command!" << "\n";
        return TCL_ERROR;
    }
    // The constructor takes the upper bound before the lower one. Both are doubles, so the
    // compiler would not notice a swap.
    auto v = std::make_unique<DesignVariable>(tag, name, start, upper, lower, set.getOptimizationDomain());
    if (!set.getOptimizationDomain()->addDesignVariable(v.get())) {
        errorStream << "ERROR: failed to add theDesignVariable variable to the domain (wrong number of arguments?)\n"
                    << "theDesignVariable variable: " << tag << "\n";
        return TCL_ERROR;
    }
    // From here the domain holds the object. On the refusal path above, the unique_ptr still owns
    // it and deletes it on return.
    v.release();
    return TCL_OK;
}

// designVariablePositioner tag -dvNum dv (-element|-node|-loadPattern) objectTag words... | -parameter tag
int designVariablePositionerCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    // The first six words have fixed places, unlike the free option order of the other commands,
    // so each is checked in turn and the message names the first one that is wrong.
    OptimizationCommandSet &set = setOf(cd);
    int tag, dv;
    // The count is tested first in this condition and in the ones below, so that a word is read
    // only when it is present.
    if (argc < 2 || !readInt(interp, argv[1], tag)) {
        errorStream << "ERROR: Invalid input tag to design variable positioner." << "\n";
        return TCL_ERROR;
    }
    if (argc < 3 || std::strcmp(argv[2], "-dvNum") != 0) {
        errorStream << "ERROR: Illegal design variable specification in  " << "\n"
                    << " design variable positioner command. " << "\n";
        return TCL_ERROR;
    }
    if (argc < 4 || !readInt(interp, argv[3], dv)) {
        errorStream << "ERROR: invalid input: dvNumber \n";
        return TCL_ERROR;
    }
    // The design variable must already be defined. The pointer is kept because the positioner's
    // tag is added to it at the end.
    DesignVariable *theDV = set.getOptimizationDomain()->getDesignVariable(dv);
    if (theDV == nullptr) {
        errorStream << "ERROR:: A non-existing design variable number " << dv << " is being positioned in the model "
                    << "\n";
        return TCL_ERROR;
    }
    if (argc < 6) {
        errorStream << "ERROR: designVariablePositioner needs an object kind and its tag\n";
        return TCL_ERROR;
    }
    Domain *domain = set.getStructuralDomain();
    // Owns the parameter until it moves into the positioner, so an early return frees it.
    std::unique_ptr<Parameter> parameter;
    const char *kind = argv[4];
    if (is(kind, "-element") || is(kind, "-node") || is(kind, "-loadPattern")) {
        int objectTag;
        if (!readInt(interp, argv[5], objectTag)) {
            errorStream << "ERROR: invalid input: tagOfObject \n";
            return TCL_ERROR;
        }
        // The casts give the three branches one common pointer type, which the conditional
        // operator needs because elements, nodes and load patterns are different classes.
        DomainComponent *object = is(kind, "-element") ? static_cast<DomainComponent *>(domain->getElement(objectTag))
                                  : is(kind, "-node")  ? static_cast<DomainComponent *>(domain->getNode(objectTag))
                                                       : static_cast<DomainComponent *>(domain->getLoadPattern(objectTag));
        // The words after the object tag are passed on untouched. For `designVariablePositioner 1
        // -dvNum 2 -element 7 E` argc is 7, so one word is passed, starting at "E".
        parameter.reset(new Parameter(tag, object, argv + 6, argc - 6));
    } else if (is(kind, "-parameter")) {
        int paramTag;
        if (!readInt(interp, argv[5], paramTag)) {
            errorStream << "ERROR: invalid input in positioner: parameter tag \n";
            return TCL_ERROR;
        }
        Parameter *p = domain->getParameter(paramTag);
        if (p == nullptr) {
            errorStream << "ERROR: parameter with tag " << paramTag << " not found in structural domain\n";
            return TCL_ERROR;
        }
        // Makes a copy, because the positioner takes ownership of its parameter while the one
        // found here still belongs to the structural domain.
        parameter.reset(new Parameter(*p));
    } else {
        errorStream << "ERROR: Unknown parameter in designVariablePositioner" << "\n";
        return TCL_ERROR;
    }
    // After the move the local pointer is empty; from now on the positioner is the owner of the
    // parameter.
    auto positioner =
        std::make_unique<DesignVariablePositioner>(tag, dv, std::move(parameter), set.getOptimizationDomain());
    if (!set.getOptimizationDomain()->addDesignVariablePositioner(positioner.get())) {
        errorStream << "ERROR: failed to add random variable positioner number " << tag << " to the domain." << "\n";
        return TCL_ERROR;
    }
    // Done only after the domain has accepted the positioner, so the design variable never lists a
    // tag that was refused. It is given the tag, not the pointer.
    theDV->addPositioner(tag);
    positioner.release();
    return TCL_OK;
}

// A name is free when no script variable or array of that name exists.
bool nameInUse(ScriptHost &host, const std::string &name, const char *what) {
    // A true result means that the message has been printed already, so callers just return
    // TCL_ERROR.
    if (!host.exists(name.c_str()))
        return false;
    errorStream << what << name.c_str() << " is already been used, please change another name" << "\n";
    return true;
}

// array(1), array(2), ... up to the first missing element.
int readArrayVector(ScriptHost &host, const std::string &array, Vector &out) {
    // The length is unknown until the first gap, so the numbers are collected here and copied to a
    // Vector of the right size afterwards.
    std::vector<double> values;
    double v;
    // Elements set beyond a gap are not seen: an array with elements 1, 2 and 4 gives a vector of
    // length 2.
    for (int i = 1;; i++) {
        std::string element = std::to_string(i);
        int rc = host.getArrayElement(array.c_str(), element.c_str(), v);
        if (rc == -1)
            break;
        // Code -1 is the normal end of the array; any other non-zero code makes the whole read
        // fail.
        if (rc != 0)
            return -1;
        values.push_back(v);
    }
    // Assigned only after a complete read, so a failed read leaves the caller's vector as it was.
    // An array without element 1 gives length 0, which the caller has to treat separately from -1.
    out = Vector(static_cast<int>(values.size()));
    for (int i = 0; i < out.Size(); i++)
        out(i) = values[i];
    return out.Size();
}

// Scalar options are given as numbers, while -linearAdd names a script array with one coefficient
// per design variable. The array is read after the option loop, so its place among the options
// does not matter.
int objectiveFunctionCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    OptimizationCommandSet &set = setOf(cd);
    if (argc < 7) {
        errorStream << "command: objectiveFunction 1  -name F  -GradientName G  -tclFile objective.tcl  ; # "
                       "-lowerBound -1.e20 -upperBound 1.e20 -multiplier E -state 0 -linearAdd A"
                    << "\n";
        return TCL_ERROR;
    }
    int tag;
    if (!readInt(interp, argv[1], tag)) {
        errorStream << "ERROR: invalid input: tag \n";
        return TCL_ERROR;
    }
    ScriptHost &host = set.getScriptHost();
    std::string name, gradientName, file, linearName;
    // These values stand when the options are left out; the bounds of -1e20 and 1e20 then leave
    // the objective practically unbounded.
    double lower = -1e20, upper = 1e20, multiplier = 0.0, state = 0.0;
    for (int i = 2; i < argc; i++) {
        const char *o = argv[i];
        bool known = is(o, "-name", "-Name") || is(o, "-gradientName", "-GradientName") || is(o, "-tclFile", "-TclFile") ||
                     is(o, "-lowerBound") || is(o, "-upperBound") || is(o, "-multiplier") || is(o, "-state") ||
                     is(o, "-linearAdd");
        if (!known) {
            errorStream << "warning: unknown command: " << o << "\n";
            continue;
        }
        if (i + 1 >= argc)
            return missingValue(o);
        const char *v = argv[++i];
        if (is(o, "-name", "-Name")) {
            name = v;
            if (!fits("name", name, 24))
                return TCL_ERROR;
            // The function and gradient names must be unused in the script, the opposite of the
            // -linearAdd name, which must refer to an array that exists.
            if (nameInUse(host, name, "Fatal: objectiveFunction Name "))
                return TCL_ERROR;
        } else if (is(o, "-gradientName", "-GradientName")) {
            gradientName = v;
            if (!fits("gradient name", gradientName, 24))
                return TCL_ERROR;
            if (nameInUse(host, gradientName, "Fatal: objectiveFunction gradient Name "))
                return TCL_ERROR;
        } else if (is(o, "-tclFile", "-TclFile")) {
            file = v;
            if (!fits("file name", file, 34))
                return TCL_ERROR;
        } else if (is(o, "-linearAdd")) {
            linearName = v;
            if (!fits("array name", linearName, 23))
                return TCL_ERROR;
        } else {
            // Picks the variable to fill so that one conversion and one message serve four
            // options. The final branch can only be -state, as the other known options were
            // handled above.
            double *target = is(o, "-lowerBound") ? &lower : is(o, "-upperBound") ? &upper
                             : is(o, "-multiplier")                             ? &multiplier
                                                                                : &state;
            if (!readDouble(interp, v, *target)) {
                // Adding 1 skips the leading dash, so a bad value for "-state" is reported as
                // "state".
                errorStream << "ERROR: invalid input: " << (o + 1) << " \n";
                return TCL_ERROR;
            }
        }
    }
    // Counts the design variables defined so far; those added later do not enlarge the linear part
    // of this function.
    int numDV = set.getOptimizationDomain()->getNumberOfDesignVariables();
    Vector linear;
    bool haveLinear = false;
    if (!linearName.empty()) {
        double v;
        // Element 1 decides whether the array exists. If it is missing, the command warns and goes
        // on without a linear part; if it is present, any later missing or unreadable element is
        // an error.
        if (host.getArrayElement(linearName.c_str(), "1", v) == -1) {
            errorStream << "warning: the linearAdd with name " << linearName.c_str() << " does not exit" << "\n";
        } else {
            linear = Vector(numDV);
            // Script arrays count from 1 and the Vector from 0, hence j - 1. With three design
            // variables, elements 1 to 3 are required and a fourth would be ignored.
            for (int j = 1; j <= numDV; j++) {
                std::string element = std::to_string(j);
                if (host.getArrayElement(linearName.c_str(), element.c_str(), linear(j - 1)) != 0) {
                    errorStream << "ERROR: the linearAdd array " << linearName.c_str() << " needs " << numDV
                                << " numbers\n";
                    return TCL_ERROR;
                }
            }
            haveLinear = true;
        }
    }
    // A null pointer stands for "no linear part", which keeps a missing array distinct from one
    // filled with zeros.
    auto f = std::make_unique<ObjectiveFunction>(tag, set.getOptimizationDomain(), name, gradientName, file, lower,
                                                 upper, multiplier, state, haveLinear ? &linear : nullptr, numDV);
    if (!set.getOptimizationDomain()->addObjectiveFunction(f.get())) {
        errorStream << "ERROR: failed to add theObjectiveFunction  to the domain (wrong number of arguments?)\n";
        return TCL_ERROR;
    }
    // The domain accepted the pointer, so the local owner must let go of it or the object would be
    // deleted on return.
    f.release();
    Tcl_ResetResult(interp);  // the probes for the arrays' ends leave Tcl's "can't read" behind
    return TCL_OK;
}

// One command defines a group of constraints. Bounds, multipliers and states are therefore names
// of script arrays with one element per constraint, and -linearAdd names a two-index array with
// one row per constraint.
int constraintFunctionCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    OptimizationCommandSet &set = setOf(cd);
    if (argc < 6) {
        errorStream << "command: constraintFunction 1  -name F1  -GradientName G1 -lowerBound  lBound1 -upperBound "
                       "uBound1 -tclFile constraint1.tcl -multiplier M1 -state S1 -linearAdd A1 "
                    << "\n";
        return TCL_ERROR;
    }
    int tag;
    if (!readInt(interp, argv[1], tag)) {
        errorStream << "ERROR: invalid input: tag \n";
        return TCL_ERROR;
    }
    ScriptHost &host = set.getScriptHost();
    std::string name, gradientName, file;
    ConstraintFunction::Data d;
    int numDV = set.getOptimizationDomain()->getNumberOfDesignVariables();
    bool anyArray = false;
    // -1 means that no array has been read yet; the first one sets the number of constraints.
    int count = -1;
    // Each array read is compared with the count so far: a -lowerBound array of 3 followed by an
    // -upperBound array of 2 is refused. The order of the options does not matter.
    auto sameCount = [&](int n) {
        if (count >= 0 && n != count) {
            errorStream << "ERROR: the arrays of constraintFunction " << tag << " have different lengths\n";
            return false;
        }
        count = n;
        return true;
    };
    for (int i = 2; i < argc; i++) {
        const char *o = argv[i];
        // These four share one branch below because each names a one-index array that is read by
        // readArrayVector.
        bool vectorOption = is(o, "-lowerBound") || is(o, "-upperBound") || is(o, "-multiplier") || is(o, "-state");
        bool known = is(o, "-name", "-Name") || is(o, "-gradientName", "-GradientName") ||
                     is(o, "-tclFile", "-TclFile") || vectorOption || is(o, "-linearAdd");
        if (!known) {
            errorStream << "warning: unknown command: " << o << "\n";
            continue;
        }
        if (i + 1 >= argc)
            return missingValue(o);
        const char *v = argv[++i];
        if (is(o, "-name", "-Name")) {
            name = v;
            if (!fits("name", name, 24) || nameInUse(host, name, "Fatal: ConstraintFunction Name "))
                return TCL_ERROR;
        } else if (is(o, "-gradientName", "-GradientName")) {
            gradientName = v;
            if (!fits("gradient name", gradientName, 24) ||
                nameInUse(host, gradientName, "Fatal: ConstraintFunction gradient Name "))
                return TCL_ERROR;
        } else if (is(o, "-tclFile", "-TclFile")) {
            file = v;
            if (!fits("file name", file, 34))
                return TCL_ERROR;
        } else if (vectorOption) {
            if (!fits("array name", v, 23))
                return TCL_ERROR;
            Vector *target = is(o, "-lowerBound") ? &d.lower : is(o, "-upperBound") ? &d.upper
                             : is(o, "-multiplier")                               ? &d.multipliers
                                                                                  : &d.states;
            int n = readArrayVector(host, v, *target);
            // Covers both an unreadable element (-1) and an array without element 1 (0), as a
            // constraint group cannot be empty.
            if (n <= 0) {
                errorStream << (is(o, "-lowerBound")   ? "Fatal: lowerBound error!"
                                : is(o, "-upperBound") ? "Fatal: upperBound error!"
                                : is(o, "-multiplier") ? "Fatal: lmultiplier error!"
                                                       : "Fatal: state error!")
                            << "\n";
                return TCL_ERROR;
            }
            (is(o, "-lowerBound") ? d.lowerGiven : is(o, "-upperBound") ? d.upperGiven
                                                 : is(o, "-multiplier") ? d.multipliersGiven
                                                                        : d.statesGiven) = true;
            // Called after the vector has been stored; a mismatch ends the command, so the partly
            // filled data is dropped with the local variable.
            if (!sameCount(n))
                return TCL_ERROR;
            anyArray = true;
        } else {
            if (!fits("array name", v, 23))
                return TCL_ERROR;
            int rows = 0;
            double x;
            // Rows are counted by their first column, with keys such as "1,1" and "2,1" and no
            // blank after the comma, since Tcl array keys are plain strings. Counting stops at the
            // first key that cannot be read as a number.
            while (host.getArrayElement(v, (std::to_string(rows + 1) + ",1").c_str(), x) == 0)
                rows++;
            if (rows == 0) {
                errorStream << "Fatal: linearAdd error!" << "\n";
                return TCL_ERROR;
            }
            // Every row needs one number per design variable. With 2 rows and 3 design variables
            // the keys "1,1" to "2,3" are read into a 2 by 3 matrix with indices from 0.
            d.linearAdd = Matrix(rows, numDV);
            for (int r = 1; r <= rows; r++)
                for (int c = 1; c <= numDV; c++)
                    if (host.getArrayElement(v, (std::to_string(r) + "," + std::to_string(c)).c_str(),
                                             d.linearAdd(r - 1, c - 1)) != 0) {
                        errorStream << "ERROR: the linearAdd array " << v << " needs " << numDV
                                    << " numbers in every row\n";
                        return TCL_ERROR;
                    }
            d.linearAddGiven = true;
            // The number of rows has to agree with the length of the other arrays, because a row
            // belongs to one constraint.
            if (!sameCount(rows))
                return TCL_ERROR;
            anyArray = true;
        }
    }
    // Without an array the number of constraints is unknown and the count would still be -1.
    if (!anyArray) {
        errorStream << "ERROR: constraintFunction " << tag
                    << " needs at least one of -lowerBound, -upperBound, -multiplier, -state, -linearAdd\n";
        return TCL_ERROR;
    }
    // At least 1 here, since empty arrays were refused in the loop and the check above ensures
    // that one array was read.
    d.n = count;
    auto f = std::make_unique<ConstraintFunction>(tag, set.getOptimizationDomain(), name, gradientName, file, d,
                                                  numDV);
    if (!set.getOptimizationDomain()->addConstraintFunction(f.get())) {
        errorStream << "ERROR: failed to add theConstraintFunction  to the domain (wrong number of arguments?)\n";
        return TCL_ERROR;
    }
    f.release();
    Tcl_ResetResult(interp);  // the probes for the arrays' ends leave Tcl's "can't read" behind
    return TCL_OK;
}

// Checks its options and then ends with TCL_ERROR in every case, because no SNOPT solver is
// linked. A script thus hears of a bad option value before it hears of the absent solver.
int runSNOPTAnalysisCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 3) {
        errorStream << "command: runSNOPTAnalysis -maxNumIter 100 -printOptPointX OptX.out -tclFileToRun "
                       "tclFileToRun.tcl"
                    << "\n";
        return TCL_ERROR;
    }
    int maxIter = 100, print = 0;
    // Starts at 1, not 2, as this command has no tag before its options.
    for (int i = 1; i < argc; i++) {
        const char *o = argv[i];
        bool known = is(o, "-maxNumIter", "-maxnumiter") || is(o, "-printFlag", "-printflag") ||
                     is(o, "-printOptPointX", "-printoptpointx") || is(o, "-tclFileToRun", "-TclFileToRun");
        if (!known) {
            errorStream << "warning: unknown command: " << o << "\n";
            continue;
        }
        if (i + 1 >= argc)
            return missingValue(o);
        const char *v = argv[++i];
        // The value is converted only when the option matches, because && stops at the first false
        // part. The value of -printOptPointX passes through these tests unchecked.
        if (is(o, "-maxNumIter", "-maxnumiter") && !readInt(interp, v, maxIter)) {
            errorStream << "ERROR: invalid input: maxNumberOfIterations \n";
            return TCL_ERROR;
        }
        if (is(o, "-printFlag", "-printflag") && !readInt(interp, v, print)) {
            errorStream << "ERROR: invalid input: printFlag \n";
            return TCL_ERROR;
        }
        if (is(o, "-tclFileToRun", "-TclFileToRun") && !fits("file name", v, 29))
            return TCL_ERROR;
    }
    errorStream << "FATAL ERROR: SNOPT NOT LINKED\n";
    // TCL_STATIC tells Tcl that the string outlives the result, so it neither copies nor frees the
    // literal. The cast merely satisfies a parameter declared without const.
    Tcl_SetResult(interp, const_cast<char *>("SNOPT NOT LINKED"), TCL_STATIC);
    return TCL_ERROR;
}

// Pairs a command word with its handler; the constructor and optimizationCommandNames both read
// the table of these rows, which keeps the list and the registration in step.
struct CommandEntry {
    const char *name;
    Tcl_CmdProc *proc;
};
// The commands `optimization` adds, in their registration order.
const CommandEntry commandTable[] = {
    {"designVariable", designVariableCommand},
    {"designVariablePositioner", designVariablePositionerCommand},
    {"objectiveFunction", objectiveFunctionCommand},
    {"constraintFunction", constraintFunctionCommand},
    {"runSNOPTAnalysis", runSNOPTAnalysisCommand},
};

}  // namespace

// Reads the static table alone, so the names can be listed before `optimization` has created any
// of the commands.
std::vector<std::string> optimizationCommandNames() {
    std::vector<std::string> names;
    for (const CommandEntry &entry : commandTable)
        names.push_back(entry.name);
    return names;
}

// Each command receives this object's address as client data, so the object must not be moved, and
// it must live as long as the commands can be called.
OptimizationCommandSet::OptimizationCommandSet(Domain &structuralDomain, Tcl_Interp *interp)
    : theStructuralDomain(&structuralDomain), theOptimizationDomain(new OptimizationDomain()),
      host(new TclScriptHost(interp)) {
    for (const CommandEntry &entry : commandTable)
        ReasonedCommand::create(interp, entry.name, entry.proc, this);
}

// Defaulted here, where OptimizationDomain and TclScriptHost are complete types, which deleting
// them requires.
OptimizationCommandSet::~OptimizationCommandSet() = default;

// optimization: creates the command set once; it lives until the process ends.
int TclCommand_optimization(ClientData, Tcl_Interp *interp, int, const char **) {
    // A repeated call is refused and the existing set stays as it is, so the design variables and
    // functions already defined are kept.
    if (theOptimizationCommands != nullptr) {
        errorStream << "WARNING optimization - the optimization commands exist already\n";
        return TCL_ERROR;
    }
    // Works on the shell's global structural domain; the commands exist in the interpreter as soon
    // as the constructor returns.
    theOptimizationCommands = new OptimizationCommandSet(theDomain, interp);
    return TCL_OK;
}
