// Fiber-section state determination: setTrialSectionDeformation + getStressResultant +
// getSectionTangent of a rectangular FiberSection2d (Steel01 or ElasticPP fibers) and a square
// FiberSection3d, for 100 and 1,000 fibers, reported in ns per fiber. Floor: the same strain,
// resultant and tangent sums over plain arrays with an inline elastic-perfectly-plastic law (no
// virtual calls, no section object), i.e. the arithmetic the section cannot avoid.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/section/FiberSection2d.h"
#include "material/section/FiberSection3d.h"
#include "material/section/UniaxialFiber2d.h"
#include "material/section/UniaxialFiber3d.h"
#include "material/uniaxial/ElasticPPMaterial.h"
#include "material/uniaxial/Steel01.h"

namespace {

std::unique_ptr<SectionForceDeformation> makeSection(UniaxialMaterial &mat, int n, bool space) {
    std::vector<std::unique_ptr<Fiber>> owned;
    std::vector<Fiber *> fibers;
    int side = static_cast<int>(std::lround(std::sqrt(static_cast<double>(n))));
    for (int i = 0; i < n; i++) {
        double A = 1.0 / n;
        if (space) {
            Vector p(2);
            p(0) = -0.5 + (i % side + 0.5) / side;
            p(1) = -0.5 + (i / side + 0.5) / side;
            owned.emplace_back(new UniaxialFiber3d(i, mat, A, p));
        } else {
            owned.emplace_back(new UniaxialFiber2d(i, mat, A, -0.5 + (i + 0.5) / n));
        }
        fibers.push_back(owned.back().get());
    }
    if (space)
        return std::unique_ptr<SectionForceDeformation>(new FiberSection3d(1, n, fibers.data()));
    return std::unique_ptr<SectionForceDeformation>(new FiberSection2d(1, n, fibers.data()));
}

// Cycles the curvature through the elastic and plastic range so that every branch of the law runs.
void runSection(benchmark::State &state, UniaxialMaterial &mat, bool space) {
    int n = static_cast<int>(state.range(0));
    auto section = makeSection(mat, n, space);
    Vector e(space ? 3 : 2);
    double sink = 0.0;
    long step = 0;
    for (auto _ : state) {
        double k = 0.02 * std::sin(0.01 * static_cast<double>(step++));
        e(0) = 0.0002;
        e(1) = k;
        if (space)
            e(2) = 0.5 * k;
        section->setTrialSectionDeformation(e);
        sink += section->getStressResultant()(1);
        sink += section->getSectionTangent()(1, 1);
        if (step % 50 == 0)
            section->commitState();
    }
    benchmark::DoNotOptimize(sink);
    state.counters["ns_per_fiber"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * n,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FiberSection2d_Steel01(benchmark::State &state) {
    Steel01 steel(1, 1.0, 1000.0, 0.01);
    runSection(state, steel, false);
}
void BM_FiberSection2d_ElasticPP(benchmark::State &state) {
    ElasticPPMaterial epp(1, 1000.0, 0.001);
    runSection(state, epp, false);
}
void BM_FiberSection3d_Steel01(benchmark::State &state) {
    Steel01 steel(1, 1.0, 1000.0, 0.01);
    runSection(state, steel, true);
}

void BM_Floor2d_InlineEPP(benchmark::State &state) {
    int n = static_cast<int>(state.range(0));
    std::vector<double> y(n), A(n, 1.0 / n), epCommit(n, 0.0);
    for (int i = 0; i < n; i++)
        y[i] = -0.5 + (i + 0.5) / n;
    const double E = 1000.0, fy = 1.0;
    double sink = 0.0;
    long step = 0;
    for (auto _ : state) {
        double k = 0.02 * std::sin(0.01 * static_cast<double>(step++));
        double k00 = 0, k01 = 0, k11 = 0, s0 = 0, s1 = 0;
        for (int i = 0; i < n; i++) {
            double eps = 0.0002 - y[i] * k;
            double sig = E * (eps - epCommit[i]), Et = E;
            if (sig > fy)
                sig = fy, Et = 0.0;
            else if (sig < -fy)
                sig = -fy, Et = 0.0;
            double EA = Et * A[i], fs = sig * A[i];
            k00 += EA;
            k01 -= EA * y[i];
            k11 += EA * y[i] * y[i];
            s0 += fs;
            s1 -= fs * y[i];
        }
        sink += s1 + k11 + k00 + k01 + s0;
    }
    benchmark::DoNotOptimize(sink);
    state.counters["ns_per_fiber"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * n,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_Floor2d_InlineEPP)->Arg(100)->Arg(1000);
BENCHMARK(BM_FiberSection2d_ElasticPP)->Arg(100)->Arg(1000);
BENCHMARK(BM_FiberSection2d_Steel01)->Arg(100)->Arg(1000);
BENCHMARK(BM_FiberSection3d_Steel01)->Arg(100)->Arg(1024);

BENCHMARK_MAIN();
