// One Newton iteration (form tangent, assemble, solve, update, form unbalance) of a plane frame of
// 100 x 100 bays of ElasticBeam2d elements, and the share of each phase. Floors: the same assembly
// done by direct addA calls of precomputed element matrices at precomputed equation numbers.
//
// Build with -DTREMVALE_BENCH=ON; run with OPENBLAS_NUM_THREADS=1.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "analysis/AnalysisModel.h"
#include "analysis/CTestNormUnbalance.h"
#include "analysis/DOF_Numberer.h"
#include "analysis/FE_Element.h"
#include "analysis/NewtonRaphson.h"
#include "analysis/PlainHandler.h"
#include "analysis/RCM.h"
#include "analysis/StaticAnalysis.h"
#include "analysis/integrator/LoadControl.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/NodalLoad.h"
#include "domain/Node.h"
#include "domain/SP_Constraint.h"
#include "domain/pattern/LinearSeries.h"
#include "domain/pattern/LoadPattern.h"
#include "element/beamcolumn/ElasticBeam2d.h"
#include "element/crdtransf/LinearCrdTransf2d.h"
#include "system_of_eqn/ProfileSPDLinDirectSolver.h"
#include "system_of_eqn/ProfileSPDLinSOE.h"

namespace {

struct Frame {
    Domain domain;
    StaticAnalysis *analysis = nullptr;
    LoadControl *integrator = nullptr;
    LinearSOE *soe = nullptr;
    AnalysisModel *model = nullptr;

    explicit Frame(int bays) {
        int n = bays + 1;
        auto tagOf = [n](int i, int j) { return 1 + i + j * n; };
        for (int j = 0; j < n; j++)
            for (int i = 0; i < n; i++)
                domain.addNode(new Node(tagOf(i, j), 3, 3.0 * i, 3.0 * j));
        for (int i = 0; i < n; i++)
            for (int d = 0; d < 3; d++)
                domain.addSP_Constraint(new SP_Constraint(tagOf(i, 0), d, 0.0, true));
        int eleTag = 1;
        LinearCrdTransf2d transf(1);  // each element takes its own copy
        for (int j = 0; j < n; j++)
            for (int i = 0; i < n; i++) {
                if (i + 1 < n && j > 0)
                    domain.addElement(new ElasticBeam2d(eleTag++, 0.01, 2.0e8, 1.0e-4, tagOf(i, j), tagOf(i + 1, j),
                                                        transf));
                if (j + 1 < n)
                    domain.addElement(new ElasticBeam2d(eleTag++, 0.01, 2.0e8, 1.0e-4, tagOf(i, j), tagOf(i, j + 1),
                                                        transf));
            }
        LoadPattern *pattern = new LoadPattern(1);
        pattern->setTimeSeries(new LinearSeries(0, 1.0));
        domain.addLoadPattern(pattern);
        Vector load(3);
        load(0) = 10.0;
        load(1) = -5.0;
        int loadTag = 1;
        for (int i = 0; i < n; i++)
            domain.addNodalLoad(new NodalLoad(loadTag++, tagOf(i, n - 1), load), 1);

        integrator = new LoadControl(1.0, 1, 1.0, 1.0);
        soe = new ProfileSPDLinSOE(*new ProfileSPDLinDirectSolver());
        model = new AnalysisModel();
        analysis = new StaticAnalysis(domain, *new PlainHandler(), *new DOF_Numberer(*new RCM(false)), *model,
                                      *new NewtonRaphson(), *soe, *integrator, new CTestNormUnbalance(1e-6, 10, 0, 2));
        analysis->initialize();  // builds the analysis model
        integrator->newStep();
    }
    ~Frame() {
        analysis->clearAll();
        delete analysis;
    }
};

Frame &frame() {
    static Frame f(100);
    return f;
}

using Clock = std::chrono::steady_clock;
double seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

void BM_NewtonIterationPhases(benchmark::State &state) {
    Frame &f = frame();
    double tTangent = 0, tSolve = 0, tUpdate = 0, tUnbalance = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        f.integrator->formTangent(0);
        auto t1 = Clock::now();
        f.soe->solve();
        auto t2 = Clock::now();
        f.integrator->update(f.soe->getX());
        auto t3 = Clock::now();
        f.integrator->formUnbalance();
        auto t4 = Clock::now();
        tTangent += seconds(t0, t1);
        tSolve += seconds(t1, t2);
        tUpdate += seconds(t2, t3);
        tUnbalance += seconds(t3, t4);
    }
    double total = tTangent + tSolve + tUpdate + tUnbalance;
    state.counters["equations"] = f.model->getNumEqn();
    state.counters["share_tangent"] = tTangent / total;
    state.counters["share_solve"] = tSolve / total;
    state.counters["share_update"] = tUpdate / total;
    state.counters["share_unbalance"] = tUnbalance / total;
}
BENCHMARK(BM_NewtonIterationPhases)->Unit(benchmark::kMillisecond)->Iterations(5);

// The framework's tangent assembly (FE_Element::getTangent through the integrator, addA by ID).
void BM_FormTangent(benchmark::State &state) {
    Frame &f = frame();
    for (auto _ : state)
        f.integrator->formTangent(0);
}
BENCHMARK(BM_FormTangent)->Unit(benchmark::kMillisecond);

// Floor: the same element matrices, computed beforehand, added directly at the same equation
// numbers (what is left is the element's own stiffness computation and the FE_Element path).
void BM_FormTangentFloor(benchmark::State &state) {
    Frame &f = frame();
    // Copies: an element may hand out a class-wide matrix that the next element overwrites.
    std::vector<Matrix> matrices;
    std::vector<ID> ids;
    FE_EleIter &iter = f.model->getFEs();
    FE_Element *fe;
    while ((fe = iter()) != nullptr) {
        matrices.push_back(fe->getElement()->getTangentStiff());
        ids.push_back(fe->getID());
    }
    for (auto _ : state) {
        f.soe->zeroA();
        for (std::size_t e = 0; e < matrices.size(); e++)
            f.soe->addA(matrices[e], ids[e], 1.0);
    }
}
BENCHMARK(BM_FormTangentFloor)->Unit(benchmark::kMillisecond);

void BM_FormUnbalance(benchmark::State &state) {
    Frame &f = frame();
    for (auto _ : state)
        f.integrator->formUnbalance();
}
BENCHMARK(BM_FormUnbalance)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
