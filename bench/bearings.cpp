// State determination of the plane bearings, TPB1D and the two-node link under a cyclic lateral drift with
// the axial spring in compression (about 1000); one iteration = update + tangent + resisting force +
// commit at the next point of the history. Compare each to BM_ZeroLengthSteel01 (three Steel01
// springs in the three directions of a plane zero-length element); the spatial bearings compare to
// BM_ZeroLengthSteel01_3d (six Steel01 springs of a spatial zero-length element).
//
// Build with -DTREMVALE_BENCH=ON; run with OPENBLAS_NUM_THREADS=1 build/release/bearings.

#include <benchmark/benchmark.h>

#include <cmath>

#include "core/ID.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/bearing/CoulombFriction.h"
#include "element/bearing/ElastomericBearing2d.h"
#include "element/bearing/ElastomericBearing3d.h"
#include "element/bearing/FlatSliderSimple2d.h"
#include "element/bearing/FlatSliderSimple3d.h"
#include "element/bearing/SingleFPSimple2d.h"
#include "element/bearing/SingleFPSimple3d.h"
#include "element/bearing/TFP_Bearing.h"
#include "element/bearing/TFP_Bearing2d.h"
#include "element/bearing/TPB1D.h"
#include "element/bearing/TwoNodeLink.h"
#include "element/bearing/VDependentFriction.h"
#include "element/truss_zerolength_joint/ZeroLength.h"
#include "material/uniaxial/ElasticMaterial.h"
#include "material/uniaxial/Steel01.h"

namespace {

const double PI = 3.141592653589793;

// cycles of growing amplitude
double history(long step, double peak) {
    const double amplitude = peak * (0.25 + 0.75 * std::fmod(step / 400.0, 1.0));
    return amplitude * std::sin(2.0 * PI * step / 100.0);
}

// Node 1 fixed at the origin, node 2 on it (local x = global Y for the bearings).
void nodes(Domain &domain) {
    domain.addNode(new Node(1, 3, 0.0, 0.0));
    domain.addNode(new Node(2, 3, 0.0, 0.0));
}

// Called after each update (the triple pendulum counts its sub-steps there).
void noHook() {}

template <class Hook = void (*)()>
void run(benchmark::State &state, Element *element, Domain &domain, Hook hook = noHook) {
    domain.addElement(element);
    Node *top = domain.getNode(2);
    Vector u(3), v(3);
    long step = 0;
    for (auto _ : state) {
        const double x = history(step, 0.1);
        v(0) = (history(step + 1, 0.1) - x) / 0.01;
        u(0) = x;
        u(1) = -1e-5;  // axial compression of the 1e8 axial spring
        step++;
        top->setTrialDisp(u);
        top->setTrialVel(v);
        element->update();
        hook();
        benchmark::DoNotOptimize(element->getTangentStiff());
        benchmark::DoNotOptimize(element->getResistingForce());
        element->commitState();
        top->commitState();  // the triple pendulum measures its increment from the committed displacement
    }
}

struct Materials {
    ElasticMaterial axial{1, 1e8};
    ElasticMaterial moment{2, 1e6};
    UniaxialMaterial *pair[2] = {&axial, &moment};
    Vector x{3}, y{3};
    Materials() {
        x(1) = 1.0;
        y(0) = -1.0;
    }
};

void BM_ElastomericBearing2d(benchmark::State &state) {
    Materials m;
    Domain domain;
    nodes(domain);
    run(state, new ElastomericBearing2d(1, 1, 2, 1000.0, 10.0, 0.1, m.pair, m.x, m.y, 0.5, 0.0), domain);
}

void BM_SingleFPSimple2dCoulomb(benchmark::State &state) {
    Materials m;
    CoulombFriction frn(1, 0.05);
    Domain domain;
    nodes(domain);
    run(state, new SingleFPSimple2d(1, 1, 2, frn, 2.2, 0.2, 0.001, m.pair, m.x, m.y, 0.0, 0, 0.0, 20, 1e-12),
        domain);
}

void BM_SingleFPSimple2dVDependent(benchmark::State &state) {
    Materials m;
    VDependentFriction frn(1, 0.04, 0.10, 25.0);
    Domain domain;
    nodes(domain);
    run(state, new SingleFPSimple2d(1, 1, 2, frn, 2.2, 0.2, 0.001, m.pair, m.x, m.y, 0.0, 0, 0.0, 20, 1e-12),
        domain);
}

void BM_FlatSliderSimple2d(benchmark::State &state) {
    Materials m;
    CoulombFriction frn(1, 0.05);
    Domain domain;
    nodes(domain);
    run(state, new FlatSliderSimple2d(1, 1, 2, frn, 0.001, m.pair, m.x, m.y, 0.0, 0, 0.0, 20, 1e-12), domain);
}

void BM_TwoNodeLink2d(benchmark::State &state) {
    ElasticMaterial axial(1, 1e8);
    Steel01 shear(2, 10.0, 1000.0, 0.1);
    ElasticMaterial moment(3, 1e6);
    UniaxialMaterial *mats[3] = {&axial, &shear, &moment};
    ID dirs(3);
    dirs(0) = 0, dirs(1) = 1, dirs(2) = 2;
    Vector x(3), y(3);
    x(1) = 1.0;
    y(0) = -1.0;
    Domain domain;
    nodes(domain);
    run(state, new TwoNodeLink(1, 2, 1, 2, dirs, mats, y, x, Vector(), Vector(), 0.0), domain);
}

void BM_TPB1D(benchmark::State &state) {
    const double mu[3] = {0.02, 0.06, 0.10}, R[3] = {0.5, 2.5, 3.75}, h[3] = {0.1, 0.5, 0.75};
    const double D[3] = {0.3, 0.8, 1.0}, d[3] = {0.25, 0.3, 0.3};
    Domain domain;
    nodes(domain);
    run(state, new TPB1D(1, 1, 2, 0, mu, R, h, D, d, 1000.0), domain);
}

// The triple friction pendulum of the script tests; its explicit update sub-steps whenever a rim is
// reached or the tangent changes within the step.
const double tfpR[4] = {2.5, 2.5, 0.5, 0.5}, tfpDo[4] = {0.2, 0.2, 1.0, 1.0}, tfpDin[4] = {0, 0, 0, 0};
const double tfpMu[4] = {0.06, 0.10, 0.02, 0.02}, tfpH[4] = {0.5, 0.5, 0.1, 0.1};

// Reports the mean number of sub-steps per update beside the time.
template <class Runner> void runTFP(benchmark::State &state, TFPBearingElement *e, Domain &domain, Runner runner) {
    long subSteps = 0, calls = 0;
    runner(state, e, domain, [&]() {
        subSteps += e->getSubStepCount();
        calls++;
    });
    state.counters["subSteps"] = calls > 0 ? double(subSteps) / calls : 0.0;
}

void BM_TFP_Bearing2d(benchmark::State &state) {
    Domain domain;
    nodes(domain);
    auto *e = new TFP_Bearing2d(1, 1, 2, tfpR, tfpDo, tfpDin, tfpMu, tfpH, 0.0, 1000.0, 1e8, 1e-3);
    runTFP(state, e, domain, [](benchmark::State &s, Element *el, Domain &d, auto after) { run(s, el, d, after); });
}

void BM_ZeroLengthSteel01(benchmark::State &state) {
    Steel01 steel(1, 10.0, 1000.0, 0.1);
    UniaxialMaterial *mats[3] = {&steel, &steel, &steel};
    ID dirs(3);
    dirs(0) = 0, dirs(1) = 1, dirs(2) = 2;
    Vector x(3), y(3);
    x(0) = 1.0;
    y(1) = 1.0;
    Domain domain;
    nodes(domain);
    run(state, new ZeroLength(1, 2, 1, 2, x, y, 3, mats, dirs), domain);
}

// Spatial: node 2 on node 1, local x = global Z, the drift along 30 degrees in plan.
template <class Hook = void (*)()>
void run3d(benchmark::State &state, Element *element, Domain &domain, Hook hook = noHook) {
    domain.addNode(new Node(1, 6, 0.0, 0.0, 0.0));
    domain.addNode(new Node(2, 6, 0.0, 0.0, 0.0));
    domain.addElement(element);
    Node *top = domain.getNode(2);
    Vector u(6), v(6);
    const double c = std::cos(PI / 6.0), s = std::sin(PI / 6.0);
    long step = 0;
    for (auto _ : state) {
        const double x = history(step, 0.1);
        const double rate = (history(step + 1, 0.1) - x) / 0.01;
        u(0) = c * x, u(1) = s * x;
        v(0) = c * rate, v(1) = s * rate;
        u(2) = -1e-5;  // axial compression of the 1e8 axial spring
        step++;
        top->setTrialDisp(u);
        top->setTrialVel(v);
        element->update();
        hook();
        benchmark::DoNotOptimize(element->getTangentStiff());
        benchmark::DoNotOptimize(element->getResistingForce());
        element->commitState();
        top->commitState();  // the triple pendulum measures its increment from the committed displacement
    }
}

struct Materials3d {
    ElasticMaterial axial{1, 1e8};
    ElasticMaterial torsion{2, 1e6};
    ElasticMaterial moment{3, 1e6};
    UniaxialMaterial *four[4] = {&axial, &torsion, &moment, &moment};
    Vector x{3}, y{3};
    Materials3d() {
        x(2) = 1.0;
        y(0) = 1.0;
    }
};

void BM_ElastomericBearing3d(benchmark::State &state) {
    Materials3d m;
    Domain domain;
    run3d(state, new ElastomericBearing3d(1, 1, 2, 1000.0, 10.0, 0.1, m.four, m.x, m.y, 0.5, 0.0), domain);
}

void BM_SingleFPSimple3dCoulomb(benchmark::State &state) {
    Materials3d m;
    CoulombFriction frn(1, 0.05);
    Domain domain;
    run3d(state, new SingleFPSimple3d(1, 1, 2, frn, 2.2, 0.2, 0.001, m.four, m.x, m.y, 0.0, 0, 0.0, 20, 1e-12),
          domain);
}

void BM_SingleFPSimple3dVDependent(benchmark::State &state) {
    Materials3d m;
    VDependentFriction frn(1, 0.04, 0.10, 25.0);
    Domain domain;
    run3d(state, new SingleFPSimple3d(1, 1, 2, frn, 2.2, 0.2, 0.001, m.four, m.x, m.y, 0.0, 0, 0.0, 20, 1e-12),
          domain);
}

void BM_FlatSliderSimple3d(benchmark::State &state) {
    Materials3d m;
    CoulombFriction frn(1, 0.05);
    Domain domain;
    run3d(state, new FlatSliderSimple3d(1, 1, 2, frn, 0.001, m.four, m.x, m.y, 0.0, 0, 0.0, 20, 1e-12), domain);
}

void BM_TFP_Bearing(benchmark::State &state) {
    Domain domain;
    auto *e = new TFP_Bearing(1, 1, 2, tfpR, tfpDo, tfpDin, tfpMu, tfpH, 0.0, 1000.0, 1e8, 1e-3);
    runTFP(state, e, domain, [](benchmark::State &s, Element *el, Domain &d, auto after) { run3d(s, el, d, after); });
}

void BM_ZeroLengthSteel01_3d(benchmark::State &state) {
    Steel01 steel(1, 10.0, 1000.0, 0.1);
    UniaxialMaterial *mats[6] = {&steel, &steel, &steel, &steel, &steel, &steel};
    ID dirs(6);
    for (int i = 0; i < 6; i++)
        dirs(i) = i;
    Vector x(3), y(3);
    x(0) = 1.0;
    y(1) = 1.0;
    Domain domain;
    run3d(state, new ZeroLength(1, 3, 1, 2, x, y, 6, mats, dirs), domain);
}

}  // namespace

BENCHMARK(BM_ElastomericBearing2d);
BENCHMARK(BM_SingleFPSimple2dCoulomb);
BENCHMARK(BM_SingleFPSimple2dVDependent);
BENCHMARK(BM_FlatSliderSimple2d);
BENCHMARK(BM_TwoNodeLink2d);
BENCHMARK(BM_TPB1D);
BENCHMARK(BM_TFP_Bearing2d);
BENCHMARK(BM_ZeroLengthSteel01);
BENCHMARK(BM_ElastomericBearing3d);
BENCHMARK(BM_SingleFPSimple3dCoulomb);
BENCHMARK(BM_SingleFPSimple3dVDependent);
BENCHMARK(BM_FlatSliderSimple3d);
BENCHMARK(BM_TFP_Bearing);
BENCHMARK(BM_ZeroLengthSteel01_3d);
BENCHMARK_MAIN();
