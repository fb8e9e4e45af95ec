// State-update cost of the steel and concrete laws: one step is setTrialStrain + getStress +
// getTangent + commitState on a growing-amplitude cyclic strain history, the loop a fiber
// section runs for every fiber at every iteration.
//   InlineBilinear : floor, the bilinear kinematic law written inline (no virtual call)
//   the laws, each a copy driven through the UniaxialMaterial interface;
//   ReinforcingSteel also with -GABuck and on a reversal-heavy history (a curve fit every few
//   steps); ConfinedConcrete01Copy: getCopy throughput with shared envelope tables.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "material/uniaxial/Concrete01.h"
#include "material/uniaxial/Concrete02.h"
#include "material/uniaxial/ConfinedConcrete01.h"
#include "material/uniaxial/ReinforcingSteel.h"
#include "material/uniaxial/Steel01.h"
#include "material/uniaxial/Steel02.h"

namespace {

// Cycles of 200 steps whose amplitude grows from 0.1 to 5 times `peak`, shifted by `offset`
// (concrete histories stay mostly in compression).
std::vector<double> history(double peak, double offset) {
    std::vector<double> h(20000);
    for (size_t i = 0; i < h.size(); i++) {
        double t = static_cast<double>(i) / static_cast<double>(h.size());
        h[i] = offset * (0.1 + 4.9 * t) + peak * (0.1 + 4.9 * t) * std::sin(2.0 * M_PI * static_cast<double>(i) / 200.0);
    }
    return h;
}

const std::vector<double> &steelHistory() {
    static const std::vector<double> h = history(0.002, 0.0);
    return h;
}

const std::vector<double> &concreteHistory() {
    static const std::vector<double> h = history(-0.001, -0.0008);
    return h;
}

void run(benchmark::State &state, UniaxialMaterial &prototype, const std::vector<double> &h) {
    std::unique_ptr<UniaxialMaterial> copy(prototype.getCopy());
    UniaxialMaterial &m = *copy;
    size_t i = 0;
    double sum = 0.0;
    for (auto _ : state) {
        m.setTrialStrain(h[i]);
        sum += m.getStress() + m.getTangent();
        m.commitState();
        if (++i == h.size()) {
            i = 0;
            m.revertToStart();
        }
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations());
}

struct PlainBilinear {
    double E, Esh, K, strain = 0.0, stress = 0.0, tangent, cStrain = 0.0, cStress = 0.0;
    void setTrialStrain(double eps) {
        strain = eps;
        double s = cStress + E * (eps - cStrain);
        double up = Esh * eps + K, lo = Esh * eps - K;
        tangent = E;
        if (s > up) {
            s = up;
            tangent = Esh;
        } else if (s < lo) {
            s = lo;
            tangent = Esh;
        }
        stress = s;
    }
    void commit() {
        cStrain = strain;
        cStress = stress;
    }
};

void BM_InlineBilinear(benchmark::State &state) {
    const auto &h = steelHistory();
    PlainBilinear m{29000.0, 580.0, 58.8};
    m.tangent = 29000.0;
    size_t i = 0;
    double sum = 0.0;
    for (auto _ : state) {
        m.setTrialStrain(h[i]);
        sum += m.stress + m.tangent;
        m.commit();
        if (++i == h.size())
            i = 0;
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations());
}

void BM_Steel01(benchmark::State &state) {
    Steel01 m(1, 60.0, 29000.0, 0.02);
    run(state, m, steelHistory());
}

void BM_Steel02(benchmark::State &state) {
    Steel02 m(1, 60.0, 29000.0, 0.02, 20.0, 0.925, 0.15);
    run(state, m, steelHistory());
}

void BM_Concrete01(benchmark::State &state) {
    Concrete01 m(1, -30.0, -0.002, -25.0, -0.004);
    run(state, m, concreteHistory());
}

void BM_Concrete02(benchmark::State &state) {
    Concrete02 m(1, -30.0, -0.002, -6.0, -0.006, 0.1, 3.0, 3000.0);
    run(state, m, concreteHistory());
}

void BM_ReinforcingSteel(benchmark::State &state) {
    ReinforcingSteel m(1, 60.0, 90.0, 29000.0, 1000.0, 0.01, 0.15);
    run(state, m, steelHistory());
}

void BM_ReinforcingSteelGABuck(benchmark::State &state) {
    ReinforcingSteel m(1, 60.0, 90.0, 29000.0, 1000.0, 0.01, 0.15, 1, 6.0, 1.0, 0.4, 0.5);
    run(state, m, steelHistory());
}

// Reversal-heavy: a reversal every 4 steps, so nearly every fourth step fits a new curve.
void BM_ReinforcingSteelReversals(benchmark::State &state) {
    static std::vector<double> h;
    if (h.empty())
        for (int i = 0; i < 20000; i++)
            h.push_back(0.004 * std::sin(M_PI * i / 4.0) + 0.01 * std::sin(2.0 * M_PI * i / 400.0));
    ReinforcingSteel m(1, 60.0, 90.0, 29000.0, 1000.0, 0.01, 0.15);
    run(state, m, h);
}

// getCopy of a confined concrete: the copies share the envelope tables, so a copy costs the
// object alone whatever the length of the table.
void BM_ConfinedConcrete01Copy(benchmark::State &state) {
    const int n = 1;
    std::vector<double> L(n, 150.0), ph(n, 10.0), S(n, 100.0), fyh(n, 400.0), Es0(n, 200000.0), ha(n, 0.01),
        mu(n, 10.0), As(n, 78.54), I(n, 490.87);
    ConfinedConcrete01 m(1, 1, n, L, ph, S, fyh, Es0, ha, mu, As, I, 0.0105, 30.0, 1.0, 25000.0, 0, 0.02, 0.05, 1,
                         0.0, 16.0, 0, 0, 1e-6, 500);
    for (auto _ : state) {
        std::unique_ptr<UniaxialMaterial> copy(m.getCopy());
        benchmark::DoNotOptimize(copy.get());
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_InlineBilinear)->Iterations(1000000);
BENCHMARK(BM_Steel01)->Iterations(1000000);
BENCHMARK(BM_Steel02)->Iterations(1000000);
BENCHMARK(BM_Concrete01)->Iterations(1000000);
BENCHMARK(BM_Concrete02)->Iterations(1000000);
BENCHMARK(BM_ReinforcingSteel)->Iterations(1000000);
BENCHMARK(BM_ReinforcingSteelGABuck)->Iterations(1000000);
BENCHMARK(BM_ReinforcingSteelReversals)->Iterations(1000000);
BENCHMARK(BM_ConfinedConcrete01Copy);

BENCHMARK_MAIN();
