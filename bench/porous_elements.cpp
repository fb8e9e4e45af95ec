// Porous-media (u-p) and stabilized single-point elements against the solid of the same nodes.
// One element through one Newmark Newton iteration: update, getResistingForceIncInertia,
// getTangentStiff, getDampMatrix and getMass, ns per iteration, with an elastic material and with J2
// plasticity on its plastic branch, and the operator-new calls per iteration after warm-up (must
// be 0). Comparators: quad for quadUP, bbarQuadUP, SSPquad and SSPquadUP; stdBrick for brickUP,
// SSPbrick and SSPbrickUP; bbarBrick for bbarBrickUP.
//
// Build with -DTREMVALE_BENCH=ON; run with OPENBLAS_NUM_THREADS=1.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/Node.h"
#include "element/solid/BbarBrick.h"
#include "element/solid/Brick.h"
#include "element/solid/FourNodeQuad.h"
#include "element/ssp/SSPbrick.h"
#include "element/ssp/SSPbrickUP.h"
#include "element/ssp/SSPquad.h"
#include "element/ssp/SSPquadUP.h"
#include "element/up/BBarBrickUP.h"
#include "element/up/BBarFourNodeQuadUP.h"
#include "element/up/BrickUP.h"
#include "element/up/FourNodeQuadUP.h"
#include "material/nd/ElasticIsotropicMaterial.h"
#include "material/nd/J2Plasticity.h"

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
struct Single {
    Domain domain;
    Element *element = nullptr;
};

void build(Single &s, const std::string &kind, NDMaterial &m) {
    static const double q[4][2] = {{0.0, 0.0}, {2.0, 0.2}, {2.2, 1.6}, {-0.1, 1.3}};
    static const double cube[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                      {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    const int tags[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<std::vector<double>> xs;
    const bool brick = kind.find("rick") != std::string::npos;
    const bool up = kind.find("UP") != std::string::npos;
    const int ndf = brick ? (up ? 4 : 3) : (up ? 3 : 2);
    if (brick) {
        for (int a = 0; a < 8; a++) {
            xs.push_back({cube[a][0] + 0.05 * a * cube[a][1], cube[a][1], cube[a][2] * 1.1});
            s.domain.addNode(new Node(a + 1, ndf, xs[a][0], xs[a][1], xs[a][2]));
        }
        if (kind == "stdBrick")
            s.element = new Brick(1, tags, m);
        else if (kind == "bbarBrick")
            s.element = new BbarBrick(1, tags, m);
        else if (kind == "SSPbrick")
            s.element = new SSPbrick(1, tags, m);
        else if (kind == "SSPbrickUP")
            s.element = new SSPbrickUP(1, tags, m, 2.2e6, 1.0, 1e-4, 1e-4, 1e-4, 1.0, 1e-6);
        else if (kind == "brickUP")
            s.element = new BrickUP(1, tags, m, 2.2e6, 1.0, 1e-4, 1e-4, 1e-4);
        else
            s.element = new BBarBrickUP(1, tags, m, 2.2e6, 1.0, 1e-4, 1e-4, 1e-4);
    } else {
        for (int a = 0; a < 4; a++) {
            xs.push_back({q[a][0], q[a][1], 0.0});
            s.domain.addNode(new Node(a + 1, ndf, q[a][0], q[a][1]));
        }
        if (kind == "quad")
            s.element = new FourNodeQuad(1, 1, 2, 3, 4, m, "PlaneStrain", 1.0);
        else if (kind == "quadUP")
            s.element = new FourNodeQuadUP(1, 1, 2, 3, 4, m, "PlaneStrain", 1.0, 2.2e6, 1.0, 1e-4, 1e-4);
        else if (kind == "bbarQuadUP")
            s.element = new BBarFourNodeQuadUP(1, 1, 2, 3, 4, m, "PlaneStrain", 1.0, 2.2e6, 1.0, 1e-4, 1e-4);
        else if (kind == "SSPquad")
            s.element = new SSPquad(1, 1, 2, 3, 4, m, "PlaneStrain", 1.0);
        else
            s.element = new SSPquadUP(1, 1, 2, 3, 4, m, 1.0, 2.2e6, 1.0, 1e-4, 1e-4, 1.0, 1e-6);
    }
    s.domain.addElement(s.element);
    for (size_t a = 0; a < xs.size(); a++) {
        Vector u(ndf);
        const double x = xs[a][0], y = xs[a][1], z = xs[a][2];
        u(0) = 0.02 * (x + 0.3 * y - 0.2 * z);
        u(1) = 0.02 * (-0.4 * x - 0.6 * y + 0.1 * z);
        if (brick)
            u(2) = 0.02 * (0.2 * x + 0.1 * y - 0.5 * z);
        s.domain.getNode(static_cast<int>(a) + 1)->setTrialDisp(u);
    }
}

void BM_NewtonIteration(benchmark::State &state, const char *kind, bool plastic) {
    ElasticIsotropicMaterial elastic(1, 200000.0, 0.3, 2.0);
    J2Plasticity j2(1, 0, 166666.667, 76923.0769, 250.0, 300.0, 10.0, 1000.0, 0.0, 2.0);
    Single s;
    build(s, kind, plastic ? static_cast<NDMaterial &>(j2) : static_cast<NDMaterial &>(elastic));
    auto iteration = [&s]() {
        s.element->update();
        benchmark::DoNotOptimize(s.element->getResistingForceIncInertia()(0));
        benchmark::DoNotOptimize(s.element->getTangentStiff()(0, 0));
        benchmark::DoNotOptimize(s.element->getDampMatrix()(0, 0));
        benchmark::DoNotOptimize(s.element->getMass()(0, 0));
    };
    for (int i = 0; i < 3; i++)
        iteration();
    const long start = g_allocations;
    for (auto _ : state)
        iteration();
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(g_allocations - start), benchmark::Counter::kAvgIterations);
}

const char *const kinds[] = {"quad", "quadUP", "bbarQuadUP", "SSPquad", "SSPquadUP",
                             "stdBrick", "brickUP", "SSPbrick", "SSPbrickUP", "bbarBrick", "bbarBrickUP"};
}  // namespace

int main(int argc, char **argv) {
    for (const char *kind : kinds) {
        benchmark::RegisterBenchmark((std::string("NewtonIteration/") + kind + "/elastic").c_str(), BM_NewtonIteration,
                                     kind, false);
        benchmark::RegisterBenchmark((std::string("NewtonIteration/") + kind + "/J2").c_str(), BM_NewtonIteration, kind,
                                     true);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
