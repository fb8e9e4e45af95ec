// Fiber-section state determination: setTrialSectionDeformation + getStressResultant +
// getSectionTangent of a rectangular FiberSection2d and a square FiberSection3d, for 100 and 1,000
// fibers of Steel01, Steel02, Concrete02 or ElasticPP, reported in ns per fiber and, as "x_floor",
// against a floor on the same data timed in alternation with the section in the same run (blocks of
// 32 calls each), so that the ratio holds while the load of a shared machine varies.
//
// Floors: plain loops over arrays doing the work the section cannot avoid. The Steel01 floor takes the
// strain of each fiber from the section deformation, runs the bilinear kinematic law (E0 inside the
// bounds b E0 eps +/- fy (1 - b), from the committed strain and stress) into trial strain, stress and
// tangent arrays, sums the force, the moment(s) and the 2x2 (3x3) tangent, and copies trial to
// committed every 50 calls as the sections commit. The ElasticPP floor is the same with the
// elastic-perfectly-plastic law. Steel02 and Concrete02 fibers are set against the Steel01 floor: their
// laws cost more than the bilinear one, so their ratio includes that.
//
// Build with -DTREMVALE_BENCH=ON; run with OPENBLAS_NUM_THREADS=1.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/section/FiberSection2d.h"
#include "material/section/FiberSection3d.h"
#include "material/section/UniaxialFiber2d.h"
#include "material/section/UniaxialFiber3d.h"
#include "material/uniaxial/Concrete02.h"
#include "material/uniaxial/ElasticPPMaterial.h"
#include "material/uniaxial/Steel01.h"
#include "material/uniaxial/Steel02.h"

namespace {

const double fy = 1.0, E0 = 1000.0, hardening = 0.01;

// fiber (y, z) of a grid of n fibers on the unit square (a column of n fibers in 2-D)
void fiberLocation(int i, int n, bool space, double &y, double &z) {
    if (!space) {
        y = -0.5 + (i + 0.5) / n;
        z = 0.0;
        return;
    }
    int side = static_cast<int>(std::lround(std::sqrt(static_cast<double>(n))));
    y = -0.5 + (i % side + 0.5) / side;
    z = -0.5 + (i / side + 0.5) / side;
}

std::unique_ptr<SectionForceDeformation> makeSection(UniaxialMaterial &mat, int n, bool space) {
    std::vector<std::unique_ptr<Fiber>> owned;
    std::vector<Fiber *> fibers;
    for (int i = 0; i < n; i++) {
        double A = 1.0 / n, y, z;
        fiberLocation(i, n, space, y, z);
        if (space) {
            Vector p(2);
            p(0) = y;
            p(1) = z;
            owned.emplace_back(new UniaxialFiber3d(i, mat, A, p));
        } else {
            owned.emplace_back(new UniaxialFiber2d(i, mat, A, y));
        }
        fibers.push_back(owned.back().get());
    }
    if (space)
        return std::unique_ptr<SectionForceDeformation>(new FiberSection3d(1, n, fibers.data()));
    return std::unique_ptr<SectionForceDeformation>(new FiberSection2d(1, n, fibers.data()));
}

// The section deformation of call number step: the curvature cycles through the elastic and plastic
// range so that every branch of the laws runs.
inline double curvature(long step) { return 0.02 * std::sin(0.01 * static_cast<double>(step)); }


// The bilinear kinematic law of Steel01 without isotropic hardening, on one fiber's arrays.
struct BilinearFloor {
    std::vector<double> epsC, sigC, EtC, epsT, sigT, EtT;
    explicit BilinearFloor(int n) : epsC(n), sigC(n), EtC(n, E0), epsT(n), sigT(n), EtT(n, E0) {}
    inline void trial(int i, double eps, double &sig, double &Et) {
        const double dEps = eps - epsC[i];
        sig = sigC[i];
        Et = EtC[i];
        if (std::fabs(dEps) > 2.220446049250313e-16) {
            const double Esh = hardening * E0, K = fy * (1.0 - hardening);
            const double c = sigC[i] + E0 * dEps, upper = Esh * eps + K, lower = Esh * eps - K;
            sig = c;
            if (c > upper)
                sig = upper;
            if (lower > sig)
                sig = lower;
            Et = std::fabs(sig - c) < 2.220446049250313e-16 ? E0 : Esh;
        }
        epsT[i] = eps;
        sigT[i] = sig;
        EtT[i] = Et;
    }
    void commit() {
        epsC = epsT;
        sigC = sigT;
        EtC = EtT;
    }
};

// The elastic-perfectly-plastic law: sigma = E (eps - eps_p), |sigma| <= fy, eps_p moving at commit.
struct EppFloor {
    std::vector<double> epC, epsT;
    explicit EppFloor(int n) : epC(n), epsT(n) {}
    inline void trial(int i, double eps, double &sig, double &Et) {
        epsT[i] = eps;
        sig = E0 * (eps - epC[i]);
        Et = E0;
        if (sig > fy)
            sig = fy, Et = 0.0;
        else if (sig < -fy)
            sig = -fy, Et = 0.0;
    }
    void commit() {
        for (size_t i = 0; i < epC.size(); i++) {
            const double sig = E0 * (epsT[i] - epC[i]);
            if (sig > fy)
                epC[i] = epsT[i] - fy / E0;
            else if (sig < -fy)
                epC[i] = epsT[i] + fy / E0;
        }
    }
};

// The floor's work for one section deformation (e0, k, k/2) on n fibers at (y, z) of area A; returns a
// sum of the results so that nothing is optimized away.
template <class Law, bool space>
inline double floorCall(Law &mat, const double *y, const double *z, const double *A, int n, double k) {
    const double e0 = 0.0002, ky = 0.5 * k;
    double t[6] = {0, 0, 0, 0, 0, 0}, s0 = 0, s1 = 0, s2 = 0;
    for (int i = 0; i < n; i++) {
        double sig, Et;
        mat.trial(i, space ? e0 - y[i] * k + z[i] * ky : e0 - y[i] * k, sig, Et);
        const double EA = Et * A[i], fs = sig * A[i];
        t[0] += EA;
        t[1] -= EA * y[i];
        t[3] += EA * y[i] * y[i];
        s0 += fs;
        s1 -= fs * y[i];
        if (space) {
            t[2] += EA * z[i];
            t[4] -= EA * y[i] * z[i];
            t[5] += EA * z[i] * z[i];
            s2 += fs * z[i];
        }
    }
    return s1 + s0 + s2 + t[0] + t[1] + t[2] + t[3] + t[4] + t[5];
}

// The section and its floor on the same deformations, timed in alternating blocks of calls so that the
// ratio "x_floor" holds under a varying machine load; "floor_ns_per_fiber" is the floor's own figure.
template <class Law, bool space>
void runSectionAgainstFloor(benchmark::State &state, UniaxialMaterial &mat) {
    const int n = static_cast<int>(state.range(0));
    auto section = makeSection(mat, n, space);
    std::vector<double> y(n), z(n), A(n, 1.0 / n);
    for (int i = 0; i < n; i++)
        fiberLocation(i, n, space, y[i], z[i]);
    Law floor(n);
    Vector e(space ? 3 : 2);
    double sink = 0.0, sectionSeconds = 0.0, floorSeconds = 0.0;
    long step = 0, floorStep = 0;
    const int block = 32;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        for (int c = 0; c < block; c++) {
            const double k = curvature(step++);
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
        auto t1 = std::chrono::steady_clock::now();
        for (int c = 0; c < block; c++) {
            sink += floorCall<Law, space>(floor, y.data(), z.data(), A.data(), n, curvature(floorStep++));
            if (floorStep % 50 == 0)
                floor.commit();
        }
        auto t2 = std::chrono::steady_clock::now();
        sectionSeconds += std::chrono::duration<double>(t1 - t0).count();
        floorSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    benchmark::DoNotOptimize(sink);
    const double calls = static_cast<double>(state.iterations()) * block * n;
    state.counters["ns_per_fiber"] = 1e9 * sectionSeconds / calls;
    state.counters["floor_ns_per_fiber"] = 1e9 * floorSeconds / calls;
    state.counters["x_floor"] = sectionSeconds / floorSeconds;
}

// The fiber work of the ground-motion frame: state.range(0) sections of 20 fibers each (350 in the
// frame: 70 elements of 5 sections), all driven in turn, so that the materials come from wherever the
// cache holds them as they do in the frame. Floor: the plain arrays of all the fibers, timed in
// alternation with the sections.
void BM_FrameSections2d_Steel01(benchmark::State &state) {
    const int numSections = static_cast<int>(state.range(0)), n = 20, total = n * numSections;
    Steel01 steel(1, fy, E0, hardening);
    auto prototype = makeSection(steel, n, false);
    std::vector<std::unique_ptr<SectionForceDeformation>> sections;
    for (int i = 0; i < numSections; i++)
        sections.emplace_back(prototype->getCopy());
    std::vector<double> y(total), A(total, 1.0 / n);
    for (int i = 0; i < total; i++) {
        double z;
        fiberLocation(i % n, n, false, y[i], z);
    }
    BilinearFloor mat(total);
    Vector e(2);
    double sink = 0.0, sectionSeconds = 0.0, floorSeconds = 0.0;
    long step = 0;
    for (auto _ : state) {
        const double k0 = curvature(step++);
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < numSections; i++) {
            e(0) = 0.0002;
            e(1) = k0 * (1.0 + 0.001 * i);
            sections[i]->setTrialSectionDeformation(e);
            sink += sections[i]->getStressResultant()(1);
            sink += sections[i]->getSectionTangent()(1, 1);
        }
        if (step % 4 == 0)
            for (auto &sec : sections)
                sec->commitState();
        auto t1 = std::chrono::steady_clock::now();
        for (int j = 0; j < numSections; j++) {
            const double k = k0 * (1.0 + 0.001 * j), e0 = 0.0002;
            double t0s = 0, t1s = 0, t3 = 0, s0 = 0, s1 = 0;
            for (int i = j * n; i < (j + 1) * n; i++) {
                double sig, Et;
                mat.trial(i, e0 - y[i] * k, sig, Et);
                const double EA = Et * A[i], fs = sig * A[i];
                t0s += EA;
                t1s -= EA * y[i];
                t3 += EA * y[i] * y[i];
                s0 += fs;
                s1 -= fs * y[i];
            }
            sink += s1 + s0 + t0s + t1s + t3;
        }
        if (step % 4 == 0)
            mat.commit();
        auto t2 = std::chrono::steady_clock::now();
        sectionSeconds += std::chrono::duration<double>(t1 - t0).count();
        floorSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    benchmark::DoNotOptimize(sink);
    const double calls = static_cast<double>(state.iterations()) * total;
    state.counters["ns_per_fiber"] = 1e9 * sectionSeconds / calls;
    state.counters["floor_ns_per_fiber"] = 1e9 * floorSeconds / calls;
    state.counters["x_floor"] = sectionSeconds / floorSeconds;
}

// The floors alone.
template <class Law, bool space>
void runFloor(benchmark::State &state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<double> y(n), z(n), A(n, 1.0 / n);
    for (int i = 0; i < n; i++)
        fiberLocation(i, n, space, y[i], z[i]);
    Law mat(n);
    double sink = 0.0;
    long step = 0;
    auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        sink += floorCall<Law, space>(mat, y.data(), z.data(), A.data(), n, curvature(step++));
        if (step % 50 == 0)
            mat.commit();
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    benchmark::DoNotOptimize(sink);
    state.counters["ns_per_fiber"] = 1e9 * seconds / (static_cast<double>(state.iterations()) * n);
}

void BM_Floor2d_Steel01(benchmark::State &state) { runFloor<BilinearFloor, false>(state); }
void BM_Floor3d_Steel01(benchmark::State &state) { runFloor<BilinearFloor, true>(state); }
void BM_Floor2d_ElasticPP(benchmark::State &state) { runFloor<EppFloor, false>(state); }

void BM_FiberSection2d_Steel01(benchmark::State &state) {
    Steel01 steel(1, fy, E0, hardening);
    runSectionAgainstFloor<BilinearFloor, false>(state, steel);
}
void BM_FiberSection3d_Steel01(benchmark::State &state) {
    Steel01 steel(1, fy, E0, hardening);
    runSectionAgainstFloor<BilinearFloor, true>(state, steel);
}
void BM_FiberSection2d_Steel02(benchmark::State &state) {
    Steel02 steel(1, fy, E0, hardening);
    runSectionAgainstFloor<BilinearFloor, false>(state, steel);
}
void BM_FiberSection2d_Concrete02(benchmark::State &state) {
    Concrete02 concrete(1, -1.0, -0.002, -0.2, -0.01, 0.1, 0.1, 50.0);
    runSectionAgainstFloor<BilinearFloor, false>(state, concrete);
}
void BM_FiberSection3d_Concrete02(benchmark::State &state) {
    Concrete02 concrete(1, -1.0, -0.002, -0.2, -0.01, 0.1, 0.1, 50.0);
    runSectionAgainstFloor<BilinearFloor, true>(state, concrete);
}
void BM_FiberSection2d_ElasticPP(benchmark::State &state) {
    ElasticPPMaterial epp(1, E0, fy / E0);
    runSectionAgainstFloor<EppFloor, false>(state, epp);
}

}  // namespace

// the floors alone, then each section against its floor
BENCHMARK(BM_Floor2d_Steel01)->Arg(100)->Arg(1000);
BENCHMARK(BM_Floor3d_Steel01)->Arg(100)->Arg(1024);
BENCHMARK(BM_Floor2d_ElasticPP)->Arg(100)->Arg(1000);
BENCHMARK(BM_FiberSection2d_Steel01)->Arg(100)->Arg(1000);
BENCHMARK(BM_FiberSection3d_Steel01)->Arg(100)->Arg(1024);
BENCHMARK(BM_FiberSection2d_Steel02)->Arg(100)->Arg(1000);
BENCHMARK(BM_FiberSection2d_Concrete02)->Arg(100)->Arg(1000);
BENCHMARK(BM_FiberSection3d_Concrete02)->Arg(100)->Arg(1024);
BENCHMARK(BM_FiberSection2d_ElasticPP)->Arg(100)->Arg(1000);
BENCHMARK(BM_FrameSections2d_Steel01)->Arg(350);

BENCHMARK_MAIN();
