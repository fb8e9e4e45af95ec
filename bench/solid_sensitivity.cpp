// Sensitivity operations of the solids with sensitivity: ns per getResistingForceSensitivity +
// commitGradient (the per-parameter element work after a converged step) of one quadWithSensitivity
// and one bbarBrickWithSensitivity on distorted geometry with an elastic material and E active, beside
// the element's ordinary state determination (update + tangent + resisting force) for scale.
//
// Build with -DTREMVALE_BENCH=ON; run with OPENBLAS_NUM_THREADS=1:
//   build/release/solid_sensitivity
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/Parameter.h"
#include "element/solid/BbarBrickWithSensitivity.h"
#include "element/solid/FourNodeQuadWithSensitivity.h"
#include "material/nd/ElasticIsotropicMaterial.h"

namespace {

// Times the per-parameter sensitivity work of a single solid element against its ordinary state
// determination, for a quad and for a brick. A maker function builds nodes and element in a fresh
// domain, then prepare gives the nodes a displacement field with its gradient and makes E the
// active parameter. The benchmark templates take the maker as their argument and loop only over
// element calls, so the building stays untimed. The parameter is the last member of a Specimen and
// is therefore destroyed first, while the domain still stands.
struct Specimen {
    std::unique_ptr<Domain> domain = std::make_unique<Domain>();
    Element *element = nullptr;
    std::unique_ptr<Parameter> parameter;
};

// The element must already be in the domain with its nodes, since the displacements are written
// through the element's own node pointers.
void prepare(Specimen &s) {
    Node **nodes = s.element->getNodes();
    for (int a = 0; a < s.element->getNodeCount(); a++) {
        Vector u(nodes[a]->getDofCount()), du(nodes[a]->getDofCount());
        for (int d = 0; d < u.Size(); d++) {
            // The values differ by node and component, so the field strains the element instead of
            // moving it rigidly: node 0 gets 1e-3 * sin(1.0) = 8.4e-4 in its first component.
            u(d) = 1e-3 * std::sin(1.0 + 2.0 * a + 0.7 * d);
            du(d) = 1e-6 * std::cos(0.5 + a + 0.3 * d);
        }
        nodes[a]->setTrialDisp(u);
        // Stored as gradient 0 of 1, the index and count that BM_Sensitivity passes.
        nodes[a]->saveDispSensitivity(du, 0, 1);
    }
    s.element->update();
    s.element->getResistingForce();
    s.parameter.reset(new Parameter(1, nullptr, nullptr, 0));
    const char *words[] = {"material", "E"};
    s.element->setParameter(words, 2, *s.parameter);
    s.parameter->activate(true);
}

Specimen quad(NDMaterial &m) {
    Specimen s;
    const double xy[4][2] = {{0.0, 0.0}, {2.0, 0.2}, {2.2, 1.6}, {-0.1, 1.3}};
    for (int a = 0; a < 4; a++)
        s.domain->addNode(new Node(a + 1, 2, xy[a][0], xy[a][1]));
    s.element = new FourNodeQuadWithSensitivity(1, 1, 2, 3, 4, m, "PlaneStrain", 0.5);
    s.domain->addElement(s.element);
    prepare(s);
    return s;
}

Specimen brick(NDMaterial &m) {
    Specimen s;
    const double c[8][3] = {{0, 0, 0}, {1.1, 0, 0.05}, {1.2, 1, 0}, {0, 0.9, 0.1},
                            {0.05, 0, 1}, {1, 0.1, 1.1}, {1.1, 1.1, 1}, {0, 1, 1.2}};
    for (int a = 0; a < 8; a++)
        s.domain->addNode(new Node(a + 1, 3, c[a][0], c[a][1], c[a][2]));
    const int tags[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    s.element = new BbarBrickWithSensitivity(1, tags, m);
    s.domain->addElement(s.element);
    prepare(s);
    return s;
}

template <Specimen (*Make)(NDMaterial &)> void BM_Sensitivity(benchmark::State &state) {
    // Declared before s, so the material outlives the element built from it.
    ElasticIsotropicMaterial m(1, 2000.0, 0.3, 0.0);
    Specimen s = Make(m);
    for (auto _ : state) {
        // The displacements stay as prepare left them, so each pass repeats the same request.
        benchmark::DoNotOptimize(s.element->getResistingForceSensitivity(0)(0));
        s.element->commitGradient(0, 1);
    }
}

template <Specimen (*Make)(NDMaterial &)> void BM_StateDetermination(benchmark::State &state) {
    ElasticIsotropicMaterial m(1, 2000.0, 0.3, 0.0);
    Specimen s = Make(m);
    for (auto _ : state) {
        s.element->update();
        benchmark::DoNotOptimize(s.element->getTangentStiff()(0, 0));
        benchmark::DoNotOptimize(s.element->getResistingForce()(0));
    }
}

BENCHMARK_TEMPLATE(BM_Sensitivity, quad)->Name("quadWithSensitivity/sensitivity+commitGradient");
BENCHMARK_TEMPLATE(BM_StateDetermination, quad)->Name("quadWithSensitivity/update+tangent+force");
BENCHMARK_TEMPLATE(BM_Sensitivity, brick)->Name("bbarBrickWithSensitivity/sensitivity+commitGradient");
BENCHMARK_TEMPLATE(BM_StateDetermination, brick)->Name("bbarBrickWithSensitivity/update+tangent+force");

}  // namespace

BENCHMARK_MAIN();
