// A 3-D frame of about 10^5 ElasticBeam3d elements (20 x 20 bays, 78 storeys; columns and beams in both
// directions, floor masses at the beam-column joints): a static solve and 100 Newmark steps.
// Reports the element state time per element per iteration (update + resisting force + tangent),
// the share of assembly vs solve, and the allocations per iteration after warm-up.
// Floor of the element state: the same 12x12 product T^T kb T done by two dgemm calls per element.
//
// Build with -DTREMVALE_BENCH=ON; run with OPENBLAS_NUM_THREADS=1.

#include <benchmark/benchmark.h>
#include <cblas.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

#include "analysis/AnalysisModel.h"
#include "analysis/CTestNormDispIncr.h"
#include "analysis/DOF_Numberer.h"
#include "analysis/DirectIntegrationAnalysis.h"
#include "analysis/FE_EleIter.h"
#include "analysis/FE_Element.h"
#include "analysis/Linear.h"
#include "analysis/PlainHandler.h"
#include "analysis/RCM.h"
#include "analysis/StaticAnalysis.h"
#include "analysis/integrator/LoadControl.h"
#include "analysis/integrator/Newmark.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/ElementIter.h"
#include "domain/NodalLoad.h"
#include "domain/Node.h"
#include "domain/SP_Constraint.h"
#include "domain/pattern/LinearSeries.h"
#include "domain/pattern/LoadPattern.h"
#include "element/beamcolumn/ElasticBeam3d.h"
#include "element/crdtransf/LinearCrdTransf3d.h"
#include "system_of_eqn/SymSparseLinSOE.h"
#include "system_of_eqn/SymSparseLinSolver.h"
#include "system_of_eqn/UmfpackGenLinSOE.h"
#include "system_of_eqn/UmfpackGenLinSolver.h"

// Allocation counter of this program (counts every global operator new).
namespace {
std::atomic<long> allocations{0};
}
void *operator new(std::size_t n) {
    allocations++;
    if (void *p = std::malloc(n == 0 ? 1 : n))
        return p;
    throw std::bad_alloc();
}
void *operator new[](std::size_t n) { return operator new(n); }
void operator delete(void *p) noexcept { std::free(p); }
void operator delete[](void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }
void operator delete[](void *p, std::size_t) noexcept { std::free(p); }

namespace {

using Clock = std::chrono::steady_clock;
double seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

const int NX = 20, NY = 20, NZ = 78;
const double BAY = 6.0, STOREY = 3.5;

struct Frame3d {
    Domain domain;
    std::vector<Element *> elements;
    int numEqn = 0;

    Frame3d() {
        auto tagOf = [](int i, int j, int k) { return 1 + i + (NX + 1) * (j + (NY + 1) * k); };
        Vector mass(6);
        for (int k = 0; k <= NZ; k++)
            for (int j = 0; j <= NY; j++)
                for (int i = 0; i <= NX; i++) {
                    Node *node = new Node(tagOf(i, j, k), 6, BAY * i, BAY * j, STOREY * k);
                    if (k > 0) {
                        Matrix m(6, 6);
                        m(0, 0) = m(1, 1) = m(2, 2) = 2.0;
                        node->setMass(m);
                    }
                    domain.addNode(node);
                }
        for (int j = 0; j <= NY; j++)
            for (int i = 0; i <= NX; i++)
                for (int d = 0; d < 6; d++)
                    domain.addSP_Constraint(new SP_Constraint(tagOf(i, j, 0), d, 0.0, true));
        Vector xzColumn(3), xzBeam(3), zero(3);
        xzColumn(0) = 1.0;  // columns along Z: local z = X
        xzBeam(2) = 1.0;    // beams horizontal: local z = Z
        LinearCrdTransf3d column(1, xzColumn, zero, zero), beam(2, xzBeam, zero, zero);
        int tag = 1;
        const double A = 0.02, E = 2.0e8, G = 8.0e7, J = 2.0e-4, Iy = 1.0e-4, Iz = 2.0e-4, rho = 0.15;
        for (int k = 0; k < NZ; k++)
            for (int j = 0; j <= NY; j++)
                for (int i = 0; i <= NX; i++) {
                    domain.addElement(new ElasticBeam3d(tag++, A, E, G, J, Iy, Iz, tagOf(i, j, k), tagOf(i, j, k + 1),
                                                        column, rho));
                    if (i < NX)
                        domain.addElement(new ElasticBeam3d(tag++, A, E, G, J, Iy, Iz, tagOf(i, j, k + 1),
                                                            tagOf(i + 1, j, k + 1), beam, rho));
                    if (j < NY)
                        domain.addElement(new ElasticBeam3d(tag++, A, E, G, J, Iy, Iz, tagOf(i, j, k + 1),
                                                            tagOf(i, j + 1, k + 1), beam, rho));
                }
        ElementIter &it = domain.getElements();
        Element *e;
        while ((e = it()) != nullptr)
            elements.push_back(e);
        // lateral loads at every floor
        LoadPattern *pattern = new LoadPattern(1);
        pattern->setTimeSeries(new LinearSeries(0, 1.0));
        domain.addLoadPattern(pattern);
        Vector load(6);
        load(0) = 5.0;
        load(1) = 2.0;
        int loadTag = 1;
        for (int k = 1; k <= NZ; k++)
            domain.addNodalLoad(new NodalLoad(loadTag++, tagOf(0, 0, k), load), 1);
    }
};

Frame3d &frame() {
    static Frame3d f;
    return f;
}

// Element state determination of every element: update, resisting force, tangent.
void BM_ElementState(benchmark::State &state) {
    Frame3d &f = frame();
    auto pass = [&f]() {
        double sink = 0.0;
        for (Element *e : f.elements) {
            e->update();
            sink += e->getResistingForce()(0);
            sink += e->getTangentStiff()(0, 0);
        }
        return sink;
    };
    benchmark::DoNotOptimize(pass());  // warm-up
    long allocs = 0;
    double t = 0.0;
    long passes = 0;
    for (auto _ : state) {
        const long before = allocations.load();
        auto t0 = Clock::now();
        benchmark::DoNotOptimize(pass());
        t += seconds(t0, Clock::now());
        allocs += allocations.load() - before;
        passes++;
    }
    state.counters["elements"] = static_cast<double>(f.elements.size());
    state.counters["ns_per_element"] = 1e9 * t / (passes * static_cast<double>(f.elements.size()));
    state.counters["allocs_per_pass"] = static_cast<double>(allocs) / passes;
}
BENCHMARK(BM_ElementState)->Unit(benchmark::kMillisecond)->Iterations(5);

// Floor: per element, kg = T^T (kb T) with two dgemm calls on fixed 6x12 and 6x6 arrays.
void BM_ElementStateFloor(benchmark::State &state) {
    Frame3d &f = frame();
    std::vector<double> T(72), kb(36), kbT(72), kg(144);
    for (int i = 0; i < 72; i++)
        T[i] = 0.01 * (i % 7);
    for (int i = 0; i < 36; i++)
        kb[i] = 1.0 + i;
    const int n = static_cast<int>(f.elements.size());
    double t = 0.0;
    long passes = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (int e = 0; e < n; e++) {
            cblas_dgemm(CblasColMajor, CblasNoTrans, CblasNoTrans, 6, 12, 6, 1.0, kb.data(), 6, T.data(), 6, 0.0,
                        kbT.data(), 6);
            cblas_dgemm(CblasColMajor, CblasTrans, CblasNoTrans, 12, 12, 6, 1.0, T.data(), 6, kbT.data(), 6, 0.0,
                        kg.data(), 12);
            benchmark::DoNotOptimize(kg[0]);
        }
        t += seconds(t0, Clock::now());
        passes++;
    }
    state.counters["ns_per_element"] = 1e9 * t / (passes * static_cast<double>(n));
}
BENCHMARK(BM_ElementStateFloor)->Unit(benchmark::kMillisecond)->Iterations(5);

// The system: 0 UMFPACK (factors kept), 1 the symmetric sparse solver with nested dissection.
LinearSOE *makeSystem(int which, bool keepFactors) {
    if (which == 0)
        return new UmfpackGenLinSOE(*new UmfpackGenLinSolver(), 10, keepFactors ? 1 : 0, 0);
    return new SymSparseLinSOE(*new SymSparseLinSolver(), 2);
}

// Static solve (one Linear step) and 100 Newmark steps with the factorisation kept (linear system).
void BM_StaticAndNewmark(benchmark::State &state) {
    Frame3d &f = frame();
    const int which = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // static: assembly (element tangents into the sparse system) vs factor and solve
        LoadControl *lc = new LoadControl(1.0, 1, 1.0, 1.0);
        LinearSOE *soe = makeSystem(which, false);
        AnalysisModel *model = new AnalysisModel();
        StaticAnalysis *stat = new StaticAnalysis(f.domain, *new PlainHandler(), *new DOF_Numberer(*new RCM(false)),
                                                  *model, *new Linear(), *soe, *lc, nullptr);
        stat->initialize();
        lc->newStep();
        auto t0 = Clock::now();
        lc->formTangent(0);
        lc->formUnbalance();
        auto t1 = Clock::now();
        soe->solve();
        auto t2 = Clock::now();
        lc->update(soe->getX());
        lc->commit();
        auto t3 = Clock::now();
        f.numEqn = model->getNumEqn();
        state.counters["equations"] = f.numEqn;
        state.counters["static_assembly_s"] = seconds(t0, t1);
        state.counters["static_solve_s"] = seconds(t1, t2);
        state.counters["static_update_s"] = seconds(t2, t3);
        stat->clearAll();
        delete stat;
        f.domain.revertToStart();

        // transient: the effective stiffness is formed and factored once, then every step assembles
        // the unbalance (element state of all elements) and back-substitutes
        Newmark *nm = new Newmark(0.5, 0.25);
        // the effective stiffness of a linear system is factored once: the algorithm forms it once and
        // the system keeps its factors while A is unchanged
        LinearSOE *soe2 = makeSystem(which, true);
        AnalysisModel *model2 = new AnalysisModel();
        DirectIntegrationAnalysis *dyn =
            new DirectIntegrationAnalysis(f.domain, *new PlainHandler(), *new DOF_Numberer(*new RCM(false)), *model2,
                                          *new Linear(0, 1), *soe2, *nm, nullptr);
        auto t4 = Clock::now();
        dyn->analyze(1, 0.01);  // first step: assembly and factorisation of the effective stiffness
        auto t5 = Clock::now();
        long stepAllocs = 0, elementAllocs = 0;
        double tUnbalance = 0.0, tSolve = 0.0;
        auto t6 = Clock::now();
        for (int step = 1; step < 100; step++) {
            const long before = allocations.load();
            nm->newStep(0.01);
            auto a = Clock::now();
            const long beforeUnbalance = allocations.load();
            nm->formUnbalance();
            elementAllocs += allocations.load() - beforeUnbalance;
            auto b = Clock::now();
            soe2->solve();
            auto c = Clock::now();
            nm->update(soe2->getX());
            nm->commit();
            stepAllocs += allocations.load() - before;
            tUnbalance += seconds(a, b);
            tSolve += seconds(b, c);
        }
        auto t7 = Clock::now();
        state.counters["newmark_first_step_s"] = seconds(t4, t5);
        state.counters["newmark_step_s"] = seconds(t6, t7) / 99;
        state.counters["newmark_share_assembly"] = tUnbalance / seconds(t6, t7);
        state.counters["newmark_share_solve"] = tSolve / seconds(t6, t7);
        state.counters["newmark_allocs_per_step"] = static_cast<double>(stepAllocs) / 99;
        state.counters["newmark_allocs_in_unbalance"] = static_cast<double>(elementAllocs) / 99;
        dyn->clearAll();
        delete dyn;
        f.domain.revertToStart();
    }
}
BENCHMARK(BM_StaticAndNewmark)->Arg(0)->Arg(1)->ArgName("system")->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
