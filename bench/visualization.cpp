// Drawing a plane frame of 10 011 elastic beams (70 bays of 4 m, 71 storeys of 3 m, 5 112 nodes)
// off-screen at 800x600 with the model viewer, and plotting a result file.
//   BM_Redraw/elements|points|tags  one redraw in element mode 1 with node mode 0, 1 or -1
//                                  (`display 1 0|1|-1 10.0`): frames per second, and the heap
//                                  operator-new calls of a redraw after the warm-up (must be 0)
//   BM_LinearStep                  one `analyze 1` (Linear, SparseSYM) without a viewer
//   BM_StepWithDisplay             that step and the same step with the viewer redrawing at
//                                  the commit: display_share = (step with display - step) / step
//   BM_FilePlot                    one `record` of `recorder plot` on a 10^5-line file against
//                                  one plain read of its numbers (plot_over_read)
//   BM_BrickRedraw                 one redraw of a grid of 10 000 eight-node bricks (25 x 20 x 20,
//                                  11 466 nodes) in element mode 1 (`display 1 0 10.0`, six face
//                                  polygons a brick, coloured by sigma11), with the heap
//                                  operator-new calls of a redraw after the warm-up (must be 0)
//   BM_BrickStepWithDisplay        one linear static step of that grid without a viewer and the
//                                  same step with the viewer redrawing at its commit:
//                                  display_share = (step with display - step) / step (<= 0.1)
//
// Times are wall-clock (llvmpipe rasterises on threads of its own).
// Build with -DTREMVALE_BENCH=ON; run with OPENBLAS_NUM_THREADS=1 TREMVALE_RENDER=offscreen.
#include <benchmark/benchmark.h>
#include <tcl.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "core/AllocationCounter.h"
#include "interpreter/GlobalCommands.h"
#include "renderer/FeViewer.h"

namespace {

using Clock = std::chrono::steady_clock;
double seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

const int bays = 70, storeys = 71;

Tcl_Interp *theInterp = nullptr;

bool run(const std::string &script, benchmark::State &state) {
    if (Tcl_Eval(theInterp, script.c_str()) != TCL_OK) {
        state.SkipWithError(Tcl_GetStringResult(theInterp));
        return false;
    }
    return true;
}

// The frame, fixed at its base, a lateral load at every floor's left node, a linear static
// analysis on the sparse symmetric solver; `viewer` adds the model viewer.
std::string frameScript(bool viewer) {
    std::string s = "wipe\nmodel basic -ndm 2 -ndf 3\n";
    char line[160];
    auto tag = [](int i, int j) { return 1 + i + (bays + 1) * j; };
    for (int j = 0; j <= storeys; j++)
        for (int i = 0; i <= bays; i++) {
            std::snprintf(line, sizeof(line), "node %d %g %g\n", tag(i, j), 4.0 * i, 3.0 * j);
            s += line;
        }
    for (int i = 0; i <= bays; i++) {
        std::snprintf(line, sizeof(line), "fix %d 1 1 1\n", tag(i, 0));
        s += line;
    }
    s += "geomTransf Linear 1\n";
    int e = 1;
    for (int j = 0; j < storeys; j++)
        for (int i = 0; i <= bays; i++) {
            std::snprintf(line, sizeof(line), "element elasticBeamColumn %d %d %d 0.25 2.5e7 0.0052 1\n", e++, tag(i, j),
                          tag(i, j + 1));
            s += line;
        }
    for (int j = 1; j <= storeys; j++)
        for (int i = 0; i < bays; i++) {
            std::snprintf(line, sizeof(line), "element elasticBeamColumn %d %d %d 0.18 2.5e7 0.0054 1\n", e++, tag(i, j),
                          tag(i + 1, j));
            s += line;
        }
    s += "timeSeries Linear 1\npattern Plain 1 1 {\n";
    for (int j = 1; j <= storeys; j++) {
        std::snprintf(line, sizeof(line), "load %d %g 0 0\n", tag(0, j), 10.0 * j);
        s += line;
    }
    s += "}\nsystem SparseSYM\nnumberer RCM\nconstraints Plain\nintegrator LoadControl 0.01\n"
         "algorithm Linear\nanalysis Static\n";
    if (viewer) s += "recorder display Frame 0 0 800 600 -wipe\nvup 0 1 0\nvpn 0 0 1\n";
    return s;
}

// One redraw per iteration in element mode 1 and the node mode of the case.
void BM_Redraw(benchmark::State &state, int nodeMode) {
    if (!run(frameScript(true) + "analyze 1\n", state)) return;
    FeViewer *viewer = FeViewer::current();
    if (viewer == nullptr || !viewer->isValid()) {
        state.SkipWithError("no viewer: no off-screen backend");
        return;
    }
    // Warm-up: the first redraws size the work storage, and llvmpipe compiles its shader
    // variants for the new context (about 100 operator-new calls inside libLLVM on the second
    // redraw of a context); from then on a redraw allocates nothing.
    viewer->displayModel(1, nodeMode, 10.0f);
    viewer->displayModel(1, nodeMode, 10.0f);
    long allocations = 0;
    for (auto _ : state) {
        const long before = allocationCount();
        viewer->displayModel(1, nodeMode, 10.0f);
        allocations += allocationCount() - before;
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["allocs_per_redraw"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK_CAPTURE(BM_Redraw, elements, 0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Redraw, points, 1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Redraw, tags, -1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LinearStep(benchmark::State &state) {
    if (!run(frameScript(false) + "analyze 1\n", state)) return;
    for (auto _ : state)
        if (!run("analyze 1", state)) return;
}
BENCHMARK(BM_LinearStep)->Unit(benchmark::kMillisecond)->UseRealTime();

// Each iteration times one step without a viewer and one with a viewer redrawing at its commit
// (the viewer is made before and removed after that step, untimed), so both see the same load.
void BM_StepWithDisplay(benchmark::State &state) {
    if (!run(frameScript(false) + "analyze 1\n", state)) return;
    double plain = 0.0, with = 0.0;
    for (auto _ : state) {
        auto t = Clock::now();
        if (!run("analyze 1", state)) return;
        plain += seconds(t, Clock::now());
        if (!run("set viewer [recorder display Frame 0 0 800 600 -wipe]\nvup 0 1 0\nvpn 0 0 1\ndisplay 1 0 10.0",
                 state))
            return;
        t = Clock::now();
        if (!run("analyze 1", state)) return;
        with += seconds(t, Clock::now());
        if (!run("remove recorder $viewer", state)) return;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["step_s"] = plain / n;
    state.counters["step_with_display_s"] = with / n;
    state.counters["display_share"] = (with - plain) / plain;
}
BENCHMARK(BM_StepWithDisplay)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// One record of the file plotter against one plain read of the same numbers.
void BM_FilePlot(benchmark::State &state) {
    const int lines = 100000;
    {
        std::ofstream out("bench_plot.out");
        for (int k = 0; k < lines; k++) out << 0.01 * k << " " << std::sin(0.001 * k) << "\n";
    }
    if (!run("wipe\nmodel basic -ndm 1 -ndf 1\nnode 1 0\nrecorder plot bench_plot.out Plot 0 0 800 600 -columns 1 2\n",
             state))
        return;
    double read = 0.0;
    int reads = 0;
    double plot = 0.0;
    for (auto _ : state) {
        const auto t = Clock::now();
        if (!run("record", state)) return;
        const auto m = Clock::now();
        std::ifstream in("bench_plot.out");
        std::vector<double> values;
        double x;
        while (in >> x) values.push_back(x);
        benchmark::DoNotOptimize(values.data());
        const auto e = Clock::now();
        plot += seconds(t, m);
        read += seconds(m, e);
        reads++;
    }
    state.counters["plot_s"] = plot / reads;
    state.counters["read_s"] = read / reads;
    state.counters["plot_over_read"] = plot / read;
    std::remove("bench_plot.out");
}
BENCHMARK(BM_FilePlot)->Unit(benchmark::kMillisecond)->UseRealTime();


const int brickNx = 25, brickNy = 20, brickNz = 20;

// The brick grid of 1 m cubes, fixed at its base, a lateral load at every top node, a linear
// static analysis on the sparse symmetric solver; `viewer` adds the model viewer, seen from an
// oblique direction.
const char *const brickViewerWords = "vup 0 0 1\nvpn 1 -0.6 0.5\nprp 40 -10 25\n";

std::string brickScript(bool viewer) {
    std::string s = "wipe\nmodel basic -ndm 3 -ndf 3\nnDMaterial ElasticIsotropic 1 2.0e4 0.3\n";
    char line[200];
    auto tag = [](int i, int j, int k) { return 1 + i + (brickNx + 1) * (j + (brickNy + 1) * k); };
    for (int k = 0; k <= brickNz; k++)
        for (int j = 0; j <= brickNy; j++)
            for (int i = 0; i <= brickNx; i++) {
                std::snprintf(line, sizeof(line), "node %d %d %d %d\n", tag(i, j, k), i, j, k);
                s += line;
            }
    for (int j = 0; j <= brickNy; j++)
        for (int i = 0; i <= brickNx; i++) {
            std::snprintf(line, sizeof(line), "fix %d 1 1 1\n", tag(i, j, 0));
            s += line;
        }
    int e = 1;
    for (int k = 0; k < brickNz; k++)
        for (int j = 0; j < brickNy; j++)
            for (int i = 0; i < brickNx; i++) {
                std::snprintf(line, sizeof(line), "element stdBrick %d %d %d %d %d %d %d %d %d 1\n", e++, tag(i, j, k),
                              tag(i + 1, j, k), tag(i + 1, j + 1, k), tag(i, j + 1, k), tag(i, j, k + 1),
                              tag(i + 1, j, k + 1), tag(i + 1, j + 1, k + 1), tag(i, j + 1, k + 1));
                s += line;
            }
    s += "timeSeries Linear 1\npattern Plain 1 1 {\n";
    for (int j = 0; j <= brickNy; j++)
        for (int i = 0; i <= brickNx; i++) {
            std::snprintf(line, sizeof(line), "load %d 1.0 0 0\n", tag(i, j, brickNz));
            s += line;
        }
    s += "}\nsystem SparseSYM\nnumberer RCM\nconstraints Plain\nintegrator LoadControl 0.01\n"
         "algorithm Linear\nanalysis Static\n";
    if (viewer) s += std::string("recorder display Bricks 0 0 800 600 -wipe\n") + brickViewerWords;
    return s;
}

// One redraw of the brick grid per iteration.
void BM_BrickRedraw(benchmark::State &state) {
    if (!run(brickScript(true) + "analyze 1\n", state)) return;
    FeViewer *viewer = FeViewer::current();
    if (viewer == nullptr || !viewer->isValid()) {
        state.SkipWithError("no viewer: no off-screen backend");
        return;
    }
    // Warm-up, as for the frame: the first redraws size the work storage.
    viewer->displayModel(1, 0, 10.0f);
    viewer->displayModel(1, 0, 10.0f);
    long allocations = 0;
    for (auto _ : state) {
        const long before = allocationCount();
        viewer->displayModel(1, 0, 10.0f);
        allocations += allocationCount() - before;
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["allocs_per_redraw"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BrickRedraw)->Unit(benchmark::kMillisecond)->UseRealTime();

// As BM_StepWithDisplay, on the brick grid.
void BM_BrickStepWithDisplay(benchmark::State &state) {
    if (!run(brickScript(false) + "analyze 1\n", state)) return;
    double plain = 0.0, with = 0.0;
    for (auto _ : state) {
        auto t = Clock::now();
        if (!run("analyze 1", state)) return;
        plain += seconds(t, Clock::now());
        if (!run(std::string("set viewer [recorder display Bricks 0 0 800 600 -wipe]\n") + brickViewerWords +
                     "display 1 0 10.0",
                 state))
            return;
        t = Clock::now();
        if (!run("analyze 1", state)) return;
        with += seconds(t, Clock::now());
        if (!run("remove recorder $viewer", state)) return;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["step_s"] = plain / n;
    state.counters["step_with_display_s"] = with / n;
    state.counters["display_share"] = (with - plain) / plain;
}
BENCHMARK(BM_BrickStepWithDisplay)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace

int main(int argc, char **argv) {
    theInterp = Tcl_CreateInterp();
    registerGlobalCommands(theInterp);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Tcl_Eval(theInterp, "wipe");
    return 0;
}
