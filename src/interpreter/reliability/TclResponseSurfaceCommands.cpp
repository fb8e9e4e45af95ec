// The response-surface simulation commands: read the options, set the model to the design
// point read from its file, and run the time-invariant or time-variant simulation once. Every
// refusal writes its message and answers with a script error; nothing is kept.

#include <cmath>
#include <cstring>
#include <exception>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Parameter.h"
#include "interpreter/NativeFileName.h"
#include "interpreter/reliability/ReliabilityCommandSet.h"
#include "interpreter/reliability/ReliabilityCommands.h"
#include "interpreter/sensitivity/SensitivityShell.h"
#include "reliability/analysis/FunctionEvaluator.h"
#include "reliability/analysis/GradientEvaluator.h"
#include "reliability/distribution/RandomVariable.h"
#include "reliability/domain/LimitStateFunction.h"
#include "reliability/domain/ReliabilityDomain.h"
#include "reliability/responsesurface/DP_RSM_Sim.h"
#include "reliability/responsesurface/DP_RSM_Sim_TimeVariant.h"

namespace {

// The cast is unchecked, so both commands have to be registered with a pointer to a
// ReliabilityCommandSet as their client data.
ReliabilityCommandSet &commandSet(ClientData cd) { return *static_cast<ReliabilityCommandSet *>(cd); }

// Replaces whatever result the interpreter holds, including a message a failed Tcl conversion left
// there, and hands back TCL_ERROR so that a caller can refuse in one return statement.
int refuse(Tcl_Interp *interp, const std::string &message) {
    Tcl_SetObjResult(interp, Tcl_NewStringObj(message.c_str(), -1));
    return TCL_ERROR;
}

// A name that fits its field of `limit` characters, else the message.
bool nameFits(const char *name, int limit) {
    // A name of exactly `limit` characters passes: with a limit of 19, 19 characters are accepted
    // and 20 are refused. Only the error stream is written here; the caller still has to set the
    // script's result.
    if (std::strlen(name) > static_cast<size_t>(limit)) {
        errorStream << "ERROR: file name longer than " << limit << " characters: " << name << "\n";
        return false;
    }
    return true;
}

// Reads exactly `count` whitespace-separated numbers from the file the script names into `out`;
// 0, -1 when the file cannot be opened, -2 when it holds fewer numbers (or a word that is not one).
int readNumbers(const char *name, int count, std::vector<double> &out) {
    std::ifstream in(nativeFileName(name));
    if (!in)
        return -1;
    out.clear();
    double value;
    // The size is tested before the extraction, so nothing past the last wanted number is read.
    // With a count of 2, the text "1 2 abc" gives 1 and 2 and succeeds, while "1 abc" stops after
    // one number and ends in -2.
    while (static_cast<int>(out.size()) < count && in >> value)
        out.push_back(value);
    return static_cast<int>(out.size()) == count ? 0 : -2;
}

// Puts the model at x: each random variable's parameter (and so its current value) takes its entry.
bool setModelToPoint(ReliabilityDomain *rd, const Vector &x) {
    Domain *domain = rd->getStructuralDomain();
    for (int i = 0; i < x.Size(); i++) {
        int p = rd->getParameterIndexFromRandomVariableIndex(i);
        // A negative index, a missing structural domain and an index without a parameter all end
        // in the same null pointer, so the one test below covers the three cases.
        Parameter *parameter = (p >= 0 && domain != nullptr) ? domain->getParameterFromIndex(p) : nullptr;
        if (parameter == nullptr) {
            errorStream << "ERROR: random variable " << rd->getRandomVariablePtrFromIndex(i)->getTag()
                        << " has no parameter in the model" << "\n";
            return false;
        }
        // The entry goes in through update, so the model itself moves to the point, not just the
        // number the random variable reports.
        parameter->update(x(i));
    }
    return true;
}

// Runs the experimental points without sensitivities and hands the algorithm back at the end.
class SensitivitySuspension {
  public:
    // Only the first call detaches the algorithm; the flag makes further calls harmless and tells
    // the destructor that there is something to give back.
    void suspend() {
        if (!active) {
            suspendSensitivityAlgorithm();
            active = true;
        }
    }
    // As a destructor this runs on a normal return and when an exception leaves the scope. If
    // suspend was never called, nothing is resumed.
    ~SensitivitySuspension() {
        if (active)
            resumeSensitivityAlgorithm();
    }

  private:
    bool active = false;
};

// Shared body of both commands. It checks the tools of the command set, reads the options from
// left to right (a repeated option replaces the earlier value), checks what has no default, moves
// the model to the design point and only then builds and runs the analysis. A change to the
// parsing therefore touches both commands.
int runResponseSurfaceSimulation(ClientData cd, Tcl_Interp *interp, int argc, const char **argv, bool timeVariant) {
    ReliabilityCommandSet &set = commandSet(cd);
    const char *command = timeVariant ? "runDP_RSM_SimTimeVariantAnalysis" : "runDP_RSM_SimTimeInvariantAnalysis";
    // Tested before any option is read, because the set's evaluator is dereferenced further down
    // and its generator is passed on to the analysis.
    if (set.getRandomNumberGenerator() == nullptr || !set.theGFunEvaluator || !set.theProbabilityTransformation ||
        !set.theGradientEvaluator) {
        errorStream << "theRandomNumberGenerator ==0)||(theGFunEvaluator)||(theProbabilityTransformation==0) "
                       "||(theGradientEvaluator==0)"
                    << "\n";
        return refuse(interp, std::string(command) + " needs the random number generator, the function evaluator, "
                                                     "the probability transformation and the gradient evaluator");
    }
    ReliabilityDomain *rd = set.getReliabilityDomain();
    const int nrv = rd->getNumberOfRandomVariables();

    // the names of the files written (the last two) in the system's encoding
    std::string designPointFile, outputFile, hessianFile;
    // These values stand for the options the script leaves out. The design point and the output
    // file have no usable default and are checked after the loop.
    std::string surfaceDesign = "UnivariateDecomposition", rule = "Uniform", simulation = "ImportanceSampling";
    int numPPlane = 1, numSimulation = 1000000;
    // A zero littleDt or impulseInterval means "not given"; the time-variant check after the loop
    // relies on that.
    double tarCOV = 0.1, littleDt = 0.0, impulseInterval = 0.0;
    // Stays null without -gridInfo, and the analysis is then handed a null pointer. An empty list
    // is different: it makes a grid of size 0.
    std::unique_ptr<Vector> gridInfo;
    bool haveDesignPoint = false;
    // Sized to the random variables from the start, so its size cannot tell whether a point was
    // read; haveDesignPoint does that.
    Vector designPoint(nrv);
    std::unique_ptr<Matrix> hessian;

    // Serves two refusals of the time-variant command: no words at all, and a time step left out
    // or given as zero.
    auto usage = [&]() {
        errorStream << "not enough parameters. command: " << "\n"
                    << "runDP_RSM_SimTimeVariantAnalysis -designPt dp.out  -output results.out  -ndir $n "
                       "<-experimentalPointRule Uniform -gridInfo {-1  minY  maxY nPts 0  minY  maxY nPts0 1 minX1  "
                       "maxX1 nPts1 ..}>"
                    << "\n"
                    << "-saveHessian hession.out <-surfaceDesign UnivariateDecomposition -simulation "
                       "ImportanceSampling -tarCOV 0.1 -numSimulation 100000> -littleDt dt -ImpulseInterval Dt"
                    << "\n";
        return refuse(interp, "runDP_RSM_SimTimeVariantAnalysis needs non-zero -littleDt and -ImpulseInterval");
    };
    // The time-invariant command without words goes past this, finds no options in the loop and is
    // refused for the missing -designPt.
    if (timeVariant && argc < 2)
        return usage();

    for (int i = 1; i < argc; i++) {
        const char *word = argv[i];
        // This list decides what counts as an option, and the chain below ends in a plain else. A
        // new option needs an entry here and a branch of its own there; with the entry alone its
        // value would be read as -ImpulseInterval.
        bool known = !std::strcmp(word, "-designPt") || !std::strcmp(word, "-designPoint") ||
                     !std::strcmp(word, "-ndir") || !std::strcmp(word, "-surfaceDesign") ||
                     !std::strcmp(word, "-experimentalPointRule") || !std::strcmp(word, "-simulation") ||
                     !std::strcmp(word, "-tarCOV") || !std::strcmp(word, "-numSimulation") ||
                     !std::strcmp(word, "-output") || !std::strcmp(word, "-gridInfo") ||
                     !std::strcmp(word, "-saveHessian") ||
                     (timeVariant && (!std::strcmp(word, "-littleDt") || !std::strcmp(word, "-ImpulseInterval")));
        if (!known) {
            errorStream << "unknown command: " << word << "\n";
            // Only the unknown word is skipped, so its value is looked at next as a word of its
            // own: "-foo 3 -ndir 2" reports -foo, then 3, and still reads -ndir.
            continue;
        }
        // Reached when a known option is the last word; without this test the next line would step
        // past the end of the arguments.
        if (i + 1 >= argc) {
            errorStream << "ERROR: missing value after option " << word << "\n";
            return refuse(interp, std::string("missing value after option ") + word);
        }
        // Takes the next word as the value whatever it looks like: in "-tarCOV -output" the word
        // -output is the value, and it is refused because it is not a number.
        const char *value = argv[++i];
        if (!std::strcmp(word, "-designPt") || !std::strcmp(word, "-designPoint")) {
            if (!nameFits(value, 19))
                return refuse(interp, std::string("design-point file name too long: ") + value);
            std::vector<double> numbers;
            // The file is read while the options are parsed, so a bad file is refused before the
            // model is touched. Numbers beyond the first nrv are ignored.
            int rc = readNumbers(value, nrv, numbers);
            if (rc == -1) {
                errorStream << "ERROR: designpoint can not read from file " << value << "\n";
                return refuse(interp, std::string("cannot read the design point from ") + value);
            }
            if (rc == -2) {
                errorStream << "ERROR: the design-point file " << value << " does not hold " << nrv << " numbers"
                            << "\n";
                return refuse(interp, std::string("short design-point file ") + value);
            }
            for (int k = 0; k < nrv; k++)
                designPoint(k) = numbers[k];
            designPointFile = value;
            haveDesignPoint = true;
        } else if (!std::strcmp(word, "-ndir")) {
            // The upper bound depends on the model: three random variables allow 1 or 2. With a
            // single random variable the range is empty and any -ndir is refused here.
            if (Tcl_GetInt(interp, value, &numPPlane) != TCL_OK || numPPlane < 1 || numPPlane > nrv - 1) {
                errorStream << "ERROR: invalid input: numPPlane \n";
                return refuse(interp, std::string("-ndir must be an integer in 1 ... ") + std::to_string(nrv - 1));
            }
        } else if (!std::strcmp(word, "-surfaceDesign") || !std::strcmp(word, "-simulation")) {
            // Both names share one length limit. The assignment after it tells the options apart
            // by their third character: "-su" goes to surfaceDesign, "-si" to simulation.
            if (!nameFits(value, 49))
                return refuse(interp, std::string("name too long: ") + value);
            (word[1] == 's' && word[2] == 'u' ? surfaceDesign : simulation) = value;
        } else if (!std::strcmp(word, "-experimentalPointRule")) {
            if (!nameFits(value, 39))
                return refuse(interp, std::string("name too long: ") + value);
            rule = value;
        } else if (!std::strcmp(word, "-tarCOV")) {
            // Written as a negated comparison so that a NaN is refused too; a test for tarCOV <=
            // 0.0 would let it through.
            if (Tcl_GetDouble(interp, value, &tarCOV) != TCL_OK || !(tarCOV > 0.0)) {
                errorStream << "ERROR: invalid input: tarCov \n";
                return refuse(interp, "-tarCOV must be a number above 0");
            }
        } else if (!std::strcmp(word, "-numSimulation")) {
            if (Tcl_GetInt(interp, value, &numSimulation) != TCL_OK || numSimulation < 1) {
                errorStream << "ERROR: invalid input: numOfSimulations \n";
                return refuse(interp, "-numSimulation must be an integer of at least 1");
            }
        } else if (!std::strcmp(word, "-output")) {
            if (!nameFits(value, 23))
                return refuse(interp, std::string("output file name too long: ") + value);
            // Kept already converted, because the analysis gets this text as it is.
            outputFile = nativeFileName(value);
        } else if (!std::strcmp(word, "-gridInfo")) {
            int count = 0;
            const char **elements = nullptr;
            // On success Tcl allocates one block that holds the pointers and the words, and each
            // way out of this branch from here on has to release it once.
            if (Tcl_SplitList(interp, value, &count, &elements) != TCL_OK) {
                errorStream << "WARNING problem splitting path list in gridInfo\n";
                return refuse(interp, "-gridInfo is not a list");
            }
            auto grid = std::make_unique<Vector>(count);
            for (int k = 0; k < count; k++) {
                double number;
                if (Tcl_GetDouble(interp, elements[k], &number) != TCL_OK) {
                    errorStream << "WARNING problem reading path data value " << elements[k] << "\n";
                    // The word lies inside the block freed on the next line, so it is copied
                    // before the message is built from it.
                    std::string bad = elements[k];
                    Tcl_Free(reinterpret_cast<char *>(elements));
                    return refuse(interp, "-gridInfo holds a word that is not a number: " + bad);
                }
                (*grid)(k) = number;
            }
            // The numbers are in the grid by now, so the words are no longer needed.
            Tcl_Free(reinterpret_cast<char *>(elements));
            gridInfo = std::move(grid);
        } else if (!std::strcmp(word, "-saveHessian")) {
            if (!nameFits(value, 29))
                return refuse(interp, std::string("Hessian file name too long: ") + value);
            // The analysis needs the converted name, while readNumbers below is given the script's
            // own spelling because it does the conversion itself.
            hessianFile = nativeFileName(value);
            std::vector<double> numbers;
            // A file that cannot be opened is not an error here: a warning is written, and the
            // analysis gets the file name with no matrix. A file that opens but holds too few
            // numbers is refused.
            int rc = readNumbers(value, nrv * nrv, numbers);
            if (rc == -1) {
                errorStream << "warning: no data in hessianfrom file: " << value << "\n";
                // Drops the matrix of an earlier -saveHessian in the same command, so that it is
                // not paired with the new name.
                hessian.reset();
            } else if (rc == -2) {
                errorStream << "-saveHessian, size of Hessian in file: " << value << "is wrong" << "\n";
                return refuse(interp, std::string("the Hessian file ") + value + " does not hold " +
                                          std::to_string(nrv * nrv) + " numbers");
            } else {
                // column by column
                hessian = std::make_unique<Matrix>(nrv, nrv);
                // With nrv = 2 the file "1 2 3 4" fills column 0 with 1 and 2 and column 1 with 3
                // and 4: entry (0, 1) is numbers[1 * 2 + 0], that is 3.
                for (int c = 0; c < nrv; c++)
                    for (int r = 0; r < nrv; r++)
                        (*hessian)(r, c) = numbers[c * nrv + r];
            }
        } else if (!std::strcmp(word, "-littleDt")) {
            if (Tcl_GetDouble(interp, value, &littleDt) != TCL_OK) {
                errorStream << "ERROR: invalid input: littleDt \n";
                return refuse(interp, "-littleDt must be a number");
            }
        } else {  // -ImpulseInterval
            if (Tcl_GetDouble(interp, value, &impulseInterval) != TCL_OK) {
                errorStream << "ERROR: invalid input: ImpulseInterval \n";
                return refuse(interp, "-ImpulseInterval must be a number");
            }
        }
    }
    // Clears what the parsing may have left in the interpreter, so that its text is not returned
    // as the result of a successful run.
    Tcl_ResetResult(interp);
    if (timeVariant && (littleDt == 0.0 || impulseInterval == 0.0))
        return usage();
    if (!haveDesignPoint) {
        errorStream << "no designpt." << "\n";
        return refuse(interp, std::string(command) + " needs -designPt");
    }
    if (outputFile.empty()) {
        errorStream << "ERROR: " << command << " needs -output fileName" << "\n";
        return refuse(interp, std::string(command) + " needs -output");
    }
    // Catches the case in which -ndir was left out: its default of 1 was never compared with the
    // model, and below two random variables no value in 1 ... nrv - 1 exists.
    if (nrv < 2) {
        errorStream << "ERROR: invalid input: numPPlane \n";
        return refuse(interp, std::string(command) + " needs at least two random variables");
    }
    LimitStateFunction *lsf = rd->getLimitStateFunctionPtr(rd->getTagOfActiveLimitStateFunction());
    if (lsf == nullptr) {
        errorStream << "ERROR: " << command << " - the active limit-state function "
                    << rd->getTagOfActiveLimitStateFunction() << " does not exist" << "\n";
        return refuse(interp, std::string(command) + " needs a limit-state function");
    }

    // The analysis starts from the design point read: the random variables' current values
    // (and their image in u) are those of the point, and the evaluator holds the active expression.
    if (!setModelToPoint(rd, designPoint))
        return refuse(interp, std::string(command) + " - a random variable has no parameter in the model");
    // Done before pieces is built from the set, since the analysis works with the evaluator in
    // pieces, not with this one directly.
    set.theGFunEvaluator->setExpression(lsf->getExpression());

    // Declared ahead of pieces and the analysis, so it is destroyed after them: the algorithm is
    // handed back only once both are gone.
    SensitivitySuspension sensitivities;
    const ReliabilityCommandSet::RunPieces pieces(set);
    try {
        // Held through the base class so that a single analyze call serves both kinds. It dies at
        // the end of the try block, before the pieces, the design point and the strings it was
        // given pointers to.
        std::unique_ptr<DP_RSM_Sim> analysis;
        // A null name tells the analysis that no -saveHessian was given. The pointer stays valid
        // because hessianFile is not changed again.
        const char *hessianName = hessianFile.empty() ? nullptr : hessianFile.c_str();
        if (timeVariant)
            analysis = std::make_unique<DP_RSM_Sim_TimeVariant>(
                rd, pieces.gfun.get(), pieces.transformation.get(), outputFile.c_str(),
                pieces.gradient.get(), &designPoint, numPPlane, rule.c_str(),
                [&sensitivities]() { sensitivities.suspend(); }, hessian.get(), hessianName, surfaceDesign.c_str(),
                simulation.c_str(), gridInfo.get(), set.getRandomNumberGenerator(), tarCOV, numSimulation, littleDt,
                impulseInterval);
        else
            analysis = std::make_unique<DP_RSM_Sim>(
                rd, pieces.gfun.get(), pieces.transformation.get(), outputFile.c_str(),
                pieces.gradient.get(), &designPoint, numPPlane, rule.c_str(),
                [&sensitivities]() { sensitivities.suspend(); }, hessian.get(), hessianName, surfaceDesign.c_str(),
                simulation.c_str(), gridInfo.get(), set.getRandomNumberGenerator(), tarCOV, numSimulation);
        // The matrix is released before the run, so the analysis may use the pointer it was given
        // during construction only; anything it needs later has to be its own copy.
        hessian.reset();
        analysis->analyze();
    } catch (const std::bad_alloc &) {
        // This handler has to stand before the one for std::exception, its base class, which would
        // otherwise turn a lack of memory into an ordinary script error.
        throw;
    } catch (const std::exception &e) {
        return refuse(interp, std::string(command) + " - " + e.what());
    }
    return TCL_OK;
}

}  // namespace

// With the flag false, -littleDt and -ImpulseInterval are reported as unknown words and have no
// effect.
int runDP_RSM_SimTimeInvariantAnalysisCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    return runResponseSurfaceSimulation(cd, interp, argc, argv, false);
}

// With the flag true, both time options have to be given with non-zero values.
int runDP_RSM_SimTimeVariantAnalysisCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    return runResponseSurfaceSimulation(cd, interp, argc, argv, true);
}
