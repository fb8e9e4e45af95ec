// Cost per committed step (setTrialStrain + getStress + getTangent + commitState) of the
// damage-driven hysteresis on a growing cyclic history (cycles of 200 steps, amplitude 0.1 to 5
// times the yield deformation), against the same law without damage models; CloughDamage also on
// symmetric cycles that pass the yield deformation from the first one (amplitude 1.5 to 5 times
// it), where the models see no elastic cycles at all; Fatigue around
// Steel01 against bare Steel01 (also through setTrial, as a fiber section drives it); each damage model's setTrial + commitState + getDamage; Bouc-Wen
// per trial against Steel01. Every benchmark reports "allocs", operator new calls per step after
// the first pass of the history (expected 0).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "core/Vector.h"
#include "material/damage/HystereticEnergy.h"
#include "material/damage/Kratzig.h"
#include "material/damage/Mehanny.h"
#include "material/damage/NormalizedPeak.h"
#include "material/damage/ParkAng.h"
#include "material/uniaxial/Steel01.h"
#include "material/uniaxial/hysteretic/BoucWenMaterial.h"
#include "material/uniaxial/hysteretic/FatigueMaterial.h"
#include "material/uniaxial/snap/Bilinear.h"
#include "material/uniaxial/snap/CloughDamage.h"

static long g_allocations = 0;
void *operator new(std::size_t n) {
    ++g_allocations;
    if (void *p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
void *operator new[](std::size_t n) {
    ++g_allocations;
    if (void *p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void *p) noexcept { std::free(p); }
void operator delete[](void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }
void operator delete[](void *p, std::size_t) noexcept { std::free(p); }

namespace {

// amplitude from first x the yield strain to 5 x it
std::vector<double> history(double yieldStrain, double first = 0.1) {
    std::vector<double> h(20000);
    for (size_t i = 0; i < h.size(); i++) {
        const double t = static_cast<double>(i) / static_cast<double>(h.size());
        h[i] = yieldStrain * (first + (5.0 - first) * t) * std::sin(2.0 * M_PI * static_cast<double>(i) / 200.0);
    }
    return h;
}

// trialsPerCommit trial strains between commits (the last one is committed); ThroughSetTrial makes
// each trial the fiber section's way, one setTrial (strain in, stress and tangent out)
template <bool ThroughSetTrial = false>
void run(benchmark::State &state, UniaxialMaterial *material, double yieldStrain, int trialsPerCommit = 1,
         double firstAmplitude = 0.1) {
    const std::vector<double> h = history(yieldStrain, firstAmplitude);
    std::unique_ptr<UniaxialMaterial> m(material);
    double stress = 0.0, tangent = 0.0;
    for (double x : h) {  // warm-up pass
        if constexpr (ThroughSetTrial)
            m->setTrial(x, stress, tangent);
        else
            m->setTrialStrain(x);
        m->commitState();
    }
    m->revertToStart();
    size_t i = 0;
    double sum = 0.0;
    const long before = g_allocations;
    long steps = 0;
    for (auto _ : state) {
        const double prev = i > 0 ? h[i - 1] : 0.0;
        for (int k = 1; k <= trialsPerCommit; k++) {
            const double x = prev + (h[i] - prev) * k / trialsPerCommit;
            if constexpr (ThroughSetTrial) {
                m->setTrial(x, stress, tangent);
                sum += stress + tangent;
            } else {
                m->setTrialStrain(x);
                sum += m->getStress() + m->getTangent();
            }
        }
        m->commitState();
        steps++;
        if (++i == h.size()) {
            i = 0;
            m->revertToStart();
        }
    }
    state.counters["allocs"] = static_cast<double>(g_allocations - before) / static_cast<double>(steps);
    benchmark::DoNotOptimize(sum);
    if (!std::isfinite(sum))
        state.SkipWithError("non-finite response");
}

const double bilinearParams[9] = {100.0, 1.0, -1.0, 0.02, -0.1, 0.04, -0.04, 0.0, 0.2};
const double cloughParams[8] = {100.0, 1.0, -1.0, 0.02, 0.2, -0.1, 0.04, -0.04};

void BM_Bilinear(benchmark::State &state) {
    run(state, new Bilinear(1, bilinearParams, nullptr, nullptr, nullptr), 0.01, static_cast<int>(state.range(0)));
}
void BM_BilinearThreeParkAng(benchmark::State &state) {
    ParkAng p(1, 0.05, 0.1, 1.0);
    run(state, new Bilinear(1, bilinearParams, &p, &p, &p), 0.01, static_cast<int>(state.range(0)));
}
void BM_CloughDamageNone(benchmark::State &state) {
    run(state, new CloughDamage(1, cloughParams, nullptr, nullptr, nullptr, nullptr), 0.01);
}
void BM_CloughDamageFour(benchmark::State &state) {
    ParkAng p(1, 0.5, 0.1, 1.0);
    HystereticEnergy e(2, 100.0, 1.0);
    Kratzig k(3, 0.5, 0.5);
    Mehanny m(4, 1.0, 1.0, 1.0, 0.5, 0.5, 0.0, 0.0, 1.0, 1.0);
    run(state, new CloughDamage(1, cloughParams, &p, &e, &k, &m), 0.01);
}
void BM_CloughDamageNoneBeyondYield(benchmark::State &state) {
    run(state, new CloughDamage(1, cloughParams, nullptr, nullptr, nullptr, nullptr), 0.01, 1, 1.5);
}
void BM_CloughDamageFourBeyondYield(benchmark::State &state) {
    ParkAng p(1, 0.5, 0.1, 1.0);
    HystereticEnergy e(2, 100.0, 1.0);
    Kratzig k(3, 0.5, 0.5);
    Mehanny m(4, 1.0, 1.0, 1.0, 0.5, 0.5, 0.0, 0.0, 1.0, 1.0);
    run(state, new CloughDamage(1, cloughParams, &p, &e, &k, &m), 0.01, 1, 1.5);
}
void BM_Steel01(benchmark::State &state) { run(state, new Steel01(1, 1.0, 1000.0, 0.02), 0.001); }
// yield strain 0.001, cycles up to 0.005: the wrapper counts without failing over the history
void BM_FatigueSteel01(benchmark::State &state) {
    Steel01 s(1, 1.0, 1000.0, 0.02);
    run(state, new FatigueMaterial(2, s), 0.001);
}
void BM_Steel01SetTrial(benchmark::State &state) { run<true>(state, new Steel01(1, 1.0, 1000.0, 0.02), 0.001); }
void BM_FatigueSteel01SetTrial(benchmark::State &state) {
    Steel01 s(1, 1.0, 1000.0, 0.02);
    run<true>(state, new FatigueMaterial(2, s), 0.001);
}
void BM_BoucWen(benchmark::State &state) {
    run(state, new BoucWenMaterial(1, 0.1, 100.0, 1.0, 50.0, 50.0, 1.0, 0.0, 0.0, 0.0), 0.01);
}

void modelRun(benchmark::State &state, DamageModel *model) {
    std::unique_ptr<DamageModel> m(model);
    const std::vector<double> h = history(0.01);
    Vector v(3);
    size_t i = 0;
    double sum = 0.0;
    for (double x : h) {  // warm-up pass
        v(0) = x;
        v(1) = 100.0 * std::tanh(x / 0.01);
        v(2) = 100.0;
        m->setTrial(v);
        m->commitState();
    }
    m->revertToStart();
    const long before = g_allocations;
    long steps = 0;
    for (auto _ : state) {
        v(0) = h[i];
        v(1) = 100.0 * std::tanh(h[i] / 0.01);
        v(2) = 100.0;
        m->setTrial(v);
        sum += m->getDamage();
        m->commitState();
        steps++;
        if (++i == h.size()) {
            i = 0;
            m->revertToStart();
        }
    }
    state.counters["allocs"] = static_cast<double>(g_allocations - before) / static_cast<double>(steps);
    benchmark::DoNotOptimize(sum);
}
void BM_ParkAng(benchmark::State &state) { modelRun(state, new ParkAng(1, 0.05, 0.1, 1.0)); }
void BM_HystereticEnergy(benchmark::State &state) { modelRun(state, new HystereticEnergy(1, 100.0, 1.0)); }
void BM_NormalizedPeak(benchmark::State &state) { modelRun(state, new NormalizedPeak(1, 0.05, -0.05, "plasticDefo")); }
void BM_Kratzig(benchmark::State &state) { modelRun(state, new Kratzig(1, 0.5, 0.5)); }
void BM_Mehanny(benchmark::State &state) {
    modelRun(state, new Mehanny(1, 1.0, 1.0, 1.0, 0.5, 0.5, 0.0, 0.0, 1.0, 1.0));
}

}  // namespace

BENCHMARK(BM_Bilinear)->Arg(1)->Arg(5);
BENCHMARK(BM_BilinearThreeParkAng)->Arg(1)->Arg(5);
BENCHMARK(BM_CloughDamageNone);
BENCHMARK(BM_CloughDamageFour);
BENCHMARK(BM_CloughDamageNoneBeyondYield);
BENCHMARK(BM_CloughDamageFourBeyondYield);
BENCHMARK(BM_Steel01);
BENCHMARK(BM_FatigueSteel01);
BENCHMARK(BM_Steel01SetTrial);
BENCHMARK(BM_FatigueSteel01SetTrial);
BENCHMARK(BM_BoucWen);
BENCHMARK(BM_ParkAng);
BENCHMARK(BM_HystereticEnergy);
BENCHMARK(BM_NormalizedPeak);
BENCHMARK(BM_Kratzig);
BENCHMARK(BM_Mehanny);

// Fixed-length runs of the ratio pairs for bench/damage_profile.sh: two lengths, so that the
// difference of their instruction counts leaves out the warm-up pass.
#define TVL_FIXED_LENGTH(bm) \
    BENCHMARK(bm)->Iterations(40000);  \
    BENCHMARK(bm)->Iterations(80000)
TVL_FIXED_LENGTH(BM_Steel01);
TVL_FIXED_LENGTH(BM_FatigueSteel01);
TVL_FIXED_LENGTH(BM_CloughDamageNone);
TVL_FIXED_LENGTH(BM_CloughDamageFour);
TVL_FIXED_LENGTH(BM_CloughDamageNoneBeyondYield);
TVL_FIXED_LENGTH(BM_CloughDamageFourBeyondYield);
BENCHMARK(BM_Bilinear)->Arg(1)->Iterations(40000);
BENCHMARK(BM_Bilinear)->Arg(1)->Iterations(80000);
BENCHMARK(BM_BilinearThreeParkAng)->Arg(1)->Iterations(40000);
BENCHMARK(BM_BilinearThreeParkAng)->Arg(1)->Iterations(80000);

BENCHMARK_MAIN();
