// Porous-media (u-p) and stabilized single-point elements against the solid of the same nodes.
// One element through one Newmark Newton iteration: update, getResistingForceIncInertia,
// getTangentStiff, getDampMatrix and getMass, ns per iteration, with an elastic material and with J2
// plasticity on its plastic branch, and the operator-new calls per iteration after warm-up (must
// be 0). Comparators: quad for quadUP, bbarQuadUP, SSPquad and SSPquadUP; stdBrick for brickUP,
// SSPbrick and SSPbrickUP; bbarBrick for bbarBrickUP; nineNodeMixedQuad for 9_4_QuadUP;
// 20NodeBrick for 20_8_BrickUP.
//
// Column/<element>/<system>/<algorithm>: a 2-D consolidation column of 10 x 1000 quadUP or SSPquadUP
// elements (0.1 x 0.1 each, 11 x 1001 nodes, 33,033 DOFs, 31,000 equations), lateral rollers, base fixed and
// impervious, top drained and loaded by a step q = 100, ElasticIsotropic skeleton; Newmark 0.6 0.3025,
// RCM, Plain constraints, algorithm Linear with and without -factorOnce, system UmfPack, SparseSYM and
// SuperLU. After a first step (the set-up of the system and the first factorisation, reported on its
// own) it runs 100 steps and reports the time per step and its shares: element (every call of an
// element: update, tangent, damping, mass, resisting force, commit; timed around each call), assembly
// (formTangent and formUnbalance less the element calls in them), solve (the system's solve) and
// other (Newmark's update and commit, the domain's bookkeeping, less their element calls); and the
// operator-new calls per step, in all and inside the element calls (must be 0). The element timer
// costs two clock reads a call; its estimated total is the "timer" column, included in the step.
//
// Usage: porous_elements [--rows=N] [--cols=M] [--steps=S] [benchmark flags]
// N = 1000, M = 10, S = 100 by default; --rows=100 runs the column cases in seconds.
// --benchmark_filter=NewtonIteration or =Column runs one part.
//
// Build with -DTREMVALE_BENCH=ON; run with OPENBLAS_NUM_THREADS=1.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "analysis/AnalysisModel.h"
#include "analysis/DOF_Numberer.h"
#include "analysis/DirectIntegrationAnalysis.h"
#include "analysis/Linear.h"
#include "analysis/PlainHandler.h"
#include "analysis/RCM.h"
#include "analysis/integrator/Newmark.h"
#include "domain/NodalLoad.h"
#include "domain/SP_Constraint.h"
#include "domain/pattern/ConstantSeries.h"
#include "domain/pattern/LoadPattern.h"
#include "system_of_eqn/SparseGenColLinSOE.h"
#include "system_of_eqn/SuperLU.h"
#include "system_of_eqn/SymSparseLinSOE.h"
#include "system_of_eqn/SymSparseLinSolver.h"
#include "system_of_eqn/UmfpackGenLinSOE.h"
#include "system_of_eqn/UmfpackGenLinSolver.h"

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

// ---- the consolidation column ----
using Clock = std::chrono::steady_clock;
double since(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

int rows = 1000, cols = 10, steps = 100;

// Time and allocations of the element calls, and of the integrator's phases.
struct Accounts {
    double element = 0.0, elementInForm = 0.0, form = 0.0, solve = 0.0;
    long elementCalls = 0, elementAllocs = 0;
    int depth = 0;
    bool inForm = false;
} acc;

// An element whose every state and matrix call is timed and its allocations counted.
template <class Base> struct TimedElement : Base {
    using Base::Base;
    // only the outermost call counts: an element's getResistingForceIncInertia may call its own
    // getResistingForce or getMass through the virtual table
    struct Scope {
        bool outer = acc.depth++ == 0;
        Clock::time_point t0 = outer ? Clock::now() : Clock::time_point();
        long a0 = g_allocations;
        ~Scope() {
            --acc.depth;
            if (!outer)
                return;
            const double t = since(t0);
            acc.element += t;
            if (acc.inForm)
                acc.elementInForm += t;
            acc.elementAllocs += g_allocations - a0;
            ++acc.elementCalls;
        }
    };
    int update() override {
        Scope s;
        return Base::update();
    }
    int commitState() override {
        Scope s;
        return Base::commitState();
    }
    const Matrix &getTangentStiff() override {
        Scope s;
        return Base::getTangentStiff();
    }
    const Matrix &getDampMatrix() override {
        Scope s;
        return Base::getDampMatrix();
    }
    const Matrix &getMass() override {
        Scope s;
        return Base::getMass();
    }
    const Vector &getResistingForce() override {
        Scope s;
        return Base::getResistingForce();
    }
    const Vector &getResistingForceIncInertia() override {
        Scope s;
        return Base::getResistingForceIncInertia();
    }
};

// Newmark with its formation of the tangent and of the unbalance timed (assembly and element calls).
struct TimedNewmark : Newmark {
    using Newmark::Newmark;
    int formTangent(int flag) override {
        acc.inForm = true;
        auto t0 = Clock::now();
        int r = Newmark::formTangent(flag);
        acc.form += since(t0);
        acc.inForm = false;
        return r;
    }
    int formUnbalance() override {
        acc.inForm = true;
        auto t0 = Clock::now();
        int r = Newmark::formUnbalance();
        acc.form += since(t0);
        acc.inForm = false;
        return r;
    }
};

template <class Base> struct TimedSOE : Base {
    using Base::Base;
    int solve() override {
        auto t0 = Clock::now();
        int r = Base::solve();
        acc.solve += since(t0);
        return r;
    }
};

// The column: node (i, j) at (0.1 i, 0.1 j), tag 1 + i + (cols + 1) j; ux fixed on both sides, the
// base fixed in ux, uy (p free: impervious), p fixed on top (drained); the top loaded by q = 100
// through consistent nodal forces. E 1e4, nu 0.25, k 1e-4: M = 12,000, cv = 1.2.
void buildColumn(Domain &domain, bool ssp) {
    const double h = 0.1, E = 1.0e4, nu = 0.25, k = 1.0e-4, bulk = 2.2e9, q = 100.0;
    const double M = E * (1 - nu) / ((1 + nu) * (1 - 2 * nu));
    auto tagOf = [](int i, int j) { return 1 + i + (cols + 1) * j; };
    for (int j = 0; j <= rows; j++)
        for (int i = 0; i <= cols; i++) {
            domain.addNode(new Node(tagOf(i, j), 3, h * i, h * j));
            if (i == 0 || i == cols || j == 0)
                domain.addSP_Constraint(new SP_Constraint(tagOf(i, j), 0, 0.0, true));
            if (j == 0)
                domain.addSP_Constraint(new SP_Constraint(tagOf(i, j), 1, 0.0, true));
            if (j == rows)
                domain.addSP_Constraint(new SP_Constraint(tagOf(i, j), 2, 0.0, true));
        }
    ElasticIsotropicMaterial skeleton(1, E, nu, ssp ? 2.7 : 2.0);
    int tag = 1;
    for (int j = 0; j < rows; j++)
        for (int i = 0; i < cols; i++) {
            const int a = tagOf(i, j), b = tagOf(i + 1, j), c = tagOf(i + 1, j + 1), d = tagOf(i, j + 1);
            if (ssp)
                domain.addElement(new TimedElement<SSPquadUP>(tag++, a, b, c, d, skeleton, 1.0, bulk, 1.0, k, k, 1.0,
                                                              h * h / (4 * M)));
            else
                domain.addElement(
                    new TimedElement<FourNodeQuadUP>(tag++, a, b, c, d, skeleton, "PlaneStrain", 1.0, bulk, 1.0, k, k));
        }
    LoadPattern *pattern = new LoadPattern(1);
    pattern->setTimeSeries(new ConstantSeries(0, 1.0));
    domain.addLoadPattern(pattern);
    for (int i = 0; i <= cols; i++) {
        Vector load(3);
        load(1) = -q * h * (i == 0 || i == cols ? 0.5 : 1.0);
        domain.addNodalLoad(new NodalLoad(i + 1, tagOf(i, rows), load), 1);
    }
}

struct ColumnResult {
    int equations = 0;
    double first = 0.0, step = 0.0, element = 0.0, assembly = 0.0, solve = 0.0, other = 0.0, timer = 0.0;
    double allocs = 0.0, elementAllocs = 0.0, settlement = 0.0, basePressure = 0.0;
};
std::map<std::string, ColumnResult> columnResults;

// The cost of one timed element call's two clock reads, measured.
double timerCost() {
    static double cost = -1.0;
    if (cost < 0.0) {
        const int n = 200000;
        double sink = 0.0;
        auto t0 = Clock::now();
        for (int i = 0; i < n; i++) {
            Clock::time_point a = Clock::now();
            sink += since(a);
        }
        cost = since(t0) / n;
        benchmark::DoNotOptimize(sink);
    }
    return cost;
}

// system: 0 UmfPack, 1 SparseSYM, 2 SuperLU
void BM_Column(benchmark::State &state, bool ssp, int system, bool factorOnce) {
    ColumnResult r;
    for (auto _ : state) {
        Domain domain;
        buildColumn(domain, ssp);
        LinearSOE *soe = nullptr;
        if (system == 0)
            soe = new TimedSOE<UmfpackGenLinSOE>(*new UmfpackGenLinSolver(), 10, 0, 0);
        else if (system == 1)
            soe = new TimedSOE<SymSparseLinSOE>(*new SymSparseLinSolver(), 1);
        else
            soe = new TimedSOE<SparseGenColLinSOE>(*new SuperLU(0, 0.0, 6, 6, 'N'));
        TimedNewmark *newmark = new TimedNewmark(0.6, 0.3025, true);
        DirectIntegrationAnalysis *analysis =
            new DirectIntegrationAnalysis(domain, *new PlainHandler(), *new DOF_Numberer(*new RCM(false)),
                                          *new AnalysisModel(), *new Linear(0, factorOnce ? 1 : 0), *soe, *newmark);
        const double dt = 1.0e-4 * (0.1 * rows) * (0.1 * rows) / 1.2;  // dTv = 1e-4 over the drainage length
        auto t0 = Clock::now();
        if (analysis->analyze(1, dt) < 0)
            state.SkipWithError("the first step failed");
        r.first = since(t0);
        r.equations = soe->getNumEqn();
        acc = Accounts();
        const long a0 = g_allocations;
        t0 = Clock::now();
        if (analysis->analyze(steps, dt) < 0)
            state.SkipWithError("a step failed");
        const double total = since(t0);
        r.allocs = static_cast<double>(g_allocations - a0) / steps;
        r.elementAllocs = static_cast<double>(acc.elementAllocs) / steps;
        r.step = total / steps;
        r.solve = acc.solve / steps;
        r.element = acc.element / steps;
        r.assembly = (acc.form - acc.elementInForm) / steps;
        r.other = r.step - r.element - r.assembly - r.solve;
        r.timer = timerCost() * acc.elementCalls / steps;
        r.settlement = -domain.getNode(1 + (cols + 1) * rows)->getDisp()(1);
        r.basePressure = domain.getNode(1)->getVel()(2);
        analysis->clearAll();
        delete analysis;
    }
    state.counters["equations"] = r.equations;
    state.counters["ms_per_step"] = 1e3 * r.step;
    state.counters["allocs_per_step"] = r.allocs;
    state.counters["element_allocs_per_step"] = r.elementAllocs;
    columnResults[std::string(ssp ? "SSPquadUP" : "quadUP") + " " +
                  (system == 0 ? "UmfPack" : system == 1 ? "SparseSYM" : "SuperLU") +
                  (factorOnce ? " Linear -factorOnce" : " Linear")] = r;
}
}  // namespace

void printColumnTable() {
    if (columnResults.empty())
        return;
    std::printf("\nconsolidation column, %d x %d elements, %d steps after the first (ms; shares of the step)\n", cols,
                rows, steps);
    std::printf("%-38s %6s %9s %8s %14s %14s %14s %14s %7s %7s %8s %9s %9s\n", "case", "eqns", "first", "step",
                "element", "assembly", "solve", "other", "timer", "allocs", "ele_alc", "settle", "p_base");
    for (const auto &kv : columnResults) {
        const ColumnResult &r = kv.second;
        auto part = [&r](double x) {
            static char buf[8][32];
            static int k = 0;
            char *b = buf[k++ % 8];
            std::snprintf(b, 32, "%7.2f %5.1f%%", 1e3 * x, 100.0 * x / r.step);
            return b;
        };
        std::printf("%-38s %6d %9.1f %8.2f %14s %14s %14s %14s %7.2f %7.1f %8.1f %9.5f %9.4f\n", kv.first.c_str(),
                    r.equations, 1e3 * r.first, 1e3 * r.step, part(r.element), part(r.assembly), part(r.solve),
                    part(r.other), 1e3 * r.timer, r.allocs, r.elementAllocs, r.settlement, r.basePressure);
    }
}

int main(int argc, char **argv) {
    int kept = 1;
    for (int i = 1; i < argc; i++) {
        if (std::strncmp(argv[i], "--rows=", 7) == 0)
            rows = std::max(1, std::atoi(argv[i] + 7));
        else if (std::strncmp(argv[i], "--cols=", 7) == 0)
            cols = std::max(1, std::atoi(argv[i] + 7));
        else if (std::strncmp(argv[i], "--steps=", 8) == 0)
            steps = std::max(1, std::atoi(argv[i] + 8));
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    for (bool ssp : {false, true})
        for (int system = 0; system < 3; system++)
            for (bool once : {false, true})
                benchmark::RegisterBenchmark((std::string("Column/") + (ssp ? "SSPquadUP/" : "quadUP/") +
                                              (system == 0 ? "UmfPack" : system == 1 ? "SparseSYM" : "SuperLU") +
                                              (once ? "/LinearFactorOnce" : "/Linear"))
                                                 .c_str(),
                                             BM_Column, ssp, system, once)
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(1);
    for (const char *kind : kinds) {
        benchmark::RegisterBenchmark((std::string("NewtonIteration/") + kind + "/elastic").c_str(), BM_NewtonIteration,
                                     kind, false);
        benchmark::RegisterBenchmark((std::string("NewtonIteration/") + kind + "/J2").c_str(), BM_NewtonIteration, kind,
                                     true);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printColumnTable();
    return 0;
}
