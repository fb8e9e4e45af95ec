// Walks of the domain that every analysis step makes: update and commit over 1e5 nodes and
// 1e5 two-node springs, a full step, revert, node trial updates, graph builds and tag lookups.
// The floor of each walk is the same work done by a plain loop over a std::vector of the
// components. "allocs" counts operator new calls per iteration (should be 0 for the walks).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <vector>
#include "analysis/Graph.h"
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

// Counts each trip through the replaced operator new, so a benchmark can read the counter after
// its setup, run its loop and report the difference per iteration. The walk benchmarks share one
// lazily built chain and come in pairs, a Domain call against a plain loop over the same
// components; the others build their own nodes or meshes. The counter is a plain long, so its
// figures hold only while one thread allocates.
static long numAllocations = 0;
void *operator new(std::size_t n) {
    numAllocations++;
    // malloc(0) may return null, which would look like exhausted memory here, so a request for
    // zero bytes asks for one.
    if (void *p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// Memory from the replaced operator new comes from malloc, so both delete forms must hand it to
// free. The array forms need no replacement, as the standard library's defaults forward to these.
void operator delete(void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }

namespace {

// Linear spring on the first DOF of two nodes: P = k [u1 - u2, u2 - u1]; update forms P from
// the nodes' trial displacements (the state work of an element, without a material).
class BenchSpring : public Element {
  public:
    BenchSpring(int tag, int n1, int n2, double stiffness)
        : Element(tag, 98), connected(2), ndf(1), k(stiffness), K(2, 2), P(2) {
        connected(0) = n1;
        connected(1) = n2;
        nodes[0] = nodes[1] = nullptr;
        K(0, 0) = K(1, 1) = k;
        K(0, 1) = K(1, 0) = -k;
    }
    // Four-node variant for the graph benchmark, which needs only connectivity: the stiffness
    // stays at 0 and update returns at once.
    BenchSpring(int tag, const ID &quadNodes)
        : Element(tag, 98), connected(quadNodes), ndf(1), k(0.0), K(4, 4), P(4) {}
    int getNodeCount() const override { return connected.Size(); }
    const ID &getNodeTags() override { return connected; }
    Node **getNodes() override { return nodes; }
    int getDofCount() override { return connected.Size(); }
    // Resolves the node tags to pointers. It must run with the nodes already in the domain,
    // because update dereferences the pointers unchecked. The bound of 4 is the size of the nodes
    // array.
    void setDomain(Domain *d) override {
        Element::setDomain(d);
        for (int i = 0; i < connected.Size() && i < 4; i++) nodes[i] = d->getNode(connected(i));
    }
    // With k = 100 and the chain's starting displacements of 0.001 times the tag, spring 1 gets du
    // = 0.001 - 0.002 = -0.001 and P = [-0.1, 0.1]. The closing spring gets du = 100 - 0.001 =
    // 99.999 and P(0) = 9999.9.
    int update() override {
        if (connected.Size() != 2) return 0;
        double du = nodes[0]->getTrialDisp()(0) - nodes[1]->getTrialDisp()(0);
        P(0) = k * du;
        P(1) = -k * du;
        return 0;
    }
    int commitState() override {
        // One number is enough to restore both ends, since P(1) is the negative of P(0).
        committedForce = P(0);
        return 0;
    }
    int revertToLastCommit() override {
        P(0) = committedForce;
        P(1) = -committedForce;
        return 0;
    }
    const Matrix &getTangentStiff() override { return K; }
    const Matrix &getInitialStiff() override { return K; }
    const Vector &getResistingForce() override { return P; }
    void Print(TVL_Stream &, int) override {}
    int sendSelf(int, Channel &) override { return -1; }
    int recvSelf(int, Channel &, FEM_ObjectBroker &) override { return -1; }

    ID connected;
    Node *nodes[4];
    int ndf;
    double k, committedForce = 0.0;
    Matrix K;
    Vector P;
};

// Also the divisor of the per-component figures. A commit visits this many nodes and as many
// springs, so there one component means a node together with a spring.
constexpr int numComponents = 100000;

// A chain of 1e5 one-DOF nodes and 1e5 springs (node i to i+1, the last one back to 1),
// node 1 fixed, a unit load on the last node in a linear pattern.
struct Chain {
    Domain domain;
    std::vector<Node *> nodes;
    std::vector<BenchSpring *> springs;
    Chain() {
        for (int i = 1; i <= numComponents; i++) {
            Node *n = new Node(i, 1, static_cast<double>(i));
            domain.addNode(n);
            nodes.push_back(n);
        }
        for (int i = 1; i <= numComponents; i++) {
            // The last spring closes the chain into a ring, which makes the springs as many as the
            // nodes.
            BenchSpring *e = new BenchSpring(i, i, i == numComponents ? 1 : i + 1, 100.0);
            domain.addElement(e);
            springs.push_back(e);
        }
        domain.addSP_Constraint(new SP_Constraint(1, 0, 0.0, true));
        LoadPattern *pattern = new LoadPattern(1);
        pattern->setTimeSeries(new LinearSeries(0, 1.0));
        domain.addLoadPattern(pattern);
        Vector p(1);
        p(0) = 1.0;
        domain.addNodalLoad(new NodalLoad(0, numComponents, p), 1);
        Vector u(1);
        // Gives neighbouring nodes different displacements so the springs carry force, and touches
        // velocity and acceleration too, so that any first-use work in these calls falls outside
        // the measured loops.
        for (Node *n : nodes) {
            u(0) = 1e-3 * n->getTag();
            n->setTrialDisp(u);
            n->getTrialVel();
            n->getTrialAccel();
        }
    }
};

// Built on the first call and then shared, so trial and committed state carry over from one
// benchmark to the next. Callers fetch it before reading the allocation counter, which keeps the
// construction out of their counts.
Chain &chain() {
    static Chain theChain;
    return theChain;
}

// Call it after the timing loop, with the counter value read just before that loop.
void perComponent(benchmark::State &state, long allocsBefore) {
    state.SetItemsProcessed(state.iterations() * numComponents);
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(numAllocations - allocsBefore) / state.iterations());
    // The inverted rate is time divided by components: 1e5 components in 1 ms give 1e-8 s, that is
    // 10 ns.
    state.counters["ns_per_component"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * numComponents,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_DomainUpdate(benchmark::State &state) {
    Chain &c = chain();
    long before = numAllocations;
    for (auto _ : state) benchmark::DoNotOptimize(c.domain.update());
    perComponent(state, before);
}

void BM_FloorUpdate(benchmark::State &state) {
    Chain &c = chain();
    long before = numAllocations;
    for (auto _ : state) {
        int sum = 0;
        // Summing the return codes gives DoNotOptimize a result that depends on every call, so the
        // loop can't be dropped.
        for (BenchSpring *e : c.springs) sum += e->update();
        benchmark::DoNotOptimize(sum);
    }
    perComponent(state, before);
}

void BM_DomainCommit(benchmark::State &state) {
    Chain &c = chain();
    long before = numAllocations;
    for (auto _ : state) benchmark::DoNotOptimize(c.domain.commit());
    perComponent(state, before);
}

void BM_FloorCommit(benchmark::State &state) {
    Chain &c = chain();
    long before = numAllocations;
    for (auto _ : state) {
        int sum = 0;
        for (Node *n : c.nodes) sum += n->commitState();
        for (BenchSpring *e : c.springs) sum += e->commitState();
        benchmark::DoNotOptimize(sum);
    }
    perComponent(state, before);
}

// Applies the load at a growing time, then updates and commits. No system is solved in between, so
// this times the walks alone.
void BM_DomainFullStep(benchmark::State &state) {
    Chain &c = chain();
    double t = 0.0;
    long before = numAllocations;
    for (auto _ : state) {
        t += 0.01;
        c.domain.applyLoad(t);
        c.domain.update();
        c.domain.commit();
    }
    perComponent(state, before);
}

void BM_DomainRevertToLastCommit(benchmark::State &state) {
    Chain &c = chain();
    long before = numAllocations;
    for (auto _ : state) benchmark::DoNotOptimize(c.domain.revertToLastCommit());
    perComponent(state, before);
}

void BM_NodeTrialAndCommit(benchmark::State &state) {
    int ndf = static_cast<int>(state.range(0));
    const int count = 1000000;
    std::vector<Node *> nodes;
    nodes.reserve(count);
    for (int i = 0; i < count; i++) nodes.push_back(new Node(i, ndf, 0.0, 0.0, 0.0));
    Vector u(ndf);
    for (int j = 0; j < ndf; j++) u(j) = 0.001 * (j + 1);
    // Sets the displacements once before the counter is read, so storage made on first use is not
    // charged to the loop.
    for (Node *n : nodes) n->setTrialDisp(u);
    long before = numAllocations;
    for (auto _ : state) {
        for (Node *n : nodes) n->setTrialDisp(u);
        for (Node *n : nodes) n->commitState();
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(numAllocations - before) / state.iterations());
    // These nodes never enter a Domain, so the benchmark deletes them itself.
    for (Node *n : nodes) delete n;
}

// A 300 x 300 mesh of four-node elements.
void BM_Graphs(benchmark::State &state) {
    bool elementGraph = state.range(0) == 0;
    const int n = 300;
    Domain d;
    for (int j = 0; j <= n; j++)
        for (int i = 0; i <= n; i++) d.addNode(new Node(j * (n + 1) + i + 1, 1, i, j));
    ID quad(4);
    for (int j = 0; j < n; j++)
        for (int i = 0; i < n; i++) {
            int a = j * (n + 1) + i + 1;
            // Corners run around the element: for a = 1 and n = 300 they are 1, 2, 303 and 302, as
            // each row holds 301 nodes.
            quad(0) = a, quad(1) = a + 1, quad(2) = a + n + 2, quad(3) = a + n + 1;
            d.addElement(new BenchSpring(j * n + i + 1, quad));
        }
    for (auto _ : state) {
        // A fresh graph for each iteration, so its construction and destruction are timed along
        // with the build.
        Graph g(elementGraph ? d.getNumElements() : d.getNumNodes());
        int result = elementGraph ? d.buildEleGraph(g) : d.buildNodeGraph(g);
        benchmark::DoNotOptimize(result);
        state.counters["edges"] = g.getNumEdge();
    }
    state.SetItemsProcessed(state.iterations() * n * n);
}

void BM_TagLookup(benchmark::State &state) {
    bool sparse = state.range(0) == 1;
    Domain d;
    const int count = numComponents;
    // Sparse tags leave uneven gaps but stay distinct and increasing: i = 3, 4, 5 give 24, 32, 35.
    for (int i = 1; i <= count; i++) d.addNode(new Node(sparse ? 7 * i + (i % 5) : i, 1, 0.0));
    std::vector<int> tags;
    // Takes every 97th node, 1031 tags in all. The formula must match the one above, because the
    // loop dereferences each node it looks up.
    for (int i = 1; i <= count; i += 97) tags.push_back(sparse ? 7 * i + (i % 5) : i);
    long before = numAllocations;
    for (auto _ : state) {
        long sum = 0;
        for (int tag : tags) sum += d.getNode(tag)->getTag();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * tags.size());
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(numAllocations - before) / state.iterations());
}

}  // namespace

BENCHMARK(BM_DomainUpdate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorUpdate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DomainCommit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorCommit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DomainFullStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DomainRevertToLastCommit)->Unit(benchmark::kMillisecond);
// A fixed iteration count keeps the library from calling the function again with larger counts,
// which would rebuild the million nodes each time. The argument is the number of DOFs per node.
BENCHMARK(BM_NodeTrialAndCommit)->Arg(3)->Arg(6)->Unit(benchmark::kMillisecond)->Iterations(5);
// Argument 0 builds the element graph, 1 the node graph.
BENCHMARK(BM_Graphs)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TagLookup)->Arg(0)->Arg(1);

BENCHMARK_MAIN();
