// Domain-reduction pattern on a 30 x 30 x 15 mesh of unit stdBricks (13,500 bricks, 15,376
// nodes) with a DRM box x, y in [5, 25], z in [5, 15] (the top is the model's surface): 1,084
// boundary-layer bricks.
// (a) DRMApplyLoad: one applyLoad of the pattern (effective forces of every layer brick),
//     against ElementLoop: one element loop of the same model (update, tangent and resisting
//     force of all 13,500 bricks); counters: ratio applyLoad / loop, and operator-new calls
//     per applyLoad after the first (must be 0).
// (b) DRMRecord/S: applyLoad at every record step of a 220-step record, averaged per step,
//     at S = 10 and S = 200 steps per window; counters window_moves, move_ms (the extra time of
//     a step that moves the window) and move_ms_per_step (that cost spread over the record).
//
// Build with -DTREMVALE_BENCH=ON; run with OPENBLAS_NUM_THREADS=1.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/ElementIter.h"
#include "domain/Node.h"
#include "domain/pattern/drm/DRMLoadPattern.h"
#include "domain/pattern/drm/Mesh3DSubdomain.h"
#include "domain/pattern/drm/PlaneDRMInputHandler.h"
#include "element/solid/Brick.h"
#include "material/nd/ElasticIsotropicMaterial.h"

static long g_allocations = 0;
void *operator new(std::size_t n) {
    ++g_allocations;
    if (void *p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
void *operator new[](std::size_t n) { return operator new(n); }
void *operator new(std::size_t n, const std::nothrow_t &) noexcept {
    ++g_allocations;
    return std::malloc(n ? n : 1);
}
void *operator new[](std::size_t n, const std::nothrow_t &t) noexcept { return operator new(n, t); }
void operator delete(void *p) noexcept { std::free(p); }
void operator delete[](void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }
void operator delete[](void *p, std::size_t) noexcept { std::free(p); }

namespace {
const int NX = 30, NY = 30, NZ = 15, numSteps = 220;
const double dt = 0.01;

int nodeTag(int i, int j, int k) { return 1 + i + (NX + 1) * (j + (NY + 1) * k); }

// Plane files of a smooth velocity field on unit grids covering the whole mesh.
std::vector<std::string> writePlaneFiles() {
    std::vector<std::string> names;
    const char *label[6] = {"1", "2", "3", "4", "5a", "5b"};
    for (const char *l : label) names.push_back(std::string("/tmp/tremvale-bench-drm-") + l + ".txt");
    int points[6] = {(NY + 1) * (NZ + 1), (NY + 1) * (NZ + 1), (NX + 1) * (NZ + 1), (NX + 1) * (NZ + 1),
                     (NX + 1) * (NY + 1) / 2, (NX + 1) * (NY + 1) - (NX + 1) * (NY + 1) / 2};
    for (int f = 0; f < 6; ++f) {
        FILE *out = std::fopen(names[f].c_str(), "w");
        for (int s = 0; s < numSteps + 3; ++s)
            for (int p = 0; p < points[f]; ++p)
                std::fprintf(out, "%.6g %.6g %.6g\n", 0.0, 0.01 * std::sin(0.05 * s + 0.01 * p), 0.0);
        std::fclose(out);
    }
    return names;
}

struct Model {
    Domain domain;
    ElasticIsotropicMaterial material{1, 1000.0, 0.25, 2.0};
    DRMLoadPattern *pattern = nullptr;
    PlaneDRMInputHandler *handler = nullptr;

    explicit Model(int stepsToCache) {
        static std::vector<std::string> files = writePlaneFiles();
        for (int k = 0; k <= NZ; ++k)
            for (int j = 0; j <= NY; ++j)
                for (int i = 0; i <= NX; ++i) domain.addNode(new Node(nodeTag(i, j, k), 3, i, j, k));
        int tag = 1;
        for (int k = 0; k < NZ; ++k)
            for (int j = 0; j < NY; ++j)
                for (int i = 0; i < NX; ++i) {
                    int n[8] = {nodeTag(i, j, k),         nodeTag(i + 1, j, k),     nodeTag(i + 1, j + 1, k),
                                nodeTag(i, j + 1, k),     nodeTag(i, j, k + 1),     nodeTag(i + 1, j, k + 1),
                                nodeTag(i + 1, j + 1, k + 1), nodeTag(i, j + 1, k + 1)};
                    domain.addElement(new Brick(tag++, n, material));
                }
        int grids[15] = {(NY + 1) * (NZ + 1), NY, NZ, (NY + 1) * (NZ + 1), NY, NZ, (NX + 1) * (NZ + 1), NX, NZ,
                         (NX + 1) * (NZ + 1), NX, NZ, (NX + 1) * (NY + 1), NX, NY};
        double box[6] = {5.0, 25.0, 5.0, 25.0, 5.0, 15.0}, h[3] = {1.0, 1.0, 1.0};
        int n5a = (NX + 1) * (NY + 1) / 2;
        handler = new PlaneDRMInputHandler(files, dt, numSteps, grids, n5a, (NX + 1) * (NY + 1) - n5a, box, h,
                                           new Mesh3DSubdomain(&domain), stepsToCache);
        if (!handler->setUp()) std::abort();
        pattern = new DRMLoadPattern(3, 1.0, handler, &domain);
        if (!handler->prepareElements(&domain, pattern->getBoundaryElements())) std::abort();
        domain.addLoadPattern(pattern);
    }
};

double elementLoop(Domain &d) {
    double sum = 0.0;
    Element *e;
    ElementIter &it = d.getElements();
    while ((e = it()) != nullptr) {
        e->update();
        sum += e->getTangentStiff()(0, 0);
        sum += e->getResistingForce()(0);
    }
    return sum;
}

template <class F>
double seconds(F &&f, int reps) {
    auto t0 = std::chrono::steady_clock::now();
    for (int r = 0; r < reps; ++r) f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / reps;
}

void BM_DRMApplyLoad(benchmark::State &state) {
    Model m(10);
    m.pattern->applyLoad(0.5 * dt);  // first application
    long before = g_allocations;
    m.pattern->applyLoad(0.7 * dt);
    long perApply = g_allocations - before;
    for (auto _ : state) m.pattern->applyLoad(0.6 * dt);
    double apply = seconds([&] { m.pattern->applyLoad(0.6 * dt); }, 10);
    volatile double sink = 0.0;
    double loop = seconds([&] { sink = sink + elementLoop(m.domain); }, 5);
    state.counters["layer_bricks"] = static_cast<double>(m.pattern->getBoundaryElements().size());
    state.counters["allocs_per_apply"] = static_cast<double>(perApply);
    state.counters["apply_ms"] = 1e3 * apply;
    state.counters["loop_ms"] = 1e3 * loop;
    state.counters["ratio"] = apply / loop;
}

void BM_DRMRecord(benchmark::State &state) {
    int S = static_cast<int>(state.range(0));
    double perStep = 0.0, moveCost = 0.0;
    Model m(S);  // one pass through the record: the window moves forward only
    for (auto _ : state) {
        double plain = 0.0, moving = 0.0;
        int nPlain = 0, nMoving = 0;
        auto start = std::chrono::steady_clock::now();
        for (int s = 1; s <= numSteps; ++s) {
            int before = m.handler->getWindowMoves();
            auto t0 = std::chrono::steady_clock::now();
            m.pattern->applyLoad(s * dt);
            double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            if (m.handler->getWindowMoves() != before) {
                moving += t;
                ++nMoving;
            } else {
                plain += t;
                ++nPlain;
            }
        }
        perStep = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / numSteps;
        // A moving step's extra time over a plain one is the cost of the move (reading S + 1 steps).
        if (nMoving > 0 && nPlain > 0) moveCost = moving / nMoving - plain / nPlain;
    }
    state.counters["per_step_ms"] = 1e3 * perStep;
    state.counters["window_moves"] = m.handler->getWindowMoves();
    state.counters["move_ms"] = 1e3 * moveCost;
    state.counters["move_ms_per_step"] = 1e3 * moveCost * m.handler->getWindowMoves() / numSteps;
}
}  // namespace

BENCHMARK(BM_DRMApplyLoad)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_DRMRecord)->Arg(10)->Arg(200)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_MAIN();
