// nodeDisp queries through the interpreter against the same values read and formatted directly
// (Domain::getNodeResponse and one "%35.20f" per value), for a model of 1e4 nodes with ndf 3.
#include <benchmark/benchmark.h>

#include <tcl.h>

#include <cstdio>
#include <string>

#include "core/Vector.h"
#include "domain/Domain.h"
#include "interpreter/GlobalCommands.h"
#include "interpreter/ShellState.h"

// Times reading the displacements of numNodes nodes, once as nodeDisp commands and once as direct
// reads with the same formatting. Both benchmarks call buildModel, which fills the global
// theDomain through interpreter commands, and the direct one then reads that same object.
static const int numNodes = 10000;

static Tcl_Interp *buildModel() {
    Tcl_Interp *interp = Tcl_CreateInterp();
    registerGlobalCommands(interp);
    // The script starts with wipe because the nodes live in theDomain, not in the interpreter, and
    // the second benchmark defines the same tags again.
    std::string script = "wipe\nmodel basic -ndm 2 -ndf 3\n";
    char line[80];
    for (int i = 1; i <= numNodes; i++) {
        snprintf(line, sizeof(line), "node %d %d.0 0.0 -disp 0.1 0.2 0.3\n", i, i);
        script += line;
    }
    Tcl_Eval(interp, script.c_str());
    return interp;
}

static void BM_NodeDispCommand(benchmark::State &state) {
    Tcl_Interp *interp = buildModel();
    // one script of numNodes queries, each returning all three entries
    std::string script;
    char line[40];
    for (int i = 1; i <= numNodes; i++) {
        snprintf(line, sizeof(line), "nodeDisp %d\n", i);
        script += line;
    }
    // A Tcl_Obj keeps its compiled form between evaluations, so later iterations need not parse
    // the script again. The reference held here keeps it alive until the loop is done.
    Tcl_Obj *code = Tcl_NewStringObj(script.c_str(), -1);
    Tcl_IncrRefCount(code);
    for (auto _ : state)
        if (Tcl_EvalObjEx(interp, code, 0) != TCL_OK)
            state.SkipWithError(Tcl_GetStringResult(interp));
    Tcl_DecrRefCount(code);
    Tcl_DeleteInterp(interp);
    state.counters["queries/s"] = benchmark::Counter(double(numNodes) * state.iterations(), benchmark::Counter::kIsRate);
}

static void BM_NodeDispDirect(benchmark::State &state) {
    // The timed loop does not use the interpreter; it is created for buildModel's effect on
    // theDomain.
    Tcl_Interp *interp = buildModel();
    char buffer[64];
    for (auto _ : state) {
        for (int i = 1; i <= numNodes; i++) {
            const Vector *disp = theDomain.getNodeResponse(i, 1);
            std::string text;
            for (int k = 0; k < disp->Size(); k++) {
                // The width pads 0.1 to 35 characters, so n is 35 and three values give 105.
                int n = snprintf(buffer, sizeof(buffer), "%35.20f", (*disp)(k));
                text.append(buffer, n);
            }
            benchmark::DoNotOptimize(text.data());
        }
    }
    Tcl_DeleteInterp(interp);
    state.counters["queries/s"] = benchmark::Counter(double(numNodes) * state.iterations(), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_NodeDispCommand)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NodeDispDirect)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
