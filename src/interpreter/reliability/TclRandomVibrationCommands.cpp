// The random-vibration commands: the response analyzer, the initial static analysis, the
// first-order series simulation, the crossing-rate and first-passage analyzers, the
// initial-point builder, and the analyses that run at once. Each command first clears its
// role, so a command that fails leaves it empty.

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "interpreter/NativeFileName.h"
#include "interpreter/ShellState.h"
#include "interpreter/reliability/OptionWords.h"
#include "interpreter/reliability/ReliabilityCommandSet.h"
#include "interpreter/reliability/ReliabilityCommands.h"
#include "interpreter/sensitivity/SensitivityShell.h"
#include "reliability/analysis/FunctionEvaluator.h"
#include "reliability/numerics/GeneralRandGenerator.h"
#include "reliability/randomvibration/AnalyzerGFunEvaluator.h"
#include "reliability/randomvibration/CrossingRateAnalyzer.h"
#include "reliability/randomvibration/RandomVibrationAnalysis.h"
#include "reliability/randomvibration/StatFirstPassageAnalyzer.h"
#include "reliability/randomvibration/ThresholdIncInitialPointBuilder.h"
#include "reliability/randomvibration/StatRandomVibrationSimulation.h"
#include "reliability/randomvibration/NonStatRandomVibrationSimulation.h"
#include "reliability/randomvibration/NonStatFirstPassageAnalyzer.h"
#include "reliability/randomvibration/DynamicAnalyzer.h"
#include "reliability/randomvibration/FOSeriesSimulation.h"
#include "reliability/randomvibration/SelectLoadInitialStaticAnalysis.h"
#include "reliability/randomvibration/StaticAnalyzer.h"

namespace {

// The cast has no check behind it, so each procedure here has to be registered with a
// ReliabilityCommandSet pointer as its client data.
ReliabilityCommandSet &commandSet(ClientData cd) { return *static_cast<ReliabilityCommandSet *>(cd); }

using OptionWords::readDouble;
using OptionWords::readInt;

// The words of a command from a start index, read option by option without reading past
// the end; a failed read writes its message.
class Words {
  public:
    // The start is 1 when options follow the command name directly, and 2 when the command reads
    // argv[1] itself, as a result file name or a leading option. The words belong to the caller,
    // so the object is for use within one command call.
    Words(Tcl_Interp *i, int c, const char **v, int start) : interp(i), argc(c), argv(v), pos(start) {}
    bool more() const { return pos < argc; }
    // Tests no bound of its own: a caller asks more() first, as the option loops do.
    const char *next() { return argv[pos++]; }
    // The value after the option just read: its message when it is missing or no number.
    bool number(double &out, const char *message) {
        // The bound is tested before argv[pos] is touched, and pos moves only after a good read.
        // With "-delta 0.02" as the last words, next() leaves pos on 0.02 and the read takes it to
        // argc, which ends the option loop. With -delta as the last word, pos already equals argc
        // and the message is written. A value such as -1 is read as a number, never as an option.
        if (pos >= argc || !readDouble(interp, argv[pos], out))
            return fail(message);
        pos++;
        return true;
    }
    bool integer(int &out, const char *message) {
        if (pos >= argc || !readInt(interp, argv[pos], out))
            return fail(message);
        pos++;
        return true;
    }
    // Takes the next word whatever it looks like, even one that starts with a dash. The result
    // points into argv and is no copy, so it must not be kept beyond the command.
    bool text(const char *&out, const char *message) {
        if (pos >= argc)
            return fail(message);
        out = argv[pos++];
        return true;
    }
    const char *peek() const { return pos < argc ? argv[pos] : nullptr; }

  private:
    // The messages come with and without a closing newline, so one is added only where it is
    // lacking. The false result lets a reader fail in one statement and lets callers join several
    // reads with &&, which stops at the first bad value and so writes one message.
    bool fail(const char *message) {
        errorStream << message;
        if (message[0] != '\0' && message[std::strlen(message) - 1] != '\n')
            errorStream << "\n";
        return false;
    }
    Tcl_Interp *interp;
    int argc;
    const char **argv;
    int pos;
};

// Ends each of its one or two texts with exactly one newline if they bring at most one, then gives
// TCL_ERROR, so a command can report and return in one statement. The text goes to errorStream;
// the interpreter's result is not set here.
int refuse(const char *first, const char *second = nullptr) {
    errorStream << first;
    if (first[std::strlen(first) - 1] != '\n')
        errorStream << "\n";
    if (second != nullptr) {
        errorStream << second;
        if (second[std::strlen(second) - 1] != '\n')
            errorStream << "\n";
    }
    return TCL_ERROR;
}

// A clock seed of at least 1, for the runs that are not given -seed.
int clockSeed() {
    // The remainder runs from 0 to 2147483645 for a clock that is not negative, and adding 1 gives
    // 1 to 2147483646, which fits a 32-bit int. A clock of 2147483646 gives remainder 0 and seed
    // 1. The clock counts whole seconds, so two calls within one second give the same seed.
    long t = static_cast<long>(std::time(nullptr)) % 2147483646L;
    return static_cast<int>(t) + 1;
}

}  // namespace

// analyzer -definedabove [-print] [-initialstatic] [-delta dt] [-step n]
int analyzerCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    ReliabilityCommandSet &set = commandSet(cd);
    // Drops only the set's share. An evaluator that makeAnalyzerGFunEvaluator built earlier still
    // holds the old analyzer and goes on with it until a new evaluator is made.
    set.theAnalyzer.reset();
    bool definedAbove = false, print = false, initialStatic = false;
    double delta = 0.0;
    int steps = 1;
    bool deltaGiven = false;
    Words w(interp, argc, argv, 1);
    while (w.more()) {
        const char *o = w.next();
        if (!std::strcmp(o, "-definedabove"))
            definedAbove = true;
        else if (!std::strcmp(o, "-print"))
            print = true;
        else if (!std::strcmp(o, "-initialstatic"))
            initialStatic = true;
        else if (!std::strcmp(o, "-delta")) {
            if (!w.number(delta, "ERROR: invalid input: -delta of Analyzer \n"))
                return TCL_ERROR;
            deltaGiven = true;
        } else if (!std::strcmp(o, "-step")) {
            if (!w.integer(steps, "ERROR: invalid input: -step of Analyzer \n"))
                return TCL_ERROR;
        } else
            return refuse("ERROR: Invalid argument to FreeVibration ");
    }
    // The initial static analysis is asked for only when the option names it, which is why
    // initialstaticanalysis has to come before analyzer in that case.
    if (initialStatic && !set.theInitialStaticAnalysis)
        return refuse("Need to define InitialShapeAnalysis \n", "before defining Analyzer with -initialstat\n");
    if (set.getReliabilityDomain() == nullptr)
        return refuse("Need ReliabilityDomain before an Analyzer can be created");
    if (set.getStructuralDomain() == nullptr)
        return refuse("Need StructuralDomain before an Analyzer can be created");
    // The analyzer works on an analysis the shell already has, and either kind will do; which one
    // is taken is settled below.
    if (theReliabilityTransientAnalysis == nullptr && theReliabilityStaticAnalysis == nullptr)
        return refuse("Need Analysis before an Analyzer can be created");
    if (!definedAbove)
        return refuse("ERROR: Invalid argument to Analyzer ", "-definedabove is required ");
    if (steps < 1)
        return refuse("ERROR: the number of steps of Analyzer must be at least 1\n");
    // The transient analysis wins when the shell has both kinds. Only then is a positive -delta
    // demanded: without the option delta stays 0 and the command is refused, while the same words
    // pass when there is just a static analysis.
    bool transient = theReliabilityTransientAnalysis != nullptr;
    if (transient && !(deltaGiven && delta > 0.0))
        return refuse("ERROR: Analyzer needs -delta > 0 under a transient analysis\n");
    // An empty pointer stands for no initial static analysis, also when the set has one but
    // -initialstatic was not given. The analyzer gets a share of its own, so a later
    // initialstaticanalysis command does not change it.
    std::shared_ptr<InitialStaticAnalysis> initial = initialStatic ? set.theInitialStaticAnalysis : nullptr;
    // Captures nothing and reads the shell's pointer at each call, so the analyzer sees the
    // sensitivity algorithm in force when it asks and not the one present at this command.
    Analyzer::SensitivitySource sensitivity = []() { return theSensitivityAlgorithm; };
    if (transient) {
        // The pointer is remembered only to be compared. Once the shell's pointer moves to another
        // analysis or to null, the source yields null, so the analyzer does not go on with an
        // analysis the shell has dropped or replaced. Handing over the bare pointer would lose
        // that test.
        ReliabilityDirectIntegrationAnalysis *built = theReliabilityTransientAnalysis;
        // The shell's analysis of the build, while it lasts.
        auto source = [built]() { return theReliabilityTransientAnalysis == built ? built : nullptr; };
        set.theAnalyzer = std::make_shared<DynamicAnalyzer>(set.getReliabilityDomain(), set.getStructuralDomain(),
                                                            initial, source, sensitivity, steps, delta,
                                                            std::vector<int>(), print);
    } else {
        // The same comparison against the shell's static pointer. Here delta may still be 0, since
        // the check above covers the transient case alone.
        ReliabilityStaticAnalysis *built = theReliabilityStaticAnalysis;
        auto source = [built]() { return theReliabilityStaticAnalysis == built ? built : nullptr; };
        set.theAnalyzer = std::make_shared<StaticAnalyzer>(set.getReliabilityDomain(), set.getStructuralDomain(),
                                                           initial, source, sensitivity, steps, delta,
                                                           std::vector<int>(), print);
    }
    return TCL_OK;
}

// initialstaticanalysis -selectLoad [-print] [-nstep n] [-loads tag ...]
int initialStaticAnalysisCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    ReliabilityCommandSet &set = commandSet(cd);
    set.theInitialStaticAnalysis.reset();
    // The kind has to be the first word, so the option loop below starts at index 2. The -file
    // word is known but refused with a message of its own.
    if (argc < 2 || std::strcmp(argv[1], "-selectLoad") != 0) {
        if (argc >= 2 && !std::strcmp(argv[1], "-file"))
            return refuse(" FATAL error \n -file option for InitialShapeBuilder ", " is not yete implemented \n");
        return refuse("ERROR: Invalid argument to Initial Static Analysis. ");
    }
    bool print = false;
    int nstep = 0;
    std::vector<int> tags;
    const int maxTags = 100;
    Domain *domain = set.getStructuralDomain();
    int i = 2;
    // The loop keeps its own index instead of using Words because -loads takes a list of open
    // length, whose end shows only by looking at the next word before taking it.
    while (i < argc) {
        const char *o = argv[i++];
        if (!std::strcmp(o, "-print")) {
            print = true;
        } else if (!std::strcmp(o, "-nstep")) {
            if (i >= argc || !readInt(interp, argv[i], nstep))
                return refuse("ERROR: Invalid input", " nstep for initial static analysis");
            i++;
        } else if (!std::strcmp(o, "-loads")) {
            // A second -loads replaces the list of the first one instead of adding to it.
            tags.clear();
            // The list ends at the first word that starts with a dash or at the end of the
            // command: "-loads 1 3 -print" reads tags 1 and 3 and leaves -print to the outer loop.
            // A negative tag therefore ends the list too, and is then refused as an unknown
            // option.
            while (i < argc && argv[i][0] != '-') {
                int tag;
                if (!readInt(interp, argv[i], tag)) {
                    errorStream << "Error invalid input for" << " LoadPattern ID for the initial static analysis"
                                << "\n";
                    return TCL_ERROR;
                }
                i++;
                // A tag without a load pattern in the model is passed over without a message. With
                // patterns 1 and 3 in the model, "-loads 1 2 3" keeps 1 and 3. The domain is
                // tested here because its own check comes only after the loop.
                if (domain != nullptr && domain->getLoadPattern(tag) != nullptr) {
                    // Tested before the tag is added, so the hundredth pattern is kept and the
                    // next one refused. Only tags found in the model count towards the limit, and
                    // a tag given twice counts twice.
                    if (static_cast<int>(tags.size()) == maxTags)
                        return refuse("ERROR: initialstaticanalysis takes at most 100 load patterns\n");
                    tags.push_back(tag);
                }
            }
        } else {
            errorStream << "ERROR: Invalid argument to Initial Static Analysis. " << o << "\n";
            return TCL_ERROR;
        }
    }
    if (domain == nullptr)
        return refuse("Need StructuralDomain before a InitialStaticAnalysis can be created");
    if (set.getReliabilityDomain() == nullptr)
        return refuse("Need ReliabilityDomain before a InitialStaticAnalysis can be created");
    if (nstep < 0)
        return refuse("ERROR: Invalid input", " nstep for initial static analysis");
    // Reached both when -loads was not given and when none of its tags is in the model, since
    // unknown tags were dropped above.
    if (tags.empty())
        return refuse("ERROR: initialstaticanalysis keeps no load pattern of the model: -loads names none\n");
    auto analysis = std::make_shared<SelectLoadInitialStaticAnalysis>(set.getReliabilityDomain(), domain, nstep, tags,
                                                                      print);
    // The constructor reports trouble through its status, so the object goes into the set only
    // after this test; on failure the role stays empty as cleared at the start.
    if (analysis->getStatus() < 0)
        return TCL_ERROR;
    set.theInitialStaticAnalysis = analysis;
    return TCL_OK;
}

// foseries -analysis type [-maxsim n] [-interval n] [-eps e] [-twoside] [-print] [-seed n]
int foSeriesCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    ReliabilityCommandSet &set = commandSet(cd);
    set.theFOSeriesSimulation.reset();
    // The type starts outside the accepted range 0 to 2, which makes -analysis mandatory: without
    // it the range check after the loop refuses the command. A seed of 0 means that none was
    // given, and cannot come from the option because -seed refuses values below 1.
    int maxsim = 10000, interval = 100, type = -1, seed = 0;
    double eps = 0.05;
    bool twoSide = false, print = false;
    Words w(interp, argc, argv, 1);
    while (w.more()) {
        const char *o = w.next();
        if (!std::strcmp(o, "-maxsim")) {
            if (!w.integer(maxsim, "ERROR: invalid input maxsim to FOSeriesSimulation \n"))
                return TCL_ERROR;
        } else if (!std::strcmp(o, "-interval")) {
            if (!w.integer(interval, "ERROR: invalid input interval to FOSeriesSimulation \n"))
                return TCL_ERROR;
        } else if (!std::strcmp(o, "-analysis")) {
            if (!w.integer(type, "ERROR: invalid input analysis to FOSeriesSimulation \n"))
                return TCL_ERROR;
        } else if (!std::strcmp(o, "-eps")) {
            if (!w.number(eps, "ERROR: invalid input eps to FOSeriesSimulation \n"))
                return TCL_ERROR;
        } else if (!std::strcmp(o, "-seed")) {
            if (!w.integer(seed, "ERROR: invalid input seed to FOSeriesSimulation \n"))
                return TCL_ERROR;
            if (seed < 1)
                return refuse("ERROR: invalid input seed to FOSeriesSimulation \n");
        } else if (!std::strcmp(o, "-twoside")) {
            twoSide = true;
        } else if (!std::strcmp(o, "-print")) {
            print = true;
        } else {
            return refuse("ERROR: Invalid input to theOutCrossingAnalysis.");
        }
    }
    if (type < 0 || type > 2)
        return refuse("ERROR: analysisType must be either of 0, 1, or 2");
    // The negated comparison also refuses a NaN, for which eps <= 0.0 would be false.
    if (maxsim < 1 || interval < 1 || !(eps > 0.0))
        return refuse("ERROR: -maxsim, -interval and -eps of FOSeriesSimulation must be positive\n");
    // Each simulation gets a generator of its own, apart from the one the command set holds, and
    // takes over its ownership through the move. With -seed 7 the generator starts from 7; without
    // the option it starts from the clock, so runs differ from one second to another.
    std::unique_ptr<RandomNumberGenerator> generator(new GeneralRandGenerator(1, seed > 0 ? seed : clockSeed()));
    set.theFOSeriesSimulation =
        std::make_shared<FOSeriesSimulation>(maxsim, interval, eps, twoSide, type, print, std::move(generator));
    return TCL_OK;
}

// The AnalyzerGFunEvaluator of `functionEvaluator Analyzer`, or null after the message.
std::shared_ptr<FunctionEvaluator> makeAnalyzerGFunEvaluator(ReliabilityCommandSet &set) {
    // The evaluator is built on the analyzer the set holds at this moment, so analyzer has to come
    // before functionEvaluator, and a new analyzer calls for a new evaluator. The null result
    // tells the caller that the message has already been written.
    if (!set.theAnalyzer) {
        errorStream << "Fatalerror \n" << "Analyzer must be defined before \n" << "AnalyzerGfunEvaluator \n";
        return nullptr;
    }
    if (set.getReliabilityDomain() == nullptr) {
        errorStream << "Fatalerror \n" << "theReliabilityDomain must be defined before \n" << "AnalyzerGfunEvaluator \n";
        return nullptr;
    }
    return std::make_shared<AnalyzerGFunEvaluator>(set.getScriptHost(), set.getReliabilityDomain(),
                                                   set.getStructuralDomain(), set.theAnalyzer);
}

// Goes from the users to what they use: first the analyses and their helpers, then the evaluator,
// then the analyzer and the initial static analysis it may hold. Each reset gives up the set's
// share only, so an object held elsewhere lives on until that holder lets go.
void ReliabilityCommandSet::releaseRandomVibration() {
    theRandomVibrationAnalysis.reset();
    theRandomVibrationSimulation.reset();
    theFirstPassageAnalyzer.reset();
    theCrossingRateAnalyzer.reset();
    theInitialPointBuilder.reset();
    // Only an evaluator that runs the analyzer is dropped, and the gradient evaluator goes along
    // with it. Any other kind of evaluator stays with its gradient evaluator. The cast gives null
    // for an empty role, so no separate test is needed.
    if (dynamic_cast<AnalyzerGFunEvaluator *>(theGFunEvaluator.get()) != nullptr) {
        theGradientEvaluator.reset();
        theGFunEvaluator.reset();
    }
    theAnalyzer.reset();
    // The first-order series simulation is not released here: foSeriesCommand builds it from plain
    // numbers and its own generator, with nothing borrowed from the model.
    theInitialStaticAnalysis.reset();
}

// crossingrateanalyzer [-littledt dt] [-koo] [-twosearches] [-print]
int crossingRateAnalyzerCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    ReliabilityCommandSet &set = commandSet(cd);
    set.theCrossingRateAnalyzer.reset();
    // Type 2 is what -koo selects, so the option restates the default; -twosearches selects type
    // 1. When both are given, the later one holds.
    int type = 2;
    double littleDt = 0.1;
    bool print = false;
    Words w(interp, argc, argv, 1);
    while (w.more()) {
        const char *o = w.next();
        if (!std::strcmp(o, "-littledt")) {
            if (!w.number(littleDt, "ERROR: invalid input littleDt to theOutCrossingAnalysis \n"))
                return TCL_ERROR;
            if (!(littleDt > 0.0))
                return refuse("ERROR: invalid input littleDt to theOutCrossingAnalysis \n");
        } else if (!std::strcmp(o, "-koo")) {
            type = 2;
        } else if (!std::strcmp(o, "-twosearches")) {
            type = 1;
        } else if (!std::strcmp(o, "-print")) {
            print = true;
        } else {
            return refuse("ERROR: Invalid input to theOutCrossingAnalysis.");
        }
    }
    // Only type 1 is refused for lack of the search pieces. For type 2 the roles are passed on as
    // they stand, empty or not, so that the command can come before the search tools are defined.
    if (type == 1) {
        if (set.getReliabilityDomain() == nullptr)
            return refuse("Need ReliabilityDomain before a CrossingRateAnalyzer can be created");
        if (!set.theFindDesignPointAlgorithm)
            return refuse("Need FindDesignPointAlgorithm before a CrossingRateAnalyzer can be created");
        if (!set.theGFunEvaluator)
            return refuse("Need theGFunEvaluator before an CrossingRateAnalyzer can be created");
        if (!set.theGradientEvaluator)
            return refuse("Need theGradientEvaluator before an CrossingRateAnalyzer can be created");
    }
    auto analyzer = std::make_shared<CrossingRateAnalyzer>(set.getReliabilityDomain(), set.theFindDesignPointAlgorithm,
                                                           set.theGFunEvaluator, set.theGradientEvaluator, type,
                                                           littleDt, print);
    // The local pointer holds the new analyzer until its status is known; a failed one is freed on
    // return and never reaches the set.
    if (analyzer->getStatus() < 0)
        return refuse("ERROR: could not create theCrossingRateAnalyzer\n");
    set.theCrossingRateAnalyzer = analyzer;
    return TCL_OK;
}

namespace {

// The first checks of the two run commands, in order; the default transformation after its
// notices.
bool randomVibrationPrerequisites(ReliabilityCommandSet &set) {
    // The result of refuse is dropped on purpose: this helper answers with a bool, and the command
    // turns false into TCL_ERROR.
    if (set.getReliabilityDomain() == nullptr) {
        refuse("Need ReliabilityDomain before an RandomVibrationAnalysis can be created");
        return false;
    }
    if (set.getStructuralDomain() == nullptr) {
        refuse("Need StructuralDomain before an RandomVibrationAnalysis can be created");
        return false;
    }
    if (!set.theGFunEvaluator) {
        refuse("Need theGFunEvaluator before an OutCrossingAnalysis can be created");
        return false;
    }
    // Called for what it leaves in the set: randomVibrationSimulationCommand later passes on
    // theProbabilityTransformation, which may have been empty until here. It comes after the
    // checks, so a refused set gets no notice, but before the command's own words are read, so the
    // notice can appear even when an option is refused afterwards.
    set.defaultTransformation();
    return true;
}

// A report name within its field; a binary name within its own.
bool namesFit(const char *name, const char *binary) {
    // The limits count characters without the closing null: a report name of 255 passes and one of
    // 256 is refused, and for the binary name the border lies between 99 and 100. A null binary
    // means the option was not given and passes.
    if (std::strlen(name) > 255) {
        refuse("ERROR: the file name is longer than 255 characters\n");
        return false;
    }
    if (binary != nullptr && std::strlen(binary) > 99) {
        refuse("ERROR: the binary file name is longer than 99 characters\n");
        return false;
    }
    return true;
}

// The run window and the fragility levels both run commands take.
struct RunWindow {
    // These values hold for each option that is not given. Both run commands start from them, so a
    // change here shifts the defaults of both.
    double startTime = 1.0, endTime = 20.0, interval = 1.0, fragMin = 1.0, fragInc = 0.0;
    int nFrag = 1;
};

// Reads the values of the window or fragility option o into win: 1 when o is one of them and its
// values were read, 0 when it is none of them, -1 after the message of a missing or bad value.
int readWindowOption(Words &w, const char *o, RunWindow &win) {
    // Set in every branch but the last, which returns before it is read. The fragility option
    // takes three values in the order minimum, increment, count: "-fragility 1.0 0.5 3" sets
    // fragMin to 1.0, fragInc to 0.5 and nFrag to 3. If the second is bad, the first has already
    // been stored, which does no harm since the caller gives up on -1.
    bool ok;
    if (!std::strcmp(o, "-starttime"))
        ok = w.number(win.startTime, "ERROR: invalid input stepsToStart to theOutCrossingAnalysis \n");
    else if (!std::strcmp(o, "-endtime"))
        ok = w.number(win.endTime, "ERROR: invalid input stepsToEnd to theOutCrossingAnalysis \n");
    else if (!std::strcmp(o, "-interval"))
        ok = w.number(win.interval, "ERROR: invalid input sampleFreq to theOutCrossingAnalysis \n");
    else if (!std::strcmp(o, "-fragility"))
        ok = w.number(win.fragMin, "ERROR: invalid input fragility to theOutCrossingAnalysis \n") &&
             w.number(win.fragInc, "ERROR: invalid input fragility to theOutCrossingAnalysis \n") &&
             w.integer(win.nFrag, "ERROR: invalid input fragility to theOutCrossingAnalysis \n");
    else
        return 0;
    return ok ? 1 : -1;
}

}  // namespace

// randomvibrationanalysis fileName [options]
int randomVibrationAnalysisCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    ReliabilityCommandSet &set = commandSet(cd);
    set.theRandomVibrationAnalysis.reset();
    // Runs before the argument count is looked at, so a missing piece is reported ahead of a
    // missing file name.
    if (!randomVibrationPrerequisites(set))
        return TCL_ERROR;
    if (argc < 2)
        return refuse("ERROR: randomvibrationanalysis needs the name of its result file\n");
    const char *fileName = argv[1];
    const char *binary = nullptr;
    RunWindow win;
    double startAnalysis = 12.0;
    int designPoint = 1, initialPointFlag = 1, firstPassageFlag = 1;
    bool print = false;
    // Starts at 2 because argv[1] is the result file, so the name must come before the options.
    Words w(interp, argc, argv, 2);
    while (w.more()) {
        const char *o = w.next();
        bool ok = true;
        // The shared options are tried first. A 0 hands the word on to the chain below; 1 and -1
        // both mean that it was recognised, and differ only in whether its values were good.
        // Testing for a true result alone would send a bad -starttime on and report it a second
        // time as an unknown option.
        const int windowWord = readWindowOption(w, o, win);
        if (windowWord != 0)
            ok = windowWord > 0;
        else if (!std::strcmp(o, "-startanalysis"))
            ok = w.number(startAnalysis, "ERROR: invalid input startanalysis to theOutCrossingAnalysis \n");
        else if (!std::strcmp(o, "-designpoint"))
            ok = w.integer(designPoint, "ERROR: invalid input designpoint to theOutCrossingAnalysis \n");
        else if (!std::strcmp(o, "-initialpoint"))
            ok = w.integer(initialPointFlag, "ERROR: invalid input initialpoint to theOutCrossingAnalysis \n");
        else if (!std::strcmp(o, "-firstpassage"))
            ok = w.integer(firstPassageFlag, "ERROR: invalid input firstpassage to theOutCrossingAnalysis \n");
        else if (!std::strcmp(o, "-stationary"))
            ;
        else if (!std::strcmp(o, "-print"))
            print = true;
        else if (!std::strcmp(o, "-binary"))
            ok = w.text(binary, "ERROR: invalid input binary to theOutCrossingAnalysis \n");
        else if (!std::strcmp(o, "-mirrorimage"))
            return refuse("Invalid Input for randomvibrationanalysis\n", "-mirrorimage can not be selected \n");
        else
            return refuse("ERROR: Invalid input to theOutCrossingAnalysis.");
        // A failed read has written its message by now, so only the error code is left to return.
        if (!ok)
            return TCL_ERROR;
    }
    // Checked after the loop because -binary may stand anywhere among the options.
    if (!namesFit(fileName, binary))
        return TCL_ERROR;
    if (!(win.interval > 0.0) || win.nFrag < 1)
        return refuse("ERROR: randomvibrationanalysis needs -interval > 0 and at least one fragility level\n");
    // The needs grow with the size of designPoint. With 0 neither search piece is asked for; 1 or
    // -1 asks for the design-point algorithm and the gradient evaluator; 2 and above, or -2 and
    // below, asks for the crossing-rate analyzer as well, in the test further down.
    if (designPoint != 0) {
        if (!set.theFindDesignPointAlgorithm)
            return refuse("Need theFindDesignPointAlgorithm before an OutCrossingAnalysis can be created");
        if (!set.theGradientEvaluator)
            return refuse("Need theGradientEvaluator before an OutCrossingAnalysis can be created");
    }
    // A notice and not a refusal: the command goes on and passes the empty builder to the
    // analysis. The other missing pieces tested around it do stop the command.
    if (initialPointFlag != 0 && !set.theInitialPointBuilder)
        errorStream << "InitialPointBuilder is not specified before randomvibration \n"
                    << "the searches start at the origin\n";
    if (std::abs(designPoint) >= 2 && !set.theCrossingRateAnalyzer)
        return refuse("Need CrossingRateAnalyzer before a RANDOMVIBRATION can be created");
    // The flag starts at 1, so a script without firstpassage has to give "-firstpassage 0" to get
    // past this test.
    if (firstPassageFlag != 0 && !set.theFirstPassageAnalyzer)
        return refuse("Need FirstPassageAnalyzer before a RANDOMVIBRATION can be created");
    auto analysis = std::make_shared<RandomVibrationAnalysis>(
        set.getReliabilityDomain(), set.theFindDesignPointAlgorithm, set.getStructuralDomain(),
        set.theInitialPointBuilder, set.theCrossingRateAnalyzer, set.theFirstPassageAnalyzer, set.theGFunEvaluator,
        set.theGradientEvaluator, set.theReliabilityConvergenceCheck, win.startTime, win.endTime, win.interval,
        startAnalysis, win.fragMin, win.fragInc, win.nFrag, designPoint, true, false, initialPointFlag != 0,
        firstPassageFlag != 0, nativeFileName(fileName), nativeFileName(binary), set.getScriptHost(), print);
    if (analysis->getStatus() < 0)
        return refuse("ERROR: could not create theRandomVibrationAnalysis\n");
    // The set gets its share before the run, so the role stays filled even when analyze() fails.
    // The local pointer matters during the run: if a script called by it clears the role, the
    // object still lives until this command returns.
    set.theRandomVibrationAnalysis = analysis;
    if (analysis->analyze() < 0) {
        // TCL_STATIC tells Tcl to keep the pointer without copying or freeing it, which suits a
        // string literal; the cast is there because the parameter is not const.
        Tcl_SetResult(interp, const_cast<char *>("randomvibrationanalysis failed"), TCL_STATIC);
        return TCL_ERROR;
    }
    // the results are in the files; the limit-state evaluations leave their last value behind
    Tcl_ResetResult(interp);
    return TCL_OK;
}

// firstpassage -stationary|-nonstationary [-analysis n] [-interpolation n] [-twoside n] [-print]
int firstPassageCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    ReliabilityCommandSet &set = commandSet(cd);
    set.theFirstPassageAnalyzer.reset();
    // The kind starts at 0, which neither option sets, so the check after the loop can tell that
    // it was left out. When both -stationary and -nonstationary are given, the later one holds.
    int kind = 0, type = 1, interpolation = 1, twoSide = 1;
    bool print = false;
    Words w(interp, argc, argv, 1);
    while (w.more()) {
        const char *o = w.next();
        bool ok = true;
        if (!std::strcmp(o, "-stationary"))
            kind = 1;
        else if (!std::strcmp(o, "-nonstationary"))
            kind = 2;
        else if (!std::strcmp(o, "-analysis"))
            ok = w.integer(type, "ERROR: invalid input analysis to theOutCrossingAnalysis \n");
        else if (!std::strcmp(o, "-interpolation"))
            ok = w.integer(interpolation, "ERROR: invalid input interpolation to theOutCrossingAnalysis \n");
        else if (!std::strcmp(o, "-twoside"))
            ok = w.integer(twoSide, "ERROR: invalid input twoside to theOutCrossingAnalysis \n");
        else if (!std::strcmp(o, "-print"))
            print = true;
        else
            return refuse("ERROR: Invalid input to theFirstPassageAnalyzer");
        if (!ok)
            return TCL_ERROR;
    }
    if (kind == 0)
        return refuse("ERROR: Need to specify stationary/nonstationary", "for FirstPassageAnalyzer");
    if (set.getReliabilityDomain() == nullptr)
        return refuse("Need theReliabilityDomain before an FirstPassageAnalyzer can be created");
    // These roles are read now and shared with the analyzer. The search algorithm and the
    // evaluator must therefore be defined earlier in the script, and replacing one later leaves
    // this analyzer with the old one.
    if (!set.theFindDesignPointAlgorithm)
        return refuse("Need theFindDesignPointAlgorithm before an FirstPassageAnalyzer can be created");
    if (!set.theGFunEvaluator)
        return refuse("Need theGFunEvaluator before an FirstPassageAnalyzer can be created");
    // The two kinds take different arguments: the stationary one gets a seed from the clock, the
    // other gets the interpolation choice instead. An -interpolation given with -stationary is
    // read and checked as an integer but has no further effect.
    if (kind == 1)
        set.theFirstPassageAnalyzer = std::make_shared<StatFirstPassageAnalyzer>(
            set.getReliabilityDomain(), set.theFindDesignPointAlgorithm, set.theGFunEvaluator,
            set.theFOSeriesSimulation, type, twoSide != 0, print, clockSeed());
    else
        set.theFirstPassageAnalyzer = std::make_shared<NonStatFirstPassageAnalyzer>(
            set.getReliabilityDomain(), set.theFindDesignPointAlgorithm, set.theGFunEvaluator,
            set.theFOSeriesSimulation, type, interpolation, twoSide != 0, print);
    return TCL_OK;
}

// randomvibrationsimulation fileName -stationary|-nonstationary [options]
int randomVibrationSimulationCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    ReliabilityCommandSet &set = commandSet(cd);
    set.theRandomVibrationSimulation.reset();
    if (!randomVibrationPrerequisites(set))
        return TCL_ERROR;
    if (argc < 2)
        return refuse("ERROR: randomvibrationsimulation needs the name of its result file\n");
    const char *fileName = argv[1];
    const char *binary = nullptr;
    RunWindow win;
    // The sample values are set together by -sample, amplitude first and time second, and go to
    // the stationary simulation alone, as does stationaryTime.
    double eps = 0.05, stationaryTime = 0.0, sampleAmp = 0.0, sampleTime = 0.0;
    // For seed and kind, 0 means not given: -seed accepts nothing below 1, and the two kind
    // options set 1 and 2. The instantaneous and firstpassage values also start at 0, and at least
    // one has to be changed by its option.
    int maxSim = 100000, simInterval = 200, instantaneous = 0, firstpassage = 0, seed = 0, kind = 0;
    bool print = false, twoSide = false, system = false;
    Words w(interp, argc, argv, 2);
    while (w.more()) {
        const char *o = w.next();
        bool ok = true;
        const int windowWord = readWindowOption(w, o, win);
        if (windowWord != 0)
            ok = windowWord > 0;
        else if (!std::strcmp(o, "-maxsim"))
            ok = w.integer(maxSim, "ERROR: invalid input maxsim to theOutCrossingAnalysis \n");
        else if (!std::strcmp(o, "-intervalsim"))
            ok = w.integer(simInterval, "ERROR: invalid input intervalsim to theOutCrossingAnalysis \n");
        else if (!std::strcmp(o, "-instantaneous"))
            ok = w.integer(instantaneous, "ERROR: invalid input instantaneous to theOutCrossingAnalysis \n");
        else if (!std::strcmp(o, "-firstpassage"))
            ok = w.integer(firstpassage, "ERROR: invalid input firstpassage to theOutCrossingAnalysis \n");
        else if (!std::strcmp(o, "-eps"))
            ok = w.number(eps, "ERROR: invalid input eps to theOutCrossingAnalysis \n");
        else if (!std::strcmp(o, "-stationarytime"))
            ok = w.number(stationaryTime, "ERROR: invalid input stationarytime to theOutCrossingAnalysis \n");
        else if (!std::strcmp(o, "-sample"))
            ok = w.number(sampleAmp, "ERROR: invalid input samplAmp theOutCrossingAnalysis \n") &&
                 w.number(sampleTime, "ERROR: invalid input samplAmp theOutCrossingAnalysis \n");
        else if (!std::strcmp(o, "-seed")) {
            // The range is looked at only after a good read; otherwise a word that is no number
            // would leave seed at its old value and the message could be written twice.
            ok = w.integer(seed, "ERROR: invalid input seed to theOutCrossingAnalysis \n");
            if (ok && seed < 1)
                return refuse("ERROR: invalid input seed to theOutCrossingAnalysis \n");
        } else if (!std::strcmp(o, "-print"))
            print = true;
        else if (!std::strcmp(o, "-twoside"))
            twoSide = true;
        else if (!std::strcmp(o, "-system"))
            system = true;
        else if (!std::strcmp(o, "-stationary"))
            kind = 1;
        else if (!std::strcmp(o, "-nonstationary"))
            kind = 2;
        else if (!std::strcmp(o, "-binary"))
            ok = w.text(binary, "ERROR: invalid input binary to theOutCrossingAnalysis \n");
        else
            return refuse("ERROR: Invalid input to theOutCrossingAnalysis.");
        if (!ok)
            return TCL_ERROR;
    }
    if (kind == 0)
        return refuse("ERROR: Need to specify stationary", "for RandomVibrationSimulation");
    // Any value other than 0 counts as a request, so "-firstpassage 1" alone is enough, while
    // "-instantaneous 0" alone is refused like a command without either option.
    if (instantaneous == 0 && firstpassage == 0)
        return refuse("ERROR: Need to specify either instantaneous or firstpassage", "for RandomVibrationSimulation");
    if (kind == 1 && stationaryTime < 0.0)
        return refuse("ERROR: Need to specify stationaryTime", "for RandomVibrationSimulator");
    if (!namesFit(fileName, binary))
        return TCL_ERROR;
    // Here -maxsim may be 0, unlike in foseries, where it must be at least 1. The comparisons for
    // interval and eps are negated so that a NaN is refused as well.
    if (!(win.interval > 0.0) || win.nFrag < 1 || maxSim < 0 || simInterval < 1 || !(eps > 0.0))
        return refuse("ERROR: randomvibrationsimulation needs -interval > 0, a fragility level, -maxsim >= 0, "
                      "-intervalsim >= 1 and -eps > 0\n");
    // The table shows the values in force, defaults included, and is written only after all words
    // have passed their checks. It goes to errorStream, not to the result file, and comes before
    // the object is built, so it appears even if the construction fails.
    errorStream << "=========================================\n" << "\n" << "     RandomVibrationSimulation  \n" << "\n"
                << "=========================================\n" << "\n" << " StartTime.........................."
                << win.startTime << "\n" << " EndTime............................" << win.endTime << "\n"
                << " Interval..........................." << win.interval << "\n" << "\n"
                << " FragMin............................" << win.fragMin << "\n"
                << " FragInt............................" << win.fragInc << "\n"
                << " nFrag.............................." << win.nFrag << "\n" << "\n"
                << " instantaneous......................" << instantaneous << "\n"
                << " firstpassage......................." << firstpassage << "\n" << "\n"
                << " stationary........................." << "\n" << " stationaryTime....................."
                << stationaryTime << "\n" << "\n" << " maxSim............................." << maxSim << "\n"
                << " siminterval........................" << simInterval << "\n"
                << " eps................................" << eps << "\n";
    // A given seed repeats the same choice from run to run, for example 5 for "-seed 5"; without
    // one the clock decides. Both kinds of simulation receive it.
    int useSeed = seed > 0 ? seed : clockSeed();
    // Declared by the base class so that the status test, the storing and the run below are
    // written once for both kinds. The branch picks the class and its argument list.
    std::shared_ptr<RandomVibrationSimulation> simulation;
    if (kind == 1)
        simulation = std::make_shared<StatRandomVibrationSimulation>(
            set.getReliabilityDomain(), set.getStructuralDomain(), set.theGFunEvaluator,
            set.theProbabilityTransformation, win.startTime, win.endTime, win.interval, win.fragMin, win.fragInc,
            win.nFrag, stationaryTime, twoSide, system, maxSim, simInterval, eps, instantaneous, firstpassage,
            nativeFileName(fileName), nativeFileName(binary), set.getScriptHost(), print, sampleAmp, sampleTime,
            useSeed);
    else
        simulation = std::make_shared<NonStatRandomVibrationSimulation>(
            set.getReliabilityDomain(), set.getStructuralDomain(), set.theGFunEvaluator,
            set.theProbabilityTransformation, win.startTime, win.endTime, win.interval, win.fragMin, win.fragInc,
            win.nFrag, twoSide, system, maxSim, simInterval, eps, instantaneous, firstpassage,
            nativeFileName(fileName), nativeFileName(binary), set.getScriptHost(), print, useSeed);
    if (simulation->getStatus() < 0)
        return refuse("ERROR: could not create theRandomVibrationSimulation\n");
    // Stored before the run and held by the local pointer as well, so the simulation outlives a
    // reset of the role from a script it calls. A failed run leaves it in the set; a failed status
    // above does not.
    set.theRandomVibrationSimulation = simulation;
    if (simulation->analyze() < 0) {
        Tcl_SetResult(interp, const_cast<char *>("randomvibrationsimulation failed"), TCL_STATIC);
        return TCL_ERROR;
    }
    // the results are in the files; the limit-state evaluations leave their last value behind
    Tcl_ResetResult(interp);
    return TCL_OK;
}

// initialpoint -threshold [-print] [-eps e] [-maxdivide n] [-startpoint none]
int initialPointCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    ReliabilityCommandSet &set = commandSet(cd);
    set.theInitialPointBuilder.reset();
    // The reliability domain and the evaluator are tested before any word is read, the search
    // algorithm only after all of them, so a bad option is reported ahead of a missing algorithm.
    if (set.getReliabilityDomain() == nullptr)
        return refuse("Need ReliabilityDomain before an RandomVibrationAnalysis can be created");
    if (!set.theGFunEvaluator)
        return refuse("Need to define GFunEvaluator \n", "before defining MirrorImageBuilder\n");
    // The word -threshold has to come first, which is why reading goes on at index 2. The guard on
    // argc keeps the message from touching argv[1] when there is none.
    if (argc < 2 || std::strcmp(argv[1], "-threshold") != 0) {
        if (argc >= 2 && !std::strcmp(argv[1], "-mirror"))
            return refuse("Invalid Input for Initialpoint \n", "-mirror can not be selected \n");
        errorStream << "ERROR: Invalid argument to InitialPointBuilder " << "\n" << (argc >= 2 ? argv[1] : "") << "\n";
        return TCL_ERROR;
    }
    // The start point is on unless "-startpoint none" turns it off; no word turns it on again,
    // since "none" is the one value the option accepts.
    bool print = false, startPoint = true;
    double eps = 0.01;
    int maxDivide = 10;
    Words w(interp, argc, argv, 2);
    while (w.more()) {
        const char *o = w.next();
        if (!std::strcmp(o, "-print")) {
            print = true;
        } else if (!std::strcmp(o, "-eps")) {
            if (!w.number(eps, "Invalid Input for threshold \nfor InitialPointBuilder in tclModelbuidler \n"))
                return TCL_ERROR;
        } else if (!std::strcmp(o, "-maxdivide")) {
            if (!w.integer(maxDivide, "Invalid Input for threshold \nfor InitialPointBuilder in tclModelbuidler \n"))
                return TCL_ERROR;
        } else if (!std::strcmp(o, "-startpoint")) {
            // The word is only compared, so pointing into argv is enough. The value "mirror" has a
            // message of its own, apart from the one for unknown values.
            const char *which = nullptr;
            if (!w.text(which, "Invalid Input for threshold \nfor InitialPointBuilder in tclModelbuidler \n"))
                return TCL_ERROR;
            if (!std::strcmp(which, "mirror"))
                return refuse("Invalid Input for -stattpoint for initialpoint \n", "mirror can not be selected\n");
            if (std::strcmp(which, "none") != 0)
                return refuse("Invalid Input for threshold \n", "for InitialPointBuilder in tclModelbuidler \n");
            startPoint = false;
        } else {
            return refuse("ERROR: Invalid argument to InitialPointBuilder ");
        }
    }
    // The eps has to be above 0, and a NaN is refused too, while a -maxdivide of 0 is accepted.
    if (!(eps > 0.0) || maxDivide < 0)
        return refuse("Invalid Input for threshold \n", "for InitialPointBuilder in tclModelbuidler \n");
    if (!set.theFindDesignPointAlgorithm)
        return refuse("Need theNewSearchWithStepSizeAndStepDirection before a ThresholdIncInitialPointBuilder can be "
                      "created");
    // The builder shares the evaluator and the algorithm of this moment. It serves the
    // randomvibrationanalysis commands given after it, which take it from the set when they build
    // their analysis.
    set.theInitialPointBuilder = std::make_shared<ThresholdIncInitialPointBuilder>(
        set.getReliabilityDomain(), set.getStructuralDomain(), set.theGFunEvaluator, set.theFindDesignPointAlgorithm,
        maxDivide, eps, startPoint, 20, print);
    return TCL_OK;
}
