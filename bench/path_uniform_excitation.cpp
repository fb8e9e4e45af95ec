// UniformExcitation::applyLoad over 1e5 one-DOF nodes with mass: every call re-sets each node's
// influence matrix R = e_dir, reads the ground acceleration from its path series once and adds
// -M R ag to every node's unbalanced load.
// Floor: the same update written as one loop over plain arrays, p_i -= m_i ag.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/pattern/GroundMotion.h"
#include "domain/pattern/PathSeries.h"
#include "domain/pattern/UniformExcitation.h"

namespace {

const int numNodes = 100000;

void UniformExcitationApplyLoad(benchmark::State &state) {
    Domain domain;
    Matrix m(1, 1);
    for (int i = 1; i <= numNodes; i++) {
        Node *node = new Node(i, 1, static_cast<double>(i));
        m(0, 0) = 1.0 + 0.001 * i;
        node->setMass(m);
        domain.addNode(node);
    }
    Vector record(2000);
    for (int i = 0; i < record.Size(); i++) record(i) = std::sin(0.05 * i);
    auto *motion = new GroundMotion(nullptr, nullptr, new PathSeries(0, record, 0.01, 9.81));
    auto *pattern = new UniformExcitation(*motion, 0, 1);
    domain.addLoadPattern(pattern);
    double t = 0.0;
    for (auto _ : state) {
        pattern->applyLoad(t);
        t += 0.01;
        if (t > 19.0) t = 0.0;
    }
    state.SetItemsProcessed(state.iterations() * numNodes);
}
BENCHMARK(UniformExcitationApplyLoad)->Unit(benchmark::kMillisecond);

void DirectInertiaLoop(benchmark::State &state) {
    std::vector<double> mass(numNodes), load(numNodes, 0.0);
    for (int i = 0; i < numNodes; i++) mass[i] = 1.0 + 0.001 * (i + 1);
    std::vector<double> record(2000);
    for (size_t i = 0; i < record.size(); i++) record[i] = 9.81 * std::sin(0.05 * i);
    double t = 0.0;
    for (auto _ : state) {
        int k = static_cast<int>(t / 0.01);
        double ag = record[k] + (record[k + 1] - record[k]) * (t / 0.01 - k);
        for (int i = 0; i < numNodes; i++) load[i] -= mass[i] * ag;
        benchmark::DoNotOptimize(load.data());
        t += 0.01;
        if (t > 19.0) t = 0.0;
    }
    state.SetItemsProcessed(state.iterations() * numNodes);
}
BENCHMARK(DirectInertiaLoop)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
