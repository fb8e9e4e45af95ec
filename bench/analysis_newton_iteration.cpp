// One Newton iteration (form tangent, assemble, solve, update, form unbalance) of a plane frame of
// 100 x 100 bays of linear elastic beams, and the share of each phase. Floors: the same assembly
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
#include "system_of_eqn/ProfileSPDLinDirectSolver.h"
#include "system_of_eqn/ProfileSPDLinSOE.h"

namespace {

// Linear elastic 2-D frame element (Euler-Bernoulli), stiffness K = T^T k_local T formed once.
class BenchFrame : public Element {
  public:
    BenchFrame(int tag, int nd1, int nd2, double E, double A, double I)
        : Element(tag, 9101), connected(2), K(6, 6), P(6), E(E), A(A), I(I) {
        connected(0) = nd1;
        connected(1) = nd2;
    }
    void setDomain(Domain *d) override {
        DomainComponent::setDomain(d);
        if (d == nullptr)
            return;
        nodes[0] = d->getNode(connected(0));
        nodes[1] = d->getNode(connected(1));
        const Vector &x1 = nodes[0]->getCoordinates();
        const Vector &x2 = nodes[1]->getCoordinates();
        double dx = x2(0) - x1(0), dy = x2(1) - x1(1);
        double L = std::sqrt(dx * dx + dy * dy), c = dx / L, s = dy / L;
        Matrix kl(6, 6);
        double EA = E * A / L, EI = E * I;
        kl(0, 0) = kl(3, 3) = EA;
        kl(0, 3) = kl(3, 0) = -EA;
        double k1 = 12 * EI / (L * L * L), k2 = 6 * EI / (L * L), k3 = 4 * EI / L, k4 = 2 * EI / L;
        kl(1, 1) = kl(4, 4) = k1;
        kl(1, 4) = kl(4, 1) = -k1;
        kl(1, 2) = kl(2, 1) = kl(1, 5) = kl(5, 1) = k2;
        kl(4, 2) = kl(2, 4) = kl(4, 5) = kl(5, 4) = -k2;
        kl(2, 2) = kl(5, 5) = k3;
        kl(2, 5) = kl(5, 2) = k4;
        Matrix T(6, 6);
        for (int n = 0; n < 2; n++) {
            int o = 3 * n;
            T(o, o) = c;
            T(o, o + 1) = s;
            T(o + 1, o) = -s;
            T(o + 1, o + 1) = c;
            T(o + 2, o + 2) = 1.0;
        }
        K.addMatrixTripleProduct(0.0, T, kl, 1.0);
    }
    int getNodeCount() const override { return 2; }
    const ID &getNodeTags() override { return connected; }
    Node **getNodes() override { return nodes; }
    int getDofCount() override { return 6; }
    int revertToLastCommit() override { return 0; }
    const Matrix &getTangentStiff() override { return K; }
    const Matrix &getInitialStiff() override { return K; }
    const Vector &getResistingForce() override {
        const Vector &u1 = nodes[0]->getTrialDisp();
        const Vector &u2 = nodes[1]->getTrialDisp();
        for (int i = 0; i < 6; i++) {
            double sum = 0.0;
            for (int j = 0; j < 3; j++)
                sum += K(i, j) * u1(j) + K(i, j + 3) * u2(j);
            P(i) = sum;
        }
        return P;
    }
    void Print(TVL_Stream &, int) override {}
    int sendSelf(int, Channel &) override { return -1; }
    int recvSelf(int, Channel &, FEM_ObjectBroker &) override { return -1; }

  private:
    ID connected;
    Node *nodes[2] = {nullptr, nullptr};
    Matrix K;
    Vector P;
    double E, A, I;
};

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
        for (int j = 0; j < n; j++)
            for (int i = 0; i < n; i++) {
                if (i + 1 < n && j > 0)
                    domain.addElement(new BenchFrame(eleTag++, tagOf(i, j), tagOf(i + 1, j), 2.0e8, 0.01, 1.0e-4));
                if (j + 1 < n)
                    domain.addElement(new BenchFrame(eleTag++, tagOf(i, j), tagOf(i, j + 1), 2.0e8, 0.01, 1.0e-4));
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

// Floor: the same matrices added directly at the same equation numbers.
void BM_FormTangentFloor(benchmark::State &state) {
    Frame &f = frame();
    std::vector<const Matrix *> matrices;
    std::vector<ID> ids;
    FE_EleIter &iter = f.model->getFEs();
    FE_Element *fe;
    while ((fe = iter()) != nullptr) {
        matrices.push_back(&fe->getElement()->getTangentStiff());
        ids.push_back(fe->getID());
    }
    for (auto _ : state) {
        f.soe->zeroA();
        for (std::size_t e = 0; e < matrices.size(); e++)
            f.soe->addA(*matrices[e], ids[e], 1.0);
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
