// Multi-dimensional material updates: one trial strain + stress + tangent of J2 plasticity in the
// elastic and the plastic range, the plane-stress J2 at SI magnitudes, the generic plane-stress
// reduction around the three-dimensional J2, ConcreteS cracked in tension and crushed in compression,
// and the smeared-crack user routine through PlaneStressUserMaterial. Floor: the elastic 6x6 stress product done inline
// (what any three-dimensional law at least costs).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/nd/ConcreteS.h"
#include "material/nd/J2PlaneStress.h"
#include "material/nd/J2ThreeDimensional.h"
#include "material/nd/PlaneStressMaterial.h"
#include "material/nd/user/PlaneStressUserMaterial.h"

namespace {

// In pascals: K = 2e11 / 1.2 = 1.67e11 and G = 2e11 / 2.6 = 7.69e10. The ConcreteS cases do not
// use them and work with a modulus of 30000.
const double E = 2.0e11, nu = 0.3, K = E / (3 * (1 - 2 * nu)), G = E / (2 * (1 + nu));

void BM_Floor_Elastic6x6(benchmark::State &state) {
    double D[36], eps[6] = {1e-4, -3e-5, -3e-5, 2e-5, 0, 0}, sig[6];
    // Every seventh entry of the row-major 6x6 array is on the diagonal (0, 7, ..., 35). The
    // values only need to be dense and nonzero, since the cost of the product is what counts.
    for (int i = 0; i < 36; i++)
        D[i] = (i % 7 == 0) ? K + 4 * G / 3 : 0.1 * K;
    for (auto _ : state) {
        // Changing the input each time keeps the compiler from moving the product out of the loop.
        eps[0] += 1e-12;
        for (int i = 0; i < 6; i++) {
            double s = 0;
            for (int j = 0; j < 6; j++)
                s += D[6 * i + j] * eps[j];
            sig[i] = s;
        }
        benchmark::DoNotOptimize(sig);
    }
}

// Scales e0 by a factor between 1 - amplitude and 1 + amplitude, with a period of about 628 steps.
// commitState is never called, so the trials do not build up a committed load history and the law
// stays in the range that e0 selects.
void run(benchmark::State &state, NDMaterial &m, const Vector &e0, double amplitude) {
    Vector e(e0);
    double sink = 0;
    long step = 0;
    for (auto _ : state) {
        double f = 1.0 + amplitude * std::sin(0.01 * static_cast<double>(step++));
        for (int i = 0; i < e.Size(); i++)
            e(i) = f * e0(i);
        m.setTrialStrain(e);
        sink += m.getStress()(0) + m.getTangent()(0, 0);
    }
    benchmark::DoNotOptimize(sink);
}

Vector vec(std::initializer_list<double> v) {
    Vector r(static_cast<int>(v.size()));
    int i = 0;
    for (double x : v)
        r(i++) = x;
    return r;
}

void BM_J2ThreeDimensional_Elastic(benchmark::State &state) {
    J2ThreeDimensional m(1, K, G, 2.5e8, 3.0e8, 10.0, 1e9);
    // The von Mises stress here is about 4.2e7, far below 2.5e8 even at the factor 1.1.
    run(state, m, vec({2e-4, -6e-5, -6e-5, 1e-4, 0, 0}), 0.1);
}
void BM_J2ThreeDimensional_Plastic(benchmark::State &state) {
    J2ThreeDimensional m(1, K, G, 2.5e8, 3.0e8, 10.0, 1e9);
    // The normal strains sum to zero, so the strain is purely deviatoric. The elastic trial stress
    // is about 2G * 0.015 = 2.3e9, some nine times 2.5e8, and stays plastic at the factor 0.9.
    run(state, m, vec({1e-2, -5e-3, -5e-3, 2e-3, 0, 0}), 0.1);
}
void BM_J2PlaneStress_PlasticSI(benchmark::State &state) {
    J2PlaneStress m(1, K, G, 2.5e8, 3.0e8, 10.0, 1e9);
    run(state, m, vec({1e-2, -4e-3, 2e-3}), 0.1);
}
// Same constants and strains as BM_J2PlaneStress_PlasticSI, so the ratio of the two is the price
// of the generic reduction.
void BM_PlaneStressReduction_PlasticSI(benchmark::State &state) {
    J2ThreeDimensional law(1, K, G, 2.5e8, 3.0e8, 10.0, 1e9);
    PlaneStressMaterial m(2, law);
    run(state, m, vec({1e-2, -4e-3, 2e-3}), 0.1);
}

void BM_ConcreteS_Cracked(benchmark::State &state) {
    ConcreteS m(1, 30000.0, 0.2, 30.0, 3.0, 3000.0);
    // The uncracked stress would be 31250 * (2e-4 - 0.2 * 4e-5) = 6.0, twice the 3.0 given above;
    // at the factor 0.9 it is still 5.4.
    run(state, m, vec({2e-4, -4e-5, 1e-5}), 0.1);
}
void BM_ConcreteS_Crushed(benchmark::State &state) {
    ConcreteS m(1, 30000.0, 0.2, 30.0, 3.0, 3000.0);
    // The same estimate gives 31250 * (-2e-3 + 0.2 * 4e-4) = -60, twice the 30.0 in magnitude.
    run(state, m, vec({-2e-3, 4e-4, 1e-4}), 0.1);
}
void BM_PlaneStressUserRoutine_Compression(benchmark::State &state) {
    const double props[7] = {30.0, 3.0, 6.0, 0.002, 0.006, 0.002, 0.5};
    // The 7 is the length of props; change both together.
    PlaneStressUserMaterial m(1, 40, 7, props);
    run(state, m, vec({-1e-3, 2e-4, 3e-4}), 0.1);
}

}  // namespace

BENCHMARK(BM_Floor_Elastic6x6);
BENCHMARK(BM_J2ThreeDimensional_Elastic);
BENCHMARK(BM_J2ThreeDimensional_Plastic);
BENCHMARK(BM_J2PlaneStress_PlasticSI);
BENCHMARK(BM_PlaneStressReduction_PlasticSI);
BENCHMARK(BM_ConcreteS_Cracked);
BENCHMARK(BM_ConcreteS_Crushed);
BENCHMARK(BM_PlaneStressUserRoutine_Compression);

BENCHMARK_MAIN();
