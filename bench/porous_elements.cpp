// Porous-media (u-p) and stabilized single-point elements against the solid of the same nodes.
// One element through one Newmark Newton iteration: update, getResistingForceIncInertia,
// getTangentStiff, getDampMatrix and getMass, ns per iteration, with an elastic material and with J2
// plasticity on its plastic branch, and the operator-new calls per iteration after warm-up (must
// be 0). Comparators: quad for quadUP, bbarQuadUP, SSPquad and SSPquadUP; stdBrick for brickUP,
// SSPbrick and SSPbrickUP; bbarBrick for bbarBrickUP; nineNodeMixedQuad for 9_4_QuadUP;
// 20NodeBrick for 20_8_BrickUP.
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
#include "element/up/NineFourNodeQuadUP.h"
#include "element/up/TwentyEightNodeBrickUP.h"
#include "element/solid/NineNodeMixedQuad.h"
#include "element/solid/Twenty_Node_Brick.h"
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
    const int tags[20] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    std::vector<std::vector<double>> xs;
    if (kind == "nineNodeMixedQuad" || kind == "9_4_QuadUP") {
        double xy[9][2];
        for (int a = 0; a < 4; a++) {
            xy[a][0] = q[a][0];
            xy[a][1] = q[a][1];
            xy[4 + a][0] = 0.5 * (q[a][0] + q[(a + 1) % 4][0]);
            xy[4 + a][1] = 0.5 * (q[a][1] + q[(a + 1) % 4][1]);
        }
        xy[8][0] = 0.25 * (q[0][0] + q[1][0] + q[2][0] + q[3][0]);
        xy[8][1] = 0.25 * (q[0][1] + q[1][1] + q[2][1] + q[3][1]);
        const bool up9 = kind == "9_4_QuadUP";
        for (int a = 0; a < 9; a++) {
            xs.push_back({xy[a][0], xy[a][1], 0.0});
            s.domain.addNode(new Node(a + 1, up9 && a < 4 ? 3 : 2, xy[a][0], xy[a][1]));
        }
        if (up9)
            s.element = new NineFourNodeQuadUP(1, tags, m, "PlaneStrain", 1.0, 2.2e6, 1.0, 1e-4, 1e-4);
        else
            s.element = new NineNodeMixedQuad(1, tags, m);
    } else if (kind == "20NodeBrick" || kind == "20_8_BrickUP") {
        static const int edges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                         {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
        const bool up20 = kind == "20_8_BrickUP";
        for (int a = 0; a < 8; a++)
            xs.push_back({cube[a][0] + 0.05 * a * cube[a][1], cube[a][1], cube[a][2] * 1.1});
        for (int e = 0; e < 12; e++) {
            std::vector<double> a = xs[edges[e][0]], b = xs[edges[e][1]];
            xs.push_back({(a[0] + b[0]) / 2, (a[1] + b[1]) / 2, (a[2] + b[2]) / 2});
        }
        for (int a = 0; a < 20; a++)
            s.domain.addNode(new Node(a + 1, up20 && a < 8 ? 4 : 3, xs[a][0], xs[a][1], xs[a][2]));
        if (up20)
            s.element = new TwentyEightNodeBrickUP(1, tags, m, 2.2e6, 1.0, 1e-4, 1e-4, 1e-4);
        else
            s.element = new Twenty_Node_Brick(1, tags, m);
    }
    if (s.element != nullptr) {
        s.domain.addElement(s.element);
        for (size_t a = 0; a < xs.size(); a++) {
            Node *n = s.domain.getNode(static_cast<int>(a) + 1);
            Vector u(n->getDofCount());
            const double x = xs[a][0], y = xs[a][1], z = xs[a][2];
            u(0) = 0.02 * (x + 0.3 * y - 0.2 * z);
            u(1) = 0.02 * (-0.4 * x - 0.6 * y + 0.1 * z);
            if (kind.find("rick") != std::string::npos)
                u(2) = 0.02 * (0.2 * x + 0.1 * y - 0.5 * z);
            n->setTrialDisp(u);
        }
        return;
    }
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

const char *const kinds[] = {"quad", "quadUP", "bbarQuadUP", "SSPquad", "SSPquadUP", "nineNodeMixedQuad", "9_4_QuadUP",
                             "20NodeBrick", "20_8_BrickUP",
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
