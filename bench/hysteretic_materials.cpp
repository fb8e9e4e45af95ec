// State-update cost of the pinching and deteriorating hysteretic laws: one step is
// setTrialStrain + getStress + getTangent + commitState on a growing-amplitude cyclic history
// (cycles of 200 steps, amplitude 0.1 to 5 times the law's yield strain), the loop a spring or
// fiber runs at every iteration. Steel01 in the same run is the reference for the ratios.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "material/uniaxial/Steel01.h"
#include "material/uniaxial/hysteretic/BarSlipMaterial.h"
#include "material/uniaxial/hysteretic/Bilin.h"
#include "material/uniaxial/hysteretic/HystereticMaterial.h"
#include "material/uniaxial/hysteretic/Pinching4Material.h"
#include "material/uniaxial/hysteretic/SelfCenteringMaterial.h"
#include "material/uniaxial/hysteretic/ShearPanelMaterial.h"
#include "material/uniaxial/hysteretic/TARNMaterial.h"
#include "material/uniaxial/limitcurve/LimitStateMaterial.h"

namespace {

// Returns 100 cycles of 200 points each, built before the timed loop so that the sine is not part
// of the measured cost. The amplitude grows within a cycle as well: at i = 10050, a positive peak,
// t is 0.5025 and the strain is 0.1 + 4.9 * 0.5025 = 2.56 times yieldStrain.
std::vector<double> history(double yieldStrain) {
    std::vector<double> h(20000);
    for (size_t i = 0; i < h.size(); i++) {
        const double t = static_cast<double>(i) / static_cast<double>(h.size());
        h[i] = yieldStrain * (0.1 + 4.9 * t) * std::sin(2.0 * M_PI * static_cast<double>(i) / 200.0);
    }
    return h;
}

// Takes ownership of material, which must come from new or from a factory that hands over its
// pointer. yieldStrain only scales the history; it is not read from the law, so each caller has to
// keep it in step with the parameters it passes.
void run(benchmark::State &state, UniaxialMaterial *material, double yieldStrain) {
    const std::vector<double> h = history(yieldStrain);
    std::unique_ptr<UniaxialMaterial> m(material);
    size_t i = 0;
    double sum = 0.0;
    for (auto _ : state) {
        m->setTrialStrain(h[i]);
        sum += m->getStress() + m->getTangent();
        m->commitState();
        // At the wrap the amplitude drops from nearly 5 yield strains back to 0.1. Without the
        // revert, the second pass would start from the damaged state left by the first, and the
        // mean time would depend on the iteration count.
        if (++i == h.size()) {
            i = 0;
            m->revertToStart();
        }
    }
    benchmark::DoNotOptimize(sum);
    // A NaN or infinity stays in the sum once added, so one test after the loop covers every step.
    if (!std::isfinite(sum))
        state.SkipWithError("non-finite response");
}

TrilinearEnvelope backbone() {
    TrilinearEnvelope b;
    // Load and deformation alternate, three points per side. The first slope is 10 / 0.01 = 1000,
    // equal to that of Steel01 below, and the history peaks near 0.05, beyond the last point at
    // 0.04.
    const double v[12] = {10, 0.01, 15, 0.02, 20, 0.04, -10, -0.01, -15, -0.02, -20, -0.04};
    b.set(v);
    return b;
}

const double p4Backbone[8] = {10, 0.001, 15, 0.005, 18, 0.01, 5, 0.05};
const double p4Ratios[3] = {0.5, 0.25, 0.05};
const double p4Damage[15] = {0.1, 0.1, 1, 1, 0.5, 0.1, 0.1, 1, 1, 0.5, 0, 0.5, 0, 1, 0.9};

void BM_Steel01(benchmark::State &state) { run(state, new Steel01(1, 10.0, 1000.0, 0.01), 0.01); }
void BM_Hysteretic_Beta0(benchmark::State &state) {
    run(state, new HystereticMaterial(1, backbone(), 0.5, 0.5, 0.0, 0.0, 0.0), 0.01);
}
// Differs from the Beta0 case in the last argument alone, so the gap between the two times is the
// cost of that parameter.
void BM_Hysteretic_Beta05(benchmark::State &state) {
    run(state, new HystereticMaterial(1, backbone(), 0.5, 0.5, 0.0, 0.0, 0.5), 0.01);
}
void BM_LimitState_NoCurve(benchmark::State &state) {
    run(state, new LimitStateMaterial(1, 1, backbone(), 0.5, 0.5, 0.0, 0.0, 0.0), 0.01);
}
void BM_SelfCentering(benchmark::State &state) {
    run(state, new SelfCenteringMaterial(1, 1000.0, 100.0, 10.0, 0.5, 0.03, 0.05, 10.0), 0.01);
}
void BM_TARN(benchmark::State &state) {
    run(state, new TARNMaterial(1, 5.0, 0.5, 2.0, 3.0, 0.05, -0.05, 1.2, 0.01, 0.8, 1.1), 1.0);
}
void BM_Bilin_Deteriorating(benchmark::State &state) {
    const double p[23] = {1000, 0.01, 0.01, 10, -10, 10, 10, 0, 10, 1, 1, 1, 1,
                          0.03, 0.03, 0.1, 0.1, 0.4, 0.4, 0.2, 0.2, 1, 1};
    run(state, new Bilin(1, p), 0.01);
}
void BM_Pinching4_Damage(benchmark::State &state) {
    run(state, Pinching4Material::symmetric(1, p4Backbone, p4Ratios, p4Damage, 10.0, 0), 0.001);
}
void BM_ShearPanel(benchmark::State &state) {
    run(state, ShearPanelMaterial::symmetric(1, p4Backbone, p4Ratios, p4Damage, 10.0, 12.5), 0.001);
}
void BM_BarSlip(benchmark::State &state) {
    run(state, new BarSlipMaterial(1, 30.0, 420.0, 200000.0, 600.0, 2000.0, 20.0, 500.0, 4, 300.0, 500.0, 0, 0), 0.22);
}

}  // namespace

// Registration order is run order, so the reference comes first. A new case needs its own line
// here to run.
BENCHMARK(BM_Steel01);
BENCHMARK(BM_Hysteretic_Beta0);
BENCHMARK(BM_Hysteretic_Beta05);
BENCHMARK(BM_LimitState_NoCurve);
BENCHMARK(BM_SelfCentering);
BENCHMARK(BM_TARN);
BENCHMARK(BM_Bilin_Deteriorating);
BENCHMARK(BM_Pinching4_Damage);
BENCHMARK(BM_ShearPanel);
BENCHMARK(BM_BarSlip);

BENCHMARK_MAIN();
