// The commands that choose the pieces of the design-point search, run the analyses and read
// the FORM results back. Each tool command first clears its role, so a command that fails
// leaves its role empty; objects built earlier keep the pieces they were built from.

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/StandardStream.h"
#include "interpreter/reliability/ReliabilityCommandSet.h"
#include "interpreter/reliability/ReliabilityCommands.h"
#include "reliability/ScriptHost.h"
#include "reliability/analysis/FORMAnalysis.h"
#include "reliability/analysis/FOSMAnalysis.h"
#include "reliability/analysis/FiniteDifferenceGradient.h"
#include "reliability/analysis/FixedStepSizeRule.h"
#include "reliability/analysis/HLRFSearchDirection.h"
#include "reliability/analysis/OptimalityConditionReliabilityConvergenceCheck.h"
#include "reliability/analysis/SearchWithStepSizeAndStepDirection.h"
#include "reliability/analysis/StandardReliabilityConvergenceCheck.h"
#include "reliability/analysis/TclEvaluator.h"
#include "reliability/domain/ReliabilityDomain.h"
#include "reliability/transformation/ProbabilityTransformation.h"

namespace {

ReliabilityCommandSet &commandSet(ClientData cd) { return *static_cast<ReliabilityCommandSet *>(cd); }

bool readInt(Tcl_Interp *interp, const char *word, int &out) {
    if (Tcl_GetInt(interp, word, &out) != TCL_OK) {
        Tcl_ResetResult(interp);
        return false;
    }
    return true;
}

bool readDouble(Tcl_Interp *interp, const char *word, double &out) {
    if (Tcl_GetDouble(interp, word, &out) != TCL_OK) {
        Tcl_ResetResult(interp);
        return false;
    }
    return true;
}

// An option given as the last word, without its value.
int missingValue(const char *option) {
    errorStream << "ERROR: " << option << " needs a value\n";
    return TCL_ERROR;
}

int notAvailable(const char *command, const char *type) {
    errorStream << "WARNING " << command << " " << type << " - not available yet in this build\n";
    return TCL_ERROR;
}

const int maxFileName = 255;

bool fileNameFits(const char *name) {
    if (std::strlen(name) > static_cast<size_t>(maxFileName)) {
        errorStream << "ERROR: file name longer than " << maxFileName << " characters: " << name << "\n";
        return false;
    }
    return true;
}

}  // namespace

int searchDirectionCommand(ClientData cd, Tcl_Interp *, int argc, const char **argv) {
    ReliabilityCommandSet &set = commandSet(cd);
    set.theSearchDirection.reset();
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
    if (!std::strcmp(argv[1], "PolakHe") || !std::strcmp(argv[1], "SQP") || !std::strcmp(argv[1], "GradientProjection"))
        return notAvailable(argv[0], argv[1]);
    errorStream << "ERROR: unrecognized type of SearchDirection \n";
    return TCL_ERROR;
}

int hessianApproximationCommand(ClientData cd, Tcl_Interp *, int argc, const char **argv) {
    ReliabilityCommandSet &set = commandSet(cd);
    set.theHessianApproximation.reset();
    if (argc >= 2 && !std::strcmp(argv[1], "SQP_BFGS")) {
        errorStream << "Need theSQPSearchDirection before a SQP Hessian Approximation can be created" << "\n";
        return TCL_ERROR;
    }
    errorStream << "ERROR: unrecognized type of HessianApproximation \n";
    return TCL_ERROR;
}

int meritFunctionCheckCommand(ClientData cd, Tcl_Interp *, int argc, const char **argv) {
    ReliabilityCommandSet &set = commandSet(cd);
    set.theMeritFunctionCheck.reset();
    if (argc >= 2 && (!std::strcmp(argv[1], "AdkZhang") || !std::strcmp(argv[1], "PolakHe") ||
                      !std::strcmp(argv[1], "SQP")))
        return notAvailable(argv[0], argv[1]);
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
        bool ok = !std::strcmp(o, "-e1")   ? readDouble(interp, argv[i + 1], e1)
                  : !std::strcmp(o, "-e2") ? readDouble(interp, argv[i + 1], e2)
                  : !std::strcmp(o, "-scaleValue") ? readDouble(interp, argv[i + 1], scaleValue)
                                                   : readInt(interp, argv[i + 1], print);
        if (!ok) {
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
    if (argc >= 2 && !std::strcmp(argv[1], "Armijo"))
        return notAvailable(argv[0], argv[1]);
    errorStream << "ERROR: unrecognized type of StepSizeRule \n";
    return TCL_ERROR;
}

int rootFindingCommand(ClientData cd, Tcl_Interp *, int argc, const char **argv) {
    ReliabilityCommandSet &set = commandSet(cd);
    set.theRootFindingAlgorithm.reset();
    if (argc >= 2 && !std::strcmp(argv[1], "Secant"))
        return notAvailable(argv[0], argv[1]);
    errorStream << "ERROR: unrecognized type of root-finding algorithm \n";
    return TCL_ERROR;
}

int findCurvaturesCommand(ClientData, Tcl_Interp *, int argc, const char **argv) {
    if (argc >= 2 && (!std::strcmp(argv[1], "firstPrincipal") || !std::strcmp(argv[1], "bySearchAlgorithm")))
        return notAvailable(argv[0], argv[1]);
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
        errorStream << "Fatalerror \n" << "Analyzer must be defined before \n" << "AnalyzerGfunEvaluator \n";
        return TCL_ERROR;
    }
    if (std::strcmp(argv[1], "Tcl") != 0) {
        errorStream << "ERROR: unrecognized type of FunctionEvaluator \n";
        return TCL_ERROR;
    }
    ReliabilityDomain *rd = set.getReliabilityDomain();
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
    if (file && !std::ifstream(argv[3])) {
        errorStream << "ERROR: the analysis file " << argv[3] << " cannot be read\n";
        return TCL_ERROR;
    }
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
        if (argc > 5) {
            errorStream << "ERROR: Wrong number of arguments to FiniteDifferenceGradient. " << "\n";
            return TCL_ERROR;
        }
        // -pert and -check are accepted; each parameter gives its own perturbation size.
        for (int i = 2; i < argc; i++) {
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
            set.theGFunEvaluator.get(), set.getReliabilityDomain(), set.getStructuralDomain());
        return TCL_OK;
    }
    if (!std::strcmp(argv[1], "Implicit") || !std::strcmp(argv[1], "Tremvale"))
        return notAvailable(argv[0], argv[1]);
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
    const char *missing = !set.theGFunEvaluator         ? "theGFunEvaluator"
                          : !set.theGradientEvaluator   ? "theGradientEvaluator"
                          : !set.theStepSizeRule        ? "theStepSizeRule"
                          : !set.theSearchDirection     ? "theSearchDirection"
                                                        : nullptr;
    if (missing != nullptr) {
        errorStream << "Need " << missing << " before a FindDesignPointAlgorithm can be created" << "\n";
        return TCL_ERROR;
    }
    const char *notice = "Need theProbabilityTransformation before a FindDesignPointAlgorithm can be created";
    auto transformation = stepSearch ? set.defaultTransformation("Assume all RV's are independent", notice)
                                     : set.defaultTransformation(notice, "Assume all RV's are independent");
    if (!set.theReliabilityConvergenceCheck) {
        errorStream << "Need theReliabilityConvergenceCheck before a FindDesignPointAlgorithm can be created" << "\n";
        return TCL_ERROR;
    }
    int maxNumIter = 100, printCode = 0;
    std::string printFile = "initialized";
    static const char *const printOptions[] = {"-printAllPointsX", "-printAllPointsY", "-printDesignPointX",
                                               "-printDesignPointY", "-printCurrentPointX", "-printCurrentPointY"};
    for (int i = 2; i < argc; i += 2) {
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
            printFile = argv[i + 1];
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
    Tcl_Eval(interp, "inputCheck");
    Tcl_ResetResult(interp);
    if (argc != 2 && argc != 4) {
        errorStream << "ERROR: Wrong number of input parameter to FORM analysis" << "\n";
        return TCL_ERROR;
    }
    if (!set.theFindDesignPointAlgorithm) {
        errorStream << "Need theFindDesignPointAlgorithm before a FORMAnalysis can be created" << "\n";
        return TCL_ERROR;
    }
    auto transformation = set.defaultTransformation(
        "Need theProbabilityTransformation before a FORMAnalysis can be created", "Assume all RV's are independent");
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
    set.theFORMAnalysis =
        std::make_shared<FORMAnalysis>(set.getReliabilityDomain(), set.theFindDesignPointAlgorithm,
                                       set.theGFunEvaluator, transformation, set.getScriptHost(), argv[1], relSens);
    if (set.theFORMAnalysis->analyze() < 0) {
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
                                                         set.theGFunEvaluator, set.theGradientEvaluator, argv[1]);
    if (set.theFOSMAnalysis->analyze() < 0) {
        Tcl_SetResult(interp, const_cast<char *>("FOSM analysis failed"), TCL_STATIC);
        return TCL_ERROR;
    }
    return TCL_OK;
}

int runSORMAnalysisCommand(ClientData, Tcl_Interp *, int, const char **argv) {
    errorStream << "WARNING " << argv[0] << " - command not available yet in this build\n";
    return TCL_ERROR;
}

int runSystemAnalysisCommand(ClientData, Tcl_Interp *, int, const char **argv) {
    errorStream << "WARNING " << argv[0] << " - command not available yet in this build\n";
    return TCL_ERROR;
}

namespace {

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
        if (set.getReliabilityDomain()->getRandomVariablePtr(rvTag) == nullptr) {
            errorStream << "WARNING " << label << " RV with tag " << rvTag << " not found\n";
            return TCL_ERROR;
        }
    }
    FunctionEvaluator &fe = *set.theGFunEvaluator;
    double value = beta ? fe.getResponseVariable(label, lsfTag) : fe.getResponseVariable(label, lsfTag, rvTag);
    if (fe.failed()) {
        Tcl_SetResult(interp, const_cast<char *>("no FORM result for that limit-state function"), TCL_STATIC);
        return TCL_ERROR;
    }
    char buffer[512];
    std::snprintf(buffer, sizeof(buffer), "%35.20f", value);
    Tcl_SetResult(interp, buffer, TCL_VOLATILE);
    return TCL_OK;
}

}  // namespace

int betaFORMCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    return formResult(cd, interp, argc, argv, "betaFORM");
}
int gammaFORMCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    return formResult(cd, interp, argc, argv, "gammaFORM");
}
int alphaFORMCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    return formResult(cd, interp, argc, argv, "alphaFORM");
}
