// Script ingest through the model commands against the same model built by direct calls.
// Per node: node, fix, mass and load (4 commands). The floor builds the identical objects with
// Domain::addNode, addSP_Constraint, setMass and addNodalLoad, so the ratio is the cost of the
// interpreter path (parsing, word conversion, the commands' checks) per model object.
#include <benchmark/benchmark.h>

#include <tcl.h>

#include <string>

#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/NodalLoad.h"
#include "domain/Node.h"
#include "domain/SP_Constraint.h"
#include "domain/pattern/LinearSeries.h"
#include "domain/pattern/LoadPattern.h"
#include "interpreter/GlobalCommands.h"
#include "interpreter/ShellState.h"

// Times how fast a model of n nodes can be built in three ways: by evaluating a script through the
// real commands, by calling the global theDomain directly, and by evaluating the same script with
// commands that do almost nothing. makeScript supplies the text for both interpreter runs, and
// BM_DirectBuild repeats its formulas, so the two must change together. For i = 8 both give x =
// 4.0 and y = 0.25 * (8 % 7) = 0.25.
static std::string makeScript(int n) {
    std::string s = "model basic -ndm 2 -ndf 3\npattern Plain 1 Linear {}\n";
    char line[160];
    for (int i = 1; i <= n; i++) {
        snprintf(line, sizeof(line), "node %d %.3f %.3f\nfix %d 1 0 0\nmass %d 1.5 1.5 0.0\nload %d 1.0 -2.0 0.0\n", i,
                 0.5 * i, 0.25 * (i % 7), i, i, i);
        s += line;
    }
    return s;
}

static void BM_ScriptIngest(benchmark::State &state) {
    int n = static_cast<int>(state.range(0));
    std::string script = makeScript(n);
    Tcl_Interp *interp = Tcl_CreateInterp();
    registerGlobalCommands(interp);
    for (auto _ : state) {
        // Tcl_Eval takes plain text, so the whole script is parsed again on each iteration.
        if (Tcl_Eval(interp, script.c_str()) != TCL_OK)
            state.SkipWithError(Tcl_GetStringResult(interp));
        // The next iteration defines tags 1 to n again, so the model is wiped in between, with the
        // clock stopped.
        state.PauseTiming();
        Tcl_Eval(interp, "wipe");
        state.ResumeTiming();
    }
    Tcl_DeleteInterp(interp);
    // With n = 10000 an iteration counts as 40000 commands; the two header lines are left out.
    state.counters["commands/s"] =
        benchmark::Counter(4.0 * n * state.iterations(), benchmark::Counter::kIsRate);
}

static void BM_DirectBuild(benchmark::State &state) {
    int n = static_cast<int>(state.range(0));
    Matrix mass(3, 3);
    mass(0, 0) = mass(1, 1) = 1.5;
    Vector force(3);
    force(0) = 1.0;
    force(1) = -2.0;
    for (auto _ : state) {
        LoadPattern *pattern = new LoadPattern(1);
        pattern->setTimeSeries(new LinearSeries(0, 1.0));
        // The pattern goes in before the loop because each nodal load below names it by its tag,
        // 1.
        theDomain.addLoadPattern(pattern);
        for (int i = 1; i <= n; i++) {
            theDomain.addNode(new Node(i, 3, 0.5 * i, 0.25 * (i % 7)));
            // DOFs count from 0 here, so this matches the script's flags 1 0 0.
            theDomain.addSP_Constraint(new SP_Constraint(i, 0, 0.0, true));
            theDomain.setMass(mass, i);
            // Load tags run from 0 to n - 1, one per node.
            theDomain.addNodalLoad(new NodalLoad(i - 1, i, force, false), 1);
        }
        state.PauseTiming();
        theDomain.clearAll();
        state.ResumeTiming();
    }
    state.counters["commands/s"] =
        benchmark::Counter(4.0 * n * state.iterations(), benchmark::Counter::kIsRate);
}

// The interpreter's own share: the same script with commands that only read their words.
static int readWordsOnly(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    // Summing first characters makes the command touch each word, and DoNotOptimize keeps the
    // compiler from dropping the sum.
    int tag = 0;
    for (int i = 1; i < argc; i++)
        tag += argv[i][0];
    benchmark::DoNotOptimize(tag);
    return TCL_OK;
}

static void BM_TclParseOnly(benchmark::State &state) {
    int n = static_cast<int>(state.range(0));
    std::string script = makeScript(n);
    Tcl_Interp *interp = Tcl_CreateInterp();
    // Each command name used by makeScript must be listed, or evaluation stops there with an
    // error.
    for (const char *name : {"model", "pattern", "node", "fix", "mass", "load"})
        Tcl_CreateCommand(interp, name, readWordsOnly, nullptr, nullptr);
    for (auto _ : state)
        if (Tcl_Eval(interp, script.c_str()) != TCL_OK)
            state.SkipWithError(Tcl_GetStringResult(interp));
    Tcl_DeleteInterp(interp);
    state.counters["commands/s"] =
        benchmark::Counter(4.0 * n * state.iterations(), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_TclParseOnly)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScriptIngest)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DirectBuild)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
