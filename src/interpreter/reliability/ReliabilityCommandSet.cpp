/*
 * Gives an interpreter its reliability commands and owns the objects those commands share.
 * `reliability` builds one set, whose constructor registers each row of the command table with the
 * set itself as client data; the handlers here cast that pointer back to reach the reliability
 * domain or the generator. The handlers that define filters, modulating functions and spectra read
 * and check their words first, build the object, and give it up only once the domain has accepted
 * it. Template wrappers around the handlers refuse changes during an analysis and mark an analysis
 * as running. `wipeReliability` deletes the set, which removes the commands first and the
 * reliability domain last.
 */
#include "domain/pattern/DiscretizedRandomProcessSeries.h"
#include "interpreter/WithinRange.h"
#include "interpreter/KeywordTables.h"
#include "interpreter/SkippedWords.h"
#include "domain/pattern/NewDiscretizedRandomProcessSeries.h"
#include "domain/pattern/SimulatedRandomProcessSeries.h"
#include "interpreter/reliability/ReliabilityCommandSet.h"

#include <cstring>
#include <memory>
#include <vector>

#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "reliability/domain/ReliabilityDomain.h"
#include "reliability/numerics/CStdLibRandGenerator.h"
#include "reliability/process/ConstantModulatingFunction.h"
#include "reliability/process/GammaModulatingFunction.h"
#include "reliability/process/JonswapSpectrum.h"
#include "reliability/process/KooFilter.h"
#include "reliability/process/KooModulatingFunction.h"
#include "reliability/process/NarrowBandSpectrum.h"
#include "reliability/process/NewStandardLinearOscillatorAccelerationFilter.h"
#include "reliability/process/NewWhitenoiseFilter.h"
#include "reliability/process/PointsSpectrum.h"
#include "reliability/process/StandardLinearOscillatorAccelerationFilter.h"
#include "reliability/process/StandardLinearOscillatorDisplacementFilter.h"
#include "reliability/process/StandardLinearOscillatorVelocityFilter.h"
#include "reliability/process/TrapezoidalModulatingFunction.h"
#include "interpreter/ShellState.h"
#include "interpreter/reliability/ReliabilityCommands.h"
#include "interpreter/reliability/TclScriptHost.h"
#include "domain/Parameter.h"
#include "reliability/analysis/FORMAnalysis.h"
#include "reliability/analysis/ImportanceSamplingAnalysis.h"
#include "reliability/analysis/MonteCarloResponseAnalysis.h"
#include "reliability/analysis/OrthogonalPlaneSamplingAnalysis.h"
#include "reliability/analysis/OutCrossingAnalysis.h"
#include "reliability/analysis/FOSMAnalysis.h"
#include "reliability/analysis/FindCurvatures.h"
#include "reliability/analysis/SORMAnalysis.h"
#include "reliability/analysis/SystemAnalysis.h"
#include "reliability/analysis/PolakHeSearchDirectionAndMeritFunction.h"
#include "reliability/analysis/SQPsearchDirectionMeritFunctionAndHessian.h"
#include "reliability/analysis/FindDesignPointAlgorithm.h"
#include "reliability/analysis/FunctionEvaluator.h"
#include "reliability/analysis/GradientEvaluator.h"
#include "reliability/analysis/HessianApproximation.h"
#include "reliability/responsesurface/GFunVisualizationAnalysis.h"
#include "reliability/analysis/MeritFunctionCheck.h"
#include "reliability/analysis/ReliabilityConvergenceCheck.h"
#include "reliability/analysis/RootFinding.h"
#include "reliability/analysis/SearchDirection.h"
#include "reliability/analysis/StepSizeRule.h"
#include "reliability/domain/RVParameter.h"
#include "reliability/transformation/AllIndependentTransformation.h"
#include "interpreter/RunningCommand.h"

namespace {

// The one live set, or null before `reliability` and after `wipeReliability`. It is shared by the
// whole process, not kept per interpreter.
ReliabilityCommandSet *theReliabilityCommands = nullptr;

// Reads word i as a double; a missing or unreadable word gets the message of its name.
bool readDouble(Tcl_Interp *interp, int argc, const char **argv, int i, double &out,
                const char *message) {
    // The count is tested before argv[i] is touched, so callers may pass fixed positions without
    // counting words first. With `spectrum 1 jonswap 0 10` argc is 5: words 3 and 4 are read, and
    // position 5 fails with the alpha message.
    if (i >= argc || Tcl_GetDouble(interp, argv[i], &out) != TCL_OK) {
        // Tcl_GetDouble leaves its own text in the result; it is dropped because the message goes
        // to the error stream instead.
        Tcl_ResetResult(interp);
        errorStream << message;
        return false;
    }
    return true;
}

// Integer twin of readDouble, with the same bounds test and message rule. Tcl_GetInt takes whole
// numbers only, so a tag written as 2.5 is refused, not truncated.
bool readInt(Tcl_Interp *interp, int argc, const char **argv, int i, int &out, const char *message) {
    if (i >= argc || Tcl_GetInt(interp, argv[i], &out) != TCL_OK) {
        Tcl_ResetResult(interp);
        errorStream << message;
        return false;
    }
    return true;
}

}  // namespace

// filter tag type T zeta [delta] | filter tag whitenoise w
int filterCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    // The client data is the set that registered the command, so the cast holds only for commands
    // created with that pointer.
    ReliabilityDomain *rd = static_cast<ReliabilityCommandSet *>(cd)->getReliabilityDomain();
    if (argc < 3) {
        errorStream << "ERROR: Wrong number of arguments to filter command.\n";
        return TCL_ERROR;
    }
    const char *type = argv[2];
    int tag;
    double T, zeta;
    std::unique_ptr<Filter> f;
    // These five types take exactly a period and a damping word. "standard" and
    // "standardDisplacement" are two names for one filter: neither has a branch of its own below,
    // so both reach the displacement filter.
    bool twoParameter = !std::strcmp(type, "standard") || !std::strcmp(type, "standardDisplacement") ||
                        !std::strcmp(type, "Koo") || !std::strcmp(type, "standardVelocity") ||
                        !std::strcmp(type, "standardAcceleration");
    if (twoParameter || !std::strcmp(type, "NewStandardLinearOscillatorAcceleration")) {
        // The count includes the command name: `filter 3 Koo 0.5 0.05` has argc 5. Only the New
        // type may have a sixth word, and surplus words are an error here, not a warning.
        if ((twoParameter && argc != 5) || (!twoParameter && argc != 5 && argc != 6)) {
            errorStream << "ERROR: Wrong number of arguments to filter command.\n";
            return TCL_ERROR;
        }
        if (!readInt(interp, argc, argv, 1, tag, "ERROR: invalid input: tag \n") ||
            !readDouble(interp, argc, argv, 3, T, "ERROR: invalid input: freq_wn \n") ||
            !readDouble(interp, argc, argv, 4, zeta, "ERROR: invalid input: damping \n"))
            return TCL_ERROR;
        // The values are checked before any filter is constructed, so a refused pair leaves the
        // domain untouched.
        if (Filter::checkPeriodAndDamping(T, zeta) != 0)
            return TCL_ERROR;
        // The order of the tests matters: once Koo, velocity and acceleration are ruled out,
        // twoParameter can only mean the displacement filter, and the last branch only the New
        // type. A new two-parameter type needs its own test ahead of the twoParameter one.
        if (!std::strcmp(type, "Koo"))
            f.reset(new KooFilter(tag, T, zeta));
        else if (!std::strcmp(type, "standardVelocity"))
            f.reset(new StandardLinearOscillatorVelocityFilter(tag, T, zeta));
        else if (!std::strcmp(type, "standardAcceleration"))
            f.reset(new StandardLinearOscillatorAccelerationFilter(tag, T, zeta));
        else if (twoParameter)
            f.reset(new StandardLinearOscillatorDisplacementFilter(tag, T, zeta));
        else {
            // The pulse duration: an optional sixth word, else the damping word as written.
            double delta = zeta;
            // With five words delta keeps the value of zeta, so `0.5 0.05` gives 0.05; with `0.5
            // 0.05 1.2` it becomes 1.2. The argc test has to come first, or readDouble would
            // report the absent optional word as an error.
            if (argc == 6 && !readDouble(interp, argc, argv, 5, delta, "ERROR: invalid input: damping \n"))
                return TCL_ERROR;
            // Written as a negated comparison so that a NaN, for which every ordering test is
            // false, is refused together with zero and negative values.
            if (!(delta > 0.0)) {
                errorStream << "ERROR: invalid input: damping \n";
                return TCL_ERROR;
            }
            f.reset(new NewStandardLinearOscillatorAccelerationFilter(tag, T, zeta, delta));
        }
    } else if (!std::strcmp(type, "whitenoise")) {
        double w;
        // White noise has a single value word, so the value sits at position 3 and argc must be 4.
        if (argc != 4) {
            errorStream << "ERROR: Wrong number of arguments to filter command.\n";
            return TCL_ERROR;
        }
        if (!readInt(interp, argc, argv, 1, tag, "ERROR: invalid input: tag \n") ||
            !readDouble(interp, argc, argv, 3, w, "ERROR: invalid input: freq_wn \n"))
            return TCL_ERROR;
        if (w == 0.0) {
            errorStream << "ERROR: invalid input: freq_wn \n";
            return TCL_ERROR;
        }
        f.reset(new NewWhitenoiseFilter(tag, w));
    } else {
        errorStream << "ERROR:: Unknown type of filter. \n";
        return TCL_ERROR;
    }
    // Until the domain accepts the filter the unique_ptr owns it, so the error return deletes it.
    // The release below must stay after this test: earlier it would leak a refused filter, and
    // without it an accepted one would be deleted on return while the domain still holds it.
    if (!rd->addFilter(f.get())) {
        errorStream << "ERROR: failed to add filter to the domain\n" << "filter: " << tag << "\n";
        return TCL_ERROR;
    }
    f.release();
    return TCL_OK;
}

// modulatingFunction tag type filterTag values...
int modulatingFunctionCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    ReliabilityDomain *rd = static_cast<ReliabilityCommandSet *>(cd)->getReliabilityDomain();
    if (argc < 3) {
        errorStream << "ERROR:: Unknown type of modulating function. \n";
        return TCL_ERROR;
    }
    const char *type = argv[2];
    // Gamma is the one type with an exact word count, and it is tested before the tag is read. The
    // other types report a missing word by its name and let surplus words pass with a warning.
    if (!std::strcmp(type, "gamma") && argc != 7) {
        errorStream << "ERROR: Incorrect number of arguments to gamma modulating function\n";
        return TCL_ERROR;
    }
    // The type is settled before the tag and filter are read, so an unknown type is reported as
    // such even if the later words are bad too. The last else below relies on this: what reaches
    // it is either Koo or trapezoidal.
    bool known = !std::strcmp(type, "gamma") || !std::strcmp(type, "constant") ||
                 !std::strcmp(type, "trapezoidal") || !std::strcmp(type, "Koo");
    if (!known) {
        errorStream << "ERROR:: Unknown type of modulating function. \n";
        return TCL_ERROR;
    }
    int tag, filterTag;
    if (!readInt(interp, argc, argv, 1, tag, "ERROR: invalid input: tag \n") ||
        !readInt(interp, argc, argv, 3, filterTag, "ERROR: invalid input: filterTag \n"))
        return TCL_ERROR;
    // The filter has to be defined before the modulating function, which is constructed with this
    // pointer and not with the tag.
    Filter *f = rd->getFilterPtr(filterTag);
    if (f == nullptr) {
        errorStream << "ERROR: Could not find the filter with tag " << filterTag << "\n";
        return TCL_ERROR;
    }
    std::unique_ptr<ModulatingFunction> m;
    if (!std::strcmp(type, "gamma")) {
        double a, b, c;
        if (!readDouble(interp, argc, argv, 4, a, "ERROR: invalid input: a \n") ||
            !readDouble(interp, argc, argv, 5, b, "ERROR: invalid input: b \n") ||
            !readDouble(interp, argc, argv, 6, c, "ERROR: invalid input: c \n"))
            return TCL_ERROR;
        m.reset(new GammaModulatingFunction(tag, f, a, b, c));
    } else if (!std::strcmp(type, "constant")) {
        double amp;
        if (!readDouble(interp, argc, argv, 4, amp, "ERROR: invalid input: amplitude \n"))
            return TCL_ERROR;
        m.reset(new ConstantModulatingFunction(tag, f, amp));
    } else {
        // Koo and trapezoidal share the reading of their times. Koo takes two, from words 4 and 5;
        // trapezoidal takes four, from words 4 to 7, and then its amplitude from word 8.
        bool koo = !std::strcmp(type, "Koo");
        double t[4] = {0, 0, 0, 0}, amp = 0.0;
        static const char *const msg[4] = {"ERROR: invalid input to modulating function: t1 \n",
                                           "ERROR: invalid input to modulating function: t2 \n",
                                           "ERROR: invalid input to modulating function: t3 \n",
                                           "ERROR: invalid input to modulating function: t4 \n"};
        // The loop bound keeps Koo from asking for t3 and t4, which would fail as missing words.
        // Each time has its own message, so the user learns which one was bad.
        for (int i = 0; i < (koo ? 2 : 4); i++)
            if (!readDouble(interp, argc, argv, 4 + i, t[i], msg[i]))
                return TCL_ERROR;
        if (koo) {
            m.reset(new KooModulatingFunction(tag, f, t[0], t[1]));
        } else {
            if (!readDouble(interp, argc, argv, 8, amp,
                            "ERROR: invalid input to modulating function: amplitude \n"))
                return TCL_ERROR;
            m.reset(new TrapezoidalModulatingFunction(tag, f, t[0], t[1], t[2], t[3], amp));
        }
    }
    // Ownership passes as in filterCommand: a refused function is still held by the unique_ptr and
    // is deleted on return.
    if (!rd->addModulatingFunction(m.get())) {
        errorStream << "ERROR: failed to add modulating function to the domain\n"
                    << "modulating function: " << tag << "\n";
        return TCL_ERROR;
    }
    m.release();
    // Position of the first word that the chosen type did not read: 4 words before the values,
    // plus 3, 1, 2 or 5 values. For `modulatingFunction 1 constant 2 0.5 9` it is 5, which points
    // at the trailing 9.
    const int unread = !std::strcmp(type, "gamma") ? 7 : !std::strcmp(type, "constant") ? 5
                       : !std::strcmp(type, "Koo")   ? 6
                                                     : 9;
    // Done only after the function has been added, so a failed command reports its error alone,
    // and surplus words do not turn a success into a failure.
    SkippedWords::warnRest(SkippedWords::commandName(argv, 1) + " " + type, tag, argc, argv, unread);
    return TCL_OK;
}

// spectrum tag jonswap min max alpha wp gamma | narrowband min max amp | points f1 a1 ...
int spectrumCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    ReliabilityDomain *rd = static_cast<ReliabilityCommandSet *>(cd)->getReliabilityDomain();
    int tag;
    if (!readInt(interp, argc, argv, 1, tag, "ERROR: invalid input: tag \n"))
        return TCL_ERROR;
    // argv[2] is used only when it exists, because strcmp needs a real string. The tag was read
    // before this, so a bad tag is reported ahead of a missing type.
    const char *type = argc > 2 ? argv[2] : "";
    std::unique_ptr<Spectrum> s;
    if (!std::strcmp(type, "jonswap")) {
        double v[5];
        static const char *const msg[5] = {"ERROR: invalid input: minFreq \n", "ERROR: invalid input: maxFreq \n",
                                           "ERROR: invalid input: alpha \n", "ERROR: invalid input: wp \n",
                                           "ERROR: invalid input: gamma \n"};
        // The five values are words 3 to 7, and v and msg run in step with the constructor's
        // argument order. A change to one of the three orders must be made in all of them.
        for (int i = 0; i < 5; i++)
            if (!readDouble(interp, argc, argv, 3 + i, v[i], msg[i]))
                return TCL_ERROR;
        s.reset(new JonswapSpectrum(tag, v[0], v[1], v[2], v[3], v[4]));
    } else if (!std::strcmp(type, "narrowband")) {
        double lo, hi, amp;
        if (!readDouble(interp, argc, argv, 3, lo, "ERROR: invalid input: minFreq \n") ||
            !readDouble(interp, argc, argv, 4, hi, "ERROR: invalid input: maxFreq \n") ||
            !readDouble(interp, argc, argv, 5, amp, "ERROR: invalid input: amplitude \n"))
            return TCL_ERROR;
        s.reset(new NarrowBandSpectrum(tag, lo, hi, amp));
    } else if (!std::strcmp(type, "points")) {
        // What follows the command, tag and type must be whole frequency and amplitude pairs. With
        // `spectrum 1 points 0 1 5 2` argc is 7, so words is 4 and n is 2; no points at all, or an
        // odd number of words, is refused.
        int words = argc - 3;
        if (words <= 0 || words % 2 != 0) {
            errorStream << "ERROR: Inconsistent number of points given to spectrum " << tag << "\n";
            return TCL_ERROR;
        }
        int n = words / 2;
        Vector freq(n), amp(n);
        // Pair i starts at word 3 + 2i, so for two pairs the frequencies come from words 3 and 5
        // and the amplitudes from 4 and 6. Each number is parsed straight into its vector element
        // by reference.
        for (int i = 0; i < n; i++)
            if (!readDouble(interp, argc, argv, 3 + 2 * i, freq(i), "ERROR: invalid input: frequency \n") ||
                !readDouble(interp, argc, argv, 4 + 2 * i, amp(i), "ERROR: invalid input: amplitude \n"))
                return TCL_ERROR;
        // The points are checked as a whole once all are read, before a spectrum is constructed
        // from them.
        if (PointsSpectrum::checkPoints(freq, amp) != 0)
            return TCL_ERROR;
        s.reset(new PointsSpectrum(tag, freq, amp));
    } else {
        errorStream << "ERROR:: Unknown type of spectrum. \n";
        return TCL_ERROR;
    }
    // On refusal the unique_ptr deletes the spectrum; on success the release below leaves it to
    // the domain.
    if (!rd->addSpectrum(s.get())) {
        errorStream << "ERROR: failed to add spectrum to the domain\n" << "spectrum: " << tag << "\n";
        return TCL_ERROR;
    }
    s.release();
    // Jonswap ends at word 7 and narrowband at word 5, hence 8 and 6. The points type consumes all
    // its words, so argc means that nothing is left over.
    const int unread = !std::strcmp(type, "jonswap") ? 8 : !std::strcmp(type, "narrowband") ? 6 : argc;
    SkippedWords::warnRest(std::string("spectrum ") + type, tag, argc, argv, unread);
    return TCL_OK;
}

// randomNumberGenerator CStdLib: the old generator goes first, whatever follows.
int randomNumberGeneratorCommand(ClientData cd, Tcl_Interp *, int argc, const char **argv) {
    auto *set = static_cast<ReliabilityCommandSet *>(cd);
    // Clearing the generator before the type is tested means that an unrecognized type leaves the
    // set with no generator, not with the previous one.
    set->setRandomNumberGenerator(nullptr);
    if (argc < 2 || std::strcmp(argv[1], "CStdLib") != 0) {
        errorStream << "ERROR: unrecognized type of RandomNumberGenerator \n";
        return TCL_ERROR;
    }
    set->setRandomNumberGenerator(new CStdLibRandGenerator());
    SkippedWords::warnRest("randomNumberGenerator CStdLib", "", argc, argv, 2);
    return TCL_OK;
}

namespace {

// One row of the command table. The wrappers below take the handler as a template argument, not at
// run time, so a wrapped command is still a plain function pointer and fits the same field.
struct CommandEntry {
    const char *name;
    Tcl_CmdProc *proc;
};

// A command that adds to, changes or deletes what an analysis uses (the random variables and
// limit states, their correlations and start points, the random processes, the generator): refused
// while an analysis runs.
template <Tcl_CmdProc *Command>
int guarded(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    // The test comes before Command sees a single word, so a refused command changes nothing.
    // argv[0] puts the name the script used into the message, which refuseWhileRunning writes.
    if (static_cast<ReliabilityCommandSet *>(cd)->refuseWhileRunning(argv[0]))
        return TCL_ERROR;
    return Command(cd, interp, argc, argv);
}

// A command that runs an analysis: one started from the script of another is refused (it would
// delete the running one from its role, or drive the evaluator the running one is in the middle of
// using), and so is one started inside any other running command (it analyses the model that command
// holds); otherwise the command is marked as running until it returns. What its scripts may not do
// is the set's to refuse, so they pass through the running command.
template <Tcl_CmdProc *Command>
int runningCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    auto *set = static_cast<ReliabilityCommandSet *>(cd);
    // Both refusals come before anything is marked, so a refused start leaves the state of the
    // running analysis alone. The first refusal cuts the second test short, and only one of them
    // reports.
    if (set->refuseWhileRunning(argv[0]) || RunningCommand::refuse(argv[0]))
        return TCL_ERROR;
    RunningCommand::letScriptsThrough();
    // The mark must be a named local: its lifetime then covers the call to Command and ends on
    // return. An unnamed temporary would be gone before the analysis started.
    ReliabilityCommandSet::Running mark(*set, argv[0]);
    return Command(cd, interp, argc, argv);
}

// An analysis command: its results go to its report and to the error stream, and its Tcl result is
// empty, not whatever the last limit-state evaluation or model script left behind.
template <Tcl_CmdProc *Command>
int analysisCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    const int rc = runningCommand<Command>(cd, interp, argc, argv);
    // Only a success is cleared; after an error the result stays as the command left it, for the
    // caller to see. The reset comes after the whole run because the scripts it evaluates can set
    // the result up to the end.
    if (rc == TCL_OK)
        Tcl_ResetResult(interp);
    return rc;
}

// The commands in their registration order.
const CommandEntry commandTable[] = {
    {"randomVariable", guarded<withinRange<randomVariableCommand>>},
    {"correlate", guarded<correlateCommand>},
    {"correlateGroup", guarded<correlateGroupCommand>},
    {"correlationStructure", guarded<correlationStructureCommand>},
    {"cutset", guarded<cutsetCommand>},
    {"performanceFunction", guarded<performanceFunctionCommand>},
    {"gradPerformanceFunction", guarded<gradPerformanceFunctionCommand>},
    {"modulatingFunction", guarded<modulatingFunctionCommand>},
    {"filter", guarded<filterCommand>},
    {"spectrum", guarded<spectrumCommand>},
    {"findDesignPoint", findDesignPointCommand},
    {"startPoint", guarded<startPointCommand>},
    {"rootFinding", rootFindingCommand},
    {"functionEvaluator", functionEvaluatorCommand},
    {"gradientEvaluator", gradientEvaluatorCommand},
    {"stepSizeRule", stepSizeRuleCommand},
    {"searchDirection", searchDirectionCommand},
    {"hessianApproximation", hessianApproximationCommand},
    {"meritFunctionCheck", meritFunctionCheckCommand},
    {"reliabilityConvergenceCheck", reliabilityConvergenceCheckCommand},
    {"probabilityTransformation", probabilityTransformationCommand},
    {"findCurvatures", findCurvaturesCommand},
    {"randomNumberGenerator", guarded<randomNumberGeneratorCommand>},
    {"runFORMAnalysis", analysisCommand<runFORMAnalysisCommand>},
    {"runFOSMAnalysis", analysisCommand<runFOSMAnalysisCommand>},
    {"runGFunVizAnalysis", analysisCommand<runGFunVizAnalysisCommand>},
    {"runOutCrossingAnalysis", analysisCommand<runOutCrossingAnalysisCommand>},
    {"runSORMAnalysis", analysisCommand<runSORMAnalysisCommand>},
    {"runSystemAnalysis", analysisCommand<runSystemAnalysisCommand>},
    {"runImportanceSamplingAnalysis", analysisCommand<runImportanceSamplingAnalysisCommand>},
    {"printReliability", printReliabilityCommand},
    {"inputCheck", inputCheckCommand},
    {"getMean", getMeanCommand},
    {"getStdv", getStdvCommand},
    {"betaFORM", betaFORMCommand},
    {"gammaFORM", gammaFORMCommand},
    {"alphaFORM", alphaFORMCommand},
    {"getPDF", getPDFCommand},
    {"getCDF", getCDFCommand},
    {"getInverseCDF", getInverseCDFCommand},
    {"getRVTags", getRVTagsCommand},
    {"getLSFTags", getLSFTagsCommand},
    {"analyzer", analyzerCommand},
    {"initialstaticanalysis", initialStaticAnalysisCommand},
    {"initialpoint", initialPointCommand},
    {"crossingrateanalyzer", crossingRateAnalyzerCommand},
    {"foseries", foSeriesCommand},
    {"firstpassage", firstPassageCommand},
    {"randomvibrationsimulation", runningCommand<randomVibrationSimulationCommand>},
    {"randomvibrationanalysis", runningCommand<randomVibrationAnalysisCommand>},
    {"runMonteCarloResponseAnalysis", analysisCommand<runMonteCarloResponseAnalysisCommand>},
    {"updateParameterValue", updateParameterValueCommand},
    {"runOrthogonalPlaneSamplingAnalysis", analysisCommand<runOrthogonalPlaneSamplingAnalysisCommand>},
    {"computeHessian", analysisCommand<computeHessianCommand>},
    {"runMultiDimVisualPrinPlane", analysisCommand<runMultiDimVisualPrinPlaneCommand>},
    {"transformXtoU", transformXtoUCommand},
    {"transformUtoX", transformUtoXCommand},
    {"runDP_RSM_SimTimeInvariantAnalysis", analysisCommand<runDP_RSM_SimTimeInvariantAnalysisCommand>},
    {"runDP_RSM_SimTimeVariantAnalysis", analysisCommand<runDP_RSM_SimTimeVariantAnalysisCommand>},
};

// Adding or dropping a row stops the build until this number is changed too, so the set of names
// cannot change unnoticed.
static_assert(sizeof(commandTable) / sizeof(commandTable[0]) == 59, "the reliability command set has 59 names");

}  // namespace

// Reads only the static table, so it works whether or not a set exists, and it returns the names
// in registration order.
std::vector<std::string> reliabilityCommandNames() {
    std::vector<std::string> names;
    for (const CommandEntry &entry : commandTable)
        names.push_back(entry.name);
    return names;
}

// The commands are created in the body, after the reliability domain and script host exist, so no
// handler can be reached before them. Each command stores `this`, so the set must stay at one
// address for as long as its commands are registered.
ReliabilityCommandSet::ReliabilityCommandSet(Domain &structuralDomain, Tcl_Interp *theInterp)
    : interp(theInterp), commands(theInterp), theStructuralDomain(&structuralDomain),
      theReliabilityDomain(new ReliabilityDomain(&structuralDomain)),
      theScriptHost(new TclScriptHost(theInterp)) {
    for (const CommandEntry &entry : commandTable)
        commands.create(entry.name, entry.proc, this);
}

// The parameters that stand for random variables leave the model before the variables go.
void ReliabilityCommandSet::removeRandomVariableParameters() {
    // Works in two passes: tags are gathered first and parameters removed afterwards, so that
    // removals cannot disturb the walk by index.
    std::vector<int> tags;
    int n = theStructuralDomain->getNumParameters();
    for (int i = 0; i < n; i++) {
        Parameter *p = theStructuralDomain->getParameterFromIndex(i);
        // The cast picks out the parameters that stand for random variables; the model's other
        // parameters are left in place.
        if (p != nullptr && dynamic_cast<RVParameter *>(p) != nullptr)
            tags.push_back(p->getTag());
    }
    // removeParameter hands back the detached parameter, and deleting it here completes the
    // removal.
    for (int tag : tags)
        delete theStructuralDomain->removeParameter(tag);
}

// Tears down users before what they use. The commands go first, so no script can reach a handler
// whose client data is being destroyed. Analyses follow, then the algorithms and checks, then the
// evaluators and the transformation, and the reliability domain comes last. A new member belongs
// ahead of the objects it refers to.
ReliabilityCommandSet::~ReliabilityCommandSet() {
    commands.deleteAll();
    releaseRandomVibration();
    theFOSeriesSimulation.reset();
    theImportanceSamplingAnalysis.reset();
    theOrthogonalSamplingAnalysis.reset();
    theMonteCarloResponseAnalysis.reset();
    theOutCrossingAnalysis.reset();
    theGFunVisualizationAnalysis.reset();
    theSystemAnalysis.reset();
    theSORMAnalysis.reset();
    theFindCurvatures.reset();
    theFOSMAnalysis.reset();
    theFORMAnalysis.reset();
    theFindDesignPointAlgorithm.reset();
    theRootFindingAlgorithm.reset();
    theReliabilityConvergenceCheck.reset();
    theMeritFunctionCheck.reset();
    theHessianApproximation.reset();
    theSearchDirection.reset();
    thePolakHeSearchDirection.reset();
    theSQPSearchDirection.reset();
    theStepSizeRule.reset();
    theGradientEvaluator.reset();
    theGFunEvaluator.reset();
    theProbabilityTransformation.reset();
    // The structural domain outlives this set, so its random-variable parameters have to be taken
    // out here, while the reliability domain still exists.
    removeRandomVariableParameters();
    // Random-process series in the model stop reading the modulating functions that go now.
    NewDiscretizedRandomProcessSeries::forgetAllModulatingFunctions();
    DiscretizedRandomProcessSeries::forgetAllModulatingFunctions();
    // Simulated series are detached from the spectra for the same reason, and also before the
    // reliability domain is deleted.
    SimulatedRandomProcessSeries::forgetAllSpectra();
    // The generator and the domain are raw pointers owned by the set, so they need an explicit
    // delete. The generator may be null, which delete accepts.
    delete theRandomNumberGenerator;
    delete theReliabilityDomain;
}

// Returns the transformation already chosen, or makes and stores the independent one on first
// need. The notice therefore appears once, and later callers share the same object until the
// member is replaced or reset.
std::shared_ptr<ProbabilityTransformation> ReliabilityCommandSet::defaultTransformation() {
    if (!theProbabilityTransformation) {
        errorStream << "Assume all RV's are independent\n";
        theProbabilityTransformation = std::make_shared<AllIndependentTransformation>(theReliabilityDomain, 0);
    }
    return theProbabilityTransformation;
}

// Takes ownership of g and deletes the generator held before; null just clears it. g must not be
// the generator already held, since that one is deleted before the pointer is stored.
void ReliabilityCommandSet::setRandomNumberGenerator(RandomNumberGenerator *g) {
    delete theRandomNumberGenerator;
    theRandomNumberGenerator = g;
}

// Null when no set exists, so callers have to test the pointer before using it.
ReliabilityCommandSet *ReliabilityCommandSet::current() { return theReliabilityCommands; }

// True means the command must stop, and the warning has already been written. runningAnalysis
// gives the name of the analysis in progress, or null when there is none, so one value serves as
// both the test and the text.
bool ReliabilityCommandSet::refuseWhileRunning(const char *command) const {
    const char *analysis = runningAnalysis();
    if (analysis == nullptr)
        return false;
    errorStream << "WARNING " << command << " - refused while " << analysis
                << " runs: it would change or delete what the analysis uses\n";
    return true;
}

// Static form for callers that have no set at hand, such as wipeReliability. Without a set no
// reliability analysis can be running, so nothing is refused.
bool ReliabilityCommandSet::refusedWhileAnalysisRuns(const char *command) {
    return theReliabilityCommands != nullptr && theReliabilityCommands->refuseWhileRunning(command);
}

// reliability: creates the command set; a second one fails until wipeReliability.
int TclCommand_reliability(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    // The pointer is process-wide, so a set made in one interpreter also blocks a second one from
    // another interpreter.
    if (theReliabilityCommands != nullptr) {
        errorStream << "WARNING reliability - the reliability commands exist already (wipeReliability removes them)\n";
        return TCL_ERROR;
    }
    SkippedWords::warnRest("reliability", "", argc, argv, 1);
    theReliabilityCommands = new ReliabilityCommandSet(theDomain, interp);
    return TCL_OK;
}

// Refused during an analysis because that analysis is running on objects the set owns. Without a
// set it still succeeds, since deleting a null pointer does nothing.
int TclCommand_wipeReliability(ClientData, Tcl_Interp *, int argc, const char **argv) {
    if (ReliabilityCommandSet::refusedWhileAnalysisRuns("wipeReliability"))
        return TCL_ERROR;
    SkippedWords::warnRest("wipeReliability", "", argc, argv, 1);
    delete theReliabilityCommands;
    // Nulling the pointer is what lets `reliability` build a new set, and it keeps current() from
    // returning the deleted one.
    theReliabilityCommands = nullptr;
    return TCL_OK;
}
