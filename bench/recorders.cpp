// Cost of recording every node of a 1e5-DOF model against one linear static step of that model.
// The model is a plane frame of 181 x 181 bays of elastic beams (33 124 nodes, 99 372 DOFs) built
// through the interpreter; each recorder writes dofs 1-3 of every node ("disp") at every commit.
//
// BM_LinearStep          one "analyze 1" (Linear algorithm, SparseSYM, RCM) without recorders
// BM_Record/<stream>     one "record": the Node recorder row of every node through that stream;
//                        counter step_share = record time / linear step time (bound: 0.20)
// BM_ElementForce        one "record" of an Element recorder "force" on every element
// BM_Floor/<kind>        the same row written by a direct library call: snprintf("%.6g") + fwrite
//                        for text, fwrite of the doubles for binary
//
// Build with -DTREMVALE_BENCH=ON; run with OPENBLAS_NUM_THREADS=1.

#include <benchmark/benchmark.h>
#include <tcl.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <vector>

#include "interpreter/GlobalCommands.h"

namespace {

const int bays = 181;

Tcl_Interp *theInterp = nullptr;
double linearStepSeconds = 0.0;

void eval(const std::string &script) {
    if (Tcl_Eval(theInterp, script.c_str()) != TCL_OK) {
        std::fprintf(stderr, "bench script failed: %s\n", Tcl_GetStringResult(theInterp));
        std::exit(1);
    }
}

// Builds the frame once per process (columns fixed at the base, a lateral load at the top).
void buildFrame() {
    if (theInterp != nullptr) return;
    theInterp = Tcl_CreateInterp();
    registerGlobalCommands(theInterp);
    std::string script = R"(
        wipe
        model basic -ndm 2 -ndf 3
        set n )" + std::to_string(bays) + R"(
        for {set j 0} {$j <= $n} {incr j} {
            for {set i 0} {$i <= $n} {incr i} { node [expr {$j*($n+1)+$i+1}] [expr {$i*6.0}] [expr {$j*3.0}] }
        }
        for {set i 1} {$i <= $n+1} {incr i} { fix $i 1 1 1 }
        geomTransf Linear 1
        set e 0
        for {set j 0} {$j < $n} {incr j} {
            for {set i 0} {$i <= $n} {incr i} {
                set a [expr {$j*($n+1)+$i+1}]
                element elasticBeamColumn [incr e] $a [expr {$a+$n+1}] 1.0 1000.0 0.1 1
            }
        }
        for {set j 1} {$j <= $n} {incr j} {
            for {set i 0} {$i < $n} {incr i} {
                set a [expr {$j*($n+1)+$i+1}]
                element elasticBeamColumn [incr e] $a [expr {$a+1}] 1.0 1000.0 0.1 1
            }
        }
        timeSeries Linear 1
        pattern Plain 1 1 { load [expr {($n+1)*($n+1)}] 1.0 0.0 0.0 }
        system SparseSYM
        numberer RCM
        constraints Plain
        integrator LoadControl 0.001
        algorithm Linear
        analysis Static
        analyze 1
    )";
    eval(script);
}

void BM_LinearStep(benchmark::State &state) {
    buildFrame();
    eval("remove recorders");
    double total = 0.0;
    long count = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        eval("analyze 1");
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        count++;
    }
    linearStepSeconds = total / static_cast<double>(count);
    state.counters["dofs"] = 3.0 * (bays + 1) * (bays + 1);
}
BENCHMARK(BM_LinearStep)->Unit(benchmark::kMillisecond)->Iterations(5);

const char *streamOption[] = {"-file", "-fileCSV", "-binary", "-xml"};
const char *streamName[] = {"text", "csv", "binary", "xml"};

void BM_Record(benchmark::State &state) {
    buildFrame();
    int kind = static_cast<int>(state.range(0));
    state.SetLabel(streamName[kind]);
    eval("remove recorders");
    std::string file = std::string("bench_recorders.") + streamName[kind];
    eval(std::string("recorder Node ") + streamOption[kind] + " " + file + " -time -dof 1 2 3 disp");
    eval("record");  // first record: initialisation and description
    long before = 0;
    {
        FILE *f = std::fopen(file.c_str(), "rb");
        if (f != nullptr) {
            std::fseek(f, 0, SEEK_END);
            before = std::ftell(f);
            std::fclose(f);
        }
    }
    double total = 0.0;
    long count = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        eval("record");
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        count++;
    }
    eval("remove recorders");
    long after = before;
    if (FILE *f = std::fopen(file.c_str(), "rb")) {
        std::fseek(f, 0, SEEK_END);
        after = std::ftell(f);
        std::fclose(f);
    }
    std::remove(file.c_str());
    double perRecord = total / static_cast<double>(count);
    if (linearStepSeconds > 0.0) state.counters["step_share"] = perRecord / linearStepSeconds;
    state.counters["MB_per_s"] = (after - before) / 1e6 / total;
}
BENCHMARK(BM_Record)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_ElementForce(benchmark::State &state) {
    buildFrame();
    eval("remove recorders");
    eval("recorder Element -file bench_recorders.ele -time -ele all force");
    eval("record");
    double total = 0.0;
    long count = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        eval("record");
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        count++;
    }
    eval("remove recorders");
    std::remove("bench_recorders.ele");
    if (linearStepSeconds > 0.0) state.counters["step_share"] = total / static_cast<double>(count) / linearStepSeconds;
}
BENCHMARK(BM_ElementForce)->Unit(benchmark::kMillisecond);

// Floors: the row of 3 x 33 124 + 1 values written by a direct library call.
void BM_Floor(benchmark::State &state) {
    int kind = static_cast<int>(state.range(0));
    state.SetLabel(kind == 0 ? "text" : "binary");
    const int n = 3 * (bays + 1) * (bays + 1) + 1;
    std::vector<double> row(static_cast<size_t>(n));
    for (int i = 0; i < n; i++) row[static_cast<size_t>(i)] = 1e-3 * std::sin(0.001 * i);
    FILE *f = std::fopen("bench_recorders.floor", "wb");
    std::string text;
    for (auto _ : state) {
        if (kind == 0) {
            text.clear();
            char buf[32];
            for (int i = 0; i < n; i++) {
                int len = std::snprintf(buf, sizeof buf, "%.6g", row[static_cast<size_t>(i)]);
                text.append(buf, static_cast<size_t>(len));
                text += i < n - 1 ? ' ' : '\n';
            }
            std::fwrite(text.data(), 1, text.size(), f);
        } else {
            std::fwrite(row.data(), sizeof(double), row.size(), f);
            std::fputc('\n', f);
        }
        std::fflush(f);
    }
    std::fclose(f);
    std::remove("bench_recorders.floor");
}
BENCHMARK(BM_Floor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
