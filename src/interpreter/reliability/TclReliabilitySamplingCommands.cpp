// The commands that run the sampling analyses: importance sampling, orthogonal-plane (line)
// sampling, Monte Carlo response sampling and the out-crossing analysis. Each first clears its
// role, so a command that refuses its words leaves the role empty; a run that fails is a
// script error.

#include <cstring>
#include <memory>
#include <string>

#include "core/StandardStream.h"
#include "interpreter/NativeFileName.h"
#include "interpreter/reliability/OptionWords.h"
#include "interpreter/reliability/ReliabilityCommandSet.h"
#include "interpreter/reliability/ReliabilityCommands.h"
#include "core/Vector.h"
#include "reliability/analysis/ImportanceSamplingAnalysis.h"
#include "reliability/analysis/MonteCarloResponseAnalysis.h"
#include "reliability/analysis/OrthogonalPlaneSamplingAnalysis.h"
#include "reliability/analysis/OutCrossingAnalysis.h"
#include "reliability/distribution/RandomVariable.h"
#include "reliability/domain/ReliabilityDomain.h"
#include "reliability/analysis/FunctionEvaluator.h"
#include "reliability/transformation/ProbabilityTransformation.h"

namespace {

// The client data is cast back without a check, so these commands must be registered with a
// pointer to a ReliabilityCommandSet. That set is the state they share: a command takes the pieces
// it needs from the set's roles, passes them with the parsed words to a new analysis, stores the
// analysis in its own role and runs it before returning. A piece the command insists on has to be
// chosen by an earlier command; when it is missing, the command ends before its options are read.
ReliabilityCommandSet &commandSet(ClientData cd) { return *static_cast<ReliabilityCommandSet *>(cd); }

using OptionWords::readDouble;
using OptionWords::readInt;

// Gives the caller its return value, so a refusal is one statement. The message is printed
// unchanged and has to bring its own line end; it goes to the error stream and not to the
// interpreter's result, which is where runFailed puts its text.
int refuse(const char *message) {
    errorStream << message;
    return TCL_ERROR;
}

// The limit is inclusive and counts the characters of the name as the script wrote it, before
// nativeFileName converts it: with a limit of 49 a name of 49 characters passes and one of 50 is
// refused. The message is already printed when this returns false, so callers return TCL_ERROR
// directly.
bool nameFits(const char *name, size_t limit) {
    if (std::strlen(name) > limit) {
        errorStream << "ERROR: file name longer than " << static_cast<int>(limit) << " characters: " << name << "\n";
        return false;
    }
    return true;
}

int runFailed(Tcl_Interp *interp, const char *analysis) {
    std::string text = std::string(analysis) + " failed";
    // TCL_VOLATILE makes Tcl take its own copy of the text. The string is a local that is gone
    // when this function returns, so TCL_STATIC would leave the interpreter with a dangling
    // pointer.
    Tcl_SetResult(interp, const_cast<char *>(text.c_str()), TCL_VOLATILE);
    return TCL_ERROR;
}

// Evaluates the script command inputCheck before a run. Its return code is not looked at and the
// reset wipes whatever result it left, so the check cannot stop the analysis command and its text
// does not turn up as that command's result.
void runInputCheck(Tcl_Interp *interp) {
    Tcl_Eval(interp, "inputCheck");
    Tcl_ResetResult(interp);
}

}  // namespace

// runImportanceSamplingAnalysis fileName [-type t] [-variance s] [-maxNum n] [-targetCOV c] [-print p]
int runImportanceSamplingAnalysisCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    ReliabilityCommandSet &set = commandSet(cd);
    set.theImportanceSamplingAnalysis.reset();
    runInputCheck(interp);
    // The default transformation is made only for a run that goes ahead: one made here for a
    // refused command would outlive it, sized for the model as it is now.
    if (!set.theGFunEvaluator)
        return refuse("Need theGFunEvaluator before a SimulationAnalyis can be created\n");
    if (set.getRandomNumberGenerator() == nullptr)
        return refuse("Need theRandomNumberGenerator before a SimulationAnalyis can be created\n");
    // The command word and the file name make two words and the options come in pairs, so a
    // well-formed count is even. Five options once each give the upper bound: 2 + 5 * 2 = 12. This
    // test also guarantees that argv[1] exists and that the loop below leaves no option without
    // its value.
    if (argc < 2 || argc > 12 || argc % 2 != 0)
        return refuse("ERROR: Wrong number of arguments to Sampling analysis\n");
    int type = 1, maxNum = 1000, print = 0;
    double variance = 1.0, targetCOV = 0.05;
    for (int i = 2; i + 1 < argc; i += 2) {
        const char *opt = argv[i], *val = argv[i + 1];
        if (!std::strcmp(opt, "-type")) {
            if (!std::strcmp(val, "failureProbability"))
                type = 1;
            else if (!std::strcmp(val, "outCrossingFailureProbability"))
                type = 4;
            else if (!std::strcmp(val, "responseStatistics"))
                type = 2;
            else if (!std::strcmp(val, "saveGvalues"))
                type = 3;
            else
                return refuse("ERROR: invalid input: type \n");
            // Options may come in either order, so the rule that response statistics need a
            // variance of 1.0 is tested here and again under -variance. With -variance 2.0 -type
            // responseStatistics this test refuses; with the two pairs swapped the variance is
            // still 1.0 here and the later test refuses. Comparing exactly with 1.0 works because
            // the default is that very value.
            if ((type == 2 || type == 3) && variance != 1.0)
                return refuse("ERROR:: sampling variance must be 1.0 for \n response statistics sampling.\n");
        } else if (!std::strcmp(opt, "-variance")) {
            if (!readDouble(interp, val, variance))
                return refuse("ERROR: invalid input: samplingVariance \n");
            // Written as a negated comparison so that a NaN is refused along with zero and
            // negative values; variance <= 0.0 would be false for a NaN and let it through.
            if (!(variance > 0.0))
                return refuse("ERROR: invalid input: samplingVariance \n");
            if (variance != 1.0 && type == 2)
                return refuse("ERROR:: sampling variance must be 1.0 for \n response statistics sampling.\n");
        } else if (!std::strcmp(opt, "-maxNum")) {
            if (!readInt(interp, val, maxNum))
                return refuse("ERROR: invalid input: numberOfSimulations \n");
        } else if (!std::strcmp(opt, "-targetCOV")) {
            if (!readDouble(interp, val, targetCOV))
                return refuse("ERROR: invalid input: targetCOV \n");
        } else if (!std::strcmp(opt, "-print")) {
            if (!readInt(interp, val, print))
                return refuse("ERROR: invalid input: printFlag \n");
        } else {
            return refuse("ERROR: invalid input to sampling analysis. \n");
        }
    }
    // This has to wait until the loop is done, since -print may come before or after -type.
    if (type == 2 && print == 2)
        return refuse("ERROR:: The restart option of the sampling analysis cannot be \n"
                      " used together with the response statistics option. \n");
    if (!nameFits(argv[1], ImportanceSamplingAnalysis::maxFileName))
        return TCL_ERROR;
    auto transformation = set.defaultTransformation();
    // The file name is converted here, after its length was checked in the script's spelling. The
    // analysis is stored in its role before it runs, so the role holds it after a failed run too.
    set.theImportanceSamplingAnalysis = std::make_shared<ImportanceSamplingAnalysis>(
        set.getReliabilityDomain(), set.getStructuralDomain(), transformation, set.theGFunEvaluator,
        set.getRandomNumberGenerator(), maxNum, targetCOV, variance, print, nativeFileName(argv[1]), type);
    if (set.theImportanceSamplingAnalysis->analyze() < 0)
        return runFailed(interp, "importance sampling analysis");
    return TCL_OK;
}

// runOrthogonalPlaneSamplingAnalysis -fileName f [-maxNum n] [-type t] [-targetCOV c] [-print p]
//     [-funcTol t1] [-varTol t2] [-maxIter m] [-littleDt dt]
int runOrthogonalPlaneSamplingAnalysisCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    ReliabilityCommandSet &set = commandSet(cd);
    set.theOrthogonalSamplingAnalysis.reset();
    runInputCheck(interp);
    // A transformation must have been chosen beforehand. runImportanceSamplingAnalysisCommand
    // differs: it asks the set for defaultTransformation() and does not test this role.
    if (!set.theProbabilityTransformation)
        return refuse("Need theProbabilityTransformation before a SimulationAnalyis can be created\n");
    if (!set.theGFunEvaluator)
        return refuse("Need theGFunEvaluator before a SimulationAnalyis can be created\n");
    if (set.getRandomNumberGenerator() == nullptr)
        return refuse("Need theRandomNumberGenerator before a SimulationAnalyis can be created\n");
    if (argc < 3)
        return refuse("command: runOrthogonalPlaneSamplingAnalysis  -fileName filename?  -maxNum number?   -type  "
                      "analysisType? -targetCOV cov? -print printFlag? \n -funcTol tol1? -varTol tol2? -maxIter "
                      "iter?\n");
    ReliabilityDomain *rd = set.getReliabilityDomain();
    int n = rd->getNumberOfRandomVariables();
    // The vector takes the start values of the random variables, placed by their index in the
    // domain from 0 to n - 1 and not by tag. It is filled anew for each command, so it follows
    // start values changed since the last run.
    Vector centre(n);
    for (int i = 0; i < n; i++)
        centre(i) = rd->getRandomVariablePtrFromIndex(i)->getStartValue();
    std::string fileName;
    int maxNum = 1000, type = 1, print = 1, maxIter = 20;
    double targetCOV = 0.05, funcTol = 1.0e-5, varTol = 1.0e-3, littleDt = 1.0e-3;
    for (int i = 1; i < argc; i += 2) {
        const char *opt = argv[i];
        // The words are matched against the full list first, so that an unknown word is reported
        // as such even when it comes last and has no value. The list also decides what the final
        // else below means: it handles -littleDt without comparing. A new option therefore needs
        // an entry here and a branch of its own before that else.
        bool known = !std::strcmp(opt, "-fileName") || !std::strcmp(opt, "-filename") ||
                     !std::strcmp(opt, "-maxNum") || !std::strcmp(opt, "-maxnum") || !std::strcmp(opt, "-type") ||
                     !std::strcmp(opt, "-targetCOV") || !std::strcmp(opt, "-print") ||
                     !std::strcmp(opt, "-funcTol") || !std::strcmp(opt, "-varTol") || !std::strcmp(opt, "-maxIter") ||
                     !std::strcmp(opt, "-littleDt");
        if (!known)
            return refuse("ERROR: invalid input to sampling analysis. \n");
        if (i + 1 >= argc) {
            errorStream << "ERROR: " << opt << " needs a value\n";
            return TCL_ERROR;
        }
        const char *val = argv[i + 1];
        if (!std::strcmp(opt, "-fileName") || !std::strcmp(opt, "-filename")) {
            if (!nameFits(val, 49))
                return TCL_ERROR;
            fileName = nativeFileName(val);
        } else if (!std::strcmp(opt, "-maxNum") || !std::strcmp(opt, "-maxnum")) {
            if (!readInt(interp, val, maxNum))
                return refuse("ERROR: invalid input: numberOfSimulations \n");
        } else if (!std::strcmp(opt, "-type")) {
            if (!std::strcmp(val, "failureProbability"))
                type = 1;
            else if (!std::strcmp(val, "outCrossing"))
                type = 2;
        } else if (!std::strcmp(opt, "-targetCOV")) {
            if (!readDouble(interp, val, targetCOV))
                return refuse("ERROR: invalid input: targetCOV \n");
        } else if (!std::strcmp(opt, "-print")) {
            if (!readInt(interp, val, print))
                return refuse("ERROR: invalid input: printFlag \n");
        } else if (!std::strcmp(opt, "-funcTol")) {
            if (!readDouble(interp, val, funcTol))
                return refuse("ERROR: invalid input: funcTol \n");
            // the tangent-plane value -1 of a failed analysis must not pass for a zero
            if (!(funcTol > 0.0 && funcTol < 1.0))
                return refuse("ERROR: invalid input: funcTol \n");
        } else if (!std::strcmp(opt, "-varTol")) {
            if (!readDouble(interp, val, varTol) || !(varTol > 0.0))
                return refuse("ERROR: invalid input: varTol \n");
        } else if (!std::strcmp(opt, "-maxIter")) {
            if (!readInt(interp, val, maxIter))
                return refuse("ERROR: invalid input: maxIter \n");
        } else {
            if (!readDouble(interp, val, littleDt))
                return refuse("ERROR: invalid input: littleDt \n");
        }
    }
    if (fileName.empty())
        return refuse("ERROR: runOrthogonalPlaneSamplingAnalysis needs -fileName \n");
    set.theOrthogonalSamplingAnalysis = std::make_shared<OrthogonalPlaneSamplingAnalysis>(
        rd, set.getStructuralDomain(), set.theProbabilityTransformation, set.theGFunEvaluator,
        set.getRandomNumberGenerator(), maxNum, maxIter, targetCOV, print, fileName, centre, type, funcTol, varTol,
        littleDt);
    if (set.theOrthogonalSamplingAnalysis->analyze() < 0)
        return runFailed(interp, "orthogonal-plane sampling analysis");
    return TCL_OK;
}

// runMonteCarloResponseAnalysis -outPutFile f [-maxNum n] [-print p] [-tclFileToRun s] [-seed k]
int runMonteCarloResponseAnalysisCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    ReliabilityCommandSet &set = commandSet(cd);
    set.theMonteCarloResponseAnalysis.reset();
    runInputCheck(interp);
    if (!set.theProbabilityTransformation)
        return refuse("Need theProbabilityTransformation before a SimulationAnalyis can be created\n");
    if (set.getRandomNumberGenerator() == nullptr)
        return refuse("Need theRandomNumberGenerator before a SimulationAnalyis can be created\n");
    if (argc < 4)
        return refuse("ERROR: invalid number of arguments to designVariable command \n"
                      "command: runMonteCarloResponseAnalysis  -outPutFile  m.out -maxNum 1000 -print 1 "
                      "-tclFileToRun test.tcl\n");
    int maxNum = 1000, print = 0, seed = 1;
    std::string output, script;
    // The loop moves one word at a time and a known option takes its value with ++i. An unknown
    // word gives a warning and is skipped alone, so its value is examined as the next option: -foo
    // 3 prints two warnings and the command goes on.
    for (int i = 1; i < argc; i++) {
        const char *opt = argv[i];
        bool known = !std::strcmp(opt, "-maxNum") || !std::strcmp(opt, "-maxnum") || !std::strcmp(opt, "-print") ||
                     !std::strcmp(opt, "-printFlag") || !std::strcmp(opt, "-outPutFile") ||
                     !std::strcmp(opt, "-outputfile") || !std::strcmp(opt, "-tclFileToRun") ||
                     !std::strcmp(opt, "-TclFileToRun") || !std::strcmp(opt, "-seed");
        if (!known) {
            errorStream << "warning: unknown command: " << opt << "\n";
            continue;
        }
        if (i + 1 >= argc) {
            errorStream << "ERROR: " << opt << " needs a value\n";
            return TCL_ERROR;
        }
        const char *val = argv[++i];
        if (!std::strcmp(opt, "-maxNum") || !std::strcmp(opt, "-maxnum")) {
            if (!readInt(interp, val, maxNum))
                return refuse("ERROR: invalid input: numberOfSimulations \n");
        } else if (!std::strcmp(opt, "-print") || !std::strcmp(opt, "-printFlag")) {
            if (!readInt(interp, val, print))
                return refuse("ERROR: invalid input: printFlag \n");
        } else if (!std::strcmp(opt, "-outPutFile") || !std::strcmp(opt, "-outputfile")) {
            if (!nameFits(val, MonteCarloResponseAnalysis::maxFileName))
                return TCL_ERROR;
            output = nativeFileName(val);
        } else if (!std::strcmp(opt, "-seed")) {
            if (!readInt(interp, val, seed))
                return refuse("ERROR: invalid input: seed \n");
        } else {
            // The list of known words leaves just the two spellings of -tclFileToRun for this
            // branch. The script's name is held to the same limit as the output file's.
            if (!nameFits(val, MonteCarloResponseAnalysis::maxFileName))
                return TCL_ERROR;
            script = val;  // run by Tcl, which takes the script's name
        }
    }
    if (output.empty())
        return refuse("ERROR: runMonteCarloResponseAnalysis needs -outPutFile \n");
    // No function evaluator is asked for or passed: this analysis gets the script host and the
    // script's name instead. The name stays empty when -tclFileToRun was not given.
    set.theMonteCarloResponseAnalysis = std::make_shared<MonteCarloResponseAnalysis>(
        set.getReliabilityDomain(), set.getStructuralDomain(), set.getScriptHost(), set.theProbabilityTransformation,
        set.getRandomNumberGenerator(), maxNum, print, output, script, seed);
    if (set.theMonteCarloResponseAnalysis->analyze() < 0)
        return runFailed(interp, "Monte Carlo response analysis");
    return TCL_OK;
}

// runOutCrossingAnalysis fileName [-results start end sampleFreq impulseFreq] [-littleDt dt]
//     [-Koo | -twoSearches [-integralTolerance tol | -useFirstDesignPoint]]
int runOutCrossingAnalysisCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    ReliabilityCommandSet &set = commandSet(cd);
    set.theOutCrossingAnalysis.reset();
    runInputCheck(interp);
    if (!set.theFindDesignPointAlgorithm)
        return refuse("Need theFindDesignPointAlgorithm before an OutCrossingAnalysis can be created\n");
    if (!set.theGFunEvaluator)
        return refuse("Need theGFunEvaluator before an OutCrossingAnalysis can be created\n");
    if (!set.theGradientEvaluator)
        return refuse("Need theGradientEvaluator before an OutCrossingAnalysis can be created\n");
    if (argc < 2)
        return refuse("ERROR: Wrong number of arguments to OutCrossingAnalysis\n");
    // The impulse frequency starts at -1 to mark that -results was not given; a given one must be
    // at least 1, so the two cannot be confused. The type is 1 for two searches, the default, and
    // 2 for Koo.
    int start = 0, end = 0, sample = 1, impulse = -1, type = 1;
    double littleDt = 0.01, tolerance = 1.0e-10;
    bool useFirst = false;
    static const char *const resultMessage[4] = {
        "ERROR: invalid input stepsToStart to theOutCrossingAnalysis \n",
        "ERROR: invalid input stepsToEnd to theOutCrossingAnalysis \n",
        "ERROR: invalid input sampleFreq to theOutCrossingAnalysis \n",
        "ERROR: invalid input impulseFreq to theOutCrossingAnalysis \n"};
    for (int i = 2; i < argc; i++) {
        const char *opt = argv[i];
        if (!std::strcmp(opt, "-results")) {
            // One index k ties together the word, the variable it fills and the message for its
            // failure. For -results 0 100 5 10 at i = 2 the words 3 to 6 fill start = 0, end =
            // 100, sample = 5 and impulse = 10; i += 4 and the loop's own step then move on to
            // word 7.
            int *targets[4] = {&start, &end, &sample, &impulse};
            for (int k = 0; k < 4; k++)
                if (i + 1 + k >= argc || !readInt(interp, argv[i + 1 + k], *targets[k]))
                    return refuse(resultMessage[k]);
            // The ranges are tested after all four numbers are read, since end is compared with
            // start. Equal start and end are allowed, and both frequencies have to be 1 or more.
            if (start < 0)
                return refuse(resultMessage[0]);
            if (end < start)
                return refuse(resultMessage[1]);
            if (sample < 1)
                return refuse(resultMessage[2]);
            if (impulse < 1)
                return refuse(resultMessage[3]);
            i += 4;
        } else if (!std::strcmp(opt, "-littleDt")) {
            if (i + 1 >= argc || !readDouble(interp, argv[i + 1], littleDt) || !(littleDt > 0.0))
                return refuse("ERROR: invalid input littleDt to theOutCrossingAnalysis \n");
            i++;
        } else if (!std::strcmp(opt, "-Koo")) {
            type = 2;
        } else if (!std::strcmp(opt, "-twoSearches")) {
            // The two sub-options are recognised only directly after -twoSearches, and one of them
            // at most; anywhere else the same word ends in the invalid-input branch. The index is
            // moved past whatever was consumed. Setting the type here lets a -twoSearches that
            // follows -Koo win.
            type = 1;
            if (i + 1 < argc && !std::strcmp(argv[i + 1], "-integralTolerance")) {
                if (i + 2 >= argc || !readDouble(interp, argv[i + 2], tolerance))
                    return refuse("ERROR: invalid input integralTolerance to theOutCrossingAnalysis \n");
                i += 2;
            } else if (i + 1 < argc && !std::strcmp(argv[i + 1], "-useFirstDesignPoint")) {
                useFirst = true;
                i++;
            }
        } else {
            return refuse("ERROR: Invalid input to theOutCrossingAnalysis.\n");
        }
    }
    if (!nameFits(argv[1], 255))
        return TCL_ERROR;
    // Without -results the impulse frequency is still -1 and the sample frequency takes its place,
    // which is then its default of 1.
    set.theOutCrossingAnalysis = std::make_shared<OutCrossingAnalysis>(
        set.getReliabilityDomain(), set.theGFunEvaluator, set.theGradientEvaluator, set.theFindDesignPointAlgorithm,
        type, start, end, sample, impulse > 0 ? impulse : sample, littleDt, nativeFileName(argv[1]), tolerance,
        useFirst);
    if (set.theOutCrossingAnalysis->analyze() < 0) {
        const std::string &failures = set.theOutCrossingAnalysis->getFailures();
        if (failures.empty())
            return runFailed(interp, "out-crossing analysis");
        // the limit states and the times whose design point was not found
        const std::string text = "out-crossing analysis found no design point for limit-state function " + failures;
        errorStream << "ERROR: " << text.c_str() << "\n";
        Tcl_SetResult(interp, const_cast<char *>(text.c_str()), TCL_VOLATILE);
        return TCL_ERROR;
    }
    return TCL_OK;
}
